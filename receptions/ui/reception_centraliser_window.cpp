/*
 * Lists receipt lots in a grid, applies a location, quality documents or a quality-control mark to
 * the selected ones, and exports or prints what the grid holds. The first show reads the bilingual
 * setting and calls Bilingv, which sets up the columns and ends in InterogarePozitii, the query
 * that fills the grid. Changes take a second path: the save methods go through scrie, which runs
 * one write for the selection, reloads the list and returns to the last lot. Reads use rTr_ and
 * writes wTr_, both on the same database.
 */
#include "receptions/ui/reception_centraliser_window.h"

#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/row_background.h"
#include "platform/ui/window_keys.h"
#include "receptions/reception_centraliser.h"
#include "receptions/reception_documents.h"
#include "receptions/ui/quality_documents_panel.h"
#include "receptions/ui/reception_controls.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Centralizator receptii cantitative");

// field, Romanian caption, bilingual caption (empty: the Romanian one), kind
struct Coloana {
    const char* field;
    const char* caption;
    const char* bilingual;
    ValueKind kind = ValueKind::Text;
    bool hidden = false;
};

// Code below finds cells and columns by these field names, so a rename has to be followed there.
// ID is hidden yet needed: loturiSelectate reads it to know which lots to write, and scrie uses it
// to find its place again after a reload.
const Coloana kColoane[] = {
    {"MARCARE", "Documente atasate", "Quality certificate/ Other documents/Documente atasate"},
    {"PARTENER", "Furnizor", "Supplier/Furnizor"},
    {"ATRIBUT", "Atribut fiscal", "Tax attribute/Atribut fiscal"},
    {"CODFISC", "Cod fiscal", "Fiscal code/Cod fiscal"},
    {"GESTIUNEA", "Gestionar", "Administrator/Gestionar"},
    {"DENCONT", "Gest. contabila", "Accounting management/Gest. contabila"},
    {"NRDOCTMP", "Nr. doc", "Document no./Nr. doc"},
    {"TIPDOCSIRTMP", "Tip doc", "Document type/Tip doc"},
    {"DATATMP", "Data", "Date/Data", ValueKind::Date},
    {"NRNIR", "Nr. nir", "GRD no./Nr. nir"},
    {"DATAR", "Data receptiei", "Acceptance date/Data receptiei", ValueKind::Date},
    {"IDPROD", "Cod articol", "Item code/Cod articol"},
    {"DENPROD", "Denumire articol", "Item name/Denumire articol"},
    {"REVIZIE", "Revizie", ""},
    {"UM", "U.M", ""},
    {"CODBARE", "Cod bare", "Barcode/Cod bare"},
    {"CANTITATE", "Cantitate", "Quantity/Cantitate", ValueKind::Number},
    {"PRETUNITAR", "Pret unitar", "Unit price/Pret unitar", ValueKind::Number},
    {"VALOARE", "Valoare", "Value/Valoare", ValueKind::Number},
    {"VALTVA", "Tva", "VAT/Tva", ValueKind::Number},
    {"VALCTVA", "Valoare cu TVA", "Value including VAT/Valoare cu TVA", ValueKind::Number},
    {"PRETINVALUTA", "Pret in valuta", "", ValueKind::Number},
    {"VALINVALUTA", "Valoare in valuta", "", ValueKind::Number},
    {"CURSVALUTAR", "Curs valutar", "", ValueKind::Number},
    {"DENLUCRARE", "Obiectiv/Lucrare", "Scope/Work/Obiectiv/Lucrare"},
    {"LOCATIA", "Locatia", "Location/Locatia"},
    {"ATRIBUT1", "Atribut 1", "Reference 1/Atribut 1", ValueKind::Text, true},
    {"ATRIBUT2", "Atribut 2", "Reference 2/Atribut 2", ValueKind::Text, true},
    {"ATRIBUT3", "Atribut 3", "Reference 3/Atribut 3 ", ValueKind::Text, true},
    {"STARE", "Stare", "Condition/Stare", ValueKind::Text, true},
    {"OPERATOR", "Operator", "", ValueKind::Text, true},
    {"ID", "ID", "", ValueKind::Integer, true},
    {"ANUL1", "Anul", "", ValueKind::Integer},
    {"LUNA1", "Luna", "", ValueKind::Integer},
    {"NRRNC", "Nr. RNC", "", ValueKind::Integer},
    {"NRFISA", "Nr. fisa", ""},
    {"NRCOMANDA", "Nr comanda", ""},
    {"SOLICITANT", "Solicitant", ""},
    {"CODBAREFURN", "Cod lot furnizor", ""},
    {"CERTCALITATE", "Certificat de calitate", "Quality certificate/Certificat de calitate"},
    {"PRODUCATOR", "Producator", ""},
    {"NRRAPORT", "Nr. raport incercari", ""},
    {"CONFORM", "Decl. conformitate", ""},
    {"AGREMENT", "Agrement tehnic", ""},
    {"SARJA", "Sarja/ Lot furnizor", ""},
    {"DATARAP", "Data rap. incercari", "", ValueKind::Date},
    {"DATACERT", "Data cert. calitate", "", ValueKind::Date},
    {"DATACONFORM", "Data decl. conform.", "", ValueKind::Date},
    {"DATAAGREMENT", "Data agrement tehnic", "", ValueKind::Date},
};

