/*
 * Generates and removes the accounting notes of issued invoices and refreshes the stock data those
 * notes are built from. Generation takes the invoices one at a time: the stored lines are summed
 * into CONTARIAUTOMATE under a temporary key, read back as template lines, turned into a proposal
 * and posted under a note id that is saved on the invoice. The source rows are written through wTr
 * and read through rTr, so they get a write call of their own before the proposal starts. The
 * temporary key ties these stages together, and its rows are deleted once the invoice is posted or
 * skipped.
 */
#include "sales/invoice_notes.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"

namespace sales {

namespace {

// Besides serving as a message title, this text is passed to the VAT journal as tipJurnal, so
// rewording it for display would also change the journal type requested there.
const QString kVanzari = QStringLiteral("Vanzari");
const QString kTitlu = QStringLiteral("Dosar facturi emise");
const QString kTerminat = QStringLiteral("Prelucrare terminata !!!");

// A missing template skips the invoice without a word.
class FaraMesaje : public shell::Mesaje {
public:
    void eroare(const QString&, const QString&) override {}
    // A question raised while the proposal is built is answered "no" without reaching the user.
    bool confirma(const QString&, const QString&, int) override { return false; }
};

QString textData(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

bool inLunaDeLucru(const QList<FacturaDeContat>& facturi, const MediuNote& m)
{
    // One invoice outside the month refuses the whole selection: with luna "03" and an "2024", a
    // single invoice of 01.04.2024 blocks all the March ones. An empty selection passes.
    for (const FacturaDeContat& f : facturi)
        if (f.data.year() != m.an.toInt() || f.data.month() != m.luna.toInt())
            return false;
    return true;
}

// The month checks every note command starts with; false when refused.
bool lunaPermisa(const QList<FacturaDeContat>& facturi, MediuNote& m, const QString& inchisa, const QString& altaLuna)
{
    // The closed month is tested first, so its message is the one shown when the invoices also
    // belong to another month.
    if (m.lunaInchisa) {
        m.mesaje.eroare(QString(), inchisa);
        return false;
    }
    if (!inLunaDeLucru(facturi, m)) {
        m.mesaje.eroare(kVanzari, altaLuna);
        return false;
    }
    return true;
}

// Lines without a price or an account make no usable note.
bool facturaCompleta(platform::db::Transaction& tr, int idDoc)
{
    // Adds the incomplete goods lines and the incomplete service lines into one number;
    // RDB$DATABASE is Firebird's one-row system table, used here just to give the select a source.
    // Two goods lines without a price and one service without an account give N = 3, and the
    // invoice is skipped. An invoice with no lines gives 0 and passes this test.
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "select (select count(*) from OUTART where IDDOC = :d and (PRETUNITAR = 0 or IDGESTCONT = 0 or IDCONTCLIENT = 0)) "
        "+ (select count(*) from IESSERVICII where IDDOC = :d and (IDCONTCORESP = 0 or IDCONTCLIENT = 0)) N "
        "from RDB$DATABASE"));
    q.set("d", idDoc);
    q.open();
    return q.field("N").asInt() == 0;
}

// The open item of the invoice: its id (0: none) and remark.
struct PartidaFactura {
    int idDoc = 0;
    QString obs;
};

// With no matching document the result is id 0 and an empty remark, which antet then replaces with
// its default text.
PartidaFactura partida(platform::db::Transaction& tr, int idDoc)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDDOC, OBS from DOCUMENTE where IDDOCFACT = :d"));
    q.set("d", idDoc);
    q.open();
    if (q.eof())
        return {};
    return {q.field("IDDOC").asInt(), q.field("OBS").asString()};
}

