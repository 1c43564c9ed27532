/*
 * Lists, finds, checks, saves and deletes VAT codes in two tables with one set of functions. A
 * VatCodeKind supplies the table, columns, messages and sort order; the SQL is put together from
 * it, while values typed by the user are bound as parameters. A save passes the required fields,
 * the duplicate check in the read transaction and the user's confirmation before it touches the
 * write transaction. List and lookup share one select, and codTva turns a row of it into a CodTva.
 */
#include "setup/vat_codes.h"
#include "setup/list_filter.h"
#include "shell/core/read_scope.h"

#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>

namespace setup {

namespace {

using platform::db::Query;

// Ends with a space so that callers can append their where clause, and names the code table v,
// which they must use as prefix. The joins are inner ones: a code is returned only if both its
// journals exist in NOMJURNALE.
QString listSql(const VatCodeKind& kind)
{
    return QStringLiteral("select v.*, a.NRJURNAL as BAZA, a.DENUMIRE as DENBAZA, b.NRJURNAL as TVA, b.DENUMIRE as DENTVA "
                          "from %1 v join NOMJURNALE a on a.IDJURNAL = v.IDBAZA join NOMJURNALE b on b.IDJURNAL = v.IDTVA ")
        .arg(kind.table);
}

// Compares without regard to case, so "tva19" clashes with "TVA19". The row exceptId is left out,
// which lets an edited code keep its own name. The code must arrive trimmed, as write() stores it.
bool duplicate(platform::db::Database& db, platform::db::Transaction& tr, const VatCodeKind& kind, const QString& code, int exceptId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 ID from %1 where lower(CODTAXA) = lower(:C) and ID <> :ID").arg(kind.table));
    q.set(QStringLiteral("C"), code);
    q.set(QStringLiteral("ID"), exceptId);
    q.open();
    return !q.eof();
}

// Executes in the given transaction and leaves ending it to the caller.
void write(platform::db::Database& db, platform::db::Transaction& tr, const shell::WorkingContext& ctx,
           const VatCodeKind& kind, const VatCodeFields& f)
{
    QStringList columns = kind.texts;
    columns << QStringLiteral("COTATVA") << QStringLiteral("IDBAZA") << QStringLiteral("IDTVA") << QStringLiteral("OPERATOR")
            << QStringLiteral("DATAOP") << QStringLiteral("ORAOP");
    QStringList params, sets;
    // One column list feeds both statements. For CODTAXA it gives ":CODTAXA" for the insert and
    // "CODTAXA = :CODTAXA" for the update. A column added to the fixed ones above also needs its
    // own q.set below.
    for (const QString& c : columns) {
        params << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
    }
    Query q(tr);
    // The insert does not name ID, so the table has to supply it.
    if (f.modificare == 0)
        q.setSql(QStringLiteral("insert into %1 (%2) values (%3)").arg(kind.table, columns.join(u','), params.join(u',')));
    else
        q.setSql(QStringLiteral("update %1 set %2 where ID = :ID").arg(kind.table, sets.join(u',')));
    for (const QString& c : kind.texts)
        q.set(c, f.texts.value(c).trimmed());
    q.set(QStringLiteral("COTATVA"), f.cotaTva);
    q.set(QStringLiteral("IDBAZA"), f.idBaza);
    q.set(QStringLiteral("IDTVA"), f.idTva);
    // Insert and update both stamp the user and the time, taken from the clock of this computer.
    q.set(QStringLiteral("OPERATOR"), ctx.NumeUtilizator);
    q.set(QStringLiteral("DATAOP"), QDate::currentDate());
    q.set(QStringLiteral("ORAOP"), QTime::currentTime());
    // The ID parameter exists only in the update text, so it is bound only then.
    if (f.modificare != 0)
        q.set(QStringLiteral("ID"), f.id);
    q.execute();
}

// The cast works on a pointer and gives null for an exception that is no DbError, so other errors
// simply yield false. Either of the two codes counts as a duplicate.
bool isDuplicateKey(const std::exception& e)
{
    const auto* db = dynamic_cast<const platform::db::DbError*>(&e);
    return db && (db->hasCode(platform::db::codes::uniqueKey) || db->hasCode(platform::db::codes::noDuplicate));
}

} // namespace

// The values are positional and must follow the field order of VatCodeKind. MOTIVSCUTIRE and
// RANDDECONT are saved but may stay empty, since the required list leaves them out. The filter
// columns must stand in the order of the window's filter options, because the combo index selects
// them: index 2 is CODEFACTURA.
const VatCodeKind& deliveryCodes()
{
    static const VatCodeKind k{
        QStringLiteral("TVALIVRARI"),
        QStringLiteral("Nomenclator coduri TVA pentru livrari SAF-T / E-Factura"),
        QStringLiteral("Nomenclator coduri TVA pentru livrari SAF-T / E-Factura "),
        QStringLiteral("Nomenclator coduri TVA pentru livrari SAF-T / E-Factura "),
        {QStringLiteral("CODSAF"), QStringLiteral("CODEFACTURA"), QStringLiteral("CODTAXA"), QStringLiteral("EXPLICATII"),
         QStringLiteral("MOTIVSCUTIRE"), QStringLiteral("TAXTYPE"), QStringLiteral("RANDDECONT")},
        {{QStringLiteral("CODTAXA"), QStringLiteral("Introduceti un cod de taxa ")},
         {QStringLiteral("CODSAF"), QStringLiteral("Introduceti Cod SAF-T (taxcode) ")},
         {QStringLiteral("TAXTYPE"), QStringLiteral("Introduceti Cod SAF-T (taxtype) ")},
         {QStringLiteral("CODEFACTURA"), QStringLiteral("Introduceti Cod E-factura ")},
         {QStringLiteral("EXPLICATII"), QStringLiteral("Introduceti descrierea ")}},
        {QStringLiteral("CODTAXA"), QStringLiteral("CODSAF"), QStringLiteral("CODEFACTURA"), QStringLiteral("EXPLICATII")},
        QStringLiteral("CODSAF"),
    };
    return k;
}

// Same layout as deliveryCodes(), but only RANDDECONT may stay empty: all eight columns of
// regimeColumns() are required. Filter index 1 means EXPLICATII here and CODSAF there, and the
// list is sorted by ID.
const VatCodeKind& purchaseCodes()
{
    static const VatCodeKind k{
        QStringLiteral("TVAACHIZITII"),
        QStringLiteral("Nomenclator coduri TVA pentru achizitii SAF-T / E-Factura"),
        QStringLiteral("Nomenclator coduri TVA pentru achizitii SAF-T / E-Factura "),
        QStringLiteral("Nomenclator coduri TVA pentru achizitii SAF-T "),
        {QStringLiteral("TAXTYPE"), QStringLiteral("CODTAXA"), QStringLiteral("RANDDECONT"), QStringLiteral("EXPLICATII"),
         QStringLiteral("TAXCODE"), QStringLiteral("TAXCODEDED50PR"), QStringLiteral("TAXCODEDED50PRNOTKNOWN"),
         QStringLiteral("TAXCODEDED50"), QStringLiteral("TAXCODENEDED100"), QStringLiteral("TAXCODEPR"),
         QStringLiteral("TAXCODENOTKNOWN"), QStringLiteral("TAXCODENEDED50")},
        {{QStringLiteral("CODTAXA"), QStringLiteral("Introduceti un cod de taxa ")},
         {QStringLiteral("TAXTYPE"), QStringLiteral("Introduceti Cod SAF-T (taxtype) ")},
         {QStringLiteral("EXPLICATII"), QStringLiteral("Introduceti descrierea ")},
         {QStringLiteral("TAXCODE"), QStringLiteral("Introduceti Cod SAF-T (Deducere 100% (taxcode))  ")},
         {QStringLiteral("TAXCODEDED50PR"), QStringLiteral("Introduceti Cod SAF-T (Deducere 50% cu prorata)  ")},
         {QStringLiteral("TAXCODEDED50PRNOTKNOWN"), QStringLiteral("Introduceti Cod SAF-T (Deducere 50% cu prorata necunoscuta)  ")},
         {QStringLiteral("TAXCODEDED50"), QStringLiteral("Introduceti Cod SAF-T (Deducere 50%)  ")},
         {QStringLiteral("TAXCODENEDED100"), QStringLiteral("Introduceti Cod SAF-T (Fara deducere 100%)  ")},
         {QStringLiteral("TAXCODEPR"), QStringLiteral("Introduceti Cod SAF-T (Deducere cu prorata)  ")},
         {QStringLiteral("TAXCODENOTKNOWN"), QStringLiteral("Introduceti Cod SAF-T (Deducere  necunoscuta cu prorata)  ")},
         {QStringLiteral("TAXCODENEDED50"), QStringLiteral("Introduceti Cod SAF-T (Fara deducere 50%)  ")}},
        {QStringLiteral("CODTAXA"), QStringLiteral("EXPLICATII"), QStringLiteral("TAXCODE")},
        QStringLiteral("ID"),
    };
    return k;
}

// The order differs from the texts of purchaseCodes(): TAXCODENEDED50 is fifth here and last
// there. Match the two by name, not by position.
const QStringList& regimeColumns()
{
    static const QStringList c{QStringLiteral("TAXCODE"),         QStringLiteral("TAXCODEDED50PR"),
                               QStringLiteral("TAXCODEDED50PRNOTKNOWN"), QStringLiteral("TAXCODEDED50"),
                               QStringLiteral("TAXCODENEDED50"),  QStringLiteral("TAXCODENEDED100"),
                               QStringLiteral("TAXCODEPR"),       QStringLiteral("TAXCODENOTKNOWN")};
    return c;
}

// Returns whether the row was saved and, if a certain box is to blame, its column for the focus. A
// failed read, a declined confirmation or another database error returns no column.
VatCodeSaveResult saveVatCode(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                              shell::Mesaje& mesaje, const shell::WorkingContext& ctx, const VatCodeKind& kind,
                              const VatCodeFields& f)
{
    // The first empty column in the order of the kind's list ends the save, so the user gets one
    // message at a time. Text made only of spaces counts as empty.
    for (const auto& [column, message] : kind.required)
        if (f.texts.value(column).trimmed().isEmpty()) {
            mesaje.eroare(kind.title, message);
            return {false, column};
        }
    const QString code = f.texts.value(QStringLiteral("CODTAXA")).trimmed();
    const QString duplicateText =
        QStringLiteral("Codul de taxa  %1 exista deja. Codul taxei trebuie sa fie unic !!!").arg(code);
    bool exists = false;
    // Editing row 7 without changing its code passes 7 and so does not clash with itself. A new
    // code has no row to leave out and passes -1.
    if (!shell::readScoped(rTr, mesaje, QString(), [&] { exists = duplicate(db, rTr, kind, code, f.modificare == 1 ? f.id : -1); }))
        return {};
    if (exists) {
        mesaje.eroare(kind.title, duplicateText);
        return {false, QStringLiteral("CODTAXA")};
    }
    if (!mesaje.confirma(kind.saveTitle, QStringLiteral("Sigur salvez taxa in baza de date")))
        return {};
    // The write is spelled out here because the catch needs the exception itself to tell a
    // duplicate key from other errors. ConfirmaTranzactie stands inside the try, so a failure
    // there is handled like one in write().
    try {
        shell::RestartTranzactie(wTr);
        write(db, wTr, ctx, kind, f);
        shell::ConfirmaTranzactie(wTr);
        return {true, {}};
    } catch (const std::exception& e) {
        // Comes before the messages, so the transaction does not wait for the user to close them.
        shell::AnuleazaTranzactie(wTr);
        // another user saved the same code since the check
        if (isDuplicateKey(e)) {
            mesaje.eroare(kind.title, duplicateText);
            return {false, QStringLiteral("CODTAXA")};
        }
        mesaje.eroare(QString(), shell::MesajEroareBD(e));
        return {};
    }
}

// Returns false both when the user declines and when the write fails. An id that is already gone
// matches no row, which SQL does not treat as an error.
bool deleteVatCode(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                   const VatCodeKind& kind, int id)
{
    if (!mesaje.confirma(kind.deleteTitle, QStringLiteral("Sigur sterg  taxa din baza de date")))
        return false;
    return shell::ScrieInBaza(wTr, mesaje, QString(), [&] {
        Query q(wTr);
        q.setSql(QStringLiteral("delete from %1 where ID = :ID").arg(kind.table));
        q.set(QStringLiteral("ID"), id);
        q.execute();
    });
}

// Leaves the query open for the caller to read, so its transaction must still be running then.
void openVatCodeList(platform::db::Query& q, const VatCodeKind& kind, int filterOption, const QString& filterText)
{
    // An index outside the list, such as -1 from a combo with no selection, falls back to the
    // first filter column.
    const QString column = kind.filterColumns.value(filterOption, kind.filterColumns.front());
    // Column names cannot be bound as parameters, so they come from the kind, and only the filter
    // text is bound. arg() applies to the second string alone. The SQL lowers just the column, so
    // the pattern has to arrive in lower case.
    q.setSql(listSql(kind) + QStringLiteral("where lower(v.%1) like :P order by v.%2").arg(column, kind.orderBy));
    q.set(QStringLiteral("P"), likePrefix(filterText));
    q.open();
}

// Looks for the whole code, ignoring case and outer spaces, and returns nullopt if there is none.
// Only the first row is read, which relies on the uniqueness that saveVatCode checks.
std::optional<CodTva> findVatCode(platform::db::Database& db, platform::db::Transaction& tr, const VatCodeKind& kind,
                                  const QString& codTaxa)
{
    Query q(tr);
    q.setSql(listSql(kind) + QStringLiteral("where lower(v.CODTAXA) = lower(:C)"));
    q.set(QStringLiteral("C"), codTaxa.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    // The lambda reads from the open query, so the conversion must finish before q goes out of
    // scope.
    return codTva(kind, [&](const QString& f) { return q.field(f).value(); });
}

// Takes a function instead of a row, so a grid row and a query row are converted alike. It must
// know the aliases of listSql: BAZA and TVA are journal numbers, IDBAZA and IDTVA the ids. A null
// value becomes 0 or an empty string.
CodTva codTva(const VatCodeKind& kind, const std::function<QVariant(const QString& field)>& value)
{
    CodTva c;
    c.id = value(QStringLiteral("ID")).toInt();
    c.idBaza = value(QStringLiteral("IDBAZA")).toInt();
    c.idTva = value(QStringLiteral("IDTVA")).toInt();
    c.codTaxa = value(QStringLiteral("CODTAXA")).toString().trimmed();
    c.cotaTva = value(QStringLiteral("COTATVA")).toDouble();
    c.baza = value(QStringLiteral("BAZA")).toString();
    c.tva = value(QStringLiteral("TVA")).toString();
    // The texts are keyed by column name, so CODTAXA, which both kinds list, is found here as well
    // as in codTaxa.
    for (const QString& t : kind.texts)
        c.coduri.insert(t, value(t).toString().trimmed());
    return c;
}

} // namespace setup
