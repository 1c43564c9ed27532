/*
 * Builds a negative goods line from a picked stock lot, recomputing the amounts from the negated
 * quantity and copying the descriptive fields.
 */
#include "receptions/accounting_reception_storno.h"

#include "receptions/accounting_reception_values.h"

namespace receptions {

// Picking 3 pieces at 10.00 with a VAT fraction of 0.19 gives a quantity of -3, a value of -30.00,
// VAT of -5.70 and a total of -35.70. Unit prices keep their sign; only the quantity turns
// negative.
LinieMarfa linieStorno(const shell::PickedRow& lot, const CodTvaLinie& tvaImplicit)
{
    LinieMarfa l;
    l.tva = tvaImplicit;
    l.idprod = lot.text(QStringLiteral("IDPROD"));
    l.denumirearticol = lot.text(QStringLiteral("DENUMIRE"));
    l.um = lot.text(QStringLiteral("UM"));
    l.cantitate = -lot.number(QStringLiteral("CANT"));
    l.pretinregum = lot.number(QStringLiteral("PRETUNITAR"));
    l.valftva = R2(l.cantitate * l.pretinregum);
    l.valtva = R2(l.valftva * l.tva.fractie());
    l.valctva = l.valftva + l.valtva;
    l.idlocatie = lot.integer(QStringLiteral("IDLOCATIE"));
    l.idcontd = lot.integer(QStringLiteral("IDGESTCONT"));
    l.gestcont = lot.text(QStringLiteral("DENCONT"));
    l.pretvanzftva = lot.number(QStringLiteral("PREVINZFTVA"));
    l.Pretvanzctva = lot.number(QStringLiteral("PRETVINZCTVA"));
    l.valvanzftva = R2(l.pretvanzftva * l.cantitate);
    l.valvanzctva = R2(l.Pretvanzctva * l.cantitate);
    // the mark-up keeps the lot's own figures
    l.valadaos = lot.number(QStringLiteral("VALOAREADAOS"));
    l.valadaosp = lot.number(QStringLiteral("ADOASPROCENTUAL"));
    l.locatia = lot.text(QStringLiteral("LOCATIA"));
    l.serielot = lot.text(QStringLiteral("CODBARE"));
    // The id of the source lot goes into idindextmp; idstoc is not set here, as scrieLoturi reads
    // that field as the line's own lot.
    l.idindextmp = lot.integer(QStringLiteral("ID"));
    l.certcalitate = lot.text(QStringLiteral("CERTCALITATE"));
    l.obs = lot.text(QStringLiteral("OBS"));
    l.atr1 = lot.text(QStringLiteral("ATRIBUT1"));
    l.atr2 = lot.text(QStringLiteral("ATRIBUT2"));
    l.serie = lot.text(QStringLiteral("ATRIBUT3"));
    l.stare = lot.text(QStringLiteral("STARE"));
    l.pretinvaluta = lot.number(QStringLiteral("PRETINVALUTA"));
    l.valoareinvaluta = R2(l.pretinvaluta * l.cantitate);
    l.idcodtaxinversa = lot.integer(QStringLiteral("IDCODTAXINVERSA"));
    // The flag makes CalculSume leave the VAT of this line out of the total.
    if (l.idcodtaxinversa != 0)
        l.taxinversa = 1;
    return l;
}

} // namespace receptions
