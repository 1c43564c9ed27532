/*
 * Lets the user keep the criteria suppliers are scored on, score a supplier for the working year
 * and compare the results. TForm969 lists the criteria with their scales and opens TForm970 to
 * edit one; when that closes, the list is read again and placed on the edited criterion. TForm968
 * lists the evaluations and opens TForm967 to fill one in, and TForm967 on closing tells TForm968
 * to reload. Reads go through rTrans_ inside readScoped, writes through wTrans_ inside
 * ScrieInBaza. The opener sets the editor's mode before showing it, since the mode decides what
 * saving does.
 */
#include "catalog/ui/supplier_evaluation_windows.h"

#include "platform/db/query.h"
#include "catalog/ui/card_widgets.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kKorvane = QStringLiteral("Korvane");
const QString kCentralizator = QStringLiteral("Centralizator  chestionare evaluari furnizori");


// The layout is created without a parent; the addLayout call of the window takes ownership. The
// stretch keeps the right button at the far edge.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> left, QPushButton* right)
{
    auto* l = new QHBoxLayout;
    for (QPushButton* b : left)
        l->addWidget(b);
    l->addStretch();
    l->addWidget(right);
    return l;
}

// Common setup of the read-only lists. Inside TForm967 this name is hidden by the member grid,
// which is a plain QTableWidget.
platform::ui::Grid* grid(QWidget* parent, const char* name, QVector<GridColumn> columns)
{
    auto* g = new platform::ui::Grid(parent, std::move(columns));
    g->setObjectName(QLatin1String(name));
    g->setMultiSelect(true);
    return g;
}

