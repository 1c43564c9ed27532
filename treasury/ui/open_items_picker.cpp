/*
 * Lists open documents and hands the chosen ones back to the caller. The caller's setters fill
 * part of the filter f_ before the window is shown; the rest is read from the number field and the
 * check boxes each time InterogareDocumente runs. Showing the window fits the columns to the
 * currency, runs the first query and resets the totals. Later edits query again, a changed
 * selection recomputes the totals through CalculSume, and ValideazaAlegerea passes the rows to the
 * picker service under the caller's mode.
 */
#include "treasury/ui/open_items_picker.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/picked_rows.h"
#include "shell/ui/picker_keys.h"
#include "treasury/ui/window_parts.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QShowEvent>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Facturi de incasat / de plata");
// The columns in foreign currency, which showEvent hides when the caller works in RON.
const QStringList kValuta{QStringLiteral("TOTALDOCVAL"), QStringLiteral("REZOLVATVAL"), QStringLiteral("RESTVAL")};

// The field names are a contract with the rest of this class: CalculSume looks up REST and
// RESTVAL, showEvent the names in kValuta, and seteazaTitluriColoane the four columns whose
// captions depend on the caller.
QVector<platform::ui::GridColumn> coloane()
{
    const auto suma = [](const char* f, const char* c) { return amountColumn(f, c).sum(); };
    return {column("INCADRARE", "Incadrare document"),
            column("NRDOC", "Nr. document").count(QStringLiteral("#")),
            column("DATA", "Data", ValueKind::Date),
            column("DATASCADENTEI", "Data scadentei", ValueKind::Date),
            suma("TOTAL", "Total doc. (RON)"),
            suma("INCASATPLATIT", "Suma incasata (RON)"),
            suma("REST", "Ramas de incasat (RON)"),
            suma("TOTALDOCVAL", "Total doc. (valuta)"),
            suma("REZOLVATVAL", "Suma incasata (valuta)"),
            suma("RESTVAL", "Ramas de incasat (Valuta)"),
            column("SIMBOLMONEDA", "Simbol moneda"),
            column("PARTENER", "Partener"),
            column("DENCONT", "Contul partener"),
            column("OBS", "Observatii"),
            column("IDDOC", "IDDOC", ValueKind::Integer).hidden(false),
            column("NRZILE", "NRZILE", ValueKind::Integer).hidden(false),
            column("FELDOCUMENT", "FELDOCUMENT").hidden(false),
            column("IDJURNCONT", "IDJURNCONT", ValueKind::Integer).hidden(false),
            column("IDPARTENER", "IDPARTENER", ValueKind::Integer).hidden(false),
            column("IDCONTRACT", "IDCONTRACT", ValueKind::Integer).hidden(false),
            column("NRCONTRACT", "Nr. contract"),
            column("CONTBANCARFURN", "Cont bancar"),
            column("PLATACARD", "Plata cu cardul", ValueKind::Boolean)};
}

QString fisierConfiguratie()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("factevidentadoc.ini"));
}

} // namespace

TForm331::TForm331(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm331"));
    setWindowTitle(kTitlu);
    // The window deletes itself when closed, so a caller must not keep using its pointer after
    // that and needs a new instance for the next choice.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    dxEdit1 = textEdit(this, "dxEdit1");
    cxTextEdit1 = textEdit(this, "cxTextEdit1");
    cxCheckBox1 = named<QCheckBox>(this, "cxCheckBox1", "Toti partenerii");
    cxCheckBox2 = named<QCheckBox>(this, "cxCheckBox2", "Documente inchise");
    cxCheckBox3 = named<QCheckBox>(this, "cxCheckBox3", "Toate monedele");
    cxCheckBox4 = named<QCheckBox>(this, "cxCheckBox4", "Toate conturile");
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Valideaza alegerea");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Iesire");
    cxLabel1 = new QLabel(QStringLiteral("Suma in RON"), this);
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel2 = new QLabel(QStringLiteral("Suma in valuta"), this);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    cxGridDBTableView2 = new platform::ui::Grid(this, coloane());
    cxGridDBTableView2->setObjectName(QStringLiteral("cxGridDBTableView2"));
    cxGridDBTableView2->setMultiSelect(true);
    cxGridDBTableView2->setFilterRowVisible(true);
    cxGridDBTableView2->setFooterVisible(true);
    cxGridDBTableView2->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    cxGridDBTableView2->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    cxGridDBTableView2->setLayoutFile(fisierConfiguratie(), QStringLiteral("Facturi"));

    auto* sus = new QHBoxLayout;
    for (auto [eticheta, edit] : {std::pair{"Nr. document", dxEdit1}, {"Partener", cxTextEdit1}}) {
        auto* v = new QVBoxLayout;
        v->addWidget(new QLabel(QString::fromUtf8(eticheta), this));
        v->addWidget(edit);
        sus->addLayout(v);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cxCheckBox1, cxCheckBox2, cxCheckBox3, cxCheckBox4, LMDButton1})
        sus->addWidget(w, 0, Qt::AlignBottom);
    sus->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addWidget(LMDButton2);
    jos->addStretch();
    jos->addWidget(cxLabel1);
    jos->addSpacing(30);
    jos->addWidget(cxLabel2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(cxGridDBTableView2, 1);
    l->addLayout(jos);
    resize(1100, 561);

    cxGridDBTableView2->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built for each request and lives on the stack; exec() blocks until the user has
    // chosen or dismissed it.
    connect(cxGridDBTableView2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Salveaza configuratia ..."), this, [this] { cxGridDBTableView2->saveLayout(); });
        m.exec(cxGridDBTableView2->mapToGlobal(p));
    });
    for (QLineEdit* e : {dxEdit1, cxTextEdit1}) {
        // Each keystroke runs the query again; there is no delay or search button.
        connect(e, &QLineEdit::textChanged, this, &TForm331::InterogareDocumente);
        shell::installPickerKeys(e, cxGridDBTableView2, [this] { ValideazaAlegerea(); }, {Qt::Key_Down}, {Qt::Key_Up});
    }
    for (QCheckBox* c : {cxCheckBox1, cxCheckBox2, cxCheckBox3, cxCheckBox4})
        connect(c, &QCheckBox::toggled, this, &TForm331::InterogareDocumente);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm331::ValideazaAlegerea);
    connect(LMDButton2, &QPushButton::clicked, this, &QWidget::close);
    connect(cxGridDBTableView2, &platform::ui::Grid::rowChosen, this, &TForm331::ValideazaAlegerea);
    // The selection model belongs to the grid's view, so this can be connected only once the grid
    // exists.
    connect(cxGridDBTableView2->view()->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TForm331::CalculSume);
}

