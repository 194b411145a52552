// KRV.dll, the suite's metafile player. Its entry points are imported by ordinal, and its objects are C++ interfaces:
// the order of the virtual functions is the layout, so none of them has a virtual destructor.
#pragma once

#include <cstdint>

#include "interfaces/slot.h"

namespace vorn {

using KrvResult = std::uint32_t;

inline constexpr KrvResult kKrvOk = 0;
inline constexpr KrvResult kKrvFailed = 1;
inline constexpr KrvResult kKrvSeekPastEnd = 14;
inline constexpr KrvResult kKrvEndOfStream = 30;
inline constexpr KrvResult kKrvPlayAgainRasterized = 0x1F;
inline constexpr KrvResult kKrvNoInterface = 0x80000004;

// The base of every KRV object. An entry point hands out one reference, which the caller gives back with `Release`.
class IwynUnknown {
public:
    virtual KrvResult QueryInterface(const void* interfaceId, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IwynUnknown() = default;
};

// The bytes of a metafile. The caller implements it.
class IkrvServer_Stream : public IwynUnknown {
public:
    // `count` is the room on the way in and the bytes read on the way out. Reaching the end gives kKrvEndOfStream.
    virtual KrvResult Read(void* buffer, std::uint32_t* count) = 0;
    virtual KrvResult Write(const void* buffer, std::uint32_t* count) = 0;
    virtual KrvResult Seek(std::uint32_t offset) = 0;
    virtual std::uint32_t GetPosition() = 0;
    virtual std::uint32_t GetSize() = 0;
    virtual KrvResult Flush() = 0;

protected:
    ~IkrvServer_Stream() = default;
};

// Byte strings by name. A key without data is a switch that is on.
class IkrvParameters : public IwynUnknown {
public:
    // `size` is the room on the way in and the value's size on the way out.
    virtual KrvResult Get(const char* key, std::uint32_t* size, void* buffer) = 0;
    virtual KrvResult Set(const char* key, std::uint32_t size, const void* data) = 0;

protected:
    ~IkrvParameters() = default;
};

class IkrvParser : public IwynUnknown {
public:
    virtual KrvResult ReservedSlot3() = 0;
    virtual KrvResult ReservedSlot4() = 0;
    // Also puts the parser's defaults under kKrvKeyCommonParserParams.
    virtual KrvResult SetParameters(IkrvParameters* parameters) = 0;
    // An exception passes through it when the port or the comment callback fails.
    virtual KrvResult Play(IkrvParameters* parameters, IkrvServer_Stream* stream, void* reserved) = 0;

protected:
    ~IkrvParser() = default;
};

inline constexpr const char* kKrvKeyStreamOrientation = "krvKeyStreamOrientation";    // std::uint32_t
inline constexpr const char* kKrvKeyCommonParserParams = "krvKeyCommonParserParams";  // KrvCommonParserParams
inline constexpr const char* kKrvKeyMetafileInfo = "MetafileInfo";                    // KrvMetafileInfo
inline constexpr const char* kKrvKeyFolvane = "EMFFolvane";
inline constexpr const char* kKrvKeyRasterizeAllEmbeddedObjects = "RasterizeAllEmbeddedObjects";
inline constexpr const char* kKrvKeyPassThroughJPEGImages = "PassThroughJPEGImages";
inline constexpr const char* kKrvKeyReplaceBitmapFonts = "ReplaceBitmapFonts";

struct KrvStreamDescription {
    std::uint32_t format;
    std::uint32_t reserved[5];
};
static_assert(sizeof(KrvStreamDescription) == 24);

// In device pixels and pixels an inch.
struct KrvMetafileInfo {
    float horizontalResolution, verticalResolution, height, width;
};
static_assert(sizeof(KrvMetafileInfo) == 16);

struct KrvCommonParserParams {
    std::uint32_t bufferSize;  // Bytes 0 to 3.
    std::uint32_t reserved4;
    std::uint32_t objectLimit;  // Bytes 8 to 11.
    std::uint32_t reserved12[2];
    std::uint8_t switches[4];  // Bytes 20 to 23.
};
static_assert(sizeof(KrvCommonParserParams) == 24);

// In points, y upwards.
struct KrvPageBox {
    float x0, y0, x1, y1;
};

}  // namespace vorn

// clang-format off
extern "C" {
/* @1  */ std::int32_t KRVInitialize(vorn::VUSKGetProcAddress lookup);  // Not zero when it started.
/* @2  */ void KRVTerminate();
// Refuses a stream that it cannot play.
/* @4  */ vorn::KrvResult KRVDescribeStream(vorn::IkrvServer_Stream* stream, vorn::KrvStreamDescription* description,
                                            vorn::IkrvParameters* parameters);
/* @5  */ vorn::KrvResult KRVNewParameters(vorn::IkrvParameters** parameters);
/* @7  */ vorn::KrvResult KRVNewParser(const vorn::KrvStreamDescription* description, vorn::IwynUnknown* fontAccess,
                                       vorn::IwynUnknown* session, vorn::IwynUnknown* pageSetup,
                                       vorn::IwynUnknown* target, vorn::IkrvParser** parser);
/* @9  */ vorn::IwynUnknown* KRVNewTarget(vorn::VUSKContainer port);
// `moduleHolder` is the address of one word that holds KRV's module handle.
/* @10 */ vorn::IwynUnknown* KRVNewFontAccess(vorn::IwynUnknown* fonts, std::uint32_t mode, const void* moduleHolder);
/* @14 */ vorn::IwynUnknown* KRVNewSession();
/* @33 */ vorn::IwynUnknown* KRVNewPageSetup(const vorn::KrvPageBox* box, float resolution, float xOffset, float yOffset,
                                             std::uint32_t orientation);
// `fontSetHolder` is the address of one word that holds the font library's font set.
/* @36 */ vorn::IwynUnknown* KRVNewFonts(const void* fontSetHolder, std::uint32_t options);
}
// clang-format on
