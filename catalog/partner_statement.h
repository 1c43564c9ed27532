#pragma once
// Statements of account: the selected partners' final balances of the working
// month (SP<mm><yyyy>) on the accounts listed in EXTRASCONT. The partners of a
// run go into EXTRASCONTPART under the run's own key, so two users printing at
// once never see each other's partners; the run's rows are removed after it.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>

namespace platform::db { class Query; }

namespace catalog {

// The statements' layouts (rextras, rextraseng, rextrasnew) made known to the report holder.
void IncarcaMachetaExtrase();

// A new run key with the partners written under it, each in its own commit; a
// partner whose insert fails is left out without a word.
int PregatesteExtrase(platform::db::Transaction& wTrans, const QList<int>& parteneri);
// The run's rows removed (errors rolled back silently).
void StergeRulareExtrase(platform::db::Transaction& wTrans, int rulare);

// Statement heads ("RvExtrasPart"): the run's partners with a non-zero final
// balance on any account, by IDPARTENER, with their totals on the statement
// accounts (TOTALFD, TOTALFC).
void prepareStatementHeads(platform::db::Query& q, const QString& sufixLuna, int rulare);
// Balance lines ("RvExtras") on the statement accounts; all partners ordered by
// IDPARTENER, or one partner (idPartener > 0) ordered by name.
void prepareStatementLines(platform::db::Query& q, const QString& sufixLuna, int rulare, int idPartener = 0);
// The run's partners, in their order of insertion.
QList<int> statementPartners(platform::db::Transaction& tr, int rulare);

// "<folder>/<partner name>.pdf"; the folder is `cale` when not blank, else `caleDocumente`.
QString statementPdfPath(const QString& cale, const QString& caleDocumente, const QString& partener);

} // namespace catalog
