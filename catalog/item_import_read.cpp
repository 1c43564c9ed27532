/*
 * Turns a range of worksheet rows into import rows and matches their texts against the company's
 * tables. CitesteArticole starts each row from RandImportArticol::nou(), fetches cells through
 * celula and converts them with small helpers, so a cell that does not convert costs only its own
 * field. The four lookup queries are shared by the rows: one that finds something stays open while
 * its fields are read and has to be closed before the next row uses it. An exception ends only the
 * row in which it happened.
 */
#include "catalog/item_import_read.h"

#include "catalog/price_list_import.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"

#include <QRegularExpression>

namespace catalog {

namespace {

// The cell's text; nullopt for an unassigned column or a cell the row does not have.
std::optional<QString> celula(platform::files::Worksheet& foaie, int rand, int coloana)
{
    // Tested before the row is touched: -1, the mark of a column without a letter, must not reach
    // r.at().
    if (coloana < 0)
        return std::nullopt;
    const QStringList& r = foaie.row(rand);
    // Rows can be shorter than the chosen column: in a row of 3 cells, column 2 is the last cell
    // and column 3 gives nullopt.
    if (coloana >= r.size())
        return std::nullopt;
    return r.at(coloana);
}

// Empty text, never null: a field read has a value.
QString text(const std::optional<QString>& s)
{
    return cuValoare(s ? s->trimmed() : QString());
}

// Unlike text(), keeps the spaces around the cell's content.
QString brut(const std::optional<QString>& s)
{
    return cuValoare(s ? *s : QString());
}

// A missing cell and a text that is no number both give 0, so the result cannot tell them from a
// real 0.
double numar(const std::optional<QString>& s)
{
    return s ? numarCelula(*s).value_or(0) : 0;
}

} // namespace

// Sets texts to empty but non-null and numbers to 0, where a plain RandImportArticol has null
// texts and no numbers. The column-choice save skips fields without a value, so a workbook row
// writes "" or 0 where its cell was missing. dataPret, status and the ids keep their defaults.
RandImportArticol RandImportArticol::nou()
{
    RandImportArticol r;
    for (QString* t : {&r.cod, &r.denumire, &r.denumireEngleza, &r.revizie, &r.um, &r.codIntern, &r.calitate,
                       &r.tipArticol, &r.codFurnizor, &r.producator, &r.furnizor, &r.bazaPret, &r.grupa,
                       &r.grupaSecundara, &r.codBare, &r.codClasa, &r.codIntrastat, &r.codEan, &r.descriere})
        *t = cuValoare(QString());
    for (std::optional<double>* n : {&r.pret, &r.pretFurnizor, &r.masa, &r.lungime, &r.masaNetaLungime,
                                     &r.greutateAmbalaj, &r.nrMinim, &r.stocMinim, &r.stocSiguranta, &r.stocMaxim})
        *n = 0.0;
    r.durata = 0;
    return r;
}

std::optional<double> numarCelula(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return numarRomanesc(t);
}

std::optional<QDate> dataCelula(const QString& text)
{
    // After the day only white space or the end may follow: "2024-05-01 08:30" passes,
    // "2024-05-011" does not.
    static const QRegularExpression forma(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(\s|$))"));
    const QRegularExpressionMatch m = forma.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern lets "2024-02-30" through; the calendar check turns it down.
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

QStringList ImparteInCuvinte(const QString& text)
{
    static const QRegularExpression separatori(QStringLiteral(R"([ +/;\\])"));
    // Skipping empty parts makes "S235 / J2" give two words, although three separators stand
    // between them.
    return text.split(separatori, Qt::SkipEmptyParts);
}

std::vector<RandImportArticol> CitesteArticole(platform::files::Worksheet& foaie, const ColoaneImportArticole& c,
                                               platform::db::Transaction& rTr, const QDate& azi,
                                               const std::function<void(int)>& progres)
{
    platform::db::Query articol(rTr), um(rTr), furnizor(rTr), clasa(rTr);
    articol.setSql(QStringLiteral("select first 1 IDPROD from PRODUSE where lower(IDPROD) = lower(:t)"));
    um.setSql(QStringLiteral("select first 1 IDUM from UM where lower(DENUMIRE) = lower(:t)"));
    furnizor.setSql(QStringLiteral("select first 1 IDPARTENER, DENUMIRE from PARTENERI "
                                   "where IDPARTENER <> 0 and lower(DENUMIRE) like '%' || lower(:t) || '%'"));
    clasa.setSql(QStringLiteral("select first 1 ID from CLASE where lower(COD) = lower(:t)"));
    // the first row of a lookup, or nullopt
    const auto cauta = [](platform::db::Query& q, const QString& t) -> std::optional<platform::db::Query*> {
        q.set("t", t);
        q.open();
        if (q.eof()) {
            q.close();
            return std::nullopt;
        }
        // Handed back still open, because the caller reads its fields from the current row and
        // then closes it; the empty case is closed above.
        return &q;
    };

    std::vector<RandImportArticol> randuri;
    // Position 2 becomes index 1, which leaves out the first sheet row; a position of 0 or less
    // starts at index 0.
    const int primul = std::max(0, c.dePeLa - 1);
    const int ultimul = c.panaLa != 0 ? c.panaLa : foaie.rowCount() - 1;
    for (int i = primul; i <= ultimul; ++i) {
        // Added before the try, so a row whose lookup fails still appears in the result, with the
        // nou() values in the fields not reached.
        randuri.push_back(RandImportArticol::nou());
        RandImportArticol& r = randuri.back();
        const auto cel = [&](int coloana) { return celula(foaie, i, coloana); };
        try {
            r.cod = text(cel(c.cod));
            r.denumire = text(cel(c.denumire));
            r.denumireEngleza = text(cel(c.denumireEngleza));
            // Three outcomes: a blank cell leaves the row without a price date, a missing cell
            // gives `azi`, and a text that is no date also gives `azi`.
            if (const auto d = cel(c.dataPret); !d || !d->trimmed().isEmpty())
                r.dataPret = d ? dataCelula(*d).value_or(azi) : azi;
            if (!r.cod.isEmpty()) {
                if (auto q = cauta(articol, r.cod)) {
                    r.existent = true;
                    // The lookup ignores case but the save uses the code as an exact key, so the
                    // stored spelling replaces the sheet's: "ab1" becomes "AB1" if that is what
                    // PRODUSE holds.
                    r.cod = (**q)["IDPROD"].asString().trimmed();
                    articol.close();
                }
            }
            r.um = text(cel(c.um));
            if (auto q = cauta(um, r.um)) {
                r.idUm = (**q)["IDUM"].asInt();
                um.close();
            }
            if (c.coloanaCompusa) {
                // "S235 J2" gives internal code "S235" and quality "J2"; a single word fills both
                // fields, and words after the second are dropped.
                const QStringList parti = ImparteInCuvinte(text(cel(c.compusa)));
                if (!parti.isEmpty())
                    r.codIntern = r.calitate = parti.at(0);
                if (parti.size() > 1)
                    r.calitate = parti.at(1);
            } else {
                r.codIntern = text(cel(c.codIntern));
                r.calitate = text(cel(c.calitate));
            }
            if (const auto t = cel(c.tipArticol))
                r.tipArticol = text(t);
            if (c.codFurnizorExtras) {
                // Split from the sheet's cell, not from r.cod, which the lookup above may have
                // replaced with the stored code.
                const QStringList parti = ImparteInCuvinte(text(cel(c.cod)));
                if (!parti.isEmpty())
                    r.codFurnizor = parti.at(0);
            } else if (const auto t = cel(c.codFurnizor)) {
                r.codFurnizor = text(t);
            }
            r.pret = numar(cel(c.pret));
            r.pretFurnizor = numar(cel(c.pretFurnizor));
            r.producator = text(cel(c.producator));
            r.furnizor = text(cel(c.furnizor));
            // An empty text would make the pattern "%%", which matches whatever partner comes
            // first.
            if (!r.furnizor.isEmpty()) {
                if (auto q = cauta(furnizor, r.furnizor)) {
                    r.idPartener = (**q)["IDPARTENER"].asInt();
                    // The match is on a part of the name, so the partner's full name replaces the
                    // fragment. Without a match the text stays and idPartener remains 0.
                    r.furnizor = (**q)["DENUMIRE"].asString();
                    furnizor.close();
                }
            }
            r.masa = numar(cel(c.masa));
            r.lungime = numar(cel(c.lungime));
            r.grupa = text(cel(c.grupa));
            r.grupaSecundara = text(cel(c.grupaSecundara));
            r.codBare = text(cel(c.codBare));
            r.codClasa = text(cel(c.codClasa));
            if (!r.codClasa.isEmpty()) {
                if (auto q = cauta(clasa, r.codClasa)) {
                    r.idClasa = (**q)["ID"].asInt();
                    clasa.close();
                }
            }
            bool intreg = false;
            const int durata = brut(cel(c.durata)).toInt(&intreg);
            // Only a whole number counts: "14" gives 14, while "12.5" gives 0.
            r.durata = intreg ? durata : 0;
            r.revizie = brut(cel(c.revizie));
            r.codIntrastat = brut(cel(c.codIntrastat));
            r.codEan = brut(cel(c.codEan));
            r.descriere = brut(cel(c.descriere));
            r.masaNetaLungime = numar(cel(c.masaNetaLungime));
            r.greutateAmbalaj = numar(cel(c.greutateAmbalaj));
            r.nrMinim = numar(cel(c.nrMinim));
            r.bazaPret = brut(cel(c.bazaPret));
            r.stocMinim = numar(cel(c.stocMinim));
            r.stocSiguranta = numar(cel(c.stocSiguranta));
            r.stocMaxim = numar(cel(c.stocMaxim));
        } catch (const std::exception&) {
            // a lookup that failed: the row keeps what it read
            for (platform::db::Query* q : {&articol, &um, &furnizor, &clasa})
                if (q->isOpen())
                    q->close();
        }
        if (progres)
            progres(i - primul + 1);
    }
    return randuri;
}

} // namespace catalog
