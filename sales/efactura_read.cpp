/*
 * Loads one invoice into an EfacturaInput inside the caller's transaction. The invoice row joined
 * with its partner comes first, and if it is absent the rest is skipped; then come the linked
 * DOCUMENTE row, the VAT groups and the lines, all through one Query object that gets new SQL each
 * time. Nothing is written to the database.
 */
#include "sales/efactura_read.h"

#include "platform/db/query.h"
#include "shell/core/working_context.h"

namespace sales {

// Trims each text because the writer joins some of them directly, such as atribut + codfiscal, and
// efacturaCheck tests codJudet with isEmpty(), which a value of spaces would pass.
EfacturaCompany efacturaCompany(const shell::DateFirma& f) {
    EfacturaCompany c;
    c.denumire = f.denumire.trimmed();
    c.codfiscal = f.codfiscal.trimmed();
    c.atribut = f.atribut.trimmed();
    c.comert = f.comert.trimmed();
    c.adresa = f.adresa.trimmed();
    c.judetul = f.judetul.trimmed();
    c.codpostal = f.codpostal.trimmed();
    c.codJudet = f.CODJUDET.trimmed();
    c.cont = f.cont.trimmed();
    c.telefon = f.telefon.trimmed();
    c.email = f.email.trimmed();
    c.capitals = double(f.capitals);
    return c;
}

namespace {

// The query must stand on a row. Texts are copied as stored, without trimming, so the code that
// uses them has to trim or test for blanks itself.
void readHeader(platform::db::Query& q, EfacturaInput& in) {
    auto s = [&](const char* f) { return q.field(f).asString(); };
    auto& h = in.header;
    h.nrDoc = s("NRDOC");
    h.seriaDoc = s("SERIADOC");
    h.data = q.field("DATA").asDate();
    h.scadenta = q.field("SCADENTA").asDate();
    h.dataLiv = q.field("DATALIV").asDate();
    h.codFactura = s("CODFACTURA");
    h.tvaLaIncasare = q.field("TVALAINCASARE").asInt() == 1;
    h.nrComanda = s("NRCOMANDA");
    h.idContract = q.field("IDCONTRACT").asInt();
    h.nrContract = s("NRCONTRACT");
    h.operatorName = s("OPERATOR");
    h.cumparator = s("CUMPARATOR");
    h.sediu = s("SEDIU");
    h.judetul = s("JUDETUL");
    h.nrInmatriculare = s("NRINMATRICULARE");
    h.numeDelgat = s("NUMEDELGAT");
    h.telClient = s("TELCLIENT");
    h.emailClient = s("EMAILCLIENT");
    h.adresaLivrare = s("ADRESALIVRARE");
    h.judClientLiv = s("JUDCLIENTLIV");
    h.codJudetLiv = s("CODJUDETLIV");
    h.codTaraLiv = s("CODTARALIV");
    h.codIncasare = s("CODINCASARE");
    h.avizPlata = s("AVIZPLATA");
    h.valFTva = q.field("VALFTVA").asDouble();
    h.valTva = q.field("VALTVA").asDouble();
    h.valCTva = q.field("VALCTVA").asDouble();
    // The client fields come from the joined partner row, through its P_ aliases.
    auto& c = in.client;
    c.atribut = s("P_ATRIBUT");
    c.codFisc = s("P_CODFISC");
    c.judet = s("P_JUDET");
    c.codJudetRom = s("P_CODJUDETROM");
    c.codTara = s("P_CODTARA");
    c.codPostal = s("P_CODPOSTAL");
    c.persFizica = q.field("P_PERSFIZICA").asInt() == 1;
}

}  // namespace

EfacturaInput citesteEfactura(platform::db::Transaction& tr, int idDoc, const EfacturaCompany& company,
                              const EfacturaOptions& options) {
    EfacturaInput in;
    in.company = company;
    in.options = options;
    in.header.idDoc = idDoc;
    platform::db::Query q(tr);
    // The P_ aliases keep the partner's columns apart from those that a.* brings in. The inner
    // join gives no row when the invoice's partner is missing, just as for an unknown id.
    q.setSql(QStringLiteral(
        "select a.*, p.ATRIBUT P_ATRIBUT, p.CODFISC P_CODFISC, p.JUDET P_JUDET, p.CODJUDETROM P_CODJUDETROM, "
        "p.CODTARA P_CODTARA, p.CODPOSTAL P_CODPOSTAL, p.PERSFIZICA P_PERSFIZICA "
        "from DOCIES a join PARTENERI p on p.IDPARTENER = a.IDCLIENT where a.IDDOC = :iddoc"));
    q.set("iddoc", idDoc);
    q.open();
    // The result then holds only the id, company and options. efacturaCheck rejects it, at the
    // latest on the blank sediu.
    if (q.eof()) return in;
    readHeader(q, in);

    // With several rows for the invoice, the one with the lowest IDDOC supplies the remark.
    q.setSql(QStringLiteral("select first 1 OBS from DOCUMENTE where IDDOCFACT = :iddoc order by IDDOC"));
    q.set("iddoc", idDoc);
    q.open();
    // Kept apart from the remark itself: a row with an empty OBS still makes the writer add a
    // note, while no row means no note.
    in.header.hasOpenItem = !q.eof();
    if (!q.eof()) in.header.openItemObs = q.field("OBS").asString();

    q.setSql(QStringLiteral("select * from TVA_EFACTURA1(:iddoc) order by TVA"));
    q.set("iddoc", idDoc);
    // The values follow the field order of EfacturaVatGroup. Swapping two of the doubles would
    // still compile and would put wrong amounts in the document.
    for (q.open(); !q.eof(); q.next())
        in.vatGroups.append({q.field("BAZA").asDouble(), q.field("TVA").asDouble(), q.field("COTATVA").asDouble(),
                             q.field("CODEFECTURA").asString(), q.field("MOTIVSCUTIRE").asString()});

    // No order is requested, so lines keep the order in which the procedure returns them, and the
    // writer numbers them 1, 2, 3 from that.
    q.setSql(QStringLiteral("select * from POZFACTEFACTURA(:iddoc)"));
    q.set("iddoc", idDoc);
    for (q.open(); !q.eof(); q.next()) {
        EfacturaLine l;
        // Trimmed so that a code of spaces counts as missing in efacturaCheck, which tests
        // isEmpty().
        l.codUmEfactura = q.field("CODUMEFACTURA").asString().trimmed();
        l.cantitate = q.field("CANTITATE").asDouble();
        l.valFTva = q.field("VALFTVA").asDouble();
        l.pretFTva = q.field("PREVINZFTVA").asDouble();
        l.denumire = q.field("DENUMIRE").asString();
        l.nota = q.field("NOTA").asString();
        l.idProd = q.field("IDPROD").asString();
        l.codCpv = q.field("CODCPV").asString();
        l.codIntrastat = q.field("CODINTRASTAT").asString();
        l.codEfactura = q.field("CODEFECTURA").asString().trimmed();
        l.cotaTva = q.field("COTATVA").asDouble();
        in.lines.append(l);
    }
    return in;
}

}  // namespace sales