// Makes a cell that code can fill but the user cannot type in.
QTableWidgetItem* fixed(const QString& text)
{
    auto* i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

// A cell that was never filled has no item, as in the rows TForm970::AdaugaClick inserts; it reads
// as empty text instead of a null pointer.
QString cellText(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

// the table's selected rows, last first, so that removing them keeps the others' places
QList<int> selectedRowsDescending(const QTableWidget* t)
{
    QList<int> rows;
    for (const QModelIndex& i : t->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.rbegin(), rows.rend());
    return rows;
}

} // namespace

// ---- TForm970: one criterion and its scale

TForm970::TForm970(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm970"));
    setWindowTitle(QStringLiteral("Chestionar evaluare furnizori"));
    // Each closing destroys the window, so the next opening starts from a blank one. Qt defers the
    // deletion, which is why the finished handler in TForm969 can still ask for idCriteriu().
    setAttribute(Qt::WA_DeleteOnClose);
    cod = new QLineEdit(this);
    cod->setObjectName(QStringLiteral("cod"));
    denumire = new QLineEdit(this);
    denumire->setObjectName(QStringLiteral("denumire"));
    denumire->setMaxLength(500);
    descriere = new QLineEdit(this);
    descriere->setObjectName(QStringLiteral("descriere"));
    descriere->setMaxLength(500);
    arhivat = new QCheckBox(QStringLiteral("Arhivat"), this);
    scala = new QTableWidget(0, 2, this);
    scala->setObjectName(QStringLiteral("scala"));
    scala->setHorizontalHeaderLabels({QStringLiteral("Punctaj"), QStringLiteral("Descriere")});
    scala->horizontalHeader()->setStretchLastSection(true);
    // selectedRows() reports only rows with every column selected. Selecting whole rows makes a
    // single click enough for selectedRowsDescending to find the row.
    scala->setSelectionBehavior(QAbstractItemView::SelectRows);
    scala->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* adauga = butonNumit(this, "adauga", "&Adauga");
    auto* sterge = butonNumit(this, "sterge", "S&terge");
    auto* salveaza = butonNumit(this, "salveaza", "&Salveaza");
    auto* iesire = butonNumit(this, "iesire", "&Iesire");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cod criteriu"), cod);
    form->addRow(QStringLiteral("Denumire criteriu"), denumire);
    form->addRow(QStringLiteral("Descriere criteriu"), descriere);
    form->addRow(arhivat);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    auto* randuri = new QHBoxLayout;
    randuri->addWidget(adauga);
    randuri->addWidget(sterge);
    randuri->addStretch();
    lay->addLayout(randuri);
    lay->addWidget(scala, 1);
    lay->addLayout(buttonRow({salveaza}, iesire));
    resize(620, 460);
    platform::ui::closeOnEscape(this);
    connect(adauga, &QPushButton::clicked, this, &TForm970::AdaugaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm970::StergeClick);
    connect(salveaza, &QPushButton::clicked, this, &TForm970::SalveazaClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

// Fills the fields from a criterion and appends its scale below the rows already in the table.
void TForm970::Incarca(const EvaluationCriterion& c)
{
    cod->setText(c.cod);
    denumire->setText(c.denumire);
    descriere->setText(c.evaluare);
    arhivat->setChecked(c.arhivat);
    for (const ScaleRow& r : c.scala) {
        const int n = scala->rowCount();
        scala->insertRow(n);
        // A missing score is shown as an empty cell, and criteriu() turns an empty cell back into
        // a missing score, so it is not mistaken for 0.
        scala->setItem(n, 0, new QTableWidgetItem(r.nota ? QString::number(*r.nota) : QString()));
        scala->setItem(n, 1, new QTableWidgetItem(r.descriere));
    }
}

// Collects the criterion from the controls. The id is passed on only in mode 1, a change;
// otherwise it is 0, even if idCriteriu_ holds something.
EvaluationCriterion TForm970::criteriu() const
{
    EvaluationCriterion c{mod_ == 1 ? idCriteriu_ : 0, cod->text(), denumire->text(), descriere->text(), arhivat->isChecked(), {}};
    for (int r = 0; r < scala->rowCount(); ++r) {
        bool ok = false;
        // " 7 " gives 7, while an empty cell or "7a" gives nullopt. The row is kept in both cases,
        // so criterionRefusal sees it.
        const int nota = cellText(scala, r, 0).trimmed().toInt(&ok);
        c.scala << ScaleRow{ok ? std::optional<int>(nota) : std::nullopt, cellText(scala, r, 1)};
    }
    return c;
}

// The new row has no items until the user types in it, so its cells must be read through cellText.
void TForm970::AdaugaClick()
{
    scala->insertRow(scala->rowCount());
}

// Removes the rows from the table only; the database is not touched until SalveazaClick.
void TForm970::StergeClick()
{
    if (!s_.messages().confirma(kKorvane, QStringLiteral("Sigur sterg pozitiile selectate ? "), 1))
        return;
    for (int r : selectedRowsDescending(scala))
        scala->removeRow(r);
}

// Checks the criterion first, then asks, then writes, so the user is never asked to confirm
// something that would be refused. A refusal, a no or a failed write leaves the window open with
// its contents.
void TForm970::SalveazaClick()
{
    const EvaluationCriterion c = criteriu();
    if (const QString refuz = criterionRefusal(c); !refuz.isEmpty()) {
        s_.messages().eroare(kKorvane, refuz);
        return;
    }
    if (!s_.messages().confirma(kKorvane, QStringLiteral("Sigur salvez criteriu ? ")))
        return;
    // The id lands in a local first, so a failed write leaves idCriteriu_ as it was. After success
    // it must be stored before close(), because closing emits finished and TForm969 then looks up
    // the row by this id.
    int id = 0;
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), QString(),
                            [&] { id = SalveazaCriteriu(s_.tg().dgest, wTrans_, c, s_.context().NumePrenumeUtilizator); }))
        return;
    idCriteriu_ = id;
    close();
}

// ---- TForm969: the criteria

