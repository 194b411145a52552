// The add-in's PDF library, as the rest of the add-in uses it.
#pragma once

#include <vorn/host_tables.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "standins/addin/pdf/error.h"
#include "standins/addin/pdf/saving/output_file.h"

struct VornConversionResult;

namespace addin::pdf {

// What `VornEngineInitLibs` takes.
const HostProcTableBlock& tables();

// Why an entry first raised since this was last asked. Whoever called the entry may have gone on without it.
std::optional<std::string> takeFirstComplaint();

// Saves with the flags and the version of `result`. The file is written beside its place and then renamed, so a
// failure leaves an older file as it was. PDF/X demands a title; without one it gets the name of the file.
// A document that claims PDF/A or PDF/X is adapted to the standard, and refused where it cannot keep to it.
// Throws `Error`, which gives the cause and leaves naming the file to the caller, and `Cancelled` when `cancelled`
// answered true while the file was written.
void save(HostDocument document, const VornConversionResult& result, const OutputPlace& place,
          std::u16string_view title = {}, const std::function<bool()>& cancelled = {});

// Takes null too.
void close(HostDocument document) noexcept;

}  // namespace addin::pdf
