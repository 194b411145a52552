// What the standards are tried on.
#pragma once

#include <map>
#include <string>

#include "tests/conversion_support/conversion.h"

namespace vorn::test {

// Two tagged pages with all that a standard restricts: transparency, gradients, patterns, pictures, shapes that run
// far off the page, links of each kind, nested bookmarks and a comment.
office::Description demandingDocument();

// That one, the examples and, where they are at hand, the samples; by name.
std::map<std::string, office::Description> allDocuments();

// With tags, links, bookmarks and notes.
inline addin::Request asking(PDFConformance standard, std::filesystem::path jobOptions = {}) {
    return {.jobOptions = std::move(jobOptions), .standard = standard, .commentsAsNotes = true};
}

}  // namespace vorn::test
