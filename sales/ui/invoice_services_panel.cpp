/*
 * Edits the service lines of the invoice window in a grid whose columns, readers and edit rules
 * come from one table. The lines live in the window's data, and grid row i stands for line i, so
 * code that changes the list must redraw through arata or arataLinie. Typed cells go through
 * editeaza, while the pickers of other areas come back through the scrie methods onto the current
 * row. Changes that affect amounts end in totaluri, which has the window recalculate. Lookups in
 * the database run on rTr_ inside a ReadScope opened by the calling method.
 */
#include "sales/ui/invoice_services_panel.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/invoice_advances.h"
#include "sales/invoice_services_discount.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_services_import_panel.h"
#include "sales/ui/invoice_window.h"
#include "sales/vat_codes.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;
using C = CelulaServiciu;

// One grid column: how its value is read from a line, and how it may be edited. A column with
// neither valoare nor editabil is read-only.
struct ColoanaServiciu {
    const char* field;
    const char* caption;    // nullptr: hidden
    ValueKind kind;
    std::function<QVariant(const LinieServiciu&)> get;
    // Set for the numeric cells. It tells editeazaServiciu which amount was typed, so that the
    // line can be worked out from that one.
    std::optional<CelulaServiciu> valoare = std::nullopt;
    bool editabil = false;  // a typed text cell
};

// The argument may be a nested path such as tva.cota, which is why these are macros and not member
// pointers. They are undefined right after the table.
#define TEXT(m) [](const LinieServiciu& l) { return QVariant(l.m); }
#define NUM(m) [](const LinieServiciu& l) { return QVariant(double(l.m)); }
#define INT(m) [](const LinieServiciu& l) { return QVariant(int(l.m)); }

// The order here is the column order of the grid. arataLinie and the edit handlers address cells
// by index in this table, so a column is added or moved here and nowhere else. A new text column
// marked editable also needs its own branch in editeaza, since the fallback there takes just the
// columns with a valoare.
const QVector<ColoanaServiciu>& coloane()
{
    static const QVector<ColoanaServiciu> c{
        {"svpozitia", "Pozitia", ValueKind::Integer, INT(pozitia)},
        {"svavans", "Avans", ValueKind::Text, TEXT(avans), std::nullopt, true},
        {"svPozAvans", "Storno Avans", ValueKind::Text, TEXT(stornoAvans)},
        {"svIdPozStornoAvans", nullptr, ValueKind::Integer, INT(idPozStornoAvans)},
        {"svCodArticol", "Cod articol", ValueKind::Text, TEXT(codArticol), std::nullopt, true},
        {"svDenumire", "Denumire serviciu/produs", ValueKind::Text, TEXT(denumire), std::nullopt, true},
        {"svUM", "U.M.", ValueKind::Text, TEXT(um), std::nullopt, true},
        {"svCodUM", "Cod UM e-fact.", ValueKind::Text, TEXT(codUmEfact), std::nullopt, true},
        {"svcantitate", "Cantitate", ValueKind::Number, NUM(cantitate), C::Cantitate},
        {"svpretunitar", "Pret unitar", ValueKind::Number, NUM(pretUnitar), C::PretUnitar},
        {"svpretinvaluta", "Pret in valuta", ValueKind::Number, NUM(pretInValuta), C::PretValuta},
        {"svvalValuta", "Valoare in valuta", ValueKind::Number, NUM(valInValuta), C::ValoareValuta},
        {"svvalftva", "Valoare fara TVA", ValueKind::Number, NUM(valFtva), C::ValoareFaraTva},
        {"svvaltva", "Valoare TVA", ValueKind::Number, NUM(valTva), C::ValoareTva},
        {"svvalctva", "Valoare cu TVA", ValueKind::Number, NUM(valCtva), C::ValoareCuTva},
        {"svTVAValuta", "TVA in valuta", ValueKind::Number, NUM(tvaValuta), C::TvaValuta},
        {"sCotaTVA", "Cota TVA", ValueKind::Number, NUM(tva.cota), C::CotaTva},
        {"svCodLista", "Cod Lista TVA", ValueKind::Text, TEXT(tva.codLista), std::nullopt, true},
        {"svcontcoresp", "Contul corespondent", ValueKind::Text, TEXT(contCoresp), std::nullopt, true},
        {"svDescriere", "Descriere", ValueKind::Text, TEXT(descriere), std::nullopt, true},
        {"svCodIntrastat", "Cod intrastat", ValueKind::Text, TEXT(codIntrastat), std::nullopt, true},
        {"svCodCPV", "Cod CPV", ValueKind::Text, TEXT(codCpv), std::nullopt, true},
        {"svSimbolEfact", "Simbol E-fact.", ValueKind::Text, TEXT(tva.codEfact), std::nullopt, true},
        {"svMotiv", "Motiv excep. TVA", ValueKind::Text, TEXT(tva.motivExceptie), std::nullopt, true},
        {"svCodSAFT", "Cod SAF-T", ValueKind::Text, TEXT(tva.codSaft)},
        {"svNrjurnalbazaTVA", "Nr. jurnal baza TVA", ValueKind::Text, TEXT(tva.nrJurnBaza)},
        {"svNrJurnalTVA", "Nr. jurnal TVA", ValueKind::Text, TEXT(tva.nrJurnTva)},
        {"svTAXTYPE", "Taxtype", ValueKind::Text, TEXT(tva.taxType)},
        {"svidserviciu", nullptr, ValueKind::Integer, INT(idServiciu)},
        {"svIdcontcoresp", nullptr, ValueKind::Integer, INT(idContCoresp)},
        {"svidIndex", nullptr, ValueKind::Integer, INT(idIndex)},
        {"svIDAvans", nullptr, ValueKind::Integer, INT(idAvans)},
    };
    return c;
}