TForm969::TForm969(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm969"));
    setWindowTitle(QStringLiteral("Nomenclator chestionare evaluari furnizori"));
    // ID is hidden but needed: the scale query, the change, the deletion and the repositioning all
    // read it by name.
    criterii = grid(this, "criterii",
                    {GridColumn(QStringLiteral("COD"), QStringLiteral("Cod criteriu"), ValueKind::Text, 90).count(),
                     GridColumn(QStringLiteral("DENCRITERIU"), QStringLiteral("Denumire criteriu evaluare"), ValueKind::Text, 260),
                     GridColumn(QStringLiteral("EVALCRITERIU"), QStringLiteral("Descriere criteriu evaluare"), ValueKind::Text, 260),
                     GridColumn(QStringLiteral("ARHIVAT"), QStringLiteral("Arhivat"), ValueKind::Boolean, 60),
                     GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 120),
                     GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op"), ValueKind::Date, 90),
                     GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op"), ValueKind::Time, 70),
                     GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 40).hidden()});
    note = grid(this, "note",
                {GridColumn(QStringLiteral("NOTA"), QStringLiteral("Punctaj"), ValueKind::Integer, 80).count(),
                 GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Descriere"), ValueKind::Text, 400)});
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(criterii);
    split->addWidget(note);
    auto* adauga = butonNumit(this, "adauga", "&Adauga");
    auto* modifica = butonNumit(this, "modifica", "&Modifica");
    auto* sterge = butonNumit(this, "sterge", "&Sterge");
    auto* iesire = butonNumit(this, "iesire", "&Iesire");
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(split, 1);
    lay->addLayout(buttonRow({adauga, modifica, sterge}, iesire));
    resize(1000, 600);
    platform::ui::closeOnEscape(this);
    // Keeps the scale in the lower grid in step with the criterion selected above.
    connect(criterii, &platform::ui::Grid::currentRowChanged, this, &TForm969::InterogareNoteCriterii);
    connect(adauga, &QPushButton::clicked, this, &TForm969::AdaugaClick);
    connect(modifica, &QPushButton::clicked, this, &TForm969::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm969::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

// Reads the list again each time the window is shown, and skips the query while the database is
// closed.
void TForm969::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (s_.tg().dgest.isOpen())
        InterogareCriterii();
}

// Ends by reading the scale again whatever the outcome of the first read, so the lower grid always
// follows the row that is current now.
void TForm969::InterogareCriterii()
{
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from CRITERIIEVALUARE order by ID"));
        q.open();
        criterii->fill(q);
    });
    InterogareNoteCriterii();
}

// Clears first, so with no current criterion, or after a failed read, the scale is empty and does
// not show another criterion's scores.
void TForm969::InterogareNoteCriterii()
{
    note->data().clearRows();
    note->refresh();
    const int r = criterii->currentRow();
    if (r < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from NOTECRITERIU where IDCRITERIU = :ID order by NOTA"));
        q.set("ID", criterii->value(r, QStringLiteral("ID")).toInt());
        q.open();
        note->fill(q);
    });
}

// Returns the editor already open under this window or creates one, so there is at most one to
// look after. The finished handler is connected only on creation; connecting on each call would
// reload the list several times for one closing.
TForm970* TForm969::editor()
{
    auto* e = findChild<TForm970*>();
    if (!e) {
        e = new TForm970(s_, this);
        connect(e, &QDialog::finished, this, [this, e] { PozitioneazaCriteriu(e->idCriteriu()); });
    }
    return e;
}

// Runs after the editor closes, saved or not. If the id is not in the list, the scale read by
// InterogareCriterii stays.
void TForm969::PozitioneazaCriteriu(int id)
{
    InterogareCriterii();
    if (criterii->positionOn(QStringLiteral("ID"), id))
        InterogareNoteCriterii();
}

// Mode 0 makes criteriu() hand over id 0, so saving does not address an existing criterion.
void TForm969::AdaugaClick()
{
    TForm970* e = editor();
    e->SeteazaModificare(0);
    e->show();
    e->raise();
}

// Builds the criterion from what the two grids show, then loads it into the editor. The id and
// mode 1 are both needed: with any other mode criteriu() would drop the id.
void TForm969::ModificaClick()
{
    const int r = criterii->currentRow();
    if (r < 0 || !s_.messages().confirma(kKorvane, QStringLiteral("Sigur modific criteriu selectat ? ")))
        return;
    EvaluationCriterion c{criterii->value(r, QStringLiteral("ID")).toInt(), criterii->value(r, QStringLiteral("COD")).toString(),
                          criterii->value(r, QStringLiteral("DENCRITERIU")).toString(),
                          criterii->value(r, QStringLiteral("EVALCRITERIU")).toString(),
                          criterii->value(r, QStringLiteral("ARHIVAT")).toInt() != 0, {}};
    // The scale is read afresh so that the rows copied next belong to the criterion being changed.
    InterogareNoteCriterii();
    for (int n : note->model().arrangedRows())
        c.scala << ScaleRow{note->value(n, QStringLiteral("NOTA")).toInt(), note->value(n, QStringLiteral("DESCRIERE")).toString()};
    TForm970* e = editor();
    e->SeteazaIdCriteriu(c.id);
    e->Incarca(c);
    e->SeteazaModificare(1);
    e->show();
    e->raise();
}

