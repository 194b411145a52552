#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_segment_properties_t;
struct hb_shape_plan_t;

namespace qw {

using GlyphId = std::uint32_t;

// All lengths are in ems, with y upwards from the baseline.
struct FaceMetrics {
    struct Box {
        double left = 0, bottom = 0, right = 0, top = 0;
    };

    double ascent = 0;   // Ascent and descent make up the character cell, as Windows measures it.
    double descent = 0;  // Positive below the baseline.
    double capHeight = 0;
    double averageWidth = 0;
    double underlineTop = 0;
    double underlineThickness = 0;
    double strikeOutTop = 0;
    double strikeOutThickness = 0;
    double italicAngle = 0;  // In degrees; negative leans to the right.
    Box bounds;
    int weight = 400;
    bool italic = false;
    bool fixedPitch = false;
};

enum class EmbeddingRights { Subset, WholeFont, None };

class OutlineSink {
public:
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
    virtual void closePath() = 0;

protected:
    ~OutlineSink() = default;
};

// A string, and the layout features that turn it into a glyph.
struct AccessPath {
    std::u16string characters;
    std::string featureTags;  // Four bytes each.
};

// One TrueType or CFF font program. Its reverse mappings are built when they are first asked for.
class Face {
public:
    // Null unless the bytes hold a face with TrueType or CFF outlines at that index.
    static std::shared_ptr<const Face> fromFile(const std::string& utf8Path, unsigned index = 0);
    static std::shared_ptr<const Face> fromBytes(std::span<const std::byte> bytes, unsigned index = 0);
    ~Face();

    const std::string& postScriptName() const { return fPostScriptName; }
    std::u16string familyName() const;
    // Whether this is the face's family or full name in any language, in any case.
    bool isNamed(std::u16string_view name) const;

    const FaceMetrics& metrics() const { return fMetrics; }
    EmbeddingRights rights() const;
    bool hasCffOutlines() const;
    // A symbol face has no Unicode characters: its 8-bit codes lie from U+F000 on.
    bool isSymbolEncoded() const { return fSymbolEncoded; }

    unsigned glyphCount() const;
    double advance(GlyphId glyph) const;
    void outline(GlyphId glyph, OutlineSink& sink) const;

    // 0 when the face lacks the character.
    GlyphId glyphFor(char32_t character) const;
    // The likeliest of the characters that the face maps to the glyph.
    std::optional<char32_t> characterFor(GlyphId glyph) const;
    std::vector<AccessPath> accessPaths(GlyphId glyph) const;
    // The given glyphs, and all that layout features can make of them.
    std::vector<GlyphId> closure(std::span<const GlyphId> glyphs) const;

    hb_face_t* harfBuzzFace() const;
    // How text of this script, direction and language is shaped in the face; kept with it.
    hb_shape_plan_t* shapePlan(const hb_segment_properties_t& properties) const;

private:
    struct Tables;

    explicit Face(std::unique_ptr<Tables> tables);
    static std::shared_ptr<const Face> fromBlob(hb_blob_t* blob, unsigned index);

    std::unique_ptr<Tables> fTables;
    std::string fPostScriptName;
    FaceMetrics fMetrics;
    bool fSymbolEncoded;
};

}  // namespace qw