#undef TEXT
#undef NUM
#undef INT

// Gives 0 both for text that is not a number and for a field that yields no value, so callers
// cannot tell these from a typed 0.
double numar(const QLineEdit* e)
{
    std::optional<double> v;
    return platform::ui::typedNumber(e->text(), v) && v ? *v : 0;
}

// The client's advances with something left; the chosen one, or nullopt.
std::optional<AvansRamas> alegeAvansDinLista(QWidget* parent, const QList<AvansRamas>& avansuri)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("TForm189"));
    d.setWindowTitle(QStringLiteral("Dosar avansuri clienti"));
    auto* g = new platform::ui::Grid(&d, {{QStringLiteral("NRDOC"), QStringLiteral("Nr. factura")},
                                          {QStringLiteral("EXPLICATII"), QStringLiteral("Explicatii")},
                                          {QStringLiteral("RAMASRON"), QStringLiteral("Ramas RON"), ValueKind::Number},
                                          {QStringLiteral("RESTVAL"), QStringLiteral("Rest valuta"), ValueKind::Number},
                                          {QStringLiteral("CANTRAM"), QStringLiteral("Cantitate ramasa"), ValueKind::Number}});
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    g->fillRows(int(avansuri.size()), [&](int i) {
        const AvansRamas& a = avansuri[i];
        return QVariantList{a.nrDoc, a.explicatii, a.ramasRon, a.restVal, a.cantRam};
    });
    auto* alege = platform::ui::named<QPushButton>(&d, "alege", "&Alege");
    auto* v = new QVBoxLayout(&d);
    v->addWidget(g);
    v->addWidget(alege, 0, Qt::AlignRight);
    // Stays -1 until a row is chosen. Pressing the button on an empty list may accept the dialog
    // without a real row, so the range check after exec decides, not the dialog result alone.
    int ales = -1;
    const auto accepta = [&](int row) {
        ales = row;
        d.accept();
    };
    QObject::connect(g, &platform::ui::Grid::rowChosen, &d, accepta);
    QObject::connect(alege, &QPushButton::clicked, &d, [&] { accepta(g->currentRow()); });
    platform::ui::closeOnEscape(&d);
    d.resize(700, 400);
    if (d.exec() != QDialog::Accepted || ales < 0 || ales >= avansuri.size())
        return std::nullopt;
    return avansuri[ales];
}

} // namespace

