// The lifetimes of what the library hands out.
#pragma once

#include <cstddef>
#include <utility>

namespace addin::pdf {

// Counts towards `liveCount`.
struct Live {
    Live() { ++count; }
    Live(const Live&) : Live() {}
    Live& operator=(const Live&) = default;
    ~Live() { --count; }

    static inline std::size_t count = 0;
};

class Counted : Live {
public:
    Counted() = default;
    // The count belongs to the object, not its contents, so a copy starts with no references.
    Counted(const Counted&) : Live() {}
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    void retain() { ++fReferences; }
    void release() {
        // Objects must come from new, as make does it. The virtual destructor lets this delete the
        // derived object.
        if (--fReferences == 0) delete this;
    }
    bool isShared() const { return fReferences > 1; }

private:
    int fReferences = 0;
};

template <class T>
class Ref {
public:
    Ref(T* target = nullptr) : fTarget(target) {
        if (fTarget) fTarget->retain();
    }
    Ref(const Ref& other) : Ref(other.fTarget) {}
    // Moving passes the reference on and leaves the source null, so the count stays as it was.
    Ref(Ref&& other) noexcept : fTarget(other.handOver()) {}
    template <class Derived>
    Ref(Ref<Derived> other) : fTarget(other.handOver()) {}
    // The parameter already holds its own reference. After the swap it releases the old target,
    // which also makes self-assignment work.
    Ref& operator=(Ref other) noexcept {
        std::swap(fTarget, other.fTarget);
        return *this;
    }
    ~Ref() {
        if (fTarget) fTarget->release();
    }

    T* get() const { return fTarget; }
    T* operator->() const { return fTarget; }
    T& operator*() const { return *fTarget; }
    explicit operator bool() const { return fTarget != nullptr; }

    // The reference is the caller's from here on.
    T* handOver() { return std::exchange(fTarget, nullptr); }

private:
    T* fTarget;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    // The count is 0 after construction, and the returned Ref raises it to 1.
    return new T(std::forward<Arguments>(arguments)...);
}

}  // namespace addin::pdf
