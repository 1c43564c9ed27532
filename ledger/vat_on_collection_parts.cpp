/*
 * Supplies the steps shared by the supplier and customer sides of VAT on collection: the month
 * check, the account lookup, clearing the month, writing the note, deleting rows and taking the
 * guard. Each side is described by one constant Latura, and the steps read table names, document
 * type and switches from it instead of branching on the side. StergeLuna works on the transaction
 * it is given, while ScrieNota and StergeRanduri write through Scrie on m.wTrans. ScrieNota builds
 * the note from the side's table, so the month's rows must be written before it runs.
 */
#include "ledger/vat_on_collection_parts.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/write_pattern.h"
#include "shell/text/rounding.h"


namespace ledger {

ConturiSetare ConturileSetarii(platform::db::Transaction& tr, int idSetare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDCONTDEBIT, IDCONTCREDIT from CONTARITREZO where ID=:id"));
    q.set("id", idSetare);
    q.open();
    ConturiSetare c;
    if (!q.eof()) {
        // A NULL account becomes 0, the same as a missing row, so complete() is the one test
        // callers need.
        c.idContDebit = q.field("IDCONTDEBIT").isNull() ? 0 : q.field("IDCONTDEBIT").asInt();
        c.idContCredit = q.field("IDCONTCREDIT").isNull() ? 0 : q.field("IDCONTCREDIT").asInt();
    }
    return c;
}

// The total must not be zero. Example: 50 paid out of 150 gives 0.333333.
double CotaPlatita(double suma, double total)
{
    return shell::RotunjireZecimale(6, suma / total);
}

namespace tvaincasare {

// The static is built on the first call and lives until the program ends, so windows can keep a
// reference to it. Here the three switches are on: independent rows survive a rerun, zero VAT
// stays out of the note, and Scrie uses the server-error variant.
const Latura& LaturaPlati()
{
    static const Latura l{QStringLiteral("PLATITVAINCASARE"), QStringLiteral("TIPPLATA"), Plati,
                          QStringLiteral("TVA la incasare privind platile"),
                          QStringLiteral("Prelucrare  TVA exigibil pentru facturile de la furnizori cu tva la incasare"),
                          BlocarePlati, 9, true, true, true};
    return l;
}

const Latura& LaturaIncasari()
{
    static const Latura l{QStringLiteral("INCASARITVAINCASARE"), QStringLiteral("TIPINCASARE"), Incasari,
                          QStringLiteral("TVA la incasare privind incasarile"),
                          QStringLiteral("Prelucrare  TVA exigibil pentru facturile de la clienti incasate pentru care "
                                         "se aplica tva la incasare"),
                          BlocareIncasari, 10, false, false, false};
    return l;
}

// Chooses how a failed write is reported for this side; both variants run the work on m.wTrans.
bool Scrie(const MediuInchidere& m, const Latura& l, const std::function<void()>& lucru)
{
    const QString titlu = QStringLiteral("Korvane");
    return l.eroriServer ? shell::ScrieInBazaServer(m.wTrans, m.mesaje, titlu, lucru)
                         : shell::ScrieInBaza(m.wTrans, m.mesaje, titlu, lucru);
}

bool LunaDeschisa(const MediuInchidere& m, const Latura& l)
{
    if (!m.ctx.LunaInchisa)
        return true;
    m.mesaje.eroare(l.titlu, QStringLiteral("Luna este inchisa  !!! Nu se pot face modificari !"));
    return false;
}

bool ConturiCitite(const MediuInchidere& m, const Latura& l, ConturiSetare& conturi)
{
    // The caller's structure is filled even when the result is false, so it may then hold one
    // account or none.
    conturi = ConturileSetarii(m.rTrans, l.setare);
    if (conturi.complete())
        return true;
    // a note on account 0 would be refused by the journal or, worse, posted nowhere
    m.mesaje.eroare(l.titlu, QStringLiteral("Nu sunt setate conturile pentru \"%1\" (parametri, conturi trezorerie) !")
                                 .arg(l.explicatii));
    return false;
}

// Clears both the month's rows and the note, so that a rerun does not add to an earlier one. The
// caller picks the transaction and with it what else commits together with the deletes.
void StergeLuna(const MediuInchidere& m, const Latura& l, platform::db::Transaction& tr)
{
    const LunaContabila luna = m.luna();
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where LUNA=:luna and ANUL=:anul%2")
                 .arg(l.tabela, l.pastreazaIndependente ? QStringLiteral(" and NOTDELETE<>1") : QString()));
    q.set("luna", luna.luna);
    q.set("anul", luna.anul);
    q.execute();
    // No month filter is needed here, because m.tabela names the journal table and TIPDOC singles
    // out this side's note.
    q.setSql(QStringLiteral("delete from %1 where TIPDOC=:tipdoc").arg(m.tabela(QStringLiteral("JURNCONT"))));
    q.set("tipdoc", l.tipDoc);
    q.execute();
}

void ScrieNota(const MediuInchidere& m, const Latura& l, int idJurnCont, const ConturiSetare& conturi)
{
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));
    const bool scrisa = Scrie(m, l, [&] {
        const LunaContabila luna = m.luna();
        platform::db::Query q(m.wTrans);
        // Rows of the type StornoFactura stay out of the note. Ordering by ID gives the lines the
        // same sequence on every run over the same rows.
        q.setSql(QStringLiteral("select NRDOC, DATADOC, TVACALC, IDPARTENER from %1 where LUNA=:luna and ANUL=:anul "
                                "and %2<>:storno%3 order by ID")
                     .arg(l.tabela, l.coloanaTip, l.faraTvaZero ? QStringLiteral(" and TVACALC<>0") : QString()));
        q.set("luna", luna.luna);
        q.set("anul", luna.anul);
        q.set("storno", StornoFactura);
        QVector<LinieJurnal> linii;
        for (q.open(); !q.eof(); q.next()) {
            LinieJurnal linie = LinieInLei(0, q.field("NRDOC").asString(), q.field("DATADOC").asDate(),
                                           conturi.idContDebit, conturi.idContCredit, q.field("TVACALC").asDouble(),
                                           l.explicatii);
            linie.idPartD = linie.idPartC = q.field("IDPARTENER").asInt();
            linii.push_back(linie);
        }
        // The lines are already in memory, so the cursor is closed before the inserts start on the
        // same transaction.
        q.close();
        ScriitorJurnal scriitor(m.wTrans, m.sufix(), {l.tipDoc, l.explicatii, QStringLiteral("F"),
                                                      NumerotarePozitii::DeLaUnu});
        const Audit audit{m.ctx.NumePrenumeUtilizator};
        for (int i = 0; i < linii.size(); ++i)
            scriitor.adauga(idJurnCont, i, linii.at(i), audit);
    });
    // The history step runs only after the note was written; a failed write leaves nothing to
    // record.
    if (scrisa)
        shell::IstoricJurnal(idJurnCont, jurnal, m.db, m.wTrans, m.rTrans);
}

// The condition is appended to the SQL as it stands, so it must be empty or begin with " and ".
// All ids are deleted within one Scrie call; a closed month or an empty list returns false before
// any SQL runs.
bool StergeRanduri(const MediuInchidere& m, const Latura& l, const QVector<int>& ids, const QString& conditie)
{
    if (m.ctx.LunaInchisa || ids.isEmpty())
        return false;
    return Scrie(m, l, [&] {
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("delete from %1 where ID=:id%2").arg(l.tabela, conditie));
        for (const int id : ids) {
            q.set("id", id);
            q.execute();
        }
    });
}

std::unique_ptr<GardaInchidere> Garda(const MediuInchidere& m, const Latura& l)
{
    // When the caller already holds the guard, an object with an empty list is returned, so
    // callers handle both cases alike and no row is requested twice.
    if (m.gardaTinuta)
        return std::make_unique<GardaInchidere>(m.db, QStringList{}, m.ctx.NumePrenumeUtilizator);
    return IncepeInchiderea(m.db, {l.blocare}, m.ctx.NumePrenumeUtilizator, m.mesaje, l.titlu);
}

} // namespace tvaincasare

} // namespace ledger
