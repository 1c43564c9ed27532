/*
 * Turns typed text into stored rows, one parameterised select per lookup, run on the transaction
 * the caller passes in. Input is trimmed before it is bound, and so is the text handed back.
 * Lookups for one row take the first the query yields and return nullopt on none, while the lists
 * come back empty. The numbered and symbol codes share unCod, which opens a query its caller has
 * already prepared.
 */
#include "ledger/note_lookups.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace ledger {

std::optional<ContGasit> CautaCont(platform::db::Transaction& tr, const QString& sufix, const QString& simbol)
{
    platform::db::Query q(tr);
    // The account table is separate for each month, and a table name cannot be bound as a
    // parameter, so the name goes through checkedIdentifier before it enters the SQL.
    q.setSql(QStringLiteral("select * from %1 where dencont=:param")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("ncont") + sufix)));
    q.set("param", simbol.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    // An account counts as having analytics when FELCONT is P; any other value gives false.
    return ContGasit{q.field("IDCONT").asInt(), q.field("DENCONT").asString().trimmed(),
                     q.field("FELCONT").asString().trimmed() == QLatin1String("P"), TipContDupaAltTip(q.field("ALTTIP").value())};
}

QVector<PartenerGasit> CautaParteneri(platform::db::Transaction& tr, const QString& inceput)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from parteneri where lower(denumire) like :param "));
    // Both sides are lowered, so "Alf" is bound as "alf%" and finds "ALFA SRL". Empty text becomes
    // a bare "%" and matches every partner that has a name.
    q.set("param", inceput.trimmed().toLower() + QLatin1Char('%'));
    QVector<PartenerGasit> out;
    for (q.open(); !q.eof(); q.next())
        out.append({q.field("IDPARTENER").asInt(), q.field("DENUMIRE").asString().trimmed()});
    return out;
}

namespace {

// Expects the SQL and its parameters to be set already. The column names come from the caller
// because each table calls its id, code and name differently.
std::optional<CodGasit> unCod(platform::db::Query& q, const char* id, const char* cod, const char* denumire)
{
    q.open();
    if (q.eof())
        return std::nullopt;
    return CodGasit{q.field(id).asInt(), q.field(cod).asString().trimmed(), q.field(denumire).asString().trimmed()};
}

} // namespace

std::optional<CodGasit> CautaJurnalTva(platform::db::Transaction& tr, const QString& numar, bool caInceput)
{
    platform::db::Query q(tr);
    q.setSql(caInceput ? QStringLiteral("select * from nomjurnale where cast(nrjurnal as varchar(20)) like :param ")
                       : QStringLiteral("select * from nomjurnale where nrjurnal=:param "));
    // The like variant compares text with text, hence the cast in its SQL. The equality variant
    // needs an integer, so "12a" leaves with nullopt before the query is opened.
    bool numeric = false;
    const int n = numar.trimmed().toInt(&numeric);
    if (caInceput)
        q.set("param", numar.trimmed());
    else if (numeric)
        q.set("param", n);
    else
        return std::nullopt;
    return unCod(q, "IDJURNAL", "NRJURNAL", "DENUMIRE");
}

std::optional<CodGasit> CautaTipNota(platform::db::Transaction& tr, const QString& numar)
{
    bool numeric = false;
    const int n = numar.trimmed().toInt(&numeric);
    if (!numeric)
        return std::nullopt;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from nomnote where nrnota=:param"));
    q.set("param", n);
    return unCod(q, "IDNOTA", "NRNOTA", "DENUMIRE");
}

std::optional<CodGasit> CautaCodGestiune(platform::db::Transaction& tr, FelCodGestiune fel, const QString& simbol)
{
    platform::db::Query q(tr);
    // Every listed kind returns from its own case, so the final nullopt is reached only by a value
    // outside the enumeration.
    switch (fel) {
    case FelCodGestiune::ContGestiune:
        q.setSql(QStringLiteral("select * from CONTGEST  where SIMBOL=:param"));
        q.set("param", simbol.trimmed());
        return unCod(q, "IDCONT", "SIMBOL", "DENUMIRE");
    case FelCodGestiune::Clasificare:
        q.setSql(QStringLiteral("select * from CONTCLASIFICARE  where SIMBOLC=:param"));
        q.set("param", simbol.trimmed());
        return unCod(q, "IDCLASIF", "SIMBOLC", "CLASIFICARE");
    case FelCodGestiune::CentruCost:
        q.setSql(QStringLiteral("select * from CONTGESTIUNI  where SIMBOL=:param"));
        q.set("param", simbol.trimmed());
        return unCod(q, "IDGESTIUNE", "SIMBOL", "DEN_GEST");
    }
    return std::nullopt;
}

std::optional<ComandaGasita> CautaComanda(platform::db::Transaction& tr, const QString& codBare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.codbare,a.idcomanda,b.idprod,b.denumire from comenzi a,produse b  "
                            "where lower(a.codbare)=:param and a.idprod=b.idprod "));
    // Lowered to match lower(a.codbare) in the SQL; without it a code typed as "AB12" would find
    // nothing.
    q.set("param", codBare.trimmed().toLower());
    q.open();
    if (q.eof())
        return std::nullopt;
    return ComandaGasita{q.field("idcomanda").asInt(), q.field("codbare").asString().trimmed(),
                         q.field("idprod").asString().trimmed(), q.field("denumire").asString().trimmed()};
}

std::optional<TaxaGasita> CautaCodTaxa(platform::db::Transaction& tr, const QString& codTaxa)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from TAXEWHTSAFT where CODTAXA=:CODTAXA"));
    q.set("CODTAXA", codTaxa.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return TaxaGasita{q.field("CODTAXA").asString().trimmed(), q.field("CODBUGETAR").asString().trimmed(),
                      q.field("COTA").asDouble()};
}

std::optional<QString> CautaTipTaxa(platform::db::Transaction& tr, const QString& codBugetar)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from TAXESAFT where CODBUGETAR=:CODBUGETAR"));
    q.set("CODBUGETAR", codBugetar.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    // Hands back the stored code, which confirms that the typed one exists.
    return q.field("CODBUGETAR").asString().trimmed();
}

QVector<Moneda> Monedele(platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from monede order by IDMONEDA"));
    QVector<Moneda> out;
    for (q.open(); !q.eof(); q.next())
        out.append({q.field("SIMBOL").asString().trimmed(), q.field("DENUMIRE").asString().trimmed()});
    return out;
}

} // namespace ledger
