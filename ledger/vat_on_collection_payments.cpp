// Supplier side: each payment of an invoice under VAT on collection makes the
// paid share of the invoice's VAT exigible.
#include "ledger/vat_on_collection_parts.h"

#include "platform/db/query.h"
#include "shell/text/rounding.h"

namespace ledger {

using namespace tvaincasare;

namespace {

// The payment kinds: the payment document's table, the settlement's kind and
// mark, and the document's amount column.
struct Faza {
    // Decides the shape of the phase's SQL: when set, selectieFaza joins this table as c and
    // filters on FELDOC; when empty, there is no c to take columns from.
    QString tabela;     // empty: credit notes, no payment document
    QString felDoc;
    QString tipDoc;
    // Column of `tabela` stored as VALDOC. Credit notes leave it empty because they store the
    // settled amount a.SUMA instead.
    QString coloanaValoare;
};

// Phases run in this order. The texts are compared with FELDOC and TIPDOC in PTREZORERIE, so
// respelling one here makes its phase select nothing rather than fail.
const QVector<Faza>& Fazele()
{
    static const QVector<Faza> f{
        {QStringLiteral("ORDINEDEPLATA"), QStringLiteral("Plata"), QStringLiteral("Ordin de plata emis"),
         QStringLiteral("VALOARE")},
        {QStringLiteral("OPERATIUNICASA"), QStringLiteral("Plata"), QStringLiteral("Plata prin casa"),
         QStringLiteral("VALOARE")},
        {QStringLiteral("COMPENSARI"), QStringLiteral("Compensare"), QStringLiteral("Compensare"),
         QStringLiteral("SUMA")},
        {QStringLiteral("GIRARI"), QStringLiteral("Girare"), QStringLiteral("Girare"), QStringLiteral("VALOARE")},
        {QStringLiteral("EFECTE"), QStringLiteral("Plata"), QStringLiteral("Efect de plata"), QStringLiteral("VALOARE")},
        {QString(), QString(), StornoFactura, QString()},
    };
    return f;
}

// the columns a row is written with, by the run and by a reversal
const QString kColoane = QStringLiteral(
    "NRDOC, DATADOC, LUNA, ANUL, VALDOC, BAZATVA, TVACALC, NRFACTURA, DATAFACTURII, TOTALDOCUMENT, IDJURNCONTTREZ, "
    "IDJURNCONTFACT, COTATVA, TIPPLATA, IDJURNCONT, IDDOCDINDOCUMENTE, IDPARTENER");

// One settlement with the data of the invoice it settles. suma and total give the paid share;
// valDoc is the payment document's own amount and is only copied to the row.
struct Decontare {
    QString nrDoc, tipDoc, nrFactura;
    QDate data, dataFacturii;
    double valDoc = 0, suma = 0, total = 0;
    int idJurnContTrez = 0, idJurnContFact = 0, idDoc = 0, idPartener = 0;
};

// Placeholders, in order: the document's amount, its journal id, the join of the document table
// and the extra condition. Credit notes have no document, so they take the amount from the
// settlement and the journal id from the invoice. They also need FELDOCUMENT 'De plata', because
// the customer side selects the same TIPDOC for its own invoices.
QString selectieFaza(const Faza& f)
{
    const QString comun = QStringLiteral(
        "select a.NRDOC, a.DATA, a.SUMA, a.TIPDOC, b.TOTAL, b.NRDOC as NRFACTURA, b.DATA as DATAFACTURII, "
        "b.IDJURNCONT as IDJURNCONTFACT, b.IDDOC, b.IDPARTENER, %1 as VALDOC, %2 as IDJURNCONTTREZ "
        "from PTREZORERIE a join DOCUMENTE b on a.IDDOCFACT = b.IDDOC %3"
        "where b.TVALAINCASARE = 1 and a.TIPDOC = :tipdoc and a.DATA between :prima and :ultima %4"
        "order by a.DATA, a.ID");
    if (f.tabela.isEmpty())
        return comun.arg(QStringLiteral("a.SUMA"), QStringLiteral("b.IDJURNCONT"), QString(),
                         QStringLiteral("and b.FELDOCUMENT = 'De plata' "));
    return comun.arg(QStringLiteral("c.") + f.coloanaValoare, QStringLiteral("c.IDJURNCONT"),
                     QStringLiteral("join %1 c on a.IDDOCTREZ = c.IDDOC ").arg(f.tabela),
                     QStringLiteral("and a.FELDOC = :feldoc "));
}

// Reads the whole phase into memory, so the reading transaction can end before ruleazaFaza writes
// row by row. The bounds are the first and last day of the month of ultimaZi, both included.
QVector<Decontare> decontarileFazei(platform::db::Transaction& tr, const MediuInchidere& m, const Faza& f)
{
    platform::db::Query q(tr);
    q.setSql(selectieFaza(f));
    q.set("tipdoc", f.tipDoc);
    q.set("prima", QDate(m.ultimaZi().year(), m.ultimaZi().month(), 1));
    q.set("ultima", m.ultimaZi());
    // The credit note SQL has no :feldoc parameter, so it is set under the same test that put it
    // in the text.
    if (!f.tabela.isEmpty())
        q.set("feldoc", f.felDoc);
    QVector<Decontare> d;
    // The values follow the member order of Decontare. Swapping two of the same type, such as SUMA
    // and TOTAL, would still compile and give wrong shares.
    for (q.open(); !q.eof(); q.next())
        d.push_back({q.field("NRDOC").asString(), q.field("TIPDOC").asString(), q.field("NRFACTURA").asString(),
                     q.field("DATA").asDate(), q.field("DATAFACTURII").asDate(), q.field("VALDOC").asDouble(),
                     q.field("SUMA").asDouble(), q.field("TOTAL").asDouble(), q.field("IDJURNCONTTREZ").asInt(),
                     q.field("IDJURNCONTFACT").asInt(), q.field("IDDOC").asInt(), q.field("IDPARTENER").asInt()});
    return d;
}

struct RandTva {
    double baza = 0, tva = 0, cota = 0;
};

// The invoice's VAT as the procedure JURNALTVADOC1 splits it. No rows back means the settlement
// writes nothing.
QVector<RandTva> tvaFacturii(platform::db::Transaction& tr, int idDoc)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select BAZATVA, TVA, COTA from JURNALTVADOC1(:iddocd)"));
    q.set("iddocd", idDoc);
    QVector<RandTva> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field("BAZATVA").asDouble(), q.field("TVA").asDouble(), q.field("COTA").asDouble()});
    return r;
}

