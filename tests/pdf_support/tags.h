// The structure tree of a saved PDF. Nothing here needs an outside program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorn::test {

// Empty when each MCID on a page has exactly one owner in the tree and each owner's MCID is on its page, the
// ParentTree agrees for marked content and annotations, and each element stands once, under the parent that it names.
std::vector<std::string> structureProblems(const std::filesystem::path& pdf);

// Fails the test for each of those problems.
void expectSoundStructure(const std::filesystem::path& pdf);

// The tree on one line, with # for marked content and @ for an object reference: "Sect(P(# Link(# @) #) Figure(#))".
std::string tagTree(const std::filesystem::path& pdf);

// The tags of a page's marked content in their order, with # where there is an MCID: "Artifact TagSuspect(P#) Span#".
std::string markedContent(const std::filesystem::path& pdf, int pageIndex = 0);

}  // namespace vorn::test
