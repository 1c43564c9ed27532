// The item card's dependent rows: inserted under the code now shown; for a
// modified item the rows of the code as loaded are replaced (the supplier
// prices reconciled so that stored rows keep their keys).

#include "catalog/item_card_rows.h"
#include "platform/db/query.h"

#include <QVariant>
#include <cmath>

namespace catalog {

namespace {

// The inserts below key their rows by this trimmed code, while the deletes for a modified item go
// by the code as loaded, so a rename moves the rows from one to the other.
QString codNou(const FisaArticol& f)
{
    return f.cod.trimmed();
}

// A parameter cannot stand for a table name, so the name goes into the SQL text and callers must
// pass fixed names only; the code itself is bound. Finding no rows is not an error.
void stergeDupaCod(platform::db::Transaction& tr, const QString& tabela, const QString& cod)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from %1 where IDPROD = :cod").arg(tabela));
    q.set("cod", cod);
    q.execute();
}

// The class fields and the revision come from the card and repeat on each row; the rest comes from
// the grid row. An empty grid writes nothing.
void scrieGenerator(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into GOOGLE (DENUMIRE, CODCLASA, IDCLASA, IDPROD, PARAMETRU, IDPARAM, VALOARE, CODPROPUS, PREFIX, "
                            "SUFIX, LUNGIME, TIP, COMP, COMPDEN, REVIZIE) values (:DENUMIRE, :CODCLASA, :IDCLASA, :IDPROD, "
                            ":PARAMETRU, :IDPARAM, :VALOARE, :CODPROPUS, :PREFIX, :SUFIX, :LUNGIME, :TIP, :COMP, :COMPDEN, :REVIZIE)"));
    for (const RandGenerator& r : f.generator) {
        q.set("DENUMIRE", f.denumireClasa.trimmed());
        q.set("CODCLASA", f.codClasa.trimmed());
        q.set("IDCLASA", f.idClasa);
        q.set("IDPROD", codNou(f));
        q.set("PARAMETRU", r.parametru.trimmed());
        q.set("IDPARAM", r.idParam);
        q.set("VALOARE", r.valoare.trimmed());
        q.set("CODPROPUS", r.codPropus.trimmed());
        q.set("PREFIX", r.prefix.trimmed());
        q.set("SUFIX", r.sufix.trimmed());
        q.set("LUNGIME", r.lungime);
        q.set("TIP", r.tip);
        q.set("COMP", r.componenta);
        q.set("COMPDEN", r.compDen);
        // The revision is held as a double and stored whole; in the default rounding mode halves
        // go to the even neighbour, so 2.5 is written as 2 and 3.5 as 4.
        q.set("REVIZIE", static_cast<qint64>(std::nearbyint(f.revizieClasa)));
        q.execute();
    }
}

// Rows already stored under "Cod articol generat" are replaced by the grid's.
void rescrieGenerator(const FisaArticol& f, platform::db::Transaction& tr)
{
    const QString generat = f.codArticolGenerat.trimmed();
    // These rows are found by the generated code, not by the code as loaded. Without a generated
    // code nothing is deleted and the grid's rows are just inserted.
    if (!generat.isEmpty())
        stergeDupaCod(tr, QStringLiteral("GOOGLE"), generat);
    scrieGenerator(f, tr);
}

void scrieGrupe(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into PGRUPA (IDGRUPA, IDPROD) values (:IDGRUPA, :IDPROD)"));
    for (const RandGrupa& r : f.grupe) {
        q.set("IDGRUPA", r.idGrupa);
        q.set("IDPROD", codNou(f));
        q.execute();
    }
}

void scrieParametri(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into PARAMETRIIPROD (IDPROD, DENUMIRE, VALOARE, POZITIA) values (:IDPROD, :DENUMIRE, :VALOARE, :POZITIA)"));
    int n = 0;
    for (const RandParametruArticol& r : f.parametri) {
        q.set("IDPROD", codNou(f));
        q.set("DENUMIRE", r.parametru);
        q.set("VALOARE", r.valoare);
        // Positions start at 1 and follow the grid's order, so three parameters get 1, 2 and 3;
        // the row order in the vector is therefore data to preserve.
        q.set("POZITIA", ++n);
        q.execute();
    }
}

void scrieCaracCpv(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into CARACCPVPROD (IDPROD, IDCOD) values (:IDPROD, :IDCOD)"));
    for (const RandCaracCpv& r : f.caracCpv) {
        q.set("IDPROD", codNou(f));
        q.set("IDCOD", r.idCod);
        q.execute();
    }
}

