/*
 * Keeps the templates of legal interest for penalties: TForm661 lists them with the periods of the
 * current one, and TForm660 edits a single template. Opening the editor for an existing template
 * copies it into the widgets, and sablon() reads them back, so nothing reaches the database before
 * the save. After each editor call the register reads its list again, and the periods follow the
 * current row. As a picker, the register hands that row to the mode given before it opens.
 */
#include "catalog/ui/legal_interest_windows.h"

#include "platform/db/query.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/ui/picked_rows.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kEditor = QStringLiteral("Dobanda legala penalitati");
const QString kRegistru = QStringLiteral("Dosar dobanda legala penalitati");
// Positions of the columns in lav; the order has to match the header labels set in the
// constructor.
enum Col { ColDeLa, ColPinaLa, ColDobanda };


QString dateText(const QDate& d)
{
    return d.isValid() ? shell::TextDinData(d) : QString();
}

// A missing cell, blank text and text that DataDinText rejects with an exception give the same
// invalid QDate, so callers need a single isValid() test.
QDate cellDate(const QTableWidget* t, int row, int col)
{
    const QTableWidgetItem* i = t->item(row, col);
    const QString text = i ? i->text().trimmed() : QString();
    if (text.isEmpty())
        return {};
    try {
        return shell::DataDinText(text);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TForm660::TForm660(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm660"));
    setWindowTitle(kEditor);
    LabeledEdit1 = new QLineEdit(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setMaxLength(100);
    cxCheckBox2 = new QCheckBox(QStringLiteral("Sablon implicit"), this);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    cxDateEdit3 = new QDateEdit(QDate::currentDate(), this);
    cxDateEdit3->setObjectName(QStringLiteral("cxDateEdit3"));
    cxDateEdit3->setCalendarPopup(true);
    cxDateEdit3->setDisplayFormat(shell::FormatDataScurta());
    auto* adauga = butonNumit(this, "LMDButton10", "&Adauga");
    auto* sterge = butonNumit(this, "LMDButton11", "S&terge");
    lav = new QTableWidget(0, 3, this);
    lav->setObjectName(QStringLiteral("lav"));
    lav->setHorizontalHeaderLabels({QStringLiteral("De la data"), QStringLiteral("Pina la data"), QStringLiteral("Dobanda")});
    lav->horizontalHeader()->setStretchLastSection(true);
    lav->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lav->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* salveaza = butonNumit(this, "BitBtn5", "&Salveaza");
    auto* iesire = butonNumit(this, "BitBtn4", "&Iesire");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Denumire sablon dobanda legata penalitati"), this));
    lay->addWidget(LabeledEdit1);
    auto* rand = new QHBoxLayout;
    rand->addWidget(cxCheckBox2);
    rand->addStretch();
    rand->addWidget(new QLabel(QStringLiteral("Data de inceput"), this));
    rand->addWidget(cxDateEdit3);
    rand->addWidget(adauga);
    rand->addWidget(sterge);
    lay->addLayout(rand);
    lay->addWidget(lav, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(salveaza);
    jos->addWidget(iesire);
    lay->addLayout(jos);
    resize(560, 480);
    platform::ui::closeOnEscape(this);

    connect(adauga, &QPushButton::clicked, this, &TForm660::LMDButton10Click);
    connect(sterge, &QPushButton::clicked, this, &TForm660::LMDButton11Click);
    connect(salveaza, &QPushButton::clicked, this, &TForm660::BitBtn5Click);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
    connect(lav, &QTableWidget::cellChanged, this, &TForm660::endDateEdited);
    connect(lav, &QTableWidget::itemSelectionChanged, this, &TForm660::lockEndDates);
}

// Replaces the contents of the editor with t but leaves Modificare and IdDobanda alone, so
// LMDButton10Click can use it to redraw a template that is being edited.
void TForm660::Incarca(const InterestTemplate& t)
{
    cxCheckBox2->setChecked(t.implicit);
    LabeledEdit1->setText(t.denumire);
    lav->setRowCount(0);
    for (const InterestPeriod& p : t.perioade) {
        // setItem emits cellChanged, and without the blocker endDateEdited would run while the row
        // is half built.
        const QSignalBlocker b(lav);
        const int r = lav->rowCount();
        lav->insertRow(r);
        auto* deLa = new QTableWidgetItem(dateText(p.deLa));
        deLa->setFlags(deLa->flags() & ~Qt::ItemIsEditable);
        lav->setItem(r, ColDeLa, deLa);
        lav->setItem(r, ColPinaLa, new QTableWidgetItem(dateText(p.pinaLa)));
        lav->setItem(r, ColDobanda, new QTableWidgetItem(QString::number(p.dobanda, 'g', 10)));
    }
}

InterestTemplate TForm660::sablon() const
{
    InterestTemplate t;
    // Only an edit carries the stored id. A new template and a clone go out with 0, so a clone
    // does not name the record it was copied from.
    t.id = Modificare == 1 ? IdDobanda : 0;
    t.denumire = LabeledEdit1->text();
    t.implicit = cxCheckBox2->isChecked();
    for (int r = 0; r < lav->rowCount(); ++r) {
        const QTableWidgetItem* d = lav->item(r, ColDobanda);
        // The rate may be typed with a comma or a point: 0,05 becomes 0.05 before the conversion.
        // A missing cell or text that is no number gives 0. replace() works in place, so it runs
        // on a copy of the cell's text.
        t.perioade << InterestPeriod{cellDate(lav, r, ColDeLa), cellDate(lav, r, ColPinaLa),
                                     d ? QString(d->text()).replace(u',', u'.').toDouble() : 0};
    }
    return t;
}

void TForm660::LMDButton10Click()
{
    QString refuz;
    // The unsaved rows of the table are the input, with the date from cxDateEdit3 as the wished
    // start. No result means that the period is refused, and refuz holds the reason to show.
    const std::optional<QDate> inceput = nextPeriodStart(sablon().perioade, cxDateEdit3->date(), &refuz);
    if (!inceput) {
        s_.messages().eroare(kEditor, refuz);
        return;
    }
    // The lambda runs before Incarca clears the table, so the copy it returns still holds the rows
    // typed so far, plus the new one with no end and a rate of 0.
    Incarca([&] {
        InterestTemplate t = sablon();
        t.perioade << InterestPeriod{*inceput, {}, 0};
        return t;
    }());
    lav->setFocus();
    // Selecting the new last row fires lockEndDates. Once there are two or more rows, that opens
    // the new end date for typing and locks the ends above it.
    lav->selectRow(lav->rowCount() - 1);
}

// Rewrites a typed end date in the common date format or empties it. With a start on the 10th, an
// end on the 9th is cleared, while one on the 10th is kept.
void TForm660::endDateEdited(int row, int column)
{
    if (column != ColPinaLa)
        return;
    const QDate pinaLa = cellDate(lav, row, ColPinaLa);
    const QSignalBlocker b(lav);
    // an end before its start (or no date at all) leaves the end empty
    if (!pinaLa.isValid() || pinaLa < cellDate(lav, row, ColDeLa))
        lav->item(row, ColPinaLa)->setText(QString());
    else
        lav->item(row, ColPinaLa)->setText(dateText(pinaLa));
}

// With two or more rows, only the last period can have its end changed, and only while it is the
// current row. Of rows 0 to 2, making row 2 current opens its end; making row 0 or 1 current locks
// it again. A shorter table keeps its flags as they are.
void TForm660::lockEndDates()
{
    if (lav->rowCount() < 2)
        return;
    const int curent = lav->currentRow();
    for (int r = 0; r < lav->rowCount(); ++r)
        if (QTableWidgetItem* i = lav->item(r, ColPinaLa)) {
            // A flag change also counts as a cell change and would reach endDateEdited, so it is
            // made with signals off.
            const QSignalBlocker b(lav);
            i->setFlags(r == curent && r == lav->rowCount() - 1 ? i->flags() | Qt::ItemIsEditable
                                                                 : i->flags() & ~Qt::ItemIsEditable);
        }
}

void TForm660::LMDButton11Click()
{
    if (!s_.messages().confirma(QStringLiteral("Consultatie"), QStringLiteral("Sigur sterg pozitiile selectate  ?")))
        return;
    QList<int> randuri;
    for (const QModelIndex& i : lav->selectionModel()->selectedRows())
        randuri << i.row();
    // Rows go from the bottom up, because each removal shifts the rows below it. With rows 1 and 3
    // selected, removing 1 first would turn 3 into 2; taking 3 first keeps both numbers valid.
    std::sort(randuri.rbegin(), randuri.rend());
    for (int r : randuri)
        lav->removeRow(r);
}

void TForm660::BitBtn5Click()
{
    const InterestTemplate t = sablon();
    if (const QString refuz = interestTemplateRefusal(t); !refuz.isEmpty()) {
        s_.messages().eroare(kEditor, refuz);
        return;
    }
    if (!s_.messages().confirma(kEditor, QStringLiteral("Sigur salvez sablonul de dobanzi in baza de date !!! ")))
        return;
    // The id leaves the lambda through this variable, and IdDobanda takes it only after the write
    // has succeeded. A failed write leaves the editor open with its contents.
    int id = 0;
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kEditor, [&] {
            id = SalveazaSablonDobanda(s_.tg().dgest, wTrans_, t, s_.context().NumePrenumeUtilizator);
        }))
        return;
    IdDobanda = id;
    accept();
    close();
}

TForm661::TForm661(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm661"));
    setWindowTitle(kRegistru);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    filtru = new QLineEdit(this);
    filtru->setObjectName(QStringLiteral("filtru"));
    auto* alege = butonNumit(this, "cxButton1", "&Valideaza alegerea");
    // The hidden ID column is needed: the period query, edit, clone, delete and the default action
    // take the template's key from it.
    sqldob = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire sablon dobanda legata penalitati"), ValueKind::Text, 280)
                   .count(),
               GridColumn(QStringLiteral("IMPLICIT"), QStringLiteral("Implicit"), ValueKind::Boolean, 70),
               GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 130),
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data operarii"), ValueKind::Date, 90),
               GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora operarii"), ValueKind::Time, 80),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 40).hidden()});
    sqldob->setObjectName(QStringLiteral("sqldob"));
    sqldob->setMultiSelect(true);
    sqldobp = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DOBANDA"), QStringLiteral("Dobanda legala"), ValueKind::Number, 130)
                   .formatted(QStringLiteral(",0.###### % pe zi"))
                   .count(),
               GridColumn(QStringLiteral("DATAI"), QStringLiteral("De la data"), ValueKind::Date, 100),
               GridColumn(QStringLiteral("DATAF"), QStringLiteral("Pina la data"), ValueKind::Date, 100),
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 40).hidden(),
               GridColumn(QStringLiteral("IDDOBANDA"), QStringLiteral("IDDOBANDA"), ValueKind::Integer, 40).hidden()});
    sqldobp->setObjectName(QStringLiteral("sqldobp"));
    auto* implicit = new QAction(QStringLiteral("Aplica implicit ..."), this);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* cloneaza = new QAction(QStringLiteral("Cloneaza sablonul ..."), this);
    sqldob->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    sqldob->view()->addActions({implicit, separator, cloneaza});
    auto* adauga = butonNumit(this, "cxButton2", "&Adauga");
    auto* modifica = butonNumit(this, "cxButton3", "&Modifica");
    auto* sterge = butonNumit(this, "cxButton4", "&Sterge");
    auto* iesire = butonNumit(this, "cxButton5", "&Iesire");

    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(filtru, 1);
    sus->addWidget(alege);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(sqldob);
    split->addWidget(sqldobp);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {adauga, modifica, sterge})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(split, 1);
    lay->addLayout(jos);
    resize(760, 560);
    platform::ui::closeOnEscape(this);

    connect(filtru, &QLineEdit::textChanged, this, &TForm661::InterogareDobanzi);
    connect(sqldob, &platform::ui::Grid::currentRowChanged, this, &TForm661::InterogareDobanziP);
    connect(alege, &QPushButton::clicked, this, &TForm661::ValideazaAlegerea);
    connect(adauga, &QPushButton::clicked, this, &TForm661::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, [this] { ModificaClick(false); });
    connect(cloneaza, &QAction::triggered, this, [this] { ModificaClick(true); });
    connect(sterge, &QPushButton::clicked, this, &TForm661::StergeClick);
    connect(implicit, &QAction::triggered, this, &TForm661::AplicaImplicitClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

void TForm661::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    filtru->setFocus();
    // The list is loaded on each show, but only with the database open, so the window can also
    // appear without one.
    if (s_.tg().dgest.isOpen())
        InterogareDobanzi();
}

