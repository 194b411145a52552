#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/addin/pdf/counted.h"

struct HostPathRec : addin::pdf::Live {};

namespace addin::pdf {

// A Windows path, taken apart. Either slash separates.
class FilePath : public HostPathRec {
public:
    explicit FilePath(std::u16string_view text);

    // The way here from the folder of the file `base`. The path as it is when there is none, or `base` is null.
    FilePath relativeTo(const FilePath* base) const;

    bool empty() const { return fComponents.empty(); }
    std::u16string windowsText() const;
    // As a file specification has it: C:\a\b is /C/a/b.
    std::u16string portableText() const;

private:
    enum class Root { None, Backslash, Drive, Share };

    std::u16string joined(char16_t separator) const;
    std::size_t rootComponentCount() const { return fRoot == Root::Share ? 2 : fRoot == Root::Drive ? 1 : 0; }

    Root fRoot = Root::None;
    std::vector<std::u16string> fComponents;  // with the drive, or the server and the share
};

}  // namespace addin::pdf
