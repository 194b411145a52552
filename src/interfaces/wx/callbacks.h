// The blocks of plain functions through which an external segment calls its client. An entry has the arguments of the
// method whose name it bears, with the client in the place of the segment.
#pragma once

#include "interfaces/torl/port.h"
#include "interfaces/wx/segment.h"

namespace vorn {

template <class MethodSlot>
struct CallbackOfSlot;

template <class Result, class... Parameters>
struct CallbackOfSlot<Slot<Result(VUSKContainer, Parameters...)>> {
    using Type = Result (*)(void* client, Parameters...);
};

template <class MethodSlot>
using CallbackFor = typename CallbackOfSlot<MethodSlot>::Type;

// Each block begins with an entry that deletes the client. The library calls one of them, once.
struct WXLineSegmentCallbacks {
    using Line = _t_WXLineSegmentInterface;
    using Port = _t_TORLPortInterface;

    std::uint32_t size;
    void (*Release)(void* client);
    CallbackFor<decltype(Line::Clone)> Clone;
    CallbackFor<decltype(Line::SetNextSegment)> SetNextSegment;
    CallbackFor<decltype(Line::OverridesMethod)> OverridesMethod;
    CallbackFor<decltype(Line::GetNextSegmentForMethod)> GetNextSegmentForMethod;
    CallbackFor<decltype(Line::Initialize)> Initialize;
    std::uint32_t (*GetOverPrint)(void* client, std::uint32_t* overPrint);
    CallbackFor<decltype(Line::GetColorServer)> GetColorServer;
    CallbackFor<decltype(Line::GetAlphaServer)> GetAlphaServer;
    CallbackFor<decltype(Port::NewPath)> NewPath;
    CallbackFor<decltype(Port::MoveTo)> MoveTo;
    CallbackFor<decltype(Port::RMoveTo)> RMoveTo;
    CallbackFor<decltype(Port::LineTo)> LineTo;
    CallbackFor<decltype(Port::CurveTo)> CurveTo;
    CallbackFor<decltype(Port::CurveToV)> CurveToV;
    CallbackFor<decltype(Port::ClosePath)> ClosePath;
    CallbackFor<decltype(Port::Rect)> Rect;
    CallbackFor<decltype(Port::Clip)> Clip;
    CallbackFor<decltype(Port::EOClip)> EOClip;
    CallbackFor<decltype(Port::ClipPath)> ClipPath;
    CallbackFor<decltype(Port::StartTransparencyGroup)> StartTransparencyGroup;
    CallbackFor<decltype(Port::EndTransparencyGroup)> EndTransparencyGroup;
    CallbackFor<decltype(Port::SetAlpha)> SetAlpha;
    void (*SetAlphaServer)(void* client, VUSKContainer paint, const TORLMatrix* placement);
    CallbackFor<decltype(Port::RemoveAlphaServer)> RemoveAlphaServer;
    CallbackFor<decltype(Port::SetOverPrint)> SetOverPrint;
    CallbackFor<decltype(Port::SetBlendingMode)> SetBlendingMode;
    CallbackFor<decltype(Port::SetFlat)> SetFlat;
    CallbackFor<decltype(Port::SetSmoothness)> SetSmoothness;
    CallbackFor<decltype(Port::GSave)> GSave;
    CallbackFor<decltype(Port::GRestore)> GRestore;
    CallbackFor<decltype(Port::Translate)> Translate;
    CallbackFor<decltype(Port::Scale)> Scale;
    CallbackFor<decltype(Port::Concat)> Concat;
    CallbackFor<decltype(Port::Rotate)> Rotate;
    CallbackFor<decltype(Port::SetLineWidth)> SetLineWidth;
    CallbackFor<decltype(Port::SetLineDash)> SetLineDash;
    CallbackFor<decltype(Port::SetLineCap)> SetLineCap;
    CallbackFor<decltype(Port::SetLineJoin)> SetLineJoin;
    CallbackFor<decltype(Port::SetMiterLimit)> SetMiterLimit;
    CallbackFor<decltype(Port::SetStrokeAdjust)> SetStrokeAdjust;
    void (*SetColorServer)(void* client, VUSKContainer paint, const TORLMatrix* placement);
    CallbackFor<decltype(Port::Fill)> Fill;
    CallbackFor<decltype(Port::EOFill)> EOFill;
    CallbackFor<decltype(Port::FillPath)> FillPath;
    CallbackFor<decltype(Port::Stroke)> Stroke;
    CallbackFor<decltype(Port::StrokePath)> StrokePath;
    CallbackFor<decltype(Port::Image)> Image;
    CallbackFor<decltype(Port::Show)> Show;
    CallbackFor<decltype(Port::TextClip)> TextClip;
    CallbackFor<decltype(Port::ShadingFill)> ShadingFill;
    CallbackFor<decltype(Port::BeginGroup)> BeginGroup;
    CallbackFor<decltype(Port::EndGroup)> EndGroup;
    CallbackFor<decltype(Port::ShowNoList)> ShowNoList;
    CallbackFor<decltype(Port::TextClipNoList)> TextClipNoList;
    CallbackFor<decltype(Port::SetColorConvertOptions)> SetColorConvertOptions;
    CallbackFor<decltype(Port::GetColorConvertOptions)> GetColorConvertOptions;
    CallbackFor<decltype(Port::SetOverPrintMode)> SetOverPrintMode;
    CallbackFor<decltype(Port::SetRenderIntent)> SetRenderIntent;
};
static_assert(sizeof(WXLineSegmentCallbacks) == 480);

struct WXColorConvSegmentCallbacks {
    using Color = _t_WXColorConvSegmentInterface;

    std::uint32_t size;
    void (*Release)(void* client);
    CallbackFor<decltype(Color::ConvertPaint)> ConvertPaint;
    CallbackFor<decltype(Color::WillConvert)> WillConvert;
    CallbackFor<decltype(Color::WillConvertColorSpace)> WillConvertColorSpace;
    CallbackFor<decltype(Color::UsesTORLColorConversion)> UsesTORLColorConversion;
    CallbackFor<decltype(Color::ConvertColors)> ConvertColors;
    CallbackFor<decltype(Color::ConvertOneColor)> ConvertOneColor;
    CallbackFor<decltype(Color::GetCurrentOverPrint)> GetCurrentOverPrint;
    CallbackFor<decltype(Color::GetCurrentOverPrintMode)> GetCurrentOverPrintMode;
    CallbackFor<decltype(Color::CloneToNewCSPossible)> CloneToNewCSPossible;
    CallbackFor<decltype(Color::WillHandleAlphaChannels)> WillHandleAlphaChannels;
};
static_assert(sizeof(WXColorConvSegmentCallbacks) == 96);

}  // namespace vorn