// The id is taken before the write, and the list is reloaded even if the deletion fails.
void TForm969::StergeClick()
{
    const int r = criterii->currentRow();
    if (r < 0 || !s_.messages().confirma(kKorvane, QStringLiteral("Sigur sterg criteriu selectat ? "), 1))
        return;
    const int id = criterii->value(r, QStringLiteral("ID")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] { StergeCriteriu(wTrans_, id); });
    InterogareCriterii();
}

// ---- TForm967: one supplier's scores of the working year

namespace {
// The order matches the header labels and the eight columns given to the table. ColIdCriteriu is
// hidden, but PunctajValidat and randuri() read the criterion's id from it.
enum Col { ColIdCriteriu, ColPozitia, ColDenumire, ColPunctaj, ColDescriere, ColOperator, ColDataOp, ColOraOp };
}

TForm967::TForm967(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm967"));
    setWindowTitle(QStringLiteral("Chestionar evaluare furnizori"));
    dataEvaluarii = new QDateEdit(QDate::currentDate(), this);
    dataEvaluarii->setObjectName(QStringLiteral("dataEvaluarii"));
    dataEvaluarii->setCalendarPopup(true);
    anulEvaluarii = new QSpinBox(this);
    anulEvaluarii->setObjectName(QStringLiteral("anulEvaluarii"));
    // A QSpinBox stops at 99 by default, so without this range a year such as 2024 would be cut to
    // 99. The box is read-only because showEvent sets the year from the working context.
    anulEvaluarii->setRange(0, 9999);
    anulEvaluarii->setReadOnly(true);
    cxButtonEdit1 = new QLineEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    auto* alege = cxButtonEdit1->addAction(style()->standardIcon(QStyle::SP_FileDialogStart), QLineEdit::TrailingPosition);
    grid = new QTableWidget(0, 8, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({QStringLiteral("IDCRITERIU"), QStringLiteral("Pozitia"), QStringLiteral("Denumire chestionar"),
                                     QStringLiteral("Punctaj"), QStringLiteral("Descriere punctaj"), QStringLiteral("Operator"),
                                     QStringLiteral("Data operarii"), QStringLiteral("Ora op")});
    grid->setColumnHidden(ColIdCriteriu, true);
    grid->horizontalHeader()->setSectionResizeMode(ColDenumire, QHeaderView::Stretch);
    grid->resizeColumnsToContents();
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    total = new QLineEdit(this);
    total->setObjectName(QStringLiteral("total"));
    total->setReadOnly(true);
    auto* salveaza = butonNumit(this, "salveaza", "&Salveaza");
    auto* iesire = butonNumit(this, "iesire", "&Iesire");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Data evaluarii"), this));
    sus->addWidget(dataEvaluarii);
    sus->addWidget(new QLabel(QStringLiteral("Anul evaluarii"), this));
    sus->addWidget(anulEvaluarii);
    sus->addWidget(new QLabel(QStringLiteral("Furnizor"), this));
    sus->addWidget(cxButtonEdit1, 1);
    auto* suma = new QHBoxLayout;
    suma->addStretch();
    suma->addWidget(new QLabel(QStringLiteral("Total punctaj"), this));
    suma->addWidget(total);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(grid, 1);
    lay->addLayout(suma);
    lay->addLayout(buttonRow({salveaza}, iesire));
    resize(1000, 560);
    platform::ui::closeOnEscape(this);
    // The code after open() counts on the picker having set idFurnizor_ by the time the call
    // returns. A zero id means no supplier, and nothing is looked up.
    connect(alege, &QAction::triggered, this, [this] {
        s_.pickers().open(QStringLiteral("TForm68"), 12);
        if (idFurnizor_ != 0)
            CautaEvaluarea(idFurnizor_);
    });
    connect(cxButtonEdit1, &QLineEdit::editingFinished, this, &TForm967::furnizorValidat);
    // Only a change in the score column is checked; the other cells are filled by code. Methods
    // that write to the table block its signals so as not to land here again.
    connect(grid, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (c == ColPunctaj)
            PunctajValidat(r);
    });
    connect(salveaza, &QPushButton::clicked, this, &TForm967::SalveazaClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

// The year is taken from the context on each showing, so a window that is reused follows a changed
// working year.
void TForm967::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    anulEvaluarii->setValue(s_.context().AnulCurent.toInt());
    cxButtonEdit1->setFocus();
}

// Lets the list of evaluations, if there is one, reload and move to the supplier just handled. It
// reads idFurnizor_, so that has to be intact when the window closes.
void TForm967::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    if (auto* centralizator = s_.commands().window<TForm968>())
        centralizator->PozitioneazaFurnizor(idFurnizor_);
}

