/*
 * Lists the partners with their default accounts and sets one kind of account on a given list of
 * partners. Both sides take the column name from one fixed table of kinds, so only known literals
 * are spliced into the SQL, while the filter, the ids and the account go in as bound parameters.
 */
#include "setup/partner_accounts.h"
#include "setup/list_filter.h"

#include "shell/core/write_pattern.h"

namespace setup {

const PartnerAccountKind& partnerAccountKind(int kind)
{
    static const PartnerAccountKind kinds[] = {
        {QStringLiteral("IDCONTFURNIZOR"), QStringLiteral("Aplica cont furnizor ..."), QStringLiteral("Cont furnizor")},
        {QStringLiteral("IDCONTCLIENT"), QStringLiteral("Aplica cont client ..."), QStringLiteral("Cont client")},
        {QStringLiteral("IDCONTEFECTPLATA"), QStringLiteral("Aplica cont efect de plata ..."), QStringLiteral("Cont efect de plata")},
        {QStringLiteral("IDCONTEFECTINCASARE"), QStringLiteral("Aplica cont efect de incasare ..."),
         QStringLiteral("Cont efect de incasare")},
        {QStringLiteral("IDCONTCASAINCASARE"), QStringLiteral("Aplica cont incasare prin casa ..."),
         QStringLiteral("Cont incasare prin casa")},
        {QStringLiteral("IDCONTCASAPLATA"), QStringLiteral("Aplica cont plata prin casa ..."), QStringLiteral("Cont plata prin casa")},
    };
    // A kind outside 1 to 6 is clamped to the nearest end before the shift to a 0-based index: 0
    // gives IDCONTFURNIZOR, 9 gives IDCONTCASAPLATA.
    return kinds[qBound(1, kind, 6) - 1];
}

void openPartnerAccounts(platform::db::Query& q, int option, const QString& filter)
{
    static const QStringList columns{QStringLiteral("DENUMIRE"), QStringLiteral("CODFISC"), QStringLiteral("LOCALITATEA"),
                                     QStringLiteral("JUDET"), QStringLiteral("ADRESA")};
    QStringList symbols;
    // A subselect per kind, not a join, keeps a partner in the list when an account id has no
    // match in NCONT; its symbol is then null. Kind 2 yields the column DENIDCONTCLIENT.
    for (int k = 1; k <= 6; ++k)
        symbols << QStringLiteral("(select first 1 DENCONT from NCONT n where n.IDCONT = p.%1) as DEN%1")
                       .arg(partnerAccountKind(k).column);
    // An option outside 0 to 4 falls back to DENUMIRE.
    q.setSql(QStringLiteral("select p.IDPARTENER, p.DENUMIRE, p.CODFISC, p.REGISTRUCOMERTULUI, p.LOCALITATEA, p.JUDET, p.ADRESA, "
                            "p.ATRIBUT, p.IDCONTFURNIZOR, p.IDCONTCLIENT, p.IDCONTEFECTPLATA, p.IDCONTEFECTINCASARE, "
                            "p.IDCONTCASAINCASARE, p.IDCONTCASAPLATA, %1 from PARTENERI p "
                            "where p.IDPARTENER <> 0 and lower(p.%2) like :f")
                 .arg(symbols.join(QStringLiteral(", ")), columns.value(option, columns.first())));
    q.set("f", likePrefix(filter));
    q.open();
}

bool applyPartnerAccount(platform::db::Transaction& wTrans, shell::Mesaje& messages, int kind, const QList<int>& ids,
                         int idCont)
{
    return shell::ScrieInBaza(wTrans, messages, QStringLiteral("Parteneri"), [&] {
        platform::db::Query q(wTrans);
        q.setSql(QStringLiteral("update PARTENERI set %1 = :c where IDPARTENER = :id and IDPARTENER <> 0")
                     .arg(partnerAccountKind(kind).column));
        // The statement is prepared once and run per id; an id 0 in the list matches no row.
        for (int id : ids) {
            q.set("c", idCont);
            q.set("id", id);
            q.execute();
            q.close();
        }
    });
}

} // namespace setup