// Condenses the invoice into one row per combination of accounts, journals, tax codes and VAT
// rate, so two goods lines of 100 and 50 that agree on all of these become one row of 150. Goods
// run from the stock account to the client account, services from the corresponding account to the
// client account with ISSERV = 1. The inner joins on NCONT supply the account names, so a line
// whose account is not found there contributes nothing.
void scrieSurse(platform::db::Transaction& tr, int idDoc, int cheie)
{
    static const char* const surse[] = {
        "insert into CONTARIAUTOMATE (IDDOCGEN, IDCONTSURSA, IDCONTDDEST, CONTSURSA, CONTDEST, VALOARE, VALTVA, VALCTVA, "
        "VALOAREADAOS, VALOAREVINZ, VALTVAVINZ, VALCTVAVINZ, VALINVALUTA, IDJURNBAZA, IDJURNTVA, TAXCODE, TAXTYPE, COTATVA) "
        "select :k, a.IDGESTCONT, a.IDCONTCLIENT, b.DENCONT, c.DENCONT, sum(a.VALOARE), sum(a.VALTVA), sum(a.VALCTVA), "
        "sum(a.VALOAREADAOS), sum(a.VALOAREVINZ), sum(a.VALTVAVINZ), sum(a.VALCTVAVINZ), sum(a.VALINVALUTA), a.IDJURNBAZA, "
        "a.IDJURNTVA, a.CODSAFT, a.TAXTYPE, a.COTATVA from OUTART a join NCONT b on b.IDCONT = a.IDGESTCONT "
        "join NCONT c on c.IDCONT = a.IDCONTCLIENT where a.IDDOC = :d group by a.IDGESTCONT, a.IDCONTCLIENT, b.DENCONT, "
        "c.DENCONT, a.IDJURNBAZA, a.IDJURNTVA, a.CODSAFT, a.TAXTYPE, a.COTATVA",
        "insert into CONTARIAUTOMATE (IDDOCGEN, IDCONTSURSA, IDCONTDDEST, CONTSURSA, CONTDEST, VALOARE, VALTVA, VALCTVA, "
        "ISSERV, VALINVALUTA, IDJURNBAZA, IDJURNTVA, TAXCODE, TAXTYPE, COTATVA) "
        "select :k, a.IDCONTCORESP, a.IDCONTCLIENT, b.DENCONT, c.DENCONT, sum(a.VALOARE), sum(a.VALTVA), sum(a.VALCTVA), 1, "
        "sum(a.VALINVALUTA), a.IDJURNBAZA, a.IDJURNTVA, a.CODSAFT, a.TAXTYPE, a.COTATVA from IESSERVICII a "
        "join NCONT b on b.IDCONT = a.IDCONTCORESP join NCONT c on c.IDCONT = a.IDCONTCLIENT where a.IDDOC = :d "
        "group by a.IDCONTCORESP, a.IDCONTCLIENT, b.DENCONT, c.DENCONT, a.IDJURNBAZA, a.IDJURNTVA, a.CODSAFT, a.TAXTYPE, "
        "a.COTATVA"};
    platform::db::Query q(tr);
    // Both statements are run with the same two parameters, so one added to the list must use :k
    // and :d as well.
    for (const char* sql : surse) {
        q.setSql(QString::fromLatin1(sql));
        q.set("k", cheie);
        q.set("d", idDoc);
        q.execute();
    }
}

// Removes the source rows and the proposal's working rows of one key. The key is bound as a number
// for CONTARIAUTOMATE and as text for the other two tables, so idTemporar has to return digits
// that fit an int.
void stergeLucru(platform::db::Transaction& tr, const QString& cheie)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from CONTARIAUTOMATE where IDDOCGEN = :k"));
    q.set("k", cheie.toInt());
    q.execute();
    for (const char* sql : {"delete from NCTEMP where IDDOC = :k", "delete from CACHESABLOANE where IDDOC = :k"}) {
        q.setSql(QString::fromLatin1(sql));
        q.set("k", cheie);
        q.execute();
    }
}

// Null reads as 0. This matters for service rows, whose insert leaves out the sale and mark-up
// columns.
double numar(const platform::db::Query& q, const char* camp)
{
    return q.field(camp).isNull() ? 0 : q.field(camp).asDouble();
}

