// Writes a document's objects as a PDF file.
#pragma once

#include <functional>
#include <string_view>

#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

// Which objects go into compressed object streams.
enum class ObjectStreams { None, StructureTree, All };

struct FileFormat {
    int majorVersion, minorVersion;
    ObjectStreams objectStreams;
};

using Sink = std::function<void(std::string_view bytes)>;

// Writes what can be reached from the catalog and from Info. The file's identifier is the digest of its bytes.
void writeFile(Value catalog, Value info, const FileFormat& format, const Sink& sink);

}  // namespace addin::pdf
