/*
 * Supplies the building blocks of the month-end runs: names and dates of the working month, a
 * ready-made journal line in lei, rounding, and the SQL that rebuilds the month's turnovers. The
 * database functions work on the transaction they are given and neither commit nor roll back, so
 * the caller decides which steps stand or fall together. Both currency rebuilds pass through the
 * work table RULAJECONT, first emptying it, and so must not overlap with each other or with
 * another run.
 */
#include "ledger/month_end_common.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/text/month_dates.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace ledger {

QString MediuInchidere::tabela(const QString& baza) const
{
    // A table name cannot be bound as a parameter, so it is checked here before callers paste it
    // into SQL text.
    return platform::db::checkedIdentifier(baza + sufix());
}

LunaContabila LunaDeLucru(const shell::WorkingContext& ctx)
{
    return {ctx.sufixLuna(), ctx.IdLunaCurenta, ctx.LunaCurenta.toInt(), ctx.AnulCurent.toInt()};
}

LunaContabila MediuInchidere::luna() const
{
    return LunaDeLucru(ctx);
}

QDate MediuInchidere::ultimaZi() const
{
    return shell::DataDinText(shell::UltimaZiDinLuna(ctx.LunaCurenta, ctx.AnulCurent));
}

int TipNotaSetare(platform::db::Transaction& tr, int idSetare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDNOTA from CONTARITREZO where ID=:id"));
    q.set("id", idSetare);
    q.open();
    // A missing row and a null IDNOTA both give 0.
    return q.eof() || q.field("IDNOTA").isNull() ? 0 : q.field("IDNOTA").asInt();
}

LinieJurnal LinieInLei(int idNota, const QString& nrDoc, const QDate& data, int idContD, int idContC, double valoare,
                       const QString& observatii)
{
    LinieJurnal l;
    l.idNota = idNota;
    l.nrDoc = nrDoc;
    l.data = data;
    l.dataDoc = data;
    l.idContD = idContD;
    l.idContC = idContC;
    l.valoare = valoare;
    l.valInValuta = valoare;
    l.observatii = observatii;
    l.moneda = QStringLiteral("Leul romanesc");
    l.simbolMoneda = QStringLiteral("RON");
    l.cursVal = 1;
    return l;
}

double RotunjireParaLaSutimi(double x)
{
    // Rounding at the sixth decimal of the hundredths removes binary noise first: 1.015 * 100
    // comes out just under 101.5 and becomes 101.5 here, so the test for an exact half below can
    // work.
    const double sutimi = std::round(x * 100 * 1e6) / 1e6;
    const double f = std::floor(sutimi);
    const double rest = sutimi - f;
    // The fraction above the floor decides. 12.5 has the even floor 12 and stays, giving 0.12;
    // 13.5 has the odd floor 13 and goes up, giving 0.14. For -12.5 the floor is -13, which is
    // odd, so it goes up to -12 and gives -0.12.
    double r = f;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0))
        r = f + 1;
    return r / 100;
}

// Zero has to run before the other two steps. Debit and Credit touch just the accounts found on
// their side of the journal, because the subselect would give null for the rest; an account
// without lines this month would otherwise keep its old turnover.
void RecalculeazaRulajeleLunii(platform::db::Transaction& tr, const QString& sufix, PasRulaje pas)
{
    const QString ncont = platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    const QString jurn = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix);
    platform::db::Query q(tr);
    switch (pas) {
    case PasRulaje::Zero:
        q.setSql(QStringLiteral("update %1 a set a.rulajcd=0,a.rulajcc=0").arg(ncont));
        break;
    case PasRulaje::Debit:
        q.setSql(QStringLiteral("update %1 a set a.rulajcd=(select sum(b.valoare) from %2 b where a.idcont=b.idcontd) "
                                "where a.idcont in (select idcontd from %2)").arg(ncont, jurn));
        break;
    case PasRulaje::Credit:
        q.setSql(QStringLiteral("update %1 a set a.rulajcc=(select sum(b.valoare) from %2 b where a.idcont=b.idcontc) "
                                "where a.idcont in (select idcontc from %2)").arg(ncont, jurn));
        break;
    }
    q.execute();
}

void ExecutaProceduraLunii(platform::db::Transaction& tr, const QString& baza, const QString& sufix)
{
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("execute procedure ") + platform::db::checkedIdentifier(baza + sufix));
    q.execute();
    q.close();
}

void RulajeParteneriLunii(platform::db::Transaction& tr, const QString& sufix)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("execute procedure %1 (:PARAM1, :PARAM2)")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("CALCUL_RULAJEPART_") + sufix)));
    // These values are bound as they stand: the arg() call above fills in only the procedure name,
    // so the percent signs here are not placeholders.
    q.set("PARAM1", "%1%");
    q.set("PARAM2", "%2%");
    q.execute();
    q.close();
}

int PrimaNotaDeTip(platform::db::Transaction& tr, const QString& tabela, const QString& tipDoc)
{
    platform::db::Query q(tr);
    // The table name goes into the text unchecked, so callers pass one already built by
    // MediuInchidere::tabela.
    q.setSql(QStringLiteral("select first 1 IDJURNCONT from %1 where TIPDOC=:tipdoc").arg(tabela));
    q.set("tipdoc", tipDoc);
    q.open();
    return q.eof() || q.field("IDJURNCONT").isNull() ? -1 : q.field("IDJURNCONT").asInt();
}

