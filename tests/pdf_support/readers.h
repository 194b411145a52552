// A saved PDF, as other people's readers see it. Each function fails the test when its reader fails.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// For the top of a test that needs the readers.
#define VORN_SKIP_WITHOUT_READERS() \
    if (!::vorn::test::readersCanRun()) GTEST_SKIP() << "the PDF readers cannot be run here"

namespace vorn::test {

bool readersCanRun();

struct CommandResult {
    int status;
    std::string out, err;
};

// Runs a program to its end. A failure is the caller's to judge.
CommandResult runCommand(const std::vector<std::string>& arguments);

// Fails the test for any error or warning of qpdf, poppler or MuPDF. Does nothing where they cannot be run.
void expectWellFormed(const std::filesystem::path& pdf);

std::string pdfText(const std::filesystem::path& pdf);
// The text of each page, without the white space around it.
std::vector<std::string> pageTexts(const std::filesystem::path& pdf);

std::string pdfInfo(const std::filesystem::path& pdf);       // With the size and the boxes of every page.
std::string pdfFonts(const std::filesystem::path& pdf);      // The table of pdffonts.
std::string pdfImages(const std::filesystem::path& pdf);     // The table of pdfimages.
std::string pdfStructure(const std::filesystem::path& pdf);  // The tag tree with its text, indented.
std::string pdfOutline(const std::filesystem::path& pdf);    // A line for each bookmark, with its "#page=".

// The whole file with its streams decoded and its objects written out one entry to a line.
std::string pdfSource(const std::filesystem::path& pdf);

// A page as a reader draws it, one pixel to the point.
struct PagePicture {
    using Rgb = std::array<int, 3>;

    // From the top left corner.
    Rgb at(int x, int y) const;

    int width = 0, height = 0;
    std::string samples;
};

enum class Renderer { Poppler, MuPDF };

PagePicture renderPage(const std::filesystem::path& pdf, int pageIndex = 0, Renderer renderer = Renderer::Poppler);
// The first page stretched to exactly this many pixels, as a metafile is played onto a rectangle. MuPDF keeps the
// page's shape, so it fills the rectangle only where that has the same.
PagePicture renderPageAt(const std::filesystem::path& pdf, int width, int height,
                         Renderer renderer = Renderer::Poppler);

}  // namespace vorn::test
