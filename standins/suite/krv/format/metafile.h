#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "standins/suite/krv/format/records.h"

namespace krv {

// The size of what a page was recorded for.
struct Device {
    Point pixels, millimetres;
    bool upwards = false;  // Its y axis had been turned round before the recording began.
};

// Copies the bytes from `offset` on into `into`, and gives how many there were.
using ReadBytes = std::function<std::size_t(std::uint64_t offset, std::span<std::uint8_t> into)>;

// How a metafile is read. Tests and fuzz targets make both sizes small, so that small files cross them.
struct Reading {
    // Up to this size a metafile is read once and kept with its records, which take some times its size, since
    // parsing it again to play it would take as long as the first reading.
    std::uint64_t keptSize = 1 << 20;
    // What a larger one is read in at a time. A larger record is read on its own.
    std::size_t pieceSize = 64 * 1024;
};

// An enhanced metafile of which every record has been checked. A small one is read once and kept with its records. The
// bytes of a larger one stay where they are and are read a piece at a time, so that it costs no more than a piece or
// its largest record, whatever its size.
class Metafile {
public:
    // Reads every record once, and shows each to `survey`. Throws `Refusal` for a damaged file, and for one that draws
    // with EMF+ records alone. `read` must give the same bytes for as long as the metafile is played.
    Metafile(std::uint64_t size, ReadBytes read, const std::function<void(const Record&)>& survey = {},
             Reading reading = {});

    std::uint64_t size() const { return fSize; }

    // Calls `visit` with the records in their order, until it answers false. A record may live for its call only.
    void forEachRecord(const std::function<bool(const Record&)>& visit) const;

    const Device& device() const { return fDevice; }
    const Rect& frameInPixels() const { return fFrame; }

private:
    void readHeader(Reader header);

    std::uint64_t fSize;
    Reading fReading;
    ReadBytes fRead;
    std::shared_ptr<const std::vector<std::uint8_t>> fBytes;  // Null unless the metafile is kept.
    std::vector<Record> fRecords;                             // Which refer to the bytes.
    Device fDevice;
    Rect fFrame;
    bool fUndrawableEmfPlus = false;  // A warning follows the last record.
};

}  // namespace krv
