#pragma once
// The small nomenclatures of the item register (destination groups, invoice
// statuses, classifications, CNC operators…): rows of a few fields under an
// integer key (or an item code typed by the user), listed by the prefix of
// their first field, added, changed and deleted alike. Each is described by
// one Nomenclature value; the operations and the register window are shared.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>

namespace catalog {

enum class FieldKind {
    Text,
    Choice,   // one of `choices`
    Tick,     // 1 ticked, 0 not
    Shown,    // listed, not typed: set by the window or by the operation that owns the row
};

struct NomenclatureField {
    QString column;
    QString caption;
    FieldKind kind = FieldKind::Text;
    QStringList choices;
    int width = 250;             // of its grid column
    bool integer = false;        // holds whole numbers (ids), not text
    QString requiredText;        // shown when it is left empty; empty: it may stay empty
    QString duplicateText;       // shown when another row holds the same text in any case (a typed key:
                                 // the same text exactly); empty: no check
    QString mustExistIn;         // "TABLE.COLUMN" that must hold the value; empty: no check
    QString missingText;         // shown when it does not
};

struct Nomenclature {
    QString title;               // of the window and of its messages
    QString table;
    QString key;                 // the key column
    QString generator;           // gives the key of a new row; empty: the key is the first field, typed
    QVector<NomenclatureField> fields;             // the first is listed first and searched by prefix
    QVector<std::pair<QString, QVariant>> insertValues;   // written by every insert, never shown
    bool rowZeroIsNone = false;  // row 0 stands for "none": never listed, changed or deleted
    QString archived;            // column of the archived flag; empty when the rows have none
    QString orderBy;             // column the list is ordered by
    QString deleteQuestion;      // asked before a delete, followed by the row's name and " ?"
    QString inUseText;           // a delete refused because other rows use the row
    bool picker = false;         // the register doubles as a picker (modes through the shell's pickers)
};

// A row's values by column (texts trimmed by the save).
using NomenclatureValues = QHash<QString, QVariant>;

// The list: every column of the rows whose first field starts with `search`,
// archived rows only when `withArchived`.
void openNomenclatureList(platform::db::Query& q, const Nomenclature& n, const QString& search, bool withArchived);

// Adds a row (`key` empty) or changes the row of `key`. The checks of the
// fields come first, each refusal shown under the nomenclature's title with
// nothing written. A Shown field is written when `values` holds it. Returns
// the key of the row saved.
std::optional<QVariant> saveNomenclatureRow(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const Nomenclature& n,
                                            NomenclatureValues values, const std::optional<QVariant>& key);

// Asks, then deletes the row of `key`; a row other rows use is refused with the
// nomenclature's in-use text and stays. True when deleted.
bool deleteNomenclatureRow(platform::db::Transaction& wTr, shell::Mesaje& mesaje, const Nomenclature& n,
                           const QVariant& key, const QString& name);

} // namespace catalog
