/*
 * Keeps a document's issue lines in IESTMP while it is being edited, each addressed by the
 * document's temporary key and a row number. A caller draws the number with drawWorkRowId, passes
 * it to insertWorkRow, and needs the same key and number again for deleteWorkRow. The inserts and
 * deletes run in the caller's transaction and are neither committed nor rolled back here.
 */
#include "stock/work_rows.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"

namespace stock {

using platform::db::Query;

void registerWorkKey(platform::db::Transaction& tr, const QString& docTmp, int docId)
{
    Query q(tr);
    q.setSql(QStringLiteral("execute procedure INREGISTREAZA_IESTMP(:IDDOCTMP, :IDDOC)"));
    q.set("IDDOCTMP", docTmp).set("IDDOC", docId);
    q.execute();
}

int drawWorkRowId(platform::db::Transaction& tr)
{
    // The last argument is the step, so each draw advances the generator by one.
    return shell::UrmatoareaValoareGenerator(QStringLiteral("giestmp"), tr.database(), tr, 1);
}

void insertWorkRow(platform::db::Transaction& tr, const WorkRow& row, int idunic,
                   const std::optional<DeliveryFields>& delivery)
{
    Query q(tr);
    q.setSql(QStringLiteral(
        "insert into IESTMP (IDDOCTMP,IDPROD,CANTITATE,CODBARE,POZITIA,ID,idunic,IDGESTIONAR,IDCOMINCARCARE,"
        "IDOFERTATEHNICA,CANTFACTURATA) values (:IDDOCTMP,:IDPROD,:CANTITATE,:CODBARE,:POZITIA,:ID,:idunic,"
        ":IDGESTIONAR,:IDCOMINCARCARE,:IDOFERTATEHNICA,:CANTFACTURATA) "));
    q.set("IDDOCTMP", row.docTmp).set("IDPROD", row.idprod).set("CANTITATE", row.quantity);
    q.set("CODBARE", row.codbare).set("POZITIA", row.position).set("ID", row.lotId);
    q.set("idunic", idunic).set("IDGESTIONAR", row.warehouse);
    // The three delivery columns are written as a group. Without delivery fields they become null,
    // which keeps an ordinary issue distinct from a delivery whose loading order is 0.
    if (delivery) {
        q.set("IDCOMINCARCARE", delivery->loadingOrder).set("IDOFERTATEHNICA", delivery->technicalOffer);
        q.set("CANTFACTURATA", delivery->invoicedQuantity);
    } else {
        q.setNull("IDCOMINCARCARE").setNull("IDOFERTATEHNICA").setNull("CANTFACTURATA");
    }
    q.execute();
}

void deleteWorkRow(platform::db::Transaction& tr, const QString& docTmp, int idunic)
{
    Query q(tr);
    q.setSql(QStringLiteral("execute procedure DELETE_IESTMP_IDUNIC(:iddoctmp, :idunic)"));
    q.set("iddoctmp", docTmp).set("idunic", idunic);
    q.execute();
}

void deleteWorkRows(platform::db::Transaction& tr, const QString& docTmp)
{
    Query q(tr);
    q.setSql(QStringLiteral("execute procedure DELETE_IESTMP(:iddoctmp)"));
    q.set("iddoctmp", docTmp);
    q.execute();
}

} // namespace stock
