#pragma once

#include <filesystem>
#include <functional>

namespace bench {

struct Cost {
    double milliseconds = 0;  // By the wall clock.
    double megabytes = 0;     // The peak of resident memory.
};

// Runs `work` in a process of its own, from whose start to whose end the cost is taken. Throws when it fails.
Cost inChildProcess(const std::function<void()>& work);

// Converts the export in `folder` with vorn-convert: tagged, refined, linked, with bookmarks, and saved. With
// `bare`, it converts the folder's metafiles instead, as the untagged pages of one document.
Cost convert(const std::filesystem::path& folder, bool bare = false);

// The floor: the milliseconds it takes to read the metafiles in `folder` and deflate each with zlib at level 1.
double readAndDeflate(const std::filesystem::path& folder);

}  // namespace bench