// A source row as the templates see it: the formula names the register knows,
// VAT data on the sale formulas of goods and on the plain ones of services.
shell::LiniePostare linieSursa(const platform::db::Query& q)
{
    // The goods insert does not fill ISSERV, so a null marks a goods row.
    const bool serviciu = !q.field("ISSERV").isNull() && q.field("ISSERV").asInt() == 1;
    shell::LiniePostare p;
    p.tipOp = QStringLiteral("Vinzari");   // the templates' operation kind
    p.sursa = q.field("CONTSURSA").asString();
    p.dest = q.field("CONTDEST").asString();
    const double vinz = numar(q, "VALOAREVINZ"), ctvaVinz = numar(q, "VALCTVAVINZ"), valuta = numar(q, "VALINVALUTA");
    // Each amount is stored under the formula name by which a template asks for it. TvaNeexigibil
    // has no column of its own and is the sale value with VAT less the one without: 119 - 100
    // gives 19.
    p.sume = {{formula::FaraTva, numar(q, "VALOARE")},
              {formula::Tva, numar(q, "VALTVA")},
              {formula::CuTva, numar(q, "VALCTVA")},
              {formula::Adaos, numar(q, "VALOAREADAOS")},
              {formula::TvaNeexigibil, ctvaVinz - vinz},
              {formula::TvaVinzare, numar(q, "VALTVAVINZ")},
              {formula::FaraTvaVinzare, vinz},
              {formula::CuTvaVinzare, ctvaVinz}};
    p.negative = {formula::FaraTva, formula::Tva, formula::FaraTvaVinzare};
    p.valute = {{formula::FaraTvaVinzare, valuta}};
    // A service carries its value under FaraTva, so the currency amount must be found under that
    // name too.
    if (serviciu)
        p.valute.insert(formula::FaraTva, valuta);
    p.areTva = true;
    // The base and VAT formulas must match the amount put in p.tva: services have just the plain
    // values, while goods are taxed on the sale values and not on the stock cost.
    p.formulaBaza = serviciu ? formula::FaraTva : formula::FaraTvaVinzare;
    p.formulaTva = serviciu ? formula::Tva : formula::TvaVinzare;
    p.tva = serviciu ? numar(q, "VALTVA") : numar(q, "VALTVAVINZ");
    p.idJurnalBaza = q.field("IDJURNBAZA").asInt();
    p.idJurnalTva = q.field("IDJURNTVA").asInt();
    p.taxType = q.field("TAXTYPE").asString();
    p.taxCode = q.field("TAXCODE").asString();
    p.cota = numar(q, "COTATVA");
    return p;
}

QList<shell::LiniePostare> liniiSursa(platform::db::Transaction& tr, const QString& cheie)
{
    QList<shell::LiniePostare> linii;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from CONTARIAUTOMATE where IDDOCGEN = :k"));
    q.set("k", cheie.toInt());
    for (q.open(); !q.eof(); q.next())
        linii << linieSursa(q);
    return linii;
}

shell::AntetPostare antet(const FacturaDeContat& f, const QString& obs, const QString& utilizator)
{
    shell::AntetPostare a;
    a.tipDoc = QStringLiteral("T");
    a.tipDocSir = QStringLiteral("Vanzari pe facturi");
    a.nrDoc = f.nrDoc;
    a.data = a.dataDoc = f.data;
    a.idPartD = a.idPartC = f.idClient;
    // The fallback text looks like "Client /Data 05.03.2024" and serves both the remark and the
    // reference.
    const QString implicit = f.client + QStringLiteral(" /Data ") + textData(f.data);
    // The remark is cut to 200 characters whichever text is used; the reference is not cut.
    a.observatii = (obs.isEmpty() ? implicit : obs).left(200);
    // Only a null contract number takes the fallback; an empty one stays as an empty reference.
    a.referinta = f.nrContract ? *f.nrContract : implicit;
    a.moneda = a.simbolMoneda = f.moneda;
    a.idDoc = f.idDoc;
    a.utilizator = utilizator;
    a.pozitiaUnu = true;
    return a;
}

