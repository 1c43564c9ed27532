/*
 * Rebuilds the month's balances, revalues those held in a currency and saves the resulting
 * differences as a journal note. CalculeazaDiferente does the rebuild on wTrans in separate
 * transactions, then reads the results on rTrans and passes each balance through Reevalueaza,
 * which alone decides side, amount and accounts. The proposed lines go back to the caller, and
 * SalveazaDiferente later writes whatever lines it is handed, without computing them again. The
 * order of the rebuild matters, since later steps work on what earlier ones wrote.
 */
#include "ledger/month_end_exchange.h"
#include "ledger/month_end_guard.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"

#include <functional>

namespace ledger {

namespace {

// These two texts do double duty: they are the TIPCONT values looked up in DIFVALCONST and the
// explanation written on the journal lines. Changing one here without the table rows leaves that
// account at id 0.
const QString kFavorabile = QStringLiteral("Diferente favorabile de curs valutar");
const QString kNefavorabile = QStringLiteral("Diferente nefavorabile de curs valutar");

// Step 5: the partner balances, and the partner rows left without any figure dropped.
void solduriParteneri(platform::db::Transaction& tr, const MediuInchidere& m)
{
    const QString sufix = m.sufix();
    RulajeParteneriLunii(tr, sufix);
    ExecutaProceduraLunii(tr, QStringLiteral("CALCSFP"), sufix);
    platform::db::Query q(tr);
    // The deletion comes last so that it judges the rows as the two procedures leave them. One
    // figure other than zero, or a null, is enough to keep a row.
    q.setSql(QStringLiteral("delete from %1 where SOLDID = 0 and SOLDIC = 0 and RULAJPD = 0 and RULAJPC = 0 and RULAJCD = 0 "
                            "and RULAJCC = 0 and SOLDFD = 0 and SOLDFC = 0 and TOTRULD = 0 and TOTRULC = 0")
                 .arg(m.tabela(QStringLiteral("SP"))));
    q.execute();
}

// Step 9: an account with both opening balances keeps only their difference.
void compenseazaSolduriInitiale(const MediuInchidere& m)
{
    const QString ncont = m.tabela(QStringLiteral("NCONT"));
    // The accounts are collected first and updated afterwards, each in its own transaction, so a
    // failure on one account leaves the others corrected.
    QVector<std::tuple<int, double, double>> conturi;
    shell::readScoped(m.rTrans, m.mesaje, QString(), [&] {
        platform::db::Query q(m.rTrans);
        q.setSql(QStringLiteral("select IDCONT, SOLDID, SOLDIC from %1 where IDCONT <> 0 and SOLDID <> 0 and SOLDIC <> 0").arg(ncont));
        for (q.open(); !q.eof(); q.next())
            conturi.push_back({q.field("IDCONT").asInt(), q.field("SOLDID").asDouble(), q.field("SOLDIC").asDouble()});
    });
    // The explicit copies in the capture list are needed because C++17 does not let a lambda
    // capture structured bindings directly.
    for (const auto& [id, d, c] : conturi)
        shell::ScrieInBaza(m.wTrans, m.mesaje, QString(), [&, id = id, d = d, c = c] {
            platform::db::Query q(m.wTrans);
            q.setSql(QStringLiteral("update %1 set SOLDID=:d, SOLDIC=:c where IDCONT=:id").arg(ncont));
            // The larger side keeps the difference and the other becomes 0: 500 debit and 300
            // credit give 200 and 0, 300 and 500 give 0 and 200, and equal balances give 0 and 0.
            q.set("d", d - c > 0 ? d - c : 0.0);
            q.set("c", d - c > 0 ? 0.0 : c - d);
            q.set("id", id);
            q.execute();
        });
}

// Adds the differences of one currency to rezultat, first for accounts not followed per partner,
// then for account and partner pairs. ALTTIP '12' splits the two queries, so no account is
// revalued both as a whole and by partner.
void reevalueazaMoneda(const MediuInchidere& m, const CursMoneda& cm, const ConturiDiferente& conturi,
                       QVector<DiferentaCurs>& rezultat)
{
    const QString ncont = m.tabela(QStringLiteral("NCONT")), sp = m.tabela(QStringLiteral("SP"));
    platform::db::Query q(m.rTrans);
    // The currency balances (D, C) come from the selectable procedure, while the lei balances in
    // the books (DL, CL) come from the month's NCONT table. The second query takes its lei
    // balances from SP instead.
    q.setSql(QStringLiteral("select s.IDCONT, s.SOLDFD as D, s.SOLDFC as C, n.SOLDFD as DL, n.SOLDFC as CL, n.TIPCONT, "
                            "n.DENCONT from SOLDVALUTAFIN(:anul, :idluna) s join %1 n on n.IDCONT = s.IDCONT "
                            "join CONTURIVALUTA v on v.IDCONT = s.IDCONT where n.ALTTIP <> '12' and v.SIMBOLMONEDA = :m")
                 .arg(ncont));
    // Runs whatever statement q holds at the moment, so setSql must come before each call. Both
    // statements therefore have to offer the same parameters and the column names read here.
    const auto soldurile = [&](const std::function<void(DiferentaCurs&)>& completeaza) {
        q.set("anul", m.ctx.AnulCurent.toInt());
        q.set("idluna", m.ctx.IdLunaCurenta);
        q.set("m", cm.simbol);
        for (q.open(); !q.eof(); q.next()) {
            const SoldDeReevaluat s{q.field("TIPCONT").asString().trimmed(), q.field("D").asDouble(), q.field("C").asDouble(),
                                    q.field("DL").asDouble(), q.field("CL").asDouble()};
            if (auto d = Reevalueaza(s, cm.curs, q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed(), conturi)) {
                d->moneda = cm.simbol;
                // The callback runs while q still stands on the row, which lets the partner pass
                // read its two extra columns.
                completeaza(*d);
                rezultat << *d;
            }
        }
    };
    soldurile([](DiferentaCurs&) {});
    q.setSql(QStringLiteral("select s.IDCONT, s.IDPART, s.SOLDFD as D, s.SOLDFC as C, p.SOLDFD as DL, p.SOLDFC as CL, "
                            "n.TIPCONT, n.DENCONT, r.DENUMIRE from SOLDVALUTAFINPART(:anul, :idluna) s "
                            "join %1 n on n.IDCONT = s.IDCONT join CONTURIVALUTA v on v.IDCONT = s.IDCONT "
                            "join %2 p on p.IDCONT = s.IDCONT and p.IDPART = s.IDPART "
                            "join PARTENERI r on r.IDPARTENER = s.IDPART "
                            "where n.ALTTIP = '12' and s.SIMBOLMONEDA = :m and v.SIMBOLMONEDA = :m")
                 .arg(ncont, sp));
    soldurile([&](DiferentaCurs& d) {
        d.idPartener = q.field("IDPART").asInt();
        d.denPart = q.field("DENUMIRE").asString().trimmed();
    });
}

} // namespace

ConturiDiferente CitesteConturiDiferente(platform::db::Transaction& tr)
{
    ConturiDiferente c;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select TIPCONT, IDCONT, DENCONT from DIFVALCONST where IDFORMA = 1 order by ID"));
    for (q.open(); !q.eof(); q.next()) {
        // A null account becomes id 0, the same as when no row exists.
        const ContDiferente cont{q.field("IDCONT").isNull() ? 0 : q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed()};
        const QString tip = q.field("TIPCONT").asString().trimmed();
        if (tip == kFavorabile)
            c.favorabile = cont;
        else if (tip == kNefavorabile)
            c.nefavorabile = cont;
    }
    return c;
}

QStringList MonedeleConturilor(platform::db::Transaction& tr)
{
    QStringList m;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select distinct SIMBOLMONEDA from CONTURIVALUTA where SIMBOLMONEDA <> 'RON'"));
    for (q.open(); !q.eof(); q.next())
        m << q.field("SIMBOLMONEDA").asString().trimmed();
    return m;
}

// Example: an "Activ" account holds 1000 in currency, the rate is 4.97 and the books show 4950
// lei. The new value is 4970, so the account is debited with 20 against the favourable account.
// With the same figures on a "Pasiv" account the debt has grown, so the unfavourable account is
// debited and the account credited with 20.
std::optional<DiferentaCurs> Reevalueaza(const SoldDeReevaluat& s, double curs, int idCont, const QString& simbol,
                                         const ConturiDiferente& conturi)
{
    bool debit = false;
    if (s.tipCont == QLatin1String("Activ"))
        debit = true;
    else if (s.tipCont == QLatin1String("Bifunctional"))
        debit = s.d != 0;
    else if (s.tipCont != QLatin1String("Pasiv"))
        return std::nullopt;

    DiferentaCurs r;
    r.curs = curs;
    r.soldInValuta = debit ? s.d : s.c;
    r.soldInRon = RotunjireParaLaSutimi(r.soldInValuta * curs);
    r.soldRonVechi = debit ? s.dl : s.cl;
    // A currency balance of 0 does not end the matter: if an "Activ" account still shows 12 lei in
    // the books, the difference is -12 and the line clears them.
    const double dif = r.soldInRon - r.soldRonVechi;
    if (dif == 0)
        return std::nullopt;
    // a rise of a debit balance or a fall of a credit balance is favourable
    const bool favorabil = debit ? dif > 0 : dif < 0;
    // This condition matches the one for favourable: a gain debits the revalued account and a loss
    // credits it, whichever side its balance is on.
    const bool contulPeDebit = debit ? dif > 0 : dif < 0;
    const ContDiferente& contDif = favorabil ? conturi.favorabile : conturi.nefavorabile;
    if (contulPeDebit) {
        r.idContDebit = idCont;
        r.contDebit = simbol;
        r.idContCredit = contDif.id;
        r.contCredit = contDif.simbol;
    } else {
        r.idContDebit = contDif.id;
        r.contDebit = contDif.simbol;
        r.idContCredit = idCont;
        r.contCredit = simbol;
    }
    // The sign is dropped because the choice of debit and credit account already carries the
    // direction.
    r.suma = dif > 0 ? dif : -dif;
    r.explicatii = favorabil ? kFavorabile : kNefavorabile;
    return r;
}

std::optional<QVector<DiferentaCurs>> CalculeazaDiferente(const MediuInchidere& m, const QVector<CursMoneda>& cursuri,
                                                          const ConturiDiferente& conturi)
{
    // The guard lives until the function returns, so the shared work tables and the month's
    // balances stay reserved through the revaluation too.
    auto garda = IncepeInchiderea(m.db, {blocare::SolduriLuna}, m.ctx.NumePrenumeUtilizator, m.mesaje,
                                  QStringLiteral("Diferente de curs valutar"));
    if (!garda)
        return std::nullopt;
    const QString sufix = m.sufix();
    const auto pas = [&](const QString& titlu, const std::function<void()>& lucru) {
        return shell::ScrieInBaza(m.wTrans, m.mesaje, titlu, lucru);
    };
    pas(QString(), [&] { RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Zero); });
    pas(QString(), [&] {
        RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Debit);
        RecalculeazaRulajeleLunii(m.wTrans, sufix, PasRulaje::Credit);
    });
    const LunaContabila luna = m.luna();
    pas(QString(), [&] { RulajeValutaConturi(m.wTrans, luna); });
    m.avans(1, 4);
    // Apart from a refused guard, this is the one failure that ends the run; results of the other
    // steps are not looked at.
    if (!pas(QString(), [&] { RulajeValutaParteneri(m.wTrans, luna); }))
        return std::nullopt;
    pas(QStringLiteral(" "), [&] { solduriParteneri(m.wTrans, m); });
    for (const char* procedura : {"CPSOLD", "RULPARINTI", "CALCSOLDBALANTA"})
        pas(QString(), [&] { ExecutaProceduraLunii(m.wTrans, QLatin1String(procedura), sufix); });
    m.avans(2, 4);
    compenseazaSolduriInitiale(m);
    m.avans(3, 4);

    QVector<DiferentaCurs> rezultat;
    // Reading goes through rTrans while the rebuild wrote through wTrans, so this must stay after
    // the last write step. Each entry of cursuri gets its own pass; a currency listed twice would
    // have its differences proposed twice.
    shell::ReadScope scope(m.rTrans);
    for (const CursMoneda& cm : cursuri)
        reevalueazaMoneda(m, cm, conturi, rezultat);
    m.avans(4, 4);
    return rezultat;
}

