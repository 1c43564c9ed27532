/*
 * Builds and opens the read queries behind the journal's lists and printouts. Each function puts
 * the checked table name, and where needed a field or sort order from a fixed set, into the SQL
 * text, then opens the caller's query, which the caller reads afterwards. User text reaches the
 * database only as the bound parameter :param, shaped by InceputDeCamp. Most joins are inner, so a
 * line whose account, note type or other joined row is missing does not appear in that list.
 */
#include "ledger/journal_registers.h"

#include "platform/db/identifiers.h"

#include <QStringList>

namespace ledger {

namespace {

// Table names cannot be bound as parameters, so the joined name goes through checkedIdentifier
// before it enters the SQL text.
QString tabela(const QString& baza, const QString& sufix)
{
    return platform::db::checkedIdentifier(baza + sufix);
}

} // namespace

// "  Fact " becomes "fact%". An empty filter becomes "%", which matches any value except null, so
// rows with a null in the chosen field still drop out.
QString InceputDeCamp(const QString& filtru)
{
    return (filtru.trimmed() + QLatin1Char('%')).toLower();
}

void DeschideRegistrulJurnal(platform::db::Query& q, const QString& sufix, int optiune, const QString& filtru)
{
    // The position in this list is the option index, so the order must follow the caller's
    // options. Numbers are cast to text so that like can match their beginning: "12" finds 12, 120
    // and 1234.
    static const QStringList campuri = {
        QStringLiteral("a.NRDOC"),       QStringLiteral("a.OBSERVATII"), QStringLiteral("b.DENCONT"),
        QStringLiteral("c.DENCONT"),     QStringLiteral("cast(d.NRNOTA as varchar(20))"),
        QStringLiteral("cast(e.NRJURNAL as varchar(20))"),               QStringLiteral("a.TIPDOCSIR"),
        QStringLiteral("f.DENUMIRE"),    QStringLiteral("g.DENUMIRE")};
    // An index outside the list, such as -1 or 9, falls back to a.NRDOC. Only these fixed names
    // can reach the SQL text.
    const QString camp = campuri.value(optiune < 0 ? 0 : optiune, campuri.front());
    q.setSql(QStringLiteral(
        "select a.IDJURNCONT, a.ISDELL, a.REFERINTA, h.NRDOC as NREFECT, a.TIPDOC, a.NRDOC, a.VALOARE, a.DATA, "
        "a.OBSERVATII, a.TIPDOCSIR, b.DENCONT as DEBIT, c.DENCONT as CREDIT, d.NRNOTA, e.NRJURNAL, a.OPERATOR, "
        "a.DATAOP, a.ORAOP, a.OPERATORM, a.DATAOPM, a.ORAOPM, f.DENUMIRE as PARTD, g.DENUMIRE as PARTC, a.TAXTYPE, "
        "a.TAXCODE, a.COTATVA, a.TAXAMOUNT, a.DEBITCREDITINDICATOR "
        "from %1 a join NCONT b on a.IDCONTD = b.IDCONT join NCONT c on a.IDCONTC = c.IDCONT "
        "join NOMNOTE d on a.IDNOTA = d.IDNOTA join NOMJURNALE e on a.IDJURNAL = e.IDJURNAL "
        "join PARTENERI f on a.IDPARTD = f.IDPARTENER join PARTENERI g on a.IDPARTC = g.IDPARTENER "
        "left join EFECTE h on h.IDDOC = a.IDEFECT "
        "where lower(%2) like :param order by a.DATA")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix), camp));
    q.set("param", InceputDeCamp(filtru));
    q.open();
}

// The flag changes only the order by; the rows are the same and nothing is summed. Partners and
// journals are not joined, so a line without them is still listed. %2 is used twice, once for the
// debit and once for the credit account.
void DeschideJurnalulLunii(platform::db::Query& q, const QString& sufix, bool grupatPeNote)
{
    q.setSql(QStringLiteral(
        "select a.NRDOC, a.IDCONTD, a.IDCONTC, a.VALOARE, a.DATA, a.OBSERVATII, b.DENCONT as DEBIT, "
        "c.DENCONT as CREDIT, d.NRNOTA from %1 a join %2 b on a.IDCONTD = b.IDCONT join %2 c on a.IDCONTC = c.IDCONT "
        "join NOMNOTE d on a.IDNOTA = d.IDNOTA order by %3")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix), tabela(QStringLiteral("NCONT"), sufix),
                      grupatPeNote ? QStringLiteral("d.NRNOTA, a.DATA, a.NRDOC") : QStringLiteral("a.DATA, a.NRDOC, d.NRNOTA")));
    q.open();
}

