#include "platform/report/print_fonts.h"

#include "platform/report/font_family_rename.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QtDebug>
#include <array>

namespace platform::report {

namespace {

// fonts-liberation (1.07) is the only version with Sans Narrow; the other families come
// from fonts-liberation2. Both name their Sans "Liberation Sans", hence the explicit files.
const QString kVersion1 = QStringLiteral("/usr/share/fonts/truetype/liberation/");
const QString kVersion2 = QStringLiteral("/usr/share/fonts/truetype/liberation2/");

struct FamilyFiles {
    QString layoutFamily;
    QString folder;
    QString fileStem;
};

const std::array<FamilyFiles, 4>& familyTable()
{
    static const std::array<FamilyFiles, 4> table{{
        {QStringLiteral("Arial Narrow"), kVersion1, QStringLiteral("LiberationSansNarrow")},
        {QStringLiteral("Arial"), kVersion2, QStringLiteral("LiberationSans")},
        {QStringLiteral("Times New Roman"), kVersion2, QStringLiteral("LiberationSerif")},
        {QStringLiteral("Courier New"), kVersion2, QStringLiteral("LiberationMono")},
    }};
    return table;
}

const FamilyFiles* findFamily(const QString& family)
{
    for (const FamilyFiles& f : familyTable())
        if (f.layoutFamily.compare(family, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString fileOf(const FamilyFiles& f, bool bold, bool italic)
{
    const char* style = bold ? (italic ? "-BoldItalic.ttf" : "-Bold.ttf") : (italic ? "-Italic.ttf" : "-Regular.ttf");
    return f.folder + f.fileStem + QLatin1String(style);
}

QString privateFamily(const FamilyFiles& f)
{
    return QStringLiteral("Korvane ") + f.fileStem;
}

// Registers the four styles of every family once; the family name each is found under,
// or nothing for a family whose files could not be loaded.
const QHash<QString, QString>& registeredFamilies()
{
    static const QHash<QString, QString> registered = [] {
        QHash<QString, QString> out;
        for (const FamilyFiles& f : familyTable()) {
            bool all = true;
            for (bool bold : {false, true})
                for (bool italic : {false, true}) {
                    QFile file(fileOf(f, bold, italic));
                    const QByteArray data =
                        file.open(QIODevice::ReadOnly) ? withFamilyName(file.readAll(), privateFamily(f)) : QByteArray();
                    if (data.isEmpty() || QFontDatabase::addApplicationFontFromData(data) < 0) {
                        qWarning("report font %s cannot be loaded", qPrintable(file.fileName()));
                        all = false;
                    }
                }
            if (all)
                out.insert(f.layoutFamily, privateFamily(f));
        }
        return out;
    }();
    return registered;
}

} // namespace

QFont printFont(const Font& f)
{
    const FamilyFiles* mapped = findFamily(f.family);
    QFont font(mapped ? registeredFamilies().value(mapped->layoutFamily, f.family) : f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // unhinted widths: otherwise fontconfig's hinting settings move text on paper
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString printFontFile(const QString& family, bool bold, bool italic)
{
    const FamilyFiles* f = findFamily(family);
    return f ? fileOf(*f, bold, italic) : QString();
}

} // namespace platform::report
