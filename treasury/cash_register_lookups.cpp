/*
 * Turns typed text into stored ids, one query per call on the caller's transaction. The two
 * searches that return an account share contDinRand, which reads the first row and refuses
 * accounts of kind P; the other functions read their rows themselves. Blank text gets the empty
 * answer before the database is asked, except in the partner search.
 */
#include "treasury/cash_register_lookups.h"

#include "platform/db/query.h"

namespace treasury {

namespace {

using platform::db::Query;

std::optional<ContRegistruCasa> contDinRand(Query& q)
{
    if (q.eof() || q["FELCONT"].asString().trimmed() == QLatin1String("P"))
        return std::nullopt;
    // CautaContValuta selects SIMBOLMONEDA and CautaContRegistru does not, so the column is probed
    // first and the symbol stays empty for the latter.
    return ContRegistruCasa{q["IDCONT"].asInt(), q["DENCONT"].asString().trimmed(), q["DENUMIRE"].asString().trimmed(),
                     q.columnIndex("SIMBOLMONEDA") >= 0 ? q["SIMBOLMONEDA"].asString().trimmed() : QString()};
}

} // namespace

std::optional<ContRegistruCasa> CautaContRegistru(platform::db::Transaction& r, const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    Query q(r);
    q.setSql(QStringLiteral("select idcont,tipcont,felcont,alttip,dencont,denumire,soldid,soldic,rulajpd,rulajpc "
                            "from NCONT where lower(dencont)=:param"));
    q.set("param", text.trimmed().toLower());
    q.execute();
    return contDinRand(q);
}

std::optional<ContRegistruCasa> CautaContValuta(platform::db::Transaction& r, const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    Query q(r);
    q.setSql(QStringLiteral("select a.idcont,a.tipcont,a.felcont,a.alttip,a.dencont,a.denumire,b.simbolmoneda "
                            "from NCONT a,CONTURIVALUTA b where a.idcont=b.idcont and dencont=:param "
                            "and b.simbolmoneda<>:simbolmoneda"));
    q.set("param", text.trimmed());
    q.set("simbolmoneda", QStringLiteral("RON"));
    q.execute();
    return contDinRand(q);
}

QList<PartenerRegistruCasa> CautaParteneri(platform::db::Transaction& r, const QString& text, int maxim)
{
    QList<PartenerRegistruCasa> gasiti;
    Query q(r);
    q.setSql(QStringLiteral(" select a.* from parteneri a where lower(a.denumire) like :param "));
    // The percent sign makes this a prefix match; blank text becomes a bare "%" and matches any
    // partner that has a name. With the default limit of 2 a caller can tell a single match from
    // several.
    q.set("param", text.trimmed().toLower() + u'%');
    q.execute();
    for (; !q.eof() && gasiti.size() < maxim; q.next())
        gasiti.append({q["IDPARTENER"].asInt(), q["DENUMIRE"].asString().trimmed()});
    return gasiti;
}

std::optional<int> CautaCodGestiune(platform::db::Transaction& r, CodGestiune fel, const QString& cod)
{
    // Indexed by the numeric value of CodGestiune, so the order here must follow the enum: Cont 0,
    // Clasificare 1, CentruCost 2. The shared alias ID lets one read serve the three tables.
    static const char* const sql[] = {"select IDCONT as ID from CONTGEST where SIMBOL=:param",
                                      "select IDCLASIF as ID from CONTCLASIFICARE where SIMBOLC=:param",
                                      "select IDGESTIUNE as ID from CONTGESTIUNI where SIMBOL=:param"};
    if (cod.trimmed().isEmpty())
        return std::nullopt;
    Query q(r);
    q.setSql(QString::fromLatin1(sql[int(fel)]));
    q.set("param", cod.trimmed());
    q.execute();
    if (q.eof())
        return std::nullopt;
    return q["ID"].asInt();
}

QString SimbolMonedaCont(platform::db::Transaction& r, int idCont)
{
    Query q(r);
    q.setSql(QStringLiteral("select first 1 SIMBOLMONEDA from CONTURIVALUTA where IDCONT=:idcont"));
    q.set("idcont", idCont);
    q.execute();
    return q.eof() ? QString() : q["SIMBOLMONEDA"].asString().trimmed();
}

// FELCONT is not looked at here, so an account that contDinRand would refuse is still returned,
// and the letter case must match the stored code.
int IdContDupaCod(platform::db::Transaction& r, const QString& cod)
{
    if (cod.trimmed().isEmpty())
        return 0;
    Query q(r);
    q.setSql(QStringLiteral("select idcont from ncont where dencont=:dencont"));
    q.set("dencont", cod.trimmed());
    q.execute();
    return !q.eof() ? q["IDCONT"].asInt() : 0;
}

} // namespace treasury