// Turns the typed text into a supplier. One match fills in the full name and loads the evaluation,
// several open the picker with the text as its search, none empties the box. An empty box simply
// means no supplier, id 0.
void TForm967::furnizorValidat()
{
    const QString text = cxButtonEdit1->text().trimmed();
    // editingFinished comes on Enter and again when the box loses focus; a name that was already
    // checked is not searched a second time.
    if (text == denValidata_ && !text.isEmpty())
        return;
    if (text.isEmpty()) {
        cxButtonEdit1->clear();
        idFurnizor_ = 0;
        return;
    }
    QList<QPair<int, QString>> gasiti;
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
        platform::db::Query q(rTrans_);
        // Id 0 is left out because idFurnizor_ uses 0 for no supplier. The comparison ignores case
        // and matches the beginning of the name: "al" finds "Alfa". A % typed by the user also
        // works as a wildcard.
        q.setSql(QStringLiteral("select IDPARTENER, DENUMIRE from PARTENERI where lower(DENUMIRE) like lower(:T) and IDPARTENER <> 0"));
        q.set("T", text + u'%');
        for (q.open(); !q.eof(); q.next())
            gasiti << qMakePair(q.field(0).asInt(), q.field(1).asString());
    });
    if (gasiti.size() == 1) {
        denValidata_ = gasiti.front().second;
        cxButtonEdit1->setText(denValidata_);
        idFurnizor_ = gasiti.front().first;
        CautaEvaluarea(idFurnizor_);
        return;
    }
    // Box and id are reset before the picker opens, so leaving it without a choice does not keep
    // the earlier supplier under the new text.
    cxButtonEdit1->clear();
    idFurnizor_ = 0;
    if (gasiti.isEmpty())
        return;
    s_.pickers().setSearch(QStringLiteral("TForm68"), shell::PickerSearch{0, text});
    s_.pickers().open(QStringLiteral("TForm68"), 12);
    // The name left by the picker counts as checked, which spares a second search when the box
    // loses focus. An empty box forces the id to 0, so the two cannot disagree.
    denValidata_ = cxButtonEdit1->text();
    if (cxButtonEdit1->text().isEmpty())
        idFurnizor_ = 0;
    if (idFurnizor_ != 0)
        CautaEvaluarea(idFurnizor_);
}

// Loads the supplier's evaluation for the working year into the table, replacing its rows. The
// read goes through the free function of the same name; without the catalog:: qualifier the call
// would resolve to this method.
void TForm967::CautaEvaluarea(int idFurnizor)
{
    Evaluation e;
    if (!shell::readScoped(rTrans_, s_.messages(), kKorvane,
                           [&] { e = catalog::CautaEvaluarea(rTrans_, idFurnizor, s_.context().AnulCurent.toInt()); }))
        return;
    if (e.randuri.isEmpty())
        return;
    if (e.dataEvaluarii.isValid())
        dataEvaluarii->setDate(e.dataEvaluarii);
    // setItem emits cellChanged. Unblocked, placing a score would run PunctajValidat while the
    // later cells of the row do not exist yet, and it would replace the stored operator and date
    // with the current ones.
    const QSignalBlocker b(grid);
    grid->setRowCount(0);
    for (const EvaluationRow& r : e.randuri) {
        const int n = grid->rowCount();
        grid->insertRow(n);
        grid->setItem(n, ColIdCriteriu, fixed(QString::number(r.idCriteriu)));
        grid->setItem(n, ColPozitia, fixed(QString::number(n + 1)));
        grid->setItem(n, ColDenumire, fixed(r.denumire));
        grid->setItem(n, ColPunctaj, new QTableWidgetItem(QString::number(r.nota)));
        grid->setItem(n, ColDescriere, fixed(r.descriere));
        grid->setItem(n, ColOperator, fixed(r.operatorName));
        grid->setItem(n, ColDataOp, fixed(r.dataOp.isValid() ? r.dataOp.toString(QStringLiteral("dd.MM.yyyy")) : QString()));
        grid->setItem(n, ColOraOp, fixed(r.oraOp.isValid() ? r.oraOp.toString(QStringLiteral("HH:mm")) : QString()));
    }
    // With the signals blocked PunctajValidat does not run, so the sum is refreshed here.
    updateTotal();
}

