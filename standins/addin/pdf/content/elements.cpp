#include "standins/addin/pdf/content/elements.h"

#include <cmath>
#include <cstring>
#include <new>
#include <span>

#include "standins/addin/pdf/objects/fixed.h"
#include "standins/addin/pdf/objects/position.h"
#include "standins/addin/pdf/objects/syntax.h"

namespace addin::pdf {

namespace {

Box unionOfBounds(const auto& elements) {
    Box box;
    for (const auto& element : elements) box.include(element->bounds());
    return box;
}

double sizeOf(const HostMatrix& matrix) {
    const double size = std::round(std::hypot(matrix.a, matrix.b) * 1000) / 1000;
    return size > 0 && std::isfinite(size) ? size : 1;
}

// Glyphs on one baseline make one TJ. The pen follows the rounded numbers, so their errors do not add up.
void showGlyphs(Syntax& out, std::span<const HostGlyph> glyphs, int bytesPerCode, double size) {
    double pen = 0;
    float rise = 0;
    for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
        if (glyph->y != rise) out.real((rise = glyph->y) * size, 3).op("Ts");
        out.raw("[");
        bool inString = false;
        do {
            if (const int gap = roundToInteger((glyph->x - pen) * 1000)) {
                out.raw(std::exchange(inString, false) ? ">" : "").integer(-std::int64_t{gap});
                pen += gap / 1000.0;
            }
            if (!std::exchange(inString, true)) out.raw("<");
            if (bytesPerCode == 2) out.hexByte(static_cast<unsigned char>(glyph->code >> 8));
            out.hexByte(static_cast<unsigned char>(glyph->code));
            pen += glyph->width;
        } while (++glyph != glyphs.end() && glyph->y == rise);
        out.raw(">]").op("TJ");
    }
    if (rise != 0) out.op("0 Ts");
}

const std::string& showingOf(const HostTextRun& run, int bytesPerCode, double size) {
    static Syntax out;
    out.clear();
    if (run.actualTextLength > 0) {
        out.raw("/Span<</ActualText").string(encodeTextString({run.actualText, run.actualTextLength})).raw(">>BDC\n");
    }
    showGlyphs(out, {run.glyphs, run.glyphCount}, bytesPerCode, size);
    if (run.actualTextLength > 0) out.op("EMC");
    return out.text();
}

// A run's operators are kept with each string of hex digits as its bytes: a marker, their count and the bytes, which
// takes half the room. A marker in the operators themselves is followed by a count of 0.
constexpr char kPackedHex = '\x01';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::size_t kMostPackedBytes = 255;

// The number of hex digits that start `text` and close with '>', or 0.
std::size_t hexStringAt(std::string_view text) {
    const std::size_t digits = std::min(text.find_first_not_of(kHexDigits), 2 * kMostPackedBytes);
    const bool closed = digits < text.size() && text[digits] == '>';
    return closed && digits % 2 == 0 ? digits : 0;
}

const std::string& packed(std::string_view text) {
    static std::string out;
    out.clear();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t digits = text[at] == '<' ? hexStringAt(text.substr(at + 1)) : 0;
        if (digits == 0) {
            out += text[at];
            if (text[at] == kPackedHex) out += '\0';
            continue;
        }
        out += kPackedHex;
        out += static_cast<char>(digits / 2);
        for (std::size_t digit = at + 1; digit < at + 1 + digits; digit += 2) {
            out += static_cast<char>(kHexDigits.find(text[digit]) << 4 | kHexDigits.find(text[digit + 1]));
        }
        at += digits + 1;
    }
    return out;
}

std::string unpacked(std::string_view text) {
    std::string out;
    out.reserve(2 * text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != kPackedHex) {
            out += text[at];
            continue;
        }
        const auto count = static_cast<unsigned char>(text[++at]);
        if (count == 0) {
            out += kPackedHex;
            continue;
        }
        out += '<';
        for (const char byte : text.substr(at + 1, count)) {
            out += kHexDigits[static_cast<unsigned char>(byte) >> 4];
            out += kHexDigits[static_cast<unsigned char>(byte) & 0xF];
        }
        out += '>';
        at += count;
    }
    return out;
}

}  // namespace

