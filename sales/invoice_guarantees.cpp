/*
 * Keeps the two phases of an invoice's good-execution guarantee consistent while it is edited,
 * then stores and reloads them. The editing functions change only the Garantie or GarantieFaza
 * passed in and run no query. scrieGarantii sends each phase through scrieFaza, which ties a
 * GARANTIINEW row and its settlement together by one document id, kept in faza.idDoc so that the
 * next save finds them again. citesteGarantii restores those ids when an invoice is reopened. The
 * two searches at the end turn typed text into a contract or works row. Writes run in the caller's
 * transaction and are not committed here.
 */
#include "sales/invoice_guarantees.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "shell/core/generator_values.h"
#include "shell/text/rounding.h"

#include <cmath>

namespace sales {

namespace {

using platform::db::ColumnValues;

// An invalid date becomes a null column value, which citesteGarantii later skips through isNull().
QVariant dataSauNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Divides by total, so the caller must rule out 0 first, as schimbaValoareGarantie does.
double procentPe(double valoare, double total) { return shell::RotunjireZecimale(2, valoare / total * 100); }

// Column values shared by the insert and the update of a phase document. IDDOC is left out because
// it is the key: scrieFaza prepends it for an insert only.
ColumnValues valoriDocument(const Factura& f, const GarantieFaza& faza, int numar, const Totaluri& t, const QString& utilizator)
{
    const Garantie& g = f.garantie;
    // Read once, so that DATAOP and ORAOP come from the same moment even around midnight.
    const QDateTime acum = QDateTime::currentDateTime();
    // FAZAGARANTIE and IDFACTURA are the pair citesteGarantii searches by. The phase amount goes
    // in VALOARE; VALPIF and VALFIN stay 0, since they are read back only from the older single
    // document.
    return {
        {"NRDOC", f.nrDocument.trimmed()}, {"TIPOPERATIE", QStringLiteral("Garantie constituita")}, {"DATA", f.data},
        {"VALOARE", faza.valoare}, {"IDCONTD", 0}, {"IDCONTC", 0}, {"IDNOTA", 0}, {"IDJURNCONT", 0},
        {"IDPARTENER", f.idPartener}, {"EXPLICATII", g.explicatii.trimmed()}, {"OPERATOR", utilizator},
        {"DATAOP", acum.date()}, {"ORAOP", acum.time()}, {"IDLUCRARE", f.idLucrare}, {"NRPVPIF", QString()},
        {"NRCONTRACT", f.nrContract.trimmed()}, {"ISSCRISOARE", g.scrisoare ? 1 : 0},
        {"DATAEXPSGB", g.scrisoare ? dataSauNull(g.dataExpirare) : QVariant()}, {"DATASCADENTA", dataSauNull(faza.scadenta)},
        {"NRZILESCADENTA", faza.nrZile}, {"DATAPIF", QVariant()}, {"DATASCADENTA1", QVariant()},
        {"NRZILESCADENTA1", QVariant()}, {"ISINCASAT", 0}, {"ISPROVIZION", 0}, {"IDNOTAPROVIZION", 0},
        {"IDCONTDPROVIZ", 0}, {"IDCONTCPROVIZ", 0}, {"ISNOTACONTABILA", 0}, {"VALPROVIZION", 0}, {"VALPIF", 0},
        {"VALFIN", 0}, {"VALOAREFACTURI", t.cuTva}, {"TIPGARANTIE", QStringLiteral("De executie")}, {"IDFACTURA", f.idDoc},
        {"FAZAGARANTIE", numar}, {"BAZACALCGARANTIE", t.cuTva}, {"PROCENTGARANT", faza.procent},
        {"IDCENTRUVENIT", f.idCentruVenit},
    };
}

void stergeDocument(platform::db::Transaction& tr, const shell::PartideDeschise& partide, int id)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from GARANTIINEW where IDDOC = :iddoc"));
    q.set("iddoc", id);
    q.execute();
    partide.stergeDocumentTrezorerie(tr, id);
}

// Settles the phase amount against the invoice's receivable. The open item is f.idDocument, not
// the f.idDoc that GARANTIINEW stores as IDFACTURA. With an amount of 500 lei and a rate of 5, the
// currency value is 100.
void scrieAlocare(platform::db::Transaction& tr, const shell::PartideDeschise& partide, const Factura& f,
                  const GarantieFaza& faza, const Totaluri& t)
{
    shell::Settlement s;
    s.nrDoc = f.nrDocument.trimmed();
    s.idOpenItem = f.idDocument;
    s.idPartener = f.idPartener;
    s.suma = faza.valoare;
    s.felDoc = s.tipDoc = QStringLiteral("Garantii");
    s.idTreasuryDocument = faza.idDoc;
    s.data = f.data;
    s.totalDoc = t.cuTva;
    // a rate of 0 leaves the currency value 0, as on the receivable
    s.valInValuta = f.curs != 0 ? shell::RotunjireZecimale(2, faza.valoare / f.curs) : 0;
    s.cursValutar = f.curs;
    s.explicatii = f.nrDocument + u'/' + f.data.toString(QStringLiteral("dd.MM.yyyy"));
    s.contCoresp = f.contClient;
    partide.scrieDecontare(tr, s);
}

// Brings the stored document of one phase in line with its amount. It may assign faza.idDoc, which
// is why the invoice's phase is passed by non-const reference.
void scrieFaza(platform::db::Transaction& tr, const shell::PartideDeschise& partide, Factura& f, GarantieFaza& faza,
               int numar, const Totaluri& t, const QString& utilizator)
{
    if (faza.valoare <= 0) {
        // the id stays: a later amount rewrites the same document
        if (faza.idDoc != 0)
            stergeDocument(tr, partide, faza.idDoc);
        return;
    }
    // Taken before the id is assigned, because the steps below must still know whether an earlier
    // save could have left rows behind.
    const bool nou = faza.idDoc == 0;
    if (nou)
        faza.idDoc = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), tr.database(), tr, 1);
    ColumnValues v = valoriDocument(f, faza, numar, t, utilizator);
    // An update that touches no row means the document was deleted when the amount dropped to 0,
    // so it is inserted again under its old id.
    if (nou || platform::db::updateRow(tr, QStringLiteral("GARANTIINEW"), v, QStringLiteral("IDDOC"), faza.idDoc) == 0) {
        v.prepend({QStringLiteral("IDDOC"), faza.idDoc});
        platform::db::insertRow(tr, QStringLiteral("GARANTIINEW"), v);
    }
    // The earlier settlement goes before a new one is written, otherwise the amount would be
    // settled twice. This also runs when a letter now covers the guarantee, so the old settlement
    // does not linger.
    if (!nou)
        partide.stergeDocumentTrezorerie(tr, faza.idDoc);
    if (!f.garantie.scrisoare)
        scrieAlocare(tr, partide, f, faza, t);
}

} // namespace