// The proposal under `cheie` as the invoice's note; false stops the run.
bool posteaza(const FacturaDeContat& f, MediuNote& m, const QString& cheie, const QString& obs)
{
    // Month then year, "03" and "2024" giving "032024", which completes the name of the monthly
    // table JURNCONT032024.
    const QString sufix = m.luna + m.an;
    // A local copy, captured by reference below: the id drawn from the generator inside the write
    // is needed afterwards by the VAT journal and the history.
    int idJurnCont = f.idJurnCont;
    const bool scris = shell::ScrieInBazaServer(m.wTr, m.mesaje, QString(), [&] {
        // An invoice that already has a note keeps its id: the old lines are deleted first and the
        // new ones written under the same number, so generating twice does not double the note.
        // Passing false limits the VAT-journal deletion to the rows of this note.
        if (idJurnCont != 0)
            stergeNotaFactura(m.wTr, sufix, idJurnCont, f.idDoc, false);
        else
            idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), m.db, m.wTr, 1);
        posteazaNotaFactura(m.wTr, m.postare, antet(f, obs, m.utilizator), cheie, idJurnCont, sufix, m.gestiune);
        platform::db::Query q(m.wTr);
        // The invoice is marked in the same write as its journal lines, so the flag and note id
        // are stored together with the note they refer to.
        q.setSql(QStringLiteral("update DOCIES set ISOPERAT = 'T', IDJURNCONT = :n where IDDOC = :d"));
        q.set("n", idJurnCont);
        q.set("d", f.idDoc);
        q.execute();
        stergeLucru(m.wTr, cheie);
    });
    if (!scris)
        return false;
    // the VAT journal commits row by row, so it follows the note's own commit
    if (m.postare.reconstruiesteJurnalTva) {
        shell::ArgumenteTva a;
        a.tipJurnal = kVanzari;
        a.luna = m.luna;
        a.an = m.an;
        a.dataDoc = f.data;
        a.idJurnCont = idJurnCont;
        // The open item's id is 0 when no document points to the invoice, while idDocFact carries
        // the invoice itself.
        a.idDoc = partida(m.rTr, f.idDoc).idDoc;
        a.idDocFact = f.idDoc;
        a.idPartener = f.idClient;
        a.decl394 = 1;
        a.cota = f.cotaTva;
        a.tipDoc = QStringLiteral("Factura normala");
        m.postare.reconstruiesteJurnalTva(a, m.rTr, m.wTr, m.utilizator, m.mesaje);
    }
    // The note has already been written at this point, so a failure in the history is reported but
    // does not make the result false, which would stop the remaining invoices.
    try {
        shell::IstoricJurnal(idJurnCont, platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufix), m.db, m.wTr,
                             m.rTr);
    } catch (const std::exception& e) {
        m.mesaje.eroare(QString(), shell::MesajEroareServer(e));
    }
    return true;
}

void progres(MediuNote& m, int i)
{
    if (m.progres)
        m.progres(i);
}

} // namespace

QList<FacturaDeContat> citesteFacturiEmise(platform::db::Transaction& tr, const QList<int>& idDocs)
{
    QList<FacturaDeContat> facturi;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.IDDOC, a.NRDOC, a.DATA, a.IDCLIENT, a.CURSVAL, a.MONEDA, a.COTATVA, a.NRCONTRACT, "
                            "a.IDJURNCONT, a.ISOPERAT, b.DENUMIRE from DOCIES a join PARTENERI b on b.IDPARTENER = a.IDCLIENT "
                            "where a.IDDOC = :d"));
    // One query object serves all the ids, so it is closed before the next one is bound. Going id
    // by id is what keeps the caller's order, which a single select over the list would not
    // guarantee. The inner join also leaves out an invoice whose client is not in PARTENERI.
    for (int id : idDocs) {
        q.set("d", id);
        q.open();
        if (!q.eof()) {
            FacturaDeContat f;
            f.idDoc = id;
            f.nrDoc = q.field("NRDOC").asString().trimmed();
            f.data = q.field("DATA").asDate();
            f.client = q.field("DENUMIRE").asString().trimmed();
            f.idClient = q.field("IDCLIENT").asInt();
            f.curs = numar(q, "CURSVAL");
            f.moneda = q.field("MONEDA").asString().trimmed();
            f.cotaTva = numar(q, "COTATVA");
            // An unset optional stands for null, which antet distinguishes from an empty text.
            if (!q.field("NRCONTRACT").isNull())
                f.nrContract = q.field("NRCONTRACT").asString();
            f.idJurnCont = q.field("IDJURNCONT").asInt();
            f.isOperat = q.field("ISOPERAT").asString().trimmed();
            facturi << f;
        }
        q.close();
    }
    return facturi;
}

