#include "standins/addin/pdf/content/elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <vector>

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

// A run's operators are kept with each string of hex digits as its bytes: a marker, their count and the bytes, which
// takes half the room. A marker in the operators themselves is followed by a count of 0.
constexpr char kPackedHex = '\x01';
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::size_t kMostPackedBytes = 255;

// Each character's value as a hex digit, or -1.
constexpr auto kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t digit = 0; digit < kHexDigits.size(); ++digit) {
        values[static_cast<unsigned char>(kHexDigits[digit])] = static_cast<std::int8_t>(digit);
    }
    return values;
}();

// Each byte's two hex digits.
constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return pairs;
}();

// Room for `size` characters, kept from one call to the next: every run is packed as it is made and unpacked as its
// page is written, so both write their characters into it one by one.
char* scratch(std::size_t size) {
    static std::vector<char> room;
    if (room.size() <= size) room.resize(size + 1);
    return room.data();
}

// Packs `text` into `out`, which has room for twice its size, where every character is a marker, and gives the end.
char* packInto(std::string_view text, char* out) {
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const char c = *at++;
        if (c == kPackedHex) {
            *out++ = kPackedHex;
            *out++ = '\0';
            continue;
        }
        *out++ = c;
        if (c != '<') continue;

        // A string is packed when it closes after an even number of digits, of which there are no more than fit.
        std::size_t count = 0;
        for (; count < kMostPackedBytes && end - at >= 2 * static_cast<std::ptrdiff_t>(count) + 2; ++count) {
            const int high = kDigitValues[static_cast<unsigned char>(at[2 * count])];
            const int low = kDigitValues[static_cast<unsigned char>(at[2 * count + 1])];
            if ((high | low) < 0) break;
            out[1 + count] = static_cast<char>(high << 4 | low);
        }
        const char* const close = at + 2 * count;
        if (count == 0 || close == end || *close != '>') continue;
        out[-1] = kPackedHex;
        out[0] = static_cast<char>(count);
        out += 1 + count;
        at = close + 1;
    }
    return out;
}

// The strings of glyph codes that a run shows, packed as they are written rather than written in hex and packed
// again. Each that fits leaves only its '>' in the text, for what follows to be spaced by, and its marker, count and
// codes here.
class GlyphStrings {
public:
    void clear() {
        fPlaces.clear();
        fPacked.clear();
    }

    void open(const Syntax& out) {
        fOpen = fPacked.size();
        fPlace = out.text().size();
        fPacked.insert(fPacked.end(), {kPackedHex, '\0'});
    }

    void add(std::uint16_t code, int bytesPerCode) {
        if (bytesPerCode == 2) fPacked.push_back(static_cast<char>(code >> 8));
        fPacked.push_back(static_cast<char>(code));
    }

    void close(Syntax& out) {
        const std::size_t count = fPacked.size() - fOpen - 2;
        if (count <= kMostPackedBytes) {
            fPacked[fOpen + 1] = static_cast<char>(count);
            fPlaces.push_back(fPlace);
        } else {
            out.raw("<");
            for (std::size_t i = fOpen + 2; i < fPacked.size(); ++i)
                out.hexByte(static_cast<unsigned char>(fPacked[i]));
            fPacked.resize(fOpen);
        }
        out.raw(">");
    }

    // The run's operators in `text`, packed, with the strings in their places.
    std::string_view pack(std::string_view text) const {
        char* const start = scratch(2 * text.size() + fPacked.size());
        char* out = start;
        std::size_t at = 0;
        const char* packed = fPacked.data();
        for (const std::size_t place : fPlaces) {
            out = packInto(text.substr(at, place - at), out);
            const std::size_t length = 2 + static_cast<unsigned char>(packed[1]);
            out = std::copy_n(packed, length, out);
            packed += length;
            at = place + 1;
        }
        out = packInto(text.substr(at), out);
        return {start, static_cast<std::size_t>(out - start)};
    }

private:
    std::vector<std::size_t> fPlaces;  // Where each stands in the text, at its '>'.
    std::vector<char> fPacked;
    std::size_t fOpen = 0, fPlace = 0;  // Of the string that is open.
};

// Glyphs on one baseline make one TJ. The pen follows the rounded numbers, so their errors do not add up.
void showGlyphs(Syntax& out, GlyphStrings& strings, std::span<const HostGlyph> glyphs, int bytesPerCode, double size) {
    double pen = 0;
    float rise = 0;
    for (auto glyph = glyphs.begin(); glyph != glyphs.end();) {
        if (glyph->y != rise) out.real((rise = glyph->y) * size, 3).op("Ts");
        out.raw("[");
        bool inString = false;
        do {
            if (const int gap = roundToInteger((glyph->x - pen) * 1000)) {
                if (std::exchange(inString, false)) strings.close(out);
                out.integer(-std::int64_t{gap});
                pen += gap / 1000.0;
            }
            if (!std::exchange(inString, true)) strings.open(out);
            strings.add(glyph->code, bytesPerCode);
            pen += glyph->width;
        } while (++glyph != glyphs.end() && glyph->y == rise);
        strings.close(out);
        out.raw("]").op("TJ");
    }
    if (rise != 0) out.op("0 Ts");
}

// The operators that show the run, packed.
std::string_view packedShowingOf(const HostTextRun& run, int bytesPerCode, double size) {
    static Syntax out;
    static GlyphStrings strings;
    out.clear();
    strings.clear();
    if (run.actualTextLength > 0) {
        out.raw("/Span<</ActualText").string(encodeTextString({run.actualText, run.actualTextLength})).raw(">>BDC\n");
    }
    showGlyphs(out, strings, {run.glyphs, run.glyphCount}, bytesPerCode, size);
    if (run.actualTextLength > 0) out.op("EMC");
    return strings.pack(out.text());
}

// No longer than twice the packed text, where every character starts a string of one byte.
void writeUnpacked(std::string_view text, Syntax& syntax) {
    char* const start = scratch(2 * text.size());
    char* out = start;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const char c = *at++;
        if (c != kPackedHex) {
            *out++ = c;
            continue;
        }
        const auto count = static_cast<unsigned char>(*at++);
        if (count == 0) {
            *out++ = kPackedHex;
            continue;
        }
        *out++ = '<';
        for (const char* const last = at + count; at != last; ++at) {
            const auto pair = kDigitPairs[static_cast<unsigned char>(*at)];
            *out++ = pair[0];
            *out++ = pair[1];
        }
        *out++ = '>';
    }
    syntax.raw({start, static_cast<std::size_t>(out - start)});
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
    const std::string_view showing = packedShowingOf(run, expect<Font>(run.font).bytesPerCode, sizeOf(run.matrix));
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

void TextRun::writeShowing(Syntax& out) const {
    writeUnpacked({reinterpret_cast<const char*>(this + 1), packedShowingSize}, out);
}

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
