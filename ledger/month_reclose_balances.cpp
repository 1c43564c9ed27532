/*
 * Rebuilds the balances of the working month, carries them into the next month and rebuilds that
 * month in turn, once for accounts and once for account and partner pairs. Both functions follow
 * the same path: turnovers, balance procedures, copying of the final balances, then turnovers and
 * procedures again on the next month's tables. Each stage reads what the one before has written,
 * so the order of the steps is fixed. When the next month opens a year, the final balances become
 * opening balances instead.
 */
#include "ledger/month_reclose_balances.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace ledger {

namespace {

// The chart, account-currency and partner-currency turnovers of a month, one abort step each.
int rulajeleLunii(const Reinchidere& r, const LunaContabila& luna, int pozitie)
{
    // Zeroing and both sums share one transaction, and Zero must come first or it would wipe the
    // sums. The position returned is three higher, for the caller to count on from.
    r.pasOprire([&](platform::db::Transaction& tr) {
        for (PasRulaje p : {PasRulaje::Zero, PasRulaje::Debit, PasRulaje::Credit})
            RecalculeazaRulajeleLunii(tr, luna.sufix, p);
    });
    r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    r.pasOprire([&](platform::db::Transaction& tr) { RulajeValutaConturi(tr, luna); });
    r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    r.pasOprire([&](platform::db::Transaction& tr) { RulajeValutaParteneri(tr, luna); });
    r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    return pozitie;
}

// Run in this order for both months, as continue steps for the working month and as abort steps
// for the next one.
const char* const kProceduriBalanta[] = {"CPSOLD", "RULPARINTI", "CALCSOLDBALANTA", "UPSOLDINIBIFUNCTIONAL"};

// A new year's currency opening rows of a table from the month's final balances.
void solduriValutaAnNou(platform::db::Transaction& tr, const Reinchidere& r, bool peParteneri)
{
    const QString tabela = peParteneri ? QStringLiteral("SOLDURIVALUTAPART") : QStringLiteral("SOLDURIVALUTA");
    platform::db::Query q(tr);
    // Removes only the rows marked ISAN_NOU 1, the mark the insert below gives, so a repeated run
    // does not double them and other rows of the month stay.
    q.setSql(QStringLiteral("delete from %1 where LUNA=:luna and ANUL=:anul and ISAN_NOU=1").arg(tabela));
    q.set("luna", r.urmatoare.luna);
    q.set("anul", r.urmatoare.anul);
    q.execute();
    // Final debit and credit balances become the opening ones; rows with both at zero are skipped.
    // The partner source brings its own currency, while for accounts it is taken from the first
    // CONTURIVALUTA row found.
    q.setSql(peParteneri
                 ? QStringLiteral("insert into SOLDURIVALUTAPART (IDCONT, IDPARTENER, SOLDID, SOLDIC, SIMBOLMONEDA, IDLUNA, "
                                  "LUNA, ANUL, ISAN_NOU) select s.IDCONT, s.IDPART, s.SOLDFD, s.SOLDFC, s.SIMBOLMONEDA, "
                                  ":idluna, :luna, :anul, 1 from SOLDVALUTAFINPART(:anulcur, :idlunacur) s "
                                  "where s.SOLDFD <> 0 or s.SOLDFC <> 0")
                 : QStringLiteral("insert into SOLDURIVALUTA (IDCONT, SOLDID, SOLDIC, SIMBOLMONEDA, IDLUNA, LUNA, ANUL, "
                                  "ISAN_NOU) select s.IDCONT, s.SOLDFD, s.SOLDFC, "
                                  "(select first 1 v.SIMBOLMONEDA from CONTURIVALUTA v where v.IDCONT = s.IDCONT), "
                                  ":idluna, :luna, :anul, 1 from SOLDVALUTAFIN(:anulcur, :idlunacur) s "
                                  "where s.SOLDFD <> 0 or s.SOLDFC <> 0"));
    // Both inserts use the same five parameters, so one set of values serves either.
    q.set("idluna", r.urmatoare.idLuna);
    q.set("luna", r.urmatoare.luna);
    q.set("anul", r.urmatoare.anul);
    q.set("anulcur", r.curenta.anul);
    q.set("idlunacur", r.curenta.idLuna);
    q.execute();
}

} // namespace

