/*
 * Supplies the SQL of the three partner lists and adds or removes grouping links. Nothing here
 * opens the lists or commits: the caller does the first, and the transaction passed in decides
 * when link changes become permanent.
 */
#include "catalog/partner_grouping_lists.h"

#include "platform/db/query.h"

namespace catalog {

void preparePartnerList(platform::db::Query& q, PartnerList lista)
{
    // The inner join drops partners without a row in the joined table and repeats a partner with
    // several: three accounts give three lines.
    static const QString parteneri = QStringLiteral(
        "select p.IDPARTENER, p.DENUMIRE, p.CODFISC, p.ATRIBUT, p.LOCALITATEA, p.JUDET, p.TARA, p.ADRESA, "
        "p.ADRESAEMAIL as EMAILCOMPANIE, p.ADRESAWEB, x.* from PARTENERI p join %1 x on x.IDPARTENER = p.IDPARTENER");
    switch (lista) {
    case PartnerList::Grupare:
        q.setSql(QStringLiteral("select g.*, p.ADRESA, p.LOCALITATEA, p.JUDET from GRUPAREPARTENERI g "
                                "join PARTENERI p on p.IDPARTENER = g.IDPARTENER"));
        break;
    case PartnerList::PersoaneContact:
        q.setSql(parteneri.arg(QStringLiteral("PERSCONTACTPARTNEW")));
        break;
    case PartnerList::ConturiBancare:
        q.setSql(parteneri.arg(QStringLiteral("CONTURIBANCAREPART")));
        break;
    }
}

void AdaugaLaGrupare(platform::db::Transaction& wTrans, int idGrupa, int idPartener)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) values (:G, :P)"));
    q.set("G", idGrupa).set("P", idPartener);
    q.execute();
}

void StergeDinGrupare(platform::db::Transaction& wTrans, const QList<QPair<int, int>>& legaturi)
{
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("delete from GRUPAPART where IDGRUPAP = :G and IDPARTENER = :P"));
    // A pair that matches no link deletes nothing and raises no error. If one delete throws, the
    // earlier ones stay pending in wTrans.
    for (const auto& [g, p] : legaturi) {
        q.set("G", g).set("P", p);
        q.execute();
    }
}

} // namespace catalog
