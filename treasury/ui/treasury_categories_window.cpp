/*
 * Lists the treasury categories in a filterable grid and lets the user add, change, delete and
 * archive them. Opened in a mode other than 0, it also serves as a picker that hands the current
 * row to the window waiting for it. The mode and the category kind must be set before the window
 * is shown, because showEvent reads the mode and runs the first query. Reads go through rTrans_
 * and writes through wTrans_. A write that succeeds is followed by InterogareCategorii, so the
 * grid shows what is stored and not what was typed.
 */
#include "treasury/ui/treasury_categories_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/picked_rows.h"
#include "shell/ui/picker_keys.h"
#include "treasury/treasury_categories.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

// Title of the messages and questions raised here, except in arhiveaza, which passes its own.
const QString kTitlu = QStringLiteral("Categorii definite");

QVector<platform::ui::GridColumn> coloane()
{
    // The field names are also lookup keys: modifica copies CODCATEG, DENCATEG and APLICABIL out
    // of the grid row, and ID identifies the category to change, delete or archive. Renaming one
    // here means renaming it in those methods too.
    return {column("CODCATEG", "Cod categorie").count(QStringLiteral("#")),
            column("DENCATEG", "Denumire categorie"),
            column("APLICABIL", "Se aplica la"),
            column("OPERATOR", "Operator"),
            column("DATAOP", "Data op", ValueKind::Date),
            column("ORAOP", "Ora op", ValueKind::Time),
            column("ARHIVAT", "Arhivata", ValueKind::Boolean),
            column("ID", "ID", ValueKind::Integer).hidden(false)};
}

} // namespace

