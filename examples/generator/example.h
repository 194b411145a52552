#pragma once

#include <nlohmann/json.hpp>

#include "examples/generator/figures.h"

namespace examples {

using Json = nlohmann::ordered_json;

// The folder of one example: its pages, and the description of their export.
class Example {
public:
    explicit Example(std::filesystem::path folder);

    // Saves the page and gives the call that hands it over.
    Json page(const Sheet& sheet);
    void describe(const Json& description) const;

private:
    std::filesystem::path fFolder;
    int fPages = 0;
};

Json beginNodeCall(int id, emf::NodeType type);
Json endNodeCall();
Json outlineCall(int id, int parent, std::u16string_view title, const emf::Destination& place);

void writeReport(Example example);
void writeWorkbook(Example example);
void writePresentation(Example example);

}  // namespace examples