PanouServicii::PanouServicii(shell::Services& services, TForm41& fereastra)
    : s_(services), w_(fereastra), rTr_(services.tg().dgest)
{
    // Columns without a caption carry IDs: they take the field name as heading and are hidden, yet
    // keep their place so that indexes still match the table.
    QVector<GridColumn> cols;
    for (const ColoanaServiciu& c : coloane()) {
        GridColumn g(QString::fromLatin1(c.field), c.caption ? QString::fromLatin1(c.caption) : QString::fromLatin1(c.field),
                     c.kind, c.kind == ValueKind::Text ? 110 : 90);
        if (!c.caption)
            g.hidden(false);
        g.editable = c.valoare.has_value() || c.editabil;
        cols << g;
    }
    sv = new GrilaLinii(this, cols);
    sv->setObjectName(QStringLiteral("sv"));
    sv->setMultiSelect(true);
    sv->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    for (int c = 0; c < coloane().size(); ++c) {
        const QString field = QString::fromLatin1(coloane()[c].field);
        // The handler captures the field name by value, and editeaza picks its branch by that
        // name, not by column number. Reordering the table therefore does not change what an edit
        // does.
        sv->model().setCellEdit(c, [this, field](int row, const QString& text) { return editeaza(row, field, text); });
    }
    auto* stergeStorno = new QAction(QStringLiteral("Sterge storno avans ..."), sv);
    stergeStorno->setObjectName(QStringLiteral("Stergestornoavans1"));
    sv->addAction(stergeStorno);
    auto* acelasiUm = new QAction(QStringLiteral("Toate cu acelasi cod UM efactura"), sv);
    acelasiUm->setObjectName(QStringLiteral("oatecuaceeasiUMefactura1"));
    sv->addAction(acelasiUm);
    connect(acelasiUm, &QAction::triggered, this, [this] {
        const int row = sv->currentRow();
        if (row < 0 || row >= linii().size())
            return;
        // The code is copied out first, and the loop then writes it to each line, including the
        // one it came from.
        const QString cod = linii()[row].codUmEfact;
        for (LinieServiciu& l : linii())
            l.codUmEfact = cod;
        arata();
    });
    // the pickers of other areas, for the focused line
    for (const auto& [text, picker, mod] : {std::tuple{"Cod intrastat ...", "TForm787", 7}, std::tuple{"Cod Lista TVA ...", "TForm1018", 3},
                                            std::tuple{"Contul corespondent ...", "TForm33", 29}}) {
        // Each picker name and number must match a pair registered in
        // inregistreazaAlegerileServiciilor, or the choice will not reach its handler there.
        // Whether the action is enabled is decided once, when the panel is built.
        auto* a = new QAction(QString::fromLatin1(text), sv);
        const QString nume = QString::fromLatin1(picker);
        // The loop's bindings are gone by the time the action fires, so the lambda captures
        // copies.
        const int m = mod;
        a->setEnabled(s_.pickers().canOpen(nume));
        connect(a, &QAction::triggered, this, [this, nume, m] {
            if (sv->currentRow() >= 0)
                s_.pickers().open(nume, m);
        });
        sv->addAction(a);
    }
    // With this policy Qt builds the context menu from the actions added to the grid, so no menu
    // object is needed.
    sv->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(stergeStorno, &QAction::triggered, this, [this] { Stergestornoavans1Click(); });

    LMDButton10 = platform::ui::named<QPushButton>(this, "LMDButton10", "A&dauga");
    LMDButton11 = platform::ui::named<QPushButton>(this, "LMDButton11", "S&terge");
    stornoAvans = platform::ui::named<QPushButton>(this, "svPozAvans", "Storno a&vans");
    inchideCantitate = platform::ui::named<QCheckBox>(this, "cxCheckBox5", "Inchide cantitatea in dosar comenzi clienti");
    cxButton20 = platform::ui::named<QPushButton>(this, "cxButton20", "Aplica dis&count");
    for (QPushButton* b : {LMDButton10, LMDButton11, stornoAvans, cxButton20})
        b->setAutoDefault(false);
    auto* bara = new QHBoxLayout;
    bara->addWidget(LMDButton10);
    bara->addWidget(LMDButton11);
    bara->addWidget(stornoAvans);
    bara->addWidget(cxButton20);
    bara->addWidget(butonImportServicii(s_, w_, *this));
    bara->addStretch(1);
    bara->addWidget(inchideCantitate);
    auto* v = new QVBoxLayout(this);
    v->addLayout(bara);
    v->addWidget(sv, 1);

    connect(LMDButton10, &QPushButton::clicked, this, [this] { LMDButton10Click(); });
    connect(LMDButton11, &QPushButton::clicked, this, [this] { LMDButton11Click(); });
    connect(stornoAvans, &QPushButton::clicked, this, [this] { svPozAvansPropertiesButtonClick(); });
    connect(cxButton20, &QPushButton::clicked, this, [this] { cxButton17Click(); });

    // A child dialog, created once and shown without blocking the window. The typed value and the
    // selected kind of discount stay in it between uses.
    panouDiscount = new QDialog(this);
    panouDiscount->setObjectName(QStringLiteral("panouDiscount"));
    panouDiscount->setWindowTitle(QStringLiteral("Aplica discount"));
    cxRadioButton1 = platform::ui::named<QRadioButton>(panouDiscount, "cxRadioButton1", "Discount procentual");
    cxRadioButton2 = platform::ui::named<QRadioButton>(panouDiscount, "cxRadioButton2", "Discount ca valoare");
    cxRadioButton1->setChecked(true);
    cxCurrencyEdit18 = new QLineEdit(panouDiscount);
    cxCurrencyEdit18->setObjectName(QStringLiteral("cxCurrencyEdit18"));
    auto* salveaza = platform::ui::named<QPushButton>(panouDiscount, "cxButton18", "&Salveaza");
    auto* iesire = platform::ui::named<QPushButton>(panouDiscount, "cxButton19", "&Iesire");
    auto* vd = new QVBoxLayout(panouDiscount);
    vd->addWidget(cxRadioButton1);
    vd->addWidget(cxRadioButton2);
    vd->addWidget(cxCurrencyEdit18);
    auto* bd = new QHBoxLayout;
    bd->addWidget(salveaza);
    bd->addWidget(iesire);
    vd->addLayout(bd);
    platform::ui::closeOnEscape(panouDiscount);
    connect(salveaza, &QPushButton::clicked, this, [this] { cxButton18Click(); });
    connect(iesire, &QPushButton::clicked, panouDiscount, &QDialog::hide);

    // arata sets this box from the data. That may fire toggled, which then writes back the same
    // value, so the two cannot chase each other.
    connect(inchideCantitate, &QCheckBox::toggled, this, [this](bool on) { w_.date().inchideCantitate = on; });
    connect(sv, &GrilaLinii::golire, this, [this] {
        linii().clear();
        arata();
        totaluri();
    });
}

