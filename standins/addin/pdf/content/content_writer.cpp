/*
 * Turns a tree of page elements into a compressed PDF content stream and the dictionary of
 * resources it uses. Elements are written in order; clip, compositing and colours are brought up
 * to date ahead of the drawing that needs them, and text objects and clips stay open across
 * neighbours that can share them. What is open is tracked in a few members, and it is closed
 * before marked content begins or ends. Forms get a writer of their own, so nesting recurses
 * through writeSelfContained.
 */
#include "standins/addin/pdf/content/content_writer.h"

#include "standins/addin/pdf/content/state_writer.h"
#include "standins/addin/pdf/objects/deflate.h"

namespace addin::pdf {

namespace {

using Category = Resources::Category;

// Decimals. A thousandth of a point is finer than any device; under a matrix, the unit may be much larger.
constexpr int kForPoints = 3;
constexpr int kForScaledUnits = 6;
// Page boxes are 16.16 and clips are floats, so the same box is not quite the same number.
constexpr float kClipTolerance = 0.01f;
// How much of a content stream is written before it is compressed.
constexpr std::size_t kPieceSize = 1 << 20;

// Good for one stream: its output, resources and open state belong to a single call of write.
class ContentWriter {
public:
    // fState keeps working on fOut and fResources, so these have to be declared before it.
    ContentWriter(Store& store, const Box& extent)
        : fStore(store), fExtent(extent), fResources(store), fState(fOut, fResources, store) {}

    WrittenContent write(const Content& content, Value attributes) {
        writeElements(content);
        fDeflation.add(fOut.takeText());
        const Value stream = fStore.flateStream(attributes, fDeflation.finish());
        // Left on the stream for whoever draws it: writeXObject reads the mark, so transparency
        // deep inside a form reaches the page.
        stream.stream().usesTransparency = fUsedTransparency || fState.usedTransparency();
        return {stream, fResources.dictionary()};
    }

private:
    // Leaves neither text nor a clip open, so a caller can write its closing operator straight
    // after it.
    void writeElements(const Content& content) {
        for (const Ref<Element>& element : content.elements) writeElement(element.get());
        leaveTextAndClip();
    }

    void writeElement(Element* element) {
        // A page may be far longer than what is compressed of it.
        if (fOut.text().size() >= kPieceSize) fDeflation.add(fOut.takeText());
        if (const auto* container = as<Container>(element)) return writeContainer(*container);
        if (const auto* path = as<Path>(element)) return writePath(*path);
        if (const auto* object = as<XObject>(element)) return writeXObject(*object, object->stream);
        if (const auto* form = as<Form>(element)) return writeForm(*form);
        if (const auto* shading = as<Shading>(element)) return writeShading(*shading);
        // Whatever is none of the types above has to be text.
        for (const Ref<TextRun>& run : expect<Text>(element).runs) writeRun(*run);
    }

    void writeContainer(const Container& container) {
        leaveTextAndClip();
        fOut.name(container.tag);
        // BMC carries a tag alone. An mcid or properties need the dictionary of BDC, so a tag with
        // mcid 3 and no properties gets a dictionary holding just MCID 3.
        if (container.mcid == Container::kNoMcid && !container.properties) {
            fOut.op("BMC");
        } else {
            fOut.raw("<<");
            if (container.mcid != Container::kNoMcid) fOut.name(name::MCID).integer(container.mcid);
            if (container.properties) fOut.entries(container.properties);
            fOut.raw(">>").op("BDC");
        }
        writeElements(*container.content);
        fOut.op("EMC");
    }

    void writeRun(const TextRun& run) {
        // Comes before BT, because a change of clip ends the open text object. Neighbouring runs
        // under the same clip share one BT.
        enter(*run.state);
        if (!std::exchange(fInText, true)) fOut.op("BT");
        if (run.isFilled()) fState.setFill(*run.state);
        if (run.isStroked()) fState.setStroke(*run.state);
        fState.setText(run);
        const HostMatrix& m = run.matrix;
        // The size is divided out of the scale, but not out of the position: a = 24 at size 12 is
        // written as 2, while e and f stay as they are. It must not be 0.
        const double size = run.size();
        writeMatrix({m.a / size, m.b / size, m.c / size, m.d / size, m.e, m.f}, 4).op("Tm");
        run.writeShowing(fOut);
    }

    void writePath(const Path& path) {
        // Indexed by the path's operation, so the order must follow that enumeration.
        static constexpr const char* kPaintOperators[] = {"n", "S", "f", "B", "f*", "B*"};
        if (path.outline.empty()) return;
        leaveText();
        enter(*path.state);
        if (path.isFilled()) fState.setFill(*path.state);
        if (path.isStroked()) fState.setStroke(*path.state);
        // The state is set before this, since the Q that ends the matrix would undo whatever was
        // set inside it.
        underMatrix(path.matrix, [&] {
            writeOutline(path.outline, path.matrix == HostMatrix{} ? kForPoints : kForScaledUnits);
            fOut.op(kPaintOperators[static_cast<int>(path.op)]);
        });
    }

