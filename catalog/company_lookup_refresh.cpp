/*
 * Rewrites the selected partners from the online company data, one after another. Each valid
 * fiscal code is requested, the answer is reduced to CompanyData and county codes, and
 * scriePartener updates the row. County look-ups read through rTrans while the update goes through
 * wTrans inside ScrieInBaza, called once per partner. The asked count grows before the request and
 * the written count after a successful write, so their difference covers partners with no answer,
 * no name or a failed write.
 */
#include "catalog/company_lookup_refresh.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"
#include "shell/text/small_routines.h"

#include <QDateTime>

namespace catalog {

namespace {

// Apart from the locality, the values bound here replace the stored ones even when empty, so the
// caller must have checked that the answer is usable.
void scriePartener(platform::db::Transaction& wTrans, const shell::WorkingContext& ctx, int id, const CompanyData& d,
                   const CountyCodes& county)
{
    platform::db::Query q(wTrans);
    // The locality is the exception: coalesce treats NULL as empty, and an existing text is kept
    // over the one from the county.
    q.setSql(QStringLiteral(
        "update PARTENERI set DENUMIRE = :DENUMIRE, OPERATOR = :OPERATOR, DATA = :DATA, ORA = :ORA, "
        "IMPOZITPROFIT = :IMPOZITPROFIT, IMPOZITMICRO = :IMPOZITMICRO, STARESOCIETATE = :STARE, RADIATA = :RADIATA, "
        "TARA = 'Romania', CODPOSTAL = :CODPOSTAL, REGISTRUCOMERTULUI = :REGCOM, ADRESA = :ADRESA, ATRIBUT = :ATRIBUT, "
        "DATAPLATITORTVA = :DATATVA, TVA = :TVA, CODJUDET = :CODJUDET, CODTARA = 'RO', CODJUDETROM = :CODJUDETROM, "
        "LOCALITATEA = case when coalesce(LOCALITATEA, '') <> '' then LOCALITATEA else :LOCALITATE end, "
        "JUDET = :JUDET where IDPARTENER = :ID"));
    // The clock is read once, so DATA and ORA belong to the same moment even around midnight.
    const QDateTime acum = QDateTime::currentDateTime();
    q.set(QStringLiteral("DENUMIRE"), d.denumire);
    q.set(QStringLiteral("OPERATOR"), ctx.NumePrenumeUtilizator);
    q.set(QStringLiteral("DATA"), acum.date());
    q.set(QStringLiteral("ORA"), acum.time());
    // The tax dates are bound as short date text; a missing date becomes an empty text.
    q.set(QStringLiteral("IMPOZITPROFIT"), shortDate(d.impozitProfit));
    q.set(QStringLiteral("IMPOZITMICRO"), shortDate(d.impozitMicro));
    q.set(QStringLiteral("STARE"), d.stare);
    q.set(QStringLiteral("RADIATA"), d.radiata ? 1 : 0);
    q.set(QStringLiteral("CODPOSTAL"), d.codPostal);
    q.set(QStringLiteral("REGCOM"), d.regCom);
    q.set(QStringLiteral("ADRESA"), d.adresa);
    q.set(QStringLiteral("ATRIBUT"), d.platitorTva ? QStringLiteral("RO") : QString());
    q.set(QStringLiteral("DATATVA"), shortDate(d.dataTva));
    // A non-payer is stored as NULL, not as another letter.
    if (d.platitorTva)
        q.set(QStringLiteral("TVA"), QStringLiteral("T"));
    else
        q.setNull(QStringLiteral("TVA"));
    q.set(QStringLiteral("CODJUDET"), county.codD394);
    q.set(QStringLiteral("CODJUDETROM"), county.codJudetRom);
    q.set(QStringLiteral("LOCALITATE"), county.localitate);
    q.set(QStringLiteral("JUDET"), county.judet);
    q.set(QStringLiteral("ID"), id);
    q.execute();
}

} // namespace

RefreshOutcome actualizeazaParteneriOnline(platform::db::Database& db, platform::db::Transaction& rTrans,
                                           platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                                           shell::Mesaje& mesaje, const CompanyService& service,
                                           const QList<SelectedPartner>& selectati, const std::function<void()>& step)
{
    RefreshOutcome out;
    const QString cheie = ctx.DataFirma.CheieApi;
    // Without a key or a service address nothing is asked and both counts stay 0.
    if (cheie.isEmpty() || service.jsonBase.isEmpty())
        return out;
    for (const SelectedPartner& p : selectati) {
        // An invalid code is neither requested nor counted as asked.
        if (!shell::ValideazaCodFiscal(p.codFisc))
            continue;
        ++out.asked;
        const std::optional<RaspunsFirma> r = cereDateFirmaJson(service, cheie, p.codFisc, ctx.CaleJsonXMLFile);
        if (r) {
            const CompanyData d = companyData(*r);
            // An answer without a name would blank the partner's row, so it is not written.
            if (!d.denumire.isEmpty()) {
                CountyCodes county = countyCodes(db, rTrans, d.judet, d.adresa);
                // The received county name is kept but the codes are empty, and the update writes
                // them so; the card variant leaves the old codes instead.
                if (!county.found)
                    county = CountyCodes{false, d.judet, {}, {}, {}};
                // A false result means the write failed: the partner is not counted and the loop
                // goes on with the next.
                if (shell::ScrieInBaza(wTrans, mesaje, QStringLiteral("Parteneri"),
                                       [&] { scriePartener(wTrans, ctx, p.idPartener, d, county); }))
                    ++out.written;
            }
        }
        if (step)
            step();
    }
    return out;
}

} // namespace catalog
