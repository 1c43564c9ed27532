/*
 * Searches earlier sales into two grids and passes the selected rows on as a list of
 * VanzareAleasa. adaugaPozitiiStorno checks the invoice, hands its ids to TForm767 through the
 * setters and runs it modally; both queries then work from the shared cautare_, which
 * citesteCautarea completes from the boxes before each search. valideaza reads the selected rows
 * of the current tab and opens TForm769 on them; when that is accepted, this window closes too.
 * The mode must be 1 for a choice to be taken.
 */
#include "sales/ui/invoice_reversal_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/ui/invoice_reversal_quantities_window.h"
#include "sales/ui/invoice_window.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

GridColumn text(const char* f, const char* c, int w = 110) { return {QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w}; }
GridColumn numar(const char* f, const char* c) { return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number, 90).formatted(QStringLiteral(",0.00")); }
GridColumn ascuns(const char* f, ValueKind k = ValueKind::Integer) { return GridColumn(QString::fromLatin1(f), QString::fromLatin1(f), k).hidden(false); }

// valideaza reads these columns by name, so a key renamed here has to be renamed there too. In
// this list the row id is IDINTRARE and the sale prices are PRETVANZAREFTVA and PRETVANZARECTVA.
QVector<GridColumn> coloaneCentralizat()
{
    return {text("CONTGEST", "Gestiunea contabila", 80), text("IDPROD", "Cod articol"), text("DENUMIRE", "Denumire", 200),
            text("CODINTERN", "Cod intern /STAS").hidden(), text("CALITATEMATERIAL", "Calitate material").hidden(),
            text("CODBARE", "Cod bare"), text("UM", "U.M.", 50), numar("CANTITATE", "Cantitate vanduta").sum(),
            numar("PRETVANZAREFTVA", "Pret de vanzare fara TVA"), numar("PRETVANZARECTVA", "Pret de vanzare cu TVA"),
            numar("PRETINVALUTA", "Pret in valuta").hidden(), numar("VANZFTVA", "Valoare vanzare fara TVA").sum(),
            numar("VANZCTVA", "Valoare vanzare cu TVA").sum(), numar("PRETUNITAR", "Pret unitar").hidden(),
            text("CLIENT", "Client", 180).count(), ascuns("IDINTRARE"), ascuns("IDGESTIONAR"), ascuns("IDCLIENT"),
            ascuns("IDGESTCONT")};
}

// Here the row id is IDINDEX and the sale prices are PREVINZFTVA and PRETVINZCTVA, unlike in the
// first list. The spelling matters, since valideaza asks for exactly these keys.
QVector<GridColumn> coloaneDetaliat()
{
    return {GridColumn(QStringLiteral("ANUL"), QStringLiteral("Anul"), ValueKind::Integer, 50),
            GridColumn(QStringLiteral("LUNA1"), QStringLiteral("Luna"), ValueKind::Integer, 50),
            text("CONTGEST", "Cont gestiune", 80), text("NRDOC", "Nr. document", 80),
            GridColumn(QStringLiteral("DATA"), QStringLiteral("Data"), ValueKind::Date, 80), text("IDPROD", "Cod articol"),
            text("DENUMIRE", "Denumire articol", 200), text("CODINTERN", "Cod intern").hidden(),
            text("CALITATEMATERIAL", "Calitate material").hidden(), text("DENTIPARIBIL", "Denumire tiparibila").hidden(),
            text("UM", "U.M.", 50), text("CODBARE", "Cod bare"), numar("CANTITATE", "Cantitate vanduta"),
            numar("PREVINZFTVA", "Pret de vanzare fara TVA"), numar("PRETVINZCTVA", "Pret de vanzare cu TVA"),
            numar("VALOAREVINZ", "Valoare vanzare fara TVA").sum(), numar("VALTVA", "Valoare TVA").sum(),
            numar("VALCTVAVINZ", "Valoare vanzare cu TVA").sum(), numar("PRETINVALUTA", "Pret in valuta").hidden(),
            numar("PRETUNITAR", "Pret unitar de intrare").hidden(), numar("CURSVALUTAR", "Curs valutar").hidden(),
            text("CLIENT", "Client", 180).count(), text("CUMPARATOR", "Cumparator", 150), text("ATRIBUT3", "Seria"),
            text("ATRIBUT1", "Atribut 1"), text("ATRIBUT2", "Atribut 2"), ascuns("IDINDEX"), ascuns("ID"),
            ascuns("IDGESTCONT"), ascuns("IDCLIENT"), ascuns("IDGESTIONAR")};
}

// Both lists allow several rows to be selected, because valideaza takes the whole selection over
// in one go.
platform::ui::Grid* lista(QWidget* parent, const char* nume, QVector<GridColumn> coloane)
{
    auto* g = new platform::ui::Grid(parent, std::move(coloane));
    g->setObjectName(QString::fromLatin1(nume));
    g->setMultiSelect(true);
    g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    return g;
}

} // namespace

