// Customer side: the VAT contained in each collection of an invoice under VAT
// on collection becomes exigible; up to December 2013 an invoice left unpaid
// for 90 days becomes exigible in full on its 90th day.
#include "ledger/vat_on_collection_parts.h"

#include "platform/db/query.h"

namespace ledger {

using namespace tvaincasare;

namespace {

// Serves as both the document number and TIPINCASARE of the 90-day rows. It is pasted between
// quotes into the SQL, so it must not contain an apostrophe.
const QString kDupa90 = QStringLiteral("Exigibil dupa 90 zile");

// Each entry becomes one insert-select in insertFaza; the two flags add conditions to its where
// clause.
struct Faza {
    QString tabela;        // the collection document (empty: credit notes)
    QString felDoc, tipDoc;
    QString coloanaValoare;
    bool deIncasat = false;   // the invoice must be a receivable
    // Skips invoices whose 90th day is not after :datamax. Credit notes are exempt.
    bool nouazeciZile = true;
};

// Compensations and credit notes have the same TIPDOC on the supplier side, so these two entries
// set deIncasat to keep to the customers' invoices.
const QVector<Faza>& Fazele()
{
    static const QVector<Faza> f{
        {QStringLiteral("ORDINEDEPLATA"), QStringLiteral("Incasare"), QStringLiteral("Ordin de plata de incasat"),
         QStringLiteral("VALOARE")},
        {QStringLiteral("OPERATIUNICASA"), QStringLiteral("Incasare"), QStringLiteral("Incasare prin casa"),
         QStringLiteral("VALOARE")},
        {QStringLiteral("COMPENSARI"), QStringLiteral("Compensare"), QStringLiteral("Compensare"), QStringLiteral("SUMA"),
         true},
        {QStringLiteral("EFECTE"), QStringLiteral("Incasare"), QStringLiteral("Efect de incasat"),
         QStringLiteral("VALOARE")},
        {QString(), QString(), StornoFactura, QString(), true, false},
    };
    return f;
}

// Both selects below must supply these 17 values in this order, since the database matches them by
// position.
const QString kColoane = QStringLiteral(
    "insert into INCASARITVAINCASARE (NRDOC, DATADOC, LUNA, ANUL, VALDOC, BAZATVA, TVACALC, NRFACTURA, DATAFACTURII, "
    "TOTALDOCUMENT, IDJURNCONTTREZ, IDJURNCONTFACT, COTATVA, TIPINCASARE, IDJURNCONT, IDDOCDINDOCUMENTE, IDPARTENER) ");

// VAT in an amount that includes it, whole cents as the database rounds them.
QString tvaDin(const QString& suma)
{
    // The parentheses matter, because the argument may be a difference. At a rate of 19, an amount
    // of 119 contains 119 * 19 / 119 = 19.00. The rate is read through alias b, so the query
    // around it must join DOCUMENTE as b.
    return QStringLiteral("round((%1) * b.COTATVA / (100 + b.COTATVA) * 100) / 100.00").arg(suma);
}

// Builds a phase as a single statement, so the database computes the VAT from the invoice's one
// rate and no rows pass through the program. The journal's name is put in as text because a table
// name cannot be a parameter.
QString insertFaza(const Faza& f, const QString& jurnal)
{
    const bool efecte = f.tabela == QLatin1String("EFECTE");
    // For EFECTE, the date of the journal row tied to the document decides the month and is stored
    // as DATADOC, instead of the settlement's date.
    const QString data = efecte ? QStringLiteral("d.DATA") : QStringLiteral("a.DATA");
    QString din = QStringLiteral("from PTREZORERIE a join DOCUMENTE b on a.IDDOCFACT = b.IDDOC ");
    QString conditii = QStringLiteral("where b.TVALAINCASARE = 1 and a.TIPDOC = :tipdoc and %1 between :prima and :ultima ")
                           .arg(data);
    if (!f.tabela.isEmpty()) {
        din += QStringLiteral("join %1 c on a.IDDOCTREZ = c.IDDOC ").arg(f.tabela);
        conditii += QStringLiteral("and a.FELDOC = :feldoc ");
    }
    if (efecte)
        din += QStringLiteral("join %1 d on c.IDDOC = d.IDEFECT ").arg(jurnal);
    if (f.deIncasat)
        conditii += QStringLiteral("and b.FELDOCUMENT = 'De incasat' ");
    if (f.nouazeciZile)
        conditii += QStringLiteral("and b.DATA + 90 > :datamax ");
    // Alias c exists only when a document table was joined, so credit notes must read from a.
    const QString valDoc = f.tabela.isEmpty() ? QStringLiteral("a.SUMA") : QStringLiteral("c.") + f.coloanaValoare;
    const QString idTrez = f.tabela.isEmpty() ? QStringLiteral("a.IDDOCTREZ") : QStringLiteral("c.IDJURNCONT");
    // The cast gives :idjurncont a type; a bare parameter in a select list has none for Firebird
    // to infer.
    return kColoane
           + QStringLiteral("select a.NRDOC, %1, extract(month from %1), extract(year from %1), %2, a.SUMA, %3, b.NRDOC, "
                            "b.DATA, b.TOTAL, %4, b.IDJURNCONT, b.COTATVA, a.TIPDOC, cast(:idjurncont as integer), b.IDDOC, b.IDPARTENER ")
                 .arg(data, valDoc, tvaDin(QStringLiteral("a.SUMA")), idTrez)
           + din + conditii;
}

// Up to 2013: invoices whose 90th day falls in the month, for their unpaid rest.
QString insertNouazeciZile()
{
    // The unpaid rest becomes exigible: a total of 1190 with 595 already exigible leaves 595,
    // which at a rate of 19 holds 95.00 of VAT. The journal id of the collection is 0, as there is
    // no collection document.
    return kColoane
           + QStringLiteral("select '%2', b.DATA + 90, extract(month from b.DATA + 90), extract(year from b.DATA + 90), "
                            "a.TOTALDOC, a.TOTALDOC - a.EXIGIBIL, %1, b.NRDOC, b.DATA, b.TOTAL, 0, b.IDJURNCONT, b.COTATVA, "
                            "'%2', cast(:idjurncont as integer), b.IDDOC, b.IDPARTENER "
                            "from TVALAVANZ1(:prima, :ultima) a join DOCUMENTE b on a.IDDOC = b.IDDOC "
                            "where b.TVALAINCASARE = 1 and a.TOTALDOC - a.EXIGIBIL > 0")
                 .arg(tvaDin(QStringLiteral("a.TOTALDOC - a.EXIGIBIL")), kDupa90);
}

void ruleazaFazele(const MediuInchidere& m, int idRulare)
{
    const QDate ultima = m.ultimaZi();
    const QDate prima(ultima.year(), ultima.month(), 1);
    const bool pana2014 = QDate(2014, 1, 1) > ultima;
    // Through December 2013 the limit is the month's own end. Later months keep 31 December 2013,
    // so an invoice of 2 October 2013, whose 90th day is that date, stays out of the phases, while
    // one of 3 October is taken.
    const QDate limita = pana2014 ? ultima : QDate(2013, 12, 31);
    platform::db::Query q(m.wTrans);
    if (pana2014) {
        q.setSql(insertNouazeciZile());
        q.set("idjurncont", idRulare);
        q.set("prima", prima);
        q.set("ultima", ultima);
        q.execute();
    }
    const QString jurnal = m.tabela(QStringLiteral("JURNCONT"));
    for (const Faza& f : Fazele()) {
        q.setSql(insertFaza(f, jurnal));
        q.set("tipdoc", f.tipDoc);
        q.set("prima", prima);
        q.set("ultima", ultima);
        q.set("idjurncont", idRulare);
        if (!f.tabela.isEmpty())
            q.set("feldoc", f.felDoc);
        // Bound only for phases whose text contains :datamax, as with :feldoc above.
        if (f.nouazeciZile)
            q.set("datamax", limita);
        q.execute();
    }
}

} // namespace

// Follows the supplier run's order, but all phases share one transaction, so a failing phase also
// takes back the rows of the earlier ones.
bool PrelucreazaIncasariTvaLaIncasare(const MediuInchidere& m)
{
    const Latura& l = LaturaIncasari();
    ConturiSetare conturi;
    if (!LunaDeschisa(m, l) || !ConturiCitite(m, l, conturi))
        return false;
    const auto garda = Garda(m, l);
    if (!garda)
        return false;
    Scrie(m, l, [&] { StergeLuna(m, l, m.wTrans); });
    int idRulare = 0;
    if (!Scrie(m, l, [&] { idRulare = ScriitorJurnal(m.wTrans, m.sufix(), {l.tipDoc}).notaNoua(); }))
        return false;
    m.avans(1, 3);
    Scrie(m, l, [&] { ruleazaFazele(m, idRulare); });
    m.avans(2, 3);
    ScrieNota(m, l, idRulare, conturi);
    m.avans(3, 3);
    return true;
}

// Clears the month under the same month check and guard as the run; with no guard, nothing is
// deleted.
bool AnuleazaIncasariTvaLaIncasare(const MediuInchidere& m)
{
    const Latura& l = LaturaIncasari();
    if (!LunaDeschisa(m, l))
        return false;
    const auto garda = Garda(m, l);
    return garda && Scrie(m, l, [&] { StergeLuna(m, l, m.wTrans); });
}

// Passes no extra condition, so NOTDELETE is not looked at here.
bool StergeIncasarile(const MediuInchidere& m, const QVector<int>& ids)
{
    return StergeRanduri(m, LaturaIncasari(), ids);
}

} // namespace ledger