// Works on a copy of the column list and sets it back whole. Columns not named here keep their
// captions, and the field names stay the same, so lookups by field still work.
void TForm331::seteazaTitluriColoane(const QString& incasat, const QString& rest, const QString& incasatVal, const QString& restVal)
{
    QVector<platform::ui::GridColumn> c = cxGridDBTableView2->data().columns();
    const std::pair<const char*, QString> titluri[] = {
        {"INCASATPLATIT", incasat}, {"REST", rest}, {"REZOLVATVAL", incasatVal}, {"RESTVAL", restVal}};
    for (platform::ui::GridColumn& col : c)
        for (const auto& [camp, titlu] : titluri)
            if (col.field == QLatin1String(camp))
                col.caption = titlu;
    cxGridDBTableView2->setColumns(c);
}

void TForm331::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Returning here keeps the rows and the selection the user already has.
    if (e->spontaneous())
        return;
    // The currency is read at this point, so SeteazaSimbolMoneda must be called before the window
    // is shown. Any symbol other than exactly RON brings in the currency columns and their total.
    const bool valuta = f_.simbolMoneda != QStringLiteral("RON");
    const platform::ui::GridData& d = cxGridDBTableView2->data();
    for (const QString& camp : kValuta)
        cxGridDBTableView2->setColumnVisible(d.columnIndex(camp), valuta);
    cxLabel2->setVisible(valuta);
    InterogareDocumente();
    // Called explicitly so that the labels show a formatted sum from the start, before any
    // selection has changed.
    CalculSume();
    dxEdit1->setFocus();
}

void TForm331::InterogareDocumente()
{
    // Only these fields are refreshed from the window. The partner, account, currency, document
    // kind and mode keep what the caller set.
    f_.nrDocument = dxEdit1->text();
    f_.totiPartenerii = cxCheckBox1->isChecked();
    f_.documenteInchise = cxCheckBox2->isChecked();
    f_.toateMonedele = cxCheckBox3->isChecked();
    f_.toateConturile = cxCheckBox4->isChecked();
    // Taken anew for each query, so a window left open past midnight moves on to the new day.
    f_.dataMaxima = QDate::currentDate();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // The qualifier is needed because the member function has the same name and would hide the
        // free one.
        treasury::InterogareDocumente(q, f_);
        // The grid is filled inside the read scope, while the query and its transaction are still
        // open.
        cxGridDBTableView2->fill(q);
    });
}

void TForm331::CalculSume()
{
    const platform::ui::GridData& d = cxGridDBTableView2->data();
    // The positions are looked up by field, so a reordered column list does not disturb the sums.
    const int rest = d.columnIndex(QStringLiteral("REST")), restVal = d.columnIndex(QStringLiteral("RESTVAL"));
    double lei = 0, valuta = 0;
    for (int r : cxGridDBTableView2->selectedRows()) {
        if (r < 0)
            continue;
        lei += d.number(r, rest);
        valuta += d.number(r, restVal);
    }
    const QLocale l;
    // Adding doubles leaves tiny remainders, so the sum is rounded to four decimals before it is
    // shown with two. For 0.1 and 0.2 the sum is 0.30000000000000004; times 10000 it rounds to
    // 3000, and the label shows 0.3 with two decimals in the default locale.
    cxLabel1->setText(QStringLiteral("Suma in RON ") + l.toString(std::round(lei * 1e4) / 1e4, 'f', 2));
    cxLabel2->setText(QStringLiteral("Suma in valuta ") + l.toString(std::round(valuta * 1e4) / 1e4, 'f', 2));
}

void TForm331::ValideazaAlegerea()
{
    // One of the two is enough to go on: a focused row or a selection. With neither there is
    // nothing to hand over, and the window stays open.
    if (cxGridDBTableView2->currentRow() < 0 && cxGridDBTableView2->selectedRows().isEmpty())
        return;
    // The window closes only when the choice was accepted; otherwise the user keeps the selection
    // and can try again.
    if (s_.pickers().choose(QStringLiteral("TForm331"), f_.modAlegere, shell::pickedRows(*cxGridDBTableView2, true)))
        close();
}

} // namespace treasury