bool SalveazaDiferente(const MediuInchidere& m, const NotaDiferente& nota, const QVector<DiferentaCurs>& linii,
                       int* idJurnCont)
{
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));
    ScriitorJurnal scriitor(m.wTrans, m.sufix(),
                            {QStringLiteral("DIF"), QStringLiteral("Diferente de curs valutar"), QStringLiteral("T"),
                             NumerotarePozitii::DeLaZero});
    // The id is taken outside the write body because the history call and the caller need it after
    // the commit.
    const int id = scriitor.notaNoua();
    const bool scrisa = shell::ScrieInBaza(m.wTrans, m.mesaje, QString(), [&] {
        // Throwing inside the body makes the whole write fail, so no line is saved and the
        // function returns false.
        if (!nota.data.isValid())
            throw std::runtime_error("Data nu este valida");
        const QString nrDoc = nota.nrDoc.trimmed().isEmpty() ? QStringLiteral("N/A") : nota.nrDoc.trimmed();
        const Audit audit{m.ctx.NumePrenumeUtilizator};
        const QLocale locala = shell::LocalaProgramului();
        for (int i = 0; i < linii.size(); ++i) {
            const DiferentaCurs& d = linii[i];
            LinieJurnal l;
            l.idNota = nota.idNota;
            l.nrDoc = nrDoc;
            l.data = nota.data;
            l.dataDoc = nota.data;
            l.idContD = d.idContDebit;
            l.idContC = d.idContCredit;
            l.valoare = d.suma;
            // Both sides carry the same partner; it is 0 for accounts not followed per partner.
            l.idPartD = d.idPartener;
            l.idPartC = d.idPartener;
            l.observatii = d.explicatii + QStringLiteral(" la cursul  ") + locala.toString(d.curs, 'g', 15);
            l.moneda = d.moneda;
            l.simbolMoneda = d.moneda;
            // The difference exists in lei only. The currency turnovers sum VALINVALUTA over lines
            // in a foreign currency, so any other value here would change the currency balance
            // itself at the next rebuild.
            l.valInValuta = 0;
            l.cursVal = d.curs;
            scriitor.adauga(id, i, l, audit);
        }
    });
    if (!scrisa)
        return false;
    // Reached only once the note is committed; a failed save leaves idJurnCont untouched.
    shell::IstoricJurnal(id, jurnal, m.db, m.wTrans, m.rTrans);
    if (idJurnCont)
        *idJurnCont = id;
    return true;
}

} // namespace ledger
