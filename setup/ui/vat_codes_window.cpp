/*
 * Runs the window that lists the VAT codes of one kind, edits them in a panel and hands a chosen
 * one to its caller. Showing the window or typing in the filter reloads the grid through the read
 * transaction. Add and modify swap the bottom bar for the panel and set the mode, row id and
 * journal ids, which the save gathers with the box texts into one VatCodeFields. A successful save
 * or delete reloads the grid, so it follows the table and is not patched by hand.
 */
#include "setup/ui/vat_codes_window.h"
#include "setup/vat_journals.h"
#include "setup/ui/filter_bar.h"
#include "setup/ui/vat_journals_window.h"
#include "shell/core/read_scope.h"
#include "setup/ui/named_control.h"

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {

// QDialog makes its push buttons auto-default, so Enter could press one of them. Turning that off
// leaves Enter to the event filter and the focused control.
QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = named<QPushButton>(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

// A maxLength of 0 keeps Qt's own limit; a positive one stops the user from typing more characters
// than that.
QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

} // namespace

// The two journal ids are loaded but not shown, because ModificaClick and codTva read them by
// field name. BAZA and TVA are aliases made by the joins in listSql, not columns of the code
// table, so both places must change together.
QVector<platform::ui::GridColumn> vatRateAndJournalColumns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    return {GridColumn(QStringLiteral("COTATVA"), QStringLiteral("Cota TVA"), ValueKind::Number, 60).formatted(QStringLiteral("0")),
            GridColumn(QStringLiteral("IDBAZA"), QStringLiteral("IDBAZA"), ValueKind::Integer).hidden(),
            GridColumn(QStringLiteral("IDTVA"), QStringLiteral("IDTVA"), ValueKind::Integer).hidden(),
            GridColumn(QStringLiteral("RANDDECONT"), QStringLiteral("Rand decont D300"), ValueKind::Text, 70),
            GridColumn(QStringLiteral("BAZA"), QStringLiteral("Nr. jurnal baza TVA"), ValueKind::Integer, 70),
            GridColumn(QStringLiteral("TVA"), QStringLiteral("Nr. jurnal TVA"), ValueKind::Integer, 70)};
}

QVector<platform::ui::GridColumn> vatAuditColumns(bool hidden)
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 50),
                          GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 100),
                          GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op"), ValueKind::Date, 80),
                          GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op"), ValueKind::Time, 70)};
    // The loop takes references, so hidden() changes the columns in the vector and not copies of
    // them.
    if (hidden)
        for (GridColumn& g : c)
            g.hidden();
    return c;
}

