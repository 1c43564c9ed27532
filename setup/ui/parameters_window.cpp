/*
 * Edits the account parameters as numbered boxes over one in-memory record, Parametri, which is
 * loaded at each showing and passed to writeParameters on save. The catalogue entry of a box
 * number ties together its caption, picker, family and the members of Parametri that it reads and
 * sets; parameterBox turns that entry into widgets and a typed-text check. Typing reaches the
 * record through the check and picking through alegere, and both use the same setters. The maps of
 * edits, buttons and checks share the box number as their key.
 */
#include "setup/ui/parameters_window.h"
#include "setup/param_catalogue.h"
#include "setup/param_storage.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "setup/ui/named_control.h"
#include "setup/ui/record_rules.h"
#include "setup/ui/typed_box.h"

#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Parametrizare conturi contabile");
const QString kNote = QStringLiteral("Note contabile");

// The boxes that forget their record whenever they are left empty; the others
// only when they hold an accepted text.
WhenEmpty whenEmpty(int edit)
{
    static const QSet<int> always{2, 3, 9, 11, 14, 58, 59, 62, 63};
    return always.contains(edit) ? WhenEmpty::ClearAlways : WhenEmpty::ClearWhenAccepted;
}

// Gives the title used in the box's typed rule: kNote for the listed numbers, kTitlu for the rest.
// Box 10 gets kNote, for example, and box 11 kTitlu.
QString refusedTitle(int edit)
{
    static const QSet<int> note{1, 4, 5, 10, 52, 53, 54, 55};
    return note.contains(edit) ? kNote : kTitlu;
}

// The boxes whose F1 opens their picker.
bool f1Opens(int edit)
{
    return (edit >= 1 && edit <= 15) || edit == 52 || edit == 53 || edit == 58 || edit == 59 || edit == 62 || edit == 63;
}

} // namespace

TForm536::TForm536(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm536"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    auto* cxTabSheet1 = new QWidget;
    auto* cxTabSheet2 = new QWidget;
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("Sabloane articole / Parteneri / Reevaluari mijloace fixe"));
    cxPageControl1->addTab(cxTabSheet2, QStringLiteral("Trezorerie /TVA la incasare/ Retineri salariale"));

    auto* t1 = new QVBoxLayout(cxTabSheet1);
    for (const ParamGroup& g : firstTabGroups()) {
        auto* box = new QGroupBox(g.caption, cxTabSheet1);
        auto* grid = new QGridLayout(box);
        // Fills three boxes per row, so index 4 lands in row 1, column 1. The entry is
        // dereferenced unchecked: a number listed in a group must exist in the catalogue.
        for (int i = 0; i < g.edits.size(); ++i)
            grid->addWidget(parameterBox(box, *paramEntry(g.edits.at(i))), i / 3, i % 3);
        t1->addWidget(box);
    }
    t1->addStretch();
    auto* t2 = new QGridLayout(cxTabSheet2);
    for (int i = 0; i < secondTabGroups().size(); ++i) {
        const ParamGroup& g = secondTabGroups().at(i);
        auto* box = new QGroupBox(g.caption, cxTabSheet2);
        auto* row = new QHBoxLayout(box);
        for (int edit : g.edits)
            row->addWidget(parameterBox(box, *paramEntry(edit)));
        // Groups go two per row, so group 3 lands in row 1, column 1. With four groups, rows 0 and
        // 1 are filled and the stretch set below goes to the empty row 2, which keeps the groups
        // at the top.
        t2->addWidget(box, i / 2, i % 2);
    }
    t2->setRowStretch(secondTabGroups().size() / 2, 1);
    // The boxes are looked up by number, so this has to come after both tabs are built.
    cxButtonEdit(10)->setToolTip(QStringLiteral("Cont furnizor"));
    cxButtonEdit(59)->setToolTip(QStringLiteral("Cont gestiune chelt. neincluse in costuri"));

    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Salveaza");
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Iesire");
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton2);
    jos->addWidget(LMDButton1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxPageControl1, 1);
    lay->addLayout(jos);
    resize(960, 660);

    connect(LMDButton2, &QPushButton::clicked, this, &TForm536::LMDButton2Click);
    connect(LMDButton1, &QPushButton::clicked, this, &QWidget::close);
}

