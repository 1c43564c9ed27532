/*
 * Turns the totals of a cash-register report into a MONETARE row and its posted note, and removes
 * both again. The three Din... functions recompute the amounts as boxes are typed, and the two
 * Cauta... functions resolve the VAT code and the accounts. SalveazaMonetar checks first, then
 * writes the row and its journal lines together, and afterwards has the VAT journal rebuilt. The
 * idJurnCont ties the row, its lines and its JURNALTVA rows together. The journal table is picked
 * by the working month's suffix, so the document date must lie in that month.
 */
#include "ledger/cash_z_reports.h"
#include "ledger/journal_writer.h"
#include "ledger/month_end_common.h"
#include "ledger/vat_journal.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

#include <QTime>
#include <cmath>

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Monetare");
const QString kMon = QStringLiteral("MON");

// Returns the first failing check's message, or an empty text when the report may be saved.
// laNumar becomes true just for a missing number, so the caller can send the focus back to that
// box.
QString verifica(const Monetar& m, const shell::WorkingContext& ctx, bool* laNumar)
{
    *laNumar = false;
    if (m.nrDoc.trimmed().isEmpty()) {
        *laNumar = true;
        return QStringLiteral("Introduceti nr. monetarului !!!");
    }
    if (!m.data.isValid())
        return QStringLiteral("Introduceti data monetarului !!!");
    // The lines go into the journal table of the working month; a date from another month would
    // leave them in a table that does not match it.
    if (!shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, m.data))
        return QStringLiteral("Trebuie introdus luna si anul corect");
    if (m.idContCasa == 0)
        return QStringLiteral("Introduceti contul de casa !!!");
    if (m.idContVenit == 0)
        return QStringLiteral("Introduceti contul de venit !!!");
    // Zero is refused because the base line is posted in every case; a negative value passes.
    if (m.valFtva == 0)
        return QStringLiteral("Introduceti valoarea fara tva !!!");
    // The VAT account is needed only when a VAT line will be posted, so a report without VAT may
    // leave it at 0.
    if (m.valTva != 0 && m.idContTva == 0)
        return QStringLiteral("Introduceti cont de tva colectat !!!");
    return {};
}

// Binds the parameters that the insert and the update have in common. ID is bound by the caller,
// and IDJURNCONT only for the insert, since a change keeps the number the note already has.
void legaMonetarul(platform::db::Query& q, const Monetar& m, const shell::WorkingContext& ctx)
{
    // The table gets a whole rate, so 2.5 is stored as 2 and 3.5 as 4. The journal line and the
    // VAT rebuild still receive the unrounded rate.
    q.set("COTATVA", static_cast<int>(std::nearbyint(m.cotaTva)));   // ties to even
    q.set("NRDOC", m.nrDoc.trimmed());
    q.set("DATADOC", m.data);
    q.set("NRAMEF", m.nrAmef.trimmed());
    q.set("NRBONURI", m.nrBonuri);
    q.set("VALCTVA", m.valCtva);
    q.set("VALFTVA", m.valFtva);
    q.set("VALTVA", m.valTva);
    q.set("IDCONTCASA", m.idContCasa);
    q.set("IDCONTVENIT", m.idContVenit);
    q.set("IDCONTTVA", m.idContTva);
    q.set("IDJURNBAZA", m.idJurnBaza);
    q.set("IDJURNTVA", m.idJurnTva);
    q.set("IDNOTA", m.idNota);
    q.set("EXPLICATII", m.explicatii.trimmed());
    q.set("LUNA", m.data.month());
    q.set("ANUL", m.data.year());
    q.set("OPERATOR", ctx.NumePrenumeUtilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("IDLISTA", m.idLista);
    q.set("CODLISTA", m.codLista.trimmed());
    q.set("CODSAFT", m.codSaft.trimmed());
    q.set("TAXTYPE", m.taxType.trimmed());
}

// Runs inside the caller's write. A table name cannot be a bound parameter, so it is put into the
// text, and callers pass it through checkedIdentifier first.
void stergeLiniile(platform::db::Transaction& tr, const QString& jurnal, int idJurnCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where IDJURNCONT=:id").arg(jurnal));
    q.set("id", idJurnCont);
    q.execute();
}

} // namespace

