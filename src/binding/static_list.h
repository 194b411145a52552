#pragma once

namespace vorn {
inline namespace VUSK_NT_NMT {

// Base of a class whose objects all stand in one list, the newest first. The list needs no construction, so static
// objects may join it in any order.
template <class Element>
class StaticListElement {
public:
    StaticListElement(const StaticListElement&) = delete;
    StaticListElement& operator=(const StaticListElement&) = delete;

    static Element* first() { return static_cast<Element*>(gFirst); }
    Element* next() const { return static_cast<Element*>(fNext); }

    static void forEach(void (Element::*operation)()) {
        for (Element* element = first(); element; element = element->next()) (element->*operation)();
    }

protected:
    StaticListElement() : fNext(gFirst) {
        if (fNext) fNext->fPrevious = this;
        gFirst = this;
    }

    ~StaticListElement() {
        if (fNext) fNext->fPrevious = fPrevious;
        (fPrevious ? fPrevious->fNext : gFirst) = fNext;
    }

private:
    static constinit inline StaticListElement* gFirst = nullptr;

    StaticListElement* fNext;
    StaticListElement* fPrevious = nullptr;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn
