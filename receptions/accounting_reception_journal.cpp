// The journal side of an accounting reception's save: the linked quantitative
// receptions, the journal lines, the customs VAT and the steps after the commit.

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "receptions/accounting_reception_save.h"
#include "receptions/accounting_reception_texts.h"
#include "receptions/accounting_reception_writes.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"

#include <QTime>

namespace receptions {

using platform::db::Query;

int generator(MediuReceptie& m, const char* nume)
{
    return shell::UrmatoareaValoareGenerator(QLatin1String(nume), m.db, m.wTr, 1);
}

// Binds the whole list before the single execute, so each parameter in `sql` needs a pair, named
// without its colon. Commit or rollback is left to the caller.
void executa(MediuReceptie& m, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valori)
{
    Query q(m.wTr);
    q.setSql(sql);
    for (const auto& [nume, valoare] : valori)
        q.setVariant(QLatin1String(nume), valoare);
    q.execute();
}

// Fifteen significant digits hide binary rounding noise and drop trailing zeros: 0.1 + 0.2 gives
// "0.3" and 1234.50 gives "1234.5". From 1e15 upward the text switches to exponent form.
QString numarText(double x)
{
    return QString::number(x, 'g', 15);
}

// Day and month are padded to two digits, so 5 March 2024 gives "05.03.2024"; an invalid date
// gives an empty string.
QString dataText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

namespace {

// A table name cannot be a bound parameter and is joined into the statements as text, so base and
// month suffix go through checkedIdentifier first.
QString tabelaLunii(const QString& baza, const MediuReceptie& m)
{
    return platform::db::checkedIdentifier(baza + m.sufixLuna());
}

} // namespace

// Ties the quantitative receptions listed in DOCTEMPPREL under idDocTmp to this reception, so
// r.idDoc and r.idJurnCont must already hold their final keys. A refusal throws in the middle of
// the loop: receptions updated before it stay changed on m.wTr until the caller rolls back.
void marcheazaReceptiiCantitative(const ReceptieContabila& r, MediuReceptie& m)
{
    if (!r.dinReceptiiCantitative)
        return;
    Query legaturi(m.wTr);
    legaturi.setSql(QStringLiteral("select IDDOCTMP, NRDOCTMP from DOCTEMPPREL where IDDOC=:d"));
    legaturi.set("d", r.idDocTmp);
    Query q(m.wTr);
    // a quantitative reception already processed into another accounting
    // reception is not taken over a second time
    q.setSql(QStringLiteral("update INDOCTMP set IDDOC=:iddoc, ISPREL='T', IDJURNCONT=:idjurncont "
                            "where IDDOCTMP=:id and (IDDOC is null or IDDOC=0 or IDDOC=:iddoc)"));
    for (legaturi.open(); !legaturi.eof(); legaturi.next()) {
        q.set("iddoc", r.idDoc);
        q.set("idjurncont", r.idJurnCont);
        q.set("id", legaturi.field("IDDOCTMP").asInt());
        q.execute();
        // No row matches when the quantitative reception is gone or carries another IDDOC. When
        // saving 57, a stored null, 0 or 57 is accepted, so saving the same reception again works,
        // while 58 is refused.
        if (q.rowsAffected() == 0)
            throw RefuzSalvare(texte::kTitluIntrari,
                               QStringLiteral("Receptia cantitativa nr. ") + legaturi.field("NRDOCTMP").asString().trimmed()
                                   + QStringLiteral(" a fost deja prelucrata intr-o alta receptie contabila !!! Nu pot salva "
                                                    "receptia !!!"));
    }
}

// Copies the accounting lines prepared in NCTEMP for idDocTmp into the month's JURNCONT, merged by
// the group by below. Two lines of 100 and 50 with equal accounts, journal, note, rate and tax
// data become one of 150; with different COTATVA they stay two. It inserts without deleting, so
// lines of an earlier save must first go through stergeJurnal.
void scrieJurnal(const ReceptieContabila& r, MediuReceptie& m)
{
    Query g(m.wTr);
    g.setSql(QStringLiteral(
        "select DEBIT, CREDIT, IDCONTD, IDCONTC, IDJURNAL, IDNOTA, ISDISTINCT, CURSVALUTAR, TAXTYPE, TAXCODE, COTATVA, "
        "TAXDEBITCREDIT, sum(VALOARE) as VALOARE, sum(VALINVALUTA) as VALINVALUTA, sum(TAXAMOUNT) as TAXAMOUNT "
        "from NCTEMP where IDDOC=:d group by DEBIT, CREDIT, IDCONTD, IDCONTC, IDJURNAL, IDNOTA, ISDISTINCT, CURSVALUTAR, "
        "TAXTYPE, TAXCODE, COTATVA, TAXDEBITCREDIT"));
    g.set("d", r.idDocTmp);
    // An import's note starts with the foreign total and the rate and ends with the reception
    // date, as in "1000 EUR*4.97-Supplier /Nir 12 /Data 05.03.2024". Otherwise the note has the
    // supplier, the nrnir and the registration date dataInreg.
    const QString observatii =
        r.import ? numarText(r.totalValuta) + u' ' + r.simbolMoneda.trimmed() + u'*' + numarText(r.curs) + u'-' + r.furnizor.trimmed()
                       + QStringLiteral(" /Nir ") + r.nrnir.trimmed() + QStringLiteral(" /Data ") + dataText(r.dataReceptie)
                 : r.furnizor + QStringLiteral(" /Nir ") + r.nrnir.trimmed() + QStringLiteral("  /Data ") + dataText(r.dataInreg);
    // The contract text wins as reference; a blank one, spaces included, falls back to the
    // document number and its date.
    const QString referinta = !r.contract.trimmed().isEmpty()
                                  ? r.contract.trimmed()
                                  : r.nrdoc + QStringLiteral(" /Data ") + dataText(r.dataDoc);
    const QString tabela = tabelaLunii(QStringLiteral("JURNCONT"), m);
    int pozitia = 0;
    for (g.open(); !g.eof(); g.next()) {
        // The supplier fills both the debit and the credit partner. Document data comes from r and
        // repeats on the lines, while accounts, amounts and tax data come from the group.
        platform::db::insertRow(m.wTr, tabela, {
            {QStringLiteral("IDJURNCONT"), r.idJurnCont},
            {QStringLiteral("POZITIA"), ++pozitia},
            {QStringLiteral("IDCONTARE"), 0},
            {QStringLiteral("IDNOTA"), g.field("IDNOTA").asInt()},
            {QStringLiteral("IDJURNAL"), g.field("IDJURNAL").asInt()},
            {QStringLiteral("NRDOC"), r.nrdoc.trimmed()},
            {QStringLiteral("TIPDOC"), texte::kTipDocJurnal},
            {QStringLiteral("ISDELL"), QStringLiteral("F")},
            {QStringLiteral("IDPARTD"), r.idFurnizor},
            {QStringLiteral("IDPARTC"), r.idFurnizor},
            {QStringLiteral("DATA"), r.dataInreg},
            {QStringLiteral("VALOARE"), g.field("VALOARE").asDouble()},
            {QStringLiteral("IDCONTD"), g.field("IDCONTD").asInt()},
            {QStringLiteral("IDCONTC"), g.field("IDCONTC").asInt()},
            {QStringLiteral("OBSERVATII"), observatii.left(200)},
            {QStringLiteral("OPERATOR"), m.user.left(50)},
            {QStringLiteral("DATAOP"), QDate::currentDate()},
            {QStringLiteral("ORAOP"), QTime::currentTime()},
            {QStringLiteral("MONEDA"), r.moneda.trimmed()},
            {QStringLiteral("VALINVALUTA"), g.field("VALINVALUTA").asDouble()},
            {QStringLiteral("CURSVAL"), g.field("CURSVALUTAR").asDouble()},
            {QStringLiteral("DATADOC"), r.dataDoc},
            {QStringLiteral("SIMBOLMONEDA"), r.simbolMoneda.trimmed()},
            {QStringLiteral("TIPDOCSIR"), texte::kTipDocSir},
            {QStringLiteral("IDDOC"), r.idDoc},
            {QStringLiteral("TAXTYPE"), g.field("TAXTYPE").asString()},
            {QStringLiteral("TAXCODE"), g.field("TAXCODE").asString()},
            {QStringLiteral("COTATVA"), g.field("COTATVA").asDouble()},
            {QStringLiteral("TAXAMOUNT"), g.field("TAXAMOUNT").asDouble()},
            {QStringLiteral("DEBITCREDITINDICATOR"), g.field("TAXDEBITCREDIT").asString()},
            {QStringLiteral("REFERINTA"), referinta.left(100)},
        });
    }
}

// Deletes by journal key and then by document key, which also catches lines kept under another
// IDJURNCONT; TIPDOC spares other document types with the same IDDOC. Just the tables of the month
// in m are touched. Both ids must be the stored ones, as incarcaReceptia keeps them for
// Modificare.
void stergeJurnal(const ReceptieContabila& r, MediuReceptie& m)
{
    const QString jurnal = tabelaLunii(QStringLiteral("JURNCONT"), m);
    executa(m, QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDJURNCONT=:id"), {{"id", r.idJurnCont}});
    executa(m, QStringLiteral("delete from ") + jurnal + QStringLiteral(" where IDDOC=:id and TIPDOC=:tip"),
            {{"id", r.idDoc}, {"tip", texte::kTipDocJurnal}});
    executa(m, QStringLiteral("delete from ") + tabelaLunii(QStringLiteral("JURNGEST"), m) + QStringLiteral(" where IDJURNCONT=:id"),
            {{"id", r.idJurnCont}});
}

// Replaces the customs VAT. The old rows are deleted before vama.inregistrare is tested, so
// switching the registration off during a change removes them and writes nothing new.
void scrieTvaVama(const ReceptieContabila& r, MediuReceptie& m)
{
    if (r.mod == ModReceptie::Modificare) {
        executa(m, QStringLiteral("delete from INTRARITVADVI where IDDOC=:id"), {{"id", r.idDoc}});
        // DVI=1 marks the rows written below; without it the delete would also take other VAT
        // journal rows under the same IDJURNCONT.
        executa(m, QStringLiteral("delete from JURNALTVA where IDJURNCONT=:id and DVI=1"), {{"id", r.idJurnCont}});
    }
    if (!r.vama.inregistrare)
        return;
    // Number and date fall back to the reception's own independently, so one may be customs data
    // and the other not.
    const QString nrdoc = r.vama.nrdoc.trimmed().isEmpty() ? r.nrdoc.trimmed() : r.vama.nrdoc.trimmed();
    const QDate data = r.vama.data.isValid() ? r.vama.data : r.dataDoc;
    platform::db::insertRow(m.wTr, QStringLiteral("INTRARITVADVI"), {
        {QStringLiteral("IDDOC"), r.idDoc},
        {QStringLiteral("NRDOC"), nrdoc},
        {QStringLiteral("DATA"), data},
        {QStringLiteral("IDPARTENER"), r.vama.idPartener},
        {QStringLiteral("BAZATVA"), r.vama.baza},
        {QStringLiteral("TVA"), r.vama.tva},
        {QStringLiteral("IDJURNBAZATVA"), r.vama.idJurnalBaza},
        {QStringLiteral("IDJURNTVA"), r.vama.idJurnalTva},
        {QStringLiteral("IDJURNCONT"), r.idJurnCont},
    });
    // COTA gets a whole rate: 18.9999 becomes 19.
    const double cota = std::nearbyint(m.cotaStandard);
    // One JURNALTVA row per journal: a base of 1000 and a VAT of 190 give a row of 1000 in
    // idJurnalBaza and a row of 190 in idJurnalTva, with the same document data.
    for (const auto& [jurnal, valoare] : {std::pair{r.vama.idJurnalBaza, r.vama.baza}, {r.vama.idJurnalTva, r.vama.tva}}) {
        platform::db::insertRow(m.wTr, QStringLiteral("JURNALTVA"), {
            {QStringLiteral("NRDOC"), nrdoc},
            {QStringLiteral("DATAINREG"), r.dataInreg},
            {QStringLiteral("DATADOC"), data},
            {QStringLiteral("TIPJURNAL"), texte::kCumparari},
            {QStringLiteral("IDJURNAL"), jurnal},
            {QStringLiteral("VALOARE"), valoare},
            {QStringLiteral("LUNA"), m.luna.toInt()},
            {QStringLiteral("ANUL"), m.an.toInt()},
            {QStringLiteral("TVALAINCASARE"), 0},
            {QStringLiteral("IDJURNCONT"), r.idJurnCont},
            {QStringLiteral("IDDOCDINDOCUMENTE"), r.idDocDinDocumente},
            {QStringLiteral("IDDOCFACT"), r.idDoc},
            {QStringLiteral("IDPARTENER"), r.vama.idPartener},
            {QStringLiteral("OPERATOR"), m.user},
            {QStringLiteral("DATAOP"), QDate::currentDate()},
            {QStringLiteral("ORAOP"), QTime::currentTime()},
            {QStringLiteral("DECLARATIA394"), 0},
            {QStringLiteral("REGULARIZARE"), 0},
            {QStringLiteral("TIPACHIZITIE"), 0},
            {QStringLiteral("COTA"), cota},
            {QStringLiteral("TIPDECLARATIE394"), QString()},
            {QStringLiteral("CODTIPDOCUMENT"), r.codTipDocument},
            {QStringLiteral("TIPDOCUMENT"), r.tipDocument.trimmed()},
            {QStringLiteral("DVI"), 1},
        });
    }
}

namespace {

// The lots of the reception without a barcode get one per item: the item's
// own when it is unique, else a new value of "intrari"; each in its own transaction.
bool codBare(const ReceptieContabila& r, MediuReceptie& m)
{
    struct Articol {
        QString idprod, unic, cod;
    };
    QList<Articol> articole;
    {
        Query q(m.rTr);
        // distinct gives one entry per item, so two such lots of an item share one barcode. The
        // list is read to the end before the first write transaction starts.
        q.setSql(QStringLiteral("select distinct a.IDPROD, p.ISCODBAREUNIC, p.CODBARE from INART a join PRODUSE p on "
                                "p.IDPROD=a.IDPROD where a.IDDOC=:id and (a.CODBARE is null or a.CODBARE='')"));
        q.set("id", r.idDoc);
        for (q.open(); !q.eof(); q.next())
            articole.append({q.field("IDPROD").asString(), q.field("ISCODBAREUNIC").asString(), q.field("CODBARE").asString()});
    }
    bool bine = true;
    for (const Articol& a : articole) {
        // A failing item is rolled back alone and reported; the loop goes on, and items committed
        // before it keep their barcodes.
        try {
            shell::IncepeTranzactie(m.wTr, true);
            const QString cod = a.unic == QLatin1String("T") ? a.cod : QString::number(generator(m, "intrari"));
            // The empty-barcode test is repeated so that lots of the item that already have a code
            // keep it.
            executa(m, QStringLiteral("update INART set CODBARE=:cod where IDDOC=:id and IDPROD=:prod and "
                                      "(CODBARE is null or CODBARE='')"),
                    {{"cod", cod}, {"id", r.idDoc}, {"prod", a.idprod}});
            shell::CommitTranzactie(m.wTr, false);
        } catch (const std::exception& e) {
            const QString text = shell::MesajEroareServer(e);
            shell::RollbackTranzactie(m.wTr, false);
            m.mesaje.eroare(QStringLiteral(" "), text);
            bine = false;
        }
    }
    return bine;
}

} // namespace

// The result is codBare's alone: false means some item got no barcode, while the reception itself
// stays saved. The audit, journal history and VAT journal steps report nothing through it.
bool dupaSalvare(ReceptieContabila& r, MediuReceptie& m, int idJurnContPlata)
{
    // A clone counts as new and is logged as "Adaugare".
    const bool nou = r.mod != ModReceptie::Modificare;
    shell::JurnalOperatie(m.user, m.station, texte::kModul, r.furnizor,
                          r.nrdoc + u' ' + dataText(r.dataDoc) + QStringLiteral(" Nr nir ") + r.nrnir,
                          nou ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), m.db, m.wTr);
    const QString jurnal = tabelaLunii(QStringLiteral("JURNCONT"), m);
    shell::IstoricJurnal(r.idJurnCont, jurnal, m.db, m.wTr, m.rTr);
    if (idJurnContPlata != 0)
        shell::IstoricJurnal(idJurnContPlata, jurnal, m.db, m.wTr, m.rTr);
    if (m.postare.reconstruiesteJurnalTva) {
        shell::ArgumenteTva a;
        a.tipJurnal = texte::kCumparari;
        a.luna = m.luna;
        a.an = m.an;
        a.dataDoc = r.dataDoc;
        a.idJurnCont = r.idJurnCont;
        // The two keys differ: idDoc takes the payable's key in DOCUMENTE and idDocFact the
        // reception's, matching IDDOCDINDOCUMENTE and IDDOCFACT in scrieTvaVama.
        a.idDoc = r.idDocDinDocumente;
        a.idDocFact = r.idDoc;
        a.idPartener = r.idFurnizor;
        a.tvaLaIncasare = r.tvaLaIncasare ? 1 : 0;
        a.regularizare = r.regularizare ? 1 : 0;
        a.decl394 = r.declaratia394 ? 1 : 0;
        a.cota = r.cotaTva;
        a.tipAchizitie = r.idTipAchizitieTaxareInversa;
        a.tipDecl394 = r.tipPartInt == 2 ? QStringLiteral("N") : QString();
        a.codTipDoc = r.codTipDocument;
        a.tipDoc = r.tipDocument.trimmed();
        m.postare.reconstruiesteJurnalTva(a, m.rTr, m.wTr, m.user, m.mesaje);
    }
    return codBare(r, m);
}

} // namespace receptions
