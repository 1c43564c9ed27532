/*
 * Looks up a delivery VAT code together with the numbers of its base and VAT journals. The default
 * code takes the same path: its name is read from the settings first and then searched like a
 * typed one.
 */
#include "sales/vat_codes.h"

#include "platform/db/query.h"
#include "shell/core/settings_lookup.h"

namespace sales {

std::optional<CodTva> codTvaLivrare(platform::db::Transaction& rTr, const QString& cod)
{
    // Lowered here and in the SQL, so " Abc " finds a row stored as "ABC"; blank input returns
    // before any query.
    const QString c = cod.trimmed().toLower();
    if (c.isEmpty())
        return std::nullopt;
    platform::db::Query q(rTr);
    // Left joins keep a code whose journals are not set or not found; an inner join would make it
    // look unknown.
    q.setSql(QStringLiteral("select t.ID, t.CODTAXA, t.COTATVA, t.CODEFACTURA, t.MOTIVSCUTIRE, t.CODSAF, t.TAXTYPE, t.IDBAZA, "
                            "t.IDTVA, b.NRJURNAL as BAZA, v.NRJURNAL as TVA from TVALIVRARI t "
                            "left join NOMJURNALE b on b.IDJURNAL = t.IDBAZA left join NOMJURNALE v on v.IDJURNAL = t.IDTVA "
                            "where lower(t.CODTAXA) = :cod"));
    q.set("cod", c);
    q.open();
    if (q.eof())
        return std::nullopt;
    CodTva t;
    t.idLista = q.field("ID").asInt();
    t.codLista = q.field("CODTAXA").asString();
    t.cota = q.field("COTATVA").asDouble();
    t.codEfact = q.field("CODEFACTURA").asString();
    t.motivExceptie = q.field("MOTIVSCUTIRE").asString();
    t.codSaft = q.field("CODSAF").asString();
    t.taxType = q.field("TAXTYPE").asString();
    t.idJurnBaza = q.field("IDBAZA").asInt();
    t.idJurnTva = q.field("IDTVA").asInt();
    t.nrJurnBaza = q.field("BAZA").asString();
    t.nrJurnTva = q.field("TVA").asString();
    return t;
}

CodTva codTvaImplicit(platform::db::Database& db, platform::db::Transaction& rTr)
{
    const QString cod = shell::CautaValoare(db, rTr, QStringLiteral("constante"), QStringLiteral("valoare"),
                                            QStringLiteral("denumire"), QStringLiteral("Lista implicita TVA livrari"));
    // A blank setting, or one naming a code that is not in the list, ends here as a default
    // CodTva.
    return codTvaLivrare(rTr, cod).value_or(CodTva{});
}

} // namespace sales