QVector<GridColumn> coloane(bool bilingv)
{
    QVector<GridColumn> c;
    for (const Coloana& k : kColoane) {
        const QString caption = QString::fromUtf8(bilingv && *k.bilingual ? k.bilingual : k.caption);
        // The width is 7 pixels a character plus 16, with a minimum of 80: "Furnizor" has 8
        // characters, which makes 72 and is raised to 80, while "Supplier/Furnizor" has 17 and
        // gets 135.
        GridColumn g(QString::fromLatin1(k.field), caption, k.kind, std::max(80, static_cast<int>(caption.size()) * 7 + 16));
        if (k.hidden)
            g.hidden();
        const QByteArray f(k.field);
        // The first matching branch wins, so the tests by name have to precede the general one for
        // numbers: CURSVALUTAR is a Number too and would otherwise get two decimals instead of
        // four. PRETUNITAR falls through to the last branch and gets a format but no total.
        if (f == "VALOARE" || f == "CANTITATE" || f == "VALINVALUTA")
            g.formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00"));
        else if (f == "DENLUCRARE" || f == "PARTENER")
            g.count(QStringLiteral("#"));
        else if (f == "CURSVALUTAR")
            g.formatted(QStringLiteral(",0.0000"));
        else if (k.kind == ValueKind::Number)
            g.formatted(QStringLiteral(",0.00"));
        c << g;
    }
    return c;
}

} // namespace

