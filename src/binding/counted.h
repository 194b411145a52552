#pragma once

#include <utility>

namespace vorn {
inline namespace VUSK_NT_NMT {

// Whether a holder adds a reference of its own or takes over the caller's.
enum class Reference { Add, Adopt };

// One counted reference to something of a library's. `Counting` has a static `bool addRef(Raw)`, false when no
// reference was added, and a static `void release(Raw)`; neither is called with null.
template <class Raw, class Counting>
class Counted {
public:
    constexpr Counted() = default;
    explicit Counted(Raw raw, Reference reference = Reference::Add)
        : fObject(raw && (reference == Reference::Adopt || Counting::addRef(raw)) ? raw : nullptr) {}

    Counted(const Counted& other) : Counted(other.fObject) {}
    Counted(Counted&& other) noexcept : fObject(other.detach()) {}
    Counted& operator=(Counted other) noexcept {
        std::swap(fObject, other.fObject);
        return *this;
    }
    ~Counted() { reset(); }

    Raw object() const { return fObject; }
    explicit operator bool() const { return fObject != nullptr; }

    void reset() {
        if (fObject) Counting::release(detach());
    }

    // The caller now owns the reference.
    [[nodiscard]] Raw detach() { return std::exchange(fObject, nullptr); }

private:
    Raw fObject = nullptr;
};

}  // namespace VUSK_NT_NMT
}  // namespace vorn
