/*
 * Decides whether an issued invoice may be deleted or cancelled, and carries out either one as a
 * series of SQL statements. The two refusal functions only read: they return the first refusal as
 * a title and text, or nothing when every check passes. The two removal functions repeat none of
 * those checks, so a caller has to ask first. Both begin with stergeLiniile and then treat the
 * number series, the journals and the header in their own way. No function here begins or commits
 * a transaction, so the statements stand or fall together with the caller's.
 */
#include "sales/invoice_delete.h"

#include "platform/db/query.h"
#include "shell/text/month_dates.h"

#include <QTime>

namespace sales {

namespace {

const QString kTitlu = QStringLiteral("Dosar facturi emise");
const QString kVanzari = QStringLiteral("Vanzari");

// A null id and a stored 0 both come out as 0, which the removal functions take as "no note to
// delete".
int idNota(const FacturaEmisa& f) { return f.idJurnCont.isNull() ? 0 : f.idJurnCont.toInt(); }

// Finds the invoice's open item in DOCUMENTE and returns that row's own IDDOC, or 0 when there is
// none.
int partida(platform::db::Transaction& tr, int idDoc) {
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDDOCFACT = :iddoc"));
    q.set("iddoc", idDoc);
    q.open();
    return q.eof() ? 0 : q.field("IDDOC").asInt();
}

// The statement passed in has to name its parameter :id, since that is the name bound here.
bool exista(platform::db::Transaction& tr, const char* sql, int id) {
    platform::db::Query q(tr);
    q.setSql(QString::fromLatin1(sql));
    q.set("id", id);
    q.open();
    return !q.eof();
}

// e-Factura states 4, 1, 2 keep the invoice; `actiunea` is "stearsa" or "anulata".
std::optional<Refuz> refuzEfactura(int stare, const QString& actiunea) {
    // The verb is put into the sentence here, so state 4 with "anulata" ends in "transmisa in
    // E-factura. Nu poate fi anulata !!!". A state other than 4, 1 or 2 gives no refusal.
    const QString capat = QStringLiteral(". Nu poate fi ") + actiunea + QStringLiteral(" !!!");
    if (stare == 4) return Refuz{kTitlu, QStringLiteral("Factura este valida si transmisa in E-factura") + capat};
    if (stare == 1) return Refuz{kTitlu, QStringLiteral("Factura este  transmisa in E-factura") + capat};
    if (stare == 2) return Refuz{kTitlu, QStringLiteral("Factura este in prelucrare  in E-factura") + capat};
    return std::nullopt;
}

// Collections and bank financings of the open item keep the invoice.
std::optional<Refuz> refuzTrezorerie(platform::db::Transaction& tr, int idDoc, const QString& actiunea) {
    // Collections and financings refer to the id of the DOCUMENTE row, not to the invoice's own
    // idDoc, hence this extra lookup. Searching them by idDoc would miss the payments or find
    // those of another item.
    const int id = partida(tr, idDoc);
    const QString nu = QStringLiteral(" !!! Nu poate fi ") + actiunea + QStringLiteral(" !!!");
    if (exista(tr, "select first 1 1 from PTREZORERIE where IDDOCFACT = :id", id))
        return Refuz{kTitlu, QStringLiteral("Factura este implicata in trezorerie") + nu +
                                 QStringLiteral("Stergeti incasarea ca sa puteti sterge factura !!!")};
    if (exista(tr, "select first 1 1 from FINANTAREFACT where IDDOCFACT = :id", id))
        return Refuz{kTitlu, QStringLiteral("Factura este implicata in finantari banca") + nu +
                                 QStringLiteral("Stergeti finantarea ca sa puteti sterge factura !!!")};
    return std::nullopt;
}

// Runs one statement with named values; the map's keys are the parameter names without the colon.
// The number of rows touched is not reported, so a statement that matches nothing passes silently.
void executa(platform::db::Transaction& tr, const QString& sql, const QVariantMap& valori) {
    platform::db::Query q(tr);
    q.setSql(sql);
    // The temporary byte array lives until the end of the whole call expression, so the pointer
    // stays valid while setVariant runs.
    for (auto it = valori.cbegin(); it != valori.cend(); ++it) q.setVariant(it.key().toLatin1().constData(), it.value());
    q.execute();
}

// The rows both operations remove before the series and the journal.
void stergeLiniile(platform::db::Transaction& tr, const FacturaEmisa& f) {
    const QVariantMap id{{QStringLiteral("iddoc"), f.idDoc}};
    executa(tr, QStringLiteral("delete from IESSERVICII where IDDOC = :iddoc"), id);
    // The procedure is called while the invoice's OUTART rows are still in place; they are deleted
    // three statements later.
    executa(tr, QStringLiteral("execute procedure UPDATE_DISPOZITIA(:iddoc)"), id);
    executa(tr, QStringLiteral("delete from REZOLVCOM where IDDOC = :iddoc"), id);
    executa(tr, QStringLiteral("delete from REZOLVCOMSERV where IDDOC = :iddoc"), id);
    executa(tr, QStringLiteral("delete from OUTART where IDDOC = :iddoc"), id);
    executa(tr, QStringLiteral("delete from AVANSURICONTABILE where IDDOC = :iddoc"), id);
    // The serial rows are kept and only lose their sale data. IDDOCFACT is both the filter and one
    // of the columns cleared, so afterwards the rows can no longer be found through the invoice.
    executa(tr,
            QStringLiteral("update SERIIUNICE set NRFACTURA = null, DATAVINZ = null, CLIENT = null, IDPARTENER = null, "
                           "IDDOCFACT = null, ISFACTURAT = null, IDOPERATOR = null, IDINDEX = null where IDDOCFACT = :iddoc"),
            id);
}

// Builds the name of a monthly table from the month padded to two digits and the year: JURNCONT
// with "3" and "2024" gives JURNCONT032024. The name is joined into the SQL text because a table
// name cannot be bound as a parameter.
QString tabelaLunii(const char* baza, const QString& luna, const QString& an) {
    return QLatin1String(baza) + luna.rightJustified(2, u'0') + an;
}

}  // namespace

// The order decides which message appears when several reasons apply. The month and e-Factura
// tests work on the values passed in, before the treasury queries are run.
std::optional<Refuz> refuzStergere(platform::db::Transaction& rTr, const FacturaEmisa& f, const ContextStergere& c) {
    if (!shell::DataInLuna(c.luna, c.an, f.data)) return Refuz{kTitlu, QStringLiteral("Nu sunteti in luna curenta")};
    if (auto r = refuzEfactura(f.statusRoFact, QStringLiteral("stearsa"))) return r;
    if (auto r = refuzTrezorerie(rTr, f.idDoc, QStringLiteral("stearsa"))) return r;
    if (!f.idJurnCont.isNull() && !c.areDrept(1109))
        return Refuz{kVanzari, QStringLiteral(" Documentul a fost validat in contabilitate  !!!Nu se mai poate modifica sau sterge !!!")};
    // With a note present, this point is reached only by a user who holds right 1109. The refusal
    // needs all the conditions at once: the restriction is on, autorizare is 0 and right 1207 is
    // missing.
    if (!f.idJurnCont.isNull() && c.restrictieModificare && f.autorizare == 0 && !c.areDrept(1207))
        return Refuz{kVanzari, QStringLiteral("Pentru a modifica documentul va trebuie autorizare !!! Cu click dreapta la "
                                              "\"Solicita autorizare pentru modificare/stergere document\" ")};
    return std::nullopt;
}

// Here e-Factura is tested before the month, so an invoice in state 4 from another month gets the
// e-Factura message, while refuzStergere would report the month. Right 1109 is checked before the
// treasury, and no authorisation is asked for.
std::optional<Refuz> refuzAnulare(platform::db::Transaction& rTr, const FacturaEmisa& f, const ContextStergere& c) {
    if (auto r = refuzEfactura(f.statusRoFact, QStringLiteral("anulata"))) return r;
    if (!shell::DataInLuna(c.luna, c.an, f.data)) return Refuz{kTitlu, QStringLiteral("Nu sunteti in luna curenta")};
    if (!f.idJurnCont.isNull() && !c.areDrept(1109))
        return Refuz{kVanzari, QStringLiteral(" Documentul a fost validat in contabilitate  !!! Nu aveti drepturi de anulare !!!")};
    return refuzTrezorerie(rTr, f.idDoc, QStringLiteral("anulata"));
}

// The values of luna and an pick the monthly tables to delete from, so they have to be the same
// month that refuzStergere compared with the invoice's date.
void stergeFactura(platform::db::Transaction& wTr, const FacturaEmisa& f, const QString& luna, const QString& an) {
    const QVariantMap id{{QStringLiteral("iddoc"), f.idDoc}};
    stergeLiniile(wTr, f);
    // The number is marked only in a row whose IDINDEXDOC is null or 0; a row with another value
    // there stays as it is.
    executa(wTr, QStringLiteral("update SERIIGENERATENEW set ISANULAT = 1 where SERIE = :serie and NRSERIE = :nr and coalesce(IDINDEXDOC, 0) = 0"),
            {{QStringLiteral("serie"), f.seria}, {QStringLiteral("nr"), f.nrDoc}});
    executa(wTr, QStringLiteral("delete from OUTART where IDDOC = :iddoc"), id);
    // Without a note the whole block is skipped, so the journals are never searched for note 0.
    if (const int nota = idNota(f)) {
        const QVariantMap n{{QStringLiteral("nota"), nota}};
        executa(wTr, QStringLiteral("delete from ") + tabelaLunii("JURNCONT", luna, an) + QStringLiteral(" where IDJURNCONT = :nota"), n);
        // A second pass by document removes journal rows of this invoice that carry a different
        // note id.
        executa(wTr, QStringLiteral("delete from ") + tabelaLunii("JURNCONT", luna, an) + QStringLiteral(" where IDDOC = :iddoc"), id);
        executa(wTr, QStringLiteral("delete from ") + tabelaLunii("JURNGEST", luna, an) + QStringLiteral(" where IDJURNCONT = :nota"), n);
        executa(wTr, QStringLiteral("delete from JURNALTVA where IDJURNCONT = :nota"), n);
    }
    executa(wTr, QStringLiteral("delete from DOCIES where IDDOC = :iddoc"), id);
    // This is the row partida looks up. Once it is gone, refuzTrezorerie can no longer reach the
    // payments through it, so the checks have to come before the removal.
    executa(wTr, QStringLiteral("delete from DOCUMENTE where IDDOCFACT = :iddoc"), id);
}

void anuleazaFactura(platform::db::Transaction& wTr, const FacturaEmisa& f, const QString& luna, const QString& an,
                     const QString& operatorNume) {
    const QVariantMap id{{QStringLiteral("iddoc"), f.idDoc}};
    stergeLiniile(wTr, f);
    // The date and time come from this machine's clock, not from the database server.
    executa(wTr,
            QStringLiteral("update SERIIGENERATENEW set ISANULAT = 1, ISALOCAT = 'T', OPERATOR = :op, DATAOP = :azi, ORAOP = :acum "
                           "where coalesce(IDINDEXDOC, 0) = 0 and NRSERIE = :nr and SERIE = :serie"),
            {{QStringLiteral("op"), operatorNume}, {QStringLiteral("azi"), QDate::currentDate()},
             {QStringLiteral("acum"), QTime::currentTime()}, {QStringLiteral("nr"), f.nrDoc}, {QStringLiteral("serie"), f.seria}});
    executa(wTr, QStringLiteral("delete from OUTART where IDDOC = :iddoc"), id);
    if (const int nota = idNota(f)) {
        const QVariantMap n{{QStringLiteral("nota"), nota}};
        executa(wTr, QStringLiteral("delete from ") + tabelaLunii("JURNCONT", luna, an) + QStringLiteral(" where IDJURNCONT = :nota"), n);
        executa(wTr, QStringLiteral("delete from JURNALTVA where IDJURNCONT = :nota"), n);
    }
    executa(wTr, QStringLiteral("delete from DOCUMENTE where IDDOCFACT = :iddoc"), id);
    // Only the flag and the four amounts are written, so the other header columns keep their
    // values.
    executa(wTr, QStringLiteral("update DOCIES set ISANULAT = 1, VALFTVA = 0, VALTVA = 0, VALCTVA = 0, VALINVALUTA = 0 where IDDOC = :iddoc"),
            id);
}

}  // namespace sales
