/*
 * Writes a sales invoice to the database: the header row in DOCIES and one issue row in OUTART per
 * goods line. coloaneAntetFactura and coloaneIesire turn the invoice into column lists, and the
 * functions that write add the columns that differ between a new and an edited invoice. A new
 * invoice takes insereazaAntet and insereazaIesiri, an edited one actualizeazaAntet and
 * rescrieIesiri, with f.idDoc set beforehand in both cases. The work is done in the caller's
 * transaction, which these functions neither commit nor roll back themselves, so an error thrown
 * midway leaves that to the caller.
 */
#include "sales/invoice_store.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "sales/invoice_dispositions_save.h"
#include "shell/core/generator_values.h"
#include "shell/text/rounding.h"

#include <stdexcept>

namespace sales {

namespace {

using platform::db::ColumnValues;

// Blank text becomes null here, unlike tx in coloaneAntetFactura, which stores it as empty text.
QVariant textSauNull(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed()); }
QVariant marcaSauNull(bool on) { return on ? QVariant(QStringLiteral("T")) : QVariant(); }

int idNou(platform::db::Transaction& tr)
{
    return shell::UrmatoareaValoareGenerator(QStringLiteral("OUTARTG"), tr.database(), tr, 1);
}

// Dropping a disposition's issue row would leave the invoiced disposition's
// lines pointing at nothing: such a line stays on the invoice.
void refuzaIesiriDinDispozitii(platform::db::Transaction& tr, const Factura& f)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 p.IDDISP from OUTART o join PDISPLIV p on p.IDINDEXOUT = o.ID "
                            "where o.IDDOC = :iddoc and o.UPG is null"));
    q.set("iddoc", f.idDoc);
    q.open();
    if (!q.eof())
        throw std::runtime_error(QStringLiteral("Liniile dispozitiei de livrare nr. %1 nu pot fi scoase din factura !!!")
                                     .arg(q.field("IDDISP").asInt())
                                     .toStdString());
}

} // namespace

