/*
 * Collects drawing operators, resources, graphics states and bounds, and turns them into a form
 * XObject. A caller sets a graphics state first, since that restarts the content, then registers a
 * form under a name and draws it by that name, which can widen the bounds. Writing takes the
 * content out but leaves the bounds and the lists, so a builder used again needs `reset`, and even
 * that keeps the graphics states.
 */
#include "structure/navigation/form_content_builder.h"

#include "host/frame.h"
#include "structure/navigation/form_geometry.h"

namespace vorn {
namespace {

host::Fixed negate(host::Fixed value) { return host::subtract(0, value); }
host::Fixed magnitude(host::Fixed value) { return value < 0 ? negate(value) : value; }
// The sum is taken in 64 bits, as two large coordinates would overflow the 32 of a 16.16 number.
host::Fixed middle(host::Fixed a, host::Fixed b) { return static_cast<host::Fixed>((std::int64_t{a} + b) / 2); }

host::Object drawInGroup(FormContentBuilder& builder, host::Atom name, host::Object form,
                         host::ObjectDocument objects) {
    builder.addXObjectResource(name, {}, form);
    builder.drawXObject(name, true);
    return builder.writeForm(objects);
}

}  // namespace

// A duplicate is dropped, even when its object differs. The reference stays good while others are
// added, because a deque does not move its elements when it grows at the front; `clearLists` ends
// it.
const FormResourceRecord& FormContentBuilder::addResource(const FormResourceRecord& resource) {
    const auto known = std::ranges::find_if(fResources, [&](const FormResourceRecord& other) {
        return other.kind == resource.kind && other.name == resource.name && other.key == resource.key;
    });
    return known != fResources.end() ? *known : fResources.emplace_front(resource);
}

void FormContentBuilder::addXObjectResource(host::Atom name, host::Atom key, host::Object form) {
    addResource({"XObject"_atom, name, key, form});
}

void FormContentBuilder::setExtGState(const ExtGStateEntry& entry) {
    fExtGStates.push_back(entry);
    fContent = "/R0 gs ";
    // A negative alpha or a null blend mode means that the entry does not set it, so the tracked
    // value stays.
    if (entry.fillAlpha >= 0) fGraphicsState.fillAlpha = entry.fillAlpha;
    if (entry.strokeAlpha >= 0) fGraphicsState.strokeAlpha = entry.strokeAlpha;
    if (entry.blendMode) fGraphicsState.blendMode = entry.blendMode;
}

void FormContentBuilder::drawXObject(host::Atom name, bool growBounds) {
    fContent.append("/").append(name.text()).append(" Do\n");

    const auto resource = std::ranges::find_if(fResources, [&](const FormResourceRecord& record) {
        return record.kind == "XObject"_atom && record.name == name;
    });
    // The operator is already written at this point. A name that is not registered, or whose
    // object is no stream, only leaves the bounds as they were.
    if (!growBounds || resource == fResources.end() || !resource->object.isStream()) return;
    host::guarded([&] {
        const host::Rect box = ReadRectEntry(resource->object, "BBox"_atom);
        const host::Matrix matrix = ReadMatrixEntry(resource->object, "Matrix"_atom);
        includePoint(host::transform(matrix, host::Point{box.left, box.top}), false);
        includePoint(host::transform(matrix, host::Point{box.right, box.bottom}), false);
    });
}

void FormContentBuilder::includePoint(host::Point point, bool stroked) {
    const host::Matrix& matrix = fGraphicsState.matrix;
    const auto [x, y] = host::transform(matrix, point);
    const host::Fixed scale = std::max(magnitude(matrix.a), magnitude(matrix.b));
    // Half the line width lies on each side of the path: a width of 2 under a matrix with a = 3
    // and b = 0 gives a margin of 3.
    const host::Fixed margin = stroked ? host::multiply(fGraphicsState.lineWidth / 2, scale) : 0;

    // The empty bounds hold the extreme values the wrong way round, so the first point replaces
    // all four edges.
    fBounds.left = std::min(fBounds.left, host::subtract(x, margin));
    fBounds.right = std::max(fBounds.right, host::add(x, margin));
    fBounds.bottom = std::min(fBounds.bottom, host::subtract(y, margin));
    fBounds.top = std::max(fBounds.top, host::add(y, margin));
}

host::Object FormContentBuilder::writeForm(host::ObjectDocument objects, int degrees) {
    const host::Object form = MakeFormXObject(makeContentStream(objects), std::nullopt, fBounds, FormSource::InPlace);
    if (!form.isStream()) return form;
    // The two guards are separate, so a failure among the matrix and resources does not cost the
    // form its Group entry. The form is returned in either case.
    host::guarded([&] {
        form.put("FormType"_atom, objects.newInteger(1));
        PutMatrixEntry(objects, form, "Matrix"_atom, placement(degrees));
        writeResources(objects, GetOrCreateSubDictionary(form, "Resources"_atom));
    });
    host::guarded([&] {
        form.put("Group"_atom, objects.newDictionaryOf({{"S"_atom, objects.newName("Transparency"_atom)}}));
    });
    return form;
}

host::Matrix FormContentBuilder::placement(int degrees) const {
    host::Matrix matrix;
    // Without a turn, only the shift at the end remains: bounds with left 10 and bottom 20 give a
    // translation by -10 and -20.
    if (degrees != 0) {
        host::Point centre{middle(fBounds.left, fBounds.right), middle(fBounds.bottom, fBounds.top)};
        TranslateFixedMatrix(matrix, negate(centre.x), negate(centre.y));
        RotateFixedMatrix(matrix, degrees);
        if (degrees % 180 != 0) std::swap(centre.x, centre.y);
        TranslateFixedMatrix(matrix, centre.x, centre.y);
    }
    TranslateFixedMatrix(matrix, negate(fBounds.left), negate(fBounds.bottom));
    return matrix;
}

host::Object FormContentBuilder::makeContentStream(host::ObjectDocument objects) {
    // Emptied before the stream is made, so the content is gone even when the host raises.
    const std::string content = std::exchange(fContent, {});
    return host::guardedOr(host::Object(), [&] { return objects.newStream(content); });
}

void FormContentBuilder::writeResources(host::ObjectDocument objects, host::Object resources) const {
    host::guarded([&] {
        resources.put("ProcSet"_atom, objects.newArrayOf({objects.newName("PDF"_atom)}));
        for (const auto& [kind, name, key, object] : fResources) {
            // An object can only be referred to within its own document, so one from elsewhere is
            // copied in first.
            const host::Object own = object.owner() == objects ? object : object.copyInto(objects);
            GetOrCreateSubDictionary(resources, kind).put(key ? key : name, own);
        }
        writeExtGStates(resources);
    });
}

void FormContentBuilder::writeExtGStates(host::Object resources) const {
    if (fExtGStates.empty()) return;
    host::guarded([&] {
        const host::Object states = GetOrCreateSubDictionary(resources, "ExtGState"_atom);
        for (int index = 0; const ExtGStateEntry& entry : fExtGStates) {
            // The names follow the order of the calls, which makes the first state R0, the name
            // that `setExtGState` writes into the content.
            const std::string name = 'R' + std::to_string(index++);
            states.put(name.c_str(), MakeExtGState(resources.owner(), entry));
        }
    });
}

void FormContentBuilder::clearLists() {
    fGraphicsState = {};
    fResources.clear();
}

void FormContentBuilder::reset() {
    clearLists();
    fBounds = kEmptyBounds;
    fContent.clear();
}

// Two forms are nested: the inner one draws `form` at full opacity as a group, and the outer one
// draws that group under the opacity. Overlapping parts of `form` thus do not show through each
// other. The state is set before anything is drawn, because setting it discards the content: the
// outer form reads "/R0 gs /MWFOForm Do".
host::Object WrapInFormXObject(host::Object form, host::Fixed opacity) {
    return host::guardedOr(host::Object(), [&] {
        const host::ObjectDocument objects = form.owner();
        FormContentBuilder middle, outer;
        outer.setExtGState({.fillAlpha = opacity, .strokeAlpha = opacity});
        return drawInGroup(outer, "MWFOForm"_atom, drawInGroup(middle, "Form"_atom, form, objects), objects);
    });
}

}  // namespace vorn
