#pragma once

#include <set>

#include "standins/suite/sollux/paint_store.h"
#include "standins/suite/sollux/strategist.h"

namespace sollux {

class TextWriter;

// What the pages of one document share.
class Resources final : public vusk::Object {
public:
    // Call it inside a host frame. Throws when the settings name no host document.
    explicit Resources(nub::Dict& settings);
    ~Resources() override;

    const nub::Dict& settings() const { return *fSettings; }
    Standard standard() const { return fStandard; }
    bool allowsTransparency() const;
    void noteDefaultBlendingSpace() { fHasBlendingSpace = true; }

    const PdfObjects& objects() const { return fObjects; }
    ImageStore& images() { return fImages; }
    PaintStore& paints() { return fPaints; }
    TextWriter& text() { return *fText; }

    // Tells the program, through its strategist, of what may make the document unfit for its purpose.
    void report(std::string_view condition) const;
    // Tells the user, once for each message.
    void warn(const std::string& message);
    void passComment(const void* record, std::uint32_t size) const;

private:
    vusk::Ref<nub::Dict> fSettings;
    Standard fStandard;
    bool fHasBlendingSpace = false;
    vusk::Ref<Strategist> fStrategist;
    vorn::TORLCommentCallback fCommentCallback;
    std::set<std::string> fWarnings;
    PdfObjects fObjects;
    ColorSpaces fSpaces;
    ImageStore fImages;
    PaintStore fPaints;
    std::unique_ptr<TextWriter> fText;
};

}  // namespace sollux
