/*
 * Draws a metafile's records onto a port, one by one and in their order. The free function play
 * builds a Player, has it paint white paper where the page asks for that, hands it the records and
 * ends with finish. The Player keeps the device context in fState and turns logical coordinates
 * into page coordinates as records arrive, so later changes of mapping leave earlier shapes alone.
 * Joined lines and blits may be held back for a while, so what is pending has to come out before a
 * record that could paint over it or change how it looks.
 */
#include "standins/suite/krv/play/player.h"

#include <unordered_map>

#include "standins/suite/krv/play/blitter.h"
#include "standins/suite/krv/play/shapes.h"
#include "standins/suite/krv/play/typesetter.h"

namespace krv {
namespace {

using namespace record;

// GDI stretches the frame over the rectangle that it plays the metafile onto. Pixels keep the size that the resolution
// gives them where that makes the frame as large as the page, to an eighth of a pixel: Office's pages are such, and no
// eye tells the two apart. So does a frame without a size.
Matrix deviceToPage(const Metafile& metafile, const PlayOptions& options) {
    // In pixels. At 96 pixels per inch a pixel is 0.75 points, so a page 612 points wide takes 816
    // pixels. A frame of 815.9 pixels keeps the 0.75, while one of 800 is stretched to 612 / 800 =
    // 0.765 points per pixel.
    constexpr double kUnseen = 1.0 / 8;
    const Rect& frame = metafile.frameInPixels();
    const Box& page = options.page;
    const auto scale = [](double onPage, double inPixels, double pixelsPerInch) {
        const double pixel = 72 / pixelsPerInch;
        const bool sameSize = std::abs(onPage / pixel - inPixels) <= kUnseen;
        return sameSize || onPage <= 0 || inPixels <= 0 ? pixel : onPage / inPixels;
    };
    // The frame's top-left corner goes to the origin first, and from there to the page's top-left
    // corner. The vertical scale is negative because device rows count downwards and page
    // coordinates upwards.
    return Matrix::translation(-frame.left, -frame.top)
        .then({scale(page.width(), frame.width(), options.pixelsPerInch.x), 0, 0,
               -scale(page.height(), frame.height(), options.pixelsPerInch.y), page.x0, page.y1});
}

// Unpainted paper is clear to a PDF reader, and not white.
bool recordNeedsPaper(const Record& record) {
    // A blit carries its own operation. Brushes and pens take theirs from the mix, so for them it
    // is the record that sets the mix that counts, whether or not something is drawn with it
    // later.
    if (const auto* blit = std::get_if<Blit>(&record)) return RasterOperation(blit->operation).needsPaper();
    if (const auto* paint = std::get_if<PaintRegion>(&record)) return paint->invert;
    const auto* mode = std::get_if<SetMode>(&record);
    return mode && mode->which == SetMode::Which::Mix && RasterOperation::fromMix(mode->value).needsPaper();
}

// Serves a single page: paintPaper, if it is needed, comes before the first record, then play
// takes the records in order, and finish comes once at the end.
class Player {
public:
    Player(const Metafile& metafile, const PlayOptions& options, vusk::Object& port, qw::FontSet& fonts,
           Warnings& warnings)
        : fWarnings(warnings),
          fBudget(metafile.size()),
          fState(metafile.device(), deviceToPage(metafile, options)),
          fCanvas(port, options.page, fBudget),
          fPainter(fState, fCanvas, fBudget, warnings),
          fBlitter(fState, fCanvas, fPainter, warnings, options.passThroughJpeg),
          fTypesetter(fState, fonts, warnings) {}

    void paintPaper() { fCanvas.fill(Outline::of(fCanvas.page()), FillRule::NonZero, fPainter.solid(kWhite)); }

