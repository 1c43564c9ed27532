/*
 * Supplies the common frame of the small dictionary dialogs: derived classes give the SQL, its
 * parameters and the buttons, while this base runs the query, moves the focus and hands over
 * choices. Showing the window or changing the filter leads to Interogare, which refills the list
 * through the read transaction. A choice goes from the grid through alege to the shell's pickers,
 * under the window's object name and its mode. Writes go through scrie on a separate transaction
 * and do not refresh the list, so callers query again afterwards.
 */
#include "catalog/ui/dictionary_window.h"

#include "catalog/ui/card_widgets.h"
#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/picked_rows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

// Down in the filter moves into the list, Enter there chooses; Up on the
// list's first row goes back to the filter.
class TasteFiltru : public QObject {
public:
    // One filter object watches both the edit and the grid's view; as a child of the edit it is
    // freed with it.
    TasteFiltru(QLineEdit* filtru, platform::ui::Grid* grila, std::function<bool()> alege)
        : QObject(filtru), filtru_(filtru), grila_(grila), alege_(std::move(alege))
    {
        filtru->installEventFilter(this);
        grila->view()->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int tasta = static_cast<QKeyEvent*>(e)->key();
        if (o == filtru_) {
            if (tasta == Qt::Key_Down || tasta == Qt::Key_PageDown) {
                grila_->view()->setFocus();
                return true;
            }
            // The callback's answer decides whether Enter is consumed; on false the key goes on to
            // the edit as usual.
            if (tasta == Qt::Key_Return || tasta == Qt::Key_Enter)
                return alege_();
        } else if (tasta == Qt::Key_Up && grila_->currentRow() <= 0) {
            // The test also admits a negative row, meaning no current one, so Up leads back to the
            // filter from an empty list too.
            filtru_->setFocus();
            return true;
        }
        return false;
    }

private:
    QLineEdit* filtru_;
    platform::ui::Grid* grila_;
    std::function<bool()> alege_;
};

} // namespace

// Field names are read as Latin-1 and captions as UTF-8, so only captions may hold characters
// outside Latin-1.
platform::ui::GridColumn coloanaText(const char* camp, const char* titlu, int latime)
{
    return platform::ui::GridColumn(QLatin1String(camp), QString::fromUtf8(titlu), platform::ui::ValueKind::Text, latime);
}

platform::ui::GridColumn coloanaNumar(const char* camp, const char* titlu, const char* format)
{
    return platform::ui::GridColumn(QLatin1String(camp), QString::fromUtf8(titlu), platform::ui::ValueKind::Number, 110)
        .formatted(QLatin1String(format));
}

platform::ui::GridColumn coloanaAscunsa(const char* camp)
{
    return platform::ui::GridColumn(QLatin1String(camp), QLatin1String(camp), platform::ui::ValueKind::Integer).hidden();
}

FereastraDictionar::FereastraDictionar(shell::Services& services, const QString& nume, const QString& titlu,
                                       QVector<platform::ui::GridColumn> coloane, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(nume);
    setWindowTitle(titlu);
    filtru = new QLineEdit(this);
    filtru->setObjectName(QStringLiteral("filtru"));
    grila = new platform::ui::Grid(this, std::move(coloane));
    grila->setObjectName(QStringLiteral("grila"));
    grila->setMultiSelect(true);
    panouButoane = new QWidget(this);
    butoane_ = new QHBoxLayout(panouButoane);
    butoane_->setContentsMargins(0, 0, 0, 0);
    butoane_->addStretch();
    panouEditare = new QWidget(this);
    panouEditare->setObjectName(QStringLiteral("panouEditare"));
    auto* v = new QVBoxLayout(panouEditare);
    v->setContentsMargins(0, 0, 0, 0);
    campuri = new QGridLayout;
    v->addLayout(campuri);
    butoanePanou_ = new QHBoxLayout;
    butoanePanou_->addStretch();
    v->addLayout(butoanePanou_);
    panouEditare->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(grila, 1);
    lay->addWidget(panouButoane);
    lay->addWidget(panouEditare);
    resize(720, 520);

    connect(filtru, &QLineEdit::textChanged, this, &FereastraDictionar::Interogare);
    new TasteFiltru(filtru, grila, [this] {
        // The flag is read at each key press, so a derived class can still change it after this
        // constructor has run. When it is set, Enter counts as handled even if alege finds nothing
        // to hand over.
        if (!alegePeEnterInFiltru_)
            return false;
        alege();
        return true;
    });
    platform::ui::chooseOnEnterOrDoubleClick(grila->view(), [this] { alege(); });
    platform::ui::closeOnEscape(this);
}

