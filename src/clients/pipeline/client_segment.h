// The bases of the segments that the program implements. Each holds a basic segment of the library, to which every
// operation goes on unless a derived class overrides it.
#pragma once

#include "clients/graphics/dictionary.h"
#include "clients/graphics/paint.h"
#include "clients/pipeline/manager.h"

namespace vorn {

// Paths, paints, images and text stay raw objects, lent for the call. Making a handle of one could fail for a table
// that the segment never calls, and the drawing would be lost. Operations without a result drop the library's error.
class ClientWXLineSegment : public CVUSKClientBase {
public:
    ClientWXLineSegment() : ClientWXLineSegment(MakeBasicWXLineSegment()) {}

    const CWXLineSegment& basicSegment() const { return fSegment; }

    virtual CWXLineSegment Clone() { return {}; }
    virtual void SetNextSegment(CWXLineSegment) {}
    virtual bool OverridesMethod(std::uint32_t) { return false; }
    virtual CWXLineSegment GetNextSegmentForMethod(std::uint32_t method);
    virtual void Initialize(CWXLineSegment segment, CWXLineSegmentList list, CWXLineMgr manager, CTORLPort port);

    virtual CVUSKError NewPath() { return fSegment.NewPath(); }
    virtual CVUSKError MoveTo(float x, float y) { return passOn(port().MoveTo, x, y); }
    virtual CVUSKError RMoveTo(float dx, float dy) { return passOn(port().RMoveTo, dx, dy); }
    virtual CVUSKError LineTo(float x, float y) { return passOn(port().LineTo, x, y); }
    virtual CVUSKError CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
        return passOn(port().CurveTo, x1, y1, x2, y2, x3, y3);
    }
    virtual CVUSKError CurveToV(float x2, float y2, float x3, float y3) {
        return passOn(port().CurveToV, x2, y2, x3, y3);
    }
    virtual CVUSKError ClosePath() { return passOn(port().ClosePath); }
    virtual CVUSKError Rect(float x0, float y0, float x1, float y1) { return passOn(port().Rect, x0, y0, x1, y1); }

    virtual void Clip() { passOn(port().Clip); }
    virtual void EOClip() { passOn(port().EOClip); }
    virtual void ClipPath(VUSKContainer path) { passOn(port().ClipPath, path); }

    virtual void StartTransparencyGroup(VUSKContainer space, const TORLRect* bounds, bool isolated, bool knockout) {
        passOn(port().StartTransparencyGroup, space, bounds, isolated, knockout);
    }
    virtual void EndTransparencyGroup() { passOn(port().EndTransparencyGroup); }
    virtual CVUSKError SetAlpha(float alpha, bool isShape) { return passOn(port().SetAlpha, alpha, isShape); }
    virtual CVUSKError SetAlphaServer(VUSKContainer paint, bool keep, const TORLMatrix* placement) {
        return passOn(port().SetAlphaServer, paint, placement, keep);
    }
    virtual CVUSKError RemoveAlphaServer() { return passOn(port().RemoveAlphaServer); }
    virtual CVUSKError SetOverPrint(bool overPrint) { return passOn(port().SetOverPrint, overPrint); }
    virtual CVUSKError SetBlendingMode(TORLBlendMode mode) { return passOn(port().SetBlendingMode, mode); }
    virtual CVUSKError SetFlat(float flatness) { return passOn(port().SetFlat, flatness); }
    virtual CVUSKError SetSmoothness(float smoothness) { return passOn(port().SetSmoothness, smoothness); }

    virtual CVUSKError GSave() { return passOn(port().GSave); }
    virtual CVUSKError GRestore() { return passOn(port().GRestore); }
    virtual CVUSKError Translate(float dx, float dy) { return passOn(port().Translate, dx, dy); }
    virtual CVUSKError Scale(float sx, float sy) { return passOn(port().Scale, sx, sy); }
    virtual CVUSKError Concat(const TORLMatrix* matrix) { return passOn(port().Concat, matrix); }
    virtual CVUSKError Rotate(float degrees) { return passOn(port().Rotate, degrees); }

    virtual CVUSKError SetLineWidth(float width) { return passOn(port().SetLineWidth, width); }
    virtual CVUSKError SetLineDash(const float* dashes, std::uint32_t count, float phase) {
        return passOn(port().SetLineDash, dashes, count, phase);
    }
    virtual CVUSKError SetLineCap(TORLLineCap cap) { return passOn(port().SetLineCap, cap); }
    virtual CVUSKError SetLineJoin(TORLLineJoin join) { return passOn(port().SetLineJoin, join); }
    virtual CVUSKError SetMiterLimit(float limit) { return passOn(port().SetMiterLimit, limit); }
    virtual CVUSKError SetStrokeAdjust(bool adjust) { return passOn(port().SetStrokeAdjust, adjust); }
    virtual CVUSKError SetColorServer(VUSKContainer paint, bool keep, const TORLMatrix* placement) {
        return passOn(port().SetColorServer, paint, placement, keep);
    }