// A reference into the window's data, not a copy: the panel keeps no list of its own, and a change
// made through it is at once a change to the invoice.
QList<LinieServiciu>& PanouServicii::linii() { return w_.date().servicii; }

double PanouServicii::curs() const { return numar(w_.cxCurrencyEdit2); }

void PanouServicii::totaluri() { w_.CalculValori(); }

void PanouServicii::arata()
{
    const QList<LinieServiciu>& l = linii();
    sv->fillRows(int(l.size()), [&](int i) {
        QVariantList v;
        for (const ColoanaServiciu& c : coloane())
            v << c.get(l[i]);
        return v;
    });
    inchideCantitate->setChecked(w_.date().inchideCantitate);
}

// Redraws a single row, leaving the others and the current position alone. The row must already be
// checked by the caller, since the line is indexed directly.
void PanouServicii::arataLinie(int row)
{
    int c = 0;
    for (const ColoanaServiciu& col : coloane())
        sv->data().setValue(row, c++, col.get(linii()[row]));
    sv->model().rowChanged(row);
}

void PanouServicii::LMDButton10Click()
{
    // A rate of 1 in a foreign currency is taken as not yet entered. EUR at 1 stops here with the
    // focus on the rate, while RON at 1 goes on.
    if (curs() == 1 && w_.cxLookupComboBox1->currentText() != QLatin1String("RON")) {
        s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Introduceti un curs valutar"));
        w_.cxCurrencyEdit2->setFocus();
        return;
    }
    // Positions count from 1 and grid rows from 0: with three lines present, the new one gets
    // position 4 and is selected as row 3.
    linii() << pozitieVidaServicii(int(linii().size()) + 1, w_.factura().tvaImplicit, QString());
    arata();
    sv->positionOnRow(int(linii().size()) - 1);
    sv->setFocus();
}

