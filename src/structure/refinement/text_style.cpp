/*
 * Reads the look of a run from its font, matrix and graphics state, and writes such a look to
 * structure elements as style attributes. Records compare by value, which is how callers find a
 * change of style, so every field read here can start a new span. Colour texts go through a cache
 * that the caller owns and that is keyed by components and colour space. New styled elements get
 * their container, attributes and place in the tree in a single call.
 */
#include "structure/refinement/text_style.h"

#include <fmt/format.h>

#include <cmath>

#include "host/frame.h"
#include "platform/feature_switch.h"
#include "platform/numbers.h"

namespace vorn {
namespace {

constexpr std::uint32_t kLightestBoldWeight = 600;
constexpr double kDegreesPerRadian = 57.29577951308238;

// A font without a bold face is made bold by stroking it, in its fill colour, this wide for each point of its size.
constexpr double kSyntheticBoldStroke = 0.028569444444444442;
// In 16.16 fixed point, just under 0.1.
constexpr std::int64_t kStrokeTolerance = 0x1999;

bool isSyntheticBold(const host::TextElement& text, int run, const host::GraphicsState& state, float size) {
    if (text.runRenderMode(run) != host::RenderMode::FillAndStroke) return false;
    // The factor is made fixed before it is multiplied, to match the line width. At size 12 it is
    // 1872 * 12 = 22464, about 0.34, and widths from 15912 to 29016 pass.
    const std::int64_t expected = truncateToInt32(static_cast<float>(host::toFixed(kSyntheticBoldStroke)) * size);
    return std::abs(state.lineWidth - expected) < kStrokeTolerance &&
           std::ranges::equal(state.stroke.components, state.fill.components);
}

const std::string& colorText(const host::ColorValue& color, RgbColorCache& colors) {
    if (const auto known = colors.find(color); known != colors.end()) return known->second;
    const auto byteOf = [](host::Fixed component) { return truncateToInt32(host::toFloat(component) * 255.0f); };
    const host::Rgb rgb = host::toRgb(color);
    // The colour is converted before the entry is made, so a conversion that raises leaves no
    // empty text in the cache. References into a map stay valid as it grows, so returning one is
    // sound.
    return colors[color] = fmt::format("rgb({},{},{})", byteOf(rgb.red), byteOf(rgb.green), byteOf(rgb.blue));
}

// Gives the tangent of the angle by which the axes (a, b) and (c, d) miss being perpendicular:
// their dot product over their cross product. The branches are that quotient with a zero put in,
// and a degenerate matrix gives 0. For 12, 0, 4, 12 it is 4 / 12, an angle of about 18.4 degrees;
// for a pure turn the dot product is 0.
double shearTangent(double a, double b, double c, double d) {
    if (a == 0) {
        if (c == 0 || d == 0) return 0;
        return b == 0 ? c / d : -d / c;
    }
    if (b == 0) return d == 0 ? 0 : c / d;
    if (c == 0) return b / a;
    if (d == 0) return -a / b;
    const double divisor = d * a - c * b;
    return divisor == 0 ? 0 : (d * b + c * a) / divisor;
}

}  // namespace

bool ColorKeyLess::operator()(const host::ColorValue& left, const host::ColorValue& right) const {
    if (!std::ranges::equal(left.components, right.components)) {
        return std::ranges::lexicographical_compare(left.components, right.components);
    }
    // Components decide first, and the colour spaces matter only when those are equal. Two
    // different handles to the same underlying object count as the same key, so neither is less
    // than the other.
    if (left.space == right.space) return false;
    const auto objectOf = [](HostColorSpace space) { return host::ColorSpace(host::Element::share(space)).object(); };
    const host::Object one = objectOf(left.space), other = objectOf(right.space);
    return one != other && one < other;
}

host::Fixed TextMatrixShearAngle(const host::Matrix& matrix) {
    using host::toFloat;
    const double tangent = shearTangent(toFloat(matrix.a), toFloat(matrix.b), toFloat(matrix.c), toFloat(matrix.d));
    return host::toFixed(std::atan(tangent) * kDegreesPerRadian);
}

TextStyleRecord BuildTextStyleRecord(const host::TextElement& text, int run, RgbColorCache& colors) {
    return host::guardedOr(TextStyleRecord(), [&] {
        const host::Font font = text.runFont(run);
        const HostFontWeightInfo weight = font.weightInfo();
        const host::Matrix matrix = text.runMatrix(run);
        const host::GraphicsState state = text.runGraphicsState(run);
        // Text turned by a quarter has 0 in `a` and its size in `b`: the matrix 0, 12, -12, 0
        // gives 12. The absolute value covers mirrored or upside-down text.
        const float size = std::abs(host::toFloat(matrix.a != 0 ? matrix.a : matrix.b));
        return TextStyleRecord{
            .fontName = std::string(host::Atom(weight.faceName).text()),
            .size = size,
            .italic = font.isItalic() || TextMatrixShearAngle(matrix) != 0,
            .bold = weight.weight >= kLightestBoldWeight || isSyntheticBold(text, run, state, size),
            .color = colorText(state.fill, colors),
            .font = font.object(),
        };
    });
}

void WriteTextStyleAttributes(host::StyleAttributes attributes, const TextStyleRecord& style) {
    // Read at the first call and kept from then on, so a later change of the switch has no effect.
    static const bool familyFromFont = IsFeatureEnabled(u"EnableFontFamilyChange", FeatureDefault::On);
    host::guarded([&] {
        using enum host::StyleValue;
        if (familyFromFont) {
            attributes.setFontFamily(style.font);
        } else {
            attributes.set(FontFamily, style.fontName.c_str());
        }
        // Six decimals, so 10.5 is written as "10.500000".
        attributes.set(FontSize, fmt::format("{:f}", style.size).c_str());
        attributes.set(FontStyle, style.italic ? "italic" : "normal");
        attributes.set(FontWeight, style.bold ? "bold" : "normal");
        attributes.set(Color, style.color.c_str());
    });
}

host::StructElement CreateStyledElement(const RefinementTarget& target, host::Atom role, const host::Content& content,
                                        const TextStyleRecord& style, const StyledElementPlace& place) {
    const host::Container container = host::Container::make(role, content);
    // The same container goes into the page content here and becomes the element's marked content
    // below; the first draws the text and the second ties it to the structure.
    target.page.fCurrentPageContent.insert(place.contentIndex, container);

    const auto element = host::StructElement::makeRefined(target.document.fDocument, role, /*styled=*/false);
    // Without attributes the element is still made, only unstyled, so its content is never
    // dropped.
    if (const host::StyleAttributes attributes = target.refinement.newAttributes()) {
        WriteTextStyleAttributes(attributes, style);
        target.refinement.attach(attributes, element);
    }
    element.insertMarkedContent(target.page.fPageObject, container);
    place.parent.insertKid(element, place.kidIndex);
    return element;
}

}  // namespace vorn