// Builds and wires the controls without querying, since the mode and kind are only set between
// construction and showing.
TForm941::TForm941(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm941"));
    setWindowTitle(QStringLiteral("Categorii predefinite pentru plati/incasari"));
    // Qt deletes the window once it closes, so it has to be created with new, and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    dxEdit1 = textEdit(this, "dxEdit1");
    cxTextEdit2 = textEdit(this, "cxTextEdit2");
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "Arhivate");
    // Stays disabled until showEvent knows the mode. In a picker mode it is never enabled, so it
    // remains unticked and the query is asked without archived categories.
    cxCheckBox1->setEnabled(false);
    cxButton4 = named<QPushButton>(this, "cxButton4", "&Valideaza alegerea");
    cxGrid2DBTableView2 = new platform::ui::Grid(this, coloane());
    cxGrid2DBTableView2->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    // Multiple selection serves arhiveaza; modifica, sterge and ValideazaAlegerea work on the
    // current row alone.
    cxGrid2DBTableView2->setMultiSelect(true);
    cxGrid2DBTableView2->setFilterRowVisible(true);
    cxGrid2DBTableView2->setFooterVisible(true);

    LMDSimplePanel3 = new QWidget(this);
    cxTextEdit1 = textEdit(LMDSimplePanel3, "cxTextEdit1");
    dxEdit2 = textEdit(LMDSimplePanel3, "dxEdit2");
    cxComboBox1 = new QComboBox(LMDSimplePanel3);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("Plati"), QStringLiteral("Incasari")});
    // Starts with no kind chosen, so a new category does not silently become "Plati", the first
    // item.
    cxComboBox1->setCurrentIndex(-1);
    auto* salveazaButon = named<QPushButton>(LMDSimplePanel3, nullptr, "&Salveaza");
    auto* renunta = named<QPushButton>(LMDSimplePanel3, nullptr, "&Renunta");
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Cod categorie definita"), cxTextEdit1);
    f->addRow(QStringLiteral("Denumire categorie definita"), dxEdit2);
    f->addRow(QStringLiteral("Se aplica la"), cxComboBox1);
    auto* pb = new QHBoxLayout;
    pb->addStretch();
    pb->addWidget(salveazaButon);
    pb->addWidget(renunta);
    auto* pl = new QVBoxLayout(LMDSimplePanel3);
    pl->addLayout(f);
    pl->addLayout(pb);
    // The edit panel and the button bar take turns through arataPanoul; hiding this one first
    // leaves the bar showing.
    LMDSimplePanel3->hide();

    LMDSimplePanel4 = new QWidget(this);
    auto* adaugaButon = named<QPushButton>(LMDSimplePanel4, nullptr, "&Adauga");
    auto* modificaButon = named<QPushButton>(LMDSimplePanel4, nullptr, "&Modifica");
    auto* stergeButon = named<QPushButton>(LMDSimplePanel4, nullptr, "S&terge");
    auto* iesire = named<QPushButton>(LMDSimplePanel4, nullptr, "&Iesire");
    auto* bl = new QHBoxLayout(LMDSimplePanel4);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {adaugaButon, modificaButon, stergeButon})
        bl->addWidget(b);
    bl->addStretch();
    bl->addWidget(iesire);

    auto* sus = new QHBoxLayout;
    for (auto [eticheta, edit] : {std::pair{"Cod categorie", dxEdit1}, {"Denumire categorie", cxTextEdit2}}) {
        sus->addWidget(new QLabel(QString::fromUtf8(eticheta), this));
        sus->addWidget(edit, 1);
    }
    sus->addWidget(cxCheckBox1);
    sus->addWidget(cxButton4);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(cxGrid2DBTableView2, 1);
    l->addWidget(LMDSimplePanel3);
    l->addWidget(LMDSimplePanel4);
    resize(900, 560);

    // With this policy Qt builds the context menu from the actions added to the grid, so no menu
    // handler is needed.
    cxGrid2DBTableView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* arhiveazaA = new QAction(QStringLiteral("Arhiveaza categoria ..."), this);
    auto* dezarhiveazaA = new QAction(QStringLiteral("Dezarhiveaza categoria ..."), this);
    cxGrid2DBTableView2->addAction(arhiveazaA);
    cxGrid2DBTableView2->addAction(dezarhiveazaA);
    connect(arhiveazaA, &QAction::triggered, this, [this] { arhiveaza(true); });
    connect(dezarhiveazaA, &QAction::triggered, this, [this] { arhiveaza(false); });

    // Each change to a filter box runs the query again. The boxes of the edit panel are left out,
    // so filling them in modifica does not reload the grid.
    for (QLineEdit* e : {dxEdit1, cxTextEdit2})
        connect(e, &QLineEdit::textChanged, this, &TForm941::InterogareCategorii);
    shell::installPickerKeys(dxEdit1, cxGrid2DBTableView2, [this] { ValideazaAlegerea(); }, {Qt::Key_Down}, {Qt::Key_Up});
    connect(cxCheckBox1, &QCheckBox::clicked, this, &TForm941::InterogareCategorii);
    connect(cxButton4, &QPushButton::clicked, this, &TForm941::ValideazaAlegerea);
    connect(cxGrid2DBTableView2, &platform::ui::Grid::rowChosen, this, &TForm941::ValideazaAlegerea);
    connect(adaugaButon, &QPushButton::clicked, this, &TForm941::adauga);
    connect(modificaButon, &QPushButton::clicked, this, &TForm941::modifica);
    connect(stergeButon, &QPushButton::clicked, this, &TForm941::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(salveazaButon, &QPushButton::clicked, this, &TForm941::salveaza);
    // Cancelling only swaps the panels back. Nothing needs undoing, because adauga and modifica
    // each set modificare_ again.
    connect(renunta, &QPushButton::clicked, this, [this] { arataPanoul(false); });
}

void TForm941::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the list and the focus as the user left them.
    if (e->spontaneous())
        return;
    // only the register lists archived categories
    cxCheckBox1->setEnabled(modAlegere_ == 0);
    InterogareCategorii();
    dxEdit1->setFocus();
}

void TForm941::InterogareCategorii()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The treasury:: prefix is required: inside the class the plain name finds the member
        // function of the same name, which hides the free one.
        treasury::InterogareCategorii(q, dxEdit1->text(), cxTextEdit2->text(), modAlegere_, aplicabil_, cxCheckBox1->isChecked());
        cxGrid2DBTableView2->fill(q);
    });
}

