/*
 * Shows the user's tasks in a grid and lets the selected ones be closed with a solution text. Data
 * takes one path: InterogareTaskUseri reads the tasks into tasks_, and fill rebuilds the grid and
 * footer from that list. The start-up routine, the timer and a successful save all go through it.
 * The task ID travels in the grid's first column, where the save picks it up again. The timer is
 * only prepared in the constructor; PornesteLaAfisare has to run for the periodic refresh to
 * begin.
 */
#include "shell/ui/task_panel.h"
#include "shell/ui/alert_window.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

// The order is shared with the header labels in the constructor and, from NumeTask on, with the
// list of texts in fill; a new column must be added in all three places.
enum Column { Important, NewTask, NumeTask, Descriere, Referinta, Initiator, DataAlocarii, ColumnCount };

const QStringList kImportance = {QStringLiteral("Fara importanta"), QStringLiteral("Importanta medie"),
                                 QStringLiteral("Foarte importanta"), QStringLiteral("Urgenta")};

QIcon dot(const QColor& colour)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(colour.darker());
    painter.drawEllipse(1, 1, 10, 10);
    return QIcon(p);
}

QIcon importanceIcon(int level)
{
    static const QColor colours[] = {Qt::lightGray, QColor(0xf0, 0xc0, 0x20), QColor(0xf0, 0x80, 0x20), Qt::red};
    // Levels outside 0 to 3 are clamped, so 5 is drawn red like 3 and -1 grey like 0. The tooltip
    // in fill clamps the same way.
    return dot(colours[qBound(0, level, 3)]);
}

} // namespace

TaskPanel::TaskPanel(shell::WorkingContext& ctx, shell::Tg& tg, shell::Mesaje& mesaje, QWidget* parent)
    : QWidget(parent), ctx_(ctx), tg_(tg), mesaje_(mesaje)
{
    setObjectName(QStringLiteral("TaskPanel"));
    GridTask = new QTableWidget(0, ColumnCount, this);
    GridTask->setObjectName(QStringLiteral("GridTask"));
    GridTask->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Notificare"), QStringLiteral("Descriere"),
                                         QStringLiteral("Referinta"), QStringLiteral("Initiator"),
                                         QStringLiteral("Data alocarii")});
    GridTask->horizontalHeader()->setSectionResizeMode(Descriere, QHeaderView::Stretch);
    GridTask->setColumnWidth(Important, 24);
    GridTask->setColumnWidth(NewTask, 24);
    GridTask->verticalHeader()->hide();
    GridTask->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridTask->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridTask->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridTask->setWordWrap(true);
    GridTask->setContextMenuPolicy(Qt::CustomContextMenu);
    footer = new QLabel(this);
    footer->setObjectName(QStringLiteral("footer"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* resolve = PopupMenu1->addAction(QStringLiteral("&Rezolva si inchide notificarea ..."));
    connect(resolve, &QAction::triggered, this, &TaskPanel::Rezolvasiinchidenotificarea1Click);
    connect(GridTask, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(GridTask->viewport()->mapToGlobal(at)); });

    cxTabControl3 = new QWidget(this);
    cxTabControl3->setObjectName(QStringLiteral("cxTabControl3"));
    cxTextEdit1 = new QLineEdit(cxTabControl3);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    cxTextEdit1->setMaxLength(1000);
    auto* label = new QLabel(QStringLiteral("S&olutia notificarii"), cxTabControl3);
    label->setBuddy(cxTextEdit1);
    cxButton34 = new QPushButton(QStringLiteral("&Salveaza"), cxTabControl3);
    cxButton34->setObjectName(QStringLiteral("cxButton34"));
    cxButton35 = new QPushButton(QStringLiteral("Re&nunta"), cxTabControl3);
    cxButton35->setObjectName(QStringLiteral("cxButton35"));
    auto* solution = new QHBoxLayout(cxTabControl3);
    solution->addWidget(label);
    solution->addWidget(cxTextEdit1, 1);
    solution->addWidget(cxButton34);
    solution->addWidget(cxButton35);
    cxTabControl3->hide();
    connect(cxButton34, &QPushButton::clicked, this, &TaskPanel::cxButton34Click);
    connect(cxButton35, &QPushButton::clicked, this, &TaskPanel::cxButton35Click);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(new QLabel(QStringLiteral("Notificarile mele"), this));
    lay->addWidget(GridTask, 1);
    lay->addWidget(footer);
    lay->addWidget(cxTabControl3);

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    // 100 seconds between refreshes.
    Timer3->setInterval(100 * 1000);
    connect(Timer3, &QTimer::timeout, this, &TaskPanel::Timer3Timer);
    // tasks_ is still empty here, so this shows the empty grid and the footer text that goes with
    // it.
    fill();
}

