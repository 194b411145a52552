// What elements are painted with.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "standins/addin/pdf/content/element.h"
#include "standins/addin/pdf/objects/value.h"

namespace addin::pdf {

struct ColorSpace : ElementOf<HostElementKind::ColorSpace> {
    explicit ColorSpace(Value definition);

    Value object;
    Name family;
    int components = 0;
};

// Goes by the number of components alone: the result describes text, and paints nothing.
std::array<HostFixed, 3> approximateRgb(const HostColorValue& color);

struct Font : ElementOf<HostElementKind::Font> {
    Font(Value dictionary, const HostFontDescription& description);

    Value dictionary;
    Name faceName;
    std::uint32_t weight;
    bool italic;
    int bytesPerCode;
};

struct Clip : ElementOf<HostElementKind::Clip> {
    Clip(Clip* parent, const HostPathData& path, bool evenOdd);
    ~Clip() override;

    Ref<Clip> parent;
    Outline outline;
    bool evenOdd;
    Box area;  // with the parent's
};

// Equal states are one object, since a page has many elements and few states.
class State : public Counted {
public:
    static Ref<State> of(const HostGraphicsState& record);
    ~State() override;

    const HostGraphicsState& record() const { return fRecord; }
    const std::vector<HostFixed>& dashes() const { return fDashes; }
    Clip* clip() const { return fClip.get(); }

private:
    State(const HostGraphicsState& record, std::size_t hash);

    HostGraphicsState fRecord;
    std::vector<HostFixed> fDashes;
    Ref<Clip> fClip;
    Ref<ColorSpace> fFillSpace, fStrokeSpace;
    std::size_t fHash;
};

}  // namespace addin::pdf
