#pragma once
// The delivery (TVALIVRARI) and purchase (TVAACHIZITII) VAT codes: the
// company's own short code of a VAT treatment with its SAF-T and e-Factura
// codes, its rate and its two VAT journals. Both tables work alike; what
// differs is described by their VatCodeKind.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "setup/picker_modes.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>
#include <utility>

namespace setup {

struct VatCodeKind {
    QString table;
    QString title;          // of the checks and the duplicate message
    QString saveTitle;      // of the save question
    QString deleteTitle;    // of the delete question
    QStringList texts;      // the text columns a save writes, trimmed
    QVector<std::pair<QString, QString>> required;   // column and message, in the order checked
    QStringList filterColumns;                       // by filter option
    QString orderBy;
};

const VatCodeKind& deliveryCodes();
const VatCodeKind& purchaseCodes();

// The purchase code's column for each deduction regime 0 to 7.
const QStringList& regimeColumns();

// The edit panel's values.
struct VatCodeFields {
    int modificare = 0;   // 0 new, 1 change
    int id = 0;           // the code changed
    QHash<QString, QString> texts;   // by column
    double cotaTva = 0;
    int idBaza = 0, idTva = 0;
};

struct VatCodeSaveResult {
    bool saved = false;
    QString focus;        // column of the box to focus after a refusal
};

// The checks, the question and the write; a duplicate code (also one saved by
// another user meanwhile, which the unique index refuses) gets the duplicate
// message. Nothing is written unless it returns saved.
VatCodeSaveResult saveVatCode(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                              shell::Mesaje& mesaje, const shell::WorkingContext& ctx, const VatCodeKind& kind,
                              const VatCodeFields& f);

// Asks, then deletes; true when deleted. No test is made of the documents.
bool deleteVatCode(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                   const VatCodeKind& kind, int id);

// Every column of the codes with both journals' numbers and names (BAZA,
// DENBAZA, TVA, DENTVA); a code whose journal does not exist is left out.
void openVatCodeList(platform::db::Query& q, const VatCodeKind& kind, int filterOption, const QString& filterText);

// A code as the documents and the pickers take it.
struct CodTva {
    int id = 0, idBaza = 0, idTva = 0;
    QString codTaxa;
    double cotaTva = 0;
    QString baza, tva;                 // the journals' numbers
    QHash<QString, QString> coduri;    // every text column by name, trimmed
};

// What the modes of the two VAT-code pickers write into their callers; the
// purchase code's regime code is none for a regime outside 0 to 7.
struct DeliveryVatCodePicker {
    PickerModes<std::function<void(const CodTva&)>> moduri;
};
struct PurchaseVatCodePicker {
    PickerModes<std::function<void(const CodTva&, const std::optional<QString>& codRegim)>> moduri;
};

// A code read column by column (a list row: its columns and BAZA, TVA).
CodTva codTva(const VatCodeKind& kind, const std::function<QVariant(const QString& field)>& value);

// The documents' lookup of a typed code: case-insensitive, with both journals.
std::optional<CodTva> findVatCode(platform::db::Database& db, platform::db::Transaction& tr, const VatCodeKind& kind,
                                  const QString& codTaxa);

} // namespace setup
