/*
 * Applies one correction at a time to issued invoices through direct updates, without loading
 * their lines. Most edits pair a list of SQL statements with a map of named values, and a shared
 * loop runs them invoice by invoice, adding that invoice's id. The same fact is often stored in
 * several tables, so an edit updates the header, the open item and the lines together; the
 * caller's transaction is what keeps those copies in step. Nothing here commits or rolls back.
 * Linking to a series and recomputing the euro rate first read a row and write nothing if it is
 * absent.
 */
#include "sales/invoice_bulk_edit.h"

#include "platform/db/query.h"

#include <QHash>
#include <QTime>

#include <cmath>

namespace sales {

namespace {

// Binds just the values whose ":key" occurs in the statement, so one map can serve several
// statements that use different parameters. The test is a plain, case-sensitive substring search:
// a key "id" would also match ":iddoc", so no key may be the beginning of another parameter's name
// in a statement that lacks the shorter one.
void executa(platform::db::Transaction& tr, const QString& sql, const QVariantMap& valori) {
    platform::db::Query q(tr);
    q.setSql(sql);
    for (auto it = valori.cbegin(); it != valori.cend(); ++it)
        if (sql.contains(u':' + it.key())) q.setVariant(it.key().toLatin1().constData(), it.value());
    q.execute();
}

// The map is taken by value because the loop overwrites its "iddoc" entry for each invoice; the
// caller's map stays untouched. All statements of one invoice run, in list order, before the next
// invoice starts.
void peFiecare(platform::db::Transaction& tr, const QList<FacturaSelectata>& facturi, const QStringList& instructiuni,
               QVariantMap valori) {
    for (const FacturaSelectata& f : facturi) {
        valori[QStringLiteral("iddoc")] = f.idDoc;
        for (const QString& sql : instructiuni) executa(tr, sql, valori);
    }
}

MarcajFacturi m(std::initializer_list<const char*> sql, QVariantMap valori = {}) {
    MarcajFacturi r;
    for (const char* s : sql) r.instructiuni << QString::fromLatin1(s);
    r.valori = std::move(valori);
    return r;
}

// In the default floating-point mode nearbyint sends halves to the even neighbour: 0.125 becomes
// 0.12 and 0.375 becomes 0.38.
double laCentPar(double x) { return std::nearbyint(x * 100.0) / 100.0; }

}  // namespace

const MarcajFacturi& marcaj(const QString& comanda) {
    // Built once, on the first call, and not modified afterwards, so the returned references stay
    // valid. The captions are the lookup keys and must match the menu exactly, including the
    // trailing dots and the space before them. DOCIES is keyed by IDDOC, while DOCUMENTE and
    // JURNALTVA reach the same invoice through IDDOCFACT. Approving printing sets two flags, and
    // withdrawing the approval clears APROBARE alone.
    static const QHash<QString, MarcajFacturi> marcaje{
        {QStringLiteral("Da"), m({"update DOCIES set ISDECLARATIE = 1 where IDDOC = :iddoc"})},
        {QStringLiteral("Nu"), m({"update DOCIES set ISDECLARATIE = 0 where IDDOC = :iddoc"})},
        {QStringLiteral("Aproba tiparirea  ..."), m({"update DOCIES set APROBARE = 1, TIPARESTEFACTURA = 1 where IDDOC = :iddoc"})},
        {QStringLiteral("Dezaproba tiparirea ..."), m({"update DOCIES set APROBARE = 0 where IDDOC = :iddoc"})},
        {QStringLiteral("Fara restrictii la tiparire ..."), m({"update DOCIES set TIPARESTEFACTURA = 1 where IDDOC = :iddoc"})},
        {QStringLiteral("Marcheaza ca export"), m({"update DOCIES set EXPORT = 'T' where IDDOC = :iddoc"})},
        {QStringLiteral("Marcheaza ca livrari interne"), m({"update DOCIES set EXPORT = null where IDDOC = :iddoc"})},
        // the VAT journal's rows follow the invoice in both directions
        {QStringLiteral("Factura cu tva la incasare ..."),
         m({"update DOCIES set TVALAINCASARE = 1 where IDDOC = :iddoc",
            "update DOCUMENTE set TVALAINCASARE = 1 where IDDOCFACT = :iddoc",
            "update JURNALTVA set TVALAINCASARE = 1 where IDDOCFACT = :iddoc"})},
        {QStringLiteral("Factura fara tva la incasare ..."),
         m({"update DOCIES set TVALAINCASARE = 0 where IDDOC = :iddoc",
            "update DOCUMENTE set TVALAINCASARE = 0 where IDDOCFACT = :iddoc",
            "update JURNALTVA set TVALAINCASARE = 0 where IDDOCFACT = :iddoc"})},
        {QStringLiteral("Marcheaza ca vanzare din activitatea principala"),
         m({"update DOCIES set BAZAPRINCIPALA = 1 where IDDOC = :iddoc"})},
        {QStringLiteral("Marcheaza ca vanzare din alte activitati"), m({"update DOCIES set BAZAPRINCIPALA = 0 where IDDOC = :iddoc"})},
        {QStringLiteral("Aplica factura vizibila ..."),
         m({"update DOCIES set INVIZIBIL = 0 where IDDOC = :iddoc", "update DOCUMENTE set INVIZIBIL = 0 where IDDOCFACT = :iddoc"})},
        {QStringLiteral("Aplica factura invizibila ..."),
         m({"update DOCIES set INVIZIBIL = 1 where IDDOC = :iddoc", "update DOCUMENTE set INVIZIBIL = 1 where IDDOCFACT = :iddoc"})},
    };
    static const MarcajFacturi nimic;
    const auto it = marcaje.constFind(comanda);
    // An unknown caption yields an empty mark, and aplicaMarcaj then runs no statement and raises
    // no error.
    return it == marcaje.cend() ? nimic : *it;
}

void aplicaMarcaj(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const MarcajFacturi& mc) {
    peFiecare(wTr, facturi, mc.instructiuni, mc.valori);
}

namespace {
// Writes the date and the day count to the open item and to the header, so the two tables agree
// after either due-date edit.
void scrieScadenta(platform::db::Transaction& wTr, const FacturaSelectata& f, const QDate& scadenta, int zile) {
    const QVariantMap v{{QStringLiteral("iddoc"), f.idDoc}, {QStringLiteral("scad"), scadenta}, {QStringLiteral("zile"), zile}};
    executa(wTr, QStringLiteral("update DOCUMENTE set DATASCADENTEI = :scad, NRZILE = :zile where IDDOCFACT = :iddoc"), v);
    executa(wTr, QStringLiteral("update DOCIES set SCADENTA = :scad, NRZILE = :zile where IDDOC = :iddoc"), v);
}
}  // namespace

void aplicaScadentaZile(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, double zile) {
    // The date and the stored count both use the rounded number, so they cannot disagree. An entry
    // of 2.5 on an invoice of 30 January gives 1 February and NRZILE 2; 3.5 would count as 4 days.
    const int z = int(std::nearbyint(zile));
    for (const FacturaSelectata& f : facturi) scrieScadenta(wTr, f, f.data.addDays(z), z);
}

void aplicaScadentaData(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QDate& data) {
    // Only the day count is held at 0; the date is written as given. An invoice of 10 March with a
    // due date of 5 March gets that date and NRZILE 0.
    for (const FacturaSelectata& f : facturi) scrieScadenta(wTr, f, data, int(std::max<qint64>(0, f.data.daysTo(data))));
}

void aplicaListaTva(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const CodTva& c) {
    // One map feeds three statements: the header takes just the list id and the tax code, while
    // goods and service lines take the full set. The rate on the lines changes here, but no value
    // column is recomputed.
    const QVariantMap v{{QStringLiteral("idlista"), c.idLista},       {QStringLiteral("codtaxa"), c.codLista.trimmed()},
                        {QStringLiteral("cota"), c.cota},             {QStringLiteral("efact"), c.codEfact.trimmed()},
                        {QStringLiteral("motiv"), c.motivExceptie.trimmed()}, {QStringLiteral("baza"), c.idJurnBaza},
                        {QStringLiteral("tva"), c.idJurnTva},         {QStringLiteral("saft"), c.codSaft.trimmed()},
                        {QStringLiteral("taxtype"), c.taxType.trimmed()}};
    peFiecare(wTr, facturi,
              {QStringLiteral("update DOCIES set IDLISTA = :idlista, CODTAXA = :codtaxa where IDDOC = :iddoc"),
               QStringLiteral("update OUTART set IDLISTA = :idlista, COTATVA = :cota, CODEFECTURA = :efact, MOTIVSCUTIRE = :motiv, "
                              "IDJURNBAZA = :baza, IDJURNTVA = :tva, CODSAFT = :saft, TAXTYPE = :taxtype, CODTAXA = :codtaxa "
                              "where IDDOC = :iddoc"),
               QStringLiteral("update IESSERVICII set IDLISTA = :idlista, COTATVA = :cota, CODEFACTURA = :efact, "
                              "MOTIVSCUTIRE = :motiv, IDJURNBAZA = :baza, IDJURNTVA = :tva, CODSAFT = :saft, TAXTYPE = :taxtype, "
                              "CODTAXA = :codtaxa where IDDOC = :iddoc")},
              v);
}

// The first element is the label, the second the code stored with it. Since codIncasare searches
// this same list, a mode added here is found there too.
const QList<QPair<QString, QString>>& moduriIncasare() {
    static const QList<QPair<QString, QString>> m{
        {QStringLiteral("Numerar"), QStringLiteral("10")},      {QStringLiteral("Transfer bancar"), QStringLiteral("42")},
        {QStringLiteral("Card bancar"), QStringLiteral("48")},  {QStringLiteral("Cec bancar"), QStringLiteral("20")},
        {QStringLiteral("Plata online"), QStringLiteral("68")}, {QStringLiteral("Compensare"), QStringLiteral("97")},
        {QStringLiteral("Bilet la ordin"), QStringLiteral("60")}};
    return m;
}

// The label must match exactly, without trimming; "Cec bancar" gives "20" and an unknown label
// gives an empty string.
QString codIncasare(const QString& mod) {
    for (const auto& p : moduriIncasare())
        if (p.first == mod) return p.second;
    return {};
}

void aplicaModIncasare(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QString& cod,
                       const QString& mod) {
    // The code and the label are stored as passed, apart from trimming. They are not checked
    // against moduriIncasare, so the caller must supply a matching pair.
    peFiecare(wTr, facturi, {QStringLiteral("update DOCIES set CODINCASARE = :cod, DESCRINCAS = :mod where IDDOC = :iddoc")},
              {{QStringLiteral("cod"), cod.trimmed()}, {QStringLiteral("mod"), mod.trimmed()}});
}

void aplicaContClient(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, int idCont) {
    QList<FacturaSelectata> neprelucrate;
    // Invoices marked "T" are left out silently, so the caller gets no sign of how many were
    // skipped. For the others the account changes in all four tables together.
    for (const FacturaSelectata& f : facturi)
        if (f.isOperat.trimmed() != QLatin1String("T")) neprelucrate << f;
    peFiecare(wTr, neprelucrate,
              {QStringLiteral("update DOCUMENTE set IDCONT = :cont where IDDOCFACT = :iddoc"),
               QStringLiteral("update DOCIES set IDCONTCLIENT = :cont where IDDOC = :iddoc"),
               QStringLiteral("update OUTART set IDCONTCLIENT = :cont where IDDOC = :iddoc"),
               QStringLiteral("update IESSERVICII set IDCONTCLIENT = :cont where IDDOC = :iddoc")},
              {{QStringLiteral("cont"), idCont}});
}

void aplicaIncadrare(platform::db::Transaction& wTr, const QList<FacturaSelectata>& facturi, const QString& incadrare) {
    peFiecare(wTr, facturi, {QStringLiteral("update DOCIES set INCADRARE = :inc where IDDOC = :iddoc")},
              {{QStringLiteral("inc"), incadrare}});
}

void leagaDeSerie(platform::db::Transaction& wTr, const FacturaSelectata& f, const QString& operatorNume) {
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("select first 1 ID from SERIIGENERATENEW where SERIE = :serie and NRSERIE = :nr "
                            "and TIPDOCUMENT = 'Factura' and ISALOCAT is null"));
    q.set("serie", f.seria).set("nr", f.nrDoc);
    q.open();
    // No unallocated row for this series and number means there is nothing to link, and the
    // invoice stays as it is.
    if (q.eof()) return;
    // The id is copied out before the query is closed, and the update then addresses that one row
    // by its key. DATAOP and ORAOP come from the clock of the machine running the program, not
    // from the database.
    const int id = q.field("ID").asInt();
    q.close();
    executa(wTr,
            QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T', IDPARTENER = :part, OPERATOR = :op, DATAOP = :azi, "
                           "ORAOP = :acum, PARTENER = :nume where ID = :id"),
            {{QStringLiteral("part"), f.idClient}, {QStringLiteral("op"), operatorNume},
             {QStringLiteral("azi"), QDate::currentDate()}, {QStringLiteral("acum"), QTime::currentTime()},
             {QStringLiteral("nume"), f.client}, {QStringLiteral("id"), id}});
}

