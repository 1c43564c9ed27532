/*
 * Brings delivery dispositions into an invoice being edited and takes them out again.
 * preiaDispozitii works in three steps: it commits the chosen ids to DISPTEMPPREL, reads the lines
 * of the rows not yet marked ISPRELUAT, then sets that mark so the same lines are not returned
 * again. The other functions list those rows, delete one, or rebuild them for a reopened invoice.
 * Everything is tied to the invoice by its temporary key, idDocTmp, since the final id may not
 * exist yet.
 */
#include "sales/invoice_dispositions_takeover.h"

#include "platform/db/query.h"
#include "sales/invoice_prices.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

namespace sales {

namespace {

// One unit of the take-over; an error shows a blank title with the server text.
bool unitate(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const std::function<void(platform::db::Query&)>& lucru)
{
    // Begin, work and commit all sit inside the try, so a failure in any of them ends with the
    // same message and a false result.
    try {
        shell::IncepeTranzactie(wTr, true);
        platform::db::Query q(wTr);
        lucru(q);
        shell::CommitTranzactie(wTr, false);
        return true;
    } catch (const std::exception& e) {
        // The begin itself may have failed, so the transaction is tested before it is rolled back.
        // This happens ahead of the message, so the transaction does not stay open while the
        // message is shown.
        if (wTr.inTransaction())
            wTr.rollBackOrDrop();
        mesaje.eroare(QStringLiteral(" "), shell::MesajEroareServer(e));
        return false;
    }
}

// The blank line arrives by value, already carrying its defaults such as the VAT rate; fields not
// assigned here keep what it brought.
LinieMarfa linieDinDispozitie(platform::db::Query& q, LinieMarfa l)
{
    l.codArticol = q.field("IDPROD").asString().trimmed();
    l.denumire = q.field("DENUMIRE").asString();
    l.codBare = q.field("CODBARE").asString().trimmed();
    l.cantitate = q.field("CANTITATE").asDouble();
    l.pretUnitar = q.field("PRETUNITAR").asDouble();
    // The amounts follow from the stock row's unit price and are not rounded here: price 10,
    // quantity 3 and rate 19 give 30 net, 5.70 VAT and 35.70 in total.
    l.valoareFtva = l.pretUnitar * l.cantitate;
    l.valoareTva = l.valoareFtva * l.tva.cota / 100;
    l.valoareCtva = l.valoareFtva + l.valoareTva;
    l.idStocIn = q.field("IDSTOCIN").asInt();
    l.idGestiune = q.field("IDGESTIONAR").asInt();
    l.idLocatie = q.field("IDLOCATIE").asInt();
    l.locatia = q.field("LOCATIA").asString().trimmed();
    l.idContGest = q.field("IDGESTCONT").asInt();
    l.contGest = q.field("DENCONT").asString().trimmed();
    l.idUm = q.field("IDUM").asInt();
    l.um = q.field("UM").asString().trimmed();
    l.atribut2 = q.field("ATRIBUT2").asString().trimmed();
    l.idArtCom = q.field("IDPRODSERIE").asInt();
    l.isDisp = true;
    l.idDisp = q.field("IDDISP").asInt();
    // Both ids point to the OUTART row the disposition created, so the line refers to an existing
    // issue instead of asking for a new one.
    l.idIndexDisp = l.idIndexOut = q.field("IDINDEXOUT").asInt();
    l.idIesTmp = 0;
    return l;
}

// A line that delivers a customer-order position: its links, its text and the order's price.
void dinComanda(platform::db::Transaction& rTr, const Factura& f, LinieMarfa& l, int idIndexComClient, int nrComClient,
                int idRezCom)
{
    // The links are set before the lookup, so they remain even when the order position is not
    // found; the text and price then stay as they were.
    l.idIndexComClient = idIndexComClient;
    l.nrComClient = nrComClient;
    l.idRezCom = idRezCom;
    platform::db::Query c(rTr);
    c.setSql(QStringLiteral("select NRCOMCLIENT, POZITIA, PRETINLEI, PRETINEURO from COMENZICLIENTI where ID = :id"));
    c.set("id", idIndexComClient);
    c.open();
    if (c.eof())
        return;
    const QString nr = c.field("NRCOMCLIENT").asString().trimmed();
    l.observatii = nr + QStringLiteral(" Poz. ") + c.field("POZITIA").asString().trimmed();
    // Replaces the ATRIBUT2 that linieDinDispozitie copied from the stock row.
    l.atribut2 = nr;
    // An empty currency counts as RON. The flag selects both the kind of price and the column it
    // is read from, so the two choices have to change together.
    const bool lei = f.moneda.trimmed().isEmpty() || f.moneda.trimmed() == QLatin1String("RON");
    aplicaPretComanda(l, lei ? PretComanda::Lei : PretComanda::Valuta,
                      c.field(lei ? "PRETINLEI" : "PRETINEURO").asDouble(), f.curs);
}

} // namespace

QList<LinieMarfa> preiaDispozitii(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f,
                                  const QList<int>& dispozitii, const std::function<LinieMarfa()>& pozitieVida,
                                  shell::Mesaje& mesaje)
{
    if (dispozitii.isEmpty())
        return {};
    // This unit has to be committed before the select below, which runs on the other transaction
    // and would not see uncommitted rows.
    unitate(wTr, mesaje, [&](platform::db::Query& q) {
        // An id missing from DISPLIV inserts nothing, while the left join keeps a disposition
        // whose partner is not found.
        q.setSql(QStringLiteral("insert into DISPTEMPPREL (IDDOC, NRDISP, DATA, PARTENER) select :k, d.IDDISP, d.DATA, p.DENUMIRE "
                                "from DISPLIV d left join PARTENERI p on p.IDPARTENER = d.IDPARTENER where d.IDDISP = :id"));
        for (int id : dispozitii) {
            q.set("k", f.idDocTmp).set("id", id);
            q.execute();
        }
    });
    QList<LinieMarfa> linii;
    {
        shell::ReadScope rs(rTr);
        platform::db::Query q(rTr);
        // The inner joins drop a disposition line that lacks its issue, stock or product row; a
        // missing account or unit only leaves its text empty. The selection goes by key and mark,
        // not by the list of ids passed in.
        q.setSql(QStringLiteral(
            "select p.IDDISP, p.IDINDEXOUT, o.IDPROD, o.CODBARE, p.CANTITATE, o.IDINDEX as IDSTOCIN, i.PRETUNITAR, "
            "i.IDGESTIONAR, i.IDLOCATIE, i.LOCATIA, i.IDGESTCONT, i.ATRIBUT2, c.DENCONT, pr.DENUMIRE, pr.IDUM, pr.IDPRODSERIE, "
            "u.DENUMIRE as UM, o.IDINDEXCOMCLIENT, o.NRCOMCLIENT, o.IDREZOLVCOM "
            "from DISPTEMPPREL t join PDISPLIV p on p.IDDISP = t.NRDISP join OUTART o on o.ID = p.IDINDEXOUT "
            "join INART i on i.ID = o.IDINDEX join PRODUSE pr on pr.IDPROD = o.IDPROD "
            "left join NCONT c on c.IDCONT = i.IDGESTCONT left join UM u on u.IDUM = pr.IDUM "
            "where t.IDDOC = :k and t.ISPRELUAT is null order by p.IDDISP, p.POZITIA, p.ID"));
        q.set("k", f.idDocTmp);
        for (q.open(); !q.eof(); q.next()) {
            LinieMarfa l = linieDinDispozitie(q, pozitieVida());
            const int idCom = q.field("IDINDEXCOMCLIENT").asInt();
            if (idCom != 0)
                dinComanda(rTr, f, l, idCom, q.field("NRCOMCLIENT").asInt(), q.field("IDREZOLVCOM").asInt());
            linii << l;
        }
    }
    // The mark comes after the read because the select filters on it; set earlier, it would hide
    // the very lines being taken over. If this unit fails, the lines are still returned.
    unitate(wTr, mesaje, [&](platform::db::Query& q) {
        q.setSql(QStringLiteral("update  DISPTEMPPREL set ispreluat=:param where nrdisp=:NRDISP and iddoc=:iddoc "));
        for (int id : dispozitii) {
            q.set("param", QStringLiteral("T")).set("NRDISP", id).set("iddoc", f.idDocTmp);
            q.execute();
        }
    });
    return linii;
}

// ISPRELUAT is not tested, so dispositions already taken and those still waiting are both listed.
QList<DispozitieIncarcata> dispozitiiIncarcate(platform::db::Transaction& rTr, const QString& idDocTmp)
{
    QList<DispozitieIncarcata> r;
    shell::ReadScope rs(rTr);
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select * from disptempprel where iddoc=:iddoc "));
    q.set("iddoc", idDocTmp);
    for (q.open(); !q.eof(); q.next())
        r << DispozitieIncarcata{q.field("NRDISP").asInt(), q.field("DATA").asDate(), q.field("PARTENER").asString().trimmed()};
    return r;
}

bool stergeDispozitia(platform::db::Transaction& wTr, platform::db::Transaction& rTr, const Factura& f, int nrDisp,
                      shell::Mesaje& mesaje)
{
    // IDFACT is filled by marcheazaDispozitiiFacturate when the invoice is saved, so only a saved
    // invoice opened for modification can match here.
    if (f.mod == ModDeschidere::Modificare && f.idDoc != 0) {
        shell::ReadScope rs(rTr);
        platform::db::Query q(rTr);
        q.setSql(QStringLiteral("select 1 from DISPLIV where IDDISP = :id and IDFACT = :idfact"));
        q.set("id", nrDisp).set("idfact", f.idDoc);
        q.open();
        if (!q.eof()) {
            mesaje.eroare(QStringLiteral("Facturare"),
                          QStringLiteral("Dispozitia de livrare este facturata cu aceasta factura si nu poate fi scoasa din factura !!!"));
            return false;
        }
    }
    // Only the record under the key is deleted; goods lines already taken from the disposition are
    // not touched here.
    return shell::ScrieInBazaTacut(wTr, [&] {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("delete from DISPTEMPPREL where NRDISP = :n and IDDOC = :k"));
        q.set("n", nrDisp).set("k", f.idDocTmp);
        q.execute();
    });
}

void inregistreazaDispozitiiFacturii(platform::db::Transaction& wTr, const QString& idDocTmp, int idDoc)
{
    platform::db::Query q(wTr);
    // what the key held before this invoice goes
    q.setSql(QStringLiteral("delete from DISPTEMPPREL where IDDOC = :k"));
    q.set("k", idDocTmp);
    q.execute();
    // The 'T' keeps preiaDispozitii from returning lines the invoice already has. The rows are
    // still needed, because marcheazaDispozitiiFacturate goes through everything under the key at
    // the next save.
    q.setSql(QStringLiteral("insert into DISPTEMPPREL (IDDOC, NRDISP, DATA, PARTENER, ISPRELUAT) select :k, d.IDDISP, d.DATA, "
                            "p.DENUMIRE, 'T' from DISPLIV d left join PARTENERI p on p.IDPARTENER = d.IDPARTENER "
                            "where d.IDFACT = :iddoc"));
    q.set("k", idDocTmp).set("iddoc", idDoc);
    q.execute();
}

} // namespace sales
