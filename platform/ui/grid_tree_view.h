#pragma once
// The tree view inside the shared grid: the empty-grid text, incremental search
// by typing, Ctrl+C, Enter to choose, and the header drag that groups.

#include <QElapsedTimer>
#include <QPoint>
#include <QTreeView>

namespace platform::ui {

class GridModel;

class GridTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit GridTreeView(QWidget* parent = nullptr);
    void setGridModel(GridModel* model);
    void setEmptyText(const QString& text);
    const QString& emptyText() const { return emptyText_; }
    // The data rows in view order, group rows left out.
    QList<int> selectedDataRows() const;

    void keyboardSearch(const QString& search) override;

signals:
    void chosen(int dataRow);
    void copyRequested();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void startColumnDrag(int column);

    GridModel* model_ = nullptr;
    QString emptyText_ = QStringLiteral("Nu sunt date de afisat");
    QString search_;
    QElapsedTimer searchTimer_;
    int pressedSection_ = -1;
    QPoint pressPos_;
};

} // namespace platform::ui
