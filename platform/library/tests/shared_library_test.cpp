/*
 * Exercises SharedLibrary on the real libz: one lookup that succeeds and is called, then a missing
 * library and a missing function.
 */
#include "platform/library/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

using platform::LibraryError;
using platform::SharedLibrary;

TEST(SharedLibrary, ResolvesAFunctionThatWorks)
{
    const SharedLibrary z("libz.so.1", "arhivele comprimate");
    decltype(&zlibVersion) version = nullptr;
    z.resolve(version, "zlibVersion");
    ASSERT_NE(version, nullptr);
    // Calling through the pointer shows that the address is right; the result must equal the
    // version of the header compiled against.
    EXPECT_STREQ(version(), ZLIB_VERSION);
}

TEST(SharedLibrary, MissingLibraryOrFunctionIsARomanianError)
{
    try {
        SharedLibrary missing("libkorvane-absent.so.9", "proba");
        // Without FAIL() the test would pass if nothing were thrown.
        FAIL() << "a missing library was opened";
    } catch (const LibraryError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Biblioteca libkorvane-absent.so.9, necesara pentru proba, nu "
                                                       "poate fi incarcata: ")))
            << e.text().toStdString();
    }
    const SharedLibrary z("libz.so.1", "arhivele comprimate");
    try {
        void (*f)() = nullptr;
        z.resolve(f, "korvane_no_such_function");
        FAIL() << "a missing function was resolved";
    } catch (const LibraryError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("nu are functia korvane_no_such_function")))
            << e.text().toStdString();
    }
}
