/*
 * Turns the stages of a conversion into one rising progress value for the host's callback, and
 * shows message boxes through the add-in. A cancel can come from a zero answer of the progress
 * callback or from Office's cancel query; both set one flag that nothing here clears. Call
 * loadProgressTexts before a report with text, because the formats are empty until then.
 */
#include "engine/exporters/user_feedback.h"

#include <algorithm>

#include "engine/exporters/format_text.h"

namespace vorn {

// Word wants progress when it brings a callback, the other types when `showProgress` is set. An
// unwanted callback is dropped here, so reportProgress needs only a null test.
UserFeedback::UserFeedback(VornDocType docType, const VornOfficeContext& context, const host::Addin& addin)
    : fAddin(addin),
      fHostWindow(context.hostWindow),
      fContextFlags(context.contextFlags),
      fWantsProgress(docType == VornDocType::Word ? context.progressCallback != nullptr : context.showProgress != 0),
      fProgressCallback(fWantsProgress ? context.progressCallback : nullptr) {}

void UserFeedback::loadProgressTexts() {
    fPagesText = fAddin.string(VornStringId::ProgressPages);
    fFinishingText = fAddin.string(VornStringId::ProgressFinishing);
    fPreparingText = fAddin.string(VornStringId::ProgressPreparing);
}

// Preparing fills the bar up to 0.1, the pages up to 0.8 and finishing up to 1. With 10 pages,
// page 5 gives 5 * 0.7 / 10 + 0.1 = 0.45, and a page beyond the total stays at 0.8.
float UserFeedback::overallProgress(VornProgressStage stage, std::uint32_t page, float fraction) const {
    if (stage == VornProgressStage::Preparing) return std::min(0.1f * fraction, 0.1f);
    if (stage == VornProgressStage::Finishing) return std::min(0.2f * fraction + 0.8f, 1.0f);
    return std::min(static_cast<float>(page) * 0.7f / static_cast<float>(fPageTotal) + 0.1f, 0.8f);
}

const platform::Bstr& UserFeedback::textFormat(VornProgressStage stage) const {
    if (stage == VornProgressStage::Preparing) return fPreparingText;
    return stage == VornProgressStage::Finishing ? fFinishingText : fPagesText;
}

void UserFeedback::reportProgress(VornProgressStage stage, std::uint32_t page, float fraction, Text text) {
    // The maximum keeps the bar from running backwards when a report gives a lower value than an
    // earlier one.
    fLastProgress = std::max(fLastProgress, overallProgress(stage, page, fraction));
    if (!fProgressCallback) return;

    const platform::Bstr shown(text == Text::With ? FormatProgressText(textFormat(stage).view(), page) : u"");
    if (fProgressCallback(stage, fLastProgress, shown.get()) == 0) fCancelled = true;
}

bool UserFeedback::pollCancel() {
    // Once cancelled, Office is not asked again, but the messages are still pumped.
    if (!fCancelled && fCancelQuery) fCancelled = fCancelQuery->IsCancelled() != 0;
    pumpMessages();
    return fCancelled;
}

std::int32_t UserFeedback::showMessage(VornStringId id, std::uint32_t flags, std::int32_t defaultAnswer) const {
    if (isSilent()) return defaultAnswer;
    const platform::Bstr caption = fAddin.string(VornStringId::MessageCaption);
    return fAddin.invokeShowMessage(fHostWindow, fAddin.string(id).view(), caption.view(), flags);
}

std::int32_t UserFeedback::showMessageText(std::u16string_view text, std::uint32_t flags,
                                           std::int32_t defaultAnswer) const {
    if (isSilent()) return defaultAnswer;
    return fAddin.invokeShowMessage(fHostWindow, text, fAddin.string(VornStringId::MessageCaption).view(), flags);
}

std::u16string UserFeedback::makePdfaMessage(VornStringId id, PDFConformance conformance) const {
    std::u16string name;
    if (conformance == PDFConformance::A2a) name = u"PDF/A-2";
    if (conformance == PDFConformance::A3a) name = u"PDF/A-3";
    // A2a offers the format "PDF/A-2a", "PDF/A-2b" and "PDF/A-2" to choose from. A conformance
    // other than A2a and A3a leaves the name empty.
    const std::u16string texts[] = {name + u"a", name + u"b", name};
    return formatTexts(fAddin.string(id).view(), texts);
}

void UserFeedback::showPdfaMessage(PDFConformance conformance) const {
    if (!isSilent()) showMessageText(makePdfaMessage(VornStringId::PdfaViolation, conformance));
}

}  // namespace vorn
