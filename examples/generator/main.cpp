/*
 * Makes the report, the workbook and the presentation in that order, each in its own subfolder of
 * the folder given; an exception stops the rest and gives exit code 1, a wrong argument count 2.
 */
#include <iostream>

#include "examples/generator/example.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vorn-examples FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        examples::writeReport(examples::Example(folder / "report"));
        examples::writeWorkbook(examples::Example(folder / "workbook"));
        examples::writePresentation(examples::Example(folder / "presentation"));
    } catch (const std::exception& error) {
        std::cerr << "vorn-examples: " << error.what() << '\n';
        return 1;
    }
}
