#pragma once
// The five lists of the partner card (groups, contact persons, opening balances,
// bank accounts, other addresses): a sheet typed in place with its "Adauga" and
// "Sterge" buttons, and the rows going between the sheet and the card's record.
// Down on the last row, in the sheet or in a cell being typed, adds an empty row.

#include "catalog/partner_card_data.h"
#include "platform/ui/grid_column.h"

#include <QVector>
#include <functional>

class QPushButton;
class QWidget;

namespace platform::ui {
class EditableSheet;
class GridData;
} // namespace platform::ui

namespace catalog {

struct CardColumn {
    platform::ui::GridColumn column;
    int maxLength = 0;       // 0: no limit
    bool readOnly = false;   // filled by a picker only
};

struct CardList {
    QWidget* box = nullptr;   // the sheet above its buttons
    platform::ui::EditableSheet* sheet = nullptr;
    QPushButton* adauga = nullptr;
    QPushButton* sterge = nullptr;
};

// `onPick` runs on Enter or a double click in a read-only column (its picker).
CardList makeCardList(QWidget* parent, const QString& sheetName, const QVector<CardColumn>& columns,
                      const char* adaugaName, const QString& adaugaText, const char* stergeName, const QString& stergeText,
                      std::function<void()> onPick = {});

// The columns of each list, by the fields the rows below use.
QVector<CardColumn> groupColumns();
QVector<CardColumn> contactColumns();
QVector<CardColumn> balanceColumns();
QVector<CardColumn> bankColumns();
QVector<CardColumn> addressColumns();

void showRows(platform::ui::GridData& d, const std::vector<PartnerGroupRow>& rows);
void showRows(platform::ui::GridData& d, const std::vector<PartnerContactRow>& rows);
void showRows(platform::ui::GridData& d, const std::vector<PartnerBalanceRow>& rows);
void showRows(platform::ui::GridData& d, const std::vector<PartnerBankRow>& rows);
void showRows(platform::ui::GridData& d, const std::vector<PartnerAddressRow>& rows);

std::vector<PartnerGroupRow> groupRows(const platform::ui::GridData& d);
std::vector<PartnerContactRow> contactRows(const platform::ui::GridData& d);
std::vector<PartnerBalanceRow> balanceRows(const platform::ui::GridData& d);
std::vector<PartnerBankRow> bankRows(const platform::ui::GridData& d);
std::vector<PartnerAddressRow> addressRows(const platform::ui::GridData& d);

} // namespace catalog
