/*
 * Marks serial numbers as invoiced by following an invoice's delivery dispositions. For each
 * disposition two updates run on SERIIUNICE: the first writes the invoice and client data, the
 * second copies the customer-order position. An invoice is one unit of work, and the first failure
 * ends the run.
 */
#include "sales/invoice_serials.h"

#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

namespace sales {

bool AlocaSeriiDispuse(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const QList<int>& idDocs,
                       const std::function<void(int)>& progres)
{
    for (int i = 0; i < idDocs.size(); ++i) {
        const bool scris = shell::ScrieInBazaServer(wTr, mesaje, QStringLiteral("Dosar facturi emise"), [&] {
            // Two queries in one transaction: `q` stays open on the dispositions while `u` runs
            // the updates for the current row.
            platform::db::Query q(wTr), u(wTr);
            q.setSql(QStringLiteral("select x.IDDISP, d.IDDOC, d.NRDOC, d.DATA, d.IDCLIENT, d.IDCONTRACT, p.DENUMIRE "
                                    "from DISPLIV x join DOCIES d on d.IDDOC = x.IDDOCFACT "
                                    "join PARTENERI p on p.IDPARTENER = d.IDCLIENT where x.IDDOCFACT = :d"));
            q.set("d", idDocs[i]);
            // An invoice without dispositions updates nothing and still counts as done.
            for (q.open(); !q.eof(); q.next()) {
                u.setSql(QStringLiteral("update SERIIUNICE set NRFACTURA = :NRFACTURA, DATAVINZ = :DATAVINZ, CLIENT = :CLIENT, "
                                        "IDPARTENER = :IDPARTENER, IDDOCFACT = :IDDOCFACT, ISFACTURAT = 1, "
                                        "IDCONTRACT = :IDCONTRACT where IDDISPLIV = :IDDISPLIV"));
                u.set("NRFACTURA", q.field("NRDOC").asString());
                u.set("DATAVINZ", q.field("DATA").asDate());
                u.set("CLIENT", q.field("DENUMIRE").asString());
                u.set("IDPARTENER", q.field("IDCLIENT").asInt());
                u.set("IDDOCFACT", q.field("IDDOC").asInt());
                u.set("IDCONTRACT", q.field("IDCONTRACT").asInt());
                u.set("IDDISPLIV", q.field("IDDISP").asInt());
                u.execute();
                // each serial takes the customer-order position of the issue line it went out on
                u.setSql(QStringLiteral("update SERIIUNICE a set a.IDINDEXCOMCLIENT = (select b.IDINDEXCOMCLIENT from OUTART b "
                                        "where a.IDINDEXOUT = b.ID) where a.IDDISPLIV = :IDDISPLIV"));
                u.set("IDDISPLIV", q.field("IDDISP").asInt());
                u.execute();
            }
        });
        if (!scris)
            return false;
        // Called after the invoice's unit has succeeded, with its index counted from 0.
        if (progres)
            progres(i);
    }
    return true;
}

} // namespace sales
