/*
 * Rebuilds a saved invoice in memory so that it can be modified. Header, open item, earlier
 * collections, goods lines and services are read through the read transaction, each helper copying
 * the row its query stands on into the invoice structures. Only then does the write transaction
 * come into play: the work key is registered and committed, and afterwards each goods line gets a
 * work row whose id is kept on the line. An unknown invoice ends the call before anything is
 * written.
 */
#include "sales/invoice_read.h"
#include "sales/invoice_services_save.h"

#include "platform/db/query.h"
#include "sales/lot_lines.h"
#include "shell/core/transactions.h"

#include <cmath>

namespace sales {

namespace {

// the cost values of a reopened line: to the cent, halves to the even cent
double laCentPar(double x) { return std::nearbyint(x * 100.0) / 100.0; }

// The query must already stand on a row. It has to supply the DOCIES columns plus the partner's
// DENUMIRE, JUDET and CODJUDETROM and the account's DENCONT, which come from the joins in
// incarcaFactura.
void citesteAntet(platform::db::Query& q, Factura& f)
{
    // The number is stored twice: nrDocInitial keeps the value as saved, so it stays available if
    // nrDocument is edited.
    f.nrDocument = f.nrDocInitial = q.field("NRDOC").asString().trimmed();
    f.seria = q.field("SERIADOC").asString().trimmed();
    f.data = q.field("DATA").asDate();
    f.dataDoc = q.field("DATADOC").asDate();
    f.scadenta = q.field("SCADENTA").asDate();
    f.termenZile = q.field("NRZILE").asInt();
    f.idPartener = q.field("IDCLIENT").asInt();
    f.client = q.field("DENUMIRE").asString().trimmed();
    f.cumparator = q.field("CUMPARATOR").asString();
    f.idContClient = q.field("IDCONTCLIENT").asInt();
    f.contClient = q.field("DENCONT").asString().trimmed();
    f.curs = q.field("CURSVAL").asDouble();
    // One column fills both the currency symbol and the currency name; scrieIncasareImediata later
    // writes them to separate fields of the note.
    f.moneda = f.denumireMoneda = q.field("MONEDA").asString().trimmed();
    f.idJurnCont = q.field("IDJURNCONT").asInt();
    // Two separate facts: areNotaContabila says a journal id exists, notaContabila says the note
    // is marked as operated. The receivable gets the journal id only when the second holds.
    f.areNotaContabila = f.idJurnCont != 0;
    f.notaContabila = q.field("ISOPERAT").asString() == QLatin1String("T");
    f.tvaImplicit.idLista = q.field("IDLISTA").asInt();
    f.tvaImplicit.codLista = q.field("CODTAXA").asString().trimmed();
    f.tvaImplicit.cota = q.field("COTATVA").asDouble();
    f.export_ = q.field("EXPORT").asString() == QLatin1String("T");
    // This is the header's value; citestePartida overwrites it when the invoice has an open item.
    f.tvaLaIncasare = q.field("TVALAINCASARE").asInt() != 0;
    f.efactura = q.field("EFACTURA").asInt() != 0;
    f.modIncasare = q.field("DESCRINCAS").asString();
    f.codIncasare = q.field("CODINCASARE").asString();
    f.idContract = q.field("IDCONTRACT").asInt();
    f.nrContract = q.field("NRCONTRACT").asString();
    f.codSablon = q.field("CODSABLON").asString();
    f.corectieRon = q.field("CORECTIERON").asDouble();
    f.corectieValuta = q.field("CORECTIEVAL").asDouble();
    f.obs = q.field("OBS").asString();
    // the buyer's county is the partner's, the rest as the invoice stored them
    f.judetul = q.field("JUDET").asString();
    f.codJudet = q.field("CODJUDETROM").asString();
    f.localitate = q.field("LOCCLIENT").asString();
    f.codFiscal = q.field("CODFISCAL").asString();
    f.sediu = q.field("SEDIU").asString();
    f.nrInmatriculare = q.field("NRINMATRICULARE").asString();
    f.contBancar = q.field("CONTUL").asString();
    f.banca = q.field("BANCA").asString();
    f.swift = q.field("SWIFT").asString();
    f.telefon = q.field("TELCLIENT").asString();
    f.email = q.field("EMAILCLIENT").asString();
    f.adresaLivrare = q.field("ADRESALIVRARE").asString();
    f.judetLivrare = q.field("JUDCLIENTLIV").asString();
    f.codJudetLivrare = q.field("CODJUDETLIV").asString();
    // Reverse charge is recognised by the column not being null, so a stored 0 counts as yes too.
    f.taxareInversa = !q.field("TAXAINVERSA").isNull();
    f.tipTaxareInversa = q.field("TIPTAXAREINVERSA").asString();
    f.avans = q.field("AVANS").asString() == QLatin1String("T");
    f.incadrare = q.field("INCADRARE").asString();
    f.tipFactura = q.field("TIPFACTURA").asString();
    f.codFactura = q.field("CODFACTURA").asString().trimmed();
    // An invoice saved without a type code is given 380, so the field is never left empty after
    // loading.
    if (f.codFactura.isEmpty())
        f.codFactura = QStringLiteral("380");
    f.agent = q.field("AGENTCOM").asString();
    f.zona = q.field("ZONAVANZARE").asString();
    f.idOportunitate = q.field("IDOPORTUNITATE").asInt();
    f.idLucrare = q.field("IDLUCRARE").asInt();
    f.idCentruVenit = q.field("IDCENTRUVENIT").asInt();
}

// The collections already allocated to the invoice's open item.
QList<PlataAnterioara> citestePlati(platform::db::Transaction& rTr, int idDocument)
{
    QList<PlataAnterioara> plati;
    platform::db::Query q(rTr);
    // IDDOCFACT here holds the id of the open item in DOCUMENTE, not the invoice id. The inner
    // join drops rows whose partner no longer exists, and FELDOC limits the result to collections.
    q.setSql(QStringLiteral("select a.* from PTREZORERIE a join PARTENERI c on c.IDPARTENER = a.IDPARTENER "
                            "where a.IDDOCFACT = :iddoc and a.FELDOC = 'Incasare'"));
    q.set("iddoc", idDocument);
    for (q.open(); !q.eof(); q.next()) {
        PlataAnterioara p;
        p.tipDocument = q.field("TIPDOC").asString();
        p.nrDoc = q.field("NRDOC").asString();
        p.data = q.field("DATA").asDate();
        p.totalDoc = q.field("TOTALDOC").asDouble();
        p.suma = q.field("SUMA").asDouble();
        p.sumaValuta = q.field("VALINVALUTA").asDouble();
        // A stored rate of 0 is read as 1, so the payment carries a nonzero rate when scrieCreanta
        // writes it back.
        p.curs = q.field("CURSVALUTAR").asDouble() == 0 ? 1 : q.field("CURSVALUTAR").asDouble();
        p.simbolMoneda = q.field("SIMBOLMONEDA").asString().trimmed();
        if (p.simbolMoneda.isEmpty())
            p.simbolMoneda = QStringLiteral("RON");
        p.idPartener = q.field("IDPARTENER").asInt();
        p.idDocTrezorerie = q.field("IDDOCTREZ").asInt();
        p.idJurnCont = q.field("IDJURNCONTNEW").asInt();
        p.contDebit = q.field("CONTDEBIT").asString();
        p.contCredit = q.field("CONTCREDIT").asString();
        plati << p;
    }
    return plati;
}

// The open item's own marks.
void citestePartida(platform::db::Transaction& rTr, Factura& f)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select * from DOCUMENTE where IDDOC = :id"));
    q.set("id", f.idDocument);
    q.open();
    // Without a row the invoice keeps what it had, including the cash-VAT mark read from the
    // header.
    if (q.eof())
        return;
    f.tvaLaIncasare = q.field("TVALAINCASARE").asInt() != 0;
    f.regularizareTva = q.field("REGULARIZARE").asInt() != 0;
    f.detaliiSaft = q.field("OBS").asString();
    f.penalitati = q.field("PROCPENALITATI").asDouble();
}

// Copies one goods line from the current row. Cost values are rounded to the cent here, while sale
// and currency values are taken exactly as stored.
LinieMarfa citesteLinie(platform::db::Query& q)
{
    LinieMarfa l;
    l.pozitia = q.field("POZITIA").asInt();
    l.idIndexOut = q.field("ID").asInt();
    l.idStocIn = q.field("IDINDEX").asInt();
    l.idGestiune = q.field("IDGESTIONAR").asInt();
    l.idContGest = q.field("IDGESTCONT").asInt();
    l.contGest = q.field("DENCONT").asString().trimmed();
    l.idLocatie = q.field("IDLOCATIE").asInt();
    l.codArticol = q.field("IDPROD").asString();
    l.denumire = q.field("DENUMIRE").asString();
    l.um = q.field("UM").asString().trimmed();
    l.idUm = q.field("IDUM").asInt();
    l.codBare = q.field("CODBARE").asString();
    l.cantitate = q.field("CANTITATE").asDouble();
    l.pretUnitar = q.field("PRETUNITAR").asDouble();
    // Exact halves go to the even cent: 10.125 becomes 1012.5 cents, then 1012, giving 10.12.
    l.valoareFtva = laCentPar(q.field("VALOARE").asDouble());
    l.valoareTva = laCentPar(q.field("VALTVA").asDouble());
    // The total is the sum of the two rounded parts and not a rounded sum, so it always agrees
    // with the values beside it. Parts of 0.125 and 0.125 give 0.12 + 0.12 = 0.24.
    l.valoareCtva = l.valoareFtva + l.valoareTva;
    l.pretInValuta = q.field("PRETINVALUTA").asDouble();
    l.valInValuta = q.field("VALINVALUTA").asDouble();
    l.tvaValuta = q.field("VALTVAVALUTA").asDouble();
    l.pretVinz = q.field("PREVINZFTVA").asDouble();
    l.pretVinzCtva = q.field("PRETVINZCTVA").asDouble();
    l.valVinzFtva = q.field("VALOAREVINZ").asDouble();
    l.valVinzTva = q.field("VALTVAVINZ").asDouble();
    l.valVinzCtva = q.field("VALCTVAVINZ").asDouble();
    l.adaos = q.field("VALOAREADAOS").asDouble();
    l.observatii = q.field("OBS").asString();
    l.atribut2 = q.field("ATRIBUT2").asString();
    l.seria = q.field("SERIA").asString();
    l.idIndexComClient = q.field("IDINDEXCOMCLIENT").asInt();
    l.idRezCom = q.field("IDREZOLVCOM").asInt();
    l.tva.idLista = q.field("IDLISTA").asInt();
    l.tva.cota = q.field("COTATVA").asDouble();
    l.tva.codLista = q.field("CODTAXA").asString();
    l.tva.codEfact = q.field("CODEFECTURA").asString();
    l.tva.motivExceptie = q.field("MOTIVSCUTIRE").asString();
    l.tva.idJurnBaza = q.field("IDJURNBAZA").asInt();
    l.tva.idJurnTva = q.field("IDJURNTVA").asInt();
    l.tva.codSaft = q.field("CODSAFT").asString();
    l.tva.taxType = q.field("TAXTYPE").asString();
    return l;
}

} // namespace