void TForm661::InterogareDobanzi()
{
    shell::readScoped(rTrans_, s_.messages(), kRegistru, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from DOBANZILEGALE where lower(DENUMIRE) like lower(:F)"));
        // Typing ab gives ab%, a match on the start of the name. Both sides are lowered in the
        // SQL, so case does not matter.
        q.set("F", filtru->text() + u'%');
        q.open();
        sqldob->fill(q);
    });
    // Called after the fill, so the periods belong to the new current row, or are empty when there
    // is none.
    InterogareDobanziP();
}

void TForm661::InterogareDobanziP()
{
    sqldobp->data().clearRows();
    sqldobp->refresh();
    const int r = sqldob->currentRow();
    if (r < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kRegistru, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from DOBANZILEGALE1 where IDDOBANDA = :ID order by ID"));
        q.set("ID", sqldob->value(r, QStringLiteral("ID")).toInt());
        q.open();
        sqldobp->fill(q);
    });
}

// t is null for a new template. With t given, modificare tells an edit from a clone: both fill the
// editor, but only the edit passes on the id.
void TForm661::openEditor(const InterestTemplate* t, bool modificare)
{
    TForm660 editor(s_, this);
    editor.Modificare = modificare ? 1 : 0;
    editor.IdDobanda = modificare && t ? t->id : 0;
    if (t)
        editor.Incarca(*t);
    editor.exec();
    InterogareDobanzi();
}

