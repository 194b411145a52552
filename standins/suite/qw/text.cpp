/*
 * Makes glyph runs and lists of them available through tables of functions. `gOffer` offers the
 * factories; `newText` copies the caller's buffers into vectors, and the resulting `Text` answers
 * queries from them. To draw, `Text::outline` sends each glyph's outline through a `PlacingSink`,
 * which moves it from ems to user space. The buffer and encoding that a text lends out are made on
 * first request and kept with the text.
 */
#include "standins/suite/qw/text.h"

#include <cstring>

#include "standins/suite/vusk/buffer.h"

namespace qw {
namespace {

using namespace vorn;

// The tangent of the angle: a point one em above the baseline moves 0.2126 em to the right.
constexpr float kItalicSlant = 0.2126F;  // 12 degrees.

// Passes an outline on with every point put through the matrix. Mapping only the control points is
// enough for curves, since an affine map of a Bézier curve is the curve of the mapped points. The
// target is held by reference and must outlive this sink.
class PlacingSink final : public OutlineSink {
public:
    PlacingSink(OutlineSink& target, const QWMatrix& matrix) : fTarget(target), fMatrix(matrix) {}

    void moveTo(double x, double y) override { fTarget.moveTo(placedX(x, y), placedY(x, y)); }
    void lineTo(double x, double y) override { fTarget.lineTo(placedX(x, y), placedY(x, y)); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
        fTarget.curveTo(placedX(x1, y1), placedY(x1, y1), placedX(x2, y2), placedY(x2, y2), placedX(x3, y3),
                        placedY(x3, y3));
    }
    void closePath() override { fTarget.closePath(); }

private:
    double placedX(double x, double y) const { return fMatrix.a * x + fMatrix.c * y + fMatrix.tx; }
    double placedY(double x, double y) const { return fMatrix.b * x + fMatrix.d * y + fMatrix.ty; }