// Builds one cell and registers its edit, button and check under e.edit. The other methods look
// the box up there, so a number must be built only once, or the later box would replace the
// earlier one in the maps.
QWidget* TForm536::parameterBox(QWidget* parent, const ParamEntry& e)
{
    auto* cell = new QWidget(parent);
    auto* be = new ButtonEdit(cell, QStringLiteral("cxButtonEdit%1").arg(e.edit),
                              [this, n = e.edit] { cxButtonEditPropertiesButtonClick(n); }, f1Opens(e.edit));
    auto* l = new QVBoxLayout(cell);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(e.caption, cell));
    l->addWidget(be);
    edits_.insert(e.edit, be->edit);
    buttons_.insert(e.edit, be->button);
    platform::ui::enterMovesToNextControl(be->edit);

    TypedRule rule = recordRule(s_, rTrans_, e.family, refusedTitle(e.edit));
    // Warehouse boxes alone get a `several` handler, which opens the same picker as the box's
    // button.
    if (e.family == ParamFamily::Warehouse)
        rule.several = [this, n = e.edit] { cxButtonEditPropertiesButtonClick(n); };
    rule.whenEmpty = whenEmpty(e.edit);
    // The callbacks outlive this call, so they take copies of the member pointers and not a
    // reference to the entry. They reach Parametri through `this`, so they keep working after
    // InterogDate assigns a new record.
    QString ParamConturi::*text = e.text;
    auto setId = e.setId;
    auto setText = e.setText;
    checks_.insert(e.edit, attachTyped(be->edit, s_, rule,
                                       {[this, text] { return Parametri.*text; },
                                        [this, setId, setText](int i, const QString& t) {
                                            (Parametri.*setId)(i);
                                            (Parametri.*setText)(t);
                                        }}));
    return cell;
}

void TForm536::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // the pickers not built yet keep their buttons disabled; typing still works
    for (const ParamEntry& p : paramCatalogue())
        buttons_.value(p.edit)->setEnabled(p.picker == u"TForm33" || s_.pickers().canOpen(p.picker));
    cxPageControl1->setCurrentIndex(0);
    cxButtonEdit(15)->setFocus();
    // Reloads at each showing, so edits left unsaved in an earlier one are replaced.
    InterogDate();
}

void TForm536::InterogDate()
{
    // Cleared first, so no value from an earlier showing is left in the record if loadParameters
    // does not complete.
    Parametri = ParamConturi();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { Parametri = loadParameters(rTrans_); });
    for (const ParamEntry& e : paramCatalogue())
        edits_.value(e.edit)->setText(Parametri.*e.text);
}

// Runs the box's check on demand and returns its result; a number without a box gives false.
bool TForm536::cxButtonEditExit(int n)
{
    TypedBox* b = checks_.value(n);
    return b && b->check();
}

void TForm536::cxButtonEditPropertiesButtonClick(int n)
{
    const ParamEntry* e = paramEntry(n);
    if (!e)
        return;
    if (e->picker == u"TForm33")
        alegeCont(s_, e->mode);
    else
        s_.pickers().open(e->picker, e->mode);
}

// Takes a picker's choice for box n. The record gets the id and text before the box shows the
// text, so the check, which reads the accepted text from Parametri, finds the two equal. An
// unknown number is ignored.
void TForm536::alegere(int n, int id, const QString& text)
{
    const ParamEntry* e = paramEntry(n);
    if (!e)
        return;
    (Parametri.*e->setId)(id);
    (Parametri.*e->setText)(text);
    edits_.value(n)->setText(text);
}

void TForm536::LMDButton2Click()
{
    // What is written is Parametri, not the texts standing in the boxes. The window closes only
    // when the write reports success, so after a failure the values are still there for another
    // try.
    if (shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { writeParameters(wTrans_, Parametri); }))
        close();
}

} // namespace setup
