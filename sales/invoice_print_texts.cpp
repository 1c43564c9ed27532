/*
 * Builds the texts an invoice layout prints, as a hash from parameter name to string.
 * variantaFactura turns the chosen list index into a row of a fixed table, and that row's number
 * then travels through parametriFactura into the block builders, where it decides which lines a
 * layout gets. The builders read the invoice data and append lines ending in a carriage return,
 * dropping most optional lines when their value is empty. Nothing is kept between calls, and the
 * print time comes from the caller.
 */
#include "sales/invoice_print_texts.h"

#include "shell/text/cifre_to_litere.h"
#include "shell/text/date_text_routines.h"

#include <cmath>

namespace sales {

namespace {

constexpr QChar CR = u'\r';

struct Model {
    const char* raport;
    bool siglaSus, siglaJos, chitanta;
};

// Row order is the contract: row 0 is variant 1, row 8 is variant 9, and the lists passed to in()
// below use those numbers. Moving or inserting a row therefore changes which texts a layout
// receives. The digit in a report name is not the variant number: rFactura3 is variant 5.
constexpr Model kModele[] = {
    {"rFactFirst", true, true, false},      {"rFactura", true, true, false},       {"rFactura1", true, true, false},
    {"rFactura2", true, false, true},       {"rFactura3", true, false, true},      {"rFactura4", true, true, false},
    {"rFactAntetSus", false, true, false},  {"rFactFaraAntet", false, false, false}, {"rFacturaChitFA", false, false, true},
};

bool in(int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

QString furnizorConturi(int v, const DateFactura& d, const shell::DateFirma& firma) {
    QString s = d.antetGeneral + CR;
    // The bank line is nested under the account line, so a bank without an account is not printed.
    if (in(v, {3, 4, 5, 6, 9}) && d.arePartener && !d.contBancarPartener.trimmed().isEmpty()) {
        s += QStringLiteral("IBAN: ") + d.contBancarPartener + CR;
        if (!d.bancaPartener.isEmpty()) s += QStringLiteral("BANCA: ") + d.bancaPartener + CR;
    }
    // Only variants 1, 7 and 8 add the currency after the capital; the others print the bare
    // number.
    s += QStringLiteral("Capital Social: ") + QString::number(firma.capitals) +
         (in(v, {1, 7, 8}) ? QStringLiteral(" RON") : QString()) + CR;
    if (!d.text("MONEDA").isEmpty()) s += QStringLiteral("Moneda ") + d.text("MONEDA") + CR;
    // Variants 1, 7 and 8 carry the VAT rate inside this block, while 5, 6 and 9 get it as the
    // separate "cotatva" parameter. Keep the two lists disjoint, or the rate is handed over twice.
    if (in(v, {1, 7, 8})) s += QStringLiteral("Cota TVA ") + numarCuVirgula(d.numar("COTATVA")) + QStringLiteral("%") + CR;
    if (in(v, {1, 5, 6, 7, 8, 9})) {
        if (d.tvaLaIncasare) s += QStringLiteral("TVA LA INCASARE") + CR;
        if (d.taxareInversa) s += QStringLiteral("TAXARE INVERSA") + CR;
    }
    return s;
}

QString dateClient(const DateFactura& d) {
    QString s;
    // With crCandGol set, an empty value still ends the line begun just before the call. An
    // address without a county gives "Adresa X" and a carriage return; with both empty a blank
    // line remains. With it unset, an empty value adds nothing.
    auto linie = [&](const QString& eticheta, const QString& valoare, bool crCandGol) {
        if (!valoare.isEmpty())
            s += eticheta + valoare + CR;
        else if (crCandGol)
            s += CR;
    };
    if (!d.trim("SEDIU").isEmpty()) s += QStringLiteral("Adresa ") + d.trim("SEDIU");
    linie(QStringLiteral(" Judetul "), d.trim("JUDETUL"), true);
    // The fiscal attribute goes directly in front of the code, so "RO" and "123" print as "CUI/CNP
    // RO123".
    const QString cui = d.trim("ATRIBUT") + d.trim("CODFISC");
    if (!cui.isEmpty()) s += QStringLiteral("CUI/CNP ") + cui;
    linie(QStringLiteral(" Nr. Reg.Com. "), d.trim("REGISTRUCOMERTULUI"), true);
    linie(QStringLiteral(" Cont bancar "), d.trim("CONTUL"), false);
    linie(QStringLiteral(" Banca "), d.trim("BANCA"), false);
    linie(QStringLiteral(" Adresa de livrare "), d.trim("ADRESALIVRARE"), false);
    linie(QStringLiteral(" Delegat "), d.trim("NUMEDELGAT"), false);
    return s;
}

QString dateFactura(const DateFactura& d, const OptiuniTiparire& o) {
    QString s;
    if (o.dataScadentei && !d.text("SCADENTA").isEmpty())
        s += QStringLiteral("Factura scadenta la data ") + d.text("SCADENTA") + CR;
    // A rate of 1 or 0 means there is no conversion to show, so the line is skipped even when the
    // option is on.
    const double curs = d.numar("CURSVAL");
    if (o.cursValutar && curs != 1 && curs != 0)
        s += QStringLiteral("1 ") + d.text("MONEDA") + QStringLiteral("= ") + numarCuVirgula(curs) + QStringLiteral(" VAL RON= ") +
             numarCuVirgula(d.numar("VALFTVA")) + CR;
    // The order date decides whether this line appears; an order number alone does not print.
    if (d.areValoare("DATACOM"))
        s += QStringLiteral("Comanda cu nr: ") + d.trim("NRCOMANDA") + u'/' + d.text("DATACOM") + CR;
    const QString avize = listaAvize(d.avize);
    if (!avize.isEmpty()) s += QStringLiteral("Aviz de insotire a marfii: ") + avize + CR;
    const std::pair<const char*, const char*> optionale[] = {
        {"Motivul transportului: ", "MOTIVTRANS"}, {"Ambalare : ", "AMBALARE"},
        {"Livrare: ", "TIPLIVRARE"},               {"Greutate bruta totala: ", "GREUTATE"},
        {"Greutate neta totala: ", "GREUTATENETA"}, {"Nr. cutii/pachete: ", "NRCUTII"}};
    for (const auto& [eticheta, coloana] : optionale)
        if (!d.trim(coloana).isEmpty()) s += QLatin1String(eticheta) + d.trim(coloana) + CR;
    s += QStringLiteral("Intocmit de ") + d.trim("OPERATOR") + CR;
    // Both indexes must be nonzero; with only one of them the whole block is left out.
    if (d.numar("INDEXINCARCARE") != 0 && d.numar("INDEXDESCARCARE") != 0)
        s += QStringLiteral("Factura a fost incarcata din E-Factura si are urmatorii indexi: ") + CR +
             QStringLiteral("Index de incarcare: ") + d.text("INDEXINCARCARE") + CR + QStringLiteral("Index de descarcare: ") +
             d.text("INDEXDESCARCARE") + CR;
    return s;
}

// The labels are printed even when their values are empty, unlike in the client block.
QString dateExpeditie(int v, const DateFactura& d, const QTime& ora) {
    QString s = QStringLiteral("Nume delegat: ") + d.text("NUMEDELGAT") + CR + QStringLiteral("Carte de identitate Seria: ") +
                d.text("SERIA") + QStringLiteral(" Nr. :") + d.text("NR") + QStringLiteral(" Eliberat de: ") + d.text("ELIBERAT") +
                CR + QStringLiteral("Mijloc de transport: ") + d.text("MIJLOCTRANS") + QStringLiteral(" Nr. :") +
                d.text("NRAUTO") + CR + QStringLiteral("Expedierea s-a efectuat in prezenta noastra la data: ") +
                d.text("DATA") + QStringLiteral(" Ora: ") + ora.toString(QStringLiteral("HH:mm:ss")) + CR + CR +
                QStringLiteral("Semnatura") + QString(106, u'.');
    // Variant 7 ends at the dotted signature line; the others get one more line break.
    if (v != 7) s += CR;
    return s;
}

void chitanta(const DateFactura& d, QHash<QString, QString>& p) {
    static const char* const nume[] = {"seria", "numar", "data", "clientc", "codfiscal", "regcom", "adresa", "suma",
                                       "sumalitere", "facturi"};
    // All ten keys are inserted empty first, so an invoice without a receipt still hands the
    // layout every receipt parameter, as blank text.
    for (const char* n : nume) p.insert(QLatin1String(n), QString());
    if (!d.chitanta) return;
    const QVariantMap& c = *d.chitanta;
    auto t = [&c](const char* col) { return shell::TextDinVariant(c.value(QLatin1String(col))); };
    p["seria"] = t("SERIA");
    p["numar"] = t("NRDOC");
    p["data"] = t("DATA");
    p["clientc"] = t("DENUMIRE");
    p["codfiscal"] = t("CODFISC");
    p["regcom"] = t("REGISTRUCOMERTULUI");
    p["adresa"] = t("ADRESA");
    const double valoare = c.value(QStringLiteral("VALOARE")).toDouble();
    // The amount is rounded to four decimals before formatting, so 12.34567 becomes 12.3457; the
    // amount in words below starts from the unrounded value.
    p["suma"] = bani(std::round(valoare * 10000) / 10000);
    shell::TCifreToLitere conv;
    conv.SetCharCase(shell::TCifreToLitere::ecLowerCase);
    conv.SeteazaMoneda(shell::TCifreToLitere::moRON);
    conv.SetZecimale(shell::TCifreToLitere::noCuZecimaleLitere);
    conv.SetPuneAcronimul(false);
    conv.Convert(p["sumalitere"], valoare);
    p["facturi"] = t("EXPLICATII");
}

}  // namespace

// An index outside 0..8 falls back to variant 1, so -1 and 9 both give rFactFirst, while 4 gives
// variant 5.
VariantaFactura variantaFactura(int indexModel) {
    const int n = indexModel >= 0 && indexModel < 9 ? indexModel + 1 : 1;
    const Model& m = kModele[n - 1];
    return {n, QLatin1String(m.raport), m.siglaSus, m.siglaJos, m.chitanta};
}

QHash<QString, QString> parametriFactura(const VariantaFactura& var, const DateFactura& d, const OptiuniTiparire& o,
                                         const shell::DateFirma& firma, const QTime& ora) {
    const int v = var.numar;
    QHash<QString, QString> p;
    const QString serie = d.trim("SERIADOC");
    // Without a series the text starts with a space, as in " Nr. 12"; with one it reads "Seria AB
    // Nr. 12".
    p["nr_fact"] = (serie.isEmpty() ? QString() : QStringLiteral("Seria ") + serie) + QStringLiteral(" Nr. ") + d.trim("NRDOC");
    p["data_fact"] = d.text("DATADOC");
    p["obs"] = d.trim("OBS");
    p["client"] = d.text("CUMPARATOR");
    // Variants 8 and 9 are the two table rows with both letterhead flags off, so they receive the
    // company name as text.
    if (in(v, {8, 9})) p["furnizor"] = firma.denumire;
    p["furn_conturi"] = furnizorConturi(v, d, firma);
    p["dateClient"] = dateClient(d);
    p["datefact"] = dateFactura(d, o);
    if (in(v, {5, 6, 9})) p["cotatva"] = QStringLiteral("Cota TVA ") + numarCuVirgula(d.numar("COTATVA")) + QStringLiteral("%");
    // The receipt keys exist in the result only for variants 4, 5 and 9.
    if (var.chitanta) chitanta(d, p);
    p["dateexpeditie"] = dateExpeditie(v, d, ora);
    return p;
}

QString numeFisierFactura(const DateFactura& d) { return QStringLiteral("Factura") + d.text("NRDOC") + QStringLiteral(".pdf"); }

QString numeFisierLot(const DateFactura& d) {
    return d.text("NRDOC") + u'_' + d.text("SERIADOC") + QStringLiteral(".pdf");
}

}  // namespace sales