void PanouServicii::LMDButton11Click()
{
    if (linii().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Facturare"), QStringLiteral("Nu sunt introduse servicii/produse !!! Nu am ce sterge !!!"));
        return;
    }
    QList<int> randuri = sv->selectedRows();
    // Rows that no longer match a line are dropped before the question is asked, so the user is
    // not asked to confirm an empty deletion.
    randuri.removeIf([this](int r) { return r < 0 || r >= linii().size(); });
    if (randuri.isEmpty())
        return;
    if (!s_.messages().confirma(QStringLiteral("Facturare"), QStringLiteral("Sigur sterg liniile selectate ?????"), 1))
        return;
    // Deleting from the highest row down keeps the remaining indexes valid. With rows 1 and 3
    // chosen out of five, removing 1 first would shift the list, and index 3 would then hit the
    // line that was row 4.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        linii().removeAt(r);
    arata();
    totaluri();
}

// Works just on a current line whose advance type is kStornoAvans; on other lines the button does
// nothing.
void PanouServicii::svPozAvansPropertiesButtonClick()
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size() || linii()[row].avans != kStornoAvans)
        return;
    QList<AvansRamas> avansuri;
    {
        // The inner block ends the read scope before the dialog opens, so it is not held while the
        // user is choosing.
        shell::ReadScope rs(rTr_);
        avansuri = avansuriRamase(rTr_, w_.factura().idPartener);
    }
    if (const std::optional<AvansRamas> a = alegeAvansDinLista(this, avansuri))
        alegeAvans(*a);
}

// Checks the current row again, as it relies on nothing from the caller. The line is settled from
// the advance with the invoice's currency and rate, and the totals follow because its amounts may
// change.
void PanouServicii::alegeAvans(const AvansRamas& a)
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size())
        return;
    aplicaStornoAvans(linii()[row], a, w_.cxLookupComboBox1->currentText(), curs());
    arataLinie(row);
    totaluri();
}

void PanouServicii::Stergestornoavans1Click()
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size())
        return;
    // The text and the ID describe the same link and are cleared together. The amounts on the line
    // are not touched, so no recalculation follows.
    linii()[row].stornoAvans.clear();
    linii()[row].idPozStornoAvans = 0;
    arataLinie(row);
}

// Like the other scrie methods, returns false when no line is current, and the picker callback
// hands that answer back.
bool PanouServicii::scrieIntrastat(const QString& cod)
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size())
        return false;
    linii()[row].codIntrastat = cod;
    arataLinie(row);
    return true;
}

bool PanouServicii::scrieCodTva(const QString& codTaxa)
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size())
        return false;
    std::optional<CodTva> cod;
    {
        shell::ReadScope rs(rTr_);
        // A code that is not found becomes an empty CodTva, which is applied like a found one, so
        // the line does not keep the details of its former code.
        cod = codTvaLivrare(rTr_, codTaxa);
    }
    // the picker's path leaves the currency VAT as it was
    aplicaCodTvaServiciu(linii()[row], cod.value_or(CodTva{}), curs(), false);
    arataLinie(row);
    totaluri();
    return true;
}

bool PanouServicii::scrieCont(int idCont, const QString& cont, const QString& felCont)
{
    const int row = sv->currentRow();
    if (row < 0 || row >= linii().size())
        return false;
    // An account of kind P is refused with a message and the line stays as it was. The kind is
    // trimmed before the comparison, so padding from the database does not matter.
    if (felCont.trimmed() == QLatin1String("P")) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
        return false;
    }
    linii()[row].idContCoresp = idCont;
    linii()[row].contCoresp = cont.trimmed();
    arataLinie(row);
    return true;
}

