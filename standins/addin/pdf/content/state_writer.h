#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "standins/addin/pdf/content/elements.h"
#include "standins/addin/pdf/content/resources.h"
#include "standins/addin/pdf/objects/syntax.h"

namespace addin::pdf {

// Writes the operators that take a content stream from the graphics state that it has to the one that is wanted.
class StateWriter {
public:
    StateWriter(Syntax& out, Resources& resources, Store& store) : fOut(out), fResources(resources), fStore(store) {}

    void setCompositing(const State& state);
    void setFill(const State& state) { setColor(fCurrent.fill, state.record().fill, false); }
    void setStroke(const State& state);
    void setText(const TextRun& run);

    // One level of q and Q.
    void save();
    void restore();

    bool usedTransparency() const { return fUsedTransparency; }

private:
    struct Color {
        const Element* space;
        std::array<HostFixed, 7> components;
        Value pattern;
        bool operator==(const Color&) const = default;
    };

    // What an ExtGState sets.
    struct Compositing {
        HostFixed fillAlpha = kHostFixedOne, strokeAlpha = kHostFixedOne;
        HostAtom blendMode = HostAtom::None;
        std::uint64_t softMask = 0;
        bool overprint = false;
        int overprintMode = 0;
        auto operator<=>(const Compositing&) const = default;
    };

    // A form inherits the state of whoever draws it, so nothing optional is taken for granted at the start.
    struct Current {
        Compositing compositing;
        HostAtom renderingIntent = HostAtom::None;
        std::optional<Color> fill, stroke;
        std::optional<HostFixed> lineWidth, miterLimit;
        std::optional<int> lineCap, lineJoin;
        std::optional<std::pair<std::vector<HostFixed>, HostFixed>> dash;
        std::optional<std::pair<const Font*, double>> font;
        std::optional<HostRenderMode> renderMode;
    };

    void setColor(std::optional<Color>& current, const HostColorValue& color, bool stroking);
    Value makeExtGState(const Compositing& from, const Compositing& to, Value softMask);

    Syntax& fOut;
    Resources& fResources;
    Store& fStore;
    Current fCurrent, fSaved;
    std::map<std::pair<Compositing, Compositing>, Value> fExtGStates;
    bool fUsedTransparency = false;
};

}  // namespace addin::pdf