// The column IDJURNCONT is shared by all lines of a note, so one value brings back the whole note.
void DeschideLiniileNotei(platform::db::Query& q, const QString& sufix, int idJurnCont)
{
    q.setSql(QStringLiteral(
        "select a.IDJURNCONT, a.DATA, a.VALOARE, a.NRDOC, a.OBSERVATII, b.DENCONT as debit, c.DENCONT as credit "
        "from %1 a join %2 b on a.IDCONTD = b.IDCONT join %2 c on a.IDCONTC = c.IDCONT "
        "where a.IDJURNCONT = :param order by a.POZITIA")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix), tabela(QStringLiteral("NCONT"), sufix)));
    q.set("param", idJurnCont);
    q.open();
}

// Lines of 100 and 50 with the same note type and the same two accounts give one row of 150. There
// is no order by, so the row order is not guaranteed.
void DeschideRulajePeNote(platform::db::Query& q, const QString& sufix)
{
    q.setSql(QStringLiteral(
        "select sum(a.VALOARE) as VALOARE, a.IDNOTA, d.NRNOTA, d.DENUMIRE as DENNOTA, b.DENCONT as DEBIT, "
        "c.DENCONT as CREDIT from %1 a join NOMNOTE d on a.IDNOTA = d.IDNOTA join NCONT b on a.IDCONTD = b.IDCONT "
        "join NCONT c on a.IDCONTC = c.IDCONT group by d.NRNOTA, a.IDNOTA, d.DENUMIRE, b.DENCONT, c.DENCONT")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix)));
    q.open();
}

// Sums the same lines as DeschideRulajePeNote without splitting by accounts, so its totals equal
// the sums of those rows as long as each account is found in NCONT.
void DeschideTotalurilePeNote(platform::db::Query& q, const QString& sufix)
{
    q.setSql(QStringLiteral(
        "select sum(a.VALOARE) as VALOARE, a.IDNOTA, d.NRNOTA, d.DENUMIRE from %1 a "
        "join NOMNOTE d on a.IDNOTA = d.IDNOTA group by d.NRNOTA, a.IDNOTA, d.DENUMIRE")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix)));
    q.open();
}

void DeschideIstoriculJurnalului(platform::db::Query& q, int optiune, const QString& filtru)
{
    // The indexes differ from those of DeschideRegistrulJurnal from 4 onwards: here 4 is NRJURNAL,
    // there it is NRNOTA.
    static const QStringList campuri = {
        QStringLiteral("NRDOC"),    QStringLiteral("OBSERVATII"), QStringLiteral("DEBIT"),
        QStringLiteral("CREDIT"),   QStringLiteral("cast(NRJURNAL as varchar(20))"),
        QStringLiteral("TIPDOCSIR"), QStringLiteral("PARTD"),     QStringLiteral("PARTC")};
    q.setSql(QStringLiteral("select * from ISTORICJURNAL where lower(%1) like :param")
                 .arg(campuri.value(optiune < 0 ? 0 : optiune, campuri.front())));
    q.set("param", InceputDeCamp(filtru));
    q.open();
}

// A line with a null SIMBOLMONEDA is left out as well, since null <> 'RON' is not true in SQL.
void DeschideJurnalulInValuta(platform::db::Query& q, const QString& sufix)
{
    const QString ncont = tabela(QStringLiteral("NCONT"), sufix);
    q.setSql(QStringLiteral(
        "select a.idjurncont,a.tipdoc,a.nrdoc,a.valoare,a.valinvaluta,a.cursval,a.simbolmoneda,a.data,a.observatii,\n"
        "b.dencont as debit,c.dencont as credit,d.nrnota,e.nrjurnal,a.OPERATOR,a.DATAOP,a.ORAOP,a.OPERATORM,a.DATAOPM,"
        "a.ORAOPM  from \n%1\n a , nomjurnale e ,\n%2\n b,\n%2\n c \n ,nomnote d where a.idcontd=b.idcont and  "
        "a.idjurnal=e.idjurnal and a.idcontc=c.idcont and a.idnota=d.idnota \n and a.simbolmoneda<>'RON' order by a.data ")
                 .arg(tabela(QStringLiteral("JURNCONT"), sufix), ncont));
    q.open();
}

} // namespace ledger
