#include "clients/graphics/image.h"

#include "binding/shared_buffer.h"
#include "clients/graphics/color_space.h"

namespace vorn {

CTORLImage TORLNewImage::NewImageFromRecord(const TORLImageRecord& record, const CTORLColorProfile& profile,
                                            const VUSKContainerBaseGeneric& handle) {
    const auto family = static_cast<TORLColorFamily>(record.colorSpace & TORLImageRecord::kFamilyMask);
    if (family > TORLColorFamily::Lab) return {};

    const bool option = (record.colorSpace & TORLImageRecord::kOptionBit) != 0;
    CTORLColorSpace space = profile ? TORLNewColorSpace::NewCalColorSpace(profile, option, false, false, false, false)
                                    : TORLNewColorSpace::NewBaseColorSpace(family, option, true, false, false, false);

    std::uint32_t imageFlags = record.colorSpace & TORLImageRecord::kImageFlagsMask;
    if (record.colorTableSize != 0 && record.colorTable) {
        // The flags then describe the table's entries, and no longer the pixels.
        const std::uint32_t entrySize = family == TORLColorFamily::Gray ? 1 : 4;
        space = TORLNewColorSpace::NewIndexedColorSpace(space, record.colorTable, record.colorTableSize, entrySize,
                                                        std::exchange(imageFlags, 0));
    }

    const CVUSKSharedBuffer pixels = record.baseAddress ? NewSharedBuffer(0, record.baseAddress) : CVUSKSharedBuffer();
    const std::int32_t bounds[] = {record.bounds[0], record.bounds[1], record.bounds[2], record.bounds[3]};
    return NewImage(space, bounds, record.bitsPerPixel, pixels, record.byteWidth, imageFlags, record.decode, 0, handle,
                    0);
}

}  // namespace vorn
