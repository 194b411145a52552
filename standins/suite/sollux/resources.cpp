#include "standins/suite/sollux/resources.h"

#include "standins/suite/sollux/text/text_writer.h"

namespace sollux {
namespace {

template <class Pointer>
Pointer pointerOf(const nub::Dict& settings, std::string_view key) {
    const auto* pointer = settings.find<nub::RawPointer>(key);
    return reinterpret_cast<Pointer>(pointer ? pointer->value.address : nullptr);
}

HostObjectDocument documentOf(const nub::Dict& settings) {
    const auto document = pointerOf<HostDocument>(settings, "HostDoc");
    if (!document) throw std::invalid_argument("the settings name no document");
    return host().document->getObjectDocument(document);
}

}  // namespace

Resources::Resources(nub::Dict& settings)
    : fSettings(&settings),
      fStandard(standardOf(settings)),
      fStrategist(vusk::cast<Strategist>(pointerOf<vorn::VUSKContainer>(settings, "ErrorStrategist"))),
      fCommentCallback(pointerOf<vorn::TORLCommentCallback>(settings, "AddCommentCallBack")),
      fObjects(documentOf(settings)),
      fSpaces(fObjects),
      fImages(fObjects, fSpaces, imageSettingsOf(settings)),
      fPaints(fObjects, fSpaces, fImages),
      fText(std::make_unique<TextWriter>(*this)) {}

Resources::~Resources() = default;

// The settings need not name PDF/A-1b or PDF/X when a document is made for them, but then no blending space is given.
bool Resources::allowsTransparency() const {
    return fStandard == Standard::PdfA2Or3 || (fStandard == Standard::None && fHasBlendingSpace);
}

void Resources::report(std::string_view condition) const {
    if (fStrategist) fStrategist->report(*vusk::make<nub::String>(std::string(condition)), nullptr);
}

void Resources::warn(const std::string& message) {
    if (fWarnings.insert(message).second) vusk::report(vusk::Severity::Warning, message);
}

void Resources::passComment(const void* record, std::uint32_t size) const {
    if (fCommentCallback) fCommentCallback(nullptr, record, size);
}

}  // namespace sollux