QPushButton* FereastraDictionar::buton(const char* nume, const char* text, std::function<void()> apasat)
{
    QPushButton* b = butonNumit(this, nume, text);
    // The row ends in a stretch, and inserting before it keeps the buttons at the left in call
    // order: the first call sees a count of 1 and inserts at 0, the second sees 2 and inserts at
    // 1.
    butoane_->insertWidget(butoane_->count() - 1, b);
    connect(b, &QPushButton::clicked, this, std::move(apasat));
    return b;
}

QPushButton* FereastraDictionar::butonPanou(const char* nume, const char* text, std::function<void()> apasat)
{
    QPushButton* b = butonNumit(this, nume, text);
    // Here the stretch comes first, so appended buttons gather at the right.
    butoanePanou_->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(apasat));
    return b;
}

void FereastraDictionar::arataPanou(bool editare)
{
    // Buttons and edit panel are never both visible, so the row's commands cannot be clicked
    // during an edit.
    panouButoane->setVisible(!editare);
    panouEditare->setVisible(editare);
}

void FereastraDictionar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The hook runs before the query, so a derived class can prepare what its SQL or parameters
    // depend on. Querying must wait until the window is shown because sqlLista is pure virtual and
    // cannot be reached from the base constructor.
    laAfisare();
    Interogare();
    filtru->setFocus();
}

void FereastraDictionar::Interogare()
{
    // The current row is remembered by the value of the first column, before the refill replaces
    // the rows. A derived class should therefore put a column that identifies the row first.
    const QVariant curent = grila->currentRow() >= 0 && !grila->data().columns().isEmpty()
                                ? grila->currentValue(grila->data().columns().front().field)
                                : QVariant();
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(sqlLista());
        // A statement without this parameter is run as it stands, and typing then merely repeats
        // the same query.
        if (q.hasParam("filtru"))
            q.set("filtru", filtru->text().trimmed().toLower());
        legaParametri(q);
        q.open();
        grila->fill(q);
    });
    // No current row beforehand leaves the value invalid, and no repositioning is tried.
    if (curent.isValid())
        grila->positionOn(grila->data().columns().front().field, curent);
}

void FereastraDictionar::pregatesteAlegerea(const QString& text)
{
    // Setting new text fires textChanged and so queries at once, even before the window is shown;
    // showEvent then queries again.
    if (!text.isEmpty())
        filtru->setText(text);
}

void FereastraDictionar::reinterogheazaPe(const QString& camp, const QVariant& valoare)
{
    Interogare();
    // Interogare first goes back to the earlier row, so this move has to come after it to win.
    grila->positionOn(camp, valoare);
}

bool FereastraDictionar::areRanduri() const
{
    return grila->data().rowCount() > 0;
}

QVariant FereastraDictionar::valoareCurenta(const QString& camp) const
{
    return grila->currentValue(camp);
}

void FereastraDictionar::alege()
{
    // Mode 0 means the window was opened for browsing, so Enter or a double click on a row does
    // nothing.
    if (modAlegere_ == 0 || !areRanduri())
        return;
    const shell::PickerMode* mod = s_.pickers().find(objectName(), modAlegere_);
    if (!mod)
        return;
    // The registered mode, not this window, decides whether one row or all the selected ones are
    // handed over.
    const QList<shell::PickedRow> randuri = shell::pickedRows(*grila, mod->allSelectedRows);
    if (randuri.isEmpty())
        return;
    // The dialog is accepted only if choose succeeds; otherwise it stays open for another choice.
    if (s_.pickers().choose(objectName(), modAlegere_, randuri))
        accept();
}

bool FereastraDictionar::scrie(const QString& titlu, const std::function<void(platform::db::Transaction&)>& lucru)
{
    // The work receives the write transaction and must run its statements on it, not on rTrans_,
    // which serves the list.
    return shell::ScrieInBaza(wTrans_, s_.messages(), titlu, [&] { lucru(wTrans_); });
}

} // namespace catalog
