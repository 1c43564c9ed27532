#pragma once
// Document series: ranges of numbers with a prefix, one range per document
// type, each generated in advance into one row per number; given to one user
// or to the whole company, archived, and marked for the D394 declaration.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace setup {

// The document types, by IDINDEXDOC: "Factura" ... "Dispozitii de plata".
const QStringList& documentTypes();

// The add panel's fields.
struct SeriesRange {
    QString seria;
    QString dela, pinala;     // as typed: digits, leading zeros kept
    QString nrDela394;        // "Primul nr. declaratia 394"; empty: the first number
    int tip = -1;             // IDINDEXDOC; -1 when none is chosen
    bool plajaLaNivelDeFirma = false;
    int idUtilizator = 0;
    QString utilizator;       // the user box
    bool declaratia394 = false;
};

enum class SeriesField { None, Seria, Dela, Pinala, Utilizator };

struct SeriesSaveResult {
    bool saved = false;
    SeriesField focus = SeriesField::None;
    int idSerie = 0;
};

// The number text of n in a range whose typed first number is `dela`: padded
// with "0" to the length of `dela` (98 to 102 gives 98 ... 102).
QString numberText(int n, const QString& dela);

// The checks (messages titled "Alocare serii"), then the range and its numbers
// in one transaction; a database error is told titled "Dosar serii" and
// leaves nothing.
SeriesSaveResult saveSeriesRange(platform::db::Database& db, platform::db::Transaction& rTr,
                                 platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                                 const shell::WorkingContext& ctx, const SeriesRange& r);

// Refused while any number of the range is allocated; asks first. True when deleted.
bool deleteSeriesRange(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                       shell::Mesaje& mesaje, int idSerie);

// The grid's pop-up actions, on every selected range in one transaction.
enum class RangeAction { Add394, Remove394, SetFirst394, SetCurrent, CompanyWide, Archive, Unarchive };
bool applyToRanges(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                   const QList<int>& ids, RangeAction action, int value = 0);

// The register's list: every range whose lower-cased column (by the filter
// option: "Seria", "De la", "Pina la", "Tip documente", "Utilizator plaja")
// starts with the filter text, ordered by ID.
void openSeriesList(platform::db::Query& q, int filterOption, const QString& filterText);

} // namespace setup
