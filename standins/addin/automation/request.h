// What a user asks of the add-in, and what comes of it.
#pragma once

#include <vorn/addin.h>
#include <vorn/conversion.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standins/office/application.h"

namespace addin {

struct Progress {
    VornProgressStage stage;
    float fraction;
    std::u16string text;
};

// The arguments of the engine's call.
struct Records {
    VornDocType docType;
    VornConversionOptions options;
    VornOfficeContext context;
    VornConversionResult result;
};

struct Request {
    // PDF/X allows no annotation on the printed page, so it is made without links and notes.
    bool forPress() const { return standard == PDFConformance::X1a || standard == PDFConformance::X3; }

    std::filesystem::path jobOptions;  // Empty for the preset that suits the standard.
    PDFConformance standard = PDFConformance::None;
    bool tags = true;
    bool links = true;
    bool refinement = true;
    bool commentsAsNotes = false;
    bool hiddenSlides = false;
    VornBookmarkMode bookmarks = VornBookmarkMode::Headings;

    std::optional<office::Span> pages;
    std::vector<std::int32_t> sheets;  // Ascending; empty for all that are visible.
    std::vector<office::Span> slides;  // Empty for all.

    std::set<std::u16string> excludedReviewers;
    std::map<VornStringId, std::u16string> strings;  // In place of the English ones.

    // Answers false to cancel.
    std::function<bool(const Progress&)> onProgress;
    // Has the last word on the records.
    std::function<void(Records&)> adjust;
    // May rework the document that the engine has handed over.
    std::function<void(HostDocument)> beforeSave;
    // Asked while the PDF is written: true abandons it, and an older file stays as it was.
    std::function<bool()> saveCancelled;
};

struct Outcome {
    // In `firstPages`, for a sheet whose word the engine did not write.
    static constexpr std::uint32_t kUnwritten = 0xFFFFFFFE;

    VornConvertResultCode code = VornConvertResultCode::Failed;  // The engine's.
    VornConversionResult result{};                               // Its pointers and its array are gone.
    bool handedOver = false;
    std::vector<std::uint32_t> firstPages;  // Of each chosen sheet.
    std::vector<std::u16string> messages;   // The message boxes that the engine asked for.

    std::optional<office::Problem> failure;  // Set unless the PDF was saved.
    std::vector<office::Problem> warnings;
};

}  // namespace addin