std::optional<std::pair<double, double>> procenteGarantieContract(platform::db::Transaction& rTr, int idContract)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select a.denumire,b.* from parteneri a, contractevanzari b where a.idpartener=b.idpartener and "
                            "b.id=:id    "));
    q.set("id", idContract);
    q.open();
    if (q.eof())
        return std::nullopt;
    return std::pair{q.field("PROCGARANPIF").asDouble(), q.field("PROCGARANEXP").asDouble()};
}

void bifeazaGarantie(Garantie& g, const std::optional<std::pair<double, double>>& procente, double totalFaraTva)
{
    g.activa = true;
    g.faza1.procent = procente ? procente->first : 0;
    g.faza2.procent = procente ? procente->second : 0;
    g.faza1.valoare = g.faza1.procent / 100 * totalFaraTva;
    g.faza2.valoare = g.faza2.procent / 100 * totalFaraTva;
}

void schimbaProcentGarantie(GarantieFaza& faza, std::optional<double> procent, double totalFaraTva)
{
    if (!procent) {
        faza.procent = faza.valoare = 0;
        return;
    }
    faza.procent = *procent;
    if (totalFaraTva != 0)
        faza.valoare = shell::RotunjireZecimale(2, *procent / 100 * totalFaraTva);
}

// The typed amount is kept as entered and the percentage is rounded to two decimals: 50 out of 300
// gives 16.67.
void schimbaValoareGarantie(GarantieFaza& faza, std::optional<double> valoare, double totalFaraTva)
{
    if (!valoare) {
        faza.procent = faza.valoare = 0;
        return;
    }
    faza.valoare = *valoare;
    if (totalFaraTva != 0)
        faza.procent = procentPe(*valoare, totalFaraTva);
}

