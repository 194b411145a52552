/*
 * Writes graphics state operators into a content stream, leaving out those that would change
 * nothing. The wanted state is compared with a record of what the stream last set; where they
 * differ, the operator goes out and the record follows. Fonts, patterns and the like first get a
 * name from the resources. The record must match the stream, so q and Q have to go through save
 * and restore.
 */
#include "standins/addin/pdf/content/state_writer.h"

#include "standins/addin/pdf/objects/fixed.h"

namespace addin::pdf {

namespace {

using Category = Resources::Category;

// True when the value was another.
template <class Known, class Wanted>
bool change(Known& known, const Wanted& wanted) {
    // An empty optional differs from any value, so the first use of such a setting is written even
    // when it asks for the default.
    if (known == wanted) return false;
    known = wanted;
    return true;
}

// Null for a space that has no operator of its own.
const char* deviceColorOperator(const ColorSpace* space, bool stroking) {
    static const Name gray = "DeviceGray", rgb = "DeviceRGB", cmyk = "DeviceCMYK";
    // No space counts as gray, which matches the single component that setColor then writes.
    if (!space || space->family == gray) return stroking ? "G" : "g";
    if (space->family == rgb) return stroking ? "RG" : "rg";
    if (space->family == cmyk) return stroking ? "K" : "k";
    return nullptr;
}

}  // namespace

void StateWriter::setCompositing(const State& state) {
    static const Name normal = "Normal";
    const HostGraphicsState& record = state.record();
    const Value softMask = record.softMask;
    const Compositing wanted{record.fillAlpha,
                             record.strokeAlpha,
                             record.blendMode == normal.atom() ? HostAtom::None : record.blendMode,
                             softMask.identity(),
                             record.overprint != 0,
                             record.overprintMode};
    if (wanted != fCurrent.compositing) {
        // The key holds both ends because the dictionary lists just the differences: going from
        // fill alpha 1 to 0.5 needs ca alone, but a start with another blend mode needs BM too.
        Value& dictionary = fExtGStates[{fCurrent.compositing, wanted}];
        if (!dictionary) dictionary = makeExtGState(fCurrent.compositing, wanted, softMask);
        fOut.name(fResources.nameOf(Category::ExtGState, dictionary)).op("gs");
        fCurrent.compositing = wanted;
        fUsedTransparency |= wanted.fillAlpha < kHostFixedOne || wanted.strokeAlpha < kHostFixedOne ||
                             wanted.blendMode != HostAtom::None || softMask;
    }
    if (change(fCurrent.renderingIntent, record.renderingIntent)) {
        // None is also the starting value, so ri first appears when an element asks for an intent.
        // Going back to None writes PDF's default.
        const bool named = record.renderingIntent != HostAtom::None;
        fOut.name(named ? Name(record.renderingIntent) : "RelativeColorimetric").op("ri");
    }
}

// It names only what changes, so that a page without transparency has none of its keys.
Value StateWriter::makeExtGState(const Compositing& from, const Compositing& to, Value softMask) {
    const Value dictionary = fStore.dictionary({{name::Type, fStore.name("ExtGState")}});
    if (from.fillAlpha != to.fillAlpha) dictionary.put("ca", fStore.fixed(to.fillAlpha));
    if (from.strokeAlpha != to.strokeAlpha) dictionary.put("CA", fStore.fixed(to.strokeAlpha));
    if (from.blendMode != to.blendMode) {
        dictionary.put("BM", fStore.name(to.blendMode == HostAtom::None ? "Normal" : Name(to.blendMode)));
    }
    // A mask that goes away must be replaced by None, since a missing key would leave the old one
    // in force.
    if (from.softMask != to.softMask) dictionary.put("SMask", softMask ? softMask : fStore.name("None"));
    if (from.overprint != to.overprint) {
        for (const char* key : {"OP", "op"}) dictionary.put(key, fStore.boolean(to.overprint));
    }
    if (from.overprintMode != to.overprintMode) dictionary.put("OPM", fStore.integer(to.overprintMode));
    return dictionary;
}

void StateWriter::setColor(std::optional<Color>& current, const HostColorValue& color, bool stroking) {
    const Color wanted{color.space, std::to_array(color.components), color.pattern};
    // Read before change overwrites the current colour. After a pattern the stream's space is
    // Pattern, so the wanted space must be selected again.
    const bool sameSpace = current && current->space == wanted.space && !current->pattern;
    if (!change(current, wanted)) return;

    const char* setSpace = stroking ? "CS" : "cs";
    const char* setValue = stroking ? "SCN" : "scn";
    if (wanted.pattern) {
        fOut.name("Pattern").word(setSpace).name(fResources.nameOf(Category::Pattern, wanted.pattern)).op(setValue);
        fUsedTransparency |= wanted.pattern.is(Value::Kind::Stream) && wanted.pattern.stream().usesTransparency;
        return;
    }
    const auto* space = as<ColorSpace>(color.space);
    const char* device = deviceColorOperator(space, stroking);
    // Device operators choose the space along with the value. For other spaces, a second colour in
    // the same space needs just its components and the operator. A null device name implies a
    // non-null space.
    if (!device && !sameSpace) fOut.name(fResources.nameOf(Category::ColorSpace, space->object)).word(setSpace);
    for (int i = 0; i < (space ? space->components : 1); ++i) fOut.real(fromFixed(color.components[i]), 4);
    fOut.op(device ? device : setValue);
}

void StateWriter::setStroke(const State& state) {
    const HostGraphicsState& record = state.record();
    setColor(fCurrent.stroke, record.stroke, true);
    if (change(fCurrent.lineWidth, record.lineWidth)) fOut.real(fromFixed(record.lineWidth), 4).op("w");
    if (change(fCurrent.lineCap, record.lineCap)) fOut.integer(record.lineCap).op("J");
    if (change(fCurrent.lineJoin, record.lineJoin)) fOut.integer(record.lineJoin).op("j");
    if (change(fCurrent.miterLimit, record.miterLimit)) fOut.real(fromFixed(record.miterLimit), 3).op("M");
    if (change(fCurrent.dash, std::pair(state.dashes(), record.dashPhase))) {
        fOut.raw("[");
        for (const HostFixed dash : state.dashes()) fOut.real(fromFixed(dash), 4);
        fOut.raw("]").real(fromFixed(record.dashPhase), 4).op("d");
    }
}

void StateWriter::setText(const TextRun& run) {
    // Tf sets font and size together, so a change of either writes both.
    if (change(fCurrent.font, std::pair<const Font*, double>(run.font.get(), run.size()))) {
        fOut.name(fResources.nameOf(Category::Font, run.font->dictionary)).real(run.size(), 3).op("Tf");
    }
    if (change(fCurrent.renderMode, run.renderMode)) fOut.integer(static_cast<int>(run.renderMode)).op("Tr");
}

void StateWriter::save() {
    fOut.op("q");
    // Q takes the stream back to this point, so restore needs this copy, or later setters would
    // skip operators that are needed. A second save would overwrite it.
    fSaved = fCurrent;
}

void StateWriter::restore() {
    fOut.op("Q");
    fCurrent = fSaved;
}

}  // namespace addin::pdf