// The columns the insert and the update of the header share.
ColumnValues coloaneAntetFactura(const Factura& f, const Totaluri& t)
{
    const auto tx = [](const QString& v) { return QVariant(v.trimmed()); };
    // Written again at each header update, so the constants in this list overwrite what the row
    // held. A value that has to survive an edit, such as VALINCASATA, belongs in insereazaAntet.
    // An invalid due date falls back to the invoice date and a blank codFactura to 380; the
    // guarantee sum is 0 unless the guarantee is active.
    return {
        {"NRDOC", tx(f.nrDocument)}, {"SERIADOC", tx(f.seria)}, {"DATA", f.data}, {"DATADOC", f.dataDoc},
        {"NRZILE", f.termenZile}, {"SCADENTA", f.scadenta.isValid() ? f.scadenta : f.data},
        {"IDCLIENT", f.idPartener}, {"IDCONTCLIENT", f.idContClient}, {"CUMPARATOR", tx(f.cumparator)},
        {"NRINMATRICULARE", tx(f.nrInmatriculare)}, {"CODFISCAL", tx(f.codFiscal)}, {"SEDIU", tx(f.sediu)},
        {"JUDETUL", tx(f.judetul)}, {"CONTUL", tx(f.contBancar)}, {"BANCA", tx(f.banca)}, {"SWIFT", tx(f.swift)},
        {"TELCLIENT", tx(f.telefon)}, {"EMAILCLIENT", tx(f.email)}, {"LOCCLIENT", tx(f.localitate)},
        {"ADRESALIVRARE", tx(f.adresaLivrare)}, {"JUDCLIENTLIV", tx(f.judetLivrare)}, {"CODJUDETLIV", tx(f.codJudetLivrare)}, {"CURSVAL", f.curs}, {"MONEDA", tx(f.moneda)},
        {"VALFTVA", t.faraTva}, {"VALTVA", t.tva}, {"VALCTVA", t.cuTva}, {"VALINVALUTA", t.valuta},
        {"VALTVAVALUTA", t.tvaValuta}, {"CORECTIEVAL", f.corectieValuta}, {"CORECTIERON", f.corectieRon},
        {"COTATVA", f.tvaImplicit.cota}, {"VALOAREIN", 0}, {"DISCOUNT", 0}, {"FACTORING", 0},
        {"IDJURNCONT", f.notaContabila ? QVariant(f.idJurnCont) : QVariant()}, {"ISOPERAT", marcaSauNull(f.notaContabila)},
        {"TAXAINVERSA", marcaSauNull(f.taxareInversa)}, {"TIPTAXAREINVERSA", tx(f.tipTaxareInversa)},
        {"EXPORT", marcaSauNull(f.export_)}, {"AVANS", marcaSauNull(f.avans)}, {"TVALAINCASARE", f.tvaLaIncasare ? 1 : 0},
        {"EFACTURA", f.efactura ? 1 : 0}, {"ISSGB", f.garantie.scrisoare ? 1 : 0},
        {"DATAEXPSGB", f.garantie.scrisoare && f.garantie.dataExpirare.isValid() ? QVariant(f.garantie.dataExpirare) : QVariant()},
        {"ISCANTCOM", 0}, {"BAZAPRINCIPALA", 0}, {"ISGARANTIE", f.garantie.activa ? 1 : 0},
        {"SUMAGARANTIE", f.garantie.activa ? f.garantie.total() : 0.0}, {"IDDOCGARANTIE", 0}, {"MONEDACOM", tx(f.monedaCom)}, {"IDCONTRACT", f.idContract}, {"NRCONTRACT", tx(f.nrContract)},
        {"INCADRARE", tx(f.incadrare)}, {"TIPFACTURA", tx(f.tipFactura)},
        {"CODFACTURA", f.codFactura.trimmed().isEmpty() ? QStringLiteral("380") : f.codFactura.trimmed()},
        {"CODINCASARE", tx(f.codIncasare)}, {"DESCRINCAS", tx(f.modIncasare)}, {"IDLISTA", f.tvaImplicit.idLista},
        {"CODTAXA", tx(f.tvaImplicit.codLista)}, {"IDJURNALBAZATVA", f.idJurnalBazaFactura},
        {"IDJURNALTVA", f.idJurnalTvaFactura}, {"CODSABLON", tx(f.codSablon)}, {"AGENTCOM", tx(f.agent)},
        {"ZONAVANZARE", tx(f.zona)}, {"IDOPORTUNITATE", f.idOportunitate}, {"IDLUCRARE", f.idLucrare},
        {"IDCENTRUVENIT", f.idCentruVenit}, {"OBS", f.obs}, {"SAPTAMINA", QVariant()}, {"LUNA", QVariant()},
        {"TRIMESTRU", QVariant()}, {"DATASCADGARANTIE", QVariant()},
    };
}

