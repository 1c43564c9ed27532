// The login window sees the interface font's folder alone; the whole system set
// is in place after the login. Each test runs in a process of its own (fontconfig
// and Qt's font database are set up once per process).

#include "app/startup_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");

int argc = 1;
char name[] = "startup_fonts_tests";
char* argv[] = {name, nullptr};

} // namespace

TEST(StartupFontsUi, TheLoginSeesItsFolderAloneAndTheMainWindowEveryFont)
{
    app::StartupFonts fonts({kDejaVu});
    QApplication a(argc, argv);
    fonts.wait();
    ASSERT_TRUE(fonts.restricted());

    QLabel label(QStringLiteral("Autentificare"));
    label.show();
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("DejaVu Sans"));
    const QStringList before = QFontDatabase::families();
    EXPECT_TRUE(before.contains(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(before.contains(QStringLiteral("Liberation Sans")));   // another folder: not read yet

    fonts.useSystemFonts();
    EXPECT_FALSE(fonts.restricted());
    // install-deps.sh installs the Liberation fonts: the system set has them
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    QLabel after(QStringLiteral("Dosar articole"));
    after.setFont(QFont(QStringLiteral("Liberation Serif"), 10));
    after.show();
    EXPECT_EQ(QFontInfo(after.font()).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(label.font()).family(), QStringLiteral("DejaVu Sans"));
}

TEST(StartupFontsUi, NoFolderOrTheUsersOwnFileMeansTheSystemSetFromTheStart)
{
    {
        app::StartupFonts missing({QStringLiteral("/nonexistent/fonts")});
        missing.wait();
        EXPECT_FALSE(missing.restricted());
    }
    qputenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf");
    app::StartupFonts chosen({kDejaVu});
    QApplication a(argc, argv);
    chosen.wait();
    EXPECT_FALSE(chosen.restricted());
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    chosen.useSystemFonts();   // nothing to do, nothing broken
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}
