/*
 * Writes the files of one example: numbered metafiles, and an export.json whose calls name them.
 * Saving a page gives back its call, which the caller gathers and passes to describe; the free
 * functions build the other calls and touch no file.
 */
#include "examples/generator/example.h"

#include <fstream>

#include "platform/text.h"

namespace examples {

Example::Example(std::filesystem::path folder) : fFolder(std::move(folder)) {
    std::filesystem::create_directories(fFolder);
}

// Pages are numbered from 1 in the order they are saved. The call holds the bare name, without the
// folder.
Json Example::page(const Sheet& sheet) {
    const std::string name = "page" + std::to_string(++fPages) + ".emf";
    sheet.save(fFolder / name);
    return {{"page", name}};
}

void Example::describe(const Json& description) const {
    std::ofstream out(fFolder / "export.json", std::ios::binary);
    if (!(out << description.dump(2) << '\n' << std::flush))
        throw std::runtime_error("cannot write in " + fFolder.string());
}

Json beginNodeCall(int id, emf::NodeType type) {
    return {{"beginNode", {{"id", id}, {"type", type}, {"parent", emf::kRoot}, {"order", id}, {"content", true}}}};
}

Json endNodeCall() { return {{"endNode", Json::object()}}; }

Json outlineCall(int id, int parent, std::u16string_view title, const emf::Destination& place) {
    return {{"outline",
             {{"id", id},
              {"parent", parent},
              {"title", vorn::platform::toUtf8(title)},
              {"page", place.page},
              {"x", int(place.at.x)},
              {"y", int(place.at.y)}}}};
}

}  // namespace examples