// Reads the source rows through rTr and lets the template engine write its proposal through wTr.
// It returns false, without a message of its own, for a zero rate, an unset propune, a failed read
// or an unsuccessful proposal; the caller then clears the key and moves on.
bool EfectuareNotaContabilaPeLinie(MediuNote& m, const QString& cheie, double curs)
{
    // a line without its own currency amount divides by the rate
    if (curs == 0 || !m.postare.propune)
        return false;
    QList<shell::LiniePostare> linii;
    try {
        linii = liniiSursa(m.rTr, cheie);
    } catch (const std::exception&) {
        return false;
    }
    shell::CererePostare cerere;
    cerere.idDoc = cheie;
    cerere.tvaLaIncasare = std::nullopt;
    cerere.curs = curs;
    FaraMesaje tacut;
    return m.postare.propune(m.wTr, m.rTr, cerere, linii, tacut).reusit;
}

// Each invoice goes through its own sequence of check, source rows, proposal and posting. One that
// is incomplete or gets no proposal is skipped and the run goes on, while a failed posting ends
// it; notes posted before that remain.
RezultatComanda Genereazanotelecontabile(const QList<FacturaDeContat>& facturi, MediuNote& m)
{
    if (!lunaPermisa(facturi, m, QStringLiteral("Luna este inchisa  !!! Nu se pot genera notele contabile !"),
                     QStringLiteral("Se pot genera notele contabile doar pentru luna curenta")))
        return RezultatComanda::Nimic;
    if (!m.mesaje.confirma(kTitlu, QStringLiteral("Sigur generez notele contabile aferente facturilor selectate  ?"), 3))
        return RezultatComanda::Nimic;
    for (int i = 0; i < facturi.size(); ++i) {
        const FacturaDeContat& f = facturi[i];
        // Starts as false so that a failed completeness query skips the invoice after its message.
        bool completa = false;
        PartidaFactura p;
        try {
            completa = facturaCompleta(m.rTr, f.idDoc);
            p = partida(m.rTr, f.idDoc);
        } catch (const std::exception& e) {
            m.mesaje.eroare(QString(), shell::MesajEroareServer(e));
        }
        if (!completa) {
            progres(m, i);
            continue;
        }
        // A fresh key per invoice keeps the working rows of one proposal apart from those of
        // another.
        const QString cheie = m.idTemporar();
        shell::ScrieInBazaServer(m.wTr, m.mesaje, QString(), [&] { scrieSurse(m.wTr, f.idDoc, cheie.toInt()); });
        // The source rows are already stored under the key, so a skipped invoice needs a separate
        // write to remove them.
        if (!EfectuareNotaContabilaPeLinie(m, cheie, f.curs)) {
            shell::ScrieInBazaServer(m.wTr, m.mesaje, QString(), [&] { stergeLucru(m.wTr, cheie); });
            progres(m, i);
            continue;
        }
        if (!posteaza(f, m, cheie, p.obs.trimmed()))
            return RezultatComanda::Rulat;
        progres(m, i);
    }
    m.mesaje.eroare(kVanzari, kTerminat);
    return RezultatComanda::Rulat;
}