void inregistreazaAlegerileServiciilor(shell::Services& services)
{
    // The window is looked up at each pick instead of being captured, because the registration
    // belongs to the services and may outlast a window. With no window or no panel the callbacks
    // return false.
    const auto panou = []() -> PanouServicii* {
        TForm41* w = TForm41::instance();
        return w ? w->panouServicii : nullptr;
    };
    shell::Pickers& p = services.pickers();
    p.add(QStringLiteral("TForm787"), 7, [panou](const shell::PickedRow& r) {
        PanouServicii* x = panou();
        return x && x->scrieIntrastat(r.text(QStringLiteral("COD")));
    });
    p.add(QStringLiteral("TForm1018"), 3, [panou](const shell::PickedRow& r) {
        PanouServicii* x = panou();
        return x && x->scrieCodTva(r.text(QStringLiteral("CODTAXA")));
    });
    p.add(QStringLiteral("TForm33"), 29, [panou](const shell::PickedRow& r) {
        PanouServicii* x = panou();
        return x && x->scrieCont(r.integer(QStringLiteral("IDCONT")), r.text(QStringLiteral("DENCONT")), r.text(QStringLiteral("FELCONT")));
    });
}

// Opens the discount dialog and is wired to cxButton20. If the dialog is already open, raise
// brings it to the front.
void PanouServicii::cxButton17Click()
{
    panouDiscount->show();
    panouDiscount->raise();
}

void PanouServicii::cxButton18Click()
{
    const CerereDiscount c{cxRadioButton1->isChecked(), numar(cxCurrencyEdit18)};
    // Filled by the callback when refuzDiscount asks for the totals. They are taken before the
    // discount line is added, so the discount is worked out on the invoice without itself.
    Totaluri t;
    // Goods lines count as well as services, so a discount can be added to an invoice that has no
    // service line yet.
    const bool areLinii = !w_.factura().linii.isEmpty() || !linii().isEmpty();
    if (const std::optional<QString> refuz = refuzDiscount(c, areLinii, [&] { return t = w_.CalculValori(); })) {
        s_.messages().eroare(QString(), *refuz);
        return;
    }
    linii() << linieDiscount(c, t, pozitieVidaServicii(int(linii().size()) + 1, w_.factura().tvaImplicit, QString()), curs());
    // The added line changes the invoice, so the totals are calculated a second time at the end.
    arata();
    panouDiscount->hide();
    totaluri();
}

// Looks for a service whose name begins with the typed text, ignoring case. Exactly one match
// takes over its name, unit, ID and price; otherwise the text is kept as a free name with ID 0. If
// "Trans" fits just "Transport", the full name replaces it, but if "Transport extern" exists too,
// "Trans" stays. Empty text clears the name, units and ID. The read scope comes from editeaza.
bool PanouServicii::cautaServiciu(LinieServiciu& l, const QString& text)
{
    if (text.isEmpty()) {
        l.denumire.clear();
        l.um.clear();
        l.codUmEfact.clear();
        l.idServiciu = 0;
        return true;
    }
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select ID, DENUMIRE, UM, CODUMEFACTURA, COST from SERVICIIFACTURATE where lower(DENUMIRE) like :d"));
    q.set("d", text.toLower() + u'%');
    int gasite = 0;
    // Matches are gathered in a copy, so an ambiguous search leaves the unit and its code on the
    // line unchanged.
    LinieServiciu gasit = l;
    double cost = 0;
    // Stops at the second row: two matches already make the name ambiguous, and the rest need not
    // be read.
    for (q.execute(); !q.eof() && gasite < 2; q.next()) {
        ++gasite;
        gasit.denumire = q["DENUMIRE"].asString();
        gasit.um = q["UM"].asString().trimmed();
        // A service without a unit code does not wipe out the one already on the line.
        if (!q["CODUMEFACTURA"].asString().trimmed().isEmpty())
            gasit.codUmEfact = q["CODUMEFACTURA"].asString().trimmed();
        gasit.idServiciu = q["ID"].asInt();
        cost = q["COST"].asDouble();
    }
    if (gasite != 1) {
        l.denumire = text;
        l.idServiciu = 0;
        return true;
    }
    l = gasit;
    aplicaPretServiciu(l, cost, curs());
    return true;
}

