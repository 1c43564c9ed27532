/*
 * Deletes an account in two phases. The first, on the read transaction, finds the account, its
 * parent mark and its use in the monthly journals; the second, reached only after the refusals and
 * the question, deletes its rows on the write transaction. The audit entry comes last, once the
 * deletion has succeeded.
 */
#include "setup/account_delete.h"
#include "setup/month_charts.h"
#include "shell/core/read_scope.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/write_pattern.h"

namespace setup {

namespace {

using platform::db::Query;

const QString kTitlu = QStringLiteral("Planul de conturi");

// Counts the month's journal lines that have the account on the debit or the credit side; one is
// enough to block the deletion.
bool usedInJournal(platform::db::Database& db, platform::db::Transaction& tr, const QString& suffix, int idCont)
{
    Query q(tr);
    // Table names cannot be bound as parameters, so they are put into the text; the journal name
    // passes checkedIdentifier first.
    q.setSql(QStringLiteral("select count(*) from %1 j, %2 n where n.IDCONT = :IDCONT "
                            "and (j.IDCONTD = n.IDCONT or j.IDCONTC = n.IDCONT)")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + suffix), monthChart(suffix)));
    q.set(QStringLiteral("IDCONT"), idCont);
    q.open();
    return q.field(0).asInt() > 0;
}

} // namespace

bool deleteAccount(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                   shell::Mesaje& mesaje, const shell::WorkingContext& ctx, int idCont)
{
    QString simbol, denumire;
    bool exists = false, parinte = false, folosit = false;
    const bool read = shell::readScoped(rTr, mesaje, QStringLiteral(" "), [&] {
        Query q(rTr);
        q.setSql(QStringLiteral("select DENCONT, DENUMIRE, FELCONT from NCONT where IDCONT = :IDCONT"));
        q.set(QStringLiteral("IDCONT"), idCont);
        q.open();
        // Set inside the callback because its return only leaves the lambda; the outer function
        // tests the flag afterwards.
        exists = !q.eof();
        if (!exists)
            return;
        simbol = q.field(QStringLiteral("DENCONT")).asString().trimmed();
        denumire = q.field(QStringLiteral("DENUMIRE")).asString().trimmed();
        parinte = q.field(QStringLiteral("FELCONT")).asString().trimmed() == QLatin1String("P");
        q.close();
        // a parent is refused before any month is looked at
        if (parinte)
            return;
        // Once a month is found to use the account, the remaining ones are passed over without a
        // query.
        for (const QString& s : monthSuffixes(db, rTr))
            if (!folosit && usedInJournal(db, rTr, s, idCont))
                folosit = true;
    });
    // An account that is no longer in NCONT ends here without a message of its own.
    if (!read || !exists)
        return false;
    if (parinte) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul are analitice . Nu poate fi sters"));
        return false;
    }
    if (folosit) {
        mesaje.eroare(kTitlu, QStringLiteral("Contul este folosit in JURNAL . Nu poate fi sters"));
        return false;
    }

    const QString intrebare = QStringLiteral("Sigur sterg contul : \"%1 - %2\"").arg(simbol, denumire);
    if (!mesaje.confirma(kTitlu, intrebare, 1))
        return false;

    // All the deletes run inside one ScrieInBaza call, so an error in one table makes the whole
    // deletion report false.
    const bool deleted = shell::ScrieInBaza(wTr, mesaje, QStringLiteral(" "), [&] {
        // The months are listed again on the write transaction, not carried over from the check,
        // so the deletes follow the list as this transaction sees it.
        const QStringList luni = lockedMonthSuffixes(db, wTr);
        Query q(wTr);
        QStringList tables{QStringLiteral("CONTURIVALUTA"), QStringLiteral("NCONT")};
        for (const QString& s : luni)
            tables << monthChart(s);
        // The same statement serves each table, with the currency row first, then the master row,
        // then the months.
        for (const QString& t : tables) {
            q.setSql(QStringLiteral("delete from %1 where IDCONT = :IDCONT").arg(t));
            q.set(QStringLiteral("IDCONT"), idCont);
            q.execute();
        }
    });
    if (!deleted)
        return false;
    // Uses the symbol and name read before the deletion, as the row can no longer supply them.
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, kTitlu, simbol, denumire,
                          QStringLiteral("Stergere"), db, wTr);
    return true;
}

} // namespace setup
