/*
 * Copies a valid VAT answer into the partner card and words the message shown for it; whether the
 * partner counts as foreign follows from the card's own atribut, not from the answer's country.
 */
#include "catalog/vies_card.h"

#include "catalog/partner_lists.h"

namespace catalog {

void fillCardFromVies(PartnerCard& c, const CheckVatResponse& r)
{
    c.adresa = r.address;
    c.denumire = r.name.toUpper();
    c.den394 = c.denumire;
    if (c.atribut.trimmed().toLower() != QLatin1String("ro")) {
        c.tipD394 = partnerD394Types().at(2);
        c.extern_ = true;
        c.tipPartSaft = 1;
        // Atribut "DE" with code "123" gives "01DE123". The other branch leaves codSaft and
        // tipPartSaft as they were.
        c.codSaft = QStringLiteral("01") + c.atribut.trimmed() + c.codFisc.trimmed();
    } else {
        c.tipD394 = partnerD394Types().at(0);
        c.extern_ = false;
    }
    c.platitorTva = true;
    c.codTara = r.countryCode;
}

QString viesAlert(const CheckVatResponse& r)
{
    return QStringLiteral("OK: ") + r.name + u'\n' + r.address + u'\n' + QStringLiteral("Inregistrat in EU ca platitor de TVA");
}

} // namespace catalog