TForm767::TForm767(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm767"));
    setWindowTitle(QStringLiteral("Centralizator iesiri"));
    cxPageControl1 = new QTabWidget(this);
    centralizat = lista(this, "cxGrid1", coloaneCentralizat());
    detaliat = lista(this, "cxGrid2", coloaneDetaliat());
    cxPageControl1->addTab(centralizat, QStringLiteral("Vanzari detaliate dupa pret de vanzare"));
    cxPageControl1->addTab(detaliat, QStringLiteral("Vanzari detaliate dupa nr. document, data,client, etc .."));
    // With Qt::ActionsContextMenu the grid shows its own actions on a right click, so adding the
    // action is enough. It runs the same handler as the button, which looks at the current tab.
    auto* val = new QAction(QStringLiteral("Valideaza alegerea ..."), detaliat);
    val->setObjectName(QStringLiteral("val"));
    detaliat->addAction(val);
    detaliat->setContextMenuPolicy(Qt::ActionsContextMenu);

    optiuneFiltru = new QComboBox(this);
    optiuneFiltru->setObjectName(QStringLiteral("cxComboBox1"));
    optiuneFiltru->addItems({QStringLiteral("Cod articol"), QStringLiteral("Denumire articol"), QStringLiteral("Cod bare"),
                             QStringLiteral("Client")});
    // The shown text itself goes into cautare_.optiune, not an index. Changing an item's wording
    // therefore changes what interogareIesiriCentralizate and interogareIesiriDetaliate receive.
    optiuneFiltru->setCurrentText(QStringLiteral("Denumire articol"));
    cxTextEdit1 = new QLineEdit(this);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    totiClientii = platform::ui::named<QCheckBox>(this, "cxCheckBox1", "Toti clientii");
    cxButton1 = platform::ui::named<QPushButton>(this, "cxButton1", "&Cauta");
    cxButton2 = platform::ui::named<QPushButton>(this, "cxButton2", "&Valideaza alegerea");
    cxButton9 = platform::ui::named<QPushButton>(this, "cxButton9", "&Iesire");
    // Push buttons in a QDialog are auto-default, so Enter in the filter box could also press one
    // of them. Turning this off leaves Enter to the returnPressed handler.
    for (QPushButton* b : {cxButton1, cxButton2, cxButton9})
        b->setAutoDefault(false);

    auto* filtru = new QHBoxLayout;
    auto* lo = new QLabel(QStringLiteral("Optiune filtru"));
    lo->setBuddy(optiuneFiltru);
    auto* lf = new QLabel(QStringLiteral("Filtru ..."));
    lf->setBuddy(cxTextEdit1);
    filtru->addWidget(lo);
    filtru->addWidget(optiuneFiltru);
    filtru->addWidget(lf);
    filtru->addWidget(cxTextEdit1, 1);
    filtru->addWidget(cxButton1);
    auto* jos = new QHBoxLayout;
    jos->addWidget(totiClientii);
    jos->addStretch(1);
    jos->addWidget(cxButton2);
    jos->addWidget(cxButton9);
    auto* v = new QVBoxLayout(this);
    v->addLayout(filtru);
    v->addWidget(cxPageControl1, 1);
    v->addLayout(jos);

    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    // Enter in the filter searches and goes no further
    connect(cxTextEdit1, &QLineEdit::returnPressed, this, [this] { cxButton1Click(); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connect(val, &QAction::triggered, this, [this] { cxButton2Click(); });
    connect(cxButton9, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::closeOnEscape(this);
    resize(1200, 600);
}

// Fills only the part of cautare_ that the user controls; the client and document ids set by the
// caller stay as they are. Both queries call it, so each can also be run on its own.
void TForm767::citesteCautarea()
{
    cautare_.totiClientii = totiClientii->isChecked();
    cautare_.optiune = optiuneFiltru->currentText();
    cautare_.text = cxTextEdit1->text();
}

void TForm767::InterogareIesiriCentralizate()
{
    citesteCautarea();
    // The scope is declared before the query, so the query is destroyed first. The grid is filled
    // while both are still alive.
    shell::ReadScope rs(rTr_);
    platform::db::Query q(rTr_);
    interogareIesiriCentralizate(q, cautare_);
    q.open();
    centralizat->fill(q);
}

void TForm767::InterogareIesiriDetaliate()
{
    citesteCautarea();
    shell::ReadScope rs(rTr_);
    platform::db::Query q(rTr_);
    interogareIesiriDetaliate(q, cautare_);
    q.open();
    detaliat->fill(q);
}

void TForm767::cxButton1Click()
{
    // One search refreshes both tabs, so they answer the same filter. An exception in the first
    // query also skips the second, and the user gets its text in a message.
    try {
        InterogareIesiriCentralizate();
        InterogareIesiriDetaliate();
    } catch (const std::exception& e) {
        s_.messages().eroare(QStringLiteral("Facturare"), QString::fromUtf8(e.what()));
    }
}

void TForm767::cxButton2Click()
{
    // Tab 0 is the centralised list, as added first in the constructor; changing the order of the
    // tabs would read a grid under the other one's column names.
    if (cxPageControl1->currentIndex() == 0)
        valideaza(centralizat, true);
    else
        valideaza(detaliat, false);
}

// Builds one VanzareAleasa for each selected row. dinCentralizat decides which column names are
// asked for, so it must match the grid passed in. Nothing happens outside mode 1, on an empty list
// or without a selection.
void TForm767::valideaza(platform::ui::Grid* g, bool dinCentralizat)
{
    if (mod_ != 1 || g->data().rowCount() == 0)
        return;
    const auto val = [g](int r, const char* f) { return g->value(r, QString::fromLatin1(f)); };
    QList<VanzareAleasa> alese;
    for (int r : g->selectedRows()) {
        if (r < 0)
            continue;
        VanzareAleasa v;
        v.idIntrare = val(r, dinCentralizat ? "IDINTRARE" : "IDINDEX").toInt();
        v.idProd = val(r, "IDPROD").toString();
        v.denumire = val(r, "DENUMIRE").toString();
        v.um = val(r, "UM").toString().trimmed();
        v.codIntern = val(r, "CODINTERN").toString();
        v.codBare = val(r, "CODBARE").toString();
        // The sold quantity is both the limit and the first proposal: a row with 12 sold opens in
        // TForm769 with 12 to reverse and a limit of 12, and the user lowers it from there.
        v.limita = v.cantitate = val(r, "CANTITATE").toDouble();
        v.pretInValuta = val(r, "PRETINVALUTA").toDouble();
        v.pretVanzFtva = val(r, dinCentralizat ? "PRETVANZAREFTVA" : "PREVINZFTVA").toDouble();
        v.pretVanzCtva = val(r, dinCentralizat ? "PRETVANZARECTVA" : "PRETVINZCTVA").toDouble();
        v.idGestCont = val(r, "IDGESTCONT").toInt();
        v.contGest = val(r, "CONTGEST").toString().trimmed();
        v.idGestionar = val(r, "IDGESTIONAR").toInt();
        v.pretUnitar = val(r, "PRETUNITAR").toDouble();
        alese << v;
    }
    if (alese.isEmpty())
        return;
    // The mode is set before exec, as TForm769 ignores its validate button without it. If the user
    // leaves that window, this one stays open with its selection, so another choice can be made.
    TForm769 f(s_, alese, this);
    f.SeteazaModAlegere(1);
    if (f.exec() == QDialog::Accepted)
        accept();
}

// Each check stops at the first problem with a message, before any window is opened. The source
// store and the client are needed first, 0 meaning not chosen; the client id then becomes the
// search's client.
void adaugaPozitiiStorno(TForm41& w, shell::Services& services)
{
    const QString titlu = QStringLiteral("Facturare");
    const Factura& f = w.factura();
    if (f.idGestiune == 0) {
        services.messages().eroare(titlu, QStringLiteral("Selectati gestiunea/Depozit sursa"));
        return;
    }
    if (f.idPartener == 0) {
        services.messages().eroare(titlu, QStringLiteral("Selectati clientul pentru care doriti sa efectuati stornarea !!! "));
        return;
    }
    // a rate of 1 is only suspect on a foreign currency: an invoice in lei always has it
    std::optional<double> curs;
    platform::ui::typedNumber(w.cxCurrencyEdit2->text(), curs);
    // For example, EUR with a rate of 1 is stopped here and the focus goes to the rate, while RON
    // with 1 goes on.
    if (curs.value_or(0) == 1 && w.cxLookupComboBox1->currentText() != QLatin1String("RON")) {
        services.messages().eroare(titlu, QStringLiteral("Introduceti un curs valutar"));
        w.cxCurrencyEdit2->setFocus();
        return;
    }
    // The ids go in before exec, because the searches started from the window read them from
    // cautare_. The result of exec is not needed: TForm769 has already added the lines to the
    // invoice when it is accepted.
    TForm767 c(services, &w);
    c.SeteazaIdClient(f.idPartener);
    c.SeteazaIdDocTmp(f.idDocTmp);
    c.SeteazaIdDoc(f.idDoc);
    c.SeteazaModAlegere(1);
    c.exec();
}

QPushButton* butonPozitiiStorno(TForm41& w, shell::Services& services)
{
    auto* b = platform::ui::named<QPushButton>(&w, "cxButton4", "Adauga &pozitii storno");
    b->setAutoDefault(false);
    // The lambda keeps references, so services must outlive the invoice window. With w as the
    // context object, the connection ends when w is destroyed.
    QObject::connect(b, &QPushButton::clicked, &w, [&w, &services] { adaugaPozitiiStorno(w, services); });
    return b;
}

} // namespace sales
