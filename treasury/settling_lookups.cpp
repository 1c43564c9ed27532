/*
 * Answers what a treasury window asks when a field is left, reading the accounts, the partners and
 * the default accounts inside the caller's transaction. A typed partner goes through
 * cautaPartener, which settles the empty and unchanged cases itself and searches by name prefix
 * only for the rest. Default accounts are read as ids first and then turned into symbols.
 */
#include "treasury/settling_lookups.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace treasury {

std::optional<ContGasit> contDinLuna(platform::db::Transaction& tr, const QString& luna, const QString& an, const QString& simbol)
{
    platform::db::Query q(tr);
    // The month has its own chart table, NCONT112024 for "11" and "2024", while simbolCont reads
    // plain NCONT.
    q.setSql(QStringLiteral("select IDCONT, DENCONT, FELCONT from ")
             + platform::db::checkedIdentifier(QStringLiteral("NCONT") + luna + an) + QStringLiteral(" where DENCONT = :s"));
    q.set("s", simbol.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return ContGasit{q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed(),
                     q.field("FELCONT").asString().trimmed() == QStringLiteral("P")};
}

QString simbolCont(platform::db::Transaction& tr, int idCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select DENCONT from NCONT where IDCONT = :id"));
    q.set("id", idCont);
    q.open();
    // An unknown id gives an empty symbol, so conturiImplicite can return an id without one.
    return q.eof() ? QString() : q.field("DENCONT").asString().trimmed();
}

QList<PartenerGasit> parteneriDupaNume(platform::db::Transaction& tr, const QString& text)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where lower(DENUMIRE) like :p"));
    // Both sides are lowercased: " Alfa " searches for "alfa%".
    q.set("p", text.trimmed().toLower() + u'%');
    QList<PartenerGasit> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.field("IDPARTENER").asInt(), q.field("DENUMIRE").asString().trimmed()});
    return r;
}

std::optional<ConturiImplicite> conturiImplicite(platform::db::Transaction& tr, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select IDCONTDEBIT, IDCONTCREDIT from CONTARITREZO where ID = :id"));
    q.set("id", id);
    q.open();
    if (q.eof())
        return std::nullopt;
    ConturiImplicite c{q.field("IDCONTDEBIT").asInt(), q.field("IDCONTCREDIT").asInt(), {}, {}};
    // The ids are already copied into c, so this query can close before simbolCont opens its own.
    q.close();
    c.debit = simbolCont(tr, c.idDebit);
    c.credit = simbolCont(tr, c.idCredit);
    return c;
}

RezultatPartener cautaPartener(platform::db::Transaction& tr, const QString& text, const QString& stocat)
{
    const QString t = text.trimmed();
    // Tested before the comparison, so a cleared field gives Gol even when stocat is empty too.
    if (t.isEmpty())
        return {RezultatPartener::Gol, {}};
    if (t == stocat)
        return {RezultatPartener::Neschimbat, {}};
    const QList<PartenerGasit> gasiti = parteneriDupaNume(tr, t);
    if (gasiti.isEmpty())
        return {RezultatPartener::Inexistent, {}};
    if (gasiti.size() == 1)
        return {RezultatPartener::Unul, gasiti.front()};
    // The caller has to let the user choose; partener stays at its defaults here.
    return {RezultatPartener::Mai_multi, {}};
}

} // namespace treasury
