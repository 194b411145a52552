#pragma once

#include <functional>

#include "interfaces/torl/port.h"
#include "standins/suite/krv/play/xor_bracket.h"
#include "standins/suite/qw/text.h"
#include "standins/suite/torl/line_style.h"

namespace krv {

// A port, drawn on in page coordinates. Its state is changed only when a mark needs that. Throws when the port fails.
class Canvas {
public:
    Canvas(vusk::Object& port, const Box& page, Budget& budget);

    const Box& page() const { return fPage; }
    void setClip(const Clip& clip) { fWantedClip = clip; }

    void fill(Outline outline, FillRule rule, const Ink& ink);
    // The style's lengths are in the space that `penSpace` maps to the page.
    void stroke(const Outline& outline, const torl::LineStyle& style, const Matrix& penSpace, const Ink& ink);
    void show(qw::TextList& texts, const Ink& ink);
    // `placement` takes (0, 0) to the start of the image's first row, and (1, 1) to the end of its last.
    void image(torl::Image& image, const Matrix& placement, BlendMode blend = BlendMode::Normal, float alpha = 1);
    void shade(torl::Paint& gradient, const Matrix& placement);
    void comment(Bytes data);

    // Confines what `marks` draws to `area` as well.
    void within(const Outline& area, const std::function<void()>& marks);

    // Leaves the port's state as it was found.
    void finish();

private:
    // What the port is known to have in force.
    struct PortState {
        Clip clip;
        Ink ink;
        std::optional<torl::LineStyle> line;
    };

    template <class Slot, class... Arguments>
    void call(const Slot& slot, Arguments... arguments);

    bool prepare(const Ink& ink);
    void paint(const Mark& mark);
    bool applyClip(const Clip& clip);
    void applyInk(const Ink& ink);
    void applyLine(const torl::LineStyle& style);
    void clipTo(const Outline& outline, FillRule rule);
    void trace(const Outline& outline);

    vusk::Object& fPort;
    const vorn::_t_TORLPortInterface fMethods;
    const vorn::_t_TORLGStatePortInterface fStateMethods;
    const Box fPage;
    Budget& fBudget;
    Clip fWantedClip;
    PortState fState;
    XorBracket fBracket;
};

// The nearest float that a page can make sense of.
float toCoordinate(double value);

}  // namespace krv
