#pragma once

#include <vorn/codes.h>
#include <vorn/host/types.h>

#include <string>

#include "binding/objects/dict_plus.h"
#include "binding/objects/setmoor.h"
#include "clients/font/font_set.h"
#include "clients/graphics/dictionary.h"
#include "clients/pdfport/page_port.h"
#include "engine/port/port_errors.h"
#include "engine/standards/output_intent.h"
#include "interfaces/wx/downsample.h"

namespace vorn {

enum class ColorMode : std::uint32_t {
    LeaveUnchanged = 0,
    NoTarget = 1,  // No strategy, or one that names no colour space.
    SRGB = 3,
    CMYK = 4,
};

// The job options of one conversion, and all that is made from them for its pages to share.
class ResourcePort {
public:
    struct Request {
        std::u16string_view jobOptionsPath;
        VornDocType docType = VornDocType::Word;
        PDFConformance conformance = PDFConformance::None;
        bool standardsMode = false;
        HostDocument document = nullptr;
        TORLCommentCallback commentCallback = nullptr;
    };

    // Reads the job options and makes everything, unless an earlier call did. A failure is logged and gives E_FAIL.
    HRESULT initResourcePort(const Request& request);

    // Releases the settings, the resources and the font set. The plain values and the errors met can still be read.
    void releaseResourcePort();

    bool resourcesReady() const { return fResourcesReady; }
    const NUBHelpers::CNUBDictPlus& settings() const { return fSettings; }
    const CTORLSolluxResources& solluxResources() const { return fSolluxResources; }
    const CQWFontSet& fontSet() const { return fFontSet; }
    const PortErrors& errors() const { return fErrors; }

    // For the add-in's save call.
    std::int16_t saveFlags() const { return fSaveFlags; }
    std::uint32_t compressionFlags() const { return fCompressionFlags; }
    std::uint16_t majorPdfVersion() const { return fMajorPdfVersion; }
    std::uint16_t minorPdfVersion() const { return fMinorPdfVersion; }

    bool passThroughJPEGImages() const { return fPassThroughJPEGImages; }
    const ImageDownsampleSettings& downsampleSettings() const { return fDownsampleSettings; }

    ColorMode colorMode() const { return fColorMode; }
    const CHOVDictionary& colorConvertOptions() const { return fColorConvertOptions; }
    // Empty when the mode names none, or its profile was not found.
    const CTORLColorSpace& conversionColorSpace() const { return fConversionColorSpace; }
    // UTF-8.
    const std::string& rgbProfileName() const { return fRGBProfileName; }
    const std::string& cmykProfileName() const { return fCMYKProfileName; }
    const OutputIntentRecord& outputIntent() const { return fOutputIntent; }

private:
    static constexpr std::int16_t kPlainSaveFlags = 33;
    static constexpr std::uint32_t kPlainCompressionFlags = 16;

    bool makeResources(const Request& request);
    bool readJobOptions(std::u16string_view path);
    void readDownsampleSettings();
    void applyColorSettings(PDFConformance conformance);
    void chooseConversion(std::string_view strategy, TORLRenderIntent intent, const CTORLColorProfile& cmykProfile,
                          PDFConformance conformance);
    void putEngineKeys(const Request& request) const;
    void readSaveSettings();

    CSetmoor fSetmoor;
    NUBHelpers::CNUBDictPlus fSettings{CNUBObject(), kNoError};
    bool fPassThroughJPEGImages = false;
    std::int16_t fSaveFlags = kPlainSaveFlags;
    std::uint32_t fCompressionFlags = kPlainCompressionFlags;
    std::uint16_t fMajorPdfVersion = 1;
    std::uint16_t fMinorPdfVersion = 4;

    ImageDownsampleSettings fDownsampleSettings;
    CHOVDictionary fColorConvertOptions = TORLNewDictionary::NewDictionary();
    CTORLColorSpace fConversionColorSpace;
    ColorMode fColorMode = ColorMode::LeaveUnchanged;
    std::string fRGBProfileName;
    std::string fCMYKProfileName;
    OutputIntentRecord fOutputIntent;

    // The resources only borrow the strategist, so the errors must outlast them.
    PortErrors fErrors;
    CTORLSolluxResources fSolluxResources;
    CQWFontSet fFontSet;
    bool fResourcesReady = false;
};

// The whole file. Empty when it cannot be read, has 4 GiB or more, or there is no buffer for it.
CVUSKSharedBuffer ReadFileIntoSharedBuffer(std::u16string_view path);

}  // namespace vorn
