/*
 * Keeps numbered ranges: a new range is one row in SERIIDOCUMENTENEW plus one row per number in
 * SERIIGENERATENEW, tied to it by ID_SERIE. Saving goes from checks on the typed fields to the
 * overlap check in the read transaction, and only then to the inserts, which share the write
 * transaction. Deleting has the same shape: read, refuse or ask, then write. A document type is
 * handled as an index into documentTypes(), and that index is what the tables store in IDINDEXDOC.
 */
#include "setup/document_series.h"
#include "setup/list_filter.h"
#include "shell/core/read_scope.h"

#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace setup {

namespace {

using platform::db::Query;

const QString kTitlu = QStringLiteral("Alocare serii");

struct Range {
    int nrDela = 0, nrPinala = 0;
};

// An empty result stands for text that is not a whole number or does not fit an int, so
// saveSeriesRange can tell it from a typed 0.
std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The overlap checks; empty when the range may be saved.
QString overlap(platform::db::Database& db, platform::db::Transaction& tr, const SeriesRange& r, int first, int last)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 ID from SERIIDOCUMENTENEW where SERIA = :SERIA"));
    q.set(QStringLiteral("SERIA"), r.seria.trimmed());
    q.open();
    // With no range yet under this prefix, the numbers are not compared at all.
    if (q.eof())
        return {};
    q.setSql(QStringLiteral("select NRDELA, NRPINALA from SERIIDOCUMENTENEW where IDINDEXDOC = :TIP order by NRDELA"));
    q.set(QStringLiteral("TIP"), r.tip);
    QList<Range> ranges;
    for (q.open(); !q.eof(); q.next())
        ranges << Range{q.field(0).asInt(), q.field(1).asInt()};
    // Catches a new range that starts or ends inside an existing one, bounds included: against
    // 100:200, typing 150 to 250 is refused, and so is 200 to 300.
    for (const Range& x : ranges)
        if ((first >= x.nrDela && first <= x.nrPinala) || (last >= x.nrDela && last <= x.nrPinala))
            return QStringLiteral("Seria se afla in intervalul %1:%2").arg(x.nrDela).arg(x.nrPinala);
    const QString typed = QStringLiteral(" exista in intervalul %1:%2").arg(r.dela.trimmed(), r.pinala.trimmed());
    // The test above misses a new range that encloses an old one. Typing 50 to 300 around 100:200
    // has neither end inside, but 100 lies between 50 and 300, so the message names 100.
    for (const Range& x : ranges)
        if (x.nrDela >= first && x.nrDela <= last)
            return QStringLiteral("Seria %1").arg(x.nrDela) + typed;
    for (const Range& x : ranges)
        if (x.nrPinala >= first && x.nrPinala <= last)
            return QStringLiteral("Seria %1").arg(x.nrPinala) + typed;
    return {};
}

// Runs inside the write started by saveSeriesRange and relies on its checks: r.tip must be a valid
// index for documentTypes().at, and first must not exceed last, or the loop at the end adds no
// numbers.
void createRange(platform::db::Database& db, platform::db::Transaction& tr, const shell::WorkingContext& ctx,
                 const SeriesRange& r, int id, int first, int last, int first394)
{
    // Owner 0 marks a company-wide range, the value companyRanges selects on; it goes into the
    // range row and its number rows alike.
    const int idUser = r.plajaLaNivelDeFirma ? 0 : r.idUtilizator;
    const QDate azi = QDate::currentDate();
    const QTime acum = QTime::currentTime();
    Query q(tr);
    // NRCURENT is filled from :NRDELA, so a new range starts with its current number equal to its
    // first.
    q.setSql(QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, DELA, PINALA, NRDELA, NRPINALA, OPERATOR, DATAOP, "
                            "ORAOP, IDUSER, TIPDOCUMENT, IDINDEXDOC, RESPONSABIL, NRCURENT, DECLARATIA394, NRDELA394) "
                            "values (:ID, :SERIA, :DELA, :PINALA, :NRDELA, :NRPINALA, :OPERATOR, :DATAOP, :ORAOP, :IDUSER, "
                            ":TIPDOCUMENT, :IDINDEXDOC, :RESPONSABIL, :NRDELA, :DECLARATIA394, :NRDELA394)"));
    q.set(QStringLiteral("ID"), id);
    q.set(QStringLiteral("SERIA"), r.seria.trimmed());
    q.set(QStringLiteral("DELA"), r.dela.trimmed());
    q.set(QStringLiteral("PINALA"), r.pinala.trimmed());
    q.set(QStringLiteral("NRDELA"), first);
    q.set(QStringLiteral("NRPINALA"), last);
    q.set(QStringLiteral("OPERATOR"), ctx.NumePrenumeUtilizator);
    q.set(QStringLiteral("DATAOP"), azi);
    q.set(QStringLiteral("ORAOP"), acum);
    q.set(QStringLiteral("IDUSER"), idUser);
    q.set(QStringLiteral("TIPDOCUMENT"), documentTypes().at(r.tip));
    q.set(QStringLiteral("IDINDEXDOC"), r.tip);
    q.set(QStringLiteral("RESPONSABIL"), r.utilizator.trimmed());
    q.set(QStringLiteral("DECLARATIA394"), r.declaratia394 ? 1 : 0);
    q.set(QStringLiteral("NRDELA394"), first394);
    q.execute();

    q.setSql(QStringLiteral("insert into SERIIGENERATENEW (ID_SERIE, SERIE, NRSERIE, IDUSER, TIPDOCUMENT, IDINDEXDOC, "
                            "UTILIZATOR, OPERATOR, DATAOP, ORAOP) values (:ID_SERIE, :SERIE, :NRSERIE, :IDUSER, "
                            ":TIPDOCUMENT, :IDINDEXDOC, :UTILIZATOR, :OPERATOR, :DATAOP, :ORAOP)"));
    q.set(QStringLiteral("ID_SERIE"), id);
    q.set(QStringLiteral("SERIE"), r.seria.trimmed());
    q.set(QStringLiteral("IDUSER"), idUser);
    q.set(QStringLiteral("TIPDOCUMENT"), documentTypes().at(r.tip));
    q.set(QStringLiteral("IDINDEXDOC"), r.tip);
    q.set(QStringLiteral("UTILIZATOR"), r.utilizator.trimmed());
    q.set(QStringLiteral("OPERATOR"), ctx.NumePrenumeUtilizator);
    q.set(QStringLiteral("DATAOP"), azi);
    q.set(QStringLiteral("ORAOP"), acum);
    const QString dela = r.dela.trimmed();
    // The counter is wider than int because last may be 2147483647: an int would overflow on the
    // step past it, before the condition could end the loop.
    for (qint64 n = first; n <= last; ++n) {
        q.set(QStringLiteral("NRSERIE"), numberText(static_cast<int>(n), dela));
        q.execute();
    }
}

} // namespace