    // A page that is too much work still passes on its comments, so that its structure stays whole.
    void play(const Record& record) {
        // Once the budget has run out, the flag stays set for the rest of the page.
        if (fExhausted && !holds<Comment>(record)) return;
        try {
            // Only a continuation can lengthen the held line. Anything else may select another
            // pen, move the position or paint on top, so the line is stroked now, while the state
            // is still the one it was drawn with.
            if (!holds<Continuation>(record)) flushLine();
            // The records listed here paint nothing themselves, apart from a blit, which the
            // blitter deals with, so a blit can stay held across them. A blit flushes the line
            // above and a continuation flushes the blitter here, which keeps lines and blits in
            // the order of their records.
            if (!holds<Blit, SetMode, CreateObject, record::SelectObject, record::DeleteObject>(record))
                fBlitter.flush();
            // Overload resolution picks the perform that fits the record's type, so a new type of
            // record needs an overload of its own.
            std::visit([this](const auto& step) { perform(step); }, record);
        } catch (const OverBudget&) {
            // Only an exhausted budget is caught here. Other exceptions, such as those of a
            // failing port, leave play and end the page.
            fWarnings.cannotDraw("the rest of a page that is far too complex for its size");
            fExhausted = true;
        }
    }

    void finish() {
        // It passes the check for an exhausted budget too, and must come before the canvas is
        // finished.
        play(Comment{});  // Like any comment, it brings out what has been held back.
        fCanvas.finish();
    }

private:
    // A finished path is saved too, so that it can be used twice: as a clip, say, and then as a border.
    struct Saved {
        State state;
        Outline path;
        std::optional<FillRule> pathRule;
    };

    void perform(const SetMode& mode);
    void perform(const SetPoint& point);
    void perform(const ScaleExtent& scale) { fState.mapping.scaleExtent(scale.viewport, scale.factor); }
    void perform(const ModifyTransform& change) { fState.mapping.modifyTransform(change); }
    void perform(const record::SetMiterLimit& miter) { fState.miterLimit = miter.limit; }
    void perform(const SaveState&);
    void perform(const RestoreState& restore);

    // A handle that is used again gets the new object. A state that has the old one selected goes
    // on using it, since it shares ownership, and the same holds for the deletion below.
    void perform(const CreateObject& create) { fObjects.insert_or_assign(create.handle, create.object); }
    void perform(const record::SelectObject& select);
    void perform(const record::DeleteObject& erase) { fObjects.erase(erase.handle); }
    void perform(const record::SetPaletteEntries& change);

    void perform(const Figures& figures) { draw(figures.outline, figures.filled); }
    void perform(const Continuation& continuation);
    void perform(const record::AngleArc& arc) { continueAlong(Arc::of(arc)); }
    void perform(const BoxedShape& shape);
    void perform(PathStep step);

    void perform(const ClipToPath& clip);
    // The corners are mapped with the transform of this moment, so the clip stays put on the page
    // when the mapping changes afterwards.
    void perform(const ClipToRect& clip) { changeClip({onPage(clip.rect.box()), FillRule::EvenOdd}, clip.mode); }
    void perform(const ClipToRegion& clip);
    void perform(const OffsetClip& offset);
    void perform(const SetMetaRegion&);

    void perform(const PaintRegion& paint);
    void perform(const record::SetPixel& pixel);
    void perform(const Blit& blit) { fBlitter.draw(blit); }
    void perform(const Gradient& gradient) { fPainter.gradient(gradient); }
    void perform(const Text& text);
    void perform(const Comment& comment) { fCanvas.comment(comment.data); }
    void perform(const Undrawable& record) { fWarnings.cannotDraw(record.what); }

    Outline onPage(const Box& box) const { return Outline::of(box).transformed(fState.toPage()); }
    std::optional<Object> objectOf(std::uint32_t handle) const;
    void draw(const Outline& logical, bool filled);
    void continueAlong(const Arc& arc);
    void flushLine();
    Outline takePath();
    void paintPath(bool filled, bool stroked);
    void changeClip(Area area, CombineMode mode);
    void clipChanged();

    // Members are initialised in the order of their declaration, and fPainter keeps references to
    // fState, fCanvas, fBudget and fWarnings. Those have to stand before it, and a restore must
    // assign to fState in place.
    Warnings& fWarnings;
    Budget fBudget;
    State fState;
    std::vector<Saved> fSaved;
    Canvas fCanvas;
    Painter fPainter;
    Blitter fBlitter;
    Typesetter fTypesetter;
    std::unordered_map<std::uint32_t, Object> fObjects;

