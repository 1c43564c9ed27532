#include "ledger/balances.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/text/rounding.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace ledger {

namespace {

double valoare(const platform::db::Field& f)
{
    return f.isNull() ? 0.0 : f.asDouble();
}

double valoare(const platform::db::Query& q, const QString& camp)
{
    return valoare(q.field(camp));
}

bool tabelaExista(platform::db::Database& db, platform::db::Transaction& tr, const QString& nume)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :n"));
    q.set(QStringLiteral("n"), nume);
    q.open();
    return !q.eof();
}

// What a balance reads besides the journal lines.
struct Surse {
    QString tipCont;
    QString deschidere;             // the first month's opening table; empty when it is missing
    std::vector<QString> jurnale;   // the journals that exist, in IDLUNA order (a month
                                    // without its journal adds nothing, like one without lines)
};

// The account's type, the months and which of their tables exist, in one
// statement; nullopt for an account without a type row. A suffix that is not
// a name cannot name a table. The server builds the names with blanks
// trimmed; a month with other white space around its texts is looked up on
// its own.
std::optional<Surse> surse(int idCont, const QString& prefixDeschidere, platform::db::Database& db,
                           platform::db::Transaction& tr)
{
    const QString sufixSql = QStringLiteral("coalesce(trim(l.simbol), '') || coalesce(trim(l.anul), '')");
    const auto exista = [&](const QString& prefix) {
        return QStringLiteral("(select count(*) from rdb$relations r where r.rdb$relation_name = '") + prefix
               + QStringLiteral("' || ") + sufixSql + QStringLiteral(")");
    };
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select n.tipcont, l.idluna, l.simbol, l.anul, ") + sufixSql + QStringLiteral(" as sufix, ")
             + exista(QStringLiteral("JURNCONT")) + QStringLiteral(" as jurnal, ") + exista(prefixDeschidere)
             + QStringLiteral(" as deschidere from ncont n left join idluna l on 1 = 1 where n.idcont = :idcont "
                              "order by l.idluna"));
    q.set(QStringLiteral("idcont"), idCont);
    q.open();
    if (q.eof())
        return std::nullopt;
    Surse s{q.field(QStringLiteral("tipcont")).asString(), {}, {}};
    for (bool prima = true; !q.eof() && !q.field(QStringLiteral("idluna")).isNull(); q.next(), prima = false) {
        const QString sufix = q.field(QStringLiteral("simbol")).asString().trimmed()
                              + q.field(QStringLiteral("anul")).asString().trimmed();
        if (!platform::db::isSafeIdentifier(QStringLiteral("SP") + sufix))
            continue;
        const bool acelasiNume = q.field(QStringLiteral("sufix")).asString() == sufix;
        const auto existaTabela = [&](const QString& tabela, const QString& indicator) {
            return acelasiNume ? q.field(indicator).asInt() > 0 : tabelaExista(db, tr, tabela);
        };
        if (prima && existaTabela(prefixDeschidere + sufix, QStringLiteral("deschidere")))
            s.deschidere = prefixDeschidere + sufix;
        if (existaTabela(QStringLiteral("JURNCONT") + sufix, QStringLiteral("jurnal")))
            s.jurnale.push_back(QStringLiteral("JURNCONT") + sufix);
    }
    return s;
}

void seteazaContul(platform::db::Query& q, int idCont, std::optional<int> idPart)
{
    q.set(QStringLiteral("idcont"), idCont);
    if (idPart)
        q.set(QStringLiteral("IDPART"), *idPart);
}

// Each month is one table context and one aggregate context of a statement,
// and Firebird allows 256 contexts in one statement.
constexpr size_t luniPeInterogare = 100;

