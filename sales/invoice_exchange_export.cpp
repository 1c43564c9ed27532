/*
 * Builds the month's document in memory: a root element with the period, the issuing company and
 * the month's totals, then one element per invoice with its lines as empty child elements. The
 * attribute tables drive the output: an entry pairs an XML name with a query column and a number
 * form, and valoare turns the current row into text. Totals and invoices are selected with the
 * same month filter, so both queries bind :an and :luna. Attributes must be written before the
 * first child element, because QXmlStreamWriter takes them only while the start tag is open.
 */
#include "sales/invoice_exchange_export.h"

#include "platform/db/query.h"
#include "sales/invoice_exchange_numbers.h"

#include <QXmlStreamWriter>

namespace sales {

namespace {

// Expects DOCIES under the alias a. The blanks at both ends let it be joined straight after a from
// clause and before an order by.
constexpr const char* kLuna = " where extract(year from a.DATA) = :an and extract(month from a.DATA) = :luna ";

// For a column text of "12.50", Zecimal writes 12.5, CaStocat writes 12,5 and Text writes it
// unchanged.
enum class Forma { Text, Zecimal, CaStocat };

struct Atribut {
    const char* nume;
    // A null pointer marks the invoice date, which scrieAtribute takes from DATA and formats
    // itself.
    const char* coloana;
    Forma forma = Forma::Text;
};

// The invoice's attributes in file order; DATA is written apart.
const Atribut kFactura[] = {
    {"NrFactura", "NRDOC"}, {"SerieFactura", "SERIADOC"}, {"DataFactura", nullptr}, {"Client", "CLIENTNUME"},
    {"CodFiscalClient", "CODFISC"}, {"AtributFiscalClient", "ATRIBUT"}, {"RegComClient", "REGISTRUCOMERTULUI"},
    {"TaraClient", "TARA"}, {"AdresaClient", "SEDIU"}, {"LocClient", "LOCALITATEA"}, {"JudetClient", "JUDETUL"},
    {"CodJudetClient", "CODJUDET"}, {"TipClient", "TIPPARTSIR"}, {"PersFizicaClient", "PERSFIZICA", Forma::CaStocat},
    {"ContBancarClient", "CONTUL"}, {"BancaClient", "BANCA"}, {"ContClient", "CONTCLIENT"},
    {"CotaTVAClient", "COTATVA", Forma::CaStocat}, {"IsExport", "EXPORT"}, {"TvaIncasare", "TVALAINCASARE", Forma::CaStocat},
    {"CursValutarClient", "CURSVAL", Forma::Zecimal}, {"MonedaFactura", "MONEDA"}, {"ValFTvaClient", "VALFTVA", Forma::Zecimal},
    {"ValTvaClient", "VALTVA", Forma::Zecimal}, {"ValCTvaClient", "VALCTVA", Forma::Zecimal},
    {"ValValutaClient", "VALINVALUTA", Forma::Zecimal}, {"INDEXINCARCARE", "INDEXINCARCARE", Forma::CaStocat},
    {"INDEXDESCARCARE", "INDEXDESCARCARE", Forma::CaStocat}, {"STATUSROFACT", "STATUSROFACT", Forma::CaStocat},
    {"CODFACTURA", "CODFACTURA"}, {"CODINCASARE", "CODINCASARE"}, {"DESCRINCAS", "DESCRINCAS"},
};

// A line's attributes after TipContinut; the query names its columns alike for both kinds.
const Atribut kLinie[] = {
    {"CodArticol", "COD"}, {"DenArticol", "DEN"}, {"UMArticol", "UMTEXT"}, {"Cantitate", "CANTITATE", Forma::Zecimal},
    {"PretVanzare", "PRET", Forma::Zecimal}, {"PretValuta", "PRETINVALUTA", Forma::Zecimal},
    {"ValFTvaArticol", "VALF", Forma::Zecimal}, {"ValTvaArticol", "VALT", Forma::Zecimal},
    {"ValCTvaArticol", "VALC", Forma::Zecimal}, {"ValValutaArticol", "VALINVALUTA", Forma::Zecimal},
    {"CodBareArticol", "CODBARE"}, {"ObsArticol", "OBSLINIE"},
};

// A null column gives an empty attribute in every form, so the attribute is still written and the
// import reads an empty amount as 0.
QString valoare(platform::db::Query& q, const Atribut& a) {
    const platform::db::Field f = q[a.coloana];
    switch (a.forma) {
    case Forma::Zecimal: return zecimalSchimb(f.asString(), f.isNull());
    case Forma::CaStocat: return caStocatSchimb(f.asString(), f.isNull());
    case Forma::Text: break;
    }
    return f.isNull() ? QString() : f.asString();
}

// N is deduced from the array, so an attribute table can grow without a count or an end marker to
// maintain.
template <std::size_t N>
void scrieAtribute(QXmlStreamWriter& x, platform::db::Query& q, const Atribut (&lista)[N]) {
    // The date form is fixed at yyyy-MM-dd because dataFactura in the import cuts year, month and
    // day out by position.
    for (const Atribut& a : lista)
        x.writeAttribute(QLatin1String(a.nume), a.coloana ? valoare(q, a) : q["DATA"].asDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// Runs a query of its own on the same transaction while the caller's invoice query is still open.
// The statement must take :iddoc and return the column names listed in kLinie.
void scrieLinii(QXmlStreamWriter& x, platform::db::Transaction& tr, int idDoc, const QString& sql, const char* tip,
                bool servicii) {
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("iddoc", idDoc);
    for (q.open(); !q.eof(); q.next()) {
        x.writeEmptyElement(QLatin1String(kSpatiuSchimb), QStringLiteral("Continut"));
        x.writeAttribute(QStringLiteral("TipContinut"), QLatin1String(tip));
        scrieAtribute(x, q, kLinie);
        // Only the services query selects this column. The import goes by the attribute's
        // presence: a line without it gets the code of its unit of measure.
        if (servicii) x.writeAttribute(QStringLiteral("CODUMEFACTURA"), q["CODUMEFACTURA"].asString());
    }
}

}  // namespace

QByteArray exportaFacturiLuna(platform::db::Transaction& rTr, const shell::DateFirma& firma, int luna, int an) {
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument(QStringLiteral("1.0"));
    // Set before the root is opened, so that the root carries the namespace declaration and the
    // elements below need no prefix.
    x.writeDefaultNamespace(QLatin1String(kSpatiuSchimb));
    x.writeStartElement(QLatin1String(kSpatiuSchimb), QStringLiteral("FacturaVanzari"));
    x.writeAttribute(QStringLiteral("lunaExp"), QString::number(luna));
    x.writeAttribute(QStringLiteral("anExp"), QString::number(an));
    x.writeAttribute(QStringLiteral("TipExp"), QStringLiteral("Lunar"));
    x.writeAttribute(QStringLiteral("Nume"), firma.denumire.trimmed());
    x.writeAttribute(QStringLiteral("CodFiscal"), firma.codfiscal.trimmed());
    x.writeAttribute(QStringLiteral("Adresa"), firma.adresa.trimmed());
    x.writeAttribute(QStringLiteral("AtributFiscal"), firma.atribut.trimmed());
    x.writeAttribute(QStringLiteral("Localitate"), firma.localitatea.trimmed());
    x.writeAttribute(QStringLiteral("Judet"), firma.judetul.trimmed());

    platform::db::Query q(rTr);
    // An aggregate without group by returns exactly one row, so no end test is needed. For a month
    // without invoices NR is 0 and the sums are null, written as empty attributes.
    q.setSql(QStringLiteral("select count(a.IDDOC) as NR, sum(a.VALFTVA) as VF, sum(a.VALTVA) as VT, sum(a.VALCTVA) as VC, "
                            "sum(a.VALINVALUTA) as VV from DOCIES a") + QLatin1String(kLuna));
    q.set("an", an);
    q.set("luna", luna);
    q.open();
    x.writeAttribute(QStringLiteral("NrFacturi"), q["NR"].asString());
    for (const auto& [atribut, coloana] : {std::pair{"ValFTva", "VF"}, {"ValTva", "VT"}, {"ValCTva", "VC"}, {"ValValuta", "VV"}})
        x.writeAttribute(QLatin1String(atribut), zecimalSchimb(q[coloana].asString(), q[coloana].isNull()));
    q.close();

    // The account table is left joined, so an invoice whose client account is not found is still
    // listed, with an empty ContClient.
    q.setSql(QStringLiteral(
        "select a.*, b.DENUMIRE as CLIENTNUME, b.CODFISC, b.ATRIBUT, b.REGISTRUCOMERTULUI, b.TARA, b.LOCALITATEA, b.CODJUDET, "
        "b.TIPPARTSIR, b.PERSFIZICA, n.DENCONT as CONTCLIENT from DOCIES a "
        "join PARTENERI b on b.IDPARTENER = a.IDCLIENT join CONTRACTEVANZARI c on c.ID = a.IDCONTRACT "
        "left join NCONT n on n.IDCONT = a.IDCONTCLIENT") + QLatin1String(kLuna) + QStringLiteral(" order by a.NRDOC"));
    q.set("an", an);
    q.set("luna", luna);
    const QString marfuri = QStringLiteral(
        "select o.IDPROD as COD, p.DENUMIRE as DEN, u.DENUMIRE as UMTEXT, o.CANTITATE, o.PREVINZFTVA as PRET, o.PRETINVALUTA, "
        "o.VALOAREVINZ as VALF, o.VALTVAVINZ as VALT, o.VALCTVAVINZ as VALC, o.VALINVALUTA, o.CODBARE, o.OBS as OBSLINIE "
        "from OUTART o join PRODUSE p on p.IDPROD = o.IDPROD join UM u on u.IDUM = p.IDUM "
        "join LOCATII l on l.IDLOCATIE = o.IDLOCATIE join NCONT g on g.IDCONT = o.IDGESTCONT "
        "where o.IDDOC = :iddoc order by o.POZITIA");
    // Repeats the aliases of the goods query so that kLinie fits both; services have no remark
    // column here, hence the constant for OBSLINIE.
    const QString servicii = QStringLiteral(
        "select s.IDSERVICIU as COD, s.DENUMIRE as DEN, s.UM as UMTEXT, s.CANTITATE, s.PRETUNITAR as PRET, s.PRETINVALUTA, "
        "s.VALOARE as VALF, s.VALTVA as VALT, s.VALCTVA as VALC, s.VALINVALUTA, s.CODBARE, '' as OBSLINIE, s.CODUMEFACTURA "
        "from IESSERVICII s join NCONT n on n.IDCONT = s.IDCONTCORESP join SERVICIIFACTURATE d on d.ID = s.IDSERVICIU "
        "where s.IDDOC = :iddoc order by s.POZITIA");
    for (q.open(); !q.eof(); q.next()) {
        x.writeStartElement(QLatin1String(kSpatiuSchimb), QStringLiteral("Factura"));
        // Has to come before the lines, since the first Continut closes the start tag of Factura.
        // Goods are then written ahead of services, which fixes the positions the import gives
        // them.
        scrieAtribute(x, q, kFactura);
        const int idDoc = q["IDDOC"].asInt();
        scrieLinii(x, rTr, idDoc, marfuri, "Articol", false);
        scrieLinii(x, rTr, idDoc, servicii, "Servicii", true);
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

}  // namespace sales
