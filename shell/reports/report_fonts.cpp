/*
 * Converts font and colour settings between their stored text and Qt types, and supplies company
 * logos to reports. Parsing throws ConversionError on malformed text, while the header font falls
 * back to a built-in default. Logos are read from a folder per company when the file is there, and
 * otherwise fetched from the database and stored for the next call.
 */
#include "shell/reports/report_fonts.h"

#include "platform/report/report.h"
#include "shell/text/conversion.h"
#include "shell/core/settings_lookup.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <array>

namespace shell {

// Must itself parse in FontDinText, because FontAntet does not catch an error raised by this
// fallback.
const QString kFontAntetImplicitText = QStringLiteral("\"Arial Narrow\", 9, [], [clBlack]");

namespace {

struct CuloareNumita {
    const char* nume;
    QRgb rgb;
};

constexpr std::array<CuloareNumita, 16> kCulori{{
    {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},  {"clPurple", 0x800080}, {"clTeal", 0x008080},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000},   {"clLime", 0x00FF00},  {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF},  {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
}};

[[noreturn]] void eroareFont(const QString& text)
{
    throw ConversionError(QStringLiteral("'%1' nu este un font valid").arg(text));
}

} // namespace

// Tries the colour names first, in any letter case, then "$" followed by hexadecimal digits, then
// a decimal number. "$000000FF" is red, since the lowest byte holds red.
QColor CuloareDinText(const QString& text)
{
    for (const CuloareNumita& c : kCulori)
        if (text.compare(QLatin1String(c.nume), Qt::CaseInsensitive) == 0)
            return QColor::fromRgb(c.rgb);
    bool ok = false;
    long long v = 0;
    if (text.startsWith(u'$'))
        v = text.mid(1).toLongLong(&ok, 16);
    else
        v = text.toLongLong(&ok);
    // Values up to 32 bits are accepted, but the top byte plays no part in the colour.
    if (!ok || v < 0 || v > 0xFFFFFFFFLL)
        throw ConversionError(QStringLiteral("'%1' nu este o culoare valida").arg(text));
    // stored blue-green-red, as the setting has always kept it
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A colour from the table is written by name. Red 0x12, green 0x34 and blue 0x56 become
// "$00563412", which CuloareDinText reads back to the same colour.
QString TextDinCuloare(const QColor& color)
{
    // The mask removes the alpha byte, which the table values do not have.
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const CuloareNumita& c : kCulori)
        if (c.rgb == rgb)
            return QLatin1String(c.nume);
    const uint bgr = (uint(color.blue()) << 16) | (uint(color.green()) << 8) | uint(color.red());
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

void FontDinText(const QString& text, QFont& font, QColor* culoareFont)
{
    // "name", size, [styles], [colour] — read by position, so a comma inside the name breaks it
    const int c1 = text.indexOf(u',');
    if (text.size() < 2 || c1 < 2 || !text.startsWith(u'"') || text.at(c1 - 1) != u'"')
        eroareFont(text);
    // For "Arial Narrow" in quotes the comma is at position 14, so the 12 characters between the
    // quotes are taken.
    const QString nume = text.mid(1, c1 - 2);
    const int c2 = text.indexOf(u',', c1 + 1);
    if (c2 < 0)
        eroareFont(text);
    // Starts two places after the comma, skipping the one space the format has there.
    const int marime = TextInIntreg(text.mid(c1 + 2, c2 - c1 - 2));
    const int c3 = text.indexOf(u',', c2 + 1);
    if (c3 < 0 || text.mid(c2 + 1, 2) != QLatin1String(" [") || text.at(c3 - 1) != u']')
        eroareFont(text);
    // The leading bar gives the first style the same form as the rest: "Bold|Italic" becomes
    // "|Bold|Italic", and one search pattern per style is enough.
    const QString stiluri = u'|' + text.mid(c2 + 3, c3 - c2 - 4);
    if (text.mid(c3 + 1, 2) != QLatin1String(" [") || !text.endsWith(u']'))
        eroareFont(text);
    const QColor culoare = CuloareDinText(text.mid(c3 + 3, text.size() - c3 - 4));
    if (marime <= 0)
        eroareFont(text);

    // Every check comes before the first change, so the caller's font and colour stay untouched
    // when an error is thrown.
    font.setFamily(nume);
    font.setPointSize(marime);
    font.setBold(stiluri.contains(QLatin1String("|Bold")));
    font.setItalic(stiluri.contains(QLatin1String("|Italic")));
    font.setUnderline(stiluri.contains(QLatin1String("|Underline")));
    font.setStrikeOut(stiluri.contains(QLatin1String("|Strikeout")));
    if (culoareFont)
        *culoareFont = culoare;
}

// The font needs a size in points: Qt reports -1 for one set in pixels, and FontDinText rejects
// that text.
QString TextDinFont(const QFont& font, const QColor& culoare)
{
    QString stiluri;
    if (font.bold())
        stiluri += QLatin1String("|Bold");
    if (font.italic())
        stiluri += QLatin1String("|Italic");
    if (font.underline())
        stiluri += QLatin1String("|Underline");
    if (font.strikeOut())
        stiluri += QLatin1String("|Strikeout");
    // Removes the leading bar, so "|Bold|Italic" is stored as "Bold|Italic"; an empty list stays
    // empty.
    stiluri.remove(0, stiluri.isEmpty() ? 0 : 1);
    return QStringLiteral("\"%1\", %2, [%3], [%4]")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(stiluri, TextDinCuloare(culoare));
}

QFont FontAntet(const QString& setare)
{
    QFont font;
    try {
        FontDinText(setare, font);
    } catch (const ConversionError&) {
        FontDinText(kFontAntetImplicitText, font);
    }
    return font;
}

void CopiazaFontRaport(platform::report::Item& item, const QFont& font)
{
    item.font.family = font.family();
    item.font.size = font.pointSizeF();
    item.font.bold = font.bold();
    item.font.italic = font.italic();
    item.font.underline = font.underline();
}

CacheSigle::CacheSigle(QString folder) : folder_(std::move(folder)) {}

// The company number as a subfolder keeps equal file names of different companies apart.
QString CacheSigle::CaleFisier(int idFirma, const QString& fisier) const
{
    // only the file's own name: the cache stays inside the company's folder
    return QDir(folder_).filePath(QString::number(idFirma) + u'/' + QFileInfo(fisier).fileName());
}

QImage CacheSigle::Sigla(platform::db::Database& db, platform::db::Transaction& tr, int idFirma, int idSigla, const QString& fisier,
                         bool* dinCache)
{
    const QString cale = CaleFisier(idFirma, fisier);
    if (dinCache)
        *dinCache = false;
    // An existing file is used without asking the database, so the company and file name decide
    // the picture here, not idSigla.
    if (QFileInfo::exists(cale)) {
        if (dinCache)
            *dinCache = true;
        return QImageReader(cale).read();
    }
    const QByteArray bytes = SiglaFactura(db, tr, idSigla);
    QImage imagine;
    imagine.loadFromData(bytes);
    // Bytes that do not decode as a picture are not stored, so the next call asks the database
    // again. If the folder or file cannot be created, the picture is still returned.
    if (!imagine.isNull() && QDir().mkpath(QFileInfo(cale).absolutePath())) {
        QFile f(cale);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);   // the stored picture as it is, not re-encoded
    }
    return imagine;
}

void IncarcaSiglaRave(platform::report::Report& raport, const QString& imagine, CacheSigle& cache, platform::db::Database& db,
                      platform::db::Transaction& tr, int idFirma, int idSigla, const QString& fisier)
{
    bool dinCache = false;
    const QImage sigla = cache.Sigla(db, tr, idFirma, idSigla, fisier, &dinCache);
    raport.setImage(imagine, sigla);
    // A missing or unreadable picture from the database hides the item; with a cached file its
    // visibility stays as it was.
    if (!dinCache)
        raport.setVisible(imagine, !sigla.isNull());
}

} // namespace shell