std::optional<Factura> incarcaFactura(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int idDoc,
                                      const QString& idDocTmp, shell::Mesaje& mesaje)
{
    Factura f;
    f.mod = ModDeschidere::Modificare;
    f.idDoc = idDoc;
    f.idDocTmp = idDocTmp;
    f.nrDinSerie = false;
    {
        platform::db::Query q(rTr);
        // The left joins keep the invoice readable when its partner or client account is not
        // found; the joined names are then null.
        q.setSql(QStringLiteral("select a.*, p.DENUMIRE, p.JUDET, p.CODJUDETROM, c.DENCONT from DOCIES a left join PARTENERI p on p.IDPARTENER = a.IDCLIENT "
                                "left join NCONT c on c.IDCONT = a.IDCONTCLIENT where a.IDDOC = :iddoc"));
        q.set("iddoc", idDoc);
        q.open();
        if (q.eof())
            return std::nullopt;
        citesteAntet(q, f);
    }
    {
        platform::db::Query q(rTr);
        // TIPDOCUMENT 4 is the type scrieCreanta gives the receivable. IDDOCFACT holds the invoice
        // id here, and the IDDOC returned is the open item's own id.
        q.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDDOCFACT = :iddoc and TIPDOCUMENT = 4"));
        q.set("iddoc", idDoc);
        q.open();
        f.idDocument = q.eof() ? 0 : q.field("IDDOC").asInt();
    }
    // An idDocument of 0 means there is no receivable: the item's marks and the payments keep
    // their defaults, and scrieCreanta will insert a new item.
    if (f.idDocument != 0) {
        citestePartida(rTr, f);
        f.plati = citestePlati(rTr, f.idDocument);
    }
    {
        platform::db::Query q(rTr);
        // ID settles the order of lines that share a position, so the list index passed to
        // scrieRandLucru below is repeatable. The inner join leaves out a line whose product is
        // missing.
        q.setSql(QStringLiteral("select o.*, p.DENUMIRE, c.DENCONT from OUTART o join PRODUSE p on p.IDPROD = o.IDPROD "
                                "left join NCONT c on c.IDCONT = o.IDGESTCONT where o.IDDOC = :iddoc order by o.POZITIA, o.ID"));
        q.set("iddoc", idDoc);
        for (q.open(); !q.eof(); q.next())
            f.linii << citesteLinie(q);
    }
    f.servicii = citesteServicii(rTr, idDoc);
    // The invoice's warehouse is taken from the first goods line; an invoice with services only
    // keeps the default.
    if (!f.linii.isEmpty())
        f.idGestiune = f.linii.first().idGestiune;
    // the key first, with the invoice: its work rows then count only above the invoice's own issues
    shell::IncepeTranzactie(wTr, true);
    platform::db::Query k(wTr);
    k.setSql(QStringLiteral("execute procedure INREGISTREAZA_IESTMP(:k, :iddoc)"));
    k.set("k", idDocTmp).set("iddoc", idDoc);
    k.execute();
    // The registration is committed before the loop, because the work rows rely on the key being
    // tied to this invoice.
    shell::CommitTranzactie(wTr, false);
    // The index passed on is the zero-based place in the list, not the stored position. The
    // returned id is kept on the line without being tested, and the invoice is returned in every
    // case; mesaje is handed along for messages.
    for (int i = 0; i < f.linii.size(); ++i)
        f.linii[i].idIesTmp = scrieRandLucru(wTr, idDocTmp, f.linii[i], i, mesaje);
    return f;
}

} // namespace sales
