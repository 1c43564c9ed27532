/*
 * Stores open items (DOCUMENTE), the settlements against them (PTREZORERIE) and the category
 * splits of treasury documents (TREZORERIEPOZ). Two helpers map the structures to column lists,
 * which the insert and update paths share, so a stored field is added there and in the matching
 * reader. A settlement links an open item through IDDOCFACT to a treasury document through
 * IDDOCTREZ, and remainders are computed from these rows on demand. The functions work on the
 * caller's transaction and do not commit. partideDeschise hands most of them to the shell as a
 * table of functions.
 */
#include "treasury/open_items_store.h"

#include "platform/db/generators.h"
#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "treasury/open_items_calendar.h"

#include <QTime>

namespace treasury {

namespace {

using platform::db::ColumnValues;
using platform::db::Query;

// Lets the optional text columns hold null instead of an empty string; the other text columns are
// written as they come.
QVariant nulDacaGol(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// An unset date becomes null in the database instead of an invalid value being bound.
QVariant dataSauNul(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns common to insert and update. The key IDDOC is absent because the insert prepends it
// and the update uses it as its condition. INCASATPLATIT is a constant 0 here, which suits only a
// new row.
ColumnValues coloanePartida(const OpenItem& p, const QString& utilizator)
{
    return {
        {QStringLiteral("NRDOC"), p.nrDoc},
        {QStringLiteral("DATA"), dataSauNul(p.data)},
        {QStringLiteral("DATASCADENTEI"), dataSauNul(p.dataScadentei)},
        {QStringLiteral("NRZILE"), p.nrZile},
        {QStringLiteral("TOTAL"), p.total},
        {QStringLiteral("INCASATPLATIT"), 0},
        {QStringLiteral("FELDOCUMENT"), p.felDocument},
        {QStringLiteral("IDJURNCONT"), p.idJurnCont},
        {QStringLiteral("IDPARTENER"), p.idPartener},
        {QStringLiteral("OBS"), p.obs},
        {QStringLiteral("IDDOCFACT"), p.idSourceDocument},
        {QStringLiteral("IDCONTRACT"), p.idContract},
        {QStringLiteral("NRCONTRACT"), p.nrContract},
        {QStringLiteral("TVALAINCASARE"), p.tvaLaIncasare},
        {QStringLiteral("COTATVA"), p.cotaTva},
        {QStringLiteral("IDCONT"), p.idCont},
        {QStringLiteral("INCADRARE"), p.incadrare},
        {QStringLiteral("D394"), p.d394},
        {QStringLiteral("REGULARIZARE"), p.regularizare},
        {QStringLiteral("CURSVALUTAR"), p.cursValutar},
        {QStringLiteral("VALINVALUTA"), p.valInValuta},
        {QStringLiteral("SIMBOLMONEDA"), p.simbolMoneda},
        {QStringLiteral("ISEXTERN"), nulDacaGol(p.isExtern)},
        // planned for the due date unless the writer planned otherwise
        {QStringLiteral("DATAPROGRAM"), dataSauNul(p.dataProgram.isValid() ? p.dataProgram : p.dataScadentei)},
        {QStringLiteral("PROCPENALITATI"), p.procPenalitati},
        {QStringLiteral("TIPDOCUMENT"), p.tipDocument},
        {QStringLiteral("CONTBANCARFURN"), nulDacaGol(p.contBancarFurn)},
        {QStringLiteral("PLATACARD"), p.plataCard},
        {QStringLiteral("AGENTCOMERCIAL"), nulDacaGol(p.agentComercial)},
        {QStringLiteral("IDLUCRARE"), p.idLucrare},
        {QStringLiteral("IDCENTRUVENIT"), p.idCentruVenit},
        {QStringLiteral("OPERATOR"), utilizator},
        {QStringLiteral("DATAOP"), QDate::currentDate()},
        {QStringLiteral("ORAOP"), QTime::currentTime()},
    };
}

// The row's links are IDDOCFACT, IDDOCTREZ and IDJURNCONTNEW; IDDOC and IDJURNCONT are written as
// -1 whatever the settlement holds. ID is left out so that the same list serves both insert and
// update.
ColumnValues coloaneDecontare(const Settlement& d)
{
    // Derived from the date on each write, so changing a settlement's date moves its day, week,
    // month and quarter with it. An invalid date stores zeros here and a null DATA.
    const CalendarFields c = calendarFields(d.data);
    return {
        {QStringLiteral("IDDOC"), -1},
        {QStringLiteral("NRDOC"), d.nrDoc},
        {QStringLiteral("POZITIA"), d.pozitia},
        {QStringLiteral("IDDOCFACT"), d.idOpenItem},
        {QStringLiteral("IDPARTENER"), d.idPartener},
        {QStringLiteral("SUMA"), d.suma},
        {QStringLiteral("FELDOC"), d.felDoc},
        {QStringLiteral("IDJURNCONT"), -1},
        {QStringLiteral("ZI"), c.zi},
        {QStringLiteral("LUNA"), c.luna},
        {QStringLiteral("TRIMESTRU"), c.trimestru},
        {QStringLiteral("AN"), c.an},
        {QStringLiteral("SAPTAMINA"), c.saptamina},
        {QStringLiteral("IDDOCTREZ"), d.idTreasuryDocument},
        {QStringLiteral("TIPDOC"), d.tipDoc},
        {QStringLiteral("IDJURNCONTNEW"), d.idTreasuryPosting},
        {QStringLiteral("DATA"), dataSauNul(d.data)},
        {QStringLiteral("TOTALDOC"), d.totalDoc},
        {QStringLiteral("VALINVALUTA"), d.valInValuta},
        {QStringLiteral("CURSVALUTAR"), d.cursValutar},
        {QStringLiteral("SIMBOLMONEDA"), d.simbolMoneda},
        {QStringLiteral("EXPLICATII"), d.explicatii},
        {QStringLiteral("CONTCORESP"), d.contCoresp},
        {QStringLiteral("CONTDEBIT"), d.contDebit},
        {QStringLiteral("CONTCREDIT"), d.contCredit},
    };
}

// The generator's value is narrowed to int, the width in which ids are held here.
int idNou(Transaction& tr, const char* generator)
{
    return static_cast<int>(platform::db::generatorValue(tr.database(), tr, QLatin1String(generator)));
}

// The reverse of coloaneDecontare. The calendar columns are not read back, since the next write
// computes them again from DATA.
Settlement decontareDin(const Query& q)
{
    Settlement d;
    d.id = q.field("ID").asInt();
    d.nrDoc = q.field("NRDOC").asString();
    d.pozitia = q.field("POZITIA").asInt();
    d.idOpenItem = q.field("IDDOCFACT").asInt();
    d.idPartener = q.field("IDPARTENER").asInt();
    d.suma = q.field("SUMA").asDouble();
    d.felDoc = q.field("FELDOC").asString();
    d.idTreasuryDocument = q.field("IDDOCTREZ").asInt();
    d.tipDoc = q.field("TIPDOC").asString();
    d.idTreasuryPosting = q.field("IDJURNCONTNEW").asInt();
    d.data = q.field("DATA").asDate();
    d.totalDoc = q.field("TOTALDOC").asDouble();
    d.valInValuta = q.field("VALINVALUTA").asDouble();
    d.cursValutar = q.field("CURSVALUTAR").asDouble();
    d.simbolMoneda = q.field("SIMBOLMONEDA").asString();
    d.explicatii = q.field("EXPLICATII").asString();
    d.contCoresp = q.field("CONTCORESP").asString();
    d.contDebit = q.field("CONTDEBIT").asString();
    d.contCredit = q.field("CONTCREDIT").asString();
    return d;
}

// Runs one statement that returns no rows. Each name in the list must match a placeholder in the
// SQL text.
void executa(Transaction& tr, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> p)
{
    Query q(tr);
    q.setSql(sql);
    for (const auto& [nume, valoare] : p)
        q.setVariant(QLatin1String(nume), valoare);
    q.execute();
}

} // namespace

int insereazaPartida(Transaction& tr, OpenItem& p, const QString& utilizator)
{
    // An id already set is kept, so a caller may fix it beforehand; 0 asks for a new one, which is
    // also left in p for the caller.
    if (p.idOpenItem == 0)
        p.idOpenItem = idNou(tr, "DIDDOC");
    ColumnValues valori = coloanePartida(p, utilizator);
    valori.prepend({QStringLiteral("IDDOC"), p.idOpenItem});
    platform::db::insertRow(tr, QStringLiteral("DOCUMENTE"), valori);
    return p.idOpenItem;
}

// Rewrites an existing item but leaves three columns alone: the settled amount, which
// coloanePartida would reset to 0, the link to the source document, and the planned date, which
// would otherwise fall back to the due date when p carries none.
void actualizeazaPartida(Transaction& tr, const OpenItem& p, const QString& utilizator)
{
    ColumnValues valori;
    for (const auto& c : coloanePartida(p, utilizator))
        if (c.first != QLatin1String("INCASATPLATIT") && c.first != QLatin1String("IDDOCFACT")
            && c.first != QLatin1String("DATAPROGRAM"))
            valori << c;
    platform::db::updateRow(tr, QStringLiteral("DOCUMENTE"), valori, QStringLiteral("IDDOC"), p.idOpenItem);
}

// Returns nullopt when the id does not exist, which keeps a missing item apart from one with empty
// fields. INCASATPLATIT and the operator stamp are not loaded; for what is still owed, use
// restPartida.
std::optional<OpenItem> citestePartida(Transaction& tr, int idOpenItem)
{
    Query q(tr);
    q.setSql(QStringLiteral("select * from DOCUMENTE where IDDOC=:id"));
    q.set("id", idOpenItem);
    q.open();
    if (q.eof())
        return std::nullopt;
    OpenItem p;
    p.idOpenItem = idOpenItem;
    p.idSourceDocument = q.field("IDDOCFACT").asInt();
    p.tipDocument = q.field("TIPDOCUMENT").asInt();
    p.nrDoc = q.field("NRDOC").asString();
    p.data = q.field("DATA").asDate();
    p.dataScadentei = q.field("DATASCADENTEI").asDate();
    p.dataProgram = q.field("DATAPROGRAM").asDate();
    p.nrZile = q.field("NRZILE").asInt();
    p.total = q.field("TOTAL").asDouble();
    p.felDocument = q.field("FELDOCUMENT").asString();
    p.idJurnCont = q.field("IDJURNCONT").asInt();
    p.idPartener = q.field("IDPARTENER").asInt();
    p.obs = q.field("OBS").asString();
    p.idContract = q.field("IDCONTRACT").asInt();
    p.nrContract = q.field("NRCONTRACT").asString();
    p.tvaLaIncasare = q.field("TVALAINCASARE").asInt();
    p.cotaTva = q.field("COTATVA").asDouble();
    p.idCont = q.field("IDCONT").asInt();
    p.incadrare = q.field("INCADRARE").asString();
    p.d394 = q.field("D394").asInt();
    p.regularizare = q.field("REGULARIZARE").asInt();
    p.cursValutar = q.field("CURSVALUTAR").asDouble();
    p.valInValuta = q.field("VALINVALUTA").asDouble();
    p.simbolMoneda = q.field("SIMBOLMONEDA").asString();
    p.isExtern = q.field("ISEXTERN").asString();
    p.procPenalitati = q.field("PROCPENALITATI").asDouble();
    p.contBancarFurn = q.field("CONTBANCARFURN").asString();
    p.plataCard = q.field("PLATACARD").asInt();
    p.agentComercial = q.field("AGENTCOMERCIAL").asString();
    p.idLucrare = q.field("IDLUCRARE").asInt();
    p.idCentruVenit = q.field("IDCENTRUVENIT").asInt();
    return p;
}

// The source id is matched together with the document type. When several items fit, the lowest
// IDDOC is returned, so repeated calls agree; 0 means there is none.
int partidaDocumentului(Transaction& tr, int idSourceDocument, int tipDocument)
{
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDDOCFACT=:id and TIPDOCUMENT=:tip order by IDDOC"));
    q.set("id", idSourceDocument);
    q.set("tip", tipDocument);
    q.open();
    return q.eof() ? 0 : q.field("IDDOC").asInt();
}

void stergePartida(Transaction& tr, int idOpenItem)
{
    // The settlements go first, so that none is left pointing at an item that no longer exists.
    executa(tr, QStringLiteral("delete from PTREZORERIE where IDDOCFACT=:id"), {{"id", idOpenItem}});
    executa(tr, QStringLiteral("delete from DOCUMENTE where IDDOC=:id"), {{"id", idOpenItem}});
}

// Works on DOCUMENTE alone and can remove several items at once; stergePartida is the one that
// also deletes settlements.
void stergePartideleDocumentului(Transaction& tr, int idSourceDocument, int tipDocument)
{
    executa(tr, QStringLiteral("delete from DOCUMENTE where IDDOCFACT=:id and TIPDOCUMENT=:tip"),
            {{"id", idSourceDocument}, {"tip", tipDocument}});
}

Remainder restPartida(Transaction& tr, int idOpenItem, const QDate& dataMaxima)
{
    Query q(tr);
    // Each settled sum is its own subquery, so an item without settlements still returns its full
    // total. With a total of 1000 and settlements of 300 on 5 March and 200 on 20 March, a limit
    // of 10 March gives 700. A settlement with a null DATA fails the date test and is not counted.
    q.setSql(QStringLiteral("select coalesce(d.TOTAL,0) - (select coalesce(sum(p.SUMA),0) from PTREZORERIE p "
                            "where p.IDDOCFACT=d.IDDOC and p.DATA<=:dm) as REST, "
                            "coalesce(d.VALINVALUTA,0) - (select coalesce(sum(p.VALINVALUTA),0) from PTREZORERIE p "
                            "where p.IDDOCFACT=d.IDDOC and p.DATA<=:dm) as RESTVAL from DOCUMENTE d where d.IDDOC=:id"));
    q.set("dm", dataMaxima);
    q.set("id", idOpenItem);
    q.open();
    // An unknown item yields a default Remainder rather than an error.
    if (q.eof())
        return {};
    return {q.field("REST").asDouble(), q.field("RESTVAL").asDouble()};
}

// An id of 0 means a new row, and the generated id is put into d so that a second call updates the
// same row. With an id set, the mapped columns are all overwritten, so d must be complete, not
// just the changed part.
void scrieDecontare(Transaction& tr, Settlement& d)
{
    ColumnValues valori = coloaneDecontare(d);
    if (d.id == 0) {
        d.id = idNou(tr, "GEN_PTREZORERIE_ID");
        valori.prepend({QStringLiteral("ID"), d.id});
        platform::db::insertRow(tr, QStringLiteral("PTREZORERIE"), valori);
    } else {
        platform::db::updateRow(tr, QStringLiteral("PTREZORERIE"), valori, QStringLiteral("ID"), d.id);
    }
}

QList<Settlement> decontariPartida(Transaction& tr, int idOpenItem)
{
    Query q(tr);
    // ID settles the order of settlements made on the same day.
    q.setSql(QStringLiteral("select * from PTREZORERIE where IDDOCFACT=:id order by DATA, ID"));
    q.set("id", idOpenItem);
    QList<Settlement> r;
    for (q.open(); !q.eof(); q.next())
        r.append(decontareDin(q));
    return r;
}

// Removes what one treasury document settled on one item; the document's settlements on other
// items stay.
void stergeDecontare(Transaction& tr, int idOpenItem, int idTreasuryDocument)
{
    executa(tr, QStringLiteral("delete from PTREZORERIE where IDDOCFACT=:f and IDDOCTREZ=:t"),
            {{"f", idOpenItem}, {"t", idTreasuryDocument}});
}

// Makes the stored settlements of one treasury document match randuri. Rows with an id are
// rewritten, rows with id 0 are added and receive their id in the list, and stored rows missing
// from it are dropped by the sweep. An empty list therefore keeps none.
void rescrieDecontari(Transaction& tr, int idTreasuryDocument, QList<Settlement>& randuri)
{
    platform::db::MarkAndSweep m(tr, QStringLiteral("PTREZORERIE"), QStringLiteral("ID"), QStringLiteral("IDDOCTREZ"),
                                 idTreasuryDocument);
    m.clearMarks();
    int pozitia = 0;
    for (Settlement& d : randuri) {
        // Position and document are imposed here, whatever the caller had set: three rows become
        // 1, 2 and 3 in list order. This has to come before coloaneDecontare, which copies both
        // values.
        d.pozitia = ++pozitia;
        d.idTreasuryDocument = idTreasuryDocument;
        ColumnValues valori = coloaneDecontare(d);
        if (d.id == 0) {
            d.id = idNou(tr, "GEN_PTREZORERIE_ID");
            valori.prepend({QStringLiteral("ID"), d.id});
            // The null key marks a row not stored yet; its new ID travels among the values
            // instead.
            m.keep(QVariant(), valori);
        } else {
            m.keep(d.id, valori);
        }
    }
    // Must follow the loop: rows not yet passed to keep would otherwise count as dropped.
    m.sweep();
}

// Only inserts, so writing a split again adds to the rows already there; a caller replacing one
// deletes the old rows first. The operator, date and time come from the moment of writing, not
// from c.
void scrieCategorie(Transaction& tr, const CategorySplit& c, const QString& utilizator)
{
    platform::db::insertRow(tr, QStringLiteral("TREZORERIEPOZ"), {
        {QStringLiteral("IDDOCTREZ"), c.idTreasuryDocument},
        {QStringLiteral("NRDOC"), c.nrDoc},
        {QStringLiteral("DATADOC"), dataSauNul(c.dataDoc)},
        {QStringLiteral("TIPDOC"), c.tipDoc},
        {QStringLiteral("TIPOPERATIUNE"), c.tipOperatiune},
        {QStringLiteral("IDCONTDEBIT"), c.idContDebit},
        {QStringLiteral("IDCONTCREDIT"), c.idContCredit},
        {QStringLiteral("SUMADOC"), c.sumaDoc},
        {QStringLiteral("SUMADOCVAL"), c.sumaDocVal},
        {QStringLiteral("CURSVAL"), c.cursVal},
        {QStringLiteral("IDPARTD"), c.idPartD},
        {QStringLiteral("IDPARTC"), c.idPartC},
        {QStringLiteral("IDCATEGORIE"), c.idCategorie},
        {QStringLiteral("CURENT"), c.curent},
        {QStringLiteral("CURENTVAL"), c.curentVal},
        {QStringLiteral("IDJURNCONT"), c.idJurnCont},
        {QStringLiteral("OPERATOR"), utilizator},
        {QStringLiteral("DATAOP"), QDate::currentDate()},
        {QStringLiteral("ORAOP"), QTime::currentTime()},
        {QStringLiteral("EXPLICATII"), c.explicatii},
        {QStringLiteral("INCADRARE"), c.incadrare},
    });
}

// Removes the document's settlements and its category rows. The open items themselves stay, and
// because restPartida sums PTREZORERIE, their remainders grow back: an item of 1000 with 300
// settled here goes from 700 to 1000.
void stergeDocumentTrezorerie(Transaction& tr, int idTreasuryDocument)
{
    executa(tr, QStringLiteral("delete from PTREZORERIE where IDDOCTREZ=:id"), {{"id", idTreasuryDocument}});
    executa(tr, QStringLiteral("delete from TREZORERIEPOZ where IDDOCTREZ=:id"), {{"id", idTreasuryDocument}});
}

shell::PartideDeschise partideDeschise()
{
    // The functions are matched by position, so this order must follow the members of
    // PartideDeschise. Some share a signature, such as stergePartida and stergeDocumentTrezorerie,
    // and swapping those could compile unnoticed. rescrieDecontari is not part of the table.
    return {insereazaPartida, actualizeazaPartida, citestePartida, partidaDocumentului, stergePartida,
            stergePartideleDocumentului, restPartida,
            scrieDecontare, decontariPartida, stergeDecontare, scrieCategorie, stergeDocumentTrezorerie};
}

} // namespace treasury
