/*
 * Lists the partner groupings that match the filter and lets the user add, rename or delete them
 * or, in mode 2, pick one for the caller. The button bar and the edit panel take turns at the
 * bottom of the window, and showPanel switches between them. Opening the panel records in
 * modEditare_ what kind of save is under way, and SalveazaClick passes that on to SalveazaGrupa.
 * The list is read through rTrans_ and deletions go through wTrans_, while a save is given both.
 * After a successful change the list is read again.
 */
#include "catalog/ui/partner_groups_window.h"
#include "catalog/partner_groups.h"

#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picker_keys.h"
#include "shell/ui/picked_rows.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Grupe");

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default in Qt, so without this Enter in the filter or in
    // the name field could press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm12::TForm12(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm12"));
    setWindowTitle(kTitlu);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    cxGrid1DBTableView1 = new platform::ui::Grid(
        this, {platform::ui::GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Grupa"), platform::ui::ValueKind::Text, 320)
                   .count(QStringLiteral("#"))});
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));

    butoane = new QWidget(this);
    BitBtn1 = button(butoane, "BitBtn1", QStringLiteral("&Grupare noua"));
    BitBtn2 = button(butoane, "BitBtn2", QStringLiteral("&Modifica"));
    BitBtn3 = button(butoane, "BitBtn3", QStringLiteral("&Sterge"));
    BitBtn4 = button(butoane, "BitBtn4", QStringLiteral("&Iesire"));
    auto* bl = new QHBoxLayout(butoane);
    bl->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        bl->addWidget(b);
    bl->addStretch();
    bl->addWidget(BitBtn4);

    panou = new QWidget(this);
    Edit2 = new QLineEdit(panou);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaxLength(100);
    BitBtn5 = button(panou, "BitBtn5", QStringLiteral("&Salveaza"));
    BitBtn6 = button(panou, "BitBtn6", QStringLiteral("&Iesire"));
    auto* pl = new QHBoxLayout(panou);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(new QLabel(QStringLiteral("Grupa"), panou));
    pl->addWidget(Edit2, 1);
    pl->addWidget(BitBtn5);
    pl->addWidget(BitBtn6);

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(Edit1, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(cxGrid1DBTableView1, 1);
    lay->addWidget(panou);
    lay->addWidget(butoane);
    resize(520, 520);
    showPanel(false);

    shell::installPickerKeys(Edit1, cxGrid1DBTableView1, [this] { ValideazaAlegerea(); }, {Qt::Key_Down, Qt::Key_PageDown},
                             {Qt::Key_Up});
    // The list is queried again at each change of the filter text, so no separate search command
    // is needed.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm12::IntergareGrupaParteneri);
    connect(cxGrid1DBTableView1, &platform::ui::Grid::rowChosen, this, &TForm12::ValideazaAlegerea);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm12::GrupareNouaClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm12::ModificaClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm12::StergeClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::close);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm12::SalveazaClick);
    // Leaving the panel needs no undo, because the typed name reaches the database only through
    // SalveazaClick.
    connect(BitBtn6, &QPushButton::clicked, this, [this] { showPanel(false); });
    // Enter in the name field only moves the focus to the save button. Saving takes a separate
    // press, so an early Enter writes nothing.
    connect(Edit2, &QLineEdit::returnPressed, BitBtn5, [this] { BitBtn5->setFocus(); });
}

void TForm12::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Puts the button bar back at each showing, so an edit panel left open earlier does not
    // reappear. The list is also loaded here and not in the constructor, which keeps it fresh when
    // the window is shown again.
    showPanel(false);
    Edit1->setFocus();
    IntergareGrupaParteneri();
}

void TForm12::showPanel(bool panel)
{
    panou->setVisible(panel);
    butoane->setVisible(!panel);
}

void TForm12::IntergareGrupaParteneri()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        prepareGroupings(q, Edit1->text());
        q.open();
        cxGrid1DBTableView1->fill(q);
    });
}

void TForm12::ValideazaAlegerea()
{
    // Outside mode 2 the window is only an editor, so choosing a row does nothing.
    if (mod_ != 2)
        return;
    // The window closes only if the choice was accepted. Otherwise it stays open for another one.
    if (s_.pickers().choose(QStringLiteral("TForm12"), mod_, shell::pickedRows(*cxGrid1DBTableView1, false)))
        accept();
}

void TForm12::GrupareNouaClick()
{
    // 1 means a new grouping and 2 a change to the loaded one. SalveazaGrupa receives this number
    // with the name.
    modEditare_ = 1;
    showPanel(true);
    Edit2->clear();
    Edit2->setFocus();
}

void TForm12::ModificaClick()
{
    if (cxGrid1DBTableView1->currentRow() < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific inregistrarea din baza de date ? "), 3))
        return;
    // The id and the name are kept aside because the filter stays usable while the panel is open.
    // Typing there reloads the grid and may move the current row, yet the save must still reach
    // the grouping that was loaded.
    modEditare_ = 2;
    idGrupa_ = cxGrid1DBTableView1->currentValue(QStringLiteral("IDGRUPAP")).toInt();
    numeIncarcat_ = cxGrid1DBTableView1->currentValue(QStringLiteral("DENUMIRE")).toString().trimmed();
    showPanel(true);
    Edit2->setText(numeIncarcat_);
    Edit2->setFocus();
}

void TForm12::SalveazaClick()
{
    const GroupingSaveResult r =
        SalveazaGrupa({modEditare_, idGrupa_, numeIncarcat_, Edit2->text()}, rTrans_, wTrans_, s_.messages());
    // A refused save leaves the panel open with the typed name, ready to be corrected.
    if (r == GroupingSaveResult::Refused)
        return;
    showPanel(false);
    IntergareGrupaParteneri();
}

void TForm12::StergeClick()
{
    if (cxGrid1DBTableView1->currentRow() < 0)
        return;
    if (StergeGrupa(cxGrid1DBTableView1->currentValue(QStringLiteral("IDGRUPAP")).toInt(), wTrans_, s_.messages()))
        IntergareGrupaParteneri();
}

void openGroupingPicker(shell::Services& services, int mode)
{
    // The window lives on the stack and exec blocks until it closes. The mode must be set before
    // that, and the chosen row travels through the pickers, not through a return value.
    TForm12 w(services);
    w.SeteazaModAlegere(mode);
    w.exec();
}

} // namespace catalog
