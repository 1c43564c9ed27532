#include "app/startup_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace app {

namespace {

QString systemRules()
{
    return QStringLiteral("/etc/fonts/conf.d");
}

bool userChoseFontconfig()
{
    return qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_PATH");
}

QString xmlText(const QString& s)
{
    return s.toHtmlEscaped();
}

// The system's rules that concern drawing (hinting, antialiasing), the generic
// families, the interface font itself and the user's and the machine's own
// files; the long alias lists for other scripts and other fonts wait for the
// whole set (reading them is most of fontconfig's start-up).
bool startupRule(const QString& fileName)
{
    static const QRegularExpression rule(QStringLiteral(
        "^(1[01]-.*|20-unhint-small-dejavu.*|45-generic|45-latin|49-sansserif|5[01]-.*|5[78]-dejavu.*|60-generic|60-latin|90-synthetic)"
        "\\.conf$"));
    return rule.match(fileName).hasMatch();
}

// The folders given, the rules above from the system's conf.d, and the system's
// cache folders, so the start-up set reads the caches fc-cache wrote. (Asking
// fontconfig where its files are would load the whole system set first.)
QByteArray startupConfiguration(const QStringList& folders)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    for (const QString& f : folders)
        xml += QStringLiteral("  <dir>%1</dir>\n").arg(xmlText(f));
    for (const QFileInfo& f : QDir(systemRules()).entryInfoList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name))
        if (startupRule(f.fileName()))
            xml += QStringLiteral("  <include ignore_missing=\"yes\">%1</include>\n").arg(xmlText(f.filePath()));
    xml += QStringLiteral("  <cachedir>/var/cache/fontconfig</cachedir>\n"
                          "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n</fontconfig>\n");
    return xml.toUtf8();
}

FcConfig* buildStartupSet(const QStringList& folders)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    const QByteArray xml = startupConfiguration(folders);
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

} // namespace

QStringList interfaceFontFolders()
{
    return {QStringLiteral("/usr/share/fonts/truetype/dejavu")};
}

StartupFonts::StartupFonts(QStringList folders)
{
    folders.erase(std::remove_if(folders.begin(), folders.end(), [](const QString& f) { return !QDir(f).exists(); }),
                  folders.end());
    if (folders.isEmpty() || userChoseFontconfig() || !QDir(systemRules()).exists()) {
        thread_ = std::thread([] { FcInit(); });
        return;
    }
    restricted_ = true;
    folders_ = folders;
    thread_ = std::thread([this, folders] { startupSet_ = buildStartupSet(folders); });
}

StartupFonts::~StartupFonts()
{
    if (thread_.joinable())
        thread_.join();
}

void StartupFonts::wait()
{
    if (!thread_.joinable())
        return;
    thread_.join();
    if (!restricted_)
        return;
    if (!startupSet_ || !FcConfigSetCurrent(startupSet_)) {
        restricted_ = false;   // the system set, loaded by the first text instead
        FcInit();
    }
    if (startupSet_)
        FcConfigDestroy(startupSet_);   // the current configuration keeps its own reference
    startupSet_ = nullptr;
}

void StartupFonts::useSystemFonts()
{
    wait();
    if (!restricted_)
        return;
    restricted_ = false;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system)
        return;
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    // Qt keeps its own list of faces; removing an application font is the public
    // way to have it read the list again from the current configuration.
    for (const QString& folder : folders_) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        const int id = files.isEmpty() ? -1 : QFontDatabase::addApplicationFont(files.first().filePath());
        if (id >= 0) {
            QFontDatabase::removeApplicationFont(id);
            return;
        }
    }
}

} // namespace app
