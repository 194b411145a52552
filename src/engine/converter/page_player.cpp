/*
 * Sets up the parser libraries for one attempt at a page and plays the metafile through them. The
 * stream is first described into a parameter set, which later steps read and extend. Then a port
 * is opened on the page's content, the colour and image pipeline is installed in it, and the
 * wrapped port becomes the parser's target. Playing sends the picture through that chain into the
 * page. A step that returns false leaves its objects to the members that own them, so the whole
 * player is thrown away rather than used again.
 */
#include "engine/converter/page_player.h"

#include <stdexcept>

#include "clients/pipeline/error_handler.h"
#include "engine/libraries.h"
#include "engine/port/gray_segment.h"

namespace vorn {
namespace {

// What these mean is the player's business.
constexpr std::uint32_t kFontAccessMode = 2;
constexpr float kPlayResolution = 300;
constexpr std::uint32_t kParserBufferSize = 0x800000;
constexpr std::uint32_t kParserObjectLimit = 1000000;

// Gives nothing when the key cannot be read and leaves the meaning to the caller: readStream()
// takes an orientation of 0, setCommonParserParams() gives up.
template <class Value>
std::optional<Value> readKey(IkrvParameters& parameters, const char* key) {
    Value value{};
    std::uint32_t size = sizeof value;
    return parameters.Get(key, &size, &value) == kKrvOk ? std::optional(value) : std::nullopt;
}

}  // namespace

bool PagePlayer::readStream(bool rasterizeEmbeddedObjects) {
    IkrvParameters* parameters = nullptr;
    const KrvResult made = KRVNewParameters(&parameters);
    // Owned before the result is tested, so that an object handed out along with an error is
    // released too.
    fParserParams.reset(parameters);
    if (made != kKrvOk || !parameters) return false;

    // On a second attempt the stream has already been played, hence the rewind before it is
    // described. The one after it lets play() start at the beginning.
    fStream.Seek(0);
    if (KRVDescribeStream(&fStream, &fDescription, parameters) != kKrvOk) return false;
    fStream.Seek(0);

    writeParserKeys(rasterizeEmbeddedObjects);
    const auto orientation = readKey<std::uint32_t>(*parameters, kKrvKeyStreamOrientation).value_or(0);
    fKrvSession.reset(KRVNewSession());
    if (!fKrvSession || !makeFontAccess()) return false;
    fKrvPageSetup.reset(KRVNewPageSetup(&fGeometry.box, kPlayResolution, 0, 0, orientation));
    return fKrvPageSetup != nullptr;
}

// A switch is set with size 0 and no value: its presence alone turns it on.
void PagePlayer::writeParserKeys(bool rasterizeEmbeddedObjects) const {
    const auto switchOn = [&](const char* key) { fParserParams->Set(key, 0, nullptr); };
    switchOn(kKrvKeyFolvane);
    fParserParams->Set(kKrvKeyMetafileInfo, sizeof fGeometry.metafile, &fGeometry.metafile);
    if (rasterizeEmbeddedObjects) switchOn(kKrvKeyRasterizeAllEmbeddedObjects);
    if (fResources.passThroughJPEGImages()) switchOn(kKrvKeyPassThroughJPEGImages);
    switchOn(kKrvKeyReplaceBitmapFonts);
}

bool PagePlayer::makeFontAccess() {
    // The player is given the addresses of one-word holders.
    static_assert(sizeof(CQWFontSet) == sizeof(void*));
    // The font access is given the address of this member, not the handle. The member is declared
    // before fKrvFontAccess and so outlives it.
    fKrvModuleHolder = krvModuleHandle();
    if (!fKrvModuleHolder) return false;
    fKrvFonts.reset(KRVNewFonts(&fResources.fontSet(), 0));
    if (!fKrvFonts) return false;
    fKrvFontAccess.reset(KRVNewFontAccess(fKrvFonts.get(), kFontAccessMode, &fKrvModuleHolder));
    return fKrvFontAccess != nullptr;
}

bool PagePlayer::connectTo(const host::Content& pageContent, CVornWrapperPort::RecoverRunUnicode recoverRunUnicode) {
    fContentCollector = CTORLSolluxPort::NewPort(fResources.solluxResources(), pageContent.raw());
    if (!fContentCollector || !installPipeline()) return false;
    // The pipeline is already installed, and makeParser() has yet to hand the port's object to the
    // target. Wrapping the port later would leave the target with the unwrapped one.
    CVornWrapperPort::wrapPort(fContentCollector, std::move(recoverRunUnicode));
    return makeParser() && setCommonParserParams();
}

// Segments are appended in a fixed order, with the pattern decoder and collector around the
// others. When colours are left unchanged, only the gray and downsampling segments go in.
bool PagePlayer::installPipeline() {
    fPipeline = CWXLineMgr::NewMgr();
    if (!fPipeline) return false;

    const bool convertsColors = fResources.colorMode() != ColorMode::LeaveUnchanged;
    const CHOVDictionary& options = fResources.colorConvertOptions();
    if (convertsColors) fPipeline.AppendSegment(CWXLineMgr::CreatePatternDecoderSegment(true, false));
    fPipeline.AppendSegment(CEqualRGBToGraySegment::create(options));
    fPipeline.AppendSegment(CWXLineMgr::CreateImageDownsampleSegment(fResources.downsampleSettings()));
    if (convertsColors) {
        // Without a target colour space only this segment is left out; the rest of the conversion
        // chain stays.
        if (const CTORLColorSpace& space = fResources.conversionColorSpace()) {
            fPipeline.AppendSegment(
                CWXLineMgr::CreateProcessConvSegment(space, options, false, false, true, true, false, true, false));
        }
        fPipeline.AppendSegment(
            CWXLineMgr::CreateTagUntagSegment(options, false, false, false, false, false, CWXLineErrorHandler()));
        fPipeline.AppendSegment(CWXLineMgr::CreatePatternCollectorSegment());
    }
    fPipeline.InstallInTORLPort(fContentCollector);
    return static_cast<bool>(fContentCollector);
}

bool PagePlayer::makeParser() {
    fKrvTarget.reset(KRVNewTarget(fContentCollector.object()));
    if (!fKrvTarget) return false;
    IkrvParser* parser = nullptr;
    const KrvResult made = KRVNewParser(&fDescription, fKrvFontAccess.get(), fKrvSession.get(), fKrvPageSetup.get(),
                                        fKrvTarget.get(), &parser);
    fParser.reset(parser);
    return made == kKrvOk && parser && parser->SetParameters(fParserParams.get()) == kKrvOk;
}

// Reads the whole record, changes a few fields and writes it back, so the others keep the values
// they had.
bool PagePlayer::setCommonParserParams() const {
    auto common = readKey<KrvCommonParserParams>(*fParserParams, kKrvKeyCommonParserParams);
    if (!common) return false;
    common->bufferSize = kParserBufferSize;
    common->objectLimit = kParserObjectLimit;
    common->switches[0] = common->switches[1] = 0;
    common->switches[2] = 1;
    fParserParams->Set(kKrvKeyCommonParserParams, sizeof *common, &*common);
    return true;
}

KrvResult PagePlayer::play() {
    const KrvPageBox& box = fGeometry.box;
    // Clips the picture to the page box. Clip() leaves the rectangle as the current path, and
    // NewPath() drops it before the metafile's own drawing starts.
    fContentCollector.Rect(box.x0, box.y0, box.x1, box.y1);
    fContentCollector.Clip();
    fContentCollector.NewPath();
    return fParser->Play(fParserParams.get(), &fStream, nullptr);
}

// The port tells of no failure itself, so the content before and after is compared. The port goes
// on holding the nested content until endNestedContent(), hence the share here and the adopt
// there.
host::Content PagePlayer::beginNestedContent() {
    const void* outer = fContentCollector.GetHostContent();
    fContentCollector.BeginHostContent();
    void* nested = fContentCollector.GetHostContent();
    // Going on would put the page's content into a container within itself.
    if (nested == outer) throw std::runtime_error("The page's port cannot begin a nested content");
    return host::Content(host::Element::share(static_cast<HostContent>(nested)));
}

void PagePlayer::endNestedContent() {
    // Takes over the reference that the port gives up and releases it at the end of the scope.
    const auto ended = host::Element::adopt(static_cast<HostContent>(fContentCollector.EndHostContent()));
}

}  // namespace vorn
