/*
 * Builds the texts of the bilingual invoice for six layout variants. variantaInvoice turns the
 * stored model into a number and a report name; texteInvoice then fills three maps: parameters,
 * static captions and field bindings. It leaves the block of order, payment and transport details
 * to dateFactura and the totals to `sume`. The variant number steers nearly every choice: 1, 3 and
 * 6 show totals in the invoice currency, while 2, 4 and 5 switch between currency and lei
 * according to MONEDA.
 */
#include "sales/bilingual_print_texts.h"

#include <QDate>

namespace sales {

namespace {

constexpr QChar CR = u'\r';
const QString kScutit = QStringLiteral("VAT rate - except with deduction option / Cota TVA - scutit cu drept de deducere");

// Position is the variant number less one, so the order matters: variant 1 is "rinvoice2" and
// variant 3 is "rInvoice".
const char* const kRapoarte[] = {"rinvoice2", "rinvoice1", "rInvoice", "rinvoice3", "rinvoice4", "rinvoice5"};

bool in(int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

// Starts from the invoice heading and adds the partner's IBAN when there is a partner with a
// non-blank account. The bank's name depends on the account, so a bank without an account is not
// printed.
QString furnizorConturi(const DateFactura& d) {
    QString s = d.antetInvoice + CR;
    if (d.arePartener && !d.contBancarPartener.trimmed().isEmpty()) {
        s += QStringLiteral("IBAN: ") + d.contBancarPartener + CR;
        if (!d.bancaPartener.isEmpty()) s += QStringLiteral("BANK/BANCA: ") + d.bancaPartener + CR;
    }
    return s;
}

// Collects the details into one text, each on its own line ended by CR. A detail that is absent
// adds nothing, so no blank lines appear. Variant 3 does not use this block; texteInvoice gives it
// separate parameters instead.
QString dateFactura(int v, const DateFactura& d, const OptiuniTiparire& o, std::optional<double> totalCantitate) {
    const bool spatii = !in(v, {1, 6});   // layouts 2, 4 and 5 put blanks around the slashes
    auto sl = [spatii](const char* compact, const char* spatiat) { return QLatin1String(spatii ? spatiat : compact); };
    QString s;
    if (o.cursValutar) {
        s += QStringLiteral("1 ") + d.text("MONEDA") + QStringLiteral("= ") + numarCuVirgula(d.numar("CURSVAL")) + QStringLiteral(" RON") + CR;
        if (d.numar("VALFTVA") != 0) s += QStringLiteral("Valoare fara TVA in RON= ") + numarCuVirgula(d.numar("VALFTVA")) + CR;
        if (d.numar("VALTVA") != 0) s += QStringLiteral("Valoare TVA in RON= ") + numarCuVirgula(d.numar("VALTVA")) + CR;
    }
    // The order date decides: an order number without a date is left out of the block.
    if (d.areValoare("DATACOM"))
        s += sl("Your order No/Comanda cu nr: ", "Your order No / Comanda cu nr: ") + d.trim("NRCOMANDA") + u'/' +
             d.text("DATACOM") + CR;
    // The term is the days from DATA to SCADENTA: 1 March to 31 March prints 30. A due date before
    // the invoice date would print a negative number. Variants 1 and 6 omit this line.
    if (spatii && d.areValoare("SCADENTA")) {
        const QDate data = d.antet.value(QStringLiteral("DATA")).toDate();
        const QDate scadenta = d.antet.value(QStringLiteral("SCADENTA")).toDate();
        s += QStringLiteral("Payment term / Termen de plata: ") + QString::number(data.daysTo(scadenta)) +
             QStringLiteral(" days / zile ") + CR;
    }
    const QString avize = listaAvize(d.avize);
    if (!avize.isEmpty()) s += QStringLiteral("Transport document / Aviz de insotire a marfii: ") + avize + CR;
    if (!d.trim("MOTIVTRANS").isEmpty())
        s += QStringLiteral("Reason for transport /Motivul transportului: ") + d.trim("MOTIVTRANS") + CR;
    // Each row holds the compact label, the spaced label and the column read. A new optional
    // detail needs just a row here, and it is printed when its column is not blank.
    const std::tuple<const char*, const char*, const char*> optionale[] = {
        {"Packing Description/Ambalare : ", "Packing Description / Ambalare : ", "AMBALARE"},
        {"Delivery Condition/Livrare: ", "Delivery Condition / Livrare: ", "TIPLIVRARE"},
        {"Total gross weight/greutate bruta totala: ", "Total gross weight / greutate bruta totala: ", "GREUTATE"},
        {"Total net weight/greutate neta totala: ", "Total net weight / greutate neta totala: ", "GREUTATENETA"},
        {"No of packages/Nr. cutii/pachete: ", "No of packages / Nr. cutii/pachete: ", "NRCUTII"}};
    for (const auto& [compact, spatiat, coloana] : optionale)
        if (!d.trim(coloana).isEmpty()) s += sl(compact, spatiat) + d.trim(coloana) + CR;
    // The total is optional twice over: the option must be on and the caller must have supplied a
    // figure.
    if (o.totalCantitate && totalCantitate)
        s += QStringLiteral("Total QTY. / Cantitate ") + numarCuVirgula(*totalCantitate) + CR;
    return s;
}

// Sets the totals, the VAT label and, for variants 2, 4 and 5, the columns that the line fields
// read. There the binding and the totals have to change together, or the lines would be in one
// currency and the sums in another.
void sume(int v, const DateFactura& d, TexteInvoice& t) {
    auto& p = t.parametri;
    const double valuta = d.numar("VALINVALUTA"), tvaValuta = d.numar("VALTVAVALUTA");
    if (in(v, {1, 3, 6})) {
        p["valtva"] = QString();
        p["valcutva"] = bani(valuta);
        // With 100 and VAT of 19 in currency, valtva shows 19 and valcutva 119. With no VAT,
        // valtva stays blank and valcutva shows the plain 100.
        if (tvaValuta != 0) {
            p["valtva"] = bani(tvaValuta);
            p["valcutva"] = bani(valuta + tvaValuta);
        }
        // Variant 3 gets no "vat" parameter; for 1 and 6 a zero VAT amount replaces the label with
        // the exemption text.
        if (v != 3) p["vat"] = tvaValuta != 0 ? QStringLiteral("VAT/ TVA") : kScutit;
        return;
    }
    const QString moneda = d.text("MONEDA");
    if (moneda != QLatin1String("RON")) {
        // Assigns the whole map, dropping any binding made earlier, so other bindings must be
        // added after `sume` has run.
        t.campuri = {{"CalcText2", "PRETINVALUTA"}, {"CalcText3", "VALINVALUTA"}, {"CalcText6", "VALINVALUTATVA"}};
        const double tva = tvaValuta;
        p["vat"] = tva != 0 ? QStringLiteral("VAT/TVA") : kScutit;
        // For EUR, variants 4 and 5 print " EUR" after each amount; variant 2 prints the bare
        // amounts and has the currency in its "moneda" parameter.
        const QString sufix = v == 2 ? QString() : u' ' + moneda;
        p["valftva"] = bani(valuta) + sufix;
        p["valtva"] = bani(tva) + sufix;
        p["valcutva"] = bani(valuta + tva) + sufix;
        // Variants 4 and 5 also carry the lei equivalents, taken from the stored lei columns and
        // not computed from the exchange rate.
        if (v != 2) {
            p["valftva1"] = bani(d.numar("VALFTVA")) + QStringLiteral(" RON");
            p["valtva1"] = bani(d.numar("VALTVA")) + QStringLiteral(" RON");
            p["valcutva1"] = bani(d.numar("VALCTVA")) + QStringLiteral(" RON");
        }
    } else {
        // For a lei invoice the same three fields are bound to the lei columns, and the VAT label
        // stays fixed whatever the amount.
        t.campuri = {{"CalcText2", "PRETUNITAR"}, {"CalcText3", "VALFTVA"}, {"CalcText6", "VALTVA"}};
        p["valftva"] = bani(d.numar("VALFTVA"));
        p["valtva"] = bani(d.numar("VALTVA"));
        p["valcutva"] = bani(d.numar("VALCTVA"));
        p["vat"] = QStringLiteral("VAT/TVA");
        // a lei invoice shows no second (lei) set of totals
        if (v != 2) p["valftva1"] = p["valtva1"] = p["valcutva1"] = QString();
    }
}

}  // namespace

// Accepts 1 to 6 with blanks around the number, so " 3 " gives variant 3 and "rInvoice". Empty
// text, words, 0 or 7 fall back to variant 1, which also keeps the index into kRapoarte within
// bounds.
VariantaInvoice variantaInvoice(const QString& model) {
    bool ok = false;
    int n = model.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 6) n = 1;
    return {n, QLatin1String(kRapoarte[n - 1])};
}

// Expects a variant from variantaInvoice. Parameters common to the layouts are set first, followed
// by those of particular variants; `salariat` is used by variant 3 alone, and the firm's address
// by 1 and 6.
TexteInvoice texteInvoice(const VariantaInvoice& var, const DateFactura& d, const OptiuniTiparire& o,
                          const shell::DateFirma& firma, const QString& salariat, std::optional<double> totalCantitate) {
    const int v = var.numar;
    TexteInvoice t;
    auto& p = t.parametri;
    const QString serie = d.trim("SERIADOC");
    // Series AB and number 123 give "Seria AB No 123"; without a series the text is " No 123",
    // with its leading blank.
    p["nr_fact"] = (serie.isEmpty() ? QString() : QStringLiteral("Seria ") + serie) + QStringLiteral(" No ") + d.trim("NRDOC");
    p["data_fact"] = d.text("DATADOC");
    p["obs"] = d.trim("OBS");
    p["furn_conturi"] = furnizorConturi(d);
    if (in(v, {1, 6})) p["furn_adresa"] = firma.adresa;
    if (in(v, {2, 4, 5})) {
        p["cota"] = numarCuVirgula(d.numar("COTATVA")) + QStringLiteral("%");
        p["moneda"] = d.text("MONEDA");
    }
    p["client"] = d.text("DENUMIRE");
    p["client_cui"] = d.text("ATRIBUT") + d.text("CODFISC");
    p["client_regcom"] = d.text("REGISTRUCOMERTULUI");
    p["client_adresa"] = d.trim("SEDIU");
    p["client_adresaliv"] = d.trim("ADRESALIVRARE");
    p["banca"] = d.text("BANCA");
    // The SWIFT code follows the account on the same line and brings its label with it, so a blank
    // code leaves the account alone.
    p["contbancar"] = d.text("CONTUL") + (d.trim("SWIFT").isEmpty() ? QString() : QStringLiteral(" Swift ") + d.text("SWIFT"));
    p["tara"] = d.text("JUDETUL");
    if (v != 3) p["datefact"] = dateFactura(v, d, o, totalCantitate);
    sume(v, d, t);
    // Variant 3 receives these details one by one in place of "datefact". Missing ones are set to
    // empty text, so the parameter still exists for the layout.
    if (v == 3) {
        p["nume"] = salariat.trimmed();
        p["nraviz"] = listaAvize(d.avize);
        // As in dateFactura, the order appears when its date is present.
        p["nrcomanda"] = d.areValoare("DATACOM") ? d.trim("NRCOMANDA") + u'/' + d.text("DATACOM") : QString();
        p["client_contact"] = d.trim("NUMEDELGAT");
        p["cursval"] = numarCuVirgula(d.numar("CURSVAL"));
        p["valinron"] = numarCuVirgula(d.numar("VALFTVA"));
        p["greutate"] = d.text("GREUTATE").isEmpty() ? QString()
                                                    : QStringLiteral("Total gross weight/greutate bruta totala: ") + d.text("GREUTATE");
        p["greutateneta"] = d.text("GREUTATENETA").isEmpty()
                                ? QString()
                                : QStringLiteral("Total net weight/greutate neta totala: ") + d.text("GREUTATENETA");
        p["condliv"] = d.trim("TIPLIVRARE").isEmpty() ? QString() : QStringLiteral("Delivery Cond./Livrare: ") + d.trim("TIPLIVRARE");
    }
    // Variant 6 alone splits the currency value into goods and services.
    if (v == 6) {
        p["produseliiv"] = bani(d.valutaMarfuri);
        p["avansandserv"] = bani(d.valutaServicii);
    }
    t.texte["Text2"] = o.invoiceProforma ? QStringLiteral("Pro forma invoice") : QStringLiteral("Invoice/Factura");
    // These variants name the currency in their captions, since their amounts are printed without
    // it.
    if (in(v, {1, 3, 6})) {
        const QString m = d.text("MONEDA");
        t.texte["Memo6"] = QStringLiteral("Unit price ") + m + u'\n' + QStringLiteral("Pret unitar ") + m;
        t.texte["Memo7"] = QStringLiteral("Total ") + m + u'\n' + QStringLiteral("Total ") + m;
        t.texte["Text1"] = QStringLiteral("Total without VAT / Total fara TVA (") + m + u')';
        t.texte["Text12"] = QStringLiteral("Total with VAT  / Total cu TVA (") + m + u')';
    }
    // Must stay after `sume`, which for variants 2, 4 and 5 replaces the whole `campuri` map and
    // would wipe this binding.
    if (v != 3 && o.denArtRomInvoice) t.campuri["DataMemo2"] = QStringLiteral("DENTIPARIBIL");
    return t;
}

// The name uses the number without the series, so invoice 123 becomes "Invoice123.pdf", and two
// series sharing a number get the same name.
QString numeFisierInvoice(const DateFactura& d) { return QStringLiteral("Invoice") + d.text("NRDOC") + QStringLiteral(".pdf"); }

}  // namespace sales