void TForm661::AdaugaClick()
{
    openEditor(nullptr, false);
}

void TForm661::ModificaClick(bool cloneaza)
{
    const int r = sqldob->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kRegistru,
                                cloneaza ? QStringLiteral("Sigur clonez  sablonul din baza de date ??? ")
                                         : QStringLiteral("Sigur modific  sablonul din baza de date ??? "),
                                3))
        return;
    InterestTemplate t;
    // The template is read afresh by its id, because the list grid does not hold the periods. A
    // failed read stops here, so no editor opens with an empty template in place of the stored
    // one.
    if (!shell::readScoped(rTrans_, s_.messages(), kRegistru,
                           [&] { t = CitesteSablonDobanda(rTrans_, sqldob->value(r, QStringLiteral("ID")).toInt()); }))
        return;
    openEditor(&t, !cloneaza);
}

void TForm661::StergeClick()
{
    const int r = sqldob->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kRegistru, QStringLiteral("Sigur sterg  sablonul din baza de date ??? "), 1))
        return;
    const int id = sqldob->value(r, QStringLiteral("ID")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), kRegistru, [&] { StergeSablonDobanda(wTrans_, id); });
    InterogareDobanzi();
}

void TForm661::AplicaImplicitClick()
{
    const int r = sqldob->currentRow();
    if (r < 0)
        return;
    const int id = sqldob->value(r, QStringLiteral("ID")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), QStringLiteral("Parteneri"), [&] { AplicaSablonImplicit(wTrans_, id); });
    // Read again whether or not the write succeeded, so the IMPLICIT column shows what is stored.
    InterogareDobanzi();
}

// In mode 0 there is no caller to receive a row, so nothing happens. Otherwise the window closes
// only when choose() returns true, and a refused row leaves the register open for another.
void TForm661::ValideazaAlegerea()
{
    const int r = sqldob->currentRow();
    if (mod_ == 0 || r < 0)
        return;
    if (s_.pickers().choose(QStringLiteral("TForm661"), mod_, {shell::pickedRow(*sqldob, r)}))
        accept();
}

// The mode is set before exec(), which blocks until the window closes. The window lives on the
// stack and ends with this call.
void openInterestTemplatePicker(shell::Services& services, int mode)
{
    TForm661 w(services);
    w.SeteazaModAlegere(mode);
    w.exec();
}

} // namespace catalog
