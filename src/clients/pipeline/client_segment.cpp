#include "clients/pipeline/client_segment.h"

#include "clients/pipeline/segment_callbacks.h"

namespace vorn {
namespace {

template <class Method, class Subject>
CTORLColorSpace askWillConvert(const Method& method, const CWXColorConvSegment& segment, const Subject& subject,
                               bool isAlpha, bool* converts) {
    std::uint32_t answer = 0;
    CTORLColorSpace target(resultOf(method, segment, kOut, subject, isAlpha, converts ? &answer : nullptr));
    if (converts) *converts = answer != 0;
    return target;
}

}  // namespace

CWXLineSegment ClientWXLineSegment::GetNextSegmentForMethod(std::uint32_t method) {
    return CWXLineSegment(call(fSegment.methods().GetNextSegmentForMethod, fSegment, method));
}

void ClientWXLineSegment::Initialize(CWXLineSegment segment, CWXLineSegmentList list, CWXLineMgr manager,
                                     CTORLPort port) {
    call(fSegment.methods().Initialize, fSegment, segment, list, manager, port);
}

CHOVDictionary ClientWXLineSegment::GetColorConvertOptions() {
    return CHOVDictionary(resultOf(port().GetColorConvertOptions, fSegment, kOut));
}

bool ClientWXLineSegment::GetOverPrint() const {
    return resultOf(fSegment.methods().GetOverPrint, fSegment, kOut) != 0;
}

CTORLPaint ClientWXLineSegment::GetColorServer() const {
    return CTORLPaint(resultOf(fSegment.methods().GetColorServer, fSegment, kOut));
}

CTORLPaint ClientWXLineSegment::GetAlphaServer() const {
    return CTORLPaint(resultOf(fSegment.methods().GetAlphaServer, fSegment, kOut));
}

ClientWXColorConvSegment::ClientWXColorConvSegment(CConstHOVDictionary options, std::uint32_t firstParameter,
                                                   std::uint32_t secondParameter)
    : ClientWXColorConvSegment(MakeBasicWXColorConvSegment(), std::move(options), firstParameter, secondParameter) {}

ClientWXColorConvSegment::ClientWXColorConvSegment(CWXColorConvSegment basic, CConstHOVDictionary options,
                                                   std::uint32_t firstParameter, std::uint32_t secondParameter)
    : ClientWXLineSegment(CWXLineSegment(basic.object())),
      fColorSegment(std::move(basic)),
      fOptions(std::move(options)),
      fFirstParameter(firstParameter),
      fSecondParameter(secondParameter) {}

void ClientWXColorConvSegment::SetNextSegment(CWXLineSegment next) {
    call(fColorSegment.methods().SetNextSegment, fColorSegment, next);
}

bool ClientWXColorConvSegment::OverridesMethod(std::uint32_t method) {
    return call(fColorSegment.methods().OverridesMethod, fColorSegment, method) != 0;
}

CTORLPaint ClientWXColorConvSegment::ConvertPaint(const CTORLPaint& paint, bool isAlpha, bool flag,
                                                  std::uint64_t word) {
    return CTORLPaint(resultOf(color().ConvertPaint, fColorSegment, kOut, paint, isAlpha, flag, word));
}

CTORLColorSpace ClientWXColorConvSegment::WillConvert(const CTORLPaint& paint, bool isAlpha, bool* converts) {
    return askWillConvert(color().WillConvert, fColorSegment, paint, isAlpha, converts);
}

CTORLColorSpace ClientWXColorConvSegment::WillConvertColorSpace(const CTORLColorSpace& space, bool isAlpha,
                                                                bool* converts) {
    return askWillConvert(color().WillConvertColorSpace, fColorSegment, space, isAlpha, converts);
}

bool ClientWXColorConvSegment::UsesTORLColorConversion(const CTORLColorSpace& space) {
    return resultOf(color().UsesTORLColorConversion, fColorSegment, kOut, space) != 0;
}

void ClientWXColorConvSegment::ConvertColors(const CTORLColorSpace& source, const CTORLColorSpace& target,
                                             std::uint32_t a, std::uint64_t b, std::uint32_t c, std::uint64_t d,
                                             std::uint32_t e, std::uint64_t f) {
    call(color().ConvertColors, fColorSegment, source, target, a, b, c, d, e, f);
}

void ClientWXColorConvSegment::ConvertOneColor(CTORLColorSpace source, const CTORLColorSpace& target, std::uint64_t a,
                                               std::uint64_t b, std::uint64_t c) {
    call(color().ConvertOneColor, fColorSegment, source, target, a, b, c);
}

bool ClientWXColorConvSegment::GetCurrentOverPrint() {
    return resultOf(color().GetCurrentOverPrint, fColorSegment, kOut) != 0;
}

bool ClientWXColorConvSegment::GetCurrentOverPrintMode() {
    return resultOf(color().GetCurrentOverPrintMode, fColorSegment, kOut) != 0;
}

bool ClientWXColorConvSegment::CloneToNewCSPossible(const CTORLPaint& paint) {
    return resultOf(color().CloneToNewCSPossible, fColorSegment, kOut, paint) != 0;
}

bool ClientWXColorConvSegment::WillHandleAlphaChannels() {
    return resultOf(color().WillHandleAlphaChannels, fColorSegment, kOut) != 0;
}

// A client without its basic segment would swallow all drawing, so no segment is made around one.

VUSKContainer CreateExternalWXLineSegment(ClientWXLineSegment* client) {
    if (!client || !client->basicSegment()) return nullptr;
    WXLineSegmentCallbacks callbacks{};
    return call(procs<_t_NewWXLineSegmentInterface>().NewExternalWXLineSegment, client, client->basicSegment(),
                &FillWXLineSegmentCallbacks(callbacks));
}

VUSKContainer CreateExternalWXColorConvSegment(ClientWXColorConvSegment* client) {
    if (!client || !client->basicSegment()) return nullptr;
    WXLineSegmentCallbacks lineCallbacks{};
    WXColorConvSegmentCallbacks colorCallbacks{};
    return call(procs<_t_NewWXLineSegmentInterface>().NewExternalWXColorConvSegment, client, client->fColorSegment,
                client->fOptions, client->fFirstParameter, client->fSecondParameter,
                &FillWXLineSegmentCallbacks(lineCallbacks), &FillWXColorConvSegmentCallbacks(colorCallbacks));
}

CWXLineSegment MakeExternalWXLineSegment(std::unique_ptr<ClientWXLineSegment> client) {
    return CWXLineSegment(giveToLibrary(std::move(client), CreateExternalWXLineSegment), Reference::Adopt);
}

CWXLineSegment MakeExternalWXColorConvSegment(std::unique_ptr<ClientWXColorConvSegment> client) {
    return CWXLineSegment(giveToLibrary(std::move(client), CreateExternalWXColorConvSegment), Reference::Adopt);
}

}  // namespace vorn