Box Content::bounds() const { return unionOfBounds(elements); }

Box Text::bounds() const { return unionOfBounds(runs); }

Box Painted::bounds() const {
    return state->clip() ? unclippedBounds().intersection(state->clip()->area) : unclippedBounds();
}

Painted* asPainted(Element* element) { return dynamic_cast<Painted*>(element); }

Path::Path(const HostPathData& data, HostPaintOp op, const HostMatrix& matrix, const HostGraphicsState& state)
    : ElementOf(matrix, state), outline(data), op(op) {
    require(op >= HostPaintOp::Stroke && op <= HostPaintOp::EvenOddFillAndStroke, "a path is not painted");
}

bool Path::isStroked() const { return op != HostPaintOp::Fill && op != HostPaintOp::EvenOddFill; }

Box Path::unclippedBounds() const {
    const double margin = isStroked() ? fromFixed(state->record().lineWidth) / 2 : 0;
    return outline.bounds().grownBy(static_cast<float>(margin)).transformed(matrix);
}

Ref<TextRun> TextRun::make(const HostTextRun& run, const HostGraphicsState& state) {
    const std::string_view showing = packed(showingOf(run, expect<Font>(run.font).bytesPerCode, sizeOf(run.matrix)));
    require(showing.size() <= UINT32_MAX, "a text run is too long");
    void* memory = ::operator new(sizeof(TextRun) + showing.size());
    std::memcpy(static_cast<std::byte*>(memory) + sizeof(TextRun), showing.data(), showing.size());
    try {
        return ::new (memory) TextRun(run, state, static_cast<std::uint32_t>(showing.size()));
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
}

TextRun::TextRun(const HostTextRun& run, const HostGraphicsState& state, std::uint32_t showingSize)
    : ElementOf(run.matrix, state),
      font(&expect<Font>(run.font)),
      renderMode(run.renderMode),
      characterCount(static_cast<int>(run.actualTextLength > 0 ? run.actualTextLength : run.glyphCount)),
      packedShowingSize(showingSize) {
    box.include(Point{run.bounds.left, run.bounds.top});
    box.include(Point{run.bounds.right, run.bounds.bottom});
}

double TextRun::size() const { return sizeOf(matrix); }

std::string TextRun::showing() const { return unpacked({reinterpret_cast<const char*>(this + 1), packedShowingSize}); }

bool TextRun::isStroked() const {
    return renderMode == HostRenderMode::Stroke || renderMode == HostRenderMode::FillAndStroke;
}

bool TextRun::isFilled() const {
    return renderMode == HostRenderMode::Fill || renderMode == HostRenderMode::FillAndStroke;
}

Box XObject::unclippedBounds() const {
    const Value formBox = stream.get("BBox");
    if (!formBox) return Box{0, 0, 1, 1}.transformed(matrix);
    const auto side = [&](int index) { return static_cast<float>(itemAt(formBox.items(), index).number()); };
    return Box{side(0), side(1), side(2), side(3)}.transformed(matrix);
}

Ref<Element> copyOf(Element& element) {
    if (const auto* content = as<Content>(&element)) {
        Ref<Content> copy = make<Content>();
        for (const Ref<Element>& member : content->elements) copy->elements.push_back(copyOf(*member));
        return copy;
    }
    const auto withOwnContent = [](auto copy) -> Ref<Element> {
        copy->content = as<Content>(copyOf(*copy->content).get());
        return copy;
    };
    if (const auto* container = as<Container>(&element)) return withOwnContent(make<Container>(*container));
    if (const auto* form = as<Form>(&element)) return withOwnContent(make<Form>(*form));
    if (const auto* text = as<Text>(&element)) return make<Text>(*text);
    return &element;
}

}  // namespace addin::pdf
