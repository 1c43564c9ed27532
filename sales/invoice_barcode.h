#pragma once
// Goods lines by a scanned barcode or lot code: a positive quantity sells
// from the code's lots in the invoice's warehouse, a negative one gives back
// to the lots its issues came from. One scan is one unit of work, committed
// at its end; a second scan of the same code adds new lines.

#include "platform/db/transaction.h"
#include "sales/invoice_line.h"
#include "sales/lot_lines.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>

#include <functional>

namespace sales {

struct Scanare {
    QString cod;                  // as typed, never trimmed
    double cantitate = 1;         // > 0 sells, otherwise reverses
    CheieStoc cheie;              // warehouse, invoice id, work key
    int idPartener = 0;
    int idListaPret = 0;
    bool preturiCuAmanuntul = false;   // "Preturi cu amanuntul la vanzare"
    double curs = 1;
    QString moneda = QStringLiteral("RON");
};

struct RezultatScanare {
    QList<LinieMarfa> linii;      // appended to the invoice, in this order
    bool refuzat = false;         // a message was shown, nothing added
    bool eroare = false;          // a database error: the unit rolled back, no message
};

// VerificaCodBare / VerificaCodBareStorno: any lot, or any issue, carrying the code.
bool VerificaCodBare(platform::db::Transaction& rTr, const QString& cod);
bool VerificaCodBareStorno(platform::db::Transaction& rTr, const QString& cod);

// CautaCodBare: the lines of one scan, each cleared by `pozitieVida`, their
// work rows written in `wTr` (`pozitiaPrima` is the zero-based row of the
// first new line).
RezultatScanare CautaCodBare(platform::db::Transaction& rTr, platform::db::Transaction& wTr, const Scanare& s,
                             int pozitiaPrima, const std::function<LinieMarfa()>& pozitieVida, shell::Mesaje& mesaje);

} // namespace sales