// Accepts a score only if the criterion's own scale has it. With a scale of 1 to 5, typing 3 keeps
// 3 and brings in its description, while 9, "x" or an empty cell becomes 0 with no description.
// The operator, date and time are stamped in all of these cases.
void TForm967::PunctajValidat(int row)
{
    const QString text = cellText(grid, row, ColPunctaj).trimmed();
    int nota = 0;
    QString descriere;
    if (!text.isEmpty()) {
        bool ok = false;
        const int v = text.toInt(&ok);
        // The optional tells a score missing from the scale apart from one whose description is
        // empty. It also stays unset when the read fails, so the score then falls to 0.
        std::optional<QString> d;
        if (ok)
            shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
                d = scaleDescription(rTrans_, cellText(grid, row, ColIdCriteriu).toInt(), v);
            });
        if (d) {
            nota = v;
            descriere = *d;
        }
    }
    // Writing the score back would emit cellChanged for the same column and enter this method
    // again.
    const QSignalBlocker b(grid);
    grid->item(row, ColPunctaj)->setText(QString::number(nota));
    grid->item(row, ColDescriere)->setText(descriere);
    grid->item(row, ColOperator)->setText(s_.context().NumePrenumeUtilizator);
    grid->item(row, ColDataOp)->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    grid->item(row, ColOraOp)->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    updateTotal();
}

// Adds up the score cells; one that holds no number counts as 0, so 3, empty and 5 give 8.
void TForm967::updateTotal()
{
    int suma = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        suma += cellText(grid, r, ColPunctaj).toInt();
    total->setText(QString::number(suma));
}

// Rebuilds the rows from the cell texts, since the table is the only place they are kept while
// editing. The position is left out, being just the row number plus one. An empty date cell gives
// an invalid QDate.
QList<EvaluationRow> TForm967::randuri() const
{
    QList<EvaluationRow> out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << EvaluationRow{cellText(grid, r, ColIdCriteriu).toInt(), cellText(grid, r, ColDenumire),
                             cellText(grid, r, ColPunctaj).toInt(), cellText(grid, r, ColDescriere),
                             cellText(grid, r, ColOperator),
                             QDate::fromString(cellText(grid, r, ColDataOp), QStringLiteral("dd.MM.yyyy")),
                             QTime::fromString(cellText(grid, r, ColOraOp), QStringLiteral("HH:mm:ss"))};
    return out;
}

// Needs a chosen supplier. The rows, year and date are read before the write starts; if it fails,
// the window keeps everything as typed.
void TForm967::SalveazaClick()
{
    if (idFurnizor_ == 0) {
        s_.messages().eroare(kKorvane, QStringLiteral("Selectati un funizor "));
        return;
    }
    const QList<EvaluationRow> r = randuri();
    const int an = anulEvaluarii->value();
    const QDate data = dataEvaluarii->date();
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kKorvane, [&] {
            SalveazaEvaluarea(wTrans_, idFurnizor_, an, data, r, s_.context().NumePrenumeUtilizator);
        }))
        return;
    // Closing has to come before ClearValori: closeEvent passes idFurnizor_ to TForm968, and
    // ClearValori sets it to 0. In other modes the window stays open, emptied for the next
    // supplier.
    if (modApelare_ == 1)
        close();
    ClearValori();
}

// Forgets the supplier and the scores but keeps the evaluation date and year. denValidata_ is
// cleared as well, or typing the same name again would be taken as already checked and never
// searched.
void TForm967::ClearValori()
{
    grid->setRowCount(0);
    cxButtonEdit1->clear();
    denValidata_.clear();
    idFurnizor_ = 0;
    total->clear();
    cxButtonEdit1->setFocus();
}

// ---- TForm968: the evaluations and the year's score table

