/*
 * Groups the images below a structure element, starting with nested Figures that hold several of
 * them. The element itself then either takes over the kids of its Figure kids or has all its kids
 * wrapped in one new Figure, depending on queryFlag and the mode. Afterwards the pages concerned
 * are written back. Kids are copied into a list before anything moves, because removing one shifts
 * the host's indexes.
 */
#include "structure/corrections/image_grouping.h"

#include <set>

#include "host/frame.h"
#include "structure/corrections/element_queries.h"

namespace vorn {
namespace {

bool isWrappingMode(std::uint32_t mode) { return mode == 2 || mode == 3; }

bool isFigure(host::StructElement element) { return element && element.role() == "Figure"_atom; }

std::vector<host::Kid> kidsOf(host::StructElement element) {
    std::vector<host::Kid> kids;
    for (int index = 0, count = element.kidCount(); index < count; ++index) kids.push_back(element.kid(index));
    return kids;
}

// The kid is removed before it is inserted, so source and destination may be the same element.
void moveToEnd(const host::Kid& kid, host::StructElement source, host::StructElement destination) {
    source.removeKid(kid);
    destination.insertKid(kid);
}

// CountRoleDescendants adds to the count it is given, hence the start at 0. It also counts text
// boxes, so a Figure with two of them qualifies.
bool holdsSeveralFigures(host::StructElement element, host::RoleMap roleMap) {
    int count = 0;
    CountRoleDescendants(element, "Figure"_atom, count, roleMap);
    return count >= 2;
}

// Every kid goes to the end in its turn, which keeps their order.
void mergeFigureKids(host::StructElement element) {
    for (const host::Kid& kid : kidsOf(element)) {
        // A Figure with a direct TextBox kid is kept whole.
        const bool merges = isFigure(kid.element) && !FigureHasTextBoxKid(kid.element, false);
        if (merges) MoveElementKids(kid.element, element);
        // A merged Figure goes only once it is empty; if kids remain, it is moved like the others.
        // Kids P, Figure(a, b), Q end up as P, a, b, Q.
        if (merges && kid.element.kidCount() == 0) {
            element.removeKid(kid);
        } else {
            moveToEnd(kid, element, element);
        }
    }
}

host::StructElement wrapKidsInFigure(host::Document document, host::StructElement element) {
    const auto figure = host::StructElement::make(document, "Figure"_atom);
    // The kids move before the Figure is inserted; otherwise it would be among the kids moved into
    // itself.
    MoveElementKids(element, figure);
    element.insertKid(figure);
    return figure;
}

// Marked content that has been moved has a new MCID, so each page that shows some is out of date.
void writeBackPagesOf(host::Document document, host::StructElement element) {
    // A set, so a page that shows several kids is written back once.
    std::set<int> pageIndexes;
    if (const host::Object first = element.page()) pageIndexes.insert(host::pageIndexOf(first));
    for (const host::Kid& kid : kidsOf(element)) {
        if (kid.container) pageIndexes.insert(host::pageIndexOf(kid.page));
    }
    for (const int index : pageIndexes) {
        const host::Page page = document.acquirePage(index);
        page.setContent();
        page.notifyChanged();
    }
}

}  // namespace

void GroupImagesInElement(host::Document document, host::StructElement element, host::RoleMap roleMap,
                          std::uint32_t mode) {
    if (!element) return;
    host::guarded([&] {
        // Looked up once and passed down to the nested calls.
        if (!roleMap) roleMap = GetRoleMapOfElement(element);

        bool hasFlaggedKid = false;
        for (const host::StructElement& kid : ElementKidsOf(element)) {
            // Read before the nested call, which may rearrange the kid. One flagged kid is enough
            // to rule out both merging and wrapping at this level.
            hasFlaggedKid |= kid.queryFlag();
            if (isFigure(kid) && holdsSeveralFigures(kid, roleMap)) GroupImagesInElement(document, kid, roleMap, mode);
        }
        if (element.role() == "Group"_atom && element.kidCount() <= 1) return;

        // After wrapping, the marked content hangs below the new Figure, so the pages have to be
        // collected from there.
        host::StructElement holder = element;
        if (!hasFlaggedKid && element.queryFlag()) {
            mergeFigureKids(element);
        } else if (!hasFlaggedKid && isWrappingMode(mode)) {
            holder = wrapKidsInFigure(document, element);
        }
        writeBackPagesOf(document, holder);
    });
}

// Adds to `count` and returns whether a kid matched. Nested matches replace their parent: a Figure
// holding two Figures adds 2, not 3. A kid that does not match ends its branch, so nothing below
// it is counted.
bool CountRoleDescendants(host::StructElement element, host::Atom role, int& count, host::RoleMap roleMap) {
    if (!element) return false;
    bool found = false;
    host::guarded([&] {
        if (!roleMap) roleMap = GetRoleMapOfElement(element);
        for (const host::StructElement& kid : ElementKidsOf(element)) {
            const host::Atom type = kid.role();
            const bool standsForRole =
                (roleMap && roleMap.map(type) == role) || (role == "Figure"_atom && type == "TextBox"_atom);
            if (type != role && !standsForRole) continue;
            found = true;
            // A kid that only stands for the role counts as one and is not searched further.
            if (type != role || !CountRoleDescendants(kid, role, count, roleMap)) ++count;
        }
    });
    return found;
}

bool FigureHasTextBoxKid(host::StructElement element, bool searchNestedFigures) {
    return host::guardedOr(false, [&] {
        return isFigure(element) && std::ranges::any_of(ElementKidsOf(element), [&](host::StructElement kid) {
                   // The nested call tests isFigure again, so the search goes down through Figures
                   // only.
                   return kid.role() == "TextBox"_atom || (searchNestedFigures && FigureHasTextBoxKid(kid, true));
               });
    });
}

// The kids land behind those the destination already has, in their old order.
void MoveElementKids(host::StructElement source, host::StructElement destination) {
    host::guarded([&] {
        for (const host::Kid& kid : kidsOf(source)) moveToEnd(kid, source, destination);
    });
}

}  // namespace vorn