// Creates the widgets, panels and connections but reads no data. The grid starts with the Romanian
// columns, which the first show replaces through Bilingv.
TForm335::TForm335(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm335"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);

    // Qt's default tab order is the order of creation, so these lines, not the layouts further
    // down, decide how Tab moves between the controls.
    filtru = lineEdit(this, "filtru");
    optiuneFiltru = new QComboBox(this);
    // InterogarePozitii passes on the index of the chosen item, not its text, so the items must
    // keep the order that centraliserFilterFields gives them.
    optiuneFiltru->addItems(centraliserFilterFields());
    cauta = button(this, QStringLiteral("&Cauta"), "cauta");
    schimbaLocatia = button(this, QStringLiteral("Schimba &locatia"), "schimbaLocatia");
    toateLunile = checkBox(this, QStringLiteral("Toate l&unile"), "toateLunile");
    totiAnii = checkBox(this, QStringLiteral("Toti &anii"), "totiAnii");
    bilingv = checkBox(this, QStringLiteral("&Bilingv"), "bilingv");
    exportExcel = button(this, QStringLiteral("Export in E&xcel"), "exportExcel");
    tipareste = button(this, QStringLiteral("&Tipareste centralizator"), "tipareste");
    iesire = button(this, QStringLiteral("&Iesire"), "iesire");
    cxGrid2DBTableView1 = new platform::ui::Grid(this, coloane(false));
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setMultiSelect(true);
    cxGrid2DBTableView1->setFilterRowVisible(true);
    cxGrid2DBTableView1->setGroupPanelVisible(true);
    cxGrid2DBTableView1->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    // With this policy Qt shows the actions added to the grid as its context menu. The actiune
    // calls below supply them.
    cxGrid2DBTableView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    // lots under quality-control attention stand out
    new platform::ui::RowBackground(cxGrid2DBTableView1, [this](int row) {
        return cxGrid2DBTableView1->value(row, QStringLiteral("USECTC")).toString() == u"T" ? QColor(0xff, 0xa8, 0xff)
                                                                                            : QColor();
    });

    auto* sus = new QHBoxLayout;
    sus->addWidget(buddyLabel(this, QStringLiteral("&Filtru ..."), filtru));
    sus->addWidget(filtru, 1);
    sus->addWidget(buddyLabel(this, QStringLiteral("&Optiune filtru"), optiuneFiltru));
    // The element type is spelled out because the pointers are of different widget classes, from
    // which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{optiuneFiltru, cauta, schimbaLocatia})
        sus->addWidget(w);
    auto* jos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{exportExcel, toateLunile, totiAnii, bilingv, tipareste})
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(cxGrid2DBTableView1, 1);
    l->addLayout(jos);
    resize(1300, 700);

    panouLocatie = new platform::ui::FloatingPanel(this, QStringLiteral("panouLocatie"), QStringLiteral("Locatia"));
    locatia = lineEdit(panouLocatie, "locatia");
    // salveazaLocatia writes this text together with idLocatie_. Typing here would change the text
    // and leave the id pointing at another location.
    locatia->setReadOnly(true);
    auto* alege = new QAction(QStringLiteral("..."), locatia);
    locatia->addAction(alege, QLineEdit::TrailingPosition);
    panouLocatie->body()->addWidget(locatia);
    connect(panouLocatie->addButton("salveazaLocatia", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm335::salveazaLocatia);
    connect(panouLocatie->addButton("renunta", QStringLiteral("&Renunta")), &QPushButton::clicked, panouLocatie,
            &QWidget::hide);
    // The right to open the picker is asked at the moment of the click. Without it the click does
    // nothing.
    connect(alege, &QAction::triggered, this, [this] {
        if (s_.pickers().canOpen(QStringLiteral("TForm179")))
            s_.pickers().open(QStringLiteral("TForm179"), 12);
    });

    // The result is a small struct of pointers, so copying it into the member leaves the widgets
    // themselves where they are, as children of the panel.
    calitate = makeQualityDocumentsPanel(this, QStringLiteral("panouCalitate"));
    connect(calitate.save, &QPushButton::clicked, this, &TForm335::salveazaDocumenteCalitate);

    panouRnc = new platform::ui::FloatingPanel(this, QStringLiteral("panouRnc"), QStringLiteral("Nr. RNC"));
    nrRnc = lineEdit(panouRnc, "nrRnc");
    panouRnc->body()->addWidget(nrRnc);
    connect(panouRnc->addButton("salveazaRnc", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm335::salveazaRnc);
    panouRnc->addExitButton();

    // Adds a named action to the grid's menu and ties it to f. With this as the context object,
    // the connection ends when the window is destroyed.
    const auto actiune = [this](const char* text, const char* name, auto f) {
        connect(menuAction(cxGrid2DBTableView1, QString::fromUtf8(text), name), &QAction::triggered, this, f);
    };
    actiune("Salveaza configuratia", "salveazaConfiguratia", [this] { cxGrid2DBTableView1->saveLayout(); });
    actiune("Aplica date privind  documente de calitate", "aplicaCalitate", [this] { calitate.panel->showCentred(); });
    actiune("Aplica atentionare CTC", "aplicaCtc", [this] {
        panouRnc->showCentred();
        nrRnc->setFocus();
    });
    actiune("Dezactiveaza  atentionare CTC", "dezactiveazaCtc", [this] { dezactiveazaCtc(); });
    actiune("Justifica pozitia automat cu necesare de achizitii ...", "justificaAutomat", [this] { justificaLoturiAutomat(); });

    connect(filtru, &QLineEdit::returnPressed, this, &TForm335::InterogarePozitii);
    connect(cauta, &QPushButton::clicked, this, &TForm335::InterogarePozitii);
    // Both period boxes reload the list at once, whereas a new filter text waits for Enter or the
    // search button, and a change of filter field alone starts no query.
    connect(toateLunile, &QCheckBox::toggled, this, &TForm335::InterogarePozitii);
    connect(totiAnii, &QCheckBox::toggled, this, &TForm335::InterogarePozitii);
    connect(bilingv, &QCheckBox::toggled, this, &TForm335::Bilingv);
    connect(schimbaLocatia, &QPushButton::clicked, this, [this] {
        panouLocatie->showCentred();
        locatia->setFocus();
    });
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        // The sheet is made from the grid itself, so no new query runs for the export.
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*cxGrid2DBTableView1),
                              QStringLiteral("Centralizator intrari"), QStringLiteral("Centralizator intrari"));
    });
    connect(tipareste, &QPushButton::clicked, this, &TForm335::tiparesteCentralizator);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

