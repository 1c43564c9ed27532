#pragma once
// The band above a grid where a column header is dropped to group by it; each
// grouped column shows as a button that removes its grouping.

#include <QFrame>
#include <QPair>
#include <QVector>

class QHBoxLayout;
class QLabel;

namespace platform::ui {

// What a header drag carries: the grid it comes from and the column.
extern const char* const kColumnMimeType;
QByteArray columnDragData(const void* grid, int column);
int droppedColumn(const QByteArray& data, const void* grid);   // -1 when from another grid

class GroupPanel : public QFrame {
    Q_OBJECT
public:
    GroupPanel(const void* grid, QWidget* parent = nullptr);
    // Logical column and caption of each grouping level, in order.
    void setGroups(const QVector<QPair<int, QString>>& groups);
    QLabel* prompt() const { return prompt_; }

signals:
    void groupRequested(int column);
    void ungroupRequested(int column);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    const void* grid_;
    QHBoxLayout* layout_;
    QLabel* prompt_;
    QVector<QWidget*> buttons_;
};

} // namespace platform::ui
