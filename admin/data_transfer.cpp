/*
 * Copies selected tables from one company database to another, matching columns by name so that
 * the two structures may differ. TransferaDate runs a fixed series of steps, each described by a
 * Pas and carried out by copiazaPasul, which reads the source rows into memory and then inserts
 * them one by one. Each row has its own transaction, so rows already copied stay even if a later
 * step throws. One RezultatTransfer passes through the steps and sums their counts.
 */
#include "admin/data_transfer.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/db/steps.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QVector>

namespace admin {

namespace {

struct Pas {
    const char* tabela;
    const char* sursa;
    QHash<QString, QString> inlocuiri;   // destination column -> source column
    const char* cerinta = nullptr;       // a procedure the source must have for this step
};

// Gives an empty set when the table does not exist, which copiazaPasul uses as its existence test.
// Names in the system tables are padded with blanks, hence the trim; the table name must match in
// case too.
QSet<QString> coloaneleTabelei(platform::db::Transaction& tr, const QString& tabela)
{
    QSet<QString> out;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select trim(RDB$FIELD_NAME) as C from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :t"));
    q.set("t", tabela);
    for (q.open(); !q.eof(); q.next())
        out.insert(q.field("C").asString());
    return out;
}

bool existaProcedura(platform::db::Transaction& tr, const char* nume)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) as N from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :p"));
    q.set("p", QLatin1String(nume));
    q.open();
    return q.field("N").asInt() > 0;
}

void copiazaPasul(platform::db::Database& sursa, platform::db::Database& destinatie, const Pas& pas,
                  const ProgresTransfer& progres, RezultatTransfer& r)
{
    const QString tabela = QLatin1String(pas.tabela);
    platform::db::Transaction citire(sursa);
    // A source without the table or the required procedure skips the step silently, and neither
    // counter changes.
    if (!coloaneleTabelei(citire, tabela).size() || (pas.cerinta && !existaProcedura(citire, pas.cerinta)))
        return;
    platform::db::Transaction scriere(destinatie);
    const QSet<QString> dest = coloaneleTabelei(scriere, tabela);
    // Ends the transaction used for the column lookup; the same object is started again for each
    // row below.
    scriere.rollBackOrDrop();

    // every source row first, as the copy writes in another database
    platform::db::Query q(citire);
    q.setSql(QString::fromLatin1(pas.sursa));
    q.open();
    QVector<QString> coloane;   // destination column, in the source's order
    QVector<int> index;
    for (int i = 0; i < q.columnCount(); ++i) {
        const QString c = q.columnName(i).toUpper();
        // Only columns the destination also has are copied. Replaced columns wait for the next
        // loop, and when a join yields a name twice the first one wins. The lists coloane and
        // index stay parallel.
        if (dest.contains(c) && !pas.inlocuiri.contains(c) && !coloane.contains(c)) {
            coloane << c;
            index << i;
        }
    }
    // In the INART step, a lot with intrari 10 and iesiri 7 has STOC 3, and that 3 is written to
    // CANTITATE in place of the lot's own value.
    for (auto it = pas.inlocuiri.cbegin(); it != pas.inlocuiri.cend(); ++it)
        if (dest.contains(it.key())) {
            coloane << it.key();
            index << q.columnIndex(it.value());
        }
    QVector<QVariantList> randuri;
    for (; !q.eof(); q.next()) {
        QVariantList v;
        // A negative index means there is no source column to read, and 0 is written instead.
        for (int i : index)
            v << (i < 0 ? QVariant(0) : q.field(i).value());
        randuri << v;
    }
    q.close();
    citire.rollBackOrDrop();

    QStringList nume, parametri;
    for (int i = 0; i < coloane.size(); ++i) {
        nume << platform::db::checkedIdentifier(coloane[i]);
        parametri << QStringLiteral(":p%1").arg(i);
    }
    platform::db::Query ins(scriere);
    const QString sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, nume.join(u','), parametri.join(u','));
    for (int n = 0; n < randuri.size(); ++n) {
        // Called before the insert and outside the try, so the position also counts rows that are
        // then skipped, and an exception from the callback ends the transfer.
        if (progres)
            progres(n + 1, randuri.size());
        try {
            // A transaction per row keeps a refused row from undoing the ones before it.
            scriere.start();
            ins.setSql(sql);
            for (int i = 0; i < coloane.size(); ++i)
                ins.setVariant(QStringLiteral("p%1").arg(i), randuri[n][i]);
            ins.execute();
            scriere.commit();
            ++r.copiate;
        } catch (const std::exception&) {
            // a row the destination refuses is skipped, as the copy has always done
            scriere.rollBackOrDrop();
            ++r.sarite;
        }
    }
}

} // namespace

void DeschideBazaFirmei(platform::db::Database& db, const QString& cale)
{
    if (db.isOpen())
        db.close();
    db.reopen(cale.trimmed());
    platform::db::applySteps(db, QStringLiteral("company"));
}

RezultatTransfer TransferaDate(platform::db::Database& sursa, platform::db::Database& destinatie, const ProgresTransfer& progres)
{
    RezultatTransfer r;
    copiazaPasul(sursa, destinatie, {"GESTIONAR", "select  * from GESTIONAR ", {}}, progres, r);
    {
        // The delete is one statement, all or nothing: if it is refused, the old accounts remain,
        // and source rows that clash with them count as skipped.
        platform::db::Transaction tr(destinatie);
        try {
            tr.start();
            platform::db::Query q(tr);
            q.setSql(QStringLiteral(" delete from NCONT "));
            q.execute();
            tr.commit();
        } catch (const std::exception&) {
            // accounts other rows still name stay; the copy goes on over them
            tr.rollBackOrDrop();
        }
    }
    copiazaPasul(sursa, destinatie, {"NCONT", "select  * from NCONT ", {}}, progres, r);
    // every lot, a fully issued one too (with 0 in stock)
    copiazaPasul(sursa, destinatie,
                 {"INART", "select a.*,b.intrari-b.iesiri as stoc from inart a, INTEROGARESTOCURINEW1(0,0) b where a.id=b.id  ",
                  {{QStringLiteral("CANTITATE"), QStringLiteral("STOC")}}, "INTEROGARESTOCURINEW1"},
                 progres, r);
    // Only unarchived rows with something left are read. With CANTITATE 10 and cantramasa 4, the
    // copy gets 4 in both CANTITATE and CANTRAM, so it starts as an order for the remainder.
    copiazaPasul(sursa, destinatie,
                 {"COMENZICLIENTI",
                  "select a.*,b.cantramasa as cantramn,b.ramasfactron ,b.ramasfacteur,b.ramaslivron,b.ramasliveur from "
                  "comenziclienti a ,INTEROGREZOLVCOM1(0) b where a.id=b.id and a.arhivat=0 and b.cantramasa>0   ",
                  {{QStringLiteral("CANTITATE"), QStringLiteral("CANTRAMN")}, {QStringLiteral("CANTIES"), QString()},
                   {QStringLiteral("CANTRAM"), QStringLiteral("CANTRAMN")}},
                  "INTEROGREZOLVCOM1"},
                 progres, r);
    return r;
}

} // namespace admin