// The position in this list is the stored IDINDEXDOC, and saveSeriesRange treats positions 0 to 2
// apart, so reordering the entries or inserting before the end would change the meaning of saved
// rows.
const QStringList& documentTypes()
{
    static const QStringList types{QStringLiteral("Factura"),           QStringLiteral("Aviz de insotire"),
                                   QStringLiteral("Chitanta"),          QStringLiteral("Bonuri de predare"),
                                   QStringLiteral("Bonuri de consum"),  QStringLiteral("Transferuri interne"),
                                   QStringLiteral("Dispozitii de plata")};
    return types;
}

QString numberText(int n, const QString& dela)
{
    // Pads but does not cut: with dela "0098", 102 gives "0102"; with "98" it gives "102", one
    // digit longer.
    return QString::number(n).rightJustified(dela.trimmed().size(), QLatin1Char('0'));
}

SeriesSaveResult saveSeriesRange(platform::db::Database& db, platform::db::Transaction& rTr,
                                 platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                 const shell::WorkingContext& ctx, const SeriesRange& r)
{
    // Shows the message and returns the unsaved result with the field to focus, so each check ends
    // the save at the first problem found.
    const auto refuse = [&](const QString& text, SeriesField focus) {
        mesaje.eroare(kTitlu, text);
        return SeriesSaveResult{false, focus, 0};
    };
    // The prefix is required for the first three document types; -1, no type chosen, is also below
    // 3 and meets this check first.
    if (r.tip < 3 && r.seria.trimmed().isEmpty())
        return refuse(QStringLiteral("Introduceti seria"), SeriesField::Seria);
    if (r.dela.trimmed().isEmpty())
        return refuse(QStringLiteral("Introduceti primul numar!"), SeriesField::Dela);
    if (r.pinala.trimmed().isEmpty())
        return refuse(QStringLiteral("Introduceti ultimul numar!"), SeriesField::Pinala);
    const std::optional<int> first = number(r.dela), last = number(r.pinala);
    // An empty box copies the result for the first number, so an unreadable first number leaves
    // both empty and is reported for Dela.
    const std::optional<int> first394 = r.nrDela394.trimmed().isEmpty() ? first : number(r.nrDela394);
    if (!first || !last || !first394)
        return refuse(QStringLiteral("Numerele seriei trebuie sa fie numere intregi pozitive mai mici de 2147483648."),
                      !first ? SeriesField::Dela : SeriesField::Pinala);
    // From here on the three optionals are known to hold values and may be dereferenced.
    if (*last < *first)
        return refuse(QStringLiteral("Ultimul numar este mai mic decit primul numar.Corectati eroarea."), SeriesField::None);
    if (!r.plajaLaNivelDeFirma && r.utilizator.trimmed().isEmpty())
        return refuse(QStringLiteral("Selectati utilizatorul pentru care se aloca seriile!"), SeriesField::Utilizator);
    // Has to come before the write, since createRange indexes documentTypes() with tip; -1 is
    // refused here.
    if (r.tip < 0 || r.tip >= documentTypes().size())
        return refuse(QStringLiteral("Selectati tipul documentului pentru care se aloca seriile!"), SeriesField::None);
    QString found;
    if (!shell::readScoped(rTr, mesaje, QStringLiteral("Dosar serii"), [&] { found = overlap(db, rTr, r, *first, *last); }))
        return {};
    if (!found.isEmpty())
        return refuse(found, SeriesField::None);

    int id = 0;
    if (!shell::ScrieInBaza(wTr, mesaje, QStringLiteral("Dosar serii"), [&] {
            // The ID is drawn before the inserts because the number rows need it as ID_SERIE,
            // besides the range row itself.
            id = shell::ValoareGenerator(QStringLiteral("GSERIIDOCUMENTENEW"), db, wTr, 1);
            createRange(db, wTr, ctx, r, id, *first, *last, *first394);
        }))
        return {};
    return {true, SeriesField::None, id};
}

