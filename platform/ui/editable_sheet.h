#pragma once
// An editable sheet for the import windows: cells typed in place, rows pasted
// from another program with Ctrl+V (from the current cell on, rows added as
// needed); the window's own command removes the selected rows.

#include "platform/ui/sheet_model.h"

#include <QTableView>

namespace platform::ui {

class EditableSheet : public QTableView {
    Q_OBJECT
public:
    explicit EditableSheet(QWidget* parent = nullptr, QVector<GridColumn> columns = {});
    SheetModel& sheet() { return *model_; }
    // The clipboard's text pasted at the current cell.
    void pasteClipboard();
    void removeSelectedRows();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SheetModel* model_;
};

} // namespace platform::ui
