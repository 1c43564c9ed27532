#pragma once
// A shared library opened when a feature first needs it, not at program start:
// the program starts with fewer libraries to map and relocate, and a feature
// whose library is missing says so in Romanian instead of stopping the start.
// Each user keeps one table of the functions it calls, filled once by
// resolve() (see platform/net/curl_library.cpp).

#include <QString>
#include <stdexcept>

namespace platform {

// A library or one of its functions that cannot be loaded; text() is Romanian.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const QString& text);
    QString text() const { return text_; }

private:
    QString text_;
};

class SharedLibrary {
public:
    // Opens `soname` with every symbol bound now; LibraryError when it cannot be.
    // `purpose` names what the library is for ("comunicatia prin internet").
    SharedLibrary(const char* soname, const char* purpose);
    // The library stays loaded: its functions may be in use until the program ends.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The function `name` into `f`, a pointer declared as decltype(&name) of the library's header.
    template <typename F>
    void resolve(F& f, const char* name) const
    {
        f = reinterpret_cast<F>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_;
    QString soname_, purpose_;
};

} // namespace platform
