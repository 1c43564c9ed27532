/*
 * Recomputes the dependent cells of a reception line after one of them is edited, and spreads an
 * amount over many lines. editCell sends the edit to the rule of its group, which works on a copy
 * that replaces the line only when accepted. Within a rule, prices are settled first, then values,
 * VAT and per-kilogram prices, because each step reads the result of the one before.
 * applyHeaderRate and spreadAmount change the lines directly and cannot refuse.
 */
#include "receptions/line_arithmetic.h"

#include "shell/text/rounding.h"

#include <cmath>

namespace receptions {

namespace {

using shell::RotunjireZecimale;

// The sale cells and the spreading round with these two; the purchase cells use roundEven2 and
// roundEven4.
double z2(double x) { return RotunjireZecimale(2, x); }
double z4(double x) { return RotunjireZecimale(4, x); }

bool hasItem(const ReceptionLine& l) { return !l.idprod.isEmpty(); }

bool oppositeSign(double entry, double quantity)
{
    // A zero on either side counts as no conflict.
    return (entry > 0 && quantity < 0) || (entry < 0 && quantity > 0);
}

// VAT and the value with VAT from the value without VAT.
void vatFromValue(ReceptionLine& l)
{
    // tvap is a fraction, not a percentage: 0.19 on a value of 100 gives VAT 19 and 119 with VAT.
    l.tvaunit = roundEven2(l.valftva * l.tvap);
    l.valctva = l.valftva + l.tvaunit;
}

// The lei value from the unit price, with the acquisition price per document unit.
void leiValues(ReceptionLine& l)
{
    l.valftva = l.pretunit * l.cantitate;
    // With 2 units of paritate 12, cantumrecept is 24: a unit price of 120 gives the value 240 and
    // an acquisition price of 10. When cantumrecept is 0 the earlier acquisition price stays.
    if (l.cantumrecept != 0)
        l.pretachizitie = l.valftva / l.cantumrecept;
    vatFromValue(l);
}

void euroFromLei(ReceptionLine& l)
{
    // Without a rate the currency price is kept as it was, and only the currency value is
    // refreshed from it.
    if (l.cursvalutar != 0)
        l.pretinvaluta = l.pretunit / l.cursvalutar;
    l.valinvaluta = l.pretinvaluta * l.cantitate;
}

void perKgLei(ReceptionLine& l)
{
    if (l.greutate != 0)
        l.pretpekg = l.pretunit / l.greutate;
}

void perKgEuro(ReceptionLine& l)
{
    if (l.greutate != 0)
        l.pretpekgeuro = l.pretinvaluta / l.greutate;
}

void zeroPrices(ReceptionLine& l)
{
    // Quantity, rate and acquisition price are left alone.
    l.pretunit = l.valftva = l.tvaunit = l.valctva = 0;
    l.pretinvaluta = l.valinvaluta = l.pretpekg = l.pretpekgeuro = 0;
}

void zeroSale(ReceptionLine& l)
{
    l.pretvanzftva = l.pretvanzctva = l.valvanzftva = l.valvanzctva = l.valadaos = l.valadaosp = 0;
}

void keepAcquisitionPrice(ReceptionLine& l)
{
    // Fills the acquisition price only while it is 0. On a line with quantities leiValues then
    // replaces it, so this matters mainly for a price typed before the quantity.
    if (l.pretachizitie == 0)
        l.pretachizitie = l.pretunit;
}

// The lei block once the euro price or the rate changed: steps 2 to 11 of the
// rate rule.
void afterRate(ReceptionLine& l)
{
    // The currency price leads here: 10 at a rate of 5 gives a unit price of 50, and with quantity
    // 3 the values 30 and 150. At rate 0 the lei price stays as it was.
    if (l.cursvalutar != 0)
        l.pretunit = l.pretinvaluta * l.cursvalutar;
    keepAcquisitionPrice(l);
    if (l.cantitate == 0)
        return;
    l.valinvaluta = l.pretinvaluta * l.cantitate;
    leiValues(l);
    perKgLei(l);
    perKgEuro(l);
}

// The sale block after its price without VAT is known (with VAT already set).
void saleValues(ReceptionLine& l, bool withoutVat, bool withVat)
{
    // The flags let a caller leave out the value the user has just typed, which rounding through
    // the price could otherwise change.
    if (withoutVat)
        l.valvanzftva = z2(l.pretvanzftva * l.cantitate);
    if (withVat)
        l.valvanzctva = z2(l.pretvanzctva * l.cantitate);
}

void markup(ReceptionLine& l, bool value, bool percent)
{
    // As in saleValues, the flags protect a typed cell. A purchase value of 80 and a sale value of
    // 100 give a markup of 20 and 25 percent.
    if (value)
        l.valadaos = l.valvanzftva - l.valftva;
    // a line without a purchase value has no markup percent
    if (percent)
        l.valadaosp = l.valftva != 0 ? z2((l.valvanzftva - l.valftva) / l.valftva * 100) : 0;
}

bool editQuantity(ReceptionLine& l, std::optional<double> entry)
{
    if (!entry) {
        // The quantity of a line that has an idstocuri cannot be emptied.
        if (l.idstocuri != 0)
            return false;
        // The prices are kept, so a quantity typed later brings the values back.
        l.cantitate = l.valinvaluta = l.valftva = l.valctva = l.tvaunit = 0;
        return true;
    }
    const double e = *entry;
    if (e <= 0) {
        // Zero or a negative entry cannot replace an existing quantity; on a line without one it
        // is accepted and changes nothing.
        if (l.cantitate != 0)
            return false;
        return true;   // stays 0
    }
    l.cantitate = e;
    l.cantdoc = l.cantitate;
    // A paritate of 0 makes cantumrecept equal to the quantity. It is therefore not zero when the
    // acquisition price is divided by it below.
    l.cantumrecept = l.paritate != 0 ? l.cantitate * l.paritate : l.cantitate;
    if (l.pretunit != 0) {
        l.valftva = l.pretunit * l.cantitate;
        l.pretachizitie = l.valftva / l.cantumrecept;
        vatFromValue(l);
    }
    if (l.pretinvaluta != 0)
        l.valinvaluta = l.pretinvaluta * l.cantitate;
    return true;
}

// The document quantity and the kept quantity share their rules.
bool editDocumentQuantity(ReceptionLine& l, double& cell, std::optional<double> entry, bool derivesQuantity)
{
    if (!hasItem(l) || !entry) {
        cell = 0;
        return true;
    }
    if (*entry <= 0) {
        if (cell != 0)
            return false;
        cell = 0;
        return true;
    }
    // cell refers to a member of l. For cantumrecept the division below thus already reads the new
    // entry: 24 with paritate 12 gives quantity 2. A quantity already present is not changed.
    cell = *entry;
    if (derivesQuantity && l.cantitate == 0 && l.paritate != 0)
        l.cantitate = l.cantumrecept / l.paritate;
    return true;
}

bool editPrice(ReceptionLine& l, LineCell cell, std::optional<double> entry)
{
    if (!entry) {
        zeroPrices(l);
        return true;
    }
    const double e = *entry;
    // A price of 0 is allowed; only negative ones are refused.
    if (e < 0)
        return false;
    switch (cell) {
    case LineCell::Pretunit:
        l.pretunit = e;
        keepAcquisitionPrice(l);
        if (l.cantitate == 0)
            return true;
        // leiValues reads the quantity and the new unit price; the currency and per-kilogram
        // prices then follow from that unit price.
        leiValues(l);
        euroFromLei(l);
        perKgLei(l);
        perKgEuro(l);
        return true;
    case LineCell::Pretinvaluta:
        l.pretinvaluta = e;
        afterRate(l);
        return true;
    case LineCell::Pretpekg:
        l.pretpekg = e;
        // At 4 per kilogram and a weight of 2.5 the unit price becomes 10. Without a weight the
        // typed price is stored but moves no other price.
        if (l.greutate != 0)
            l.pretunit = l.pretpekg * l.greutate;
        keepAcquisitionPrice(l);
        if (l.cantitate == 0)
            return true;
        leiValues(l);
        euroFromLei(l);
        perKgEuro(l);
        return true;
    default:   // Pretpekgeuro
        l.pretpekgeuro = e;
        // The entry passes through two steps, each skipped when its factor is 0: 2 per kilogram at
        // weight 3 gives a currency price of 6, and at rate 5 a unit price of 30.
        if (l.greutate != 0)
            l.pretinvaluta = l.pretpekgeuro * l.greutate;
        if (l.cursvalutar != 0)
            l.pretunit = l.pretinvaluta * l.cursvalutar;
        keepAcquisitionPrice(l);
        if (l.cantitate == 0)
            return true;
        l.valinvaluta = l.pretinvaluta * l.cantitate;
        leiValues(l);
        perKgLei(l);
        return true;
    }
}

// The value cells refuse a zero over a priced quantity, a line without
// quantity and a sign opposite to the quantity's.
bool valueRefused(const ReceptionLine& l, double e, double price)
{
    // The quantity must be present because the price is found by dividing by it. A negative value
    // passes only over a negative quantity, and a zero only where the price is already 0.
    return (e == 0 && l.cantitate != 0 && price != 0) || l.cantitate == 0 || oppositeSign(e, l.cantitate);
}

bool editValue(ReceptionLine& l, LineCell cell, std::optional<double> entry)
{
    switch (cell) {
    case LineCell::Valftva:
        if (!hasItem(l)) {
            l.valftva = 0;
            return true;
        }
        if (!entry) {
            // Emptying is accepted only when there is no value to lose.
            if (l.valftva != 0)
                return false;
            l.valftva = 0;
            return true;
        }
        if (valueRefused(l, *entry, l.pretunit))
            return false;
        l.valftva = *entry;
        // The typed value stays and the price is rounded to fit: 100 over 3 gives 33.3333,
        // although multiplying back would give 99.9999.
        l.pretunit = roundEven4(l.valftva / l.cantitate);
        if (l.cantumrecept != 0)
            l.pretachizitie = roundEven4(l.valftva / l.cantumrecept);
        vatFromValue(l);
        euroFromLei(l);
        perKgLei(l);
        perKgEuro(l);
        return true;
    case LineCell::Valctva:
        if (!entry || valueRefused(l, *entry, l.pretunit))
            return false;
        l.valctva = *entry;
        // The VAT is taken out of the gross value: 119 at 0.19 contains 19, which leaves 100.
        // Subtracting the rounded VAT keeps the two parts adding up to the entry.
        l.tvaunit = roundEven2(l.valctva * l.tvap / (1 + l.tvap));
        l.valftva = l.valctva - l.tvaunit;
        l.pretunit = roundEven4(l.valftva / l.cantitate);
        euroFromLei(l);
        perKgLei(l);
        perKgEuro(l);
        return true;
    case LineCell::Tvaunit:
        if (!entry) {
            l.tvaunit = 0;
            return true;
        }
        if (oppositeSign(*entry, l.cantitate))
            return false;
        // The typed VAT replaces the computed one and only the value with VAT follows; a later
        // change of price or quantity computes it afresh.
        l.tvaunit = *entry;
        l.valctva = l.valftva + l.tvaunit;
        return true;
    default:   // Valinvaluta
        if (!hasItem(l)) {
            l.valinvaluta = 0;
            return true;
        }
        if (!entry) {
            if (l.valinvaluta != 0)
                return false;
            l.valinvaluta = 0;
            return true;
        }
        if (valueRefused(l, *entry, l.pretinvaluta))
            return false;
        l.valinvaluta = *entry;
        // The lei side follows from the rounded currency price: 100 over 3 gives 33.3333, which at
        // rate 5 is a unit price of 166.6665 and a value of 499.9995.
        l.pretinvaluta = roundEven4(l.valinvaluta / l.cantitate);
        if (l.cursvalutar != 0)
            l.pretunit = l.pretinvaluta * l.cursvalutar;
        leiValues(l);
        perKgLei(l);
        perKgEuro(l);
        return true;
    }
}

bool editSale(ReceptionLine& l, LineCell cell, std::optional<double> entry)
{
    if (!entry) {
        // Emptying any one sale cell clears the whole sale block.
        zeroSale(l);
        return true;
    }
    const double e = *entry;
    const double q = l.cantitate;
    switch (cell) {
    case LineCell::Pretvanzftva:
        l.pretvanzftva = e;
        l.pretvanzctva = z4(l.pretvanzftva * (1 + l.tvap));
        saleValues(l, true, true);
        markup(l, true, true);
        break;
    case LineCell::Pretvanzctva:
        l.pretvanzctva = e;
        l.pretvanzftva = z4(l.pretvanzctva / (1 + l.tvap));
        saleValues(l, true, true);
        markup(l, true, true);
        break;
    case LineCell::Valvanzftva:
        l.valvanzftva = e;
        // A typed total gives the price by division, or 0 without a quantity; the total itself is
        // not recalculated.
        l.pretvanzftva = q != 0 ? z4(l.valvanzftva / q) : 0;
        l.pretvanzctva = z4(l.pretvanzftva * (1 + l.tvap));
        saleValues(l, false, true);
        markup(l, true, true);
        break;
    case LineCell::Valvanzctva:
        l.valvanzctva = e;
        l.pretvanzctva = q != 0 ? z4(l.valvanzctva / q) : 0;
        l.pretvanzftva = z4(l.pretvanzctva / (1 + l.tvap));
        saleValues(l, true, false);
        markup(l, true, true);
        break;
    case LineCell::Valadaos:
        // The markup is for the whole line: 20 over 4 units on a unit price of 40 gives a sale
        // price of 45. The percentage is then computed from the resulting values, here 12.5.
        l.valadaos = e;
        // without a quantity the markup gives no price
        l.pretvanzftva = q != 0 ? z4(l.pretunit + l.valadaos / q) : 0;
        l.pretvanzctva = z4(l.pretvanzftva * (1 + l.tvap));
        saleValues(l, true, true);
        markup(l, false, true);
        break;
    default:   // Valadaosp
        l.valadaosp = e;
        // 25 percent on a unit price of 40 gives 50. The typed percentage stays, and the markup
        // amount comes from the rounded sale value.
        l.pretvanzftva = z4(l.pretunit * (1 + l.valadaosp / 100));
        l.pretvanzctva = z4(l.pretvanzftva * (1 + l.tvap));
        saleValues(l, true, true);
        markup(l, true, false);
        break;
    }
    return true;
}

} // namespace

double roundEven2(double x) { return std::nearbyint(x * 100) / 100; }
double roundEven4(double x) { return std::nearbyint(x * 10000) / 10000; }

bool editCell(ReceptionLine& line, LineCell cell, std::optional<double> entry)
{
    // The rules work on this copy, so a refused entry leaves the caller's line untouched.
    ReceptionLine l = line;
    bool accepted = false;
    switch (cell) {
    case LineCell::Cantitate: accepted = editQuantity(l, entry); break;
    case LineCell::Cantumrecept: accepted = editDocumentQuantity(l, l.cantumrecept, entry, true); break;
    case LineCell::Cantdoc: accepted = editDocumentQuantity(l, l.cantdoc, entry, false); break;
    case LineCell::Pretunit:
    case LineCell::Pretinvaluta:
    case LineCell::Pretpekg:
    case LineCell::Pretpekgeuro: accepted = editPrice(l, cell, entry); break;
    case LineCell::Cursvalutar:
        if (!entry) {
            // The currency price and value survive, so a rate entered later can rebuild the lei
            // amounts from them.
            l.cursvalutar = l.pretunit = l.valftva = l.tvaunit = l.valctva = l.pretpekg = 0;
        } else {
            l.cursvalutar = *entry;
            afterRate(l);
        }
        accepted = true;
        break;
    case LineCell::Greutate:
        if (!entry) {
            l.greutate = l.pretpekg = l.pretpekgeuro = 0;
            accepted = true;
        } else if (*entry >= 0) {
            l.greutate = *entry;
            perKgLei(l);
            perKgEuro(l);
            accepted = true;
        }
        break;
    case LineCell::Valftva:
    case LineCell::Valctva:
    case LineCell::Tvaunit:
    case LineCell::Valinvaluta: accepted = editValue(l, cell, entry); break;
    // Sale cells arrive here, and so would any new LineCell without a case of its own; editSale
    // would treat it as a markup percentage.
    default: accepted = editSale(l, cell, entry); break;
    }
    if (accepted)
        line = l;
    return accepted;
}

bool quantityCoversIssues(double entry, double moved)
{
    // With nothing moved any quantity passes; with 8 moved, 8 is enough and 5 is not.
    return moved == 0 || entry >= moved;
}

void applyHeaderRate(ReceptionLine& line, double rate)
{
    line.cursvalutar = rate;
    // Has the same effect as typing the rate into the line's own cell.
    afterRate(line);
}

void spreadAmount(QList<ReceptionLine>& lines, double amount, SpreadKind kind, double rate)
{
    // The value has already been raised, so the price is derived from it, then the VAT and the
    // currency side. The rate is the one passed in, not the line's cursvalutar. Lines without a
    // quantity are skipped because there is nothing to divide by.
    const auto afterValue = [rate](ReceptionLine& l) {
        if (l.cantitate == 0)
            return;
        l.pretunit = z4(l.valftva / l.cantitate);
        l.tvaunit = z2(l.valftva * l.tvap);
        l.valctva = l.tvaunit + l.valftva;
        if (rate != 0) {
            l.valinvaluta = z2(l.valftva / rate);
            l.pretinvaluta = z4(l.valinvaluta / l.cantitate);
        }
    };
    switch (kind) {
    case SpreadKind::Proportional: {
        double total = 0;
        for (const ReceptionLine& l : lines)
            total += l.valftva;
        const double c = total != 0 ? RotunjireZecimale(6, amount / total) : RotunjireZecimale(6, amount);
        for (ReceptionLine& l : lines) {
            // An amount of 30 over values of 100 and 200 has the coefficient 0.1 and adds 10 and
            // 20. Each share is rounded separately, so the shares may not add up exactly: 10 over
            // three values of 10 adds 3.33 to each, 9.99 in all.
            l.valftva += z2(l.valftva * c);
            afterValue(l);
        }
        break;
    }
    case SpreadKind::Constant:
        for (ReceptionLine& l : lines) {
            // The amount goes in full onto each unit price: 2 on a line of 5 units raises its
            // value by 10. Here the price leads and the value follows, the reverse of the other
            // two kinds.
            l.pretunit += amount;
            if (rate != 0)
                l.pretinvaluta = z4(l.pretunit / rate);
            l.valftva = z2(l.pretunit * l.cantitate);
            l.tvaunit = z2(l.valftva * l.tvap);
            l.valctva = l.tvaunit + l.valftva;
            l.valinvaluta = z2(l.pretinvaluta * l.cantitate);
        }
        break;
    case SpreadKind::Percent: {
        // The amount is a percentage here: 12 gives 0.12, and a value of 200 becomes 224.
        const double p = z2(amount / 100);
        for (ReceptionLine& l : lines) {
            l.valftva += z2(l.valftva * p);
            afterValue(l);
        }
        break;
    }
    }
}

} // namespace receptions
