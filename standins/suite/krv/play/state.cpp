/*
 * Builds the starting state of a device context, turns record colours into plain ones, and makes
 * the stock objects. The constructor takes its first font and palette from stockObject, so a new
 * state and a record that selects those handles get equal objects. resolve reads whichever palette
 * the state holds at the time of the call, and tint goes through it for both of its colours.
 */
#include "standins/suite/krv/play/state.h"

namespace krv {
namespace {

// clang-format off
enum Stock : std::uint32_t {
    // Values count up from the one before; 0x80000009 names nothing, so the count is set afresh
    // after kNullPen.
    kWhiteBrush = 0x80000000, kLightGrayBrush, kGrayBrush, kDarkGrayBrush, kBlackBrush, kNullBrush, kWhitePen,
    kBlackPen, kNullPen, kOemFixedFont = 0x8000000A, kAnsiFixedFont, kAnsiVariableFont, kSystemFont, kDeviceDefaultFont,
    kDefaultPalette, kSystemFixedFont, kInterfaceFont, kContextBrush, kContextPen,
};

constexpr Color kDefaultColors[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
    0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
// clang-format on

template <class T>
std::shared_ptr<const T> shared(T object) {
    return std::make_shared<const T>(std::move(object));
}

}  // namespace

// Both handles must keep their cases in stockObject, as its result is dereferenced unchecked.
State::State(const Device& device, const Matrix& pixelsToPage)
    : deviceToPage(pixelsToPage),
      mapping(device),
      pen(shared(Pen())),
      brush(shared(Brush())),
      font(std::get<std::shared_ptr<const LogicalFont>>(*stockObject(kSystemFont))),
      palette(std::get<std::shared_ptr<const Palette>>(*stockObject(kDefaultPalette))) {}

Color State::resolve(ColorRef color) const {
    constexpr std::uint8_t kPaletteIndex = 1;
    // The top byte tells an index from a colour: 0x01000007 gives entry 7, 0xC0C0C0 in the default
    // palette, while 0x02FF0000 just loses its top byte. An index past the palette's end gives
    // black.
    if (channel(color, 3) != kPaletteIndex) return color & kWhite;
    const std::size_t index = color & 0xFFFF;
    return index < palette->size() ? (*palette)[index] : kBlack;
}

void State::tint(Raster& monochrome) const {
    // The lowest bit alone tells white from black.
    for (Color& color : monochrome.colors) color = resolve(color & 1 ? backgroundColor : textColor);
}

std::optional<record::Object> stockObject(std::uint32_t handle) {
    switch (handle) {
        case kWhiteBrush:
        case kContextBrush: return shared(Brush());
        case kLightGrayBrush: return shared(Brush{.color = 0xC0C0C0});
        case kGrayBrush: return shared(Brush{.color = 0x808080});
        case kDarkGrayBrush: return shared(Brush{.color = 0x404040});
        case kBlackBrush: return shared(Brush{.color = kBlack});
        case kNullBrush: return shared(Brush{Brush::Style::Hollow});
        case kWhitePen: return shared(Pen{.brush = Brush()});
        case kBlackPen:
        case kContextPen: return shared(Pen());
        case kNullPen: return shared(Pen{.style = Pen::Style::Null});
        case kOemFixedFont:
        case kAnsiFixedFont:
        case kSystemFixedFont: return shared(LogicalFont{.face = u"Courier New"});
        case kAnsiVariableFont:
        case kInterfaceFont:
        case kDeviceDefaultFont: return shared(LogicalFont{.face = u"Arial"});
        case kSystemFont: return shared(LogicalFont{.weight = 700, .face = u"Arial"});
        case kDefaultPalette: return shared(Palette(std::begin(kDefaultColors), std::end(kDefaultColors)));
        default: return std::nullopt;
    }
}

}  // namespace krv