// Works on invoices marked "T" that have a note id and passes over the rest of the selection. Each
// has its own write, which clears the mark and deletes the note together, so an invoice does not
// go on pointing to a deleted note.
RezultatComanda Stergenotelecontabilegenerate(const QList<FacturaDeContat>& facturi, MediuNote& m)
{
    if (!lunaPermisa(facturi, m, QStringLiteral("Luna este inchisa  !!! Nu se pot sterge notele contabile !"),
                     QStringLiteral("Se pot sterge notele contabile doar din luna curenta")))
        return RezultatComanda::Nimic;
    if (!m.mesaje.confirma(kTitlu, QStringLiteral("Sigur sterg notele contabile generate ?"), 1))
        return RezultatComanda::Nimic;
    for (const FacturaDeContat& f : facturi) {
        if (f.isOperat != QLatin1String("T") || f.idJurnCont == 0)
            continue;
        // The month check above ensures that this suffix equals m.luna + m.an: an invoice of
        // 15.03.2024 gives "032024".
        const QString sufix = f.data.toString(QStringLiteral("MMyyyy"));
        shell::ScrieInBazaServer(m.wTr, m.mesaje, QString(), [&] {
            platform::db::Query q(m.wTr);
            q.setSql(QStringLiteral("update DOCIES set ISOPERAT = null, IDJURNCONT = null where IDDOC = :d"));
            q.set("d", f.idDoc);
            q.execute();
            // Passing true also removes the VAT-journal rows that carry this invoice under another
            // note id.
            stergeNotaFactura(m.wTr, sufix, f.idJurnCont, f.idDoc, true);
        });
    }
    return RezultatComanda::Rulat;
}

// Refreshes the goods lines from their lots and then recalculates their values, for invoices
// without a note, so that amounts behind a posted note do not change. A null stock account becomes
// 0 because facturaCompleta looks for 0, and a comparison with null would not count the line.
RezultatComanda Valideazagestiuneasipretuldeinregistrare(const QList<FacturaDeContat>& facturi, MediuNote& m)
{
    // a line whose lot is gone keeps its own item, price and account
    static const char* const dinLot[] = {
        "update OUTART a set a.IDPROD = coalesce((select i.IDPROD from INART i where i.ID = a.IDINDEX), a.IDPROD), "
        "a.PRETUNITAR = coalesce((select i.PRETUNITAR from INART i where i.ID = a.IDINDEX), a.PRETUNITAR), "
        "a.CODBARE = coalesce((select i.CODBARE from INART i where i.ID = a.IDINDEX), a.CODBARE), "
        "a.IDGESTCONT = coalesce((select i.IDGESTCONT from INART i where i.ID = a.IDINDEX), a.IDGESTCONT) "
        "where a.IDDOC = :d",
        "update OUTART set IDGESTCONT = 0 where IDDOC = :d and IDGESTCONT is null"};
    // The order matters: the second statement reads the VALOARE stored by the first. For 10 pieces
    // at 5, a sale value of 80 and 19% VAT, VALOARE becomes 50, then VALTVA 9.5, VALCTVA 59.5 and
    // the mark-up 30.
    static const char* const valori[] = {
        "update OUTART set VALOARE = CANTITATE * PRETUNITAR where IDDOC = :d",
        "update OUTART set VALTVA = VALOARE * :r, VALCTVA = VALOARE * (1 + :r), VALOAREADAOS = VALOAREVINZ - VALOARE "
        "where IDDOC = :d"};
    // The parameter type accepts arrays of exactly two statements, so adding one to either list
    // means changing it here too.
    const auto ruleaza = [&](const FacturaDeContat& f, const char* const (&sqls)[2]) {
        shell::ScrieInBazaServer(m.wTr, m.mesaje, QString(), [&] {
            platform::db::Query q(m.wTr);
            for (const char* sql : sqls) {
                const QString text = QString::fromLatin1(sql);
                q.setSql(text);
                q.set("d", f.idDoc);
                // Just one of the statements has :r. The rate is stored as a percentage, so 19 is
                // bound as 0.19.
                if (text.contains(QLatin1String(":r")))
                    q.set("r", f.cotaTva / 100);
                q.execute();
            }
        });
    };
    for (int i = 0; i < facturi.size(); ++i) {
        if (facturi[i].idJurnCont == 0) {
            ruleaza(facturi[i], dinLot);
            ruleaza(facturi[i], valori);
        }
        progres(m, i);
    }
    m.mesaje.eroare(QStringLiteral("Vanzari "), kTerminat);
    return RezultatComanda::Rulat;
}

} // namespace sales