// The opening row and the debit and credit sums of every journal. One
// statement covers up to luniPeInterogare months: one aggregate per month with
// both sides in it, joined by union all; the first one also reads the
// opening row (month -1). No window messages are processed in between: the
// whole balance takes a few statements, and a window closed meanwhile would
// take the transaction with it.
RulajeCont rulaje(const Surse& s, int idCont, std::optional<int> idPart, platform::db::Database& db,
                  platform::db::Transaction& tr)
{
    const QString debit = idPart ? QStringLiteral("(idcontd=:idcont and IDPARTD=:IDPART)")
                                 : QStringLiteral("idcontd=:idcont");
    const QString credit = idPart ? QStringLiteral("(idcontc=:idcont and IDPARTC=:IDPART)")
                                  : QStringLiteral("idcontc=:idcont");
    const QString deschidere = QStringLiteral("select -1, soldid, soldic, rulajpd, rulajpc from %1")
                               + (idPart ? QStringLiteral(" where idcont=:idcont and IDPART=:IDPART")
                                         : QStringLiteral(" where idcont=:idcont"));
    // the two zeros stand for the opening's last columns
    const QString luna = QStringLiteral("select %1, sum(case when ") + debit
                         + QStringLiteral(" then valoare end), sum(case when ") + credit
                         + QStringLiteral(" then valoare end), 0, 0 from %2 where ") + debit + QStringLiteral(" or ") + credit;
    RulajeCont r;
    platform::db::Query q(tr);
    size_t inceput = 0;
    bool cuDeschidere = !s.deschidere.isEmpty();
    while (cuDeschidere || inceput < s.jurnale.size()) {
        const size_t numar = std::min(luniPeInterogare, s.jurnale.size() - inceput);
        QStringList ramuri;
        if (cuDeschidere)
            ramuri << deschidere.arg(platform::db::checkedIdentifier(s.deschidere));
        for (size_t i = 0; i < numar; ++i)
            ramuri << luna.arg(i).arg(platform::db::checkedIdentifier(s.jurnale[inceput + i]));
        q.setSql(ramuri.join(QStringLiteral(" union all ")));
        seteazaContul(q, idCont, idPart);
        // the rows may come in any order: the sums are added in the months' order
        std::vector<std::pair<double, double>> sume(numar);
        bool deschidereCitita = false;
        for (q.open(); !q.eof(); q.next()) {
            const int numarLuna = q.field(0).asInt();
            if (numarLuna >= 0) {
                sume.at(static_cast<size_t>(numarLuna)) = {valoare(q.field(1)), valoare(q.field(2))};
            } else if (!deschidereCitita) {   // the first row, as a query of its own would give
                r.soldId = valoare(q.field(1));
                r.soldIc = valoare(q.field(2));
                r.rulajPd = valoare(q.field(3));
                r.rulajPc = valoare(q.field(4));
                deschidereCitita = true;
            }
        }
        for (const auto& [d, c] : sume) {
            r.debit += d;
            r.credit += c;
        }
        inceput += numar;
        cuDeschidere = false;
    }
    return r;
}

// The common road of both account balances; idPart selects the partner form.
double sold(int idCont, std::optional<int> idPart, platform::db::Database& db, platform::db::Transaction& tr)
{
    const std::optional<Surse> s = surse(idCont, idPart ? QStringLiteral("SP") : QStringLiteral("NCONT"), db, tr);
    if (!s)
        return 0.0;
    return RotunjireSold(SoldDupaTip(s->tipCont, rulaje(*s, idCont, idPart, db, tr)));
}

double procedura(platform::db::Database& db, platform::db::Transaction& tr, const QString& sql, const QString& rezultat,
                 const std::function<void(platform::db::Query&)>& parametri)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    parametri(q);
    q.open();
    return q.eof() ? 0.0 : valoare(q, rezultat);
}

} // namespace

double RotunjireSold(double x)
{
    return shell::RotunjireLaSutimi(QString(), x);
}

double SoldDupaTip(const QString& tipCont, const RulajeCont& r)
{
    const double d = r.debit, c = r.credit;
    if (tipCont == u"Activ")
        return r.soldId + r.rulajPd - r.rulajPc + d - c;
    if (tipCont == u"Pasiv")
        return r.soldIc + r.rulajPc - r.rulajPd + c - d;
    if (tipCont == u"Bifunctional") {
        const double credit = r.soldIc + r.rulajPc - r.soldId - r.rulajPd;
        if (credit > 0) {
            const double o = credit;
            return o + c - d > 0 ? o + c - d : d - o - c;
        }
        const double o = r.soldId + r.rulajPd - r.soldIc - r.rulajPc;
        return o + d - c > 0 ? o + d - c : c - d - o;
    }
    return 0.0;
}

double SoldCont(int IdCont, platform::db::Database& db, platform::db::Transaction& tr)
{
    return sold(IdCont, std::nullopt, db, tr);
}

double SoldContPartener(int IdCont, int IdPartener, platform::db::Database& db, platform::db::Transaction& tr)
{
    return sold(IdCont, IdPartener, db, tr);
}

double SoldTrezorerie(int IdPartener, platform::db::Database& db, platform::db::Transaction& tr)
{
    return RotunjireSold(procedura(db, tr,
        QStringLiteral("select RamasDeIncasat from SoldTrezorerie1(:datamaxima, :idPartener)"),
        QStringLiteral("RamasDeIncasat"), [&](platform::db::Query& q) {
            q.set(QStringLiteral("datamaxima"), QDate::currentDate());
            q.set(QStringLiteral("idPartener"), IdPartener);
        }));
}

double SoldTrezorerieClient(int IdPartener, platform::db::Database& db, platform::db::Transaction& tr)
{
    return RotunjireSold(procedura(db, tr,
        QStringLiteral("select RamasDeIncasat from SoldTrezorerieclient1(:datamaxima, :idPartener)"),
        QStringLiteral("RamasDeIncasat"), [&](platform::db::Query& q) {
            q.set(QStringLiteral("datamaxima"), QDate::currentDate());
            q.set(QStringLiteral("idPartener"), IdPartener);
        }));
}

double SoldAvans(int IdPartener, const QString& TipAvans, platform::db::Database& db, platform::db::Transaction& tr)
{
    return procedura(db, tr, QStringLiteral("select AVANS from SOLDAVANS1(:TIPAVANS, :idPartener)"),
                     QStringLiteral("AVANS"), [&](platform::db::Query& q) {
                         q.set(QStringLiteral("TIPAVANS"), TipAvans);
                         q.set(QStringLiteral("idPartener"), IdPartener);
                     });
}

} // namespace ledger
