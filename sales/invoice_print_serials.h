#pragma once
// The serial-number annex of an invoice: the serials sold on it, grouped by
// item, under a statement that they were bought from the company.

#include "platform/report/report.h"
#include "platform/report/row_buffer.h"
#include "shell/core/working_context.h"

#include <QHash>
#include <QImage>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace platform::db { class Transaction; }

namespace sales {

// The annex's header texts by item name, from the invoice's DOCIES row.
QHash<QString, QString> texteAnexaSerii(const QVariantMap& antet, const shell::DateFirma& firma);

struct AnexaSerii {
    std::unique_ptr<platform::report::RowBuffer> serii;
    std::optional<platform::report::Report> raport;
};

// Null when the invoice has no serial numbers.
std::unique_ptr<AnexaSerii> pregatesteAnexaSerii(platform::db::Transaction& tr, int idDoc, const shell::DateFirma& firma,
                                                 const QImage& sigla);

}  // namespace sales
