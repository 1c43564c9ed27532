#pragma once
// One month-end run of a kind at a time in a company. The runs share work
// tables without a user key (TMPINCHID*, TMPINCHIDTVA*, RULAJECONT,
// NOTADESCGESTTMP) and rewrite the month's balances, so a run holds the lock
// of its kind's row in BLOCARE_INCHIDERI, in a transaction of its own, from
// its start to its end. The month re-closing takes the same rows for the same
// work. A second run meets the lock at once (no wait) and is refused with a
// Romanian message.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ledger {

namespace blocare {
inline const QString VenituriCheltuieli = QStringLiteral("INCHIDERE_VENITURI");   // TMPINCHID*, notes "AUT"
inline const QString Tva = QStringLiteral("INCHIDERE_TVA");                       // TMPINCHIDTVA*, notes "TVA"
inline const QString SolduriLuna = QStringLiteral("SOLDURI_LUNA");                // the month's balances, "DIF", "DGA"
} // namespace blocare

// The refusal's text.
QString MesajInchidereInCurs();

class GardaInchidere {
public:
    // Takes every named lock (all or none); `operatorNume` is recorded on the rows.
    GardaInchidere(platform::db::Database& db, const QStringList& blocari, const QString& operatorNume);
    ~GardaInchidere();   // releases the locks
    GardaInchidere(const GardaInchidere&) = delete;
    GardaInchidere& operator=(const GardaInchidere&) = delete;

    // False when another run holds one of the locks (or it could not be taken).
    bool obtinuta() const { return obtinuta_; }
    // When not taken: the refusal, or the database's error text.
    const QString& motiv() const { return motiv_; }

private:
    std::unique_ptr<platform::db::Transaction> tr_;
    bool obtinuta_ = false;
    QString motiv_;
};

// Takes the guard for a window's run; when refused, shows why under `titlu`
// and gives null.
std::unique_ptr<GardaInchidere> IncepeInchiderea(platform::db::Database& db, const QStringList& blocari,
                                                 const QString& operatorNume, shell::Mesaje& mesaje,
                                                 const QString& titlu);

} // namespace ledger