// Writes one VAT row's share for one settlement. `cota` is the paid share, while t.cota is the VAT
// rate and goes unchanged to COTATVA. LUNA and ANUL come from the settlement's date, not from the
// invoice's.
void insereaza(platform::db::Transaction& tr, const Decontare& d, const RandTva& t, double cota, int idRulare)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into PLATITVAINCASARE (%1) values (:nrdoc, :datadoc, :luna, :anul, :valdoc, :bazatva, "
                            ":tvacalc, :nrfactura, :datafacturii, :total, :idjtrez, :idjfact, :cota, :tip, :idjurncont, "
                            ":iddoc, :idpartener)")
                 .arg(kColoane));
    q.set("nrdoc", d.nrDoc);
    q.set("datadoc", d.data);
    q.set("luna", d.data.month());
    q.set("anul", d.data.year());
    q.set("valdoc", d.valDoc);
    // BAZATVA holds the paid share with its VAT included: for a base of 1000, VAT of 190 and a
    // share of 0.5 it gets 595.00, and TVACALC gets 95.00.
    q.set("bazatva", shell::RotunjireZecimale(2, (t.tva + t.baza) * cota));
    q.set("tvacalc", shell::RotunjireZecimale(2, t.tva * cota));
    q.set("nrfactura", d.nrFactura);
    q.set("datafacturii", d.dataFacturii);
    q.set("total", d.total);
    q.set("idjtrez", d.idJurnContTrez);
    q.set("idjfact", d.idJurnContFact);
    q.set("cota", t.cota);
    q.set("tip", d.tipDoc);
    q.set("idjurncont", idRulare);
    q.set("iddoc", d.idDoc);
    q.set("idpartener", d.idPartener);
    q.execute();
}

// Rows are committed one by one; the first failure ends the phase.
void ruleazaFaza(const MediuInchidere& m, const Faza& f, int idRulare)
{
    QVector<Decontare> decontari;
    if (!Scrie(m, LaturaPlati(), [&] { decontari = decontarileFazei(m.wTrans, m, f); }))
        return;
    for (const Decontare& d : decontari) {
        if (d.total == 0) {
            // nothing to share out; the other payments of the phase still count
            m.mesaje.eroare(QStringLiteral("Korvane"),
                            QStringLiteral("Factura %1 din %2 are totalul 0; plata %3 nu a fost prelucrata.")
                                .arg(d.nrFactura, d.dataFacturii.toString(QStringLiteral("dd.MM.yyyy")), d.nrDoc));
            continue;
        }
        const double cota = CotaPlatita(d.suma, d.total);
        QVector<RandTva> randuri;
        if (!Scrie(m, LaturaPlati(), [&] { randuri = tvaFacturii(m.wTrans, d.idDoc); }))
            return;
        // An invoice with two VAT rows gives two rows for the same payment, both with the same
        // share, each in its own transaction.
        for (const RandTva& t : randuri)
            if (!Scrie(m, LaturaPlati(), [&] { insereaza(m.wTrans, d, t, cota, idRulare); }))
                return;
    }
}

} // namespace