    OutlineSink& fTarget;
    QWMatrix fMatrix;
};

// Copies a buffer into records of its own, so that the result does not depend on the buffer's
// lifetime or alignment. An incomplete record at the end is dropped: 20 bytes hold two 8-byte
// records.
template <class Record>
std::vector<Record> recordsIn(VUSKSharedBuffer buffer) {
    const auto bytes = vusk::bytesOf(buffer);
    std::vector<Record> records(bytes.size() / sizeof(Record));
    // An empty vector may have a null pointer, which `memcpy` must not be given even for no bytes.
    if (!records.empty())
        std::memcpy(static_cast<void*>(records.data()), bytes.data(), records.size() * sizeof(Record));
    return records;
}

// Empty unless the map gives each glyph its text: it has no way to say which glyph it leaves out.
std::vector<std::u16string> charactersByGlyph(VUSKSharedBuffer unicodeText, VUSKSharedBuffer unicodeMap,
                                              std::size_t glyphCount) {
    // The map holds, for each glyph, a count and then that many byte offsets into the text. With
    // the text "abc", the map 1, 0, 2, 2, 4 gives "a" to the first glyph and "bc" to the second.
    const auto units = recordsIn<char16_t>(unicodeText);
    const auto map = recordsIn<std::uint64_t>(unicodeMap);
    std::vector<std::u16string> characters;
    characters.reserve(map.empty() ? 0 : glyphCount);
    for (std::size_t at = 0; at < map.size();) {
        std::u16string& text = characters.emplace_back();
        for (std::uint64_t left = map[at++]; left != 0; --left) {
            // A count that runs past the map or an offset past the text discards everything, as
            // later entries could no longer be matched to their glyphs.
            if (at == map.size() || map[at] / sizeof(char16_t) >= units.size()) return {};
            text += units[map[at++] / sizeof(char16_t)];
        }
    }
    // Too few or too many entries would shift text onto the wrong glyphs. A glyph with a count of
    // zero still has its entry, an empty string.
    if (characters.size() != glyphCount) return {};
    return characters;
}

// The pack stands before the last parameter, where it cannot be deduced, so each use names it:
// empty for the first interface, three further arguments for the second. Their values are ignored.
template <class... SecondInfoRecord>
VUSKErrorRef newText(QWObject font, const QWMatrix* matrix, VUSKSharedBuffer glyphBuffer, QWObject, std::uint32_t,
                     const float*, std::size_t, std::uint32_t, VUSKSharedBuffer unicodeText,
                     VUSKSharedBuffer unicodeMap, std::uint32_t, void*, std::uint32_t, void*, SecondInfoRecord...,
                     VUSKContainer* text) {
    if (!cast<Font>(font) || !matrix) return vusk::newError("A text needs a font and a matrix");
    auto glyphs = recordsIn<Glyph>(glyphBuffer);
    // The glyph count is taken here, before the glyphs are moved into the text.
    auto characters = charactersByGlyph(unicodeText, unicodeMap, glyphs.size());
    *text = vusk::make<Text>(cast<Font>(font), *matrix, std::move(glyphs), std::move(characters)).disown();
    return nullptr;
}

VUSKErrorRef addText(VUSKContainer list, VUSKContainer text) {
    if (!vusk::cast<Text>(text)) return vusk::newError("Only a text can join a text list");
    vusk::cast<TextList>(list)->add(vusk::cast<Text>(text));
    return nullptr;
}

_t_QWTextListInterface listMethods() {
    _t_QWTextListInterface table;
    table.AddText = addText;
    table.GetNumText = [](VUSKContainer list, std::uint64_t* count) {
        return answer(count, vusk::cast<TextList>(list)->texts().size());
    };
    table.GetNthText = [](VUSKContainer list, std::uint64_t index, VUSKContainer* text) {
        const auto& texts = vusk::cast<TextList>(list)->texts();
        // The index comes from the caller, so it is checked before the vector is accessed.
        return index < texts.size() ? answer(text, texts[index].get()) : outOfRange();
    };
    return table;
}

const vusk::Class& listClass() {
    // Built on the first call and shared by all lists.
    static const vusk::Class instance("QWTextList", listMethods());
    return instance;
}

const vusk::OnLoad gOffer([] {
    _t_QWNewTextInterface texts;
    texts.NewText = newText<>;
    vusk::offer(texts);

    _t_QWNewTextInterfaceV2 textsV2;
    textsV2.NewText = newText<void*, std::uint32_t, void*>;
    vusk::offer(textsV2);

    _t_QWNewTextListInterface lists;
    lists.NewEmptyTextList = [](VUSKContainer* list) { return answer(list, vusk::make<TextList>().disown()); };
    lists.NewTextList = [](VUSKContainer text, VUSKContainer* list) {
        auto made = vusk::make<TextList>();
        // `disown` is reached only once the text has joined. If it is refused, `made` still holds
        // the list and the caller gets the error alone.
        const VUSKErrorRef error = addText(made.get(), text);
        return error ? error : answer(list, made.disown());
    };
    vusk::offer(lists);
});

}  // namespace

Text::Text(vusk::Ref<Font> font, const QWMatrix& matrix, std::vector<Glyph> glyphs,
           std::vector<std::u16string> characters)
    : Object(objectClass()),
      fFont(std::move(font)),
      fMatrix(matrix),
      fGlyphs(std::move(glyphs)),
      fCharacters(std::move(characters)) {}

Text::~Text() {
    // This is a plain handle, not a `Ref`, so it must be released by hand. It stays null if the
    // glyphs were never lent.
    if (fLentGlyphs) vusk::release(fLentGlyphs);
}

// An empty string counts as not given, so the font is asked then too. The index must be below the
// number of glyphs, as the fallback does not check it.
std::u16string Text::charactersOf(std::size_t index) const {
    const bool given = index < fCharacters.size() && !fCharacters[index].empty();
    return given ? fCharacters[index] : fFont->textOf(fGlyphs[index].id);
}

// Slants the glyph in its own space before the text's matrix applies, so the slant scales and
// turns with the text. With a = d = 10 and b = c = 0, c becomes 2.126 and d stays 10.
// `GetCharMatrix` answers the matrix without this.
QWMatrix Text::drawingMatrix() const {
    QWMatrix matrix = fMatrix;
    if (fFont->hasSyntheticItalic()) {
        matrix.c += kItalicSlant * matrix.a;
        matrix.d += kItalicSlant * matrix.b;
    }
    return matrix;
}

void Text::outline(OutlineSink& sink) const {
    const QWMatrix shape = drawingMatrix();
    for (const Glyph& glyph : fGlyphs) {
        // Glyph positions are already in user space, so they are added to the translation and not
        // scaled: tx = 100 and x = 20 give 120, whatever the size.
        PlacingSink placed(sink, {shape.a, shape.b, shape.c, shape.d, shape.tx + glyph.x, shape.ty + glyph.y});
        fFont->face().outline(fFont->faceGlyph(glyph.id), placed);
    }
}

const vusk::Class& Text::objectClass() {
    static const vusk::Class instance("QWText", [] {
        _t_QWTextInterface table;
        table.GetFont = [](VUSKContainer text, QWObject* font) {
            return answer(font, handleOf(vusk::cast<Text>(text)->fFont.get()));
        };
        table.GetCharMatrix = [](VUSKContainer text, QWMatrix* matrix) {
            return answer(matrix, vusk::cast<Text>(text)->fMatrix);
        };
        table.GetGlyphs = [](VUSKContainer object, VUSKSharedBuffer* glyphs, QWWord*, QWWord*, QWWord*) {
            Text& text = *vusk::cast<Text>(object);
            // The glyphs do not change after construction, so one copy serves every later call.
            // The text keeps the handle and releases it in its destructor.
            if (!text.fLentGlyphs) text.fLentGlyphs = vusk::newBuffer(std::as_bytes(text.glyphs()));
            return answer(glyphs, text.fLentGlyphs);
        };
        table.GetEncoding = [](VUSKContainer object, QWObject* encoding) {
            Text& text = *vusk::cast<Text>(object);
            // Kept in the text, so repeated calls answer with the same encoding.
            if (!text.fLentEncoding) text.fLentEncoding = vusk::make<Encoding>();
            return answer(encoding, handleOf(text.fLentEncoding.get()));
        };
        // A count of zero tells the caller that there are no values, and the array is left
        // untouched.
        table.GetDesignVector = [](VUSKContainer, float*, std::size_t* count) { return answer(count, 0); };
        table.GetWritingDirection = [](VUSKContainer, std::uint32_t* direction) { return answer(direction, 0); };
        table.HasVertGlyphs = [](VUSKContainer, std::uint32_t* vertical) { return answer(vertical, 0); };
        return table;
    }());
    return instance;
}

TextList::TextList() : Object(listClass()) {}

}  // namespace qw
