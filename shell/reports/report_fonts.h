#pragma once
// The header font of printed reports as the text the company setting stores, its
// copy onto report items, and the logo loader with its per-company file cache.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace platform::db { class Database; class Transaction; }
namespace platform::report { struct Item; class Report; }

namespace shell {

// The program's own header font when the setting is missing or unreadable.
extern const QString kFontAntetImplicitText;

// Reads "\"Arial\", 10, [Bold|Italic], [clBlack]" by position into the font; a size
// that is not a whole number, a colour that is not a colour text or a text of
// another shape raises ConversionError, and the font is then left as it was.
// QFont keeps no colour: it comes out through culoare.
void FontDinText(const QString& text, QFont& font, QColor* culoare = nullptr);
// The text of a font, as the setting stores it.
QString TextDinFont(const QFont& font, const QColor& culoare = Qt::black);
// The setting's font, or the built-in default when the text cannot be read.
QFont FontAntet(const QString& setare);

// Colour texts: a colour name ("clBlack") or "$00BBGGRR"; unknown text raises ConversionError.
QColor CuloareDinText(const QString& text);
QString TextDinCuloare(const QColor& color);

// Copies name, size and styles onto a report text item (label, field, sum, row number).
void CopiazaFontRaport(platform::report::Item& item, const QFont& font);

// Logos of printed documents, kept as files under <folder>/<company id>/ after
// the first read from the database. The cache is never refreshed: a changed logo
// reaches a workstation once its file is deleted.
class CacheSigle {
public:
    // folder: normally CaleFolderSpecial(DateLocale) + "/Temp".
    explicit CacheSigle(QString folder);
    QString CaleFisier(int idFirma, const QString& fisier) const;

    // The logo IdSigla of SIGLAFACT, from the cache when its file exists. An empty
    // picture is not cached. dinCache tells where it came from.
    QImage Sigla(platform::db::Database& db, platform::db::Transaction& tr, int idFirma, int idSigla, const QString& fisier,
                 bool* dinCache = nullptr);

private:
    QString folder_;
};

// Loads the logo into the report's image item; an empty logo read from the database
// hides the item, a cached one leaves its visibility as it was.
void IncarcaSiglaRave(platform::report::Report& raport, const QString& imagine, CacheSigle& cache, platform::db::Database& db,
                      platform::db::Transaction& tr, int idFirma, int idSigla, const QString& fisier);

} // namespace shell
