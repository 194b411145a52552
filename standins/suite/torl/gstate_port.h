/*
 * Reduces a stream of drawing calls to a few paint hooks. Path calls build `fPath` in the port's
 * space, and the others change `fState`; a fill or stroke then hands the outline to the subclass,
 * which finds paint, alpha, clip and line style in `state()`. `GSave` and `GRestore` stack whole
 * states, but the path is not part of them.
 */
#pragma once

#include "standins/suite/torl/graphics_state.h"
#include "standins/suite/torl/port.h"

namespace torl {

// A port that keeps the graphics state and the current path, and leaves its subclass only the painting.
class GStatePort : public Port {
public:
    const GraphicsState& state() const { return fState; }

    void NewPath() final { fPath.clear(); }
    void MoveTo(float x, float y) final { fPath.moveTo(place(x, y)); }
    void RMoveTo(float dx, float dy) final;
    void LineTo(float x, float y) final { fPath.lineTo(place(x, y)); }
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) final;
    void CurveToV(float x2, float y2, float x3, float y3) final;
    void ClosePath() final { fPath.close(); }
    void Rect(float x0, float y0, float x1, float y1) final;

    // Clipping works on a copy and leaves the path as it is, so the same path can still be painted
    // or clipped again.
    void Clip() final { clipTo(fPath, FillRule::NonZero); }
    void EOClip() final { clipTo(fPath, FillRule::EvenOdd); }
    void ClipPath(vorn::VUSKContainer path) final;

    // Clip and paint are shared with the saved copy by reference.
    void GSave() final { fSaved.push_back(fState); }
    void GRestore() final;
    void Translate(float dx, float dy) final { transformBy(Matrix::translation(dx, dy)); }
    void Scale(float sx, float sy) final { transformBy(Matrix::scaling(sx, sy)); }
    void Concat(const vorn::TORLMatrix* matrix) final { transformBy(Matrix::from(matrix)); }
    void Rotate(float degrees) final { transformBy(Matrix::rotation(degrees)); }

    // A width of -2 counts as 2, and one that is not finite as 0.
    void SetLineWidth(float width) final { fState.line.width = std::isfinite(width) ? std::abs(width) : 0; }
    void SetLineDash(const float* dashes, std::uint32_t count, float phase) final;
    void SetLineCap(vorn::TORLLineCap cap) final { fState.line.cap = cap; }
    void SetLineJoin(vorn::TORLLineJoin join) final { fState.line.join = join; }
    // Written so that NaN fails the comparison and becomes 1 too.
    void SetMiterLimit(float limit) final { fState.line.miterLimit = limit > 1 ? limit : 1; }

    // Kept between 0 and 1: 1.5 becomes 1, while negative values and NaN become 0.
    void SetAlpha(float alpha, std::uint32_t) final { fState.alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0; }
    void SetBlendingMode(vorn::TORLBlendMode mode) final { fState.blendMode = mode; }
    void SetColorServer(vorn::VUSKContainer paint, const vorn::TORLMatrix* placement, std::uint32_t) final;

    // The path is emptied before the hook runs, so the next path starts afresh even if painting
    // throws.
    void Fill() final { paintFill(std::exchange(fPath, {}), FillRule::NonZero); }
    void EOFill() final { paintFill(std::exchange(fPath, {}), FillRule::EvenOdd); }
    void FillPath(vorn::VUSKContainer path) final;
    void Stroke() final { paintStroke(std::exchange(fPath, {})); }
    void StrokePath(vorn::VUSKContainer path) final;
    void Image(vorn::VUSKContainer image, const vorn::TORLMatrix* placement, std::uint32_t) final;
    void ShadingFill(vorn::VUSKContainer paint, const vorn::TORLMatrix* placement) final;

protected:
    explicit GStatePort(const vusk::Class& portClass);

    static vorn::_t_TORLGStatePortInterface stateMethods();

    // Outlines and placements are in the port's own space.
    void clipTo(Outline outline, FillRule rule);
    // The subclass owns the outline it is given. The clip is not applied to it yet and has to be
    // taken from `state()`.
    virtual void paintFill(Outline outline, FillRule rule) = 0;
    // The outline is already placed, but width and dashes in `state().line` are as the caller gave
    // them, not scaled by the matrix.
    virtual void paintStroke(Outline outline) = 0;
    virtual void paintImage(torl::Image& image, const Matrix& placement) = 0;
    virtual void paintShading(Paint& paint, const Matrix& placement) = 0;
    virtual void addComment(const void* record, std::uint32_t size) = 0;

    // While a state is saved more calls are sure to come, so a subclass may hold back what it paints until `settle`,
    // which is called before each comment and when the last saved state is restored.
    bool mayHoldBack() const { return !fSaved.empty(); }
    // Has to cope with nothing being held back, since it is called for each comment and each
    // outermost restore regardless.
    virtual void settle() = 0;

private:
    Point place(float x, float y) const { return fState.matrix.apply(Point{x, y}); }
    Point currentPoint() const;
    // The new mapping acts before the old one: after Translate(10, 0) and Scale(2, 2), the point
    // (1, 0) goes to (2, 0) and then to (12, 0).
    void transformBy(const Matrix& matrix) { fState.matrix = matrix.then(fState.matrix); }

    GraphicsState fState;
    // Its size is the level that `CurrentGStateLevel` answers, and 0 means that nothing may be
    // held back.
    std::vector<GraphicsState> fSaved;
    Outline fPath;
};

}  // namespace torl