namespace {

// The month's computed rows of a currency table go (the opening and new-year
// rows stay), and the next statement's month parameters are set.
void golesteRulajeleLunii(platform::db::Query& q, const QString& tabela, const LunaContabila& luna)
{
    q.setSql(QStringLiteral("delete from %1 where IDLUNA=:idluna and ISSOLDINI=0 and ISAN_NOU=0").arg(tabela));
    q.set("idluna", luna.idLuna);
    q.execute();
}

void legaLuna(platform::db::Query& q, const LunaContabila& luna)
{
    q.set("anul", luna.anul);
    q.set("luna", luna.luna);
    q.set("idluna", luna.idLuna);
}

} // namespace

void RulajeValutaConturi(platform::db::Transaction& tr, const LunaContabila& luna)
{
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + luna.sufix);
    platform::db::Query q(tr);
    // Rows left by an earlier rebuild would be added into this month's sums.
    q.setSql(QStringLiteral("delete from RULAJECONT"));
    q.execute();
    // Each side of the journal adds its own rows. An account debited with 100 and 50 and credited
    // with 30 gets one row with DEBIT 150 and another with CREDIT 30, which the grouped insert
    // below joins into 150 and 30.
    for (const auto& [cont, coloana] : {std::pair{"IDCONTD", "DEBIT"}, std::pair{"IDCONTC", "CREDIT"}}) {
        q.setSql(QStringLiteral("insert into RULAJECONT (IDCONT, %2) select j.%3, sum(j.VALINVALUTA) from %1 j "
                                "where j.SIMBOLMONEDA <> 'RON' "
                                "and exists (select 1 from CONTURIVALUTA v where v.IDCONT = j.%3 and v.SIMBOLMONEDA <> 'RON') "
                                "and exists (select 1 from NCONT n where n.IDCONT = j.%3 and n.ALTTIP <> '12') "
                                "group by j.%3")
                     .arg(jurnal, QLatin1String(coloana), QLatin1String(cont)));
        q.execute();
    }
    golesteRulajeleLunii(q, QStringLiteral("SOLDURIVALUTA"), luna);
    // The currency written is the one the account is registered with in CONTURIVALUTA, not the one
    // on the journal lines. The month's old rows must be gone by now, or the month would be held
    // twice.
    q.setSql(QStringLiteral("insert into SOLDURIVALUTA (IDCONT, RULAJCD, RULAJCC, ANUL, LUNA, IDLUNA, SIMBOLMONEDA) "
                            "select r.IDCONT, sum(r.DEBIT), sum(r.CREDIT), :anul, :luna, :idluna, v.SIMBOLMONEDA "
                            "from RULAJECONT r join CONTURIVALUTA v on v.IDCONT = r.IDCONT "
                            "group by r.IDCONT, v.SIMBOLMONEDA"));
    legaLuna(q, luna);
    q.execute();
}

void RulajeValutaParteneri(platform::db::Transaction& tr, const LunaContabila& luna)
{
    const QString jurnal = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + luna.sufix);
    platform::db::Query q(tr);
    // The rebuild per account leaves its rows here, and they carry no partner, so they must go
    // before partner rows come in.
    q.setSql(QStringLiteral("delete from RULAJECONT"));
    q.execute();
    for (const auto& [cont, part, coloana] :
         {std::tuple{"IDCONTD", "IDPARTD", "DEBIT"}, std::tuple{"IDCONTC", "IDPARTC", "CREDIT"}}) {
        // Unlike the rebuild per account, the currency is taken from the journal line and kept in
        // the grouping, so one partner may have a row for each currency on the same account.
        q.setSql(QStringLiteral("insert into RULAJECONT (IDCONT, %2, IDPART, SIMBOLMONEDA) "
                                "select j.%3, sum(j.VALINVALUTA), j.%4, j.SIMBOLMONEDA from %1 j "
                                "where j.SIMBOLMONEDA <> 'RON' and j.%4 <> 0 "
                                "and exists (select 1 from NCONT n where n.IDCONT = j.%3 and n.ALTTIP = '12') "
                                "group by j.%3, j.%4, j.SIMBOLMONEDA")
                     .arg(jurnal, QLatin1String(coloana), QLatin1String(cont), QLatin1String(part)));
        q.execute();
    }
    golesteRulajeleLunii(q, QStringLiteral("SOLDURIVALUTAPART"), luna);
    q.setSql(QStringLiteral("insert into SOLDURIVALUTAPART (IDCONT, IDPARTENER, RULAJCD, RULAJCC, ANUL, LUNA, IDLUNA, SIMBOLMONEDA) "
                            "select IDCONT, IDPART, sum(DEBIT), sum(CREDIT), :anul, :luna, :idluna, SIMBOLMONEDA "
                            "from RULAJECONT group by IDCONT, IDPART, SIMBOLMONEDA"));
    legaLuna(q, luna);
    q.execute();
}

} // namespace ledger
