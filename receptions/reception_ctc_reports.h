#pragma once
// Non-conformity reports of quality control on the lots of a reception: one
// report per lot, kept in RAPOARTECTC; a save keeps the rows it writes and
// deletes the reception's other reports. Files attached to them live in the
// documents database.

#include "platform/db/transaction.h"
#include "platform/files/attachments.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace receptions {

struct CtcReport {
    int id = 0;                 // 0: a new report
    int lot = 0;                // INART.ID
    QString idprod, name, barcode;
    double quantity = 0;
    int rnc = 0;
    QDate dateRnc;
    QString codNeconformitate, descriere, codCauza, cauza, sectia, corectie;
    double rebut = 0, remedieri = 0, utilizate = 0, returnat = 0;
    QDateTime termenRetur;      // invalid: none
    QVariant isReturnat;        // 1, 0 or null
    QString operatorName;
    QDateTime operat;

    double total() const { return rebut + remedieri + utilizate + returnat; }
};

struct CtcReception {
    int idDocTmp = 0, idPartener = 0;
    QString nrDoc;
    QDate data;
};

// One row per lot in position order, with the lot's saved report when it has one.
QList<CtcReport> receptionCtcRows(platform::db::Transaction& rTr, int idDocTmp, const QString& user, const QDateTime& now);

// "La pozitia " + the 0-based row + what the first incomplete row lacks.
std::optional<QString> ctcRefusal(const QList<CtcReport>& rows);

// Step 1 on its own transaction: the reception's reports unmarked.
void unmarkCtcReports(platform::db::Transaction& wTr, int idDocTmp);
// Steps 2 and 3: each row updated or inserted (its new id written back) and
// marked; the reception's reports left unmarked deleted.
void saveCtcReports(platform::db::Transaction& wTr, const CtcReception& r, QList<CtcReport>& rows);

QString ctcNoticeBody(const QList<CtcReport>& rows, const QString& user);
// The plain-text notice through the server of the first EMAIL row, to the
// addresses separated by ";"; false when there is no such row. NetError when
// it cannot be sent.
bool sendCtcNotice(platform::db::Transaction& rTr, const QString& recipients, const QList<CtcReport>& rows,
                   const QString& user, const QString& caFile = {});

// The documents database's RAPOARTECTC: files keyed by the reception (IDCOMANDA).
const platform::files::Attachments& ctcFiles();

} // namespace receptions