bool deleteSeriesRange(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                       shell::Mesaje& mesaje, int idSerie)
{
    bool allocated = false;
    // The answer travels out through `allocated`. A failed read returns before that is looked at,
    // so an error is not taken for a range without allocated numbers.
    if (!shell::readScoped(rTr, mesaje, kTitlu, [&] {
            Query q(rTr);
            q.setSql(QStringLiteral("select first 1 ID from SERIIGENERATENEW where ID_SERIE = :ID and ISALOCAT is not null"));
            q.set(QStringLiteral("ID"), idSerie);
            q.open();
            allocated = !q.eof();
        }))
        return false;
    if (allocated) {
        mesaje.eroare(kTitlu, QStringLiteral("Plaja de serii nu se poate sterge deoarece este sunt generate documente "
                                             "cu acele serii !!!"));
        return false;
    }
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 3))
        return false;
    return shell::ScrieInBaza(wTr, mesaje, kTitlu, [&] {
        Query q(wTr);
        q.setSql(QStringLiteral("delete from SERIIDOCUMENTENEW where ID = :ID"));
        q.set(QStringLiteral("ID"), idSerie);
        q.execute();
    });
}

bool applyToRanges(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                   const QList<int>& ids, RangeAction action, int value)
{
    QStringList statements;
    switch (action) {
    case RangeAction::Add394: statements << QStringLiteral("update SERIIDOCUMENTENEW set DECLARATIA394 = 1 where ID = :ID"); break;
    case RangeAction::Remove394: statements << QStringLiteral("update SERIIDOCUMENTENEW set DECLARATIA394 = 0 where ID = :ID"); break;
    case RangeAction::SetFirst394: statements << QStringLiteral("update SERIIDOCUMENTENEW set NRDELA394 = :V where ID = :ID"); break;
    case RangeAction::SetCurrent: statements << QStringLiteral("update SERIIDOCUMENTENEW set NRCURENT = :V where ID = :ID"); break;
    case RangeAction::Archive: statements << QStringLiteral("update SERIIDOCUMENTENEW set ARHIVAT = 1 where ID = :ID"); break;
    case RangeAction::Unarchive: statements << QStringLiteral("update SERIIDOCUMENTENEW set ARHIVAT = 0 where ID = :ID"); break;
    case RangeAction::CompanyWide:
        // allocated numbers keep their owner
        statements << QStringLiteral("update SERIIDOCUMENTENEW set IDUSER = 0, RESPONSABIL = null where ID = :ID")
                   << QStringLiteral("update SERIIGENERATENEW set IDUSER = 0, UTILIZATOR = null "
                                     "where ID_SERIE = :ID and ISALOCAT is null");
        break;
    }
    // Goes statement by statement, then range by range, in one write: CompanyWide on ranges 4 and
    // 9 updates the two range rows first, then the unallocated numbers of 4 and of 9.
    return shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
        Query q(wTr);
        for (const QString& sql : statements) {
            q.setSql(sql);
            for (int id : ids) {
                q.set(QStringLiteral("ID"), id);
                // Only SetFirst394 and SetCurrent have :V; for the other actions `value` is
                // ignored.
                if (q.hasParam(QStringLiteral("V")))
                    q.set(QStringLiteral("V"), value);
                q.execute();
            }
        }
    });
}

void openSeriesList(platform::db::Query& q, int filterOption, const QString& filterText)
{
    static const char* columns[] = {"SERIA", "DELA", "PINALA", "TIPDOCUMENT", "RESPONSABIL"};
    // A column name cannot be a bound parameter, so it goes into the text, chosen from the fixed
    // array; an option outside 0 to 4 falls back to SERIA.
    const QString column = QLatin1String(filterOption >= 0 && filterOption < 5 ? columns[filterOption] : columns[0]);
    q.setSql(QStringLiteral("select * from SERIIDOCUMENTENEW where lower(%1) like :P order by ID").arg(column));
    q.set(QStringLiteral("P"), likePrefix(filterText));
    q.open();
}

} // namespace setup