// VAT is the remainder and not a rounded product, so net and VAT add up to the typed total. For
// 119 at 19 percent the net is 119 / 1.19 = 100 and the VAT 19.
SumeMonetar DinValoareCuTva(double cuTva, double cota)
{
    const double faraTva = RotunjireParaLaSutimi(cuTva / (1 + cota / 100));
    return {cuTva, faraTva, cuTva - faraTva};
}

// Here the VAT is the rounded figure and the total follows from it: 100 at 19 percent gives 19 and
// 119.
SumeMonetar DinValoareFaraTva(double faraTva, double cota)
{
    const double tva = RotunjireParaLaSutimi(cota / 100 * faraTva);
    return {faraTva + tva, faraTva, tva};
}

// A typed VAT is kept even when it differs from the rate. The net stays and the total follows: 100
// net with 18.99 typed gives 118.99.
SumeMonetar DinTva(const SumeMonetar& s, double tva)
{
    return {s.faraTva + tva, s.faraTva, tva};
}

// Finds the code whatever the case it is typed in. Both joins are inner, so a code whose base or
// VAT journal is not in NOMJURNALE comes back as nullopt, just like an unknown code.
std::optional<CodTvaLivrare> CautaCodTvaLivrare(platform::db::Transaction& tr, const QString& cod)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.*, b.NRJURNAL as NRJURNBAZA, c.NRJURNAL as NRJURNTVA from TVALIVRARI a "
                            "join NOMJURNALE b on b.IDJURNAL = a.IDBAZA join NOMJURNALE c on c.IDJURNAL = a.IDTVA "
                            "where lower(a.CODTAXA) = :cod"));
    q.set("cod", cod.trimmed().toLower());
    q.open();
    if (q.eof())
        return std::nullopt;
    CodTvaLivrare c;
    c.id = q.field("ID").asInt();
    c.idBaza = q.field("IDBAZA").asInt();
    c.idTva = q.field("IDTVA").asInt();
    c.codTaxa = q.field("CODTAXA").asString().trimmed();
    c.codSaft = q.field("CODSAF").asString().trimmed();
    c.taxType = q.field("TAXTYPE").asString().trimmed();
    c.cota = q.field("COTATVA").asDouble();
    c.nrJurnalBaza = q.field("NRJURNBAZA").asString().trimmed();
    c.nrJurnalTva = q.field("NRJURNTVA").asString().trimmed();
    return c;
}

// Matches the trimmed symbol as typed, without the lower-casing used for VAT codes. A missing
// account and one that is not analytic give different messages, but both return nullopt.
std::optional<ContMonetar> CautaContMonetar(platform::db::Transaction& tr, const QString& simbol, shell::Mesaje& mesaje)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDCONT, DENCONT, FELCONT from NCONT where DENCONT=:dencont"));
    q.set("dencont", simbol.trimmed());
    q.open();
    if (q.eof()) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus nu exista in baza de date !!!"));
        return std::nullopt;
    }
    if (q.field("FELCONT").asString().trimmed() != QLatin1String("F")) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul introdus nu este analitic !!!"));
        return std::nullopt;
    }
    return ContMonetar{q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed()};
}