// Returns false only when the run is refused before the phases or gets no note id. The month, the
// accounts and the guard are checked before anything is deleted.
bool PrelucreazaPlatiTvaLaIncasare(const MediuInchidere& m)
{
    const Latura& l = LaturaPlati();
    ConturiSetare conturi;
    if (!LunaDeschisa(m, l) || !ConturiCitite(m, l, conturi))
        return false;
    // Kept in a local so that the guard covers the clearing, every phase and the note, and is let
    // go on whichever return is taken.
    const auto garda = Garda(m, l);
    if (!garda)
        return false;
    Scrie(m, l, [&] { StergeLuna(m, l, m.wTrans); });
    int idRulare = 0;
    // The id is needed before the first row, since each row stores it in IDJURNCONT and ScrieNota
    // later writes the note under the same id.
    if (!Scrie(m, l, [&] { idRulare = ScriitorJurnal(m.wTrans, m.sufix(), {l.tipDoc}).notaNoua(); }))
        return false;
    const auto& faze = Fazele();
    for (int i = 0; i < faze.size(); ++i) {
        m.avans(i, faze.size() + 1);
        ruleazaFaza(m, faze.at(i), idRulare);
    }
    // Must follow the phases, because the note is built from the month's rows.
    ScrieNota(m, l, idRulare, conturi);
    m.avans(faze.size() + 1, faze.size() + 1);
    return true;
}

// Takes the same month check and guard as the run, but does not read the accounts, since nothing
// is posted.
bool AnuleazaPlatiTvaLaIncasare(const MediuInchidere& m)
{
    const Latura& l = LaturaPlati();
    if (!LunaDeschisa(m, l))
        return false;
    const auto garda = Garda(m, l);
    return garda && Scrie(m, l, [&] { StergeLuna(m, l, m.wTrans); });
}

// Copies the chosen rows with opposite sign into the month idLuna, dated on its last day. One
// transaction covers all ids, so a failure on one leaves no reversal at all.
bool StorneazaPlatile(const MediuInchidere& m, const QVector<int>& ids, int idLuna)
{
    const Latura& l = LaturaPlati();
    if (m.ctx.LunaInchisa || ids.isEmpty())
        return false;
    if (idLuna <= 0) {
        m.mesaje.eroare(l.titlu, QStringLiteral("Nu ati selectat nici o luna !!!"));
        return false;
    }
    return Scrie(m, l, [&] {
        platform::db::Query q(m.wTrans);
        q.setSql(QStringLiteral("select SIMBOL, ANUL from IDLUNA where IDLUNA=:idluna"));
        q.set("idluna", idLuna);
        q.open();
        // The lambda returns nothing, so throwing is how it makes the transaction fail.
        if (q.eof())
            throw platform::db::DbError(0, QStringLiteral("Luna aleasa nu mai exista."));
        const int luna = q.field("SIMBOL").asString().trimmed().toInt();
        const int anul = q.field("ANUL").asInt();
        q.close();
        // First of the month, plus a month, minus a day: for February 2024 this goes through 1
        // March to 29 February.
        const QDate data = QDate(anul, luna, 1).addMonths(1).addDays(-1);
        // The select list must keep the order of kColoane, with NOTDELETE last. Only VALDOC,
        // BAZATVA and TVACALC change sign; the invoice total and the original run's IDJURNCONT are
        // copied. NOTDELETE 1 is the mark that pastreazaIndependente refers to.
        q.setSql(QStringLiteral("insert into PLATITVAINCASARE (%1, NOTDELETE) select NRDOC, :datadoc, :luna, :anul, "
                                "-1*VALDOC, -1*BAZATVA, -1*TVACALC, NRFACTURA, DATAFACTURII, TOTALDOCUMENT, IDJURNCONTTREZ, "
                                "IDJURNCONTFACT, COTATVA, TIPPLATA, IDJURNCONT, IDDOCDINDOCUMENTE, IDPARTENER, 1 "
                                "from PLATITVAINCASARE where ID=:id")
                     .arg(kColoane));
        for (const int id : ids) {
            q.set("datadoc", data);
            q.set("luna", luna);
            q.set("anul", anul);
            q.set("id", id);
            q.execute();
        }
    });
}

// With doarIndependente only rows marked NOTDELETE 1, as reversals are, may go. The condition
// starts with " and" because it continues an existing where clause.
bool StergePlatile(const MediuInchidere& m, const QVector<int>& ids, bool doarIndependente)
{
    return StergeRanduri(m, LaturaPlati(), ids, doarIndependente ? QStringLiteral(" and NOTDELETE=1") : QString());
}

} // namespace ledger
