#include "clients/pipeline/segment_callbacks.h"

#include "binding/thunk.h"
#include "clients/pipeline/client_segment.h"

namespace vorn {
namespace {

using Line = ClientWXLineSegment;
using Color = ClientWXColorConvSegment;

std::uint32_t getOverPrint(void* client, std::uint32_t* overPrint) {
    return *overPrint = static_cast<Line*>(client)->GetOverPrint();
}

template <auto SetServer>
void setServer(void* client, VUSKContainer paint, const TORLMatrix* placement) {
    (static_cast<Line*>(client)->*SetServer)(paint, true, placement);
}

template <class Subject, auto WillConvert>
VUSKErrorRef willConvert(void* client, VUSKContainer* target, VUSKContainer subject, std::uint32_t isAlpha,
                         std::uint32_t* converts) {
    bool answer = false;
    CTORLColorSpace space =
        (static_cast<Color*>(client)->*WillConvert)(Subject(subject), isAlpha != 0, converts ? &answer : nullptr);
    *target = std::move(space).handOver();
    if (converts) *converts = answer;
    return nullptr;
}

}  // namespace

WXLineSegmentCallbacks& FillWXLineSegmentCallbacks(WXLineSegmentCallbacks& block) {
    block.size = sizeof block;
    block.Release = releaseClient<Line>;
    block.Clone = kThunk<&Line::Clone>;
    block.SetNextSegment = kThunk<&Line::SetNextSegment>;
    block.OverridesMethod = kThunk<&Line::OverridesMethod>;
    block.GetNextSegmentForMethod = kThunk<&Line::GetNextSegmentForMethod>;
    block.Initialize = kThunk<&Line::Initialize>;
    block.GetOverPrint = getOverPrint;
    block.GetColorServer = kOutThunk<&Line::GetColorServer>;
    block.GetAlphaServer = kOutThunk<&Line::GetAlphaServer>;
    block.NewPath = kThunk<&Line::NewPath>;
    block.MoveTo = kThunk<&Line::MoveTo>;
    block.RMoveTo = kThunk<&Line::RMoveTo>;
    block.LineTo = kThunk<&Line::LineTo>;
    block.CurveTo = kThunk<&Line::CurveTo>;
    block.CurveToV = kThunk<&Line::CurveToV>;
    block.ClosePath = kThunk<&Line::ClosePath>;
    block.Rect = kThunk<&Line::Rect>;
    block.Clip = kThunk<&Line::Clip>;
    block.EOClip = kThunk<&Line::EOClip>;
    block.ClipPath = kThunk<&Line::ClipPath>;
    block.StartTransparencyGroup = kThunk<&Line::StartTransparencyGroup>;
    block.EndTransparencyGroup = kThunk<&Line::EndTransparencyGroup>;
    block.SetAlpha = kThunk<&Line::SetAlpha>;
    block.SetAlphaServer = setServer<&Line::SetAlphaServer>;
    block.RemoveAlphaServer = kThunk<&Line::RemoveAlphaServer>;
    block.SetOverPrint = kThunk<&Line::SetOverPrint>;
    block.SetBlendingMode = kThunk<&Line::SetBlendingMode>;
    block.SetFlat = kThunk<&Line::SetFlat>;
    block.SetSmoothness = kThunk<&Line::SetSmoothness>;
    block.GSave = kThunk<&Line::GSave>;
    block.GRestore = kThunk<&Line::GRestore>;
    block.Translate = kThunk<&Line::Translate>;
    block.Scale = kThunk<&Line::Scale>;
    block.Concat = kThunk<&Line::Concat>;
    block.Rotate = kThunk<&Line::Rotate>;
    block.SetLineWidth = kThunk<&Line::SetLineWidth>;
    block.SetLineDash = kThunk<&Line::SetLineDash>;
    block.SetLineCap = kThunk<&Line::SetLineCap>;
    block.SetLineJoin = kThunk<&Line::SetLineJoin>;
    block.SetMiterLimit = kThunk<&Line::SetMiterLimit>;
    block.SetStrokeAdjust = kThunk<&Line::SetStrokeAdjust>;
    block.SetColorServer = setServer<&Line::SetColorServer>;
    block.Fill = kThunk<&Line::Fill>;
    block.EOFill = kThunk<&Line::EOFill>;
    block.FillPath = kThunk<&Line::FillPath>;
    block.Stroke = kThunk<&Line::Stroke>;
    block.StrokePath = kThunk<&Line::StrokePath>;
    block.Image = kThunk<&Line::Image>;
    block.Show = kThunk<&Line::Show>;
    block.TextClip = kThunk<&Line::TextClip>;
    block.ShadingFill = kThunk<&Line::ShadingFill>;
    block.BeginGroup = kThunk<&Line::BeginGroup>;
    block.EndGroup = kThunk<&Line::EndGroup>;
    block.ShowNoList = kThunk<&Line::ShowNoList>;
    block.TextClipNoList = kThunk<&Line::TextClipNoList>;
    block.SetColorConvertOptions = kThunk<&Line::SetColorConvertOptions>;
    block.GetColorConvertOptions = kOutThunk<&Line::GetColorConvertOptions>;
    block.SetOverPrintMode = kThunk<&Line::SetOverPrintMode>;
    block.SetRenderIntent = kThunk<&Line::SetRenderIntent>;
    return block;
}

WXColorConvSegmentCallbacks& FillWXColorConvSegmentCallbacks(WXColorConvSegmentCallbacks& block) {
    block.size = sizeof block;
    block.Release = releaseClient<Color>;
    block.ConvertPaint = kOutThunk<&Color::ConvertPaint>;
    block.WillConvert = willConvert<CTORLPaint, &Color::WillConvert>;
    block.WillConvertColorSpace = willConvert<CTORLColorSpace, &Color::WillConvertColorSpace>;
    block.UsesTORLColorConversion = kOutThunk<&Color::UsesTORLColorConversion>;
    block.ConvertColors = kThunk<&Color::ConvertColors>;
    block.ConvertOneColor = kThunk<&Color::ConvertOneColor>;
    block.GetCurrentOverPrint = kOutThunk<&Color::GetCurrentOverPrint>;
    block.GetCurrentOverPrintMode = kOutThunk<&Color::GetCurrentOverPrintMode>;
    block.CloneToNewCSPossible = kOutThunk<&Color::CloneToNewCSPossible>;
    block.WillHandleAlphaChannels = kOutThunk<&Color::WillHandleAlphaChannels>;
    return block;
}

}  // namespace vorn
