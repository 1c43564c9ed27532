/*
 * Keeps two month-end runs of one kind from overlapping by holding row locks in an open
 * transaction. GardaInchidere takes the locks when built and gives them up when destroyed, and
 * IncepeInchiderea wraps it for callers that want a message and a null pointer on refusal. The
 * caller must keep the returned pointer for the whole run.
 */
#include "ledger/month_end_guard.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"

namespace ledger {

namespace {

// Another holder of the row may show up as any of these three codes; other errors keep their own
// text.
bool blocataDeAltul(const std::exception& e)
{
    const auto* d = dynamic_cast<const platform::db::DbError*>(&e);
    return d && (d->hasCode(platform::db::codes::lockConflict) || d->hasCode(platform::db::codes::deadlock)
                 || d->hasCode(platform::db::codes::updateConflict));
}

} // namespace

QString MesajInchidereInCurs()
{
    return QStringLiteral("Operatia este in curs la alt utilizator al societatii. Reluati-o dupa ce acesta termina.");
}

GardaInchidere::GardaInchidere(platform::db::Database& db, const QStringList& blocari, const QString& operatorNume)
    : tr_(std::make_unique<platform::db::Transaction>(db))
{
    try {
        platform::db::Query q(*tr_);
        // The update is left uncommitted on purpose: the open transaction is what holds the row.
        q.setSql(QStringLiteral("update BLOCARE_INCHIDERI set OPERATOR=:operator where DENUMIRE=:denumire"));
        for (const QString& b : blocari) {
            q.set("operator", operatorNume);
            q.set("denumire", b);
            q.execute();
            if (q.rowsAffected() == 0) {
                // a database whose rows were lost: make the row, locked the same way
                platform::db::Query ins(*tr_);
                ins.setSql(QStringLiteral("insert into BLOCARE_INCHIDERI (DENUMIRE, OPERATOR) values (:denumire, :operator)"));
                ins.set("denumire", b);
                ins.set("operator", operatorNume);
                ins.execute();
            }
        }
        obtinuta_ = true;
    } catch (const std::exception& e) {
        motiv_ = blocataDeAltul(e) ? MesajInchidereInCurs() : shell::MesajEroareBD(e);
        // If the second of two locks fails, this also releases the first, so nothing stays half
        // taken.
        tr_->rollBackOrDrop();
    }
}

GardaInchidere::~GardaInchidere()
{
    // Rolling back ends the lock and also undoes the operator's name and any row inserted above.
    if (tr_->inTransaction())
        tr_->rollBackOrDrop();
}

std::unique_ptr<GardaInchidere> IncepeInchiderea(platform::db::Database& db, const QStringList& blocari,
                                                 const QString& operatorNume, shell::Mesaje& mesaje,
                                                 const QString& titlu)
{
    auto g = std::make_unique<GardaInchidere>(db, blocari, operatorNume);
    if (g->obtinuta())
        return g;
    mesaje.eroare(titlu, g->motiv());
    return nullptr;
}

} // namespace ledger
