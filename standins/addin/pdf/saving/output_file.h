#pragma once

#include <filesystem>
#include <string_view>

#include "platform/file.h"

namespace addin::pdf {

// Takes its place only when it is committed, and otherwise leaves no trace. Failures throw `Error`.
class OutputFile {
public:
    explicit OutputFile(const std::filesystem::path& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void write(std::string_view bytes);
    void commit();

private:
    std::filesystem::path fPath;
    std::filesystem::path fDraft;  // empty when there is none to rename or to remove
    vorn::platform::File fFile;
};

}  // namespace addin::pdf