// Percentages drive the amounts here, so a typed amount can shift slightly: 50 out of 300 was
// stored as 16.67%, which gives back 50.01. An inactive guarantee is left untouched.
void recalculeazaGarantie(Garantie& g, double totalFaraTva)
{
    if (!g.activa)
        return;
    for (GarantieFaza* faza : {&g.faza1, &g.faza2})
        faza->valoare = shell::RotunjireZecimale(2, faza->procent / 100 * totalFaraTva);
}

// Without a valid registration date only the days are stored and the due date stays. From 10
// March, 30 days lead to 9 April.
void schimbaZileGarantie(GarantieFaza& faza, int zile, const QDate& data)
{
    faza.nrZile = zile;
    if (data.isValid())
        faza.scadenta = data.addDays(zile);
}

// The inverse of schimbaZileGarantie. Clearing the due date leaves the days as they were, and a
// due date before the registration date gives negative days.
void schimbaScadentaGarantie(GarantieFaza& faza, const QDate& scadenta, const QDate& data)
{
    faza.scadenta = scadenta;
    if (scadenta.isValid() && data.isValid())
        faza.nrZile = int(data.daysTo(scadenta));
}

void scrieGarantii(platform::db::Transaction& tr, const shell::PartideDeschise& partide, Factura& f, const Totaluri& t,
                   const QString& utilizator)
{
    Garantie& g = f.garantie;
    if (!g.activa) {
        for (int id : {g.idDocVechi, g.faza1.idDoc, g.faza2.idDoc})
            if (id != 0)
                stergeDocument(tr, partide, id);
        // Cleared so that ticking the box again creates new documents, unlike an amount of 0,
        // which keeps its id.
        g.idDocVechi = g.faza1.idDoc = g.faza2.idDoc = 0;
        return;
    }
    // the older single document gives way to the phase documents
    if (g.idDocVechi != 0) {
        stergeDocument(tr, partide, g.idDocVechi);
        g.idDocVechi = 0;
    }
    scrieFaza(tr, partide, f, g.faza1, 1, t, utilizator);
    scrieFaza(tr, partide, f, g.faza2, 2, t, utilizator);
}