    // Both in page coordinates.
    Outline fPath;
    Outline fLine;  // Lines that join up, held back to be stroked as one.
    bool fInPathBracket = false;
    // True when the next continuation must begin with a move to the current position. A change of
    // position, a closed figure, and a shape or text added to a path set it.
    bool fStartsFigure = true;
    std::optional<FillRule> fPathRule;  // Of a widened path, whatever the fill mode.
    bool fExhausted = false;
};

void Player::perform(const SetMode& mode) {
    using enum SetMode::Which;
    const std::uint32_t value = mode.value;
    switch (mode.which) {
        case Mapping: return fState.mapping.setMode(value);
        // For this mode, as for the fill rule and the arc direction, 2 picks one choice and any
        // other value the other.
        case Background: fState.opaqueBackground = value == 2; break;
        case PolygonFill: fState.fillRule = value == 2 ? FillRule::NonZero : FillRule::EvenOdd; break;
        // A mix outside 1 to 16 is ignored and the old one stays, because fromMix looks only at
        // the low four bits of mix - 1 and would take 17 for 1.
        case Mix: fState.mix = value >= 1 && value <= 16 ? value : fState.mix; break;
        case TextAlign: fState.textAlign = value; break;
        case TextColor: fState.textColor = value; break;
        case BackgroundColor: fState.backgroundColor = value; break;
        case ArcDirection: fState.clockwiseArcs = value == 2; break;
    }
}

void Player::perform(const SetPoint& point) {
    using enum SetPoint::Which;
    switch (point.which) {
        case WindowExtent:
        case ViewportExtent: return fState.mapping.setExtent(point.which == ViewportExtent, point.value);
        case WindowOrigin:
        case ViewportOrigin: return fState.mapping.setOrigin(point.which == ViewportOrigin, point.value);
        case BrushOrigin: fState.brushOrigin = point.value; break;
        case Position:
            // Stays in logical units. The mapping in force when a line is drawn from here decides
            // where on the page it starts.
            fState.position = point.value;
            fStartsFigure = true;
            break;
    }
}

void Player::perform(const SaveState&) {
    constexpr std::size_t kDeepestUsual = 1000;
    // Saves are cheap at ordinary depths. With more than 1000 states on the stack, each further
    // one is charged for its size, so that a file of nothing but saves runs out of budget before
    // it fills the memory.
    if (fSaved.size() > kDeepestUsual) fBudget.spend(sizeof fState);
    // A path still under construction is not copied. The empty outline tells the restore to leave
    // the current path as it is.
    fSaved.push_back({fState, fInPathBracket ? Outline() : fPath, fPathRule});
    fBudget.spend(fSaved.back().path.points().size());
}

void Player::perform(const RestoreState& restore) {
    // Levels count back from the top: with three states saved, -1 gives index 2 and -3 gives index
    // 0. Zero, positive numbers and levels deeper than the stack change nothing.
    const std::int64_t level = std::ssize(fSaved) + restore.relative;
    if (restore.relative >= 0 || level < 0) return;
    Saved& saved = fSaved[level];
    fState = std::move(saved.state);
    if (!fInPathBracket && !saved.path.empty()) {
        fPath = std::move(saved.path);
        fPathRule = saved.pathRule;
    }
    // Drops the restored state and those saved after it. This has to wait until here, since
    // `saved` refers into the vector.
    fSaved.erase(fSaved.begin() + level, fSaved.end());
    // The canvas holds its own clip, which the assignment to fState does not reach.
    clipChanged();
}

std::optional<Object> Player::objectOf(std::uint32_t handle) const {
    const auto found = fObjects.find(handle);
    // Handles made by the metafile come before the stock objects. An empty result means that the
    // handle names neither.
    return found == fObjects.end() ? stockObject(handle) : found->second;
}

void Player::perform(const record::SelectObject& select) {
    const auto object = objectOf(select.handle);
    if (!object) return;
    // An object holds one kind, so at most one of the four calls below finds its type and replaces
    // the selection. An unknown handle has already returned and leaves everything selected as it
    // was.
    const auto selectInto = [&]<class T>(std::shared_ptr<const T>& place) {
        if (const auto* selected = std::get_if<std::shared_ptr<const T>>(&*object)) place = *selected;
    };
    selectInto(fState.pen);
    selectInto(fState.brush);
    selectInto(fState.font);
    selectInto(fState.palette);
}

void Player::perform(const record::SetPaletteEntries& change) {
    constexpr std::size_t kLargestPalette = 0x10000;
    const auto found = fObjects.find(change.handle);
    // Stock objects are not in the table, so they cannot be changed here. The limit keeps one
    // record from growing a palette beyond 65536 entries.
    if (found == fObjects.end() || change.first + change.entries.size() > kLargestPalette) return;
    auto* palette = std::get_if<std::shared_ptr<const Palette>>(&found->second);
    if (!palette) return;

    // Palettes are shared and constant, so a changed copy takes the old one's place. Six entries
    // from index 10 make a palette of 12 grow to 16. The whole copy is charged, however few
    // entries change.
    Palette changed = **palette;
    changed.resize(std::max(changed.size(), change.first + change.entries.size()));
    fBudget.spend(changed.size());
    std::ranges::copy(change.entries, changed.begin() + change.first);
    // Compares pointers, and must do so before the table gets the new palette, or the selected one
    // would no longer match and would keep its old colors.
    const bool selected = fState.palette == *palette;
    *palette = std::make_shared<const Palette>(std::move(changed));
    if (selected) fState.palette = *palette;
}

void Player::draw(const Outline& logical, bool filled) {
    const Outline outline = logical.transformed(fState.toPage());
    // Outside a path bracket the shape is painted at once with the selected pen, and with the
    // brush if it is filled. Inside one it only joins the path.
    if (!fInPathBracket) return fPainter.draw(outline, filled ? std::optional(fState.fillRule) : std::nullopt, true);
    fPath.append(outline);
    fStartsFigure = true;
}

void Player::perform(const Continuation& continuation) {
    const Matrix toPage = fState.toPage();
    Outline& outline = fInPathBracket ? fPath : fLine;
    // The exchange must come first, so that the flag is cleared even when the outline is empty.
    // Otherwise it would still be set at the next continuation and break the line in two.
    if (std::exchange(fStartsFigure, false) || outline.empty()) outline.moveTo(toPage.apply(fState.position));
    // extend gives back the last point in logical units, or nothing if there was none, and then
    // the position stays.
    fState.position = extend(outline, continuation, toPage).value_or(fState.position);
    // After a flush the next piece starts anew from the current position, which is where this one
    // ended.
    if (!fInPathBracket && !fPainter.penJoinsSeamlessly()) flushLine();
}

void Player::continueAlong(const Arc& arc) {
    Continuation continuation;
    arc.addTo(continuation);
    perform(continuation);
}

void Player::flushLine() {
    // fLine is emptied before the painter runs, so a line that exceeds the budget is not tried
    // again at the next flush.
    if (!fLine.empty()) fPainter.draw(std::exchange(fLine, {}), std::nullopt, true);
}

void Player::perform(const BoxedShape& shape) {
    // The direction is meant as seen on the device, whichever way the mapping mode turns its axes.
    const bool mirrored = fState.mapping.toDevice().determinant() * fState.mapping.worldTransform().determinant() < 0;
    // Works as an exclusive or: arcs set to run counter-clockwise become clockwise in logical
    // units when the axes are mirrored, and look counter-clockwise again on the device.
    const bool clockwise = fState.clockwiseArcs != mirrored;
    if (shape.kind == BoxedShape::Kind::ArcTo) return continueAlong(Arc::of(shape, clockwise));

    // Moves the outline in by half the pen, so that the stroke stays inside the box: a pen of
    // width 6 gives an inset of 3.
    const double inset =
        fState.pen->style == Pen::Style::InsideFrame && fState.pen->width > 1 ? fState.pen->width / 2 : 0;
    draw(outlineOf(shape, inset, clockwise), shape.kind != BoxedShape::Kind::Arc);
}

void Player::perform(PathStep step) {
    switch (step) {
        case PathStep::Begin:
        case PathStep::Abort:
            fPath.clear();
            fPathRule.reset();
            fInPathBracket = step == PathStep::Begin;
            break;
        // The path itself stays, for a later fill, stroke, widening or clip to use.
        case PathStep::End: fInPathBracket = false; break;
        case PathStep::CloseFigure:
            fPath.close();
            // Closing does not move the current position, and the next line starts a new figure
            // there.
            fStartsFigure = true;
            break;
        case PathStep::Fill: return paintPath(true, false);
        case PathStep::StrokeAndFill: return paintPath(true, true);
        case PathStep::Stroke: return paintPath(false, true);
        case PathStep::Flatten: break;
        case PathStep::Widen:
            fPath = fPainter.widened(fPath);
            // The widened area is only right under this rule, so it overrides the fill mode until
            // the next Begin or Abort, or until a restore brings back another path.
            fPathRule = FillRule::NonZero;
            break;
    }
}

// Uses up the path and ends the bracket. fPathRule is left alone, because callers read it after
// this call.
Outline Player::takePath() {
    fInPathBracket = false;
    return std::exchange(fPath, {});
}

void Player::paintPath(bool filled, bool stroked) {
    // A fill closes open figures by itself, but a stroke does not, so they are closed here when
    // the border has to go all the way round. A stroke alone leaves them open.
    const Outline path = filled && stroked ? withFiguresClosed(takePath()) : takePath();
    fPainter.draw(path, filled ? std::optional(fPathRule.value_or(fState.fillRule)) : std::nullopt, stroked);
}

void Player::changeClip(Area area, CombineMode mode) {
    fState.clip.combine(std::move(area), mode, fCanvas.page(), fBudget);
    clipChanged();
}

// Hands the canvas the intersection of both clips. It has to be called after every change to
// either, or the canvas goes on drawing with the old one.
void Player::clipChanged() {
    Clip both = fState.metaClip;
    both.intersect(fState.clip, fCanvas.page(), fBudget);
    fCanvas.setClip(both);
}

void Player::perform(const ClipToPath& clip) {
    // An empty path leaves the clip unchanged. Otherwise the path is used up.
    if (!fPath.empty()) changeClip({takePath(), fPathRule.value_or(fState.fillRule)}, clip.mode);
}

void Player::perform(const ClipToRegion& clip) {
    // Clip regions are in device units and skip the mapping, unlike the regions that are painted.
    // Without a region the clip starts afresh, whatever the mode, and metaClip still applies.
    if (clip.region) return changeClip({outlineOf(*clip.region).transformed(fState.deviceToPage)}, clip.mode);
    fState.clip = {};
    clipChanged();
}

void Player::perform(const OffsetClip& offset) {
    // An offset is a distance and not a place, so the transform's translation must not count: at a
    // scale of 0.75, a shift by 8 becomes 6.
    fState.clip.offset(linearPart(fState.toPage()).apply(offset.by), fBudget);
    clipChanged();
}

void Player::perform(const SetMetaRegion&) {
    // Moves the clip into metaClip and starts a new one. Later clips can then narrow the area
    // further, but cannot undo this part of it.
    fState.metaClip.intersect(std::exchange(fState.clip, {}), fCanvas.page(), fBudget);
    clipChanged();
}

void Player::perform(const PaintRegion& paint) {
    const Matrix toPage = fState.toPage();
    const Outline region = outlineOf(paint.region).transformed(toPage);
    if (paint.invert) return fPainter.fill(region, FillRule::NonZero, Brush(), kInvertDestination);

    const auto object = paint.brush ? objectOf(*paint.brush) : fState.brush;
    // A handle that is unknown or names something other than a brush paints nothing.
    const auto* brush = object ? std::get_if<std::shared_ptr<const Brush>>(&*object) : nullptr;
    if (!brush) return;
    const auto fill = [&] { fPainter.fill(region, FillRule::NonZero, **brush, RasterOperation::fromMix(fState.mix)); };
    if (!paint.frame) return fill();

    // The border is what lies outside the region once that is moved by the border's size in some direction.
    Clip inner;
    const auto [width, height] = *paint.frame;
    // What all four moved copies share is the inside. For a region from 0 to 100 and a width of 5,
    // the copies leave 5 to 95, so the border is 0 to 5 and 95 to 100.
    for (const Point shift : {Point{width, 0}, Point{-width, 0}, Point{0, height}, Point{0, -height}}) {
        const Outline moved = region.transformed(translation(linearPart(toPage).apply(shift)));
        inner.combine({moved}, CombineMode::And, fCanvas.page(), fBudget);
    }
    // Turns the inside into the rest of the page, to which the fill of the whole region is then
    // confined.
    inner.combine({Outline::of(fCanvas.page())}, CombineMode::Xor, fCanvas.page(), fBudget);
    fCanvas.within(inner.areas().empty() ? outlineOf({&inner.box(), 1}) : inner.areas().front()->outline, fill);
}

void Player::perform(const record::SetPixel& pixel) {
    // The pixel gets its size on the device, after the mapping, so it covers one device pixel at
    // any logical scale.
    const Box box = Rect::at(fState.mapping.toDevice().apply(pixel.at), {1, 1}).box();
    fCanvas.fill(Outline::of(fState.deviceToPage.apply(box)), FillRule::NonZero,
                 fPainter.solid(fState.resolve(pixel.color)));
}

void Player::perform(const Text& text) {
    const auto background = [&] { return fPainter.solid(fState.resolve(fState.backgroundColor)); };
    // The box is painted even if no text can be set below. In a path bracket nothing is painted,
    // as only outlines are collected.
    if (text.opaqueBox && !fInPathBracket && text.box.box().hasArea()) {
        fCanvas.fill(onPage(text.box.box()), FillRule::NonZero, background());
    }
    const std::optional<SetText> set = fTypesetter.set(text);
    if (!set) return;
    if (fTypesetter.usesPosition()) fState.position = fState.position + set->travel;

    if (fInPathBracket) {
        constexpr std::size_t kPointsInGlyph = 100;
        // An estimate, charged before the outlines are made, so that an overlong text is stopped
        // before the work and not after it.
        fBudget.spend(kPointsInGlyph * text.units.size());
        fPath.append(set->glyphOutlines());
        fPath.append(set->rules);
        fStartsFigure = true;
        return;
    }
    const auto show = [&] {
        const Ink ink = fPainter.solid(fState.resolve(fState.textColor));
        // The background goes down first, or it would hide the text and the rules.
        if (!set->cell.empty()) fCanvas.fill(set->cell, FillRule::NonZero, background());
        fCanvas.show(*set->texts, ink);
        fCanvas.fill(set->rules, FillRule::NonZero, ink);
    };
    text.clipToBox ? fCanvas.within(onPage(text.box.box()), show) : show();
}

}  // namespace

// The callback runs while fMetafile is still being constructed. That works because fNeedsPaper is
// declared before it and so already has its initial value; the other way round, the answer would
// be overwritten with false.
Page::Page(std::uint64_t size, ReadBytes read, Reading reading)
    : fMetafile(
          size, std::move(read),
          [this](const Record& record) { fNeedsPaper = fNeedsPaper || recordNeedsPaper(record); }, reading) {}

Outcome play(const Page& page, const PlayOptions& options, vusk::Object& port, qw::FontSet& fonts, Warnings& warnings) {
    Player player(page.metafile(), options, port, fonts, warnings);
    if (page.needsPaper()) player.paintPaper();

    Outcome outcome = Outcome::Played;
    page.metafile().forEachRecord([&](const Record& record) {
        const auto* comment = std::get_if<Comment>(&record);
        // Returning false ends the playing before this comment is handed on. The page is still
        // finished below, so the port is left in order for both outcomes.
        if (comment && comment->embedsPostScript && !options.rasterizeEmbeddedObjects) {
            outcome = Outcome::MetEmbeddedObject;
            return false;
        }
        player.play(record);
        return true;
    });
    player.finish();
    return outcome;
}

}  // namespace krv