// Both transactions run on the same database: rTrans_ serves the list and the lookups, wTrans_ the
// save and the delete. The kind is kept by reference and must outlive the window, which the static
// objects from deliveryCodes() and purchaseCodes() do. The setup is read only during construction.
VatCodesWindow::VatCodesWindow(shell::Services& services, const VatCodeKind& kind, const VatCodesWindowSetup& setup,
                               QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), kind_(kind), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest),
      journalModeBase_(setup.journalModeBase)
{
    setObjectName(QLatin1String(setup.objectName));
    setWindowTitle(QString::fromUtf8(setup.caption));
    auto* filtru = new FilterBar(this, QStringLiteral("dxEdit1"), QStringLiteral("Filtru ..."), QStringLiteral("dxPickEdit1"),
                                 QStringLiteral("Optiuni filtru "), setup.filterOptions);
    dxEdit1 = filtru->edit;
    dxPickEdit1 = filtru->option;
    cxButton12 = button(this, "cxButton12", "&Valideaza alegerea");
    filtru->row->addWidget(cxButton12);
    cxGrid2DBTableView2 = new platform::ui::Grid(this, setup.columns);
    cxGrid2DBTableView2->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    cxGrid2DBTableView2->setMultiSelect(true);

    cxTabControl3 = new QWidget(this);
    cxTabControl3->setObjectName(QStringLiteral("cxTabControl3"));
    AdvGlowButton3 = button(cxTabControl3, "AdvGlowButton3", "&Adauga");
    AdvGlowButton4 = button(cxTabControl3, "AdvGlowButton4", "&Modifica");
    AdvGlowButton5 = button(cxTabControl3, "AdvGlowButton5", "&Sterge");
    BitBtn4 = button(cxTabControl3, "BitBtn4", "&Iesire");
    auto* bara = new QHBoxLayout(cxTabControl3);
    bara->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {AdvGlowButton3, AdvGlowButton4, AdvGlowButton5})
        bara->addWidget(b);
    bara->addStretch();
    bara->addWidget(BitBtn4);

    cxTabControl4 = new QWidget(this);
    cxTabControl4->setObjectName(QStringLiteral("cxTabControl4"));
    auto* stanga = new QFormLayout;
    auto* dreapta = new QFormLayout;
    // The first six boxes go left and the others right: with eight boxes, indexes 0 to 5 are left,
    // 6 and 7 right. The hash is keyed by column, which lets add, modify and save walk the boxes
    // without knowing them, so a column may appear only once in the setup.
    for (int i = 0; i < setup.boxes.size(); ++i) {
        const VatCodeBox& b = setup.boxes[i];
        QLineEdit* e = box(cxTabControl4, b.name, b.maxLength);
        boxes.insert(QLatin1String(b.column), e);
        (i < 6 ? stanga : dreapta)->addRow(QString::fromUtf8(b.caption), e);
    }
    cxCurrencyEdit2 = new QDoubleSpinBox(cxTabControl4);
    cxCurrencyEdit2->setObjectName(QStringLiteral("cxCurrencyEdit2"));
    cxCurrencyEdit2->setDecimals(2);
    // The spin box clamps to this range, so a stored rate of 120 would be shown, and then saved,
    // as 100.
    cxCurrencyEdit2->setRange(0, 100);
    cxCurrencyEdit2->setSuffix(QStringLiteral("%"));
    cxButtonEdit7 = box(cxTabControl4, "cxButtonEdit7");
    cxButtonEdit8 = box(cxTabControl4, "cxButtonEdit8");
    cxTextEdit6 = box(cxTabControl4, "cxTextEdit6");
    cxTextEdit7 = box(cxTabControl4, "cxTextEdit7");
    // The name boxes only display what setJournal puts there; the user changes a journal by its
    // number or through the picker.
    cxTextEdit6->setReadOnly(true);
    cxTextEdit7->setReadOnly(true);
    cxButtonEdit7->setToolTip(QStringLiteral("F1: nomenclatorul jurnalelor de TVA"));
    cxButtonEdit8->setToolTip(cxButtonEdit7->toolTip());
    auto* alegeBaza = button(cxTabControl4, "alegeJurnalBaza", "...");
    auto* alegeTva = button(cxTabControl4, "alegeJurnalTva", "...");
    // The layout has no parent here; addRow below adopts it.
    const auto journalRow = [&](QLineEdit* e, QPushButton* b) {
        auto* l = new QHBoxLayout;
        l->addWidget(e, 1);
        l->addWidget(b);
        return l;
    };
    stanga->addRow(QStringLiteral("Cota tva"), cxCurrencyEdit2);
    dreapta->addRow(QStringLiteral("Nr. jurnal  baza TVA"), journalRow(cxButtonEdit7, alegeBaza));
    dreapta->addRow(QStringLiteral("Denumire jurnal baza TVA"), cxTextEdit6);
    dreapta->addRow(QStringLiteral("Nr. jurnal TVA"), journalRow(cxButtonEdit8, alegeTva));
    dreapta->addRow(QStringLiteral("Denumire jurnal  TVA"), cxTextEdit7);
    BitBtn5 = button(cxTabControl4, "BitBtn5", "&Salveaza");
    cxButton1 = button(cxTabControl4, "cxButton1", "&Iesire");
    auto* panouButoane = new QVBoxLayout;
    panouButoane->addWidget(BitBtn5);
    panouButoane->addWidget(cxButton1);
    panouButoane->addStretch();
    auto* panou = new QHBoxLayout(cxTabControl4);
    panou->addLayout(stanga, 1);
    panou->addLayout(dreapta, 1);
    panou->addLayout(panouButoane);
    cxTabControl4->hide();
    // findChildren sees only what exists already, so this loop has to stay after the last box is
    // created.
    for (QLineEdit* e : cxTabControl4->findChildren<QLineEdit*>())
        e->installEventFilter(this);
    // The spin box is not a QLineEdit and the loop passes it by; without this line Enter in the
    // rate would not move on.
    cxCurrencyEdit2->installEventFilter(this);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(filtru);
    lay->addWidget(cxGrid2DBTableView2, 1);
    lay->addWidget(cxTabControl4);
    lay->addWidget(cxTabControl3);
    resize(1180, 640);

    // changing only the option leaves the list until the text changes
    connect(dxEdit1, &QLineEdit::textChanged, this, &VatCodesWindow::Interogare);
    connect(cxButton12, &QPushButton::clicked, this, &VatCodesWindow::ValideazaAlegerea);
    connect(cxGrid2DBTableView2, &platform::ui::Grid::rowChosen, this, &VatCodesWindow::ValideazaAlegerea);
    connect(AdvGlowButton3, &QPushButton::clicked, this, &VatCodesWindow::AdaugaClick);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &VatCodesWindow::ModificaClick);
    connect(AdvGlowButton5, &QPushButton::clicked, this, &VatCodesWindow::StergeClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn5, &QPushButton::clicked, this, &VatCodesWindow::SalveazaClick);
    // This exit only closes the edit panel, while BitBtn4 rejects the whole dialog.
    connect(cxButton1, &QPushButton::clicked, this, &VatCodesWindow::RenuntaClick);
    // The two boxes use neighbouring picker modes: with a base of 7, the base journal opens mode 7
    // and the VAT journal mode 8. F1 in eventFilter follows the same rule.
    connect(alegeBaza, &QPushButton::clicked, this, [this] { alegeJurnal(s_, journalModeBase_); });
    connect(alegeTva, &QPushButton::clicked, this, [this] { alegeJurnal(s_, journalModeBase_ + 1); });
}