// Starts from an empty Garantie, so g becomes active only if a document is found. A nonzero
// idDocGarantie selects the older single document; otherwise the phases are looked up by invoice.
void citesteGarantii(platform::db::Transaction& rTr, int idDoc, int idDocGarantie, Garantie& g, int& idLucrare,
                     QString& lucrare)
{
    g = Garantie{};
    platform::db::Query q(rTr);
    // Reads the fields both formats share from the current row of q, so it may be called only
    // after eof() has been ruled out.
    const auto comune = [&] {
        g.activa = true;
        g.explicatii = q.field("EXPLICATII").asString().trimmed();
        lucrare = q.field("DENUMIRE").asString().trimmed();
        idLucrare = q.field("IDLUCRARE").asInt();
        g.scrisoare = q.field("ISSCRISOARE").asInt() == 1;
        if (!q.field("DATAEXPSGB").isNull())
            g.dataExpirare = q.field("DATAEXPSGB").asDate();
    };
    // An inner join: a guarantee is found only if its IDLUCRARE has a row in lucrariproductie.
    const QString sql = QStringLiteral("select a.*,a1.denumire from  GARANTIINEW  a,lucrariproductie a1  where  "
                                       "a.idlucrare=a1.idlucrare and  ");
    if (idDocGarantie != 0) {
        q.setSql(sql + QStringLiteral("a.IDDOC=:IDDOC "));
        q.set("IDDOC", idDocGarantie);
        q.open();
        if (q.eof()) {
            idLucrare = 0;
            lucrare.clear();
            return;
        }
        comune();
        // Remembered so that the next save deletes this document and writes phase documents in its
        // place.
        g.idDocVechi = idDocGarantie;
        g.faza1.valoare = q.field("VALPIF").asDouble();
        g.faza2.valoare = q.field("VALFIN").asDouble();
        g.faza1.nrZile = q.field("NRZILESCADENTA").asInt();
        g.faza2.nrZile = q.field("NRZILESCADENTA1").asInt();
        if (!q.field("DATASCADENTA").isNull())
            g.faza1.scadenta = q.field("DATASCADENTA").asDate();
        if (!q.field("DATASCADENTA1").isNull())
            g.faza2.scadenta = q.field("DATASCADENTA1").asDate();
        return;
    }
    // Each phase is looked up on its own, so one may exist without the other. If both do, the
    // shared fields end up with the values of phase 2.
    for (auto [numar, faza] : {std::pair{1, &g.faza1}, std::pair{2, &g.faza2}}) {
        q.setSql(sql + QStringLiteral("a.IDFACTURA=:IDFACTURA and a.FAZAGARANTIE=%1 ").arg(numar));
        q.set("IDFACTURA", idDoc);
        q.open();
        if (!q.eof()) {
            comune();
            faza->nrZile = q.field("NRZILESCADENTA").asInt();
            if (!q.field("DATASCADENTA").isNull())
                faza->scadenta = q.field("DATASCADENTA").asDate();
            faza->idDoc = q.field("IDDOC").asInt();
            faza->procent = q.field("PROCENTGARANT").asDouble();
            faza->valoare = q.field("VALOARE").asDouble();
        }
        q.close();
    }
}

} // namespace sales

namespace sales {

// If several active contracts of the client share the number, the lowest ID wins.
std::optional<ContractGasit> cautaContract(platform::db::Transaction& rTr, int idPartener, const QString& text)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select first 1 b.ID, b.NRCONTRACT, b.PROCGARANPIF, b.PROCGARANEXP from CONTRACTEVANZARI b "
                            "join PARTENERI a on a.IDPARTENER = b.IDPARTENER where b.ID <> 0 and coalesce(b.ARHIVAT, 0) = 0 "
                            "and lower(b.NRCONTRACT) = lower(:nr) and b.IDPARTENER = :idp order by b.ID"));
    q.set("nr", text.trimmed()).set("idp", idPartener);
    q.open();
    if (q.eof())
        return std::nullopt;
    return ContractGasit{q.field("ID").asInt(), q.field("NRCONTRACT").asString().trimmed(), q.field("PROCGARANPIF").asDouble(),
                         q.field("PROCGARANEXP").asDouble()};
}

std::optional<LucrareGasita> cautaLucrare(platform::db::Transaction& rTr, const QString& text)
{
    platform::db::Query q(rTr);
    // Two rows are enough to tell a unique match from an ambiguous one without reading the rest.
    q.setSql(QStringLiteral("select first 2 l.IDLUCRARE, l.DENUMIRE from LUCRARIPRODUCTIE l join COMENZICLIENTI c "
                            "on c.ID = l.IDCOMCLIENT where l.IDLUCRARE <> 0 and coalesce(l.ARHIVAT, 0) = 0 "
                            "and lower(l.DENUMIRE) like lower(:t) order by l.IDLUCRARE"));
    q.set("t", text.trimmed() + u'%');
    q.open();
    if (q.eof())
        return std::nullopt;
    LucrareGasita l{q.field("IDLUCRARE").asInt(), q.field("DENUMIRE").asString().trimmed()};
    // A second row makes the text ambiguous: "Bloc" finds nothing when both "Bloc A" and "Bloc B"
    // are active.
    q.next();
    if (!q.eof())
        return std::nullopt;
    return l;
}

} // namespace sales
