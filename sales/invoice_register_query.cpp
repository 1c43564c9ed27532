/*
 * Opens the queries behind the invoice register: the filtered list of invoices and, for one
 * invoice, its goods lines, services, dispositions and collections. Each function sets the SQL on
 * the caller's query, binds the parameters and leaves it open for the caller to read. Only the
 * list has SQL assembled at run time, from the filter; user text enters it as a bound parameter.
 */
#include "sales/invoice_register_query.h"

#include "platform/db/query.h"

#include <QDate>

namespace sales {

// The dummy condition "1 = 1" lets every filter be appended with a leading "and". Partners and
// contracts are inner joins, so an invoice without a matching row in either is not listed.
void InterogareFacturi(platform::db::Query& q, const FiltruFacturi& f) {
    QString sql = QStringLiteral(
        "select a.*, a.VALINVALUTA + a.VALTVAVALUTA VALVALUTACUTVA, b.DENUMIRE, b.ISEXTERN, b.ATRIBUT, b.ADRESAEMAIL, "
        "b.CODFISC, b.TARA, b.CODJUDETROM, b.JUDET, b.CODPOSTAL, b.REGISTRUCOMERTULUI, b.CODJUDET, b.PERSFIZICA, "
        "b.CODTARA, c.DENCONT, decode(a.STATUSROFACT, 0, 'Fara stare', 1, 'Transmisa', 2, 'In prelucrare', "
        "3, 'Erori', 4, 'Validata') STAREANAF, extract(year from a.DATA) ANUL, extract(month from a.DATA) LUNA1, "
        "(select first 1 k.NRCONT from PBCONT k where k.IDPART = a.IDCLIENT) NRCONTPART, "
        "(select first 1 k.BANCA from PBCONT k where k.IDPART = a.IDCLIENT) BANCAPART, "
        "o.DENUMIRE DENOPORT, e.CESIONAT, e.ALTEOBS, l.DENUMIRE DENLUCRARE, v.CODCENTRU "
        "from DOCIES a join PARTENERI b on b.IDPARTENER = a.IDCLIENT "
        // an invoice without a contract points to the placeholder contract 0
        "join CONTRACTEVANZARI e on e.ID = coalesce(a.IDCONTRACT, 0) "
        "left join NCONT c on c.IDCONT = a.IDCONTCLIENT left join OPORTUNITATI o on o.ID = a.IDOPORTUNITATE "
        "left join LUCRARIPRODUCTIE l on l.IDLUCRARE = a.IDLUCRARE left join CENTRUVENIT v on v.ID = a.IDCENTRUVENIT "
        "where 1 = 1 ");
    if (!f.alteActivitati) sql += QStringLiteral(" and a.BAZAPRINCIPALA = 1 ");
    if (!f.toateFacturile) sql += QStringLiteral(" and a.INVIZIBIL = 0 ");
    // The range is half-open: for 2024 it runs from 1 January 2024 up to but excluding 1 January
    // 2025, so a time of day on 31 December still falls inside.
    if (!f.totiAnii) sql += QStringLiteral(" and a.DATA >= :dela and a.DATA < :panala ");
    // The order must follow the values of f.optiune, which index this array unchecked and so must
    // stay within 0..5. The conditions on lines use exists, so an invoice with several matching
    // lines appears once.
    static const char* const conditii[] = {
        " and lower(a.NRDOC) like :param ",
        " and lower(b.DENUMIRE) like :param ",
        " and exists (select 1 from OUTART o join PRODUSE p on p.IDPROD = o.IDPROD where o.IDDOC = a.IDDOC "
        "and lower(p.DENUMIRE) like :param) ",
        " and exists (select 1 from OUTART o join INART i on i.ID = o.IDINDEX where o.IDDOC = a.IDDOC "
        "and lower(i.CODBARE) like :param) ",
        " and exists (select 1 from OUTART o where o.IDDOC = a.IDDOC and lower(o.IDPROD) like :param) ",
        " and exists (select 1 from IESSERVICII s where s.IDDOC = a.IDDOC and lower(s.DENUMIRE) like :param) ",
    };
    sql += QLatin1String(conditii[int(f.optiune)]);
    sql += QStringLiteral(" order by a.DATA, a.NRDOC");
    q.setSql(sql);
    // The dates are bound under the same test that added their placeholders; change both together.
    if (!f.totiAnii) {
        q.set("dela", QDate(f.anul, 1, 1));
        q.set("panala", QDate(f.anul + 1, 1, 1));
    }
    // The search matches beginnings: " Abc " becomes "abc%". Empty text gives "%", which still
    // leaves out invoices without lines when searching by line.
    q.set("param", f.text.trimmed().toLower() + u'%');
    q.open();
}

// The unit of measure comes from the product, not from the invoice line.
void InterogarePFacturi(platform::db::Query& q, int idDoc) {
    q.setSql(QStringLiteral(
        "select a.*, p.DENUMIRE, p.CODINTERN, p.CODINTRASTAT, u.DENUMIRE UM1, u.CODEFACTURA UMEFACT, c.DENCONT SURSA "
        "from OUTART a join PRODUSE p on p.IDPROD = a.IDPROD left join UM u on u.IDUM = p.IDUM "
        "left join NCONT c on c.IDCONT = a.IDGESTCONT where a.IDDOC = :iddoc order by a.POZITIA"));
    q.set("iddoc", idDoc);
    q.open();
}

namespace {
// The statement must contain the :iddoc placeholder.
void deschide(platform::db::Query& q, const char* sql, int idDoc) {
    q.setSql(QString::fromLatin1(sql));
    q.set("iddoc", idDoc);
    q.open();
}
}  // namespace

void InterogareServicii(platform::db::Query& q, int idDoc) {
    deschide(q,
             "select a.*, s.TVA TVASERVICIU, s.DENUMIRE DENSERVICIU, c.DENCONT from IESSERVICII a "
             "left join SERVICIIFACTURATE s on s.ID = a.IDSERVICIU left join NCONT c on c.IDCONT = a.IDCONTCORESP "
             "where a.IDDOC = :iddoc order by a.POZITIA",
             idDoc);
}

void InterogareDispozitii(platform::db::Query& q, int idDoc) {
    deschide(q, "select a.*, b.DENUMIRE from DISPLIV a join PARTENERI b on b.IDPARTENER = a.IDPARTENER where a.IDDOCFACT = :iddoc",
             idDoc);
}

// Collections point to the open item, so the invoice id is matched through DOCUMENTE. Unlike
// citestePlati, this does not filter on FELDOC.
void InterogareIncasari(platform::db::Query& q, int idDoc) {
    deschide(q,
             "select a.*, c.DENUMIRE from PTREZORERIE a join PARTENERI c on c.IDPARTENER = a.IDPARTENER "
             "join DOCUMENTE d on d.IDDOC = a.IDDOCFACT where d.IDDOCFACT = :iddoc",
             idDoc);
}

}  // namespace sales
