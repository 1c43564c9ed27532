/*
 * Takes the first free number of an invoice series and marks it as allocated, in one transaction
 * with the series' counter. alocaNumarDinSerie reads a candidate, claims it through the
 * conditional update in marcheaza and commits. A lost claim or a lock conflict rolls back and
 * starts again with a fresh read, up to kIncercari times; an exhausted series or another error is
 * reported at once. marcheazaNumarAlocat instead marks a number already chosen, in the caller's
 * transaction.
 */
#include "sales/number_allocation.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

#include <QThread>

namespace sales {

namespace {

// Concurrent savers of one series meet on its row: each retry re-reads the
// first free number.
constexpr int kIncercari = 60;

// With doarLiber the update itself checks that the number is still free, so no gap is left between
// check and write: one affected row means the claim succeeded, none that it did not.
bool marcheaza(platform::db::Transaction& tr, int idNumar, const CerereNumar& c, bool doarLiber)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("update SERIIGENERATENEW set ISALOCAT=:param,IDPARTENER=:IDPARTENER,OPERATOR=:OPERATOR,"
                            "DATAOP=:DATAOP,ORAOP=:ORAOP,PARTENER=:PARTENER where id=:id") +
             (doarLiber ? QStringLiteral(" and ISALOCAT is null") : QString()));
    q.set("param", "T").set("IDPARTENER", c.idPartener).set("OPERATOR", c.operatorNume);
    q.set("DATAOP", c.acum.date()).set("ORAOP", c.acum.time()).set("PARTENER", c.partener).set("id", idNumar);
    q.execute();
    return q.rowsAffected() == 1;
}

// These codes mean another transaction is in the way, so a new attempt can succeed. An exception
// of another type makes the cast null and is not retried.
bool conflict(const std::exception& e)
{
    const auto* db = dynamic_cast<const platform::db::DbError*>(&e);
    namespace c = platform::db::codes;
    return db && (db->hasCode(c::lockConflict) || db->hasCode(c::deadlock) || db->hasCode(c::updateConflict));
}

} // namespace

// Overwrites an existing allocation too, and does not tell the caller whether a row matched.
// Nothing is committed here.
void marcheazaNumarAlocat(platform::db::Transaction& tr, int idNumar, const CerereNumar& c)
{
    marcheaza(tr, idNumar, c, false);
}

std::optional<NumarAlocat> alocaNumarDinSerie(platform::db::Transaction& wTr, const CerereNumar& c, shell::Mesaje& mesaje)
{
    for (int incercare = 0; incercare < kIncercari; ++incercare) {
        try {
            shell::IncepeTranzactie(wTr, true);
            NumarAlocat n;
            {
                // The block ends this query's life before the claim and the commit.
                platform::db::Query q(wTr);
                q.setSql(QStringLiteral("select first 1 ID, NRSERIE, SERIE from SERIIGENERATENEW where ID_SERIE=:ID_SERIE "
                                        "and isalocat is null and ISANULAT is null order by id"));
                q.set("ID_SERIE", c.idSerie);
                q.open();
                // No free number is left, so retrying would not help.
                if (q.eof()) {
                    shell::RollbackTranzactie(wTr, false);
                    mesaje.eroare(QStringLiteral("Korvane"), QStringLiteral("Nr. si seria aleasa din plaja de facturi nu mai este "
                                                                            "disponibila !!! Selectati alt de numar !!! "));
                    return std::nullopt;
                }
                n.id = q.field("ID").asInt();
                n.nr = q.field("NRSERIE").asString().trimmed();
                n.seria = q.field("SERIE").asString().trimmed();
            }
            if (!marcheaza(wTr, n.id, c, true)) {
                // taken meanwhile by a saver that committed first
                shell::RollbackTranzactie(wTr, false);
                continue;
            }
            bool intreg = false;
            // "0123" gives 123; "12A" or a number too large for an int leaves intreg false.
            const int nrCurent = n.nr.toInt(&intreg);
            // a number that is no whole number is still allocated; only the series' counter stays
            if (intreg) {
                platform::db::Query u(wTr);
                u.setSql(QStringLiteral("update SERIIDOCUMENTENEW set NRCURENT=:NRCURENT  where id=:id  "));
                u.set("NRCURENT", nrCurent).set("id", c.idSerie);
                u.execute();
            }
            shell::CommitTranzactie(wTr, false);
            return n;
        } catch (const std::exception& e) {
            // The error may have come when no transaction was open, so this is checked before
            // rolling back.
            if (wTr.inTransaction())
                wTr.rollBackOrDrop();
            if (!conflict(e)) {
                mesaje.eroare(QStringLiteral(" "), shell::MesajEroareServer(e));
                return std::nullopt;
            }
            // The pause runs from 5 to 23 ms and starts over every seven attempts. A lost claim
            // skips it and re-reads at once.
            QThread::msleep(5 + (incercare % 7) * 3);
        }
    }
    mesaje.eroare(QStringLiteral(" "), QStringLiteral("Seria de facturi este folosita in acest moment de alti utilizatori. "
                                                      "Salvati din nou."));
    return std::nullopt;
}

} // namespace sales