bool SalveazaMonetar(Monetar& m, ModMonetar mod, platform::db::Database& db, platform::db::Transaction& wTrans,
                     platform::db::Transaction& rTrans, const shell::WorkingContext& ctx, shell::Mesaje& mesaje,
                     bool* laNumar)
{
    bool numar = false;
    const QString refuz = verifica(m, ctx, &numar);
    // Written on success too, so a value left from an earlier attempt does not linger.
    if (laNumar)
        *laNumar = numar;
    if (!refuz.isEmpty()) {
        mesaje.eroare(kTitlu, refuz);
        return false;
    }
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + ctx.sufixLuna());
    // The work is done on a copy, so a failed write leaves the caller's report without ids that
    // were never stored.
    Monetar scris = m;
    const bool ok = shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        if (mod == ModMonetar::Nou) {
            // Both numbers are drawn before the insert because the row stores them and the journal
            // lines below refer to them.
            scris.id = shell::ValoareGenerator(QStringLiteral("GEN_MONETARE_ID"), db, wTrans, 1);
            scris.idJurnCont = shell::ValoareGenerator(QStringLiteral("gidjurncont"), db, wTrans, 1);
            q.setSql(QStringLiteral(
                "insert into MONETARE (ID, COTATVA, NRDOC, DATADOC, NRAMEF, NRBONURI, VALCTVA, VALFTVA, VALTVA, IDCONTCASA, "
                "IDCONTVENIT, IDCONTTVA, IDJURNBAZA, IDJURNTVA, IDNOTA, IDJURNCONT, EXPLICATII, LUNA, ANUL, OPERATOR, "
                "DATAOP, ORAOP, IDLISTA, CODLISTA, CODSAFT, TAXTYPE) values (:ID, :COTATVA, :NRDOC, :DATADOC, :NRAMEF, "
                ":NRBONURI, :VALCTVA, :VALFTVA, :VALTVA, :IDCONTCASA, :IDCONTVENIT, :IDCONTTVA, :IDJURNBAZA, :IDJURNTVA, "
                ":IDNOTA, :IDJURNCONT, :EXPLICATII, :LUNA, :ANUL, :OPERATOR, :DATAOP, :ORAOP, :IDLISTA, :CODLISTA, "
                ":CODSAFT, :TAXTYPE)"));
            q.set("IDJURNCONT", scris.idJurnCont);
        } else {
            q.setSql(QStringLiteral(
                "update MONETARE set COTATVA=:COTATVA, NRDOC=:NRDOC, DATADOC=:DATADOC, NRAMEF=:NRAMEF, NRBONURI=:NRBONURI, "
                "VALCTVA=:VALCTVA, VALFTVA=:VALFTVA, VALTVA=:VALTVA, IDCONTCASA=:IDCONTCASA, IDCONTVENIT=:IDCONTVENIT, "
                "IDCONTTVA=:IDCONTTVA, IDJURNBAZA=:IDJURNBAZA, IDJURNTVA=:IDJURNTVA, IDNOTA=:IDNOTA, EXPLICATII=:EXPLICATII, "
                "LUNA=:LUNA, ANUL=:ANUL, OPERATOR=:OPERATOR, DATAOP=:DATAOP, ORAOP=:ORAOP, IDLISTA=:IDLISTA, "
                "CODLISTA=:CODLISTA, CODSAFT=:CODSAFT, TAXTYPE=:TAXTYPE where ID=:ID"));
        }
        q.set("ID", scris.id);
        legaMonetarul(q, scris, ctx);
        q.execute();
        // The old lines are removed and written anew under the same idJurnCont, because their
        // number can change: a report that loses its VAT goes from two lines to one.
        if (mod == ModMonetar::Modificare) {
            stergeLiniile(wTrans, jurnal, scris.idJurnCont);
            // a report whose VAT became 0 keeps no VAT-journal rows, as a new one would have none
            if (scris.valTva == 0) {
                // The rebuild at the end is skipped when the VAT is 0, so these rows have to go
                // here.
                q.setSql(QStringLiteral("delete from JURNALTVA where IDJURNCONT=:id"));
                q.set("id", scris.idJurnCont);
                q.execute();
            }
        }

        const QString nr = scris.nrDoc.trimmed(), expl = scris.explicatii.trimmed();
        const QString data = shell::TextDinData(scris.data);
        // Number 15 without an explanation gives "Monetar nr.15 /Data " and the date; a typed
        // explanation replaces the whole text.
        const QString referinta = expl.isEmpty() ? QStringLiteral("Monetar nr.") + nr + QStringLiteral(" /Data ") + data : expl;
        ScriitorJurnal scriitor(wTrans, ctx.sufixLuna(), {kMon, QStringLiteral("Monetar"), QStringLiteral("F"), NumerotarePozitii::Unu});
        const Audit audit{ctx.NumePrenumeUtilizator};
        // The line's own text is the explanation if there is one. Otherwise a new report gets the
        // reference with its date, and a changed one just the number.
        LinieJurnal baza = LinieInLei(scris.idNota, nr, scris.data, scris.idContCasa, scris.idContVenit, scris.valFtva,
                                      expl.isEmpty() ? (mod == ModMonetar::Nou ? referinta : QStringLiteral(" Monetar nr.") + nr) : expl);
        baza.idJurnal = scris.idJurnBaza;
        baza.idDoc = scris.id;
        baza.taxType = scris.taxType.trimmed();
        baza.taxCode = scris.codSaft.trimmed();
        baza.cotaTva = scris.cotaTva;
        baza.taxAmount = scris.valTva;
        baza.debitCreditIndicator = QStringLiteral("Credit");
        baza.referinta = referinta;
        scriitor.adauga(scris.idJurnCont, 0, baza, audit);
        if (scris.valTva != 0) {
            // Starting from the base line keeps the cash debit, date, document and reference. With
            // 100 net and 19 VAT, the cash account is debited 100 against revenue and 19 against
            // the VAT account.
            LinieJurnal tva = baza;
            tva.idJurnal = scris.idJurnTva;
            tva.idContC = scris.idContTva;
            // Both amounts must be replaced, or the copy would keep the base value as its currency
            // value.
            tva.valoare = tva.valInValuta = scris.valTva;
            tva.observatii = expl.isEmpty() ? QStringLiteral(" Monetar nr.") + nr : expl;
            // The tax amount and the credit mark already stand on the base line, so the VAT line
            // does not repeat them.
            tva.taxAmount = 0;
            tva.debitCreditIndicator.clear();
            scriitor.adauga(scris.idJurnCont, 1, tva, audit);
        }
    });
    if (!ok)
        return false;
    // The ids reach the caller only after the write succeeded; the rebuild below needs the new
    // idJurnCont.
    m.id = scris.id;
    m.idJurnCont = scris.idJurnCont;
    if (m.valTva != 0) {
        ArgumenteJurnalTVA a;
        a.TipJurnal = QStringLiteral("Vanzari");
        a.Luna = ctx.LunaCurenta;
        a.An = ctx.AnulCurent;
        a.DataDoc = m.data;
        a.IdJurnCont = m.idJurnCont;
        a.Cota = m.cotaTva;
        a.CodTipDoc = 1;
        a.TipDoc = QStringLiteral("Bon fiscal");
        // Runs once the report and note are written, and its outcome does not alter the result:
        // the save still returns true.
        ReconstruiesteJurnalTVA(a, db, rTrans, wTrans, ctx.NumePrenumeUtilizator, mesaje);
    }
    return true;
}

// To be called before a stored report is changed or deleted. StergeMonetar does not repeat this
// check.
bool MonetarInLunaCurenta(const QDate& data, const shell::WorkingContext& ctx, shell::Mesaje& mesaje)
{
    if (shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, data))
        return true;
    mesaje.eroare(kTitlu, QStringLiteral("Nu sunteti in luna curenta"));
    return false;
}

// The three deletes form one write. The lines are looked for in the working month's journal table,
// so the report must belong to that month, while JURNALTVA is one table searched by idJurnCont
// alone.
bool StergeMonetar(int id, int idJurnCont, platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                   shell::Mesaje& mesaje)
{
    return shell::ScrieInBaza(wTrans, mesaje, QString(), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("delete from MONETARE where ID=:id"));
        q.set("id", id);
        q.execute();
        stergeLiniile(wTrans, platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + ctx.sufixLuna()), idJurnCont);
        q.setSql(QStringLiteral("delete from JURNALTVA where IDJURNCONT=:id"));
        q.set("id", idJurnCont);
        q.execute();
    });
}

} // namespace ledger
