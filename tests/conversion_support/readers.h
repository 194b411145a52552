// A saved PDF, as other people's readers see it. Each function fails the test when its reader fails.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn::test {

struct CommandResult {
    int status;
    std::string out, err;
};

// Runs a program to its end. A failure is the caller's to judge.
CommandResult runCommand(const std::vector<std::string>& arguments);

// Fails the test for any error or warning of qpdf, poppler or MuPDF.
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

}  // namespace vorn::test