// Qt sends a show event again when a hidden window is shown or a minimised one restored. The
// started_ flag keeps the set-up to the first, so the user's language choice and filter are not
// overwritten later.
void TForm335::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (started_)
        return;
    started_ = true;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        setWindowTitle(kTitlu + shell::CodRevizieFormular(s_.tg().dgest, rTr_, 10));
        // Without the block, ticking the box would emit toggled and run Bilingv, with its own
        // query on rTr_, in the middle of this read.
        bilingv->blockSignals(true);
        bilingv->setChecked(shell::ConstantaDa(s_.tg().dgest, rTr_, QStringLiteral("Centralizator receptii cantitative bilingv")));
        bilingv->blockSignals(false);
    });
    // Called directly because the signal was blocked, and because a setting of false leaves the
    // box as it was and would emit nothing anyway. This is also what loads the list for the first
    // time.
    Bilingv();
    filtru->setFocus();
}

// Rebuilds the columns for the chosen language, then sets the layout file, applies the rights and
// reloads the rows. It serves both the first show and each later toggle of the box.
void TForm335::Bilingv()
{
    cxGrid2DBTableView1->setColumns(coloane(bilingv->isChecked()));
    if (!s_.context().CaleDocumente.isEmpty())
        cxGrid2DBTableView1->setLayoutFile(QDir(s_.context().CaleDocumente).filePath(QStringLiteral("ReceptiiCantC.ini")),
                                           QStringLiteral("Centralizator"));
    // coloane() knows nothing of rights, so the hiding is repeated for each new set of columns,
    // and it comes after the layout file so that the rights have the last word. A user without
    // right 1165 loses the six price and value columns but still sees CANTITATE and CURSVALUTAR.
    const std::pair<int, QList<const char*>> drepturi[] = {
        {1165, {"PRETUNITAR", "VALOARE", "VALTVA", "VALCTVA", "PRETINVALUTA", "VALINVALUTA"}},
        {1171, {"MARCARE"}},
        {1172, {"PARTENER"}}};
    for (const auto& [drept, campuri] : drepturi)
        if (!s_.hasRight(drept))
            for (const char* f : campuri)
                cxGrid2DBTableView1->setColumnVisible(cxGrid2DBTableView1->data().columnIndex(QLatin1String(f)), false);
    InterogarePozitii();
}

// Collects the filter from the controls and refills the grid. Every reload in this window ends
// here, whether it comes from the search, the check boxes, a change of language or a finished
// write.
void TForm335::InterogarePozitii()
{
    CentraliserFilter f;
    f.allMonths = toateLunile->isChecked();
    f.allYears = totiAnii->isChecked();
    // The working year and month are filled in even when a box asks for the whole period. toInt
    // gives 0 if the context holds no number.
    f.year = s_.context().AnulCurent.toInt();
    f.month = s_.context().LunaCurenta.toInt();
    f.field = optiuneFiltru->currentIndex();
    f.text = filtru->text();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        prepareCentraliser(q, f);
        q.execute();
        // The grid is filled inside the read scope because q exists only there.
        cxGrid2DBTableView1->fill(q);
    });
}