void TaskPanel::fill()
{
    // Surplus rows of a longer earlier list are dropped here; in the rows that stay, setItem
    // replaces and deletes the old items.
    GridTask->setRowCount(int(tasks_.size()));
    for (int r = 0; r < tasks_.size(); ++r) {
        const shell::TaskUtilizator& t = tasks_[r];
        auto* importance = new QTableWidgetItem(importanceIcon(t.IMPORTANT), QString());
        importance->setToolTip(kImportance.value(qBound(0, t.IMPORTANT, 3)));
        // cxButton34Click reads the ID back from this column and role, so both ends must change
        // together.
        importance->setData(Qt::UserRole, t.ID);
        auto* isNew = new QTableWidgetItem(dot(t.NEWTASK ? QColor(0x30, 0xa0, 0x30) : Qt::lightGray), QString());
        isNew->setToolTip(t.NEWTASK ? QStringLiteral("Nou") : QStringLiteral("Vechi"));
        const QStringList texts{t.NUMETASK, t.DESCRIERE, t.REFERINTA, t.INITIATOR,
                                t.DATAALOCARII.toString(QStringLiteral("dd.MM.yyyy"))};
        GridTask->setItem(r, Important, importance);
        GridTask->setItem(r, NewTask, isNew);
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (t.NEWTASK) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            // The texts start after the two icon columns: c = 0 lands in column 2, NumeTask, and c
            // = 4 in column 6, DataAlocarii.
            GridTask->setItem(r, NumeTask + c, item);
        }
    }
    // Must follow the filling, since the row heights depend on the wrapped texts.
    GridTask->resizeRowsToContents();
    footer->setText(tasks_.isEmpty() ? QStringLiteral("Nu sunt date de afisat")
                                     : QStringLiteral("%1 notificari").arg(tasks_.size()));
}

void TaskPanel::InterogareTaskUseri()
{
    // The qualified name calls the free function, not this method. If the query throws, neither
    // tasks_ nor the grid has been touched, so the previous list stays on show.
    tasks_ = shell::InterogareTaskUseri(tg_.dgest, tg_.rTrans, ctx_.IdSalariatUtilizator, QDate::currentDate());
    fill();
}

void TaskPanel::PornesteLaAfisare()
{
    try {
        int shown = 0;
        for (const shell::TaskUtilizator& t : shell::AlerteTaskuri(tg_.dgest, tg_.rTrans, ctx_.IdSalariatUtilizator)) {
            auto* a = new FereastraAlerta(t.NUMETASK, t.REFERINTA + QLatin1Char('\r') + t.DESCRIERE);
            a->arata();
            // Stacks the alerts upwards from the place each has after arata, with a gap of 8
            // pixels. With a height of 100 the first stays put, the second moves up 108 and the
            // third 216.
            a->move(a->x(), a->y() - shown++ * (a->height() + 8));
        }
        InterogareTaskUseri();
        // An empty list has no last row to go to.
        if (GridTask->rowCount() > 0)
            GridTask->setCurrentCell(GridTask->rowCount() - 1, NumeTask);
        // Reached only when the alerts and the first reading have both succeeded.
        Timer3->start();
    } catch (const std::exception&) {
        Timer3->stop();
    }
}

void TaskPanel::Timer3Timer()
{
    // With web access the tick is skipped but the timer keeps running, so refreshing resumes by
    // itself once the flag is cleared.
    if (ctx_.AccesWeb)
        return;
    try {
        InterogareTaskUseri();
    } catch (const std::exception&) {
        // One failed refresh ends the periodic ones; in this class only PornesteLaAfisare starts
        // the timer again.
        Timer3->stop();   // the list keeps its last content
    }
}

void TaskPanel::Rezolvasiinchidenotificarea1Click()
{
    cxTabControl3->show();
    cxTextEdit1->setFocus();
}

void TaskPanel::cxButton34Click()
{
    // The IDs are collected before the write, as the refresh afterwards rebuilds the rows they are
    // read from.
    QList<int> ids;
    for (const QModelIndex& i : GridTask->selectionModel()->selectedRows())
        ids << GridTask->item(i.row(), Important)->data(Qt::UserRole).toInt();
    const QString solution = cxTextEdit1->text();
    // On failure the panel stays open with its text, so the user can try again without retyping.
    // The panel closes and the list is read anew only after a successful write.
    if (!shell::ScrieInBaza(tg_.wtrans, mesaje_, QString(), [&] {
            shell::RezolvaTaskuri(tg_.dgest, tg_.wtrans, ids, solution, ctx_.NumePrenumeUtilizator);
        }))
        return;
    cxTabControl3->hide();
    InterogareTaskUseri();
}

void TaskPanel::cxButton35Click()
{
    cxTabControl3->hide();
}

} // namespace shell
