/*
 * Offsets the month's VAT accounts against each other and books the result as one journal note.
 * InchidTVANou removes the earlier note, has rulajeleConturilor sum the journal per account into
 * TMPINCHIDTVA and net it into TMPINCHIDTVA1, then takes those balances in pairs and writes the
 * lines that LiniilePerechii works out. Deleting, summing and writing share one transaction on
 * m.wTrans, so an error brings the old note back. The state-debt rows and the journal history
 * follow only once it has committed. AnuleazaInchidereaTva uses the same deletion without writing
 * a new note.
 */
#include "ledger/month_end_vat.h"
#include "ledger/month_end_guard.h"
#include "ledger/state_debts.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/write_pattern.h"

#include <QVector>

namespace ledger {

namespace {

const QString kFereastra = QStringLiteral("Inchidere TVA");
const QString kTva = QStringLiteral("TVA");
const QString kExplicatii = QStringLiteral("Inchidere conturi TVA");

// The previous VAT closing note and its state-debt rows.
void stergeNotaAnterioara(platform::db::Transaction& tr, const QString& jurnal)
{
    // Read before the delete below, which removes the journal lines this id is found in.
    const int id = PrimaNotaDeTip(tr, jurnal, kTva);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where TIPDOC=:tipdoc").arg(jurnal));
    q.set("tipdoc", kTva);
    q.execute();
    q.setSql(QStringLiteral("delete from DATORIISTAT where IDJURNCONT=:id"));
    q.set("id", id);
    q.execute();
}

bool lunaInchisa(const MediuInchidere& m)
{
    if (!m.ctx.LunaInchisa)
        return false;
    m.mesaje.eroare(kFereastra, QStringLiteral("Luna este inchisa  !!! Nu se pot face modificari !"));
    return true;
}

void rulajeleConturilor(platform::db::Transaction& tr, const MediuInchidere& m)
{
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT")), ncont = m.tabela(QStringLiteral("NCONT"));
    platform::db::Query q(tr);
    // One insert per account type and side, so an account with movements on both sides gets two
    // rows, each with one amount column filled.
    for (const QString& tip : {QStringLiteral("Activ"), QStringLiteral("Pasiv")})
        for (const auto& [cont, coloana] : {std::pair{"IDCONTD", "DEBIT"}, std::pair{"IDCONTC", "CREDIT"}}) {
            q.setSql(QStringLiteral(
                         "insert into TMPINCHIDTVA (IDCONT, %3, CONTINCHIDSOLD, RELATIECONT, TIPCONT) "
                         "select j.%4, sum(j.VALOARE), n.CONTINCHIDSOLD, n.RELATIECONT, n.TIPCONT "
                         "from %1 j join %2 n on n.IDCONT = j.%4 where n.TIPCONT = :tip and n.CONTINCHIDSOLD <> 0 "
                         "and n.RELATIECONT <> 0 group by j.%4, n.CONTINCHIDSOLD, n.RELATIECONT, n.TIPCONT")
                         .arg(jurnal, ncont, QLatin1String(coloana), QLatin1String(cont)));
            q.set("tip", tip);
            q.execute();
        }
    // Without these zeros an account moved on one side only would have a null sum on the other;
    // the difference would be null too, and the having clause would drop the account.
    q.setSql(QStringLiteral("update TMPINCHIDTVA set DEBIT = 0 where DEBIT is null"));
    q.execute();
    q.setSql(QStringLiteral("update TMPINCHIDTVA set CREDIT = 0 where CREDIT is null"));
    q.execute();
    // Keeps an account only if some row names it as related and its own related account had
    // movements as well.
    const QString pereche = QStringLiteral(
        "and IDCONT in (select RELATIECONT from TMPINCHIDTVA) and RELATIECONT in (select IDCONT from TMPINCHIDTVA) "
        "group by IDCONT, RELATIECONT, CONTINCHIDSOLD, TIPCONT");
    q.setSql(QStringLiteral("insert into TMPINCHIDTVA1 (IDCONT, RELATIECONT, CONTINCHIDSOLD, VALOARE, TIPCONT) "
                            "select IDCONT, RELATIECONT, CONTINCHIDSOLD, sum(DEBIT) - sum(CREDIT), TIPCONT from TMPINCHIDTVA "
                            "where TIPCONT = 'Activ' ") + pereche + QStringLiteral(" having sum(DEBIT) - sum(CREDIT) <> 0"));
    q.execute();
    // The sign is turned for Pasiv accounts, so VALOARE is positive when the balance lies on the
    // account's own side: credit 900 and debit 100 give 800, as debit 900 and credit 100 do for an
    // Activ one.
    q.setSql(QStringLiteral("insert into TMPINCHIDTVA1 (IDCONT, RELATIECONT, CONTINCHIDSOLD, VALOARE, TIPCONT) "
                            "select IDCONT, RELATIECONT, CONTINCHIDSOLD, sum(CREDIT) - sum(DEBIT), TIPCONT from TMPINCHIDTVA "
                            "where TIPCONT = 'Pasiv' ") + pereche + QStringLiteral(" having sum(CREDIT) - sum(DEBIT) <> 0"));
    q.execute();
}

// The related account that has no balance row: its chart row with balance 0.
ContPereche contFaraSold(platform::db::Transaction& tr, const QString& ncont, int idCont)
{
    ContPereche c;
    c.idCont = idCont;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select CONTINCHIDSOLD, TIPCONT from %1 where IDCONT=:id").arg(ncont));
    q.set("id", idCont);
    q.open();
    // Without a chart row the closing account stays 0 and the type empty; valoare is 0 in both
    // cases.
    if (!q.eof()) {
        c.contInchidSold = q.field("CONTINCHIDSOLD").isNull() ? 0 : q.field("CONTINCHIDSOLD").asInt();
        c.tipCont = q.field("TIPCONT").asString().trimmed();
    }
    return c;
}

} // namespace

QVector<LiniePereche> LiniilePerechii(const ContPereche& a, const ContPereche& b)
{
    const bool activ = a.tipCont == QLatin1String("Activ");
    QVector<LiniePereche> l;
    const double mic = std::min(a.valoare, b.valoare);
    l << (activ ? LiniePereche{b.idCont, a.idCont, mic} : LiniePereche{a.idCont, b.idCont, mic});
    if (a.valoare > b.valoare)
        l << (activ ? LiniePereche{a.contInchidSold, a.idCont, a.valoare - b.valoare}
                    : LiniePereche{a.idCont, a.contInchidSold, a.valoare - b.valoare});
    else if (a.valoare < b.valoare)
        l << (activ ? LiniePereche{b.idCont, b.contInchidSold, b.valoare - a.valoare}
                    : LiniePereche{b.contInchidSold, b.idCont, b.valoare - a.valoare});
    return l;
}

bool InchidTVANou(const MediuInchidere& m)
{
    if (lunaInchisa(m))
        return false;
    std::unique_ptr<GardaInchidere> garda;
    // With gardaTinuta set the caller already holds the guard and none is taken here. Otherwise
    // garda lives until the function returns, so it also spans the steps after the commit.
    if (!m.gardaTinuta
        && !(garda = IncepeInchiderea(m.db, {blocare::Tva}, m.ctx.NumePrenumeUtilizator, m.mesaje, kFereastra)))
        return false;
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT")), ncont = m.tabela(QStringLiteral("NCONT"));
    int idJurnCont = 0;
    const bool scrisa = shell::ScrieInBaza(m.wTrans, m.mesaje, QStringLiteral("Note contabile"), [&] {
        platform::db::Query q(m.wTrans);
        // The inserts add to these tables, so rows of an earlier run would be summed into this
        // one.
        q.setSql(QStringLiteral("delete from TMPINCHIDTVA1"));
        q.execute();
        q.setSql(QStringLiteral("delete from TMPINCHIDTVA"));
        q.execute();
        m.avans(2, 13);
        const int idNota = TipNotaSetare(m.wTrans, 17);
        // Must come before the turnovers: the old note's own lines would be counted, and the
        // accounts it had closed would net to zero and drop out.
        stergeNotaAnterioara(m.wTrans, jurnal);
        m.avans(4, 13);
        rulajeleConturilor(m.wTrans, m);
        m.avans(12, 13);

        ScriitorJurnal scriitor(m.wTrans, m.sufix(), {kTva, kExplicatii, QStringLiteral("F"), NumerotarePozitii::Unu});
        idJurnCont = scriitor.notaNoua();
        // Read into a list first, because q is given another statement below.
        QVector<ContPereche> randuri;
        q.setSql(QStringLiteral("select * from TMPINCHIDTVA1"));
        for (q.open(); !q.eof(); q.next())
            randuri.push_back({q.field("IDCONT").asInt(), q.field("RELATIECONT").asInt(), q.field("CONTINCHIDSOLD").asInt(),
                               q.field("VALOARE").asDouble(), q.field("TIPCONT").asString().trimmed()});
        q.close();
        q.setSql(QStringLiteral("update TMPINCHIDTVA1 set VERIFICAT = 'T' where IDCONT = :id"));
        QVector<bool> folosit(randuri.size(), false);
        const QDate data = m.ultimaZi();
        const Audit audit{m.ctx.NumePrenumeUtilizator};
        int index = 0;
        for (int i = 0; i < randuri.size(); ++i) {
            if (folosit[i])
                continue;
            folosit[i] = true;
            const ContPereche& a = randuri[i];
            q.set("id", a.idCont);
            q.execute();
            int j = -1;
            // Looks through the whole list, since the related account may stand before or after;
            // marking it in folosit keeps the outer loop from writing the pair twice.
            for (int k = 0; k < randuri.size() && j < 0; ++k)
                if (k != i && randuri[k].idCont == a.relatieCont)
                    j = k;
            ContPereche b;
            if (j >= 0) {
                folosit[j] = true;
                b = randuri[j];
                q.set("id", b.idCont);
                q.execute();
            } else {
                // The related account had movements that netted to zero, so TMPINCHIDTVA1 has no
                // row for it. A balance of 300 on A then goes whole to A's closing account.
                b = contFaraSold(m.wTrans, ncont, a.relatieCont);
            }
            // The position advances only for a line that is written, so a skipped zero line leaves
            // no gap.
            for (const LiniePereche& l : LiniilePerechii(a, b))
                if (l.valoare != 0)   // only the missing related account gives a zero line
                    scriitor.adauga(idJurnCont, index++,
                                    LinieInLei(idNota, kFereastra, data, l.idContD, l.idContC, l.valoare, kExplicatii),
                                    audit);
        }
        m.avans(13, 13);
    });
    if (!scrisa)
        return false;
    // Runs after the commit and its outcome is not looked at: true means only that the note is in
    // the journal.
    ActualizeazaDatoriiStat(idJurnCont, kExplicatii, m.ctx.LunaCurenta, m.ctx.AnulCurent, m.db, m.rTrans, m.wTrans,
                            m.ctx.NumePrenumeUtilizator, m.mesaje);
    shell::IstoricJurnal(idJurnCont, jurnal, m.db, m.wTrans, m.rTrans);
    return true;
}

bool AnuleazaInchidereaTva(const MediuInchidere& m)
{
    if (lunaInchisa(m))
        return false;
    auto garda = IncepeInchiderea(m.db, {blocare::Tva}, m.ctx.NumePrenumeUtilizator, m.mesaje, kFereastra);
    if (!garda)
        return false;
    return shell::ScrieInBaza(m.wTrans, m.mesaje, kFereastra, [&] {
        stergeNotaAnterioara(m.wTrans, m.tabela(QStringLiteral("JURNCONT")));
        m.avans(0, 13);
    });
}

} // namespace ledger