// Only the ids are stored; the account and warehouse names kept in the row serve the display and
// are not written here.
void scrieContare(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into CONTARIPRODUSE (IDPROD, IDGESTIUNE, CONTRECEPTIE, CONTCONSUM, CONTTRANSFER, CONTVENIT, "
                            "CONTPRODUCTIE, CONTGESTPROD, CONTCLASIFICARE, CENTRUCOST) values (:IDPROD, :IDGESTIUNE, :CONTRECEPTIE, "
                            ":CONTCONSUM, :CONTTRANSFER, :CONTVENIT, :CONTPRODUCTIE, :CONTGESTPROD, :CONTCLASIFICARE, :CENTRUCOST)"));
    for (const RandContare& r : f.contare) {
        q.set("IDPROD", codNou(f));
        q.set("IDGESTIUNE", r.idGestiune);
        q.set("CONTRECEPTIE", r.contReceptie);
        q.set("CONTCONSUM", r.contConsum);
        q.set("CONTTRANSFER", r.contTransfer);
        q.set("CONTVENIT", r.contVenit);
        q.set("CONTPRODUCTIE", r.contProductie);
        q.set("CONTGESTPROD", r.contGestProd);
        q.set("CONTCLASIFICARE", r.contClasificare);
        q.set("CENTRUCOST", r.centruCost);
        q.execute();
    }
}

// Binds the parameters that the insert and the update share, under the same names in both
// statements. The operator, date and time are left to the caller, because their source depends on
// whether the row is already stored.
void legaPret(platform::db::Query& q, const FisaArticol& f, const RandPretFurnizor& r)
{
    q.set("IDPARTENER", r.idPartener);
    q.set("PRETINLEI", r.lei);
    q.set("EURO", r.euro);
    q.set("PRETPERKGRON", r.leiPeKg);
    q.set("PRETPERKGEURO", r.euroPeKg);
    q.set("BAZAPRET", r.bazaPret);
    q.set("NRZILELIV", r.nrZileLiv);
    q.set("CANTMIN", r.cantMin);
    q.set("CANTMAX", r.cantMax);
    q.set("IMPLICIT", r.implicit);
    q.set("IDPROD", codNou(f));
}

// The two place markers let one text serve both saves: filled with empty strings it is the plain
// insert, filled with ", UPG" and ", 'T'" it also writes the mark. Both must be filled together,
// or the column and value lists differ in length.
const QString insertPret = QStringLiteral(
    "insert into PRETCATALOG (IDPARTENER, PRETINLEI, EURO, PRETPERKGRON, PRETPERKGEURO, BAZAPRET, NRZILELIV, CANTMIN, CANTMAX, "
    "IMPLICIT, IDPROD, OPERATOR, DATAOP, ORAOP%1) values (:IDPARTENER, :PRETINLEI, :EURO, :PRETPERKGRON, :PRETPERKGEURO, :BAZAPRET, "
    ":NRZILELIV, :CANTMIN, :CANTMAX, :IMPLICIT, :IDPROD, :OPERATOR, :DATAOP, :ORAOP%2)");

// The row's idPretCatalog is not consulted here, so each grid row becomes a new stored row with
// the stamp of this save, even if it carries the key of another item's price.
void scriePreturiNoi(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    platform::db::Query q(tr);
    q.setSql(insertPret.arg(QString(), QString()));
    for (const RandPretFurnizor& r : f.preturi) {
        legaPret(q, f, r);
        q.set("OPERATOR", st.utilizator);
        q.set("DATAOP", st.azi);
        q.set("ORAOP", st.acum);
        q.execute();
    }
}

// Mark and sweep: rows kept in the grid are updated in place (their keys stay),
// new rows inserted, and the rows left unmarked (removed from the grid) deleted.
void reconciliazaPreturi(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    platform::db::Query q(tr);
    // Marks left by an earlier save are cleared first; otherwise a row since removed from the grid
    // would still carry its 'T' and escape the delete at the end.
    q.setSql(QStringLiteral("update PRETCATALOG set UPG = null where IDPROD = :cod"));
    q.set("cod", f.codInitial);
    q.execute();
    platform::db::Query upd(tr), ins(tr);
    // Setting IDPROD moves a kept row to the new code on a rename, and the mark protects it from
    // the final delete when the code has not changed.
    upd.setSql(QStringLiteral("update PRETCATALOG set IDPARTENER=:IDPARTENER, PRETINLEI=:PRETINLEI, EURO=:EURO, PRETPERKGRON=:PRETPERKGRON, "
                              "PRETPERKGEURO=:PRETPERKGEURO, BAZAPRET=:BAZAPRET, CANTMIN=:CANTMIN, CANTMAX=:CANTMAX, IMPLICIT=:IMPLICIT, "
                              "IDPROD=:IDPROD, NRZILELIV=:NRZILELIV, UPG='T', OPERATOR=:OPERATOR, DATAOP=:DATAOP, ORAOP=:ORAOP "
                              "where IDPRETCATALOG = :IDPRETCATALOG"));
    // New rows are inserted already marked, since under an unchanged code the final delete would
    // otherwise remove them at once.
    ins.setSql(insertPret.arg(QStringLiteral(", UPG"), QStringLiteral(", 'T'")));
    for (const RandPretFurnizor& r : f.preturi) {
        // A key of 0 means the row is not stored yet and selects the insert. With keys 7, 8 and 9
        // stored and a grid of 7, 9 and one row with key 0, rows 7 and 9 are updated, one is
        // inserted and 8 is deleted below.
        platform::db::Query& s = r.idPretCatalog != 0 ? upd : ins;
        legaPret(s, f, r);
        if (r.idPretCatalog != 0) {
            s.set("IDPRETCATALOG", r.idPretCatalog);
            // A stored row keeps the stamp it carries, which may be null, so saving the card does
            // not by itself count as a price change.
            s.setVariant("OPERATOR", r.operatorPret);
            s.setVariant("DATAOP", r.dataPret);
            s.setVariant("ORAOP", r.oraPret);
        } else {
            s.set("OPERATOR", st.utilizator);
            s.set("DATAOP", st.azi);
            s.set("ORAOP", st.acum);
        }
        s.execute();
    }
    // This must run after the loop, once the kept rows have their marks; run earlier, it would
    // delete all the stored prices of the item.
    q.setSql(QStringLiteral("delete from PRETCATALOG where IDPROD = :cod and UPG is null"));
    q.set("cod", f.codInitial);
    q.execute();
}