    void writeXObject(const Painted& element, Value stream) {
        leaveText();
        enter(*element.state);
        // Only a stencil takes the fill colour.
        if (stream.get("ImageMask")) fState.setFill(*element.state);
        fUsedTransparency |= stream.stream().usesTransparency || stream.get("SMask") || stream.get("Group");
        underMatrix(element.matrix, [&] { fOut.name(fResources.nameOf(Category::XObject, stream)).op("Do"); });
    }

    void writeForm(const Form& form) {
        // Written out in full first, so that its mark for transparency is set when writeXObject
        // looks at it.
        const Value stream = writeSelfContained(*form.content, form.attributes);
        stream.put(name::Type, fStore.name("XObject"));
        stream.put("Subtype", fStore.name("Form"));
        writeXObject(form, stream);
    }

    void writeShading(const Shading& element) {
        leaveText();
        enter(*element.state);
        underMatrix(element.matrix, [&] { fOut.name(fResources.nameOf(Category::Shading, element.shading)).op("sh"); });
    }

    // The clip goes first: changing it may restore an older graphics state, which would lose
    // compositing set before.
    void enter(const State& state) {
        setClip(state.clip());
        fState.setCompositing(state);
    }

    // A rectangle around the whole extent has no effect and need not be written. An edge that lies
    // 0.005 inside the extent still counts as around it.
    bool clipsNothing(const Clip& clip) const {
        return clip.outline.isRectangle() && clip.outline.bounds().grownBy(kClipTolerance).contains(fExtent);
    }

    // All clips share one level of q, since archive standards limit the depth.
    void setClip(const Clip* wanted) {
        if (wanted == fClip) return;
        std::vector<const Clip*> missing;
        const Clip* link = wanted;
        for (; link && link != fClip; link = link->parent.get()) {
            if (!clipsNothing(*link)) missing.push_back(link);
        }
        if (link != fClip) leaveClip();
        // Set even when nothing is written below, so that the next element under this clip returns
        // at once.
        fClip = wanted;
        if (missing.empty()) return;

        // PDF allows neither q nor a clipping path inside a text object.
        leaveText();
        if (!std::exchange(fClipped, true)) fState.save();
        // Links were gathered from the innermost outwards, so taking them from the back writes the
        // outermost first.
        for (; !missing.empty(); missing.pop_back()) {
            const Clip& clip = *missing.back();
            // An empty outline must hide everything. W needs a path to work on, so a rectangle
            // without area stands in for it.
            if (clip.outline.empty()) fOut.op("0 0 0 0 re");
            writeOutline(clip.outline, kForPoints);
            fOut.op(clip.evenOdd ? "W* n" : "W n");
        }
    }

    void leaveText() {
        if (std::exchange(fInText, false)) fOut.op("ET");
    }

    void leaveClip() {
        fClip = nullptr;
        // fClip may have been set without any q, when its clips had no effect; there is then
        // nothing to restore.
        if (!std::exchange(fClipped, false)) return;
        leaveText();
        fState.restore();
    }

    // Marked content must nest with BT and q.
    void leaveTextAndClip() {
        leaveText();
        leaveClip();
    }

    // The q and Q here go past fState, so paint must not change the graphics state through it.
    template <class Paint>
    void underMatrix(const HostMatrix& matrix, Paint paint) {
        if (matrix == HostMatrix{}) return paint();
        fOut.word("q");
        writeMatrix(matrix, kForScaledUnits).op("cm");
        paint();
        fOut.op("Q");
    }

    // The scale takes the decimals asked for, as 0.0004 would become 0 at three; the shift is
    // always written in points.
    Syntax& writeMatrix(const HostMatrix& matrix, int decimals) {
        for (const double number : {matrix.a, matrix.b, matrix.c, matrix.d}) fOut.real(number, decimals);
        return fOut.real(matrix.e, kForPoints).real(matrix.f, kForPoints);
    }

    void writeOutline(const Outline& outline, int decimals) {
        // Indexed by the verb, so the order must follow HostPathVerb.
        static constexpr const char* kOperators[] = {"m", "l", "c", "", "", "re", "h"};
        outline.forEachSegment([&](HostPathVerb verb, const float* numbers, int count) {
            for (int i = 0; i < count; ++i) fOut.real(numbers[i], decimals);
            fOut.op(kOperators[static_cast<int>(verb)]);
        });
    }

    Store& fStore;
    const Box fExtent;
    Syntax fOut;
    Deflation fDeflation;
    Resources fResources;
    StateWriter fState;
    // Compared by address: an equal clip in another object counts as a different one.
    const Clip* fClip = nullptr;
    // True while the q for clips is open, which is not the same as fClip being set.
    bool fClipped = false;
    bool fInText = false;
    bool fUsedTransparency = false;
};

}  // namespace

WrittenContent writeContent(Store& store, const Content& content, const Box& extent, Value attributes) {
    return ContentWriter(store, extent).write(content, attributes);
}

// For a stream that carries its own resources, as a form does. The store comes from the
// attributes, so these must already belong to one.
Value writeSelfContained(const Content& content, Value attributes) {
    const auto [stream, resources] = writeContent(attributes.store(), content, Box::everything(), attributes);
    stream.put("Resources", resources);
    return stream;
}

}  // namespace addin::pdf
