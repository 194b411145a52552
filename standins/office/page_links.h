#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace office {

// Office counts the target of an internal link among the pages that it exports. A described page counts among all
// pages, so its links are renumbered when some are left out. Damaged records are left to whoever plays them.
void renumberLinkTargets(std::span<std::byte> metafile, const std::function<std::int32_t(std::uint32_t)>& renumber);

}  // namespace office
