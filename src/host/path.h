#pragma once

#include <memory>
#include <string>

#include "host/atom.h"
#include "host/text.h"

namespace vorn::host {

inline HostFileSystem defaultFileSystem() { return supportProcs().getDefaultFileSystem(); }

// Owns a path object of the default file system.
class Path {
public:
    Path() = default;
    explicit Path(const std::u16string& windowsPath) : fPath(nullptr, {defaultFileSystem()}) {
        fPath.reset(supportProcs().pathFromPlatformPath(fileSystem(), "WinUnicodePath"_atom.raw(), windowsPath.c_str(),
                                                        nullptr));
    }

    HostPath raw() const { return fPath.get(); }
    HostFileSystem fileSystem() const { return fPath.get_deleter().fileSystem; }
    explicit operator bool() const { return fPath != nullptr; }

    // The way to this path from the folder of the file `base`, which may be an empty handle.
    std::u16string relativeTo(const Path& base) const {
        const Text text;
        supportProcs().getRelativePathText(fileSystem(), raw(), base.raw(), text.raw());
        return text.unicode();
    }

private:
    struct Release {
        void operator()(HostPath path) const noexcept { supportProcs().releasePath(fileSystem, path); }
        HostFileSystem fileSystem;
    };

    std::unique_ptr<HostPathRec, Release> fPath{nullptr, {nullptr}};
};

}  // namespace vorn::host
