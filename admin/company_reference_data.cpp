/*
 * Reads tab-separated reference lists from the Qt resources and writes them to the business
 * database in one transaction. RanduriReferinta cuts a file into rows of equal width,
 * PlanConturiReferinta links such rows into an account tree, and the two loaders below turn rows
 * into statements. IncarcaDateReferinta runs the sequence: the chart, a stored procedure, then the
 * plain lists. A missing or malformed file raises DbError and rolls the load back.
 */
#include "admin/company_reference_data.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/generator_values.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace admin {

std::vector<QStringList> RanduriReferinta(const QString& fisier)
{
    QFile f(QStringLiteral(":/db/reference/") + fisier);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::db::DbError(0, QStringLiteral("Lipseste lista de referinta %1").arg(fisier));
    // Empty lines drop out here, so the line number in the error below counts only the remaining
    // lines, with the header as 1.
    const QStringList linii = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::vector<QStringList> out;
    if (linii.isEmpty())
        return out;
    // The header fixes the width: callers index the cells unchecked, so a row with a missing or
    // extra tab must stop here.
    const qsizetype coloane = linii.front().split(QLatin1Char('\t')).size();
    for (qsizetype i = 1; i < linii.size(); ++i) {
        QStringList r = linii[i].split(QLatin1Char('\t'));
        if (r.size() != coloane)
            throw platform::db::DbError(0, QStringLiteral("Linia %1 din %2 nu are %3 coloane").arg(i + 1).arg(fisier).arg(coloane));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<ContReferinta> PlanConturiReferinta()
{
    std::vector<ContReferinta> plan;
    // Holds positions rather than pointers, because push_back may move the elements of plan.
    QHash<QString, std::size_t> dupaSimbol;
    for (const QStringList& r : RanduriReferinta(QStringLiteral("plan_conturi.tsv"))) {
        ContReferinta c;
        c.simbol = r[0];
        c.denumire = r[1];
        c.tip = r[2];
        // Symbol 4111 gives class 4 and group 41.
        c.clasa = c.simbol.left(1).toInt();
        c.grupa = c.simbol.left(2).toInt();
        // The parent must already have been read: the file has to list 411 before 4111, otherwise
        // 4111 stays at the root. Longer symbols also hang directly under their first three
        // characters.
        if (c.simbol.size() > 3 && dupaSimbol.contains(c.simbol.left(3))) {
            c.parinte = c.simbol.left(3);
            plan[dupaSimbol.value(c.parinte)].areAnalitice = true;
        }
        dupaSimbol.insert(c.simbol, plan.size());
        plan.push_back(c);
    }
    return plan;
}

namespace {

int numar(platform::db::Database& db, platform::db::Transaction& tr, const QString& sql)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.open();
    return q.field(0).asInt();
}

void incarcaPlanConturi(platform::db::Database& db, platform::db::Transaction& tr)
{
    // A single existing account leaves the chart alone: ids are drawn anew from the generator, so
    // a second pass would insert the accounts under other ids.
    if (numar(db, tr, QStringLiteral("select count(*) from NCONT")) > 0)
        return;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("insert into NCONT (IDCONT,DENCONT,DENUMIRE,TIPCONT,CLASA,GRUPA,PARINTE,FELCONT,NRANALITIC,"
                            "NIVEL,CODSAFT,ISSAFT) values (:IDCONT,:DENCONT,:DENUMIRE,:TIPCONT,:CLASA,:GRUPA,:PARINTE,"
                            ":FELCONT,0,:NIVEL,:CODSAFT,1)"));
    // Ids by symbol. A parent is named only if it comes earlier in the plan, so its id is here
    // before a child asks for it.
    QHash<QString, int> iduri;
    for (const ContReferinta& c : PlanConturiReferinta()) {
        const int id = shell::ValoareGenerator(QStringLiteral("idcont"), db, tr, 1);
        iduri.insert(c.simbol, id);
        q.set(QStringLiteral("IDCONT"), id);
        q.set(QStringLiteral("DENCONT"), c.simbol);
        q.set(QStringLiteral("DENUMIRE"), c.denumire);
        q.set(QStringLiteral("TIPCONT"), c.tip);
        q.set(QStringLiteral("CLASA"), c.clasa);
        q.set(QStringLiteral("GRUPA"), c.grupa);
        q.set(QStringLiteral("PARINTE"), c.parinte.isEmpty() ? 0 : iduri.value(c.parinte));
        q.set(QStringLiteral("FELCONT"), c.areAnalitice ? "P" : "F");
        q.set(QStringLiteral("NIVEL"), c.parinte.isEmpty() ? 0 : 1);
        q.set(QStringLiteral("CODSAFT"), c.simbol);
        q.execute();
    }
}

// "update or insert" by key: reruns refresh names and add new codes.
void incarcaLista(platform::db::Database& db, platform::db::Transaction& tr, const QString& fisier, const QString& tabela,
                  const QStringList& coloane, const QString& cheie, const QStringList& coloaneNumerice = {})
{
    QStringList parametri;
    for (const QString& c : coloane)
        parametri << QLatin1Char(':') + c;
    platform::db::Query q(tr);
    // Columns outside the list keep their value when the key already exists. Table and column
    // names are pasted into the text, so they must stay constants of the code.
    q.setSql(QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
                 .arg(tabela, coloane.join(QLatin1Char(',')), parametri.join(QLatin1Char(',')), cheie));
    for (const QStringList& r : RanduriReferinta(fisier)) {
        // Cells are taken by position, so coloane must follow the file's column order. Every
        // parameter is set again for each row, so nothing carries over from the row before.
        for (int i = 0; i < coloane.size(); ++i) {
            if (r[i].isEmpty())
                q.setNull(coloane[i]);
            else if (coloaneNumerice.contains(coloane[i]))
                q.set(coloane[i], r[i].toInt());
            else
                q.set(coloane[i], r[i]);
        }
        q.execute();
    }
}

} // namespace

void IncarcaDateReferinta(platform::db::Database& db)
{
    platform::db::Transaction tr(db);
    try {
        incarcaPlanConturi(db, tr);
        // the chart's flags (partners, fixed assets, payment instruments) and currencies
        platform::db::Query baza(tr);
        baza.setSql(QStringLiteral("execute procedure FILL_CHART_BASE_DATA"));
        baza.execute();
        baza.close();
        incarcaLista(db, tr, QStringLiteral("unitati_masura.tsv"), QStringLiteral("UMEFACTURA"),
                     {QStringLiteral("COD"), QStringLiteral("ROMANA"), QStringLiteral("ENGLEZA")}, QStringLiteral("COD"));
        incarcaLista(db, tr, QStringLiteral("judete.tsv"), QStringLiteral("JUDETNOU"),
                     {QStringLiteral("CODJUDET"), QStringLiteral("DENJUDET"), QStringLiteral("CODD394")},
                     QStringLiteral("CODJUDET"));
        incarcaLista(db, tr, QStringLiteral("tari.tsv"), QStringLiteral("TARI"),
                     {QStringLiteral("COD"), QStringLiteral("DENUMIRE")}, QStringLiteral("COD"));
        incarcaLista(db, tr, QStringLiteral("monede.tsv"), QStringLiteral("MONEDE"),
                     {QStringLiteral("SIMBOL"), QStringLiteral("DENUMIRE"), QStringLiteral("ZECIMALE")},
                     QStringLiteral("SIMBOL"), {QStringLiteral("ZECIMALE")});
        tr.commit();
    } catch (...) {
        // A failure can arrive when the transaction is no longer active, hence the test; the
        // caller then gets the original exception.
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
}

} // namespace admin
