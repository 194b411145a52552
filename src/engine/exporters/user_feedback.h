#pragma once

#include <vorn/conversion.h>
#include <vorn/office/doc_exporter.h>

#include <string>

#include "host/addin.h"
#include "platform/window.h"

namespace vorn {

// What the user sees of a conversion, and the ways to stop it.
class UserFeedback {
public:
    enum class Text { Without, With };

    static constexpr std::uint32_t kErrorIcon = 0x10;

    UserFeedback(VornDocType docType, const VornOfficeContext& context, const host::Addin& addin);

    void loadProgressTexts();

    // Whether it is worth counting the pages.
    bool wantsProgress() const { return fWantsProgress; }
    void setPageTotal(std::int32_t total) { fPageTotal = total; }

    // `page` places a report of the page stage, and `fraction` one of the other two.
    void reportProgress(VornProgressStage stage, std::uint32_t page, float fraction, Text text);

    void setCancelQuery(IMsoCancelQuery* query) { fCancelQuery = query; }
    // Asks Office, and lets the window take its input.
    bool pollCancel();
    bool isCancelled() const { return fCancelled; }
    static void pumpMessages() { platform::pumpMessages(platform::kRemoveInputMessages); }

    // Both give `defaultAnswer` at once when the add-in wants no message boxes.
    std::int32_t showMessage(VornStringId id, std::uint32_t flags = kErrorIcon, std::int32_t defaultAnswer = 0) const;
    std::int32_t showMessageText(std::u16string_view text, std::uint32_t flags = kErrorIcon,
                                 std::int32_t defaultAnswer = 0) const;
    std::u16string makePdfaMessage(VornStringId id, PDFConformance conformance) const;
    void showPdfaMessage(PDFConformance conformance) const;

private:
    float overallProgress(VornProgressStage stage, std::uint32_t page, float fraction) const;
    const platform::Bstr& textFormat(VornProgressStage stage) const;
    bool isSilent() const { return fContextFlags & VornOfficeContext::kNoMessageBoxes; }

    const host::Addin& fAddin;
    const HWND fHostWindow;
    const std::uint32_t fContextFlags;
    const bool fWantsProgress;
    const VornProgressCallback fProgressCallback;
    platform::Bstr fPagesText, fFinishingText, fPreparingText;
    IMsoCancelQuery* fCancelQuery = nullptr;
    std::int32_t fPageTotal = 1;
    float fLastProgress = 0;
    bool fCancelled = false;
};

}  // namespace vorn
