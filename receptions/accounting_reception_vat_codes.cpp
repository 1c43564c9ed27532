/*
 * Looks up one purchase VAT code in the database and fills a CodTvaLinie with its rate, its base
 * and VAT journals and the SAF-T code that the chosen deduction regime gives it. The regime is a
 * position shared by two parallel lists, the display names and the table columns, so both must
 * keep the same order.
 */
#include "receptions/accounting_reception_vat_codes.h"

#include "platform/db/query.h"

namespace receptions {

const QStringList& regimuriDeducere()
{
    static const QStringList r{
        QStringLiteral("Deducere 100%"), QStringLiteral("Deducere 50% cu prorata"), QStringLiteral("Deducere 50% not known"),
        QStringLiteral("Deducere 50%"), QStringLiteral("Nedeductibil 50 %"), QStringLiteral("Nedeductibil 100%"),
        QStringLiteral("Deducere cu prorata"), QStringLiteral("Deducere not known"),
    };
    return r;
}

std::optional<CodTvaLinie> codTvaAchizitii(platform::db::Transaction& tr, const QString& cod, int regim)
{
    static const char* coloane[] = {"TAXCODE", "TAXCODEDED50PR", "TAXCODEDED50PRNOTKNOWN", "TAXCODEDED50",
                                    "TAXCODENEDED50", "TAXCODENEDED100", "TAXCODEPR", "TAXCODENOTKNOWN"};
    platform::db::Query q(tr);
    // Both journal joins are inner, so a code whose base or VAT journal is absent from nomjurnale
    // gives no row and is reported as not found.
    q.setSql(QStringLiteral("select a.*,b.nrjurnal as baza, c.nrjurnal as tva from  TVAACHIZITII a,nomjurnale b, nomjurnale c "
                            "where a.idbaza=b.idjurnal and a.idtva=c.idjurnal and lower(a.CODTAXA)=:CODTAXA "));
    q.set("CODTAXA", cod.trimmed().toLower());
    q.open();
    if (q.eof())
        return std::nullopt;
    CodTvaLinie t;
    t.idLista = q.field("ID").asInt();
    t.codLista = q.field("CODTAXA").asString().trimmed();
    t.cota = static_cast<int>(q.field("COTATVA").asDouble());
    // A regime outside 0 to 7 leaves codSaft and tipLista at their defaults while the other
    // members are still filled.
    if (regim >= 0 && regim < 8) {
        t.codSaft = q.field(QLatin1String(coloane[regim])).asString().trimmed();
        t.tipLista = regimuriDeducere().at(regim);
    }
    t.taxType = q.field("TAXTYPE").asString().trimmed();
    t.idJurnalBaza = q.field("IDBAZA").asInt();
    t.idJurnalTva = q.field("IDTVA").asInt();
    t.nrJurnalBaza = q.field("BAZA").asString().trimmed();
    t.nrJurnalTva = q.field("TVA").asString().trimmed();
    return t;
}

} // namespace receptions
