/*
 * Lists the VAT journals with a filter and passes the chosen one to the handler of the current
 * mode. The mode lives in the shared JournalPicker state and not in the window, so alegeJurnal has
 * to set it before it runs the shared window modally. A choice goes first to the handlers in
 * JournalPicker and, if the mode is not there, to the shell's pickers. The list is read again on
 * each show and on each change of the filter.
 */
#include "setup/ui/vat_journals_window.h"
#include "setup/ui/filter_bar.h"
#include "shell/ui/picker_keys.h"
#include "shell/core/read_scope.h"

#include "platform/ui/grid.h"
#include "shell/commands/command_registry.h"
#include "shell/ui/picked_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

TForm65::TForm65(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm65"));
    setWindowTitle(QStringLiteral("Nomclatoare jurnale de TVA"));
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit1"), QStringLiteral("Filtru..."), QStringLiteral("dxPickEdit1"),
                                 QStringLiteral("Optiuni filtru "), {QStringLiteral("Nr. jurnal"), QStringLiteral("Denumire jurnal")});
    dxEdit1 = filtru->edit;
    dxPickEdit1 = filtru->option;
    LMDButton3 = new QPushButton(QStringLiteral("Valideaza &alegerea"), this);
    LMDButton3->setObjectName(QStringLiteral("LMDButton3"));
    LMDButton3->setAutoDefault(false);
    filtru->row->addWidget(LMDButton3);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // ActualJurnal reads IDJURNAL, NRJURNAL and DENUMIRE by these field names, so a rename here
    // must be made there too.
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("IDJURNAL"), QStringLiteral("IDJURNAL"), ValueKind::Integer).hidden(false),
               GridColumn(QStringLiteral("NRJURNAL"), QStringLiteral("Nr. jurnal TVA"), ValueKind::Integer, 90).count(QStringLiteral("#")),
               GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire jurnal TVA"), ValueKind::Text, 330),
               GridColumn(QStringLiteral("TIP"), QStringLiteral("Tip jurnal"), ValueKind::Text, 100),
               GridColumn(QStringLiteral("FEL"), QStringLiteral("FEL"), ValueKind::Integer).hidden(false),
               GridColumn(QStringLiteral("TARA"), QStringLiteral("Jurnal aplicat la"), ValueKind::Text, 110)});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setFilterPrompt(QStringLiteral("Apasati aici pentru a crea un filtru"));
    cxGrid1DBTableView1->setMultiSelect(true);
    LMDButton2 = new QPushButton(QStringLiteral("&Iesire"), this);
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    LMDButton2->setAutoDefault(false);

    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addLayout(jos);
    resize(760, 520);

    shell::installPickerKeys(dxEdit1, cxGrid1DBTableView1, [this] { ActualJurnal(); }, {Qt::Key_Down},
                      {Qt::Key_Up, Qt::Key_PageUp});
    connect(dxEdit1, &QLineEdit::textChanged, this, &TForm65::InterogareJurnal);
    // Here a change of the filter option reloads the list by itself, unlike in the VAT codes
    // window.
    connect(dxPickEdit1, &QComboBox::currentIndexChanged, this, &TForm65::InterogareJurnal);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm65::ActualJurnal);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm65::ActualJurnal);
    connect(LMDButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the shared state, so the property and alegeJurnal work on one value.
int TForm65::modAlegere() const
{
    return s_.state<JournalPicker>().ModAlegereJurnal;
}

// Changes the mode for everyone who reads JournalPicker, not just for this window.
void TForm65::setModAlegere(int mod)
{
    s_.state<JournalPicker>().ModAlegereJurnal = mod;
}

void TForm65::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    InterogareJurnal();
    dxEdit1->setFocus();
}

// Both signals that lead here carry a new value, but the method takes none and reads the option
// and the text from the controls, so it can also be called directly from showEvent.
void TForm65::InterogareJurnal()
{
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        openJournalList(q, dxPickEdit1->currentIndex(), dxEdit1->text());
        cxGrid1DBTableView1->fill(q);
    });
}

// Does nothing without a current row. The handler runs before accept(), so the caller already has
// its journal when exec() returns in alegeJurnal.
void TForm65::ActualJurnal()
{
    const int r = cxGrid1DBTableView1->currentRow();
    const auto* scrie = s_.state<JournalPicker>().moduri.find(modAlegere());
    if (r < 0)
        return;
    // a mode another area registered with the shell's pickers
    if (!scrie) {
        // If the shell has no taker for the mode either, choose() returns false and the window
        // stays open.
        if (s_.pickers().choose(QStringLiteral("TForm65"), modAlegere(), {shell::pickedRow(*cxGrid1DBTableView1, r)}))
            accept();
        return;
    }
    // The name is handed over twice, trimmed and as it stands in the grid: "Import  " goes out as
    // "Import" and as "Import  ". VerificaJurnal shows the stored form, so the two must not be
    // merged.
    const QString den = cxGrid1DBTableView1->value(r, QStringLiteral("DENUMIRE")).toString();
    (*scrie)({cxGrid1DBTableView1->value(r, QStringLiteral("IDJURNAL")).toInt(),
              cxGrid1DBTableView1->value(r, QStringLiteral("NRJURNAL")).toString(), den.trimmed(), den});
    accept();
}

void alegeJurnal(shell::Services& services, int mode)
{
    services.state<JournalPicker>().ModAlegereJurnal = mode;
    auto* w = services.commands().sharedWindow<TForm65>();
    if (!w)
        return;
    // The shared window may already be open without being modal, and Qt applies a change of
    // modality only when a window is shown anew. Hiding it first also makes showEvent run, which
    // reloads the list. exec() then blocks until the user chooses or leaves.
    w->hide();
    w->exec();
}

} // namespace setup
