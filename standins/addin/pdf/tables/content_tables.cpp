/*
 * Lets the host build, change and read the content of pages, forms and containers as a tree of
 * counted elements. Creating calls hand a reference to the caller, while the adding calls put new
 * elements straight at the end of a content. Reading calls mostly lend pointers that the tree
 * still owns. Text is the special case: its runs live in a text element, not in the content
 * itself, so inserting, taking and reading go through helpers that tell the two apart. Page
 * content is acquired and released in pairs, and is written to the document by a separate call.
 */
#include <cstring>
#include <numeric>

#include "standins/addin/pdf/content/content_writer.h"
#include "standins/addin/pdf/objects/fixed.h"
#include "standins/addin/pdf/objects/position.h"
#include "standins/addin/pdf/tables/entry.h"
#include "standins/addin/pdf/tables/tables.h"

namespace addin::pdf {

namespace {

// Fonts and colour spaces last as long as their document, whatever callers do.
bool isCountedByCallers(Element* element) { return element && !as<Font>(element) && !as<ColorSpace>(element); }

// A bare text run is refused although it is painted, because runs stand only inside a text
// element. Containers and texts are named separately since `asPainted` does not answer for them.
void insertElement(Content& content, int afterIndex, Element& element) {
    const bool belongs =
        as<Container>(&element) || as<Text>(&element) || (asPainted(&element) && !as<TextRun>(&element));
    require(belongs, "the element cannot stand in a content");
    insertAfter(content.elements, afterIndex, Ref<Element>(&element));
}

// The kind of the target decides: a text takes only runs, and anything else must be a content,
// which takes what `insertElement` allows. A wrong pairing raises through `expect` or `require`
// before a list is changed.
void insertMoved(Element& target, int afterIndex, Element& item) {
    auto* text = as<Text>(&target);
    if (!text) return insertElement(expect<Content>(&target), afterIndex, item);
    insertAfter(text->runs, afterIndex, Ref<TextRun>(&expect<TextRun>(&item)));
}

// The item stays in its list; the caller gets a further reference, to be given back with
// `releaseElement`. `getElement` lends the same pointer without one.
Element* takeElement(Element& source, int index) {
    if (auto* text = as<Text>(&source)) return retained(*itemAt(text->runs, index));
    return retained(*itemAt(expect<Content>(&source).elements, index));
}

// A null pointer and a null object both clear the properties. The check comes before the
// assignment, so a refused object leaves the old dictionary in place.
void setProperties(Container& container, const HostObject* properties, bool) {
    const Value dictionary = properties ? Value(*properties) : Value();
    require(!dictionary || dictionary.is(Value::Kind::Dictionary), "expected a dictionary");
    container.properties = dictionary;
}

// The new container stays in a `Ref` until its properties are accepted, so a raise from
// `setProperties` frees it instead of leaking it.
Element* newContainer(Name tag, const HostObject* properties, bool isInline) {
    Ref<Container> container = make<Container>(tag);
    setProperties(*container, properties, isInline);
    return container.handOver();
}

// The table spells out the argument types, as `entry` needs one definite function, and gives the
// records as references so that they are not copied on the way.
template <class T, class... Arguments>
void add(Content& content, Arguments... arguments) {
    content.elements.push_back(make<T>(arguments...));
}

// Runs added one after another gather in one text element; a new one is begun only when the last
// element is something else. A path between two runs therefore gives two texts. The run is made
// first, so that a failure there leaves no empty text behind.
void addTextRun(Content& content, const HostTextRun& run, const HostGraphicsState& state) {
    Ref<TextRun> made = TextRun::make(run, state);
    if (content.elements.empty() || !as<Text>(content.elements.back().get())) add<Text>(content);
    expect<Text>(content.elements.back().get()).runs.push_back(std::move(made));
}

// The unit is checked here for every call that passes one, so an index is never taken as a
// character position.
std::vector<Ref<TextRun>>& runsOf(Text& text, std::uint32_t unit) {
    require(unit == kHostTextRun, "a text element is addressed by runs");
    return text.runs;
}

TextRun& runAt(Text& text, std::uint32_t unit, int index) { return *itemAt(runsOf(text, unit), index); }

// A text element is stood for by its first run.
const Painted* paintedOf(Element& element) {
    // Null for an element that is not painted and for a text without runs; callers must handle
    // both.
    const auto* text = as<Text>(&element);
    if (!text) return asPainted(&element);
    return text->runs.empty() ? nullptr : text->runs.front().get();
}

// Copies no more than the caller's record holds and no more than this one has. A caller with a
// shorter record gets its leading part; in a longer one the bytes beyond stay as they were.
template <class Record>
void fill(Record& out, std::uint32_t size, const Record& record) {
    std::memcpy(static_cast<void*>(&out), &record, std::min<std::size_t>(size, sizeof record));
}

// Returns false and leaves `out` untouched when there is nothing painted.
bool getState(Element& element, HostGraphicsState& out, std::uint32_t size) {
    const Painted* painted = paintedOf(element);
    if (!painted) return false;
    HostGraphicsState state = painted->state->record();
    // The flags are set for this element and not taken from the stored state: the line width
    // counts only where the element is stroked.
    state.flags = painted->isStroked() ? kHostStateHasLineWidth : 0;
    fill(out, size, state);
    return true;
}

// Writes each segment as its verb followed by its numbers in fixed point, and returns the bytes
// needed for the whole path, even if fewer were written. A caller can pass null first to learn the
// size, then call again with a buffer.
std::uint32_t getPathData(Path& path, std::int32_t* words, std::uint32_t size) {
    std::uint32_t count = 0;
    const auto put = [&](std::int32_t word) {
        // Words that do not fit are counted but not written. With a size of 8, a verb and two
        // numbers fill words 0 and 1, the third is dropped, and the result is still 12.
        if (words && count < size / sizeof word) words[count] = word;
        ++count;
    };
    path.outline.forEachSegment([&](HostPathVerb verb, const float* numbers, int numberCount) {
        put(static_cast<std::int32_t>(verb));
        for (int i = 0; i < numberCount; ++i) put(toFixed(numbers[i]));
    });
    return static_cast<std::uint32_t>(count * sizeof(std::int32_t));
}

}  // namespace

constinit const HostPageContentProcs kPageContentProcs{
    .acquirePageContent = entry([](Page& page, void*) {
        // Each acquisition counts a hold and also retains the page, so the lent content cannot go
        // away with its page while it is in use.
        ++page.contentHolds;
        return retained(page)->content.get();
    }),
    .releasePageContent =
        [](HostPage handle, void*) noexcept {
            auto* page = static_cast<Page*>(handle);
            // A release without a matching acquisition does nothing, so it cannot drop a reference
            // that someone else holds.
            if (!page || page->contentHolds == 0) return;
            // The count goes down first, since `release` may destroy the page.
            --page->contentHolds;
            page->release();
        },
    .setPageContent = entry([](Page& page, void*) { Document::of(page.dictionary).writePage(page); }),
};

constinit const HostContentWriteProcs kContentWriteProcs{
    .newContent = entry([] { return make<Content>().handOver(); }),
    .insertElement = entry<insertElement>(),
    .removeElement = entry([](Content& content, int index) { removeItems(content.elements, index, 1); }),
    .copyElement = entry([](Element& element, std::uint32_t) { return copyOf(element).handOver(); }),

    .newContainer = entry<newContainer>(),
    .setContainerContent = entry([](Container& container, Content& content) { container.content = &content; }),
    .setContainerDictionary = entry<setProperties>(),
    .getNestedContent = entry([](Form& form) { return form.content.get(); }),

    .newTextElement = entry([] { return make<Text>().handOver(); }),
    .insertMovedElement = entry<insertMoved>(),
    .removeTextItems = entry(
        [](Text& text, std::uint32_t unit, int index, int count) { removeItems(runsOf(text, unit), index, count); }),

    .newColorSpaceFromObject = entry([](const HostObject& object) { return &Document::of(object).colorSpace(object); }),

    .newFont = entry([](Value dictionary, const HostFontDescription& description) {
        // The document keeps the font, so the caller gets a plain pointer without a reference.
        // Retaining and releasing it has no effect, as `isCountedByCallers` leaves fonts out.
        return &Document::of(dictionary).addFont(dictionary, description);
    }),
    .newClip = entry([](Element* parent, const HostPathData& path, bool evenOdd) {
        // Without a parent the clip begins a new chain; a parent that is not a clip raises.
        return make<Clip>(parent ? &expect<Clip>(parent) : nullptr, path, evenOdd).handOver();
    }),
    .addPath = entry<add<Path, const HostPathData&, HostPaintOp, const HostMatrix&, const HostGraphicsState&>>(),
    .addTextRun = entry<addTextRun>(),
    .addXObject = entry<add<XObject, Value, const HostMatrix&, const HostGraphicsState&>>(),
    .addForm = entry<add<Form, Content&, Value, const HostMatrix&, const HostGraphicsState&>>(),
    .addShading = entry<add<Shading, Value, const HostMatrix&, const HostGraphicsState&>>(),
    .writeContentStream = entry<writeSelfContained>(),
};

constinit const HostContentReadProcs kContentReadProcs{
    .retainElement =
        [](HostElement element) noexcept {
            // Null, fonts and colour spaces pass through without effect, so callers may treat all
            // handles alike.
            if (isCountedByCallers(element)) element->retain();
        },
    .releaseElement =
        [](HostElement element) noexcept {
            if (isCountedByCallers(element)) element->release();
        },
    .getElementKind = entry([](Element& element) { return element.kind; }),
    .getElementCount = entry([](Content& content) { return countOf(content.elements); }),
    .getElement = entry([](Content& content, int index) { return itemAt(content.elements, index).get(); }),
    .takeElement = entry<takeElement>(),
    .getElementBBox = entry([](Element& element, HostFixedRect& box) { box = element.bounds().fixed(); }),
    .getElementMatrix = entry([](Element& element, HostFixedMatrix& matrix) {
        // A text answers with the matrix of its first run. An empty text or an unpainted element
        // gives a value-initialised matrix and no raise.
        const Painted* painted = paintedOf(element);
        matrix = painted ? toFixed(painted->matrix) : HostFixedMatrix{};
    }),
    .getElementKey = entry([](Element& element) {
        // The key is the address of the clip, so elements that share one clip have equal keys.
        // Zero means no clip or nothing painted. Keys are worth comparing only while their clips
        // live.
        const Painted* painted = paintedOf(element);
        return reinterpret_cast<std::uintptr_t>(painted ? painted->state->clip() : nullptr);
    }),
    .getElementGraphicsState = entry<getState>(),

    .getContainerTag = entry([](Container& container) { return container.tag; }),
    .getContainerContent = entry([](Container& container) { return container.content.get(); }),
    .getContainerDictionary = entry([](Container& container) { return container.properties; }),

    .getPathPaintOp = entry([](Path& path) { return path.op; }),
    .getPathData = entry<getPathData>(),

    .getTextRunCount = entry([](Text& text) { return countOf(text.runs); }),
    .getTextCharCount = entry([](Text& text) {
        // Adds up the counts the runs carry; a text without runs gives 0.
        const auto addRun = [](int sum, const Ref<TextRun>& run) { return sum + run->characterCount; };
        return std::accumulate(text.runs.begin(), text.runs.end(), 0, addRun);
    }),
    .getTextRunCharCount = entry([](Text& text, int index) { return runAt(text, kHostTextRun, index).characterCount; }),
    .getTextRunFont =
        entry([](Text& text, std::uint32_t unit, int index) { return runAt(text, unit, index).font.get(); }),
    .getTextRunMatrix = entry([](Text& text, std::uint32_t unit, int index, HostFixedMatrix& matrix) {
        matrix = toFixed(runAt(text, unit, index).matrix);
    }),
    .getTextRunGraphicsState = entry([](Text& text, std::uint32_t unit, int index, HostGraphicsState& out,
                                        std::uint32_t size) { getState(runAt(text, unit, index), out, size); }),
    .getTextRunTextState = entry([](Text& text, std::uint32_t unit, int index, HostTextState& out, std::uint32_t size) {
        // Only the render mode is filled in; the other members get their defaults, as far as the
        // caller's size reaches.
        fill(out, size, {.renderMode = runAt(text, unit, index).renderMode});
    }),

    .getFontAttributes = entry(
        [](Font& font, HostFontAttributes& out, std::uint32_t size) { fill(out, size, {.italic = font.italic}); }),
    .getFontObject = entry([](Font& font, HostObject& dictionary) { dictionary = font.dictionary; }),

    .getColorSpaceFamily = entry([](ColorSpace& space) { return space.family; }),
    .getColorSpaceComponents = entry([](ColorSpace& space) { return space.components; }),
    .getColorSpaceObject = entry([](ColorSpace& space, HostObject& object) { object = space.object; }),
};

constinit const HostColorConvertProcs kColorConvertProcs{
    .getColorRGB = entry([](const HostColorValue& color, HostFixed* red, HostFixed* green, HostFixed* blue) {
        // All three parts are computed at once, and a caller may pass null for those it does not
        // want.
        const auto rgb = approximateRgb(color);
        setOptional(red, rgb[0]);
        setOptional(green, rgb[1]);
        setOptional(blue, rgb[2]);
    }),
};

}  // namespace addin::pdf
