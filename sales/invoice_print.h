#pragma once
// An issued invoice prepared for printing: its data read, its printable lines
// buffered under the layout's data connection ("rvFactura" for the Romanian
// layouts, "rvinvoice" for the bilingual ones), the layout filled. The same
// preparation serves the preview, the printer, the PDF file and the batch.

#include "platform/report/report.h"
#include "platform/report/row_buffer.h"
#include "sales/invoice_layouts.h"
#include "sales/invoice_print_data.h"
#include "sales/invoice_print_options.h"
#include "shell/core/working_context.h"

#include <QTime>
#include <memory>
#include <optional>

namespace platform::db { class Transaction; }
namespace shell { class CacheSigle; }

namespace sales {

struct MediuTiparire {
    platform::db::Transaction& tr;
    const shell::WorkingContext& ctx;
    OptiuniTiparire optiuni;
    AspectAntet aspect;
    shell::CacheSigle* sigle = nullptr;   // letterheads; none: the image places stay empty
    QTime ora = QTime::currentTime();
};

struct FacturaPregatita {
    DateFactura date;
    std::unique_ptr<platform::report::RowBuffer> linii;
    std::optional<platform::report::Report> raport;
    QString numeFisier;   // the PDF's name without folder; empty when the number cannot be a file name
};

// The Romanian print in the "Model factura" variant (item index, -1 for none).
// Null when the invoice does not exist.
std::unique_ptr<FacturaPregatita> pregatesteFactura(MediuTiparire& m, int idDoc, int indexModel);
// The bilingual print in the "Model invoice" layout of the options.
std::unique_ptr<FacturaPregatita> pregatesteInvoice(MediuTiparire& m, int idDoc);

// The colour as the settings store it ($00BBGGRR).
QColor culoareDelphi(int culoare);
// The header colour and font of the working context.
AspectAntet aspectAntet(const shell::WorkingContext& ctx);

// The report into `cale`, an earlier file of that name deleted first; false with the reason.
bool scriePdf(FacturaPregatita& f, const QString& cale, QString* eroare = nullptr);

}  // namespace sales
