#pragma once

#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "structure/navigation/form_objects.h"

namespace vorn {

struct FormGraphicsState {
    host::Matrix matrix;
    host::Fixed lineWidth = host::kOne;
    host::Fixed strokeAlpha = host::kOne;
    host::Fixed fillAlpha = host::kOne;
    host::Atom blendMode = "Normal"_atom;
};

struct FormResourceRecord {
    host::Atom kind;  // Such as "XObject".
    host::Atom name;
    host::Atom key;  // Under which the resource is written. Without one, that is the name.
    host::Object object;
};

// Composes one form, a transparency group, that draws other forms.
class FormContentBuilder {
public:
    // Keeps the first of those with one kind, name and key.
    const FormResourceRecord& addResource(const FormResourceRecord& resource);
    void addXObjectResource(host::Atom name, host::Atom key, host::Object form);

    // These two begin the content anew, under the first graphics state that was set.
    void setExtGState(const ExtGStateEntry& entry);
    void setBlendMode(host::Atom mode) { setExtGState({.blendMode = mode}); }

    void drawXObject(host::Atom name, bool growBounds);
    void includePoint(host::Point point, bool stroked);

    host::Fixed fillAlpha() const { return fGraphicsState.fillAlpha; }
    host::Fixed strokeAlpha() const { return fGraphicsState.strokeAlpha; }
    host::Atom blendMode() const { return fGraphicsState.blendMode; }
    // Inside out while nothing has been drawn.
    host::Rect getBounds() const { return fBounds; }

    // The form is turned about its centre, and has its lower left corner at the origin. Both use the content up, and
    // are null when the host made no stream.
    host::Object writeForm(host::ObjectDocument objects, int degrees = 0);
    host::Object makeContentStream(host::ObjectDocument objects);

    void writeResources(host::ObjectDocument objects, host::Object resources) const;
    void writeExtGStates(host::Object resources) const;

    // Neither forgets the graphics states that were set. The first also keeps the content and its bounds.
    void clearLists();
    void reset();

private:
    using Limits = std::numeric_limits<host::Fixed>;
    static constexpr host::Rect kEmptyBounds{Limits::max(), Limits::min(), Limits::min(), Limits::max()};

    host::Matrix placement(int degrees) const;

    FormGraphicsState fGraphicsState;
    host::Rect fBounds = kEmptyBounds;
    std::deque<FormResourceRecord> fResources;  // Newest first.
    std::string fContent;
    std::vector<ExtGStateEntry> fExtGStates;
};

// A form that draws `form` as one group with this opacity, or with none of its own for `kNoAlpha`.
host::Object WrapInFormXObject(host::Object form, host::Fixed opacity);

}  // namespace vorn