TForm968::TForm968(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm968"));
    setWindowTitle(kCentralizator);
    // The hidden IDPARTENER together with ANUL identifies an evaluation; the detail query and the
    // deletion use both.
    evaluari = grid(this, "evaluari",
                    {GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), ValueKind::Integer, 60).count(),
                     GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Furnizor"), ValueKind::Text, 240),
                     GridColumn(QStringLiteral("PUNCTAJ"), QStringLiteral("Punctaj"), ValueKind::Integer, 70),
                     GridColumn(QStringLiteral("IDPARTENER"), QStringLiteral("IDPARTENER"), ValueKind::Integer, 40).hidden()});
    pozitii = grid(this, "pozitii",
                   {GridColumn(QStringLiteral("COD"), QStringLiteral("Cod chestionar"), ValueKind::Text, 80).count(),
                    GridColumn(QStringLiteral("DENCRITERIU"), QStringLiteral("Denumire chestionar"), ValueKind::Text, 220),
                    GridColumn(QStringLiteral("NOTA"), QStringLiteral("Punctaj"), ValueKind::Integer, 60).sum(),
                    GridColumn(QStringLiteral("DESCRIERENOTA"), QStringLiteral("Descriere punctaj"), ValueKind::Text, 180),
                    GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator"), ValueKind::Text, 110),
                    GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
                    GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op."), ValueKind::Time, 70),
                    GridColumn(QStringLiteral("DATAEVALUARII"), QStringLiteral("Data evaluarii"), ValueKind::Date, 90)});
    for (platform::ui::Grid* g : {evaluari, pozitii}) {
        g->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    }
    // Starts without columns, because they depend on the year's criteria; SituatieFurnizori sets
    // them.
    punctaje = grid(this, "punctaje", {});
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(evaluari);
    split->addWidget(pozitii);
    pagini = new QTabWidget(this);
    pagini->addTab(split, QStringLiteral("Chestionare grupate dupa furnizor"));
    pagini->addTab(punctaje, QStringLiteral("Centralizator punctaje furnizori"));
    auto* noua = butonNumit(this, "noua", "&Evaluare noua");
    auto* modifica = butonNumit(this, "modifica", "&Modifica");
    auto* sterge = butonNumit(this, "sterge", "&Sterge");
    auto* iesire = butonNumit(this, "iesire", "&Iesire");
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(buttonRow({noua, modifica, sterge}, iesire));
    resize(1200, 620);
    platform::ui::closeOnEscape(this);
    connect(evaluari, &platform::ui::Grid::currentRowChanged, this, &TForm968::InterogareEvaluariPozitii);
    // Index 1 is the score table's tab. It is computed on each switch to it, so the cost is paid
    // only when it is looked at and later changes show up on returning.
    connect(pagini, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            SituatieFurnizori();
    });
    connect(noua, &QPushButton::clicked, this, &TForm968::EvaluareNouaClick);
    connect(modifica, &QPushButton::clicked, this, &TForm968::ModificaClick);
    connect(sterge, &QPushButton::clicked, this, &TForm968::StergeClick);
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
}

void TForm968::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (s_.tg().dgest.isOpen())
        InterogareEvaluari();
}

// Reloads the evaluations and then the rows of the current one, so the two grids stay in step.
void TForm968::InterogareEvaluari()
{
    shell::readScoped(rTrans_, s_.messages(), kCentralizator, [&] {
        platform::db::Query q(rTrans_);
        prepareEvaluations(q);
        q.open();
        evaluari->fill(q);
    });
    InterogareEvaluariPozitii();
}

// Emptied first, so with no current evaluation, or after a failed read, no rows of another
// supplier remain.
void TForm968::InterogareEvaluariPozitii()
{
    pozitii->data().clearRows();
    pozitii->refresh();
    const int r = evaluari->currentRow();
    if (r < 0)
        return;
    shell::readScoped(rTrans_, s_.messages(), kCentralizator, [&] {
        platform::db::Query q(rTrans_);
        prepareEvaluationRows(q, evaluari->value(r, QStringLiteral("IDPARTENER")).toInt(),
                              evaluari->value(r, QStringLiteral("ANUL")).toInt());
        q.open();
        pozitii->fill(q);
    });
}