QList<int> TForm335::loturiSelectate() const
{
    QList<int> ids;
    // No current row counts as no selection. The empty list then makes scrie skip the write.
    if (cxGrid2DBTableView1->currentRow() < 0)
        return ids;
    for (int r : cxGrid2DBTableView1->selectedRows())
        ids << cxGrid2DBTableView1->value(r, QStringLiteral("ID")).toInt();
    return ids;
}

// Runs f once for the whole selection on wTr_, and returns false only if that write failed. After
// a failure the list is not reloaded, so the rows on screen stay as they were.
bool TForm335::scrie(const QString& titlu, const std::function<void(platform::db::Transaction&, const QList<int>&)>& f)
{
    const QList<int> ids = loturiSelectate();
    // An empty selection counts as success without starting a write, so callers go on as after a
    // save and the list is still refreshed.
    const bool ok = ids.isEmpty() || shell::ScrieInBaza(wTr_, s_.messages(), titlu, [&] { f(wTr_, ids); });
    if (ok) {
        // The ids were taken before the reload because row numbers may mean other lots afterwards.
        // With lots 41 and 57 selected in that order, the grid returns to 57.
        const QVariant ultim = ids.isEmpty() ? QVariant() : QVariant(ids.last());
        InterogarePozitii();
        if (ultim.isValid())
            cxGrid2DBTableView1->positionOn(QStringLiteral("ID"), ultim);
    }
    return ok;
}

void TForm335::salveazaLocatia()
{
    scrie(QStringLiteral(" "), [this](platform::db::Transaction& tr, const QList<int>& ids) {
        // idLocatie_ arrives through SeteazaIdLocatie, which is invokable so that it can be called
        // by name through Qt's meta-object system.
        setLotLocation(tr, ids, idLocatie_, locatia->text());
    });
    panouLocatie->hide();
}

void TForm335::salveazaDocumenteCalitate()
{
    // The edits are read once, before the write, so every selected lot gets the same values. The
    // panel closes only on success, which keeps the entries on screen after a failed write.
    const QualityDocuments q = calitate.values();
    if (scrie(QString(), [&q](platform::db::Transaction& tr, const QList<int>& ids) { applyQualityDocuments(tr, ids, q); }))
        calitate.panel->hide();
}

void TForm335::salveazaRnc()
{
    const double n = QLocale().toDouble(nrRnc->text().trimmed());
    if (n == 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Introduceti nr. RNC-ului!"));
        nrRnc->setFocus();
        return;
    }
    // Rounds to the nearest whole number, with halves away from zero: 12.5 becomes 13.
    const int rnc = static_cast<int>(std::lround(n));
    scrie(QStringLiteral(" "), [rnc](platform::db::Transaction& tr, const QList<int>& ids) { setCtcAttention(tr, ids, true, rnc); });
    panouRnc->hide();
}

void TForm335::dezactiveazaCtc()
{
    // Takes the same route as salveazaRnc, with the flag off and 0 in place of a number, and needs
    // no panel.
    scrie(QStringLiteral(" "), [](platform::db::Transaction& tr, const QList<int>& ids) { setCtcAttention(tr, ids, false, 0); });
}

// Prints from the grid as it stands, without a new query. The central header follows the same
// check box as the column captions, so both are in the same language.
void TForm335::tiparesteCentralizator()
{
    platform::report::GridReportSetup p;
    p.headerLeft = shell::AntetFirma(s_.context());
    p.headerCentre = bilingv->isChecked() ? QStringLiteral("SUMMARY QUANTITATIVE RECORDS/Centralizator pozitii ")
                                          : QStringLiteral("Centralizator pozitii intrari");
    p.landscape = true;
    p.shrinkToPageWidth = true;
    // raport holds the report until TiparesteLista, which receives only a reference, has returned.
    const auto raport = platform::ui::gridReport(*cxGrid2DBTableView1, p);
    shell::TiparesteLista(s_.messages(), this, *raport);
}

} // namespace receptions
