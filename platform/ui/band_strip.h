#pragma once
// The bands over a grid's column headers: captions spanning groups of columns,
// in one or more levels (a month over its stock and balance parts). Each band
// follows its columns' places, widths and the horizontal scroll; its context
// menu hides and shows a band's columns.

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;
class QHeaderView;

namespace platform::ui {

struct GridBand {
    QString caption;
    QVector<int> columns;   // logical columns under the band
    int level = 0;          // 0 the top row
};

class BandStrip : public QWidget {
    Q_OBJECT
public:
    BandStrip(QAbstractScrollArea* view, QHeaderView* header, QWidget* parent = nullptr);

    void setBands(QVector<GridBand> bands);
    const QVector<GridBand>& bands() const { return bands_; }
    // Where a band shows, in this strip's coordinates; empty when none of its columns shows.
    QRect bandRect(int band) const;
    // Hides or shows every column of the band.
    std::function<void(int column, bool visible)> setColumnVisible;

protected:
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    int levels() const;
    int rowHeight() const;

    QAbstractScrollArea* view_;
    QHeaderView* header_;
    QVector<GridBand> bands_;
};

} // namespace platform::ui