void TForm941::ValideazaAlegerea()
{
    const int r = cxGrid2DBTableView2->currentRow();
    // Double use of the grid: as a register (mode 0) choosing a row does nothing, and without a
    // current row there is nothing to hand over.
    if (r < 0 || modAlegere_ == 0)
        return;
    // The mode tells choose which handler receives the row, as registered per window and mode. The
    // picker closes only when choose returns true; otherwise it stays open for another choice.
    if (s_.pickers().choose(QStringLiteral("TForm941"), modAlegere_, {shell::pickedRow(*cxGrid2DBTableView2, r)}))
        close();
}

void TForm941::arataPanoul(bool vizibil)
{
    // The two panels must always be switched together: while the edit panel is open, the add,
    // change and delete buttons are out of reach.
    LMDSimplePanel3->setVisible(vizibil);
    LMDSimplePanel4->setVisible(!vizibil);
    if (vizibil)
        cxTextEdit1->setFocus();
}

void TForm941::adauga()
{
    // Mode 0 makes salveaza pass id 0, whatever idCategorie_ still holds from an earlier change.
    modificare_ = 0;
    arataPanoul(true);
}

void TForm941::modifica()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0 || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific grupa din baza de date ? "), 3))
        return;
    // The id is remembered now because the grid stays usable while the panel is open. Moving to
    // another row or filtering the list does not change which category salveaza writes.
    idCategorie_ = cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt();
    // Trimming keeps padding out of the boxes and lets the kind below match one of the combo box
    // items by its exact text.
    cxTextEdit1->setText(cxGrid2DBTableView2->value(r, QStringLiteral("CODCATEG")).toString().trimmed());
    dxEdit2->setText(cxGrid2DBTableView2->value(r, QStringLiteral("DENCATEG")).toString().trimmed());
    cxComboBox1->setCurrentText(cxGrid2DBTableView2->value(r, QStringLiteral("APLICABIL")).toString().trimmed());
    modificare_ = 1;
    arataPanoul(true);
}

void TForm941::salveaza()
{
    // For example, after changing category 57 and then pressing add, idCategorie_ is still 57 but
    // modificare_ is 0, so the id here is 0.
    const CategorieTrezorerie c{modificare_ == 0 ? 0 : idCategorie_, cxTextEdit1->text(), dxEdit2->text(), cxComboBox1->currentText()};
    std::optional<QString> eroare;
    // A failed read leaves eroare empty, which would look like a valid category, so the result of
    // the read is tested before the message. On each early return the panel stays open with the
    // typed text.
    if (!shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { eroare = verificaCategorie(rTrans_, c); }))
        return;
    if (eroare) {
        s_.messages().eroare(kTitlu, *eroare);
        return;
    }
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { salveazaCategorie(wTrans_, c, s_.context().NumePrenumeUtilizator); }))
        return;
    arataPanoul(false);
    InterogareCategorii();
}

void TForm941::sterge()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0 || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg categoria din baza de date ? "), 1))
        return;
    const int id = cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt();
    // The id was read before the write, so the reload that follows cannot shift the row being
    // deleted.
    if (shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { stergeCategorie(wTrans_, id); }))
        InterogareCategorii();
}

void TForm941::arhiveaza(bool arhivat)
{
    // The ids are collected first and handed over as one list, so a single write covers the whole
    // selection. Negative row numbers are skipped because they have no ID to read.
    QList<int> ids;
    for (int r : cxGrid2DBTableView2->selectedRows())
        if (r >= 0)
            ids << cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt();
    if (shell::ScrieInBaza(wTrans_, s_.messages(), QStringLiteral("Korvane "), [&] { arhiveazaCategorii(wTrans_, ids, arhivat); }))
        InterogareCategorii();
}

void alegeCategorie(shell::Services& services, int mode, const QString& aplicabil)
{
    auto* w = new TForm941(services);
    w->SeteazaModAlegere(mode);
    // Mode 17 lists both kinds, so the kind passed in is ignored and the window's filter stays
    // unset.
    if (mode != 17)
        w->SeteazaAplicabil(aplicabil);
    showModally(w);
}

} // namespace treasury
