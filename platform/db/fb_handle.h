#pragma once
// Ownership of one reference to a Firebird interface (attachment, transaction,
// statement, cursor, metadata, blob): released when the owner goes away.
//
// A successful detach, commit, free or close ends the object and drops our
// reference with it; the owner then calls ended() so it is not released twice.
// When such an ending fails the reference is still released, by the destructor
// or by reset().

#include <utility>

namespace platform::db {

template <typename T>
class FbHandle {
public:
    FbHandle() = default;
    explicit FbHandle(T* p) : p_(p) {}
    ~FbHandle() { reset(); }
    FbHandle(const FbHandle&) = delete;
    FbHandle& operator=(const FbHandle&) = delete;
    FbHandle(FbHandle&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    FbHandle& operator=(FbHandle&& o) noexcept
    {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

    void reset(T* p = nullptr)
    {
        if (p_)
            p_->release();
        p_ = p;
    }
    // The object ended itself and took our reference along.
    void ended() { p_ = nullptr; }

private:
    T* p_ = nullptr;
};

// Ends the object with `end(status)` (detach, commit, free, close); when that
// fails the reference is released all the same. True when the end succeeded.
template <typename T, typename Status, typename End>
bool endOrRelease(FbHandle<T>& h, Status& st, End&& end)
{
    if (!h)
        return true;
    end(h.get(), st.get());
    if (st.failed()) {
        h.reset();
        return false;
    }
    h.ended();
    return true;
}

} // namespace platform::db