// Reloading on each show picks up codes changed elsewhere while the window was hidden.
void VatCodesWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dxEdit1->setFocus();
    Interogare();
}

// Leaving a journal box resolves its number but returns false, so the box still handles its own
// loss of focus. F1 and Enter return true and go no further; other keys reach the control as
// usual.
bool VatCodesWindow::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && (o == cxButtonEdit7 || o == cxButtonEdit8)) {
        VerificaJurnal(o == cxButtonEdit7);
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    // The cast is valid only because events other than KeyPress have returned above.
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_F1 && (o == cxButtonEdit7 || o == cxButtonEdit8)) {
        alegeJurnal(s_, journalModeBase_ + (o == cxButtonEdit8 ? 1 : 0));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter never saves: it moves on
        focusNextChild();
        return true;
    }
    return false;
}

// The query is local to the lambda, so the grid must be filled inside it, before the query is
// destroyed and the read scope ends.
void VatCodesWindow::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), QString(), [&] {
        platform::db::Query q(rTrans_);
        openVatCodeList(q, kind_, dxPickEdit1->currentIndex(), dxEdit1->text());
        cxGrid2DBTableView2->fill(q);
    });
}

// codTva gets a function that reads the current grid row by field name, so the choice needs no new
// query. When choose() returns false the window stays open.
void VatCodesWindow::ValideazaAlegerea()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    const CodTva cod = codTva(kind_, [&](const QString& f) { return cxGrid2DBTableView2->value(r, f); });
    if (choose(modAlegere_, cod))
        accept();
}

// Sets the id, number, name and last seen number together, since the save stores the id while the
// user sees the texts. Recording the number in lastBaza_ or lastTva_ makes VerificaJurnal treat it
// as already resolved and skip another lookup.
void VatCodesWindow::setJournal(bool baza, int id, const QString& numar, const QString& denumire)
{
    baza ? SeteazaIdJurnalBaza(id) : SeteazaIdJurnalTva(id);
    (baza ? cxButtonEdit7 : cxButtonEdit8)->setText(numar);
    (baza ? cxTextEdit6 : cxTextEdit7)->setText(denumire);
    (baza ? lastBaza_ : lastTva_) = numar;
}

