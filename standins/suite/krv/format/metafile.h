#pragma once

#include "standins/suite/krv/format/records.h"

namespace krv {

// The size of what a page was recorded for.
struct Device {
    Point pixels, millimetres;
    bool upwards = false;  // Its y axis had been turned round before the recording began.
};

// An enhanced metafile of which every record has been checked.
class Metafile {
public:
    // Throws `Refusal` for a damaged file, and for one that draws with EMF+ records alone.
    explicit Metafile(std::vector<std::uint8_t> bytes);

    // The records refer to the bytes.
    Metafile(const Metafile&) = delete;
    Metafile& operator=(const Metafile&) = delete;

    std::size_t size() const { return fBytes.size(); }
    const std::vector<Record>& records() const { return fRecords; }

    const Device& device() const { return fDevice; }
    const Rect& frameInPixels() const { return fFrame; }

private:
    void readHeader(Reader header);
    void checkEmfPlus();
    void checkCompressedPixels() const;

    std::vector<std::uint8_t> fBytes;
    std::vector<Record> fRecords;
    Device fDevice;
    Rect fFrame;
};

}  // namespace krv
