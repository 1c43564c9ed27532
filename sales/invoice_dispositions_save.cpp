/*
 * Records the effects of an invoice save on customer orders and delivery dispositions. When an
 * invoice is modified, its settlement rows pass through three steps: demarcheazaRezolvari clears
 * UPG, scrieRezolvareComanda sets it again for each line still present, and
 * stergeRezolvariNemarcate deletes the rows left without it. Deleting before the lines are written
 * would remove rows still in use. marcheazaDispozitiiFacturate is independent of this and starts
 * from the dispositions recorded under the work key.
 */
#include "sales/invoice_dispositions_save.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "shell/core/read_scope.h"

namespace sales {

namespace {

using platform::db::ColumnValues;

void executa(platform::db::Transaction& tr, const QString& sql, const char* param, int v)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set(param, v);
    q.execute();
}

struct DispozitieInregistrata {
    int nrDisp = 0;
    int idComIncarcare = 0;
};

} // namespace

bool areComandaClient(const LinieMarfa& l) { return l.idIndexComClient != 0 && l.idIndexComClient != -1; }

void scrieRezolvareComanda(platform::db::Transaction& tr, const Factura& f, const LinieMarfa& l, int idOutart,
                           bool actualizat, const Stampila& s)
{
    if (!areComandaClient(l))
        return;
    // ID has to stay the first pair: the update path drops it with mid(1) and uses it as the key
    // instead. If that update matches no row, the full list is inserted, ID included. An order
    // number of 0 is stored as null.
    ColumnValues v{
        {"ID", l.idRezCom}, {"IDCOMANDA", l.nrComClient != 0 ? QVariant(l.nrComClient) : QVariant()},
        {"CANTITATE", l.cantitate}, {"NRFACTURA", f.nrDocument.trimmed()}, {"IDINDEX", l.idIndexComClient},
        {"IDOUTART", idOutart}, {"CODBARE", l.codBare.trimmed()}, {"IDCLIENT", f.idPartener}, {"IDPROD", l.codArticol},
        {"DATAFACT", f.data}, {"PRETVINZARE", l.pretVinz}, {"IDDOC", f.idDoc}, {"ISDINFACT", 1},
        {"PRETVALUTA", l.pretInValuta}, {"MONEDA", f.monedaCom.trimmed()}, {"OPERATOR", s.utilizator},
        {"DATAOP", s.acum.date()}, {"ORAOP", s.acum.time()},
    };
    // This mark is what saves the row from stergeRezolvariNemarcate.
    if (f.mod == ModDeschidere::Modificare)
        v << ColumnValues{{"UPG", QStringLiteral("T")}};
    if (!actualizat) {
        platform::db::insertRow(tr, QStringLiteral("REZOLVCOM"), v);
        return;
    }
    // a disposition's settlement row becomes the invoice's
    if (platform::db::updateRow(tr, QStringLiteral("REZOLVCOM"), v.mid(1), QStringLiteral("ID"), l.idRezCom) == 0)
        platform::db::insertRow(tr, QStringLiteral("REZOLVCOM"), v);
}

void demarcheazaRezolvari(platform::db::Transaction& tr, const Factura& f)
{
    executa(tr, QStringLiteral("update REZOLVCOM set UPG = null where IDDOC = :iddoc and ISDINFACT = 1"), "iddoc", f.idDoc);
}

void stergeRezolvariNemarcate(platform::db::Transaction& tr, const Factura& f)
{
    // ISDINFACT = 1 is the value scrieRezolvareComanda writes, so rows of the same document with
    // another value are left alone.
    executa(tr, QStringLiteral("delete from REZOLVCOM where UPG is null and IDDOC = :iddoc and ISDINFACT = 1"), "iddoc", f.idDoc);
}

void marcheazaDispozitiiFacturate(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f)
{
    // The list is filled completely first, so the read scope is closed before the first update on
    // the write transaction.
    QList<DispozitieInregistrata> dispozitii;
    {
        shell::ReadScope rs(rTr);
        platform::db::Query q(rTr);
        q.setSql(QStringLiteral("select NRDISP, IDCOMINCARCARE from DISPTEMPPREL where IDDOC = :k"));
        q.set("k", f.idDocTmp);
        for (q.open(); !q.eof(); q.next())
            dispozitii << DispozitieInregistrata{q.field("NRDISP").asInt(), q.field("IDCOMINCARCARE").asInt()};
    }
    if (dispozitii.isEmpty())
        return;
    platform::db::Query q(wTr);
    for (const DispozitieInregistrata& d : dispozitii) {
        q.setSql(QStringLiteral("update DISPLIV set NRFACTURA = :nr, DATAFACTURA = :data, IDFACT = :idfact, LIVRAT = 'T' "
                                "where IDDISP = :iddisp"));
        q.set("nr", f.nrDocument.trimmed()).set("data", f.data).set("idfact", f.idDoc).set("iddisp", d.nrDisp);
        q.execute();
        q.setSql(QStringLiteral("update PDISPLIV set IDFACT = :idfact where IDDISP = :iddisp"));
        q.set("idfact", f.idDoc).set("iddisp", d.nrDisp);
        q.execute();
        // A loading order id of 0 stands for none, and the update is left out.
        if (d.idComIncarcare != 0) {
            q.setSql(QStringLiteral("update COMANDAINCARCARE set ISLIVRAT = 3 where ID = :id"));
            q.set("id", d.idComIncarcare);
            q.execute();
        }
        // One statement covers all the offer positions reached through the disposition's lines; if
        // no line points to one, nothing changes.
        q.setSql(QStringLiteral("update PREGISTRUOFTEHNIC a set a.STATUS = 8 where exists (select 1 from PDISPLIV p "
                                "where p.IDDISP = :iddisp and p.IDOFTEHNICA = a.ID)"));
        q.set("iddisp", d.nrDisp);
        q.execute();
    }
}

} // namespace sales
