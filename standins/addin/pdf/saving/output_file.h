#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/file_identity.h"
#include "platform/interruption.h"

namespace addin::pdf {

// Where a file is saved, as its name led when this was made: a link to a file is followed then, and so are links to
// its folder, which is held from then on, so that the save follows none that appear later and stays in that folder
// wherever it is moved. What stands at the file's name when it is saved is replaced, unless it is the device or the
// pipe that stood there at first, which is written to. A name of one of the program's descriptors is that descriptor,
// which is written to where it stands. The name is the system's, in bytes natively, and means what Win32 makes of it
// under Windows.
struct OutputPlace {
    // Takes `path` as it leads now.
    OutputPlace(const std::filesystem::path& path);  // NOLINT: a path is a place, resolved on the spot

    std::filesystem::path given;  // as the caller named it
    std::filesystem::path file;
    // Why nothing is saved there, as it was seen at first: it is a folder, a descriptor that is not open, or a link
    // that leads nowhere, which is neither replaced nor followed.
    std::string refusal;
    std::optional<vorn::platform::NamedDescriptor> descriptor;
    vorn::platform::Folder folder;    // of `file`
    int unopened = 0;                 // why `folder` could not be opened
    vorn::platform::HeldFile device;  // the device or pipe that stood at `file`
    // A device that no folder holds, as those that Windows names, or a pipe that has no name of its own: it is written
    // to by the name that it was given.
    bool byName = false;
};

// Takes its place only when it is committed, and otherwise leaves no trace. Failures throw `Error`, and `Cancelled`
// when `cancelled` answers true before the file has taken its place.
class OutputFile {
public:
    OutputFile(const OutputPlace& place, std::function<bool()> cancelled);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    void write(std::string_view bytes);
    void commit();

private:
    void goOn() const;
    [[noreturn]] void fail(const std::string& cause) const;
    [[noreturn]] void fail(int error) const;
    vorn::platform::File createDraft();

    const OutputPlace& fPlace;
    std::string fDraft;  // its name in the folder; empty when there is none to rename or to remove
    std::function<bool()> fCancelled;
    vorn::platform::File fFile;
    std::optional<vorn::platform::RemovedIfEndedAtOnce> fRemovedIfEndedAtOnce;
};

}  // namespace addin::pdf
