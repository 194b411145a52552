#pragma once

#include <filesystem>
#include <functional>

namespace bench {

struct Cost {
    double milliseconds = 0;  // By the wall clock.
    double megabytes = 0;     // The peak of resident memory.
    bool refused = false;     // The engine failed the conversion, as a standard may at its end.
};

// Runs `work` in a process of its own, from whose start to whose end the cost is taken. Throws when it fails.
Cost inChildProcess(const std::function<void()>& work);

struct Conversion {
    bool bare = false;  // The folder's metafiles, as the untagged pages of one document, in place of its export.
    const char* standard = nullptr;  // As vorn-convert's --standard names it.
};

// Converts the export in `folder` with vorn-convert: tagged, refined, linked, with bookmarks, and saved. A document
// that a standard refuses still has its cost taken.
Cost convert(const std::filesystem::path& folder, Conversion conversion = {});

// The floor: the milliseconds it takes to read the metafiles in `folder` and deflate each with zlib at level 1.
double readAndDeflate(const std::filesystem::path& folder);

}  // namespace bench
