/*
 * Checks an EfacturaInput for required data and writes it as a UBL Invoice or CreditNote.
 * efacturaCheck returns the first problem as a message; writeEfactura does not call it, so the
 * caller has to do so first. The type code chooses the kind of document once, and that choice then
 * decides element names, the place of the due date and the sign of amounts. A Writer streams the
 * parts in document order into one buffer, taking totals from the input without recomputing them.
 */
#include "sales/efactura_writer.h"

#include "sales/efactura_values.h"

#include <QXmlStreamWriter>

namespace sales {

namespace {

// Takes the place of the customer's ids when the persoanaFizicaFaraCnp option is set.
const QString kNoCnp = QStringLiteral("0000000000000");

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// Used for one document: write() appends to out_, so a second call would add to the first result.
// Each open() needs its own close(), since the XML nesting follows these calls alone.
class Writer {
public:
    Writer(const EfacturaInput& in) : in_(in), credit_(isCreditNoteCode(typeCode())) {
        x_.setAutoFormatting(true);
        x_.setAutoFormattingIndent(2);
    }

    QByteArray write() {
        x_.writeStartDocument(QStringLiteral("1.0"), true);
        const QString root = credit_ ? QStringLiteral("CreditNote") : QStringLiteral("Invoice");
        x_.writeStartElement(root);
        // Namespaces are written as plain attributes and elements by their prefixed names, so a
        // prefix used further down has to be declared here.
        x_.writeAttribute("xmlns", "urn:oasis:names:specification:ubl:schema:xsd:" + root + "-2");
        x_.writeAttribute("xmlns:cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
        x_.writeAttribute("xmlns:cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
        x_.writeAttribute("xmlns:ns4", "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2");
        x_.writeAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
        x_.writeAttribute("xsi:schemaLocation", "urn:oasis:names:specification:ubl:schema:xsd:" + root +
                                                    "-2 http://docs.oasis-open.org/ubl/os-UBL-2.1/xsd/maindoc/UBL-" +
                                                    root + "-2.1.xsd");
        // UBL fixes the order of sibling elements, so these calls, and the elements inside each
        // part, cannot be rearranged freely.
        headerPart();
        references();
        supplier();
        customer();
        delivery();
        paymentMeans();
        taxTotal();
        monetaryTotal();
        int position = 0;
        for (const auto& l : in_.lines) line(l, ++position);
        x_.writeEndElement();
        x_.writeEndDocument();
        return out_;
    }

private:
    // A blank type counts as 380, an ordinary invoice. The constructor calls this to set credit_,
    // so it may use only in_.
    QString typeCode() const {
        return blank(in_.header.codFactura) ? QStringLiteral("380") : in_.header.codFactura.trimmed();
    }
    void text(const QString& name, const QString& value) { x_.writeTextElement(name, value); }
    // A credit note states positive amounts for values stored as negative: -119 is written as 119.
    // In an invoice the sign stays as stored.
    void amount(const QString& name, double value) {
        x_.writeStartElement(name);
        x_.writeAttribute("currencyID", "RON");
        x_.writeCharacters(efacturaDecimal(credit_ ? -value : value));
        x_.writeEndElement();
    }
    void open(const QString& name) { x_.writeStartElement(name); }
    void close() { x_.writeEndElement(); }

    void headerPart() {
        const auto& h = in_.header;
        text("cbc:CustomizationID", "urn:cen.eu:en16931:2017#compliant#urn:efactura.mfinante.ro:CIUS-RO:1.0.1");
        // With the series option, series AB and number 123 give "AB 123"; otherwise just "123".
        text("cbc:ID", in_.options.transmiteSerie ? h.seriaDoc + " " + h.nrDoc : h.nrDoc);
        text("cbc:IssueDate", efacturaDate(h.data));
        if (!credit_) text("cbc:DueDate", dueDate());
        text(credit_ ? "cbc:CreditNoteTypeCode" : "cbc:InvoiceTypeCode", typeCode());
        // A linked DOCUMENTE row always produces a note, built from number and series when its
        // remark is blank.
        if (h.hasOpenItem)
            text("cbc:Note", blank(h.openItemObs) ? "Factura cu nr. " + h.nrDoc + " Seria " + h.seriaDoc : h.openItemObs);
        text("cbc:DocumentCurrencyCode", "RON");
        text("cbc:TaxCurrencyCode", "RON");
        open("cac:InvoicePeriod");
        text("cbc:DescriptionCode", h.tvaLaIncasare ? "432" : "3");
        close();
    }
    // Falls back to the issue date, because an invalid date would be written as an empty string.
    QString dueDate() const {
        return efacturaDate(in_.header.scadenta.isValid() ? in_.header.scadenta : in_.header.data);
    }

    void references() {
        const auto& h = in_.header;
        if (!h.nrComanda.isEmpty()) {
            open("cac:OrderReference");
            text("cbc:ID", h.nrComanda);
            close();
        }
        if (in_.options.transmiteContract && h.idContract != 0) {
            open("cac:ContractDocumentReference");
            text("cbc:ID", "Contract nr." + h.nrContract);
            close();
        }
        // Two conditions lead to attachments: the option here and the caller having filled the
        // list, as citesteEfactura leaves it empty.
        if (!in_.options.ataseazaFisiere) return;
        int n = 0;
        for (const auto& a : in_.attachments) {
            open("cac:AdditionalDocumentReference");
            // Ids are numbered within the invoice: invoice 123 gets 123.1, 123.2 and so on.
            text("cbc:ID", h.nrDoc + "." + QString::number(++n));
            if (!blank(a.obs)) text("cbc:DocumentDescription", a.obs.trimmed());
            open("cac:Attachment");
            open("cbc:EmbeddedDocumentBinaryObject");
            x_.writeAttribute("filename", a.numeFisier.trimmed());
            x_.writeAttribute("mimeCode", "application/pdf");
            x_.writeCharacters(QString::fromLatin1(a.content.toBase64()));
            // Closes the binary object, the attachment and the reference, in that order.
            close();
            close();
            close();
        }
    }

    // The name decides: without it the phone and mail are left out too.
    void contact(const QString& name, const QString& phone, const QString& mail) {
        if (name.isEmpty()) return;
        open("cac:Contact");
        text("cbc:Name", name);
        if (!phone.isEmpty()) text("cbc:Telephone", phone);
        if (!mail.isEmpty()) text("cbc:ElectronicMail", mail);
        close();
    }
    void optionalText(const QString& name, const QString& value) {
        if (!value.isEmpty()) text(name, value);
    }
    // An empty city breaks the national rules: it is left out rather than written empty.
    void city(const QString& value) { optionalText("cbc:CityName", value.trimmed()); }
    // Needs both parts, so that no half code such as "RO-" is written. RO and IS give RO-IS.
    void subentity(const QString& country, const QString& county) {
        if (!country.isEmpty() && !county.isEmpty()) text("cbc:CountrySubentity", country + "-" + county);
    }
    void country(const QString& code) {
        if (code.isEmpty()) return;
        open("cac:Country");
        text("cbc:IdentificationCode", code);
        close();
    }
    // Writes the id as given; the caller adds any country prefix.
    void taxScheme(const QString& companyId) {
        open("cac:PartyTaxScheme");
        text("cbc:CompanyID", companyId);
        open("cac:TaxScheme");
        text("cbc:ID", "VAT");
        close();
        close();
    }

    // The company's own data, except for the contact name, which is the invoice's operator.
    // judetul fills the city and codJudet the county code.
    void supplier() {
        const auto& c = in_.company;
        open("cac:AccountingSupplierParty");
        open("cac:Party");
        open("cac:PartyIdentification");
        text("cbc:ID", c.atribut + c.codfiscal);
        close();
        open("cac:PostalAddress");
        optionalText("cbc:StreetName", c.adresa);
        city(c.judetul);
        optionalText("cbc:PostalZone", c.codpostal);
        if (!c.codJudet.isEmpty()) text("cbc:CountrySubentity", "RO-" + c.codJudet);
        country(QStringLiteral("RO"));
        close();
        taxScheme("RO" + c.codfiscal);
        open("cac:PartyLegalEntity");
        text("cbc:RegistrationName", c.denumire);
        text("cbc:CompanyID", c.comert);
        // Rounded to a whole number first: QString::number on the double itself would write
        // 1000000 as 1e+06.
        text("cbc:CompanyLegalForm", "Capital social " + QString::number(qRound64(c.capitals)) + " RON");
        close();
        contact(in_.header.operatorName, c.telefon, c.email);
        close();
        close();
    }

    // Combines two sources: name, street, city and contact come from the invoice row, while the
    // fiscal code, postal code, county and country codes come from the partner record.
    void customer() {
        const auto& h = in_.header;
        const auto& c = in_.client;
        // This option puts kNoCnp in both the party id and the legal entity id, and leaves out the
        // tax scheme, which would need a fiscal code.
        const bool noCnp = in_.options.persoanaFizicaFaraCnp;
        open("cac:AccountingCustomerParty");
        open("cac:Party");
        open("cac:PartyIdentification");
        text("cbc:ID", noCnp ? kNoCnp : c.atribut.trimmed() + c.codFisc.trimmed());
        close();
        open("cac:PostalAddress");
        optionalText("cbc:StreetName", h.sediu);
        city(h.judetul);
        optionalText("cbc:PostalZone", c.codPostal);
        subentity(c.codTara, c.codJudetRom);
        country(c.codTara);
        close();
        if (!noCnp) taxScheme("RO" + c.codFisc.trimmed());
        open("cac:PartyLegalEntity");
        text("cbc:RegistrationName", h.cumparator);
        text("cbc:CompanyID", noCnp ? kNoCnp : h.nrInmatriculare);
        close();
        contact(h.numeDelgat, h.telClient, h.emailClient);
        close();
        close();
    }

    // The whole block depends on a delivery address. Its date falls back to the issue date when no
    // delivery date is set.
    void delivery() {
        const auto& h = in_.header;
        if (blank(h.adresaLivrare)) return;
        open("cac:Delivery");
        text("cbc:ActualDeliveryDate", efacturaDate(h.dataLiv.isValid() ? h.dataLiv : h.data));
        open("cac:DeliveryLocation");
        open("cac:Address");
        text("cbc:StreetName", h.adresaLivrare);
        city(h.judClientLiv);
        subentity(h.codTaraLiv, h.codJudetLiv);
        country(h.codTaraLiv);
        close();
        close();
        close();
    }

    void paymentMeans() {
        open("cac:PaymentMeans");
        text("cbc:PaymentMeansCode", in_.header.codIncasare);
        // A credit note has no DueDate of its own: its place is here.
        if (credit_) text("cbc:PaymentDueDate", dueDate());
        optionalText("cbc:PaymentID", in_.header.avizPlata);
        // The company's account is optional; without one the payment means carries no payee
        // account.
        if (!in_.company.cont.isEmpty()) {
            open("cac:PayeeFinancialAccount");
            text("cbc:ID", in_.company.cont);
            close();
        }
        close();
    }

    // Category "O" (not subject to VAT) carries no rate.
    void category(const QString& name, const QString& code, double rate, const QString& exemption) {
        open(name);
        text("cbc:ID", code);
        // Trimming serves only this test; the code above is written as stored. A zero rate in any
        // other category is still written, as 0.
        if (code.trimmed() != QLatin1String("O")) text("cbc:Percent", efacturaDecimal(rate));
        // Lines pass an empty exemption, so the reason appears only in the VAT subtotals.
        if (!blank(exemption)) text("cbc:TaxExemptionReasonCode", exemption);
        open("cac:TaxScheme");
        text("cbc:ID", "VAT");
        close();
        close();
    }

    // The total is the header's VAT value, not a sum of the groups, so the stored figures have to
    // agree before they get here.
    void taxTotal() {
        open("cac:TaxTotal");
        amount("cbc:TaxAmount", in_.header.valTva);
        for (const auto& g : in_.vatGroups) {
            open("cac:TaxSubtotal");
            amount("cbc:TaxableAmount", g.baza);
            amount("cbc:TaxAmount", g.tva);
            category("cac:TaxCategory", g.codEfactura, g.cotaTva, g.motivScutire);
            close();
        }
        close();
    }

    // No document-level allowances, charges or prepayments are written, so the line total equals
    // the total without VAT, and the payable amount equals the total with VAT.
    void monetaryTotal() {
        open("cac:LegalMonetaryTotal");
        amount("cbc:LineExtensionAmount", in_.header.valFTva);
        amount("cbc:TaxExclusiveAmount", in_.header.valFTva);
        amount("cbc:TaxInclusiveAmount", in_.header.valCTva);
        amount("cbc:PayableAmount", in_.header.valCTva);
        close();
    }

    // For a credit note the quantity and value change sign but the price does not. A stored line
    // of -2 at 50 with value -100 is written as 2, 50 and 100, so quantity times price still
    // matches the value.
    void line(const EfacturaLine& l, int position) {
        open(credit_ ? "cac:CreditNoteLine" : "cac:InvoiceLine");
        text("cbc:ID", QString::number(position));
        open(credit_ ? "cbc:CreditedQuantity" : "cbc:InvoicedQuantity");
        x_.writeAttribute("unitCode", l.codUmEfactura);
        x_.writeCharacters(efacturaDecimal(credit_ ? -l.cantitate : l.cantitate));
        close();
        amount("cbc:LineExtensionAmount", l.valFTva);
        open("cac:Item");
        // The note replaces the description when there is one; otherwise the full name is used,
        // since the name element below is cut to 100 characters.
        text("cbc:Description", blank(l.nota) ? l.denumire.trimmed() : l.nota.trimmed());
        text("cbc:Name", l.denumire.left(100));
        if (!blank(l.idProd)) {
            open("cac:SellersItemIdentification");
            text("cbc:ID", l.idProd);
            close();
        }
        // A CPV code of "-" counts as no code.
        if (!blank(l.codCpv) && l.codCpv.trimmed() != QLatin1String("-")) classification("STI", l.codCpv);
        if (!blank(l.codIntrastat)) classification("TSP", l.codIntrastat);
        category("cac:ClassifiedTaxCategory", l.codEfactura, l.cotaTva, QString());
        close();
        open("cac:Price");
        // Written directly, not through amount(), which would negate the price in a credit note.
        x_.writeStartElement("cbc:PriceAmount");
        x_.writeAttribute("currencyID", "RON");
        x_.writeCharacters(efacturaDecimal(l.pretFTva));
        x_.writeEndElement();
        close();
        close();
    }
    void classification(const QString& list, const QString& code) {
        open("cac:CommodityClassification");
        x_.writeStartElement("cbc:ItemClassificationCode");
        x_.writeAttribute("listID", list);
        x_.writeCharacters(code);
        x_.writeEndElement();
        close();
    }

    // The order of these members matters. They are initialised as declared: credit_ is computed
    // from in_, and x_ is given the address of out_.
    const EfacturaInput& in_;
    const bool credit_;
    QByteArray out_;
    QXmlStreamWriter x_{&out_};
};

}  // namespace

// Returns nothing when the checks pass, otherwise the message for the first one that fails.
// forSending changes only the wording of the county code message.
std::optional<QString> efacturaCheck(const EfacturaInput& in, bool forSending) {
    const QString tail = QStringLiteral(" !!! Nu pot genera XML pentru e-factura");
    // isEmpty() is enough here and for the unit codes below, because both were trimmed when read;
    // the other fields are stored untrimmed and need blank().
    if (in.company.codJudet.isEmpty())
        return QString(forSending ? "In meniul Administrare la \"Date entitate comerciala\" trebuie introdus cod judet . "
                                    "Exemplu IS pentru judetul Iasi"
                                  : "In meniul Administrare la Date entitate comerciala trebuie introdus cod judet . "
                                    "Exemplu IS pentru judetul Iasi") + tail;
    if (blank(in.header.sediu)) return "Introduceti adresa clientului" + tail;
    if (blank(in.client.judet)) return "Introduceti judetul clientului" + tail;
    if (blank(in.client.codJudetRom))
        return "Introduceti codul judetului a clientului !!! Exemplu : Pentru judetul Iasi codul este IS" + tail;
    if (blank(in.client.codTara))
        return "Introduceti codul de tara !!! Exemplu : Pentru Romania codul este RO" + tail;
    if (blank(in.header.codIncasare)) return "Introduceti metoda de incasare" + tail;
    // One line without a unit code rejects the whole invoice, since every line writes its code as
    // the unitCode attribute.
    for (const auto& l : in.lines)
        if (l.codUmEfactura.isEmpty())
            return " Sunt pozitii in factura care nu au unitate de masura specific E-Factura !!! Modificati factura si "
                   "puneti unitatile de masura" + tail;
    return std::nullopt;
}

// The temporary Writer lives until the end of this statement, and the finished bytes are returned
// by value.
QByteArray writeEfactura(const EfacturaInput& in) { return Writer(in).write(); }

}  // namespace sales