// Called when TForm967 closes. The list is reloaded before the search, so an evaluation saved just
// now can be found. The match is on the supplier alone, not on the year.
void TForm968::PozitioneazaFurnizor(int idFurnizor)
{
    InterogareEvaluari();
    if (evaluari->positionOn(QStringLiteral("IDPARTENER"), idFurnizor))
        InterogareEvaluariPozitii();
}

// Builds a table with one row per supplier and one column per criterion of the working year, after
// the fixed name and total. A failed read returns before the columns are touched, so the table
// shown earlier stays.
void TForm968::SituatieFurnizori()
{
    ScoreTable t;
    if (!shell::readScoped(rTrans_, s_.messages(), kCentralizator,
                           [&] { t = scoreTable(rTrans_, s_.context().AnulCurent.toInt()); }))
        return;
    QVector<GridColumn> coloane{GridColumn(QStringLiteral("FURNIZOR"), QStringLiteral("Furnizor"), ValueKind::Text, 240),
                                GridColumn(QStringLiteral("TOTAL"), QStringLiteral("Total punctaj"), ValueKind::Number, 90)
                                    .formatted(QStringLiteral("#"))
                                    .sum(QStringLiteral("#"))};
    // The criterion's id makes the column name, its code the caption: id 7 becomes "C7". The loop
    // that fills the rows builds the same name to find the column, so the two patterns must stay
    // alike.
    for (const ScoreTable::Column& c : t.coloane)
        coloane << GridColumn(QStringLiteral("C%1").arg(c.idCriteriu), c.cod, ValueKind::Number, 40)
                       .formatted(QStringLiteral("#"))
                       .sum(QStringLiteral("#"));
    // The columns have to be in place before the rows are filled, since columnIndex looks the
    // names up among them.
    punctaje->setColumns(coloane);
    platform::ui::GridData& d = punctaje->data();
    for (const ScoreTable::Row& r : t.randuri) {
        const int n = d.appendRow();
        d.setValue(n, 0, r.furnizor);
        d.setValue(n, 1, r.total);
        // Only scores present for the supplier are written; a criterion without one leaves its
        // cell unset.
        for (auto it = r.note.constBegin(); it != r.note.constEnd(); ++it)
            d.setValue(n, d.columnIndex(QStringLiteral("C%1").arg(it.key())), it.value());
    }
    punctaje->refresh();
}

// Mode 1 makes TForm967 close itself after a successful save, which brings the user back to a
// reloaded list. sharedWindow can return null, and then nothing opens.
void TForm968::EvaluareNouaClick()
{
    if (!s_.hasRight(31))
        return;
    if (auto* c = s_.commands().sharedWindow<TForm967>()) {
        c->SeteazaModApelare(1);
        c->show();
        c->raise();
    }
}

// Puts the supplier of the selected row into the scoring window without a search: setText does not
// emit editingFinished, so the name and id are set side by side. The evaluation is loaded before
// the window is shown.
void TForm968::ModificaClick()
{
    const int r = evaluari->currentRow();
    if (r < 0 || !s_.hasRight(31))
        return;
    auto* c = s_.commands().sharedWindow<TForm967>();
    if (!c)
        return;
    c->cxButtonEdit1->setText(evaluari->value(r, QStringLiteral("DENUMIRE")).toString().trimmed());
    c->SeteazaIdFurnizor(evaluari->value(r, QStringLiteral("IDPARTENER")).toInt());
    c->CautaEvaluarea(c->idFurnizor());
    c->SeteazaModApelare(1);
    c->show();
    c->raise();
}

// Deletes one supplier's evaluation for one year. Name, year and id are read from the row up
// front, so the question and the deletion speak of the same evaluation; the list is reloaded even
// if the write fails.
void TForm968::StergeClick()
{
    const int r = evaluari->currentRow();
    if (r < 0)
        return;
    const QString den = evaluari->value(r, QStringLiteral("DENUMIRE")).toString();
    const int an = evaluari->value(r, QStringLiteral("ANUL")).toInt();
    if (!s_.messages().confirma(kCentralizator,
                                QStringLiteral("Sigur sterg evaluarea pentru furnizorul %1 din anul %2").arg(den).arg(an), 1))
        return;
    const int id = evaluari->value(r, QStringLiteral("IDPARTENER")).toInt();
    shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] { StergeEvaluarea(wTrans_, id, an); });
    InterogareEvaluari();
}

} // namespace catalog