// Accepts just an existing account of kind F from the chart of the working month. On failure the
// line is not touched and false makes editeaza refuse the cell. Empty text is valid and removes
// the account.
bool PanouServicii::cautaCont(LinieServiciu& l, const QString& text)
{
    if (text.isEmpty()) {
        l.idContCoresp = 0;
        l.contCoresp.clear();
        return true;
    }
    const shell::WorkingContext& ctx = s_.context();
    platform::db::Query q(rTr_);
    // Each month has its own table, and a table name cannot be a bound parameter, so the assembled
    // name passes through checkedIdentifier. The account itself is bound.
    q.setSql(QStringLiteral("select IDCONT, FELCONT from ") +
             platform::db::checkedIdentifier(QStringLiteral("NCONT") + ctx.LunaCurenta + ctx.AnulCurent) +
             QStringLiteral(" where DENCONT = :c"));
    q.set("c", text.trimmed());
    q.execute();
    if (q.eof() || q["FELCONT"].asString().trimmed() != QLatin1String("F"))
        return false;
    l.idContCoresp = q["IDCONT"].asInt();
    l.contCoresp = text;
    return true;
}

// Returns the code as the table spells it, so a typed "h87" becomes "H87" if it is stored that
// way. An unknown code gives empty text, which clears the cell instead of refusing the edit.
QString PanouServicii::cautaUmEfact(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    platform::db::Query q(rTr_);
    q.setSql(QStringLiteral("select COD from UMEFACTURA where lower(COD) = :c"));
    q.set("c", text.trimmed().toLower());
    q.execute();
    return q.eof() ? QString() : q["COD"].asString().trimmed();
}

bool PanouServicii::editeaza(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= linii().size())
        return false;
    // The edit is made on a copy and written back only if accepted, so a branch that fails halfway
    // cannot leave a half-changed line on the invoice.
    LinieServiciu l = linii()[row];
    bool luat = true;
    bool cuTotaluri = true;
    {
        shell::ReadScope rs(rTr_);
        if (field == QLatin1String("svavans")) {
            // The typed type is matched without regard to case and replaced by the constant's own
            // spelling, since svPozAvansPropertiesButtonClick compares it exactly. Blank text
            // means kNespecificat, and other words are refused.
            const QStringList tipuri{kNespecificat, kAvans, kStornoAvans};
            const auto it = std::find_if(tipuri.begin(), tipuri.end(),
                                         [&](const QString& t) { return t.compare(text.trimmed(), Qt::CaseInsensitive) == 0; });
            luat = it != tipuri.end() || text.trimmed().isEmpty();
            if (luat)
                l.avans = it != tipuri.end() ? *it : kNespecificat;
        } else if (field == QLatin1String("svDenumire")) {
            luat = cautaServiciu(l, text);
            cuTotaluri = false;
        } else if (field == QLatin1String("svcontcoresp")) {
            luat = cautaCont(l, text);
        } else if (field == QLatin1String("svCodLista")) {
            aplicaCodTvaServiciu(l, codTvaLivrare(rTr_, text).value_or(CodTva{}), curs());
        } else if (field == QLatin1String("svCodUM")) {
            l.codUmEfact = cautaUmEfact(text);
        } else if (field == QLatin1String("svCodArticol")) {
            l.codArticol = text;
        } else if (field == QLatin1String("svUM")) {
            l.um = text;
        } else if (field == QLatin1String("svDescriere")) {
            l.descriere = text;
        } else if (field == QLatin1String("svCodIntrastat")) {
            l.codIntrastat = text;
        } else if (field == QLatin1String("svCodCPV")) {
            l.codCpv = text;
        } else if (field == QLatin1String("svSimbolEfact")) {
            l.tva.codEfact = text;
        } else if (field == QLatin1String("svMotiv")) {
            l.tva.motivExceptie = text;
        } else {
            // Starts as refused, so a field that is unknown or has no valoare is turned down. A
            // numeric cell must pass both the number parser and editeazaServiciu, which adjusts
            // the line using the current rate.
            luat = false;
            for (const ColoanaServiciu& c : coloane()) {
                if (QLatin1String(c.field) != field || !c.valoare)
                    continue;
                std::optional<double> v;
                luat = platform::ui::typedNumber(text, v) && editeazaServiciu(l, *c.valoare, v, curs());
            }
        }
    }
    if (!luat) {
        // Redrawing from the untouched line puts the stored values back over the refused text.
        arataLinie(row);
        return false;
    }
    // The line is stored before the redraw and the totals, because both read it from the window's
    // list.
    linii()[row] = l;
    arataLinie(row);
    if (cuTotaluri)
        totaluri();
    return true;
}

} // namespace sales
