/*
 * Gathers what an invoice print needs besides its lines, through a series of small queries, and
 * formats numbers and delivery notes as text. The header is read first because the partner lookup
 * takes the client id from it. Rows are kept as maps keyed by column name and read through the
 * accessors of DateFactura. A query without rows leaves the defaults in place and does not stop
 * the rest, so the caller must test for an empty header.
 */
#include "sales/invoice_print_data.h"

#include "platform/db/query.h"
#include "platform/report/display_format.h"
#include "shell/core/settings_lookup.h"
#include "shell/text/date_text_routines.h"
#include "shell/text/month_dates.h"

#include <cmath>

namespace sales {

namespace {

// Map lookups are case-sensitive, hence the upper-case keys. If two columns share a name, the
// later one in the select list replaces the earlier one.
QVariantMap rand(const platform::db::Query& q) {
    QVariantMap m;
    for (int i = 0; i < q.columnCount(); ++i) m.insert(q.columnName(i).toUpper(), q.field(i).value());
    return m;
}

double suma(platform::db::Transaction& tr, const char* tabel, int idDoc) {
    platform::db::Query q(tr);
    // A table name cannot be a bound parameter, so it is put into the text; the callers pass fixed
    // names.
    q.setSql(QStringLiteral("select sum(VALINVALUTA) as VALINVALUTA from %1 where iddoc=:iddoc").arg(QLatin1String(tabel)));
    q.set("iddoc", idDoc);
    q.open();
    return q.eof() ? 0 : q.field("VALINVALUTA").asDouble();
}

}  // namespace

QString DateFactura::text(const char* coloana) const { return shell::TextDinVariant(antet.value(QLatin1String(coloana))); }

double DateFactura::numar(const char* coloana) const { return antet.value(QLatin1String(coloana)).toDouble(); }

// Tells an absent or null column from a real 0 or empty text, which numar() cannot do.
bool DateFactura::areValoare(const char* coloana) const {
    const QVariant v = antet.value(QLatin1String(coloana));
    return v.isValid() && !v.isNull();
}

QVariantMap citesteAntetFactura(platform::db::Transaction& tr, int idDoc) {
    platform::db::Query q(tr);
    // The join to the partner is an inner one: an invoice whose client has no PARTENERI row comes
    // back empty, like one that does not exist. VALVALUTACUTVA is null when either of its two
    // terms is null.
    q.setSql(QStringLiteral(
        "select a.*, (a.VALINVALUTA + a.VALTVAVALUTA) as VALVALUTACUTVA, b.DENUMIRE, b.ISEXTERN, b.ATRIBUT, "
        "b.ADRESAEMAIL, b.CODFISC, b.TARA, b.CODJUDETROM, b.JUDET, b.CODPOSTAL, b.REGISTRUCOMERTULUI, b.CODJUDET, "
        "b.PERSFIZICA, b.CODTARA, (select c.DENCONT from NCONT c where c.IDCONT = a.IDCONTCLIENT) as DENCONT, "
        "(select first 1 p.NRCONT from PBCONT p where p.IDPART = b.IDPARTENER) as NRCONTPART, "
        "(select first 1 p.BANCA from PBCONT p where p.IDPART = b.IDPARTENER) as BANCAPART, "
        "extract(year from a.DATA) as ANUL, extract(month from a.DATA) as LUNA1 "
        "from DOCIES a join PARTENERI b on b.IDPARTENER = a.IDCLIENT where a.IDDOC = :iddoc"));
    q.set("iddoc", idDoc);
    q.open();
    return q.eof() ? QVariantMap() : rand(q);
}

DateFactura citesteDateFactura(platform::db::Transaction& tr, int idDoc) {
    DateFactura d;
    d.antet = citesteAntetFactura(tr, idDoc);
    d.taxareInversa = d.areValoare("TAXAINVERSA");
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select TVALAINCASARE from DOCUMENTE where IDDOCFACT = :iddoc"));
        q.set("iddoc", idDoc);
        q.open();
        // Only the first row found is looked at; without one the mark stays off.
        d.tvaLaIncasare = !q.eof() && q.field("TVALAINCASARE").asInt() != 0;
    }
    platform::db::Database& db = tr.database();
    d.antetGeneral = shell::TextMacheta(db, tr, QStringLiteral("Antet general"));
    d.antetInvoice = shell::TextMacheta(db, tr, QStringLiteral("Antet invoice"));
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select CONTBANCAR, BANCA from PARTENERI where IDPARTENER = :id"));
        q.set("id", d.antet.value(QStringLiteral("IDCLIENT")).toInt());
        q.open();
        if (!q.eof()) {
            // Keeps a client without a partner row apart from one whose bank fields are merely
            // empty.
            d.arePartener = true;
            d.contBancarPartener = q.field("CONTBANCAR").asString();
            d.bancaPartener = q.field("BANCA").asString();
        }
    }
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select NRAVIZ, DATAAVIZ from DISPLIV where IDFACT = :iddoc order by IDDISP"));
        q.set("iddoc", idDoc);
        for (q.open(); !q.eof(); q.next())
            d.avize << AvizFactura{q.field("NRAVIZ").asString(), q.field("DATAAVIZ").asDate()};
    }
    {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select a.*, b.DENUMIRE, b.CODFISC, b.ADRESA, b.REGISTRUCOMERTULUI from OPERATIUNICASA a, "
                                "PARTENERI b where a.IDPARTENER = b.IDPARTENER and a.IDDOCFACTURA = :iddoc"));
        q.set("iddoc", idDoc);
        q.open();
        // Only the first matching cash operation is kept; without one the optional stays unset.
        if (!q.eof()) d.chitanta = rand(q);
    }
    d.valutaMarfuri = suma(tr, "OUTART", idDoc);
    d.valutaServicii = suma(tr, "IESSERVICII", idDoc);
    return d;
}

QString numarCuVirgula(double v) {
    // Ten decimals are written and the trailing zeros cut: 4.9765 becomes "4.9765000000", then
    // "4,9765". The point stops the cutting, so 1200 keeps its own zeros and loses only the point.
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    // A tiny negative such as -0.00000000001 rounds to "-0.0000000000" and would otherwise print
    // as "-0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.replace(u'.', u',');
}

QString bani(double v) { return platform::report::formatNumber(v, QStringLiteral(",0.00")); }

// Notes with a blank number are left out; each of the others ends with a semicolon, the last one
// too.
QString listaAvize(const QList<AvizFactura>& avize) {
    QString s;
    for (const AvizFactura& a : avize)
        if (!a.nrAviz.trimmed().isEmpty()) s += a.nrAviz + u'/' + shell::TextDinData(a.dataAviz) + u';';
    return s;
}

}  // namespace sales