// Suppliers and customers have separate tables with the same columns, so one statement serves
// both, with the table name put into its text. Rows are numbered from 1 in grid order.
void scrieCoduriExterne(const FisaArticol& f, platform::db::Transaction& tr, const QString& tabela,
                        const std::vector<RandCodExtern>& randuri)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into %1 (IDPROD, POZITIA, IDPARTENER, CODBARE, CODEXTERN, IDUM, PARITATE, CANTITATE, DENPROD) "
                            "values (:IDPROD, :POZITIA, :IDPARTENER, :CODBARE, :CODEXTERN, :IDUM, :PARITATE, :CANTITATE, :DENPROD)")
                 .arg(tabela));
    int n = 0;
    for (const RandCodExtern& r : randuri) {
        q.set("IDPROD", codNou(f));
        q.set("POZITIA", ++n);
        q.set("IDPARTENER", r.idPartener);
        q.setVariant("CODBARE", r.codBare);
        q.setVariant("CODEXTERN", r.codExtern);
        q.setVariant("IDUM", r.idUm);
        q.setVariant("PARITATE", r.paritate);
        q.setVariant("CANTITATE", r.cantitate);
        q.setVariant("DENPROD", r.denProd);
        q.execute();
    }
}

void scrieServicii(const FisaArticol& f, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into SERVARTICOLE (IDSERV, IDPROD, VALOARE) values (:IDSERV, :IDPROD, :VALOARE)"));
    for (const RandServiciuTerti& r : f.servicii) {
        q.set("IDSERV", r.idServ);
        q.set("IDPROD", codNou(f));
        q.set("VALOARE", r.valoare);
        q.execute();
    }
}

} // namespace

// A new item has only inserts. For a modified one each delete comes before its insert: with an
// unchanged code, a later delete would take the fresh rows too. Nothing is committed here, so a
// failure in any step leaves the caller to roll back the whole set.
void ScrieRanduriDependente(const FisaArticol& f, platform::db::Transaction& tr, const Stampila& st)
{
    if (f.mod == 1) {
        scrieGenerator(f, tr);
        scrieGrupe(f, tr);
        scrieCaracCpv(f, tr);
        scrieContare(f, tr);
        scriePreturiNoi(f, tr, st);
        scrieParametri(f, tr);
        scrieCoduriExterne(f, tr, QStringLiteral("CODURIEXTERNE"), f.coduriFurnizori);
        scrieCoduriExterne(f, tr, QStringLiteral("CODURIEXTERNEC"), f.coduriClienti);
        scrieServicii(f, tr);
        return;
    }
    // Rows still stand under the code as loaded, which may differ from the one now shown, so the
    // deletes need this value and the card must keep it unchanged until the save ends.
    const QString vechi = f.codInitial;
    stergeDupaCod(tr, QStringLiteral("PGRUPA"), vechi);
    scrieGrupe(f, tr);
    stergeDupaCod(tr, QStringLiteral("PARAMETRIIPROD"), vechi);
    scrieParametri(f, tr);
    stergeDupaCod(tr, QStringLiteral("CARACCPVPROD"), vechi);
    scrieCaracCpv(f, tr);
    stergeDupaCod(tr, QStringLiteral("CONTARIPRODUSE"), vechi);
    scrieContare(f, tr);
    // Prices are not deleted and inserted again like the other grids, because that would give the
    // stored rows new keys.
    reconciliazaPreturi(f, tr, st);
    stergeDupaCod(tr, QStringLiteral("CODURIEXTERNE"), vechi);
    stergeDupaCod(tr, QStringLiteral("CODURIEXTERNEC"), vechi);
    scrieCoduriExterne(f, tr, QStringLiteral("CODURIEXTERNE"), f.coduriFurnizori);
    scrieCoduriExterne(f, tr, QStringLiteral("CODURIEXTERNEC"), f.coduriClienti);
    rescrieGenerator(f, tr);
    stergeDupaCod(tr, QStringLiteral("SERVARTICOLE"), vechi);
    scrieServicii(f, tr);
}

} // namespace catalog
