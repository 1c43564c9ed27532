/*
 * Opens the treasury's summary queries and deletes a single allocation. The two category reports
 * share deschideCategorii, which adds the year and filter conditions to their SQL and sets the
 * matching parameters, while the allocation list and partner totals build theirs separately. The
 * opening functions leave the executed query to the caller, who reads the rows from it. The
 * deletion writes in the caller's transaction and leaves the commit to it.
 */
#include "treasury/treasury_summary.h"

#include <QTime>

namespace treasury {

namespace {

using platform::db::Query;

// The column each category-report option filters on.
QString coloanaFiltru(const QString& optiune)
{
    // The prefixes are the table aliases of the detail query. The summary knows only a and d, so a
    // column from b, c, e or f would break its SQL.
    static const QList<std::pair<QString, QString>> coloane{
        {QStringLiteral("Nr. document"), QStringLiteral("a.nrdoc")},
        {QStringLiteral("Tip document"), QStringLiteral("a.TIPDOC")},
        {QStringLiteral("Tip operatiune"), QStringLiteral("a.TIPOPERATIUNE")},
        {QStringLiteral("Cont debitor"), QStringLiteral("b.dencont")},
        {QStringLiteral("Cont creditor"), QStringLiteral("c.dencont")},
        {QStringLiteral("Cod categorie"), QStringLiteral("d.codcateg")},
        {QStringLiteral("Denumire categorie"), QStringLiteral("d.dencateg")},
        {QStringLiteral("Partener debit"), QStringLiteral("e.denumire")},
        {QStringLiteral("Partener credit"), QStringLiteral("f.denumire")},
        {QStringLiteral("Explicatii"), QStringLiteral("a.EXPLICATII")}};
    for (const auto& [o, c] : coloane)
        if (o == optiune)
            return c;
    // An unknown option gives an empty column, which deschideCategorii takes as no filter at all.
    return {};
}

// Picks out the two options whose columns lie in table d, which the summary joins as well.
bool optiuneCategorie(const QString& optiune)
{
    return optiune == QLatin1String("Cod categorie") || optiune == QLatin1String("Denumire categorie");
}

// Turns typed text into a lowercase prefix pattern: " AL" becomes "al%", and blank text becomes
// "%".
QString prefix(const QString& filtru)
{
    return filtru.trimmed().toLower() + u'%';
}

// Completes and runs a category report. The given sql must already have a where clause, since each
// added condition starts with "and"; the grouping is passed separately because it has to follow
// them all.
void deschideCategorii(Query& q, QString sql, const QString& conditie, const QString& filtru, bool totiAnii, int anul,
                       const QString& grupare)
{
    if (!totiAnii)
        sql += QStringLiteral(" and  extract(year from a.datadoc)=:anulcur ");
    // A column name cannot be a parameter, so it is put into the text, from the fixed list in
    // coloanaFiltru; what the user typed goes in as :param.
    if (!conditie.isEmpty())
        sql += QStringLiteral(" and lower(%1) like :param ").arg(conditie);
    q.setSql(sql + grupare);
    // Repeats the tests made above, so that a parameter is set only if its condition was added.
    if (!totiAnii)
        q.set("anulcur", anul);
    if (!conditie.isEmpty())
        q.set("param", prefix(filtru));
    q.execute();
}

} // namespace

// These texts must equal the keys in coloanaFiltru exactly; one that differs would be offered but
// filter nothing.
const QStringList& OptiuniFiltruCategorii()
{
    static const QStringList optiuni{"Nr. document",       "Tip document",   "Tip operatiune",  "Cont debitor",
                                     "Cont creditor",      "Cod categorie",  "Denumire categorie", "Partener debit",
                                     "Partener credit",    "Explicatii"};
    return optiuni;
}

// ncont and parteneri are each joined twice, for the debit and the credit side. The joins are
// inner, so a split shows up only if both accounts, the category and both partners exist; a split
// with partner 0 needs a partner row with that id.
void DeschideCategoriiDetaliu(Query& q, const QString& optiune, const QString& filtru, bool totiAnii, int anul)
{
    deschideCategorii(q,
                      QStringLiteral(
                          " select extract(month from a.datadoc) as luna,extract(year from a.datadoc) as anul,a.*,"
                          "b.dencont as debit,c.dencont as credit,d.codcateg,d.dencateg,e.denumire as partdebit,"
                          "f.denumire as partcredit  from TREZORERIEPOZ a, ncont b,ncont c ,CATEGORIITREZ d,parteneri e,"
                          "parteneri f where a.idcontdebit=b.idcont  and a.idcontcredit=c.idcont and a.idcategorie=d.id "
                          "and a.idpartd=e.idpartener and a.idpartc=f.idpartener "),
                      coloanaFiltru(optiune), filtru, totiAnii, anul, QString());
}

// Gives one row per month, year, kind of operation and category: two payments of 100 and 50 in the
// same month and category become 150. A filter on something other than the category is dropped,
// while the year still applies.
void DeschideCategoriiSumar(Query& q, const QString& optiune, const QString& filtru, bool totiAnii, int anul)
{
    deschideCategorii(q,
                      QStringLiteral("  select extract(month from a.datadoc) as luna,extract(year from a.datadoc) as anul,"
                                     "a.tipoperatiune,sum(a.curent) as curent,sum(a.curentval) as curentval,d.codcateg,"
                                     "d.dencateg   from TREZORERIEPOZ a, CATEGORIITREZ d where  a.idcategorie=d.id "),
                      optiuneCategorie(optiune) ? coloanaFiltru(optiune) : QString(), filtru, totiAnii, anul,
                      QStringLiteral(" group by extract(month from a.datadoc) ,extract(year from a.datadoc),"
                                     "a.tipoperatiune,d.codcateg,d.dencateg  "));
}

void DeschideAlocari(Query& q, const QString& optiune, const QString& filtru)
{
    // The default, used for every option other than the two below: the allocation's own document
    // number.
    QString conditie = QStringLiteral(" and lower(a.nrdoc) like :param ");
    if (optiune == QLatin1String("Partener"))
        conditie = QStringLiteral(" and lower(c.denumire) like :param ");
    else if (optiune == QLatin1String("Nr factura"))
        conditie = QStringLiteral(" and lower(b.nrdoc) like :param ");
    // a.* already brings the allocation's number and date, so those of the invoice are returned
    // under other names, factura and DATADOC.
    q.setSql(QStringLiteral("select a.* ,b.nrdoc as factura,b.data AS DATADOC,b.total,c.denumire,c.TARA from ptrezorerie a "
                            ",documente b,parteneri c where a.iddocfact=b.iddoc and a.idpartener=c.idpartener  ")
             + conditie);
    q.set("param", prefix(filtru));
    q.execute();
}

// Adds up the allocations per partner for one kind of document. Each of the four dates is optional
// and inclusive, and a null date leaves its side of the period open.
void DeschideTotaluriParteneri(Query& q, const QString& felDocument, const PerioadeTotaluri& p)
{
    QString sql = QStringLiteral(" select sum(a.suma) as platit ,c.denumire  from ptrezorerie a ,documente b,parteneri c "
                                 "where a.iddocfact=b.iddoc and a.idpartener=c.idpartener   and b.feldocument=:feldoc ");
    // Holds pointers to the dates in p, paired with their conditions. The first two limit the date
    // of the allocation (a.data), the last two that of the document (b.data).
    const std::pair<const QDate*, const char*> conditii[] = {
        {&p.alocareDeLa, " and a.data>=:dataPlatiI  "}, {&p.alocarePinaLa, " and a.data<=:dataPlatiF  "},
        {&p.documentDeLa, " and b.data>=:dataFactI  "}, {&p.documentPinaLa, " and b.data<=:dataFactF  "}};
    for (const auto& [data, conditie] : conditii)
        if (!data->isNull())
            sql += QLatin1String(conditie);
    // Groups by name and not by id, so partners with the same name share one total.
    q.setSql(sql + QStringLiteral(" group by c.denumire"));
    q.set("feldoc", felDocument);
    // The names must match the placeholders in the conditions above, and the same null test keeps
    // the two lists in step.
    const std::pair<const QDate*, const char*> parametri[] = {{&p.alocareDeLa, "dataPlatiI"},
                                                              {&p.alocarePinaLa, "dataPlatiF"},
                                                              {&p.documentDeLa, "dataFactI"},
                                                              {&p.documentPinaLa, "dataFactF"}};
    for (const auto& [data, nume] : parametri)
        if (!data->isNull())
            q.set(nume, *data);
    q.execute();
}

// Copies the allocation into the archive table and then deletes it. The copy must come first
// because it reads the row being removed, and both run in one transaction, so the caller commits
// or undoes them together. Only the id is taken from a.
void StergeAlocarea(platform::db::Transaction& wTrans, const AlocareDeSters& a, const QString& utilizator)
{
    Query q(wTrans);
    // Columns are matched by position, so both lists must keep the same order. The last three,
    // OPERATOR, DATAOP and ORAOP, come from parameters and record who deleted the row and when.
    q.setSql(QStringLiteral(
        " INSERT INTO PTREZORERIESTERSE(IDDOC,NRDOC,IDDOCFACT,IDPARTENER,SUMA,FELDOC,POZITIA,ID,UPG,IDJURNCONT,ZI,LUNA, "
        " TRIMESTRU,AN,RETUR,SAPTAMINA,IDDOCTREZ,TIPDOC,IDJURNCONTNEW,DATA,TOTALDOC,OPERATOR,DATAOP,ORAOP) SELECT IDDOC,NRDOC,"
        " IDDOCFACT,IDPARTENER,SUMA,FELDOC,POZITIA,ID,UPG,IDJURNCONT,ZI,LUNA, TRIMESTRU,AN,RETUR,SAPTAMINA,IDDOCTREZ,TIPDOC,"
        "IDJURNCONTNEW,DATA,TOTALDOC,:OPERATOR,:DATAOP,:ORAOP from PTREZORERIE where ID=:ID "));
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.set("ID", a.id);
    q.execute();
    q.setSql(QStringLiteral("delete from PTREZORERIE where ID=:ID "));
    // The new statement has a parameter of its own, so the id is set again.
    q.set("ID", a.id);
    q.execute();
}

// Builds the line that describes the allocation, with two decimals for the amount, as in "Ordin de
// plata emis / Plata Alfa SRL Suma 120.00".
QString DescriereStergereAlocare(const AlocareDeSters& a)
{
    return a.tipDoc + QStringLiteral(" / ") + a.felDoc + u' ' + a.partener + QStringLiteral(" Suma ")
           + QString::number(a.suma, 'f', 2);
}

} // namespace treasury
