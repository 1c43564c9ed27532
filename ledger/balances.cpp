#include "ledger/balances.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/text/rounding.h"

#include <QCoreApplication>
#include <QDate>
#include <functional>
#include <optional>
#include <vector>

namespace ledger {

namespace {

double valoare(const platform::db::Query& q, const QString& camp)
{
    const platform::db::Field f = q.field(camp);
    return f.isNull() ? 0.0 : f.asDouble();
}

bool tabelaExista(platform::db::Database& db, platform::db::Transaction& tr, const QString& nume)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :n"));
    q.set(QStringLiteral("n"), nume);
    q.open();
    return !q.eof();
}

// Suffixes of the months in IDLUNA order. A suffix that is not a name
// becomes empty: that month's tables cannot exist.
std::vector<QString> sufixeLuni(platform::db::Database& db, platform::db::Transaction& tr)
{
    std::vector<QString> sufixe;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from idluna order by idluna "));
    for (q.open(); !q.eof(); q.next()) {
        const QString s = q.field(QStringLiteral("SIMBOL")).asString().trimmed()
                          + q.field(QStringLiteral("ANUL")).asString().trimmed();
        sufixe.push_back(platform::db::isSafeIdentifier(QStringLiteral("SP") + s) ? s : QString());
    }
    return sufixe;
}

std::optional<QString> tipCont(int idCont, platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select tipcont from ncont where idcont=:idcont"));
    q.set(QStringLiteral("idcont"), idCont);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("tipcont")).asString();
}

double suma(platform::db::Database& db, platform::db::Transaction& tr, const QString& sql, int idCont, std::optional<int> idPart)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set(QStringLiteral("idcont"), idCont);
    if (idPart)
        q.set(QStringLiteral("IDPART"), *idPart);
    q.open();
    return q.eof() ? 0.0 : valoare(q, QStringLiteral("valoare"));
}

// The common road of both account balances; idPart selects the partner form.
double sold(int idCont, std::optional<int> idPart, platform::db::Database& db, platform::db::Transaction& tr)
{
    const std::optional<QString> tip = tipCont(idCont, db, tr);
    if (!tip)
        return 0.0;
    const std::vector<QString> luni = sufixeLuni(db, tr);
    RulajeCont r;
    if (!luni.empty()) {
        const QString tabela = idPart ? QStringLiteral("SP") + luni.front() : QStringLiteral("NCONT") + luni.front();
        if (!luni.front().isEmpty() && tabelaExista(db, tr, tabela)) {
            platform::db::Query q(tr);
            q.setSql(idPart ? QStringLiteral("select * from ") + tabela + QStringLiteral(" where idcont=:idcont and IDPART=:IDPART")
                            : QStringLiteral("select * from ") + tabela + QStringLiteral(" where idcont=:idcont"));
            q.set(QStringLiteral("idcont"), idCont);
            if (idPart)
                q.set(QStringLiteral("IDPART"), *idPart);
            q.open();
            if (!q.eof()) {
                r.soldId = valoare(q, QStringLiteral("SOLDID"));
                r.soldIc = valoare(q, QStringLiteral("SOLDIC"));
                r.rulajPd = valoare(q, QStringLiteral("RULAJPD"));
                r.rulajPc = valoare(q, QStringLiteral("RULAJPC"));
            }
        }
    }
    // a month whose tables are missing adds nothing, like a month without lines
    for (const QString& s : luni) {
        if (s.isEmpty() || !tabelaExista(db, tr, QStringLiteral("JURNCONT") + s))
            continue;
        const QString baza = QStringLiteral("select sum(valoare) as valoare from jurncont") + s;
        r.debit += suma(db, tr, baza + (idPart ? QStringLiteral(" where idcontd=:idcont and IDPARTD=:IDPART ")
                                               : QStringLiteral(" where idcontd=:idcont")), idCont, idPart);
        r.credit += suma(db, tr, baza + (idPart ? QStringLiteral(" where idcontc=:idcont and IDPARTC=:IDPART  ")
                                                : QStringLiteral(" where idcontc=:idcont")), idCont, idPart);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    return RotunjireSold(SoldDupaTip(*tip, r));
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
