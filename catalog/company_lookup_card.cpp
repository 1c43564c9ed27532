/*
 * Copies a company-data answer onto a partner card, from the JSON or the XML variant, and composes
 * the alert texts. Both fill functions set the VAT state through setPayer, so that the flag, the
 * attribute and the D394 type change together. The JSON path takes the raw slots together with the
 * CompanyData and CountyCodes derived from them, so all three must come from the same answer.
 */
#include "catalog/company_lookup_card.h"

#include "catalog/partner_lists.h"
#include "shell/text/small_routines.h"

namespace catalog {

namespace {

// Relies on the order of partnerD394Types: payer at 0, non-payer at 1.
const QString& d394Payer() { return partnerD394Types().at(0); }
const QString& d394NonPayer() { return partnerD394Types().at(1); }

void setPayer(PartnerCard& c, bool payer)
{
    c.platitorTva = payer;
    c.atribut = payer ? QStringLiteral("RO") : QString();
    c.tipD394 = payer ? d394Payer() : d394NonPayer();
}

} // namespace

CompanyAlerts companyAlerts(const RaspunsFirma& r)
{
    CompanyAlerts a;
    a.datePartener = QStringLiteral("Ultima prelucrare ") + r[1] + u'\r' + QStringLiteral("Ultima declaratie") + r[2] +
                     u'\r' + QStringLiteral(" Update ") + r[14];
    if (!r[4].isEmpty())
        a.tvaIncasare = QStringLiteral("Tip descriere TVA ") + r[3] + u'\r' + QStringLiteral("Publicat ") + r[5] + u'\r' +
                        QStringLiteral(" De la data ") + r[7] + u'\r' + QStringLiteral(" Pina la data ") + r[6] +
                        u'\r' + QStringLiteral(" Actualizat ") + r[8];
    return a;
}

void fillCardFromJson(PartnerCard& c, const RaspunsFirma& r, const CompanyData& d, const CountyCodes& county)
{
    c.adresa = d.adresa;
    c.denumire = d.denumire;
    c.den394 = d.denumire;
    // An answer without a registration number leaves the one already on the card.
    if (!r[13].isEmpty())
        c.regCom = d.regCom;
    c.judet = d.judet;
    c.fax = d.fax;
    c.telFix = d.telefon;
    c.codPostal = d.codPostal;
    // Runs after the plain copy above, since a county that was found replaces the received name;
    // the locality is filled only when the card has none.
    if (county.found) {
        c.codJudet = county.codD394;
        c.codJudetRom = county.codJudetRom;
        if (c.localitatea.isEmpty())
            c.localitatea = county.localitate;
        c.judet = county.judet;
    }
    c.impozitProfit = shortDate(d.impozitProfit);
    c.impozitMicro = shortDate(d.impozitMicro);
    c.dataPlatitorTva = shortDate(d.dataTva);
    c.stareSocietate = d.stare;
    c.radiata = d.radiata;
    // A start date without an end date turns the flag on, an end date turns it off; without "I" or
    // a start date the card keeps its value.
    if (r[4] == QLatin1String("I") && !r[7].isEmpty())
        c.tvaLaIncasare = r[6].isEmpty();
    setPayer(c, d.platitorTva);
    c.tara = QStringLiteral("Romania");
    c.codTara = QStringLiteral("RO");
    c.tipPartSaft = 0;
    // Built from the card's own fiscal code, not from the answer: "123" gives "00123".
    c.codSaft = QStringLiteral("00") + c.codFisc.trimmed();
}

void fillCardFromXml(PartnerCard& c, const RaspunsFirmaXml& x)
{
    c.adresa = x.address.toUpper();
    c.localitatea = x.city.toUpper();
    c.fax = x.fax.toUpper();
    c.denumire = x.name.toUpper();
    c.den394 = c.denumire;
    c.telFix = x.phone.toUpper();
    c.codPostal = x.zip.toUpper();
    setPayer(c, x.vat == QLatin1String("1"));
    // Unlike the fields above, which are overwritten even with empty text, the registration number
    // is kept when the answer brings none.
    if (x.registrationId && !x.registrationId->isEmpty())
        c.regCom = shell::EliminaSpatii(*x.registrationId).toUpper();
    c.dateAduse = true;
}

} // namespace catalog
