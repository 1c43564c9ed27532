#pragma once
// Fonts at start-up. Loading the system's whole font set (fontconfig's caches of
// every font folder, then Qt's database of every face) costs several
// milliseconds before the login window can show a letter. The login window
// only needs the interface font, so until the login the program sees the
// folders of that font alone, with the system's rules for drawing and for the
// generic families; the whole set is put in place after the login, before the
// main window, where the company's header font and the font dialogs need every
// installed font.

#include <QStringList>
#include <thread>

struct _FcConfig;

namespace app {

// Where Debian keeps the interface font (DejaVu, installed with the program).
QStringList interfaceFontFolders();

class StartupFonts {
public:
    // Builds the start-up set from `folders` on a helper thread while the
    // application object is made. No folder present, or the user chose a
    // fontconfig file of his own (FONTCONFIG_FILE / FONTCONFIG_PATH): the
    // system's set from the start, as before.
    explicit StartupFonts(QStringList folders = interfaceFontFolders());
    ~StartupFonts();
    StartupFonts(const StartupFonts&) = delete;
    StartupFonts& operator=(const StartupFonts&) = delete;

    // Before the first text is laid out: waits for the helper and makes its set
    // the current one.
    void wait();

    // After the login: the system's whole set becomes current and Qt's font
    // database is rebuilt from it. Does nothing when the system set was used
    // from the start; call it once the login window is gone.
    void useSystemFonts();

    bool restricted() const { return restricted_; }

private:
    std::thread thread_;
    QStringList folders_;
    _FcConfig* startupSet_ = nullptr;
    bool restricted_ = false;
};

} // namespace app