void ActualizeazaSolduriConturi(const Reinchidere& r)
{
    int pozitie = rulajeleLunii(r, r.curenta, 0);
    for (const char* p : kProceduriBalanta) {
        r.pasContinuare([&](platform::db::Transaction& tr) { ExecutaProceduraLunii(tr, QLatin1String(p), r.curenta.sufix); });
        r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    }

    const QString ncontCur = r.tabelaCurenta(QStringLiteral("NCONT")), ncontUrm = r.tabelaUrmatoare(QStringLiteral("NCONT"));
    r.pasContinuare([&](platform::db::Transaction& tr) { Executa(tr, QStringLiteral("update %1 set PREL = null").arg(ncontUrm)); });
    // Adds only the accounts the next month lacks and leaves its existing rows in place. It must
    // precede the next step, so that the added accounts also get their SOLDFDP and SOLDFCP.
    r.pasContinuare([&](platform::db::Transaction& tr) {
        Executa(tr, QStringLiteral("insert into %2 select * from %1 c where not exists (select 1 from %2 n where n.IDCONT = c.IDCONT)")
                        .arg(ncontCur, ncontUrm));
    });
    // There is no where clause on the outer update: an account found only in the next month gets
    // null in both columns.
    r.pasContinuare([&](platform::db::Transaction& tr) {
        Executa(tr, QStringLiteral("update %2 n set SOLDFDP = (select c.SOLDFD from %1 c where c.IDCONT = n.IDCONT), "
                                   "SOLDFCP = (select c.SOLDFC from %1 c where c.IDCONT = n.IDCONT)")
                        .arg(ncontCur, ncontUrm));
    });
    r.avans(PanouReinchidere::Conturi, pozitie += 3, 21);
    r.pasContinuare([&](platform::db::Transaction& tr) { ExecutaProceduraLunii(tr, QStringLiteral("UPSOLDCONT"), r.urmatoare.sufix); });
    r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    // Only for the first month of a year; the procedure and both currency tables share one
    // transaction.
    if (r.urmatoareEstePrima)
        r.pasContinuare([&](platform::db::Transaction& tr) {
            ExecutaProceduraLunii(tr, QStringLiteral("UPSOLDINI"), r.urmatoare.sufix);
            solduriValutaAnNou(tr, r, false);
            solduriValutaAnNou(tr, r, true);
        });
    // Counted whether or not the year step ran, so the later positions are the same in both cases.
    r.avans(PanouReinchidere::Conturi, ++pozitie, 21);

    pozitie = rulajeleLunii(r, r.urmatoare, pozitie);
    for (const char* p : kProceduriBalanta) {
        r.pasOprire([&](platform::db::Transaction& tr) { ExecutaProceduraLunii(tr, QLatin1String(p), r.urmatoare.sufix); });
        r.avans(PanouReinchidere::Conturi, ++pozitie, 21);
    }
    // The counted steps end at 19 (3+4+3+1+1+3+4), so the display is filled here; an abort step
    // that stops the run above leaves it short.
    r.avans(PanouReinchidere::Conturi, 21, 21);
}

void ActualizeazaSolduriParteneri(const Reinchidere& r)
{
    const QString spCur = r.tabelaCurenta(QStringLiteral("SP")), spUrm = r.tabelaUrmatoare(QStringLiteral("SP"));
    int pozitie = 0;
    const auto avans = [&] { r.avans(PanouReinchidere::Parteneri, ++pozitie, 6); };
    r.avans(PanouReinchidere::Parteneri, 0, 6);
    // The working month's turnovers and CALCSFP come before the copy, which takes over the final
    // balances they leave.
    r.pasContinuare([&](platform::db::Transaction& tr) { RulajeParteneriLunii(tr, r.curenta.sufix); });
    avans();
    r.pasContinuare([&](platform::db::Transaction& tr) { ExecutaProceduraLunii(tr, QStringLiteral("CALCSFP"), r.curenta.sufix); });
    avans();
    // Unlike the chart, the partner rows of the next month are replaced whole; delete and copy
    // share one transaction.
    r.pasContinuare([&](platform::db::Transaction& tr) {
        Executa(tr, QStringLiteral("delete from %1").arg(spUrm));
        avans();
        Executa(tr, QStringLiteral("insert into %2 select * from %1").arg(spCur, spUrm));
    });
    avans();
    // Each text is the first half of an assignment: the bracket opened here is closed in the
    // statement below, after the join on account and partner.
    for (const char* coloane : {"SOLDFDP = (select c.SOLDFD", "SOLDFCP = (select c.SOLDFC"})
        r.pasContinuare([&](platform::db::Transaction& tr) {
            Executa(tr, QStringLiteral("update %2 n set %3 from %1 c where c.IDCONT = n.IDCONT and c.IDPART = n.IDPART)")
                            .arg(spCur, spUrm, QLatin1String(coloane)));
        });
    r.pasContinuare([&](platform::db::Transaction& tr) {
        if (r.urmatoareEstePrima) {
            // The order matters: the final balances are saved as opening ones before the next
            // statement zeroes them, and the delete then tests the new values. SOLDFD 120 becomes
            // SOLDID 120 with SOLDFD 0, while a row with both at 0 goes.
            Executa(tr, QStringLiteral("update %1 set SOLDIC = SOLDFC, SOLDID = SOLDFD").arg(spUrm));
            Executa(tr, QStringLiteral("update %1 set SOLDFC = 0, SOLDFD = 0, RULAJPD = 0, RULAJPC = 0, RULAJCC = 0, RULAJCD = 0")
                            .arg(spUrm));
            Executa(tr, QStringLiteral("delete from %1 where SOLDIC = 0 and SOLDID = 0").arg(spUrm));
        } else {
            ExecutaProceduraLunii(tr, QStringLiteral("UPSOLDP"), r.urmatoare.sufix);
        }
    });
    // Comes after the opening balances are in place, as CALCSFP below then works on rows that hold
    // both these and the new turnovers.
    r.pasContinuare([&](platform::db::Transaction& tr) { RulajeParteneriLunii(tr, r.urmatoare.sufix); });
    avans();
    r.pasContinuare([&](platform::db::Transaction& tr) { ExecutaProceduraLunii(tr, QStringLiteral("CALCSFP"), r.urmatoare.sufix); });
    avans();
}

} // namespace ledger
