// Writes one page as Office would: an enhanced metafile at 600 pixels an inch, with structure comments.
//
//     emf::Page page;
//     page.begin({.type = emf::NodeType::Heading, .level = 1}).font({.size = 18}).text({72, 90}, u"Summary").end();
//     page.save("page.emf");
#pragma once

#include <filesystem>
#include <functional>

#include "examples/writer/comments.h"

namespace emf {

using Color = std::uint32_t;  // 0xRRGGBB

struct Font {
    std::u16string face = u"Liberation Sans";
    float size = 11;
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    float angle = 0;  // Degrees, anticlockwise.
    std::uint8_t charset = 1;

    bool operator==(const Font&) const = default;
};

// A bitmap's header with its colour table, and its bits.
struct Bitmap {
    int width = 0, height = 0;
    Fields info, bits;
};

Bitmap rgbBitmap(int width, int height, const std::function<Color(int x, int y)>& pixel);
Bitmap jpegBitmap(int width, int height, std::span<const std::byte> file);

// The glyphs of ASCII text in the Liberation and DejaVu faces, which all begin with the same glyph order.
std::vector<std::uint16_t> asciiGlyphs(std::u16string_view text);

class Page {
public:
    static constexpr int kPixelsPerInch = 600;

    explicit Page(float width = 612, float height = 792);

    // Text starts on the baseline at `at`. Without advances, the font's own are used.
    Page& font(const Font& font);
    Page& text(Point at, std::u16string_view text, std::span<const float> advances = {});
    Page& glyphs(Point at, std::span<const std::uint16_t> glyphs, std::span<const float> advances = {});

    Page& fill(const Box& box, Color color);
    Page& ellipse(const Box& box, Color color);
    Page& polygon(const std::vector<Point>& corners, Color color);
    Page& line(const std::vector<Point>& points, Color color = 0x000000, float width = 1);
    Page& bitmap(const Box& box, const Bitmap& bitmap, std::uint32_t rasterOperation = 0x00CC0020);

    Page& begin(const Node& node) { return comment(beginNodeComment(node)); }
    Page& begin(NodeType type) { return begin(Node{.type = type}); }
    Page& end() { return comment(endNodeComment()); }
    Page& language(std::uint32_t lcid) { return comment(languageComment(lcid)); }
    Page& link(const Box& area, std::u16string_view target) { return comment(externalLinkFloatComment(area, target)); }
    Page& link(const Box& area, const Destination& target) { return comment(internalLinkFloatComment(area, target)); }

    // Tells the text of the glyphs that are drawn until `endAnnouncement`.
    Page& announce(std::u16string_view text, std::uint32_t lcid = kEnglish);
    Page& endAnnouncement() { return comment(endUnicodeTextComment()); }

    Page& comment(const Fields& data);

    // An embedded PostScript object, with a bitmap of it for those who cannot run PostScript.
    Page& embeddedPostScript(const Box& box,
                             const Bitmap& preview = rgbBitmap(1, 1, [](int, int) { return 0x808080; }));

    // Any record, in pixels. The page itself uses the object handles 1 to 3; those up to 15 are free.
    Page& record(std::uint32_t type, const Fields& fields = {});

    Bytes bytes() const;
    void save(const std::filesystem::path& path) const;  // Throws when it cannot.

private:
    Page& textRecord(Point at, std::u16string_view units, std::span<const float> advances, std::uint32_t options);
    Page& filledShape(std::uint32_t type, const Fields& shape, Color color);

    float fWidth, fHeight;
    Fields fRecords;
    int fRecordCount = 0;
    std::optional<Font> fFont;
};

}  // namespace emf
