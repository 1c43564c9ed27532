/*
 * Supplies the shared controls of the month-end windows and the environment a run works in. A
 * window builds its grids and amount boxes here, hands a filled grid to the printing or Excel
 * helper, and passes its own transactions to mediuFereastra before a run. The environment's
 * progress callback holds the window's bar by raw pointer, so the bar must outlive the run.
 */
#include "ledger/ui/month_end_parts.h"

#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "shell/ui/grid_lists.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QProgressBar>

namespace ledger {

platform::ui::Grid* grilaNumita(QWidget* parent, const char* name, QVector<platform::ui::GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(true);
    return g;
}

void tiparesteGrila(shell::Services& s, QWidget* parinte, const platform::ui::Grid& g, const QString& titlu)
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s.context());
    antet.headerCentre = titlu;
    antet.landscape = true;
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::gridReport(g, antet);
    shell::TiparesteLista(s.messages(), parinte, *lista);
}

void exportaGrila(shell::Services& s, QWidget* parinte, const platform::ui::Grid& g, const QString& fisier,
                  const QString& titlu)
{
    shell::ExportaInExcel(s.messages(), parinte, platform::ui::GridSheet(g), fisier, titlu);
}

QDoubleSpinBox* casetaSuma(QWidget* parent, const char* name)
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(-1e12, 1e12);
    s->setDecimals(2);
    s->setGroupSeparatorShown(true);
    return s;
}

namespace {

class TrecereLaUrmatorul : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // as Tab would: the box's own focus chain
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                // sendEvent delivers at once, so the event can live on the stack. The Tab passes
                // through this same filter again and falls through, its key being neither Return
                // nor Enter.
                QCoreApplication::sendEvent(watched, &tab);
                return true;
            }
        }
        return false;
    }
};

} // namespace

void EnterLaUrmatorul(std::initializer_list<QWidget*> casete)
{
    // Each filter is a child of the box it watches, so Qt deletes the two together.
    for (QWidget* c : casete)
        c->installEventFilter(new TrecereLaUrmatorul(c));
}

MediuInchidere mediuFereastra(shell::Services& s, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                              QProgressBar* progres)
{
    // Both transactions have one type, so the compiler would not notice the write and read ones
    // swapped.
    MediuInchidere m{s.tg().dgest, wTrans, rTrans, s.context(), s.messages()};
    if (progres)
        m.progres = [progres](int pozitie, int maxim) {
            // A maximum of 0 would turn the bar into a busy indicator, hence at least 1.
            progres->setMaximum(std::max(maxim, 1));
            progres->setValue(pozitie);
            // Repaints during the run, while clicks and keys stay queued and cannot start a second
            // run from inside this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    return m;
}

} // namespace ledger