void VatCodesWindow::AdaugaClick()
{
    cxTabControl3->hide();
    cxTabControl4->show();
    // Mode 0 makes the save insert a row. The boxes and both journals are emptied next, because
    // the panel still holds the values of its previous use.
    SeteazaModificare(0);
    SeteazaIdCodTva(0);
    for (QLineEdit* e : std::as_const(boxes))
        e->clear();
    cxCurrencyEdit2->setValue(0);
    setJournal(true, 0, QString(), QString());
    setJournal(false, 0, QString(), QString());
    // The setup must have a box for CODTAXA, as value() returns null for a missing key.
    boxes.value(QStringLiteral("CODTAXA"))->setFocus();
}

// Fills the panel from the grid row and not from the database, so it shows the values of the last
// reload. Without a current row it returns before the bottom bar is swapped.
void VatCodesWindow::ModificaClick()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    const auto value = [&](const char* f) { return cxGrid2DBTableView2->value(r, QLatin1String(f)); };
    cxTabControl3->hide();
    cxTabControl4->show();
    // Mode 1 makes the save update the row with this id and leave that row out of the duplicate
    // check.
    SeteazaModificare(1);
    SeteazaIdCodTva(value("ID").toInt());
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        it.value()->setText(cxGrid2DBTableView2->value(r, it.key()).toString());
    cxCurrencyEdit2->setValue(value("COTATVA").toDouble());
    setJournal(true, value("IDBAZA").toInt(), value("BAZA").toString(), value("DENBAZA").toString());
    setJournal(false, value("IDTVA").toInt(), value("TVA").toString(), value("DENTVA").toString());
    boxes.value(QStringLiteral("CODTAXA"))->setFocus();
}

void VatCodesWindow::VerificaJurnal(bool baza)
{
    QLineEdit* e = baza ? cxButtonEdit7 : cxButtonEdit8;
    const QString text = e->text().trimmed();
    // Focus is also lost when nothing was typed, so an unchanged number ends here. With "12" as
    // the last number, " 12 " does nothing and "13" is looked up.
    if (text == (baza ? lastBaza_ : lastTva_))
        return;
    std::optional<JurnalAles> j;
    shell::readScoped(rTrans_, s_.messages(), QString(), [&] {
        if (!text.isEmpty())
            j = findJournal(s_.tg().dgest, rTrans_, text);
    });
    // A number that finds no journal, or an emptied box, sets the id to 0 and clears both texts,
    // so no old id stays behind a different number.
    if (j)
        setJournal(baza, j->id, j->numar, j->denumireStocata);
    else
        setJournal(baza, 0, QString(), QString());
}

// Passes the texts as typed, since saveVatCode trims them itself.
void VatCodesWindow::SalveazaClick()
{
    VatCodeFields f;
    f.modificare = modificare_;
    f.id = idCodTva_;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        f.texts.insert(it.key(), it.value()->text());
    f.cotaTva = cxCurrencyEdit2->value();
    f.idBaza = idJurnalBaza_;
    f.idTva = idJurnalTva_;
    const VatCodeSaveResult r = saveVatCode(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), s_.context(), kind_, f);
    // The panel closes only after a successful save; otherwise it keeps the input for correction.
    if (r.saved) {
        RenuntaClick();
        Interogare();
        return;
    }
    // A refusal tied to a box names its column. After a cancelled confirmation the name is empty,
    // no box matches and the focus stays put.
    if (QLineEdit* e = boxes.value(r.focus))
        e->setFocus();
}

// Only swaps the panels. The field values remain until AdaugaClick or ModificaClick sets them
// again, and SalveazaClick uses this to close the panel too.
void VatCodesWindow::RenuntaClick()
{
    cxTabControl4->hide();
    cxTabControl3->show();
}

// Deletes the current row only, even though the grid allows several to be selected. A declined
// confirmation returns false and spares the reload.
void VatCodesWindow::StergeClick()
{
    const int r = cxGrid2DBTableView2->currentRow();
    if (r < 0)
        return;
    if (deleteVatCode(s_.tg().dgest, wTrans_, s_.messages(), kind_, cxGrid2DBTableView2->value(r, QStringLiteral("ID")).toInt()))
        Interogare();
}

} // namespace setup
