/*
 * Opens a shared library with dlopen and looks up its functions with dlsym. A failure of either
 * becomes a LibraryError that carries the loader's own message. The constructor throws when the
 * opening fails, so address(), which resolve() calls, can count on a valid handle.
 */
#include "platform/library/shared_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

QString lastError()
{
    const char* e = ::dlerror();
    return e ? QString::fromLocal8Bit(e) : QString();
}

} // namespace

LibraryError::LibraryError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

// RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL hides the
// library's symbols from libraries loaded afterwards.
SharedLibrary::SharedLibrary(const char* soname, const char* purpose)
    : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)), soname_(QString::fromLatin1(soname)),
      purpose_(QString::fromUtf8(purpose))
{
    if (!handle_)
        throw LibraryError(QStringLiteral("Biblioteca %1, necesara pentru %2, nu poate fi incarcata: %3. "
                                          "Reinstalati programul sau pachetul care contine biblioteca.")
                               .arg(soname_, purpose_, lastError()));
}

// An old error is cleared first, so that the message read after dlsym belongs to this lookup.
void* SharedLibrary::address(const char* name) const
{
    ::dlerror();
    void* f = ::dlsym(handle_, name);
    if (!f)
        throw LibraryError(QStringLiteral("Biblioteca %1, necesara pentru %2, nu are functia %3: %4. "
                                          "Instalati versiunea bibliotecii cu care a fost construit programul.")
                               .arg(soname_, purpose_, QString::fromLatin1(name), lastError()));
    return f;
}

} // namespace platform