// The columns of a line's issue row; the audit columns only where `cuAudit`.
ColumnValues coloaneIesire(const Factura& f, const LinieMarfa& l, int index, const Stampila& s, bool cuAudit)
{
    // Holds neither ID nor IDREZOLVCOM, which the callers add. A line without a position gets its
    // place in the list, so index 2 gives 3. Some fields feed two columns: pretInValuta fills
    // PRETINVALUTA and PRETVINZFTVAINVALUTA, valVinzCtva fills VALCTVA and VALCTVAVINZ. VALOARE
    // comes from valoareFtva but VALOAREVINZ from valVinzFtva, so the two are not interchangeable.
    // Without notaContabila the accounting columns are null, which also clears them on a rewrite.
    ColumnValues v{
        {"IDDOC", f.idDoc}, {"IDINDEX", l.idStocIn}, {"NRDOC", f.nrDocument.trimmed()}, {"TIPDOC", 7},
        {"TIPDOCSIR", QStringLiteral("Factura fiscala")}, {"POZITIA", l.pozitia != 0 ? l.pozitia : index + 1},
        {"DATA", f.data}, {"ANUL", f.data.year()}, {"LUNA", f.data.month()}, {"ZI", f.data.day()},
        {"IDPROD", l.codArticol}, {"IDUM", l.idUm}, {"UM", l.um.trimmed()}, {"CODBARE", l.codBare},
        {"CANTITATE", l.cantitate}, {"PRETUNITAR", l.pretUnitar}, {"PRETINVALUTA", l.pretInValuta},
        {"CURSVALUTAR", f.curs}, {"VALINVALUTA", l.valInValuta}, {"PRETUNITARCTVA", QVariant()},
        {"VALOARE", l.valoareFtva}, {"VALTVA", l.valoareTva}, {"VALTVAVINZ", l.valVinzTva}, {"VALOAREADAOS", l.adaos},
        {"CERTCALITATE", QString()}, {"VALCTVA", l.valVinzCtva}, {"DISCOUNT", QVariant()}, {"PREVINZFTVA", l.pretVinz},
        {"PRETVINZCTVA", l.pretVinzCtva}, {"PRETVINZFTVAINVALUTA", l.pretInValuta}, {"VALOAREVINZ", l.valVinzFtva},
        {"VALCTVAVINZ", l.valVinzCtva}, {"IDGESTIONAR", l.idGestiune}, {"IDGESTCONT", l.idContGest},
        {"IDCLIENT", f.idPartener}, {"IDCONTCLIENT", f.idContClient}, {"IDLOCATIE", l.idLocatie}, {"OBS", l.observatii},
        {"CODDESEN", QVariant()},
        {"OPERATORCONTAB", f.notaContabila ? QVariant(s.utilizator) : QVariant()},
        {"DATAOPCONT", f.notaContabila ? QVariant(s.acum.date()) : QVariant()},
        {"ORAOPCONT", f.notaContabila ? QVariant(s.acum.time()) : QVariant()},
        {"IDJURNCONT", f.notaContabila ? QVariant(f.idJurnCont) : QVariant()},
        {"IDCOMANDA", QVariant()}, {"IDINDEXCOM", QVariant()}, {"IDLUCRARE", QVariant()}, {"DENLUCRARE", QVariant()},
        {"DESTINATIE", QStringLiteral("Vinzare")},
        {"IDINDEXCOMCLIENT", l.idIndexComClient != 0 ? QVariant(l.idIndexComClient) : QVariant()},
        {"NRCOMCLIENT", l.nrComClient != 0 ? QVariant(l.nrComClient) : QVariant()},
        {"ATRIBUT2", l.atribut2}, {"SERIA", l.seria}, {"IDLISTA", l.tva.idLista},
        {"COTATVA", int(shell::RotunjireLaIntreg(l.tva.cota))}, {"CODEFECTURA", textSauNull(l.tva.codEfact)},
        {"MOTIVSCUTIRE", textSauNull(l.tva.motivExceptie)}, {"IDJURNBAZA", l.tva.idJurnBaza}, {"IDJURNTVA", l.tva.idJurnTva},
        {"CODSAFT", textSauNull(l.tva.codSaft)}, {"TAXTYPE", textSauNull(l.tva.taxType)},
        {"CODTAXA", textSauNull(l.tva.codLista)}, {"VALTVAVALUTA", l.tvaValuta},
    };
    // rescrieIesiri passes false for a row that already exists, so an edit keeps the operator and
    // time the row had.
    if (cuAudit)
        v << ColumnValues{{"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()}, {"ORAOP", s.acum.time()}};
    return v;
}

void insereazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t, const Stampila& s)
{
    // Set at creation and left alone by actualizeazaAntet, so an edit does not put VALINCASATA
    // back to 0.
    ColumnValues v{{"IDDOC", f.idDoc}, {"VALINCASATA", 0}, {"ISPORTOFOLIU", QVariant()}, {"TIPFORMART", QStringLiteral("A4")},
                   {"INVIZIBIL", f.facturaInvizibila ? 1 : 0}, {"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()},
                   {"ORAOP", s.acum.time()}};
    v << coloaneAntetFactura(f, t);
    platform::db::insertRow(tr, QStringLiteral("DOCIES"), v);
}

void actualizeazaAntet(platform::db::Transaction& tr, const Factura& f, const Totaluri& t)
{
    ColumnValues v = coloaneAntetFactura(f, t);
    // Each edit puts the authorisation and approval columns back to 0 and null, so a changed
    // invoice does not keep the ones it got before.
    v << ColumnValues{{"AUTORIZARE", 0}, {"APROBARE", 0}, {"STATUSAUTORIZARE", QVariant()}};
    platform::db::updateRow(tr, QStringLiteral("DOCIES"), v, QStringLiteral("IDDOC"), f.idDoc);
}

void insereazaIesiri(platform::db::Transaction& tr, Factura& f, const Stampila& s)
{
    for (int i = 0; i < f.linii.size(); ++i) {
        LinieMarfa& l = f.linii[i];
        // The id is stored in the line itself, so the issue row and scrieRezolvareComanda see the
        // same one; a line that already has an id keeps it.
        if (areComandaClient(l) && l.idRezCom == 0)
            l.idRezCom = shell::UrmatoareaValoareGenerator(QStringLiteral("GREZCOM"), tr.database(), tr, 1);
        ColumnValues v = coloaneIesire(f, l, i, s, true);
        v << ColumnValues{{"IDREZOLVCOM", l.idRezCom}};
        // Matters only for a disposition line. With idIndexDisp 812, row 812 is updated and stays
        // the line's row; when no row has that id the update returns 0 and a new row is inserted,
        // as for an ordinary line.
        int idOut = l.idIndexDisp;
        // a disposition's issue row moves to the invoice
        if (!l.isDisp || platform::db::updateRow(tr, QStringLiteral("OUTART"), v, QStringLiteral("ID"), idOut) == 0) {
            idOut = idNou(tr);
            v.prepend({QStringLiteral("ID"), idOut});
            platform::db::insertRow(tr, QStringLiteral("OUTART"), v);
        }
        scrieRezolvareComanda(tr, f, l, idOut, l.isDisp, s);
    }
}

void rescrieIesiri(platform::db::Transaction& tr, Factura& f, const Stampila& s)
{
    // Rows are marked and swept instead of being deleted and inserted again, so surviving lines
    // keep their OUTART ids, which PDISPLIV refers to. The order matters: clear the marks, keep
    // each line, then sweep the rest.
    platform::db::MarkAndSweep iesiri(tr, QStringLiteral("OUTART"), QStringLiteral("ID"), QStringLiteral("IDDOC"), f.idDoc);
    iesiri.clearMarks();
    demarcheazaRezolvari(tr, f);
    for (int i = 0; i < f.linii.size(); ++i) {
        LinieMarfa& l = f.linii[i];
        const bool comanda = areComandaClient(l);
        if (comanda && l.idRezCom == 0)
            l.idRezCom = shell::UrmatoareaValoareGenerator(QStringLiteral("GREZCOM"), tr.database(), tr, 1);
        // The invoice's own row comes first, then the disposition's row for a line that has none
        // on the invoice yet; 0 means a new row is needed.
        const int existent = l.idIndexOut != 0 ? l.idIndexOut : (l.isDisp ? l.idIndexDisp : 0);
        ColumnValues v = coloaneIesire(f, l, i, s, existent == 0);
        // Null clears the link on a line without a client order, even if idRezCom still holds an
        // id.
        v << ColumnValues{{"IDREZOLVCOM", comanda ? QVariant(l.idRezCom) : QVariant()}, {"TIPIESIRE", 0}};
        const int idOut = existent != 0 ? existent : idNou(tr);
        if (existent == 0)
            v.prepend({QStringLiteral("ID"), idOut});
        // An existing row goes by its key, without ID among the columns. A new one has a null key,
        // and its ID is drawn beforehand and put in v, so that scrieRezolvareComanda can be given
        // the same number.
        iesiri.keep(existent != 0 ? QVariant(existent) : QVariant(), v);
        scrieRezolvareComanda(tr, f, l, idOut, existent != 0, s);
    }
    stergeRezolvariNemarcate(tr, f);
    // Has to stand between the loop and the sweep: earlier, lines not yet kept would look dropped,
    // and afterwards the dropped rows are gone and the check finds nothing.
    refuzaIesiriDinDispozitii(tr, f);
    iesiri.sweep();
}

} // namespace sales