    virtual void FillPath(VUSKContainer path) { passOn(port().FillPath, path); }
    virtual void Fill() { passOn(port().Fill); }
    virtual void EOFill() { passOn(port().EOFill); }
    virtual void StrokePath(VUSKContainer path) { passOn(port().StrokePath, path); }
    virtual void Stroke() { passOn(port().Stroke); }
    virtual void Image(VUSKContainer image, const TORLMatrix* placement, std::uint32_t flags) {
        passOn(port().Image, image, placement, flags);
    }
    virtual void ShowNoList(VUSKContainer text, std::uint32_t flags, std::uint64_t word) {
        passOn(port().ShowNoList, text, flags, word);
    }
    virtual void Show(VUSKContainer textList, std::uint32_t flags, std::uint64_t word) {
        passOn(port().Show, textList, flags, word);
    }
    virtual void TextClipNoList(VUSKContainer text, std::uint32_t flags, std::uint64_t word) {
        passOn(port().TextClipNoList, text, flags, word);
    }
    virtual void TextClip(VUSKContainer textList, std::uint32_t flags, std::uint64_t word) {
        passOn(port().TextClip, textList, flags, word);
    }
    virtual void ShadingFill(VUSKContainer paint, const TORLMatrix* placement) {
        passOn(port().ShadingFill, paint, placement);
    }

    virtual void BeginGroup(VUSKAtom name, VUSKContainer options) { passOn(port().BeginGroup, name, options); }
    virtual void EndGroup(VUSKAtom name) { passOn(port().EndGroup, name); }
    virtual void SetColorConvertOptions(const CConstHOVDictionary& options) {
        passOn(port().SetColorConvertOptions, options);
    }
    virtual CHOVDictionary GetColorConvertOptions();
    virtual void SetOverPrintMode(bool nonZero) { passOn(port().SetOverPrintMode, nonZero); }
    virtual void SetRenderIntent(TORLRenderIntent intent) { passOn(port().SetRenderIntent, intent); }

    // The basic segment keeps the state, so these cannot be overridden.
    bool GetOverPrint() const;
    CTORLPaint GetColorServer() const;
    CTORLPaint GetAlphaServer() const;

protected:
    explicit ClientWXLineSegment(CWXLineSegment basic) : fSegment(std::move(basic)) {}

private:
    const _t_TORLPortInterface& port() const { return fSegment.vtab(); }

    template <class Method, class... Arguments>
    CVUSKError passOn(const Method& method, const Arguments&... arguments) const {
        return CVUSKError(method(fSegment.object(), detail::toRaw(arguments)...));
    }

    CWXLineSegment fSegment;
};

class ClientWXColorConvSegment : public ClientWXLineSegment {
public:
    // The options and the two parameters are handed to the library with the client.
    ClientWXColorConvSegment(CConstHOVDictionary options, std::uint32_t firstParameter, std::uint32_t secondParameter);

    void SetNextSegment(CWXLineSegment next) override;
    bool OverridesMethod(std::uint32_t method) override;

    virtual CTORLPaint ConvertPaint(const CTORLPaint& paint, bool isAlpha, bool flag, std::uint64_t word);
    // `converts` may be null.
    virtual CTORLColorSpace WillConvert(const CTORLPaint& paint, bool isAlpha, bool* converts);
    virtual CTORLColorSpace WillConvertColorSpace(const CTORLColorSpace& space, bool isAlpha, bool* converts);
    virtual bool UsesTORLColorConversion(const CTORLColorSpace& space);
    virtual void ConvertColors(const CTORLColorSpace& source, const CTORLColorSpace& target, std::uint32_t a,
                               std::uint64_t b, std::uint32_t c, std::uint64_t d, std::uint32_t e, std::uint64_t f);
    virtual void ConvertOneColor(CTORLColorSpace source, const CTORLColorSpace& target, std::uint64_t a,
                                 std::uint64_t b, std::uint64_t c);
    virtual bool GetCurrentOverPrint();
    virtual bool GetCurrentOverPrintMode();
    virtual bool CloneToNewCSPossible(const CTORLPaint& paint);
    virtual bool WillHandleAlphaChannels();

private:
    friend VUSKContainer CreateExternalWXColorConvSegment(ClientWXColorConvSegment* client);

    ClientWXColorConvSegment(CWXColorConvSegment basic, CConstHOVDictionary options, std::uint32_t firstParameter,
                             std::uint32_t secondParameter);

    const _t_WXColorConvSegmentInterface& color() const { return fColorSegment.vtab<_t_WXColorConvSegmentInterface>(); }

    CWXColorConvSegment fColorSegment;  // The same object as the basic segment.
    CConstHOVDictionary fOptions;
    std::uint32_t fFirstParameter;
    std::uint32_t fSecondParameter;
};

// The library's segment around a client, which it owns from then on. When none can be made the client is deleted.
CWXLineSegment MakeExternalWXLineSegment(std::unique_ptr<ClientWXLineSegment> client);
CWXLineSegment MakeExternalWXColorConvSegment(std::unique_ptr<ClientWXColorConvSegment> client);

// The same as a raw object with one reference. When it is null the client stays the caller's.
VUSKContainer CreateExternalWXLineSegment(ClientWXLineSegment* client);
VUSKContainer CreateExternalWXColorConvSegment(ClientWXColorConvSegment* client);

}  // namespace vorn
