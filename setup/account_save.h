#pragma once
// The save of the account window: a new synthetic or analytic account, the
// first analytic account under an account without any (which turns that
// account into a parent), or a change to an account. Every write goes to the
// master chart and to the chart of every month in IDLUNA, in one transaction.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>

namespace setup {

// The window's fields as the save reads them.
struct AccountFields {
    int modificare = 0;          // 0 new account, 1 change
    int idCont = -1;             // the account changed; a new one gets its id here
    QString simbolInitial;       // symbol when opened for a change
    bool sintetic = false;       // "Sintetic" chosen (otherwise "Analitic")
    int idContParinte = 0;       // id in the parent box, 0 when empty
    QString textParinte;         // text shown in the parent box
    QString prefix;              // the parent's symbol
    QString analitic;            // the analytic part typed
    QString denumire;
    int functiune = -1;          // 0 "Activ", 1 "Pasiv", 2 "Bifunctional", -1 none chosen
    int idContInchidere = 0;     // "Soldul final se transfera in contul"
    int idContRelatie = 0;       // "... este in relatie cu contul (TVA)"
    QString moneda = QStringLiteral("RON");
    bool soldPeParteneri = false;
    bool mijloaceFixe = false;
    bool efecte = false;
    bool raportatSaft = true;
    bool vizibilSintetic = false;

    QString simbol() const { return prefix.trimmed() + analitic.trimmed(); }
    // ALTTIP: "12", "6", "7" in this order for the ticked boxes.
    QString altTip() const;
};

// Where a refused save puts the focus.
enum class AccountField { None, Analitic, Denumire, Functiune, Parinte };

struct AccountSaveResult {
    bool saved = false;
    AccountField focus = AccountField::None;
};

// Runs the checks (messages through `mesaje`, titled as the window titles
// them), the two questions and the writes in `wTr`. A refused or failed save
// writes nothing and leaves `f` as it was, apart from the generator value of a
// failed new account (not reused). After a save the audit row is written.
AccountSaveResult saveAccount(platform::db::Database& db, platform::db::Transaction& rTr,
                              platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                              const shell::WorkingContext& ctx, AccountFields& f);

// "Activ", "Pasiv", "Bifunctional" by item; empty for none.
QString functiuneText(int item);
// The item of a TIPCONT text; -1 for any other text.
int functiuneItem(const QString& tipCont);

} // namespace setup