bool recalculeazaCursEuro(platform::db::Transaction& wTr, const FacturaSelectata& f) {
    // Only invoices still at rate 1 are converted, so one that already carries another rate keeps
    // it.
    if (f.curs != 1) return false;
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("select CURS from CURSVALNEW where DATACURS = :d and SIMBOL = 'EUR'"));
    q.set("d", f.data);
    q.open();
    const double curs = q.eof() ? 1 : q.field("CURS").asDouble();
    q.close();
    // A missing rate row was turned into 1 above and ends here too. Stopping at 0 also keeps the
    // divisions below from dividing by zero.
    if (curs == 1 || curs == 0) return false;
    const QVariantMap v{{QStringLiteral("iddoc"), f.idDoc}, {QStringLiteral("curs"), curs},
                        {QStringLiteral("val"), laCentPar(f.valFtva / curs)}};
    // Order matters: the line statements that divide by CURSVALUTAR need the new rate already
    // stored by the earlier ones. The header value is computed here and rounded, so 100 at a rate
    // of 4.95 gives 20.20, while the line values are divided in the database with no rounding in
    // the statement.
    for (const char* sql : {"update DOCIES set CURSVAL = :curs, VALINVALUTA = :val where IDDOC = :iddoc",
                            "update OUTART set CURSVALUTAR = :curs where IDDOC = :iddoc",
                            "update IESSERVICII set CURSVALUTAR = :curs where IDDOC = :iddoc",
                            "update OUTART set VALINVALUTA = VALOAREVINZ / CURSVALUTAR, PRETINVALUTA = PREVINZFTVA / CURSVALUTAR "
                            "where IDDOC = :iddoc",
                            "update IESSERVICII set VALINVALUTA = VALOARE / CURSVALUTAR, PRETINVALUTA = PRETUNITAR / CURSVALUTAR "
                            "where IDDOC = :iddoc"})
        executa(wTr, QString::fromLatin1(sql), v);
    return true;
}

}  // namespace sales
