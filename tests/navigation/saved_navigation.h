// The links, notes and bookmarks of a saved PDF, as lines of text.
#pragma once

#include <array>

#include "tests/pdf_support/pdf_file.h"

namespace vorn::test {

using Lines = std::vector<std::string>;

std::vector<QPDFObjectHandle> annotationsOf(PdfFile& file, int pageIndex, const std::string& subtype);

// Left, bottom, right and top.
std::array<double, 4> rectOf(QPDFObjectHandle annotation);

// For each link of the page: "URI <address>", "Launch <name>", "page <index> at <x> <y>" or "nowhere".
Lines linksOf(const std::filesystem::path& pdf, int pageIndex = 0);

// For each bookmark "<title>: <where it leads>", with a dash in front for each level below the top.
Lines bookmarksOf(const std::filesystem::path& pdf);

}  // namespace vorn::test
