#pragma once
// The VAT-on-receipt register: the archive's two text files (`agenti.txt`,
// `istoric.txt`; "#" between fields, no header, dates YYYYMMDD) loaded into
// AGENTI_TAB and ISTORIC_TAB of the documents database, one transaction per
// file, one update-or-insert per line. The text is read as UTF-8 when it is
// valid UTF-8, else byte for byte as Latin-1 (nothing is lost or refused).

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace catalog {

// A line that cannot be loaded: its number from 1 and why.
class VatReceiptLineError : public std::runtime_error {
public:
    VatReceiptLineError(int line, const QString& why);
    QString text() const { return text_; }

private:
    QString text_;
};

struct AgentLine {
    QString codFiscal, denumire;
};
struct IstoricLine {
    int id = 0;
    QString codFiscal;
    QDate inceput;
    std::optional<QDate> sfarsit, publicare, prelucrare;
    QString tipOperatie;   // empty: null
};
// std::invalid_argument for a missing field, a non-numeric id or a bad date.
AgentLine parseAgentLine(const QString& line);
IstoricLine parseIstoricLine(const QString& line);

QString decodeRegisterText(const QByteArray& bytes);

// Progress: the line index from 0 and the maximum (lines - 1).
using LineProgress = std::function<void(int, int)>;

// Loads a file in wTrans (restarted, committed once). On any error the whole
// file is rolled back and the error reaches the caller (VatReceiptLineError,
// DbError, or std::runtime_error for an unreadable file). Returns the lines loaded.
int ImportAgenti(platform::db::Transaction& wTrans, const QString& file, const LineProgress& progress = {});
int ImportIstoric(platform::db::Transaction& wTrans, const QString& file, const LineProgress& progress = {});

// "<yyyymmdd>.zip" (changes of a day) or "ultim_<yyyymmdd>.zip" (the whole register).
QString vatReceiptArchiveName(bool whole, const QDate& day);

} // namespace catalog
