// The tree of a page's content. It is kept after the page has been written, so that it can be edited again.
#pragma once

#include <string>
#include <vector>

#include "standins/addin/pdf/content/state.h"

namespace addin::pdf {

class Syntax;

struct Content : ElementOf<HostElementKind::Content> {
    Box bounds() const override;

    std::vector<Ref<Element>> elements;
};

struct Container : ElementOf<HostElementKind::Container> {
    static constexpr int kNoMcid = -1;

    explicit Container(Name tag) : tag(tag) {}
    Box bounds() const override { return content->bounds(); }

    Name tag;
    int mcid = kNoMcid;  // Beside the tag, so that the two fill one word.
    Value properties;
    Ref<Content> content = make<Content>();
};

// An element with a state and a matrix of its own.
struct Painted : Element {
    Painted(HostElementKind kind, const HostMatrix& matrix, const HostGraphicsState& state)
        : Element(kind), matrix(matrix), state(State::of(state)) {}

    Box bounds() const final;
    virtual Box unclippedBounds() const = 0;
    virtual bool isStroked() const { return false; }

    HostMatrix matrix;
    Ref<State> state;
};

// Null for an element that is not painted.
Painted* asPainted(Element* element);

struct Path : ElementOf<HostElementKind::Path, Painted> {
    Path(const HostPathData& data, HostPaintOp op, const HostMatrix& matrix, const HostGraphicsState& state);

    Box unclippedBounds() const override;
    bool isStroked() const override;
    bool isFilled() const { return op != HostPaintOp::Stroke; }

    Outline outline;
    HostPaintOp op;
};

// A page holds hundreds of thousands, so each is one allocation with its operators behind it, packed.
struct TextRun : ElementOf<HostElementKind::TextRun, Painted> {
    static Ref<TextRun> make(const HostTextRun& run, const HostGraphicsState& state);
    TextRun(const TextRun&) = delete;
    static void operator delete(void* memory) { ::operator delete(memory); }

    Box unclippedBounds() const override { return box; }
    bool isStroked() const override;
    bool isFilled() const;
    // The font size, which the matrix is divided by.
    double size() const;
    // Appends the operators that show the glyphs, at `size()`. They take a fraction of the room that the glyphs would.
    void writeShowing(Syntax& out) const;

    Ref<Font> font;
    HostRenderMode renderMode;
    int characterCount;
    Box box;

private:
    TextRun(const HostTextRun& run, const HostGraphicsState& state, std::uint32_t showingSize);

    std::uint32_t packedShowingSize;
};

struct Text : ElementOf<HostElementKind::Text> {
    Box bounds() const override;

    std::vector<Ref<TextRun>> runs;
};

struct XObject : ElementOf<HostElementKind::XObject, Painted> {
    XObject(Value stream, const HostMatrix& matrix, const HostGraphicsState& state)
        : ElementOf(matrix, state), stream(stream) {}

    Box unclippedBounds() const override;

    Value stream;
};

struct Form : ElementOf<HostElementKind::Form, Painted> {
    Form(Content& content, Value attributes, const HostMatrix& matrix, const HostGraphicsState& state)
        : ElementOf(matrix, state), content(&content), attributes(attributes) {}

    Box unclippedBounds() const override { return content->bounds().transformed(matrix); }

    Ref<Content> content;
    Value attributes;
};

struct Shading : ElementOf<HostElementKind::Shading, Painted> {
    Shading(Value shading, const HostMatrix& matrix, const HostGraphicsState& state)
        : ElementOf(matrix, state), shading(shading) {}

    Box unclippedBounds() const override { return state->clip() ? state->clip()->area : Box(); }

    Value shading;
};

// What can be edited is copied; what cannot is shared.
Ref<Element> copyOf(Element& element);

}  // namespace addin::pdf
