#pragma once
// The stock road between areas: a document asks the stock picker ("TForm180",
// opened through Pickers) for lots, and the chosen-lots window ("TForm222")
// turns each chosen lot into a line of that document. The document's area
// registers, per chosen-lots mode, how a line is appended; the stock area
// writes the work row behind it. So neither side includes the other.

#include "shell/commands/pickers.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace shell {

inline const QString kStockPicker = QStringLiteral("TForm180");

// What the caller hands the stock picker before Pickers::open(kStockPicker, mode);
// the picker takes it (once) when it opens.
struct StockPickerRequest {
    int warehouse = 0;          // 0 = all warehouses
    QString docTmp;             // the document's temporary key of its work rows
    int docId = 0;              // 0 while the document is new
    int loadingOrder = 0;
    int productionOrder = 0;
    QString itemCode;           // mode 22
};

// Where the work row of a new line goes.
struct IssueLineTarget {
    QString docTmp;
    int position = 0;           // zero-based index of the new line
    int warehouse = 0;          // the document's warehouse
    std::function<void(int idunic)> setWorkRow;   // into the line's hidden column
};

// What the chosen-lots window was handed about the receiving document: the
// warehouse (its per-item accounts; the header of a document the mode
// prepares itself) and the production order's barcode.
struct ChosenLotsHeader {
    int warehouse = 0;
    QString warehouseName;
    QString orderCode;
};

struct IssueLineMode {
    // Appends and fills one line from the lot (the INART row and its item, by
    // column name, plus CANT, the quantity taken); nullopt: no line.
    std::function<std::optional<IssueLineTarget>(const PickedRow& lot)> appendLine;
    // before the first lot: prepare the document, suspend repainting
    std::function<void(const ChosenLotsHeader&)> begin;
    std::function<void()> end;     // after the last (repaint, totals)
    bool takesNegative = false;    // reversal modes take negative quantities
};

class StockChoice {
public:
    void setRequest(StockPickerRequest r) { request_ = std::move(r); }
    StockPickerRequest takeRequest() { return std::exchange(request_, StockPickerRequest{}); }

    // A mode belongs to one receiving document: adding it twice replaces it.
    void addLineMode(int mode, IssueLineMode m) { modes_.insert(mode, std::move(m)); }
    const IssueLineMode* lineMode(int mode) const
    {
        const auto it = modes_.constFind(mode);
        return it == modes_.constEnd() ? nullptr : &*it;
    }

private:
    StockPickerRequest request_;
    QHash<int, IssueLineMode> modes_;
};

} // namespace shell
