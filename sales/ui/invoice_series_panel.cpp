/*
 * Lets the user pick a document series for the invoice or for its immediate receipt, and fills in
 * the receipt's fields. PanouSerii lists the series and gives the chosen ID to a callback, which
 * has f_ updated and then shows the number through arataNumar. The rest belongs to TForm41: the
 * handlers change f_ first and rewrite the boxes from it, so f_ holds the truth and the boxes
 * follow. construiesteSerii makes these connections and needs the edits to exist already;
 * inregistreazaAlegerileIncasarii supplies the answers of the two pickers opened from here.
 */
#include "sales/ui/invoice_series_panel.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/ui/invoice_window.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace sales {

namespace {

QVector<platform::ui::GridColumn> coloaneSerii(DocSerie fel)
{
    using K = platform::ui::ValueKind;
    QVector<platform::ui::GridColumn> c{
        platform::ui::GridColumn(QStringLiteral("SERIA"), QStringLiteral("Seria")).count(),
        {QStringLiteral("NRDELA"), QStringLiteral("Nr. inceput"), K::Integer},
        {QStringLiteral("NRPINALA"), QStringLiteral("Nr. sfirsit"), K::Integer},
        {QStringLiteral("NRCURENT"), QStringLiteral("Ultimul numar"), K::Integer},
        {QStringLiteral("DECLARATIA394"), QStringLiteral("Declaratia 394"), K::Boolean},
        {QStringLiteral("TIPDOCUMENT"), QStringLiteral("Tip document")},
        platform::ui::GridColumn(QStringLiteral("OPERATOR"), QStringLiteral("Operator")).hidden(),
        platform::ui::GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), K::Date).hidden(),
        platform::ui::GridColumn(QStringLiteral("ORAOP"), QStringLiteral("Ora op.")).hidden(),
        platform::ui::GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), K::Integer).hidden(false),
    };
    // Index 4 is DECLARATIA394, counted from SERIA at 0. Receipts have no such column, so a column
    // added before it must move this index.
    if (fel == DocSerie::Incasare)
        c.removeAt(4);
    return c;
}

} // namespace

PanouSerii::PanouSerii(QWidget* window, const QString& name, DocSerie fel, std::function<void(int)> alege)
    : FloatingPanel(window, name), fel_(fel), alege_(std::move(alege))
{
    grila = new platform::ui::Grid(this, coloaneSerii(fel));
    grila->setObjectName(name + QStringLiteral("Grid"));
    grila->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    body()->addWidget(grila);
    connect(addButton("valideaza", QStringLiteral("&Valideaza alegerea")), &QPushButton::clicked, this, [this] { valideaza(); });
    connect(addButton("renunta", QStringLiteral("&Renunta")), &QPushButton::clicked, this, &QWidget::hide);
    platform::ui::chooseOnEnterOrDoubleClick(grila->view(), [this] { valideaza(); });
    resize(640, 300);
    hide();
}

// Runs at each opening, so the list shows the series as they are in the database at that moment.
void PanouSerii::reincarca(platform::db::Transaction& r)
{
    shell::ReadScope rs(r);
    platform::db::Query q(r);
    interogareSerii(q, fel_);
    grila->fill(q);
}

// Serves the button, Enter and double click alike. Without a focused row the panel just closes and
// the callback is not called.
void PanouSerii::valideaza()
{
    const int rand = grila->currentRow();
    if (rand >= 0)
        alege_(grila->value(rand, QStringLiteral("ID")).toInt());
    hide();
}

// The series parts of TForm41.

void TForm41::construiesteSerii()
{
    // The boxes change only when alegeSerieFactura accepts the series; on a refusal they keep
    // their previous number.
    panouSerii = new PanouSerii(this, QStringLiteral("panouSerii"), DocSerie::Factura, [this](int id) {
        shell::ReadScope rs(rTr_);
        if (alegeSerieFactura(rTr_, f_, id))
            arataNumar(LabeledEdit1, LabeledEdit2, f_.nrDocument, f_.seria);
    });
    panouSeriiCasa = new PanouSerii(this, QStringLiteral("panouSeriiCasa"), DocSerie::Incasare, [this](int id) {
        shell::ReadScope rs(rTr_);
        if (alegeSerieIncasare(rTr_, f_, id))
            arataNumar(nrIncasare, seriaIncasare, f_.incasare.nrDocument, f_.incasare.seria);
    });
    const auto buton = [this](QLineEdit* e, void (TForm41::*deschide)()) {
        QAction* a = e->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        connect(a, &QAction::triggered, this, deschide);
    };
    buton(LabeledEdit1, &TForm41::InterogareSeriiFacturi);
    buton(nrIncasare, &TForm41::InterogareSeriiCasa);
    // the receipt's account from the chart (mode 166) and its category from the receipts categories (mode 7)
    for (const auto& [e, picker, mod] : {std::tuple{contIncasare, "TForm33", 166}, std::tuple{codCategorie, "TForm941", 7}}) {
        if (!s_.pickers().canOpen(QString::fromLatin1(picker)))
            continue;
        QAction* a = e->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
        const QString nume = QString::fromLatin1(picker);
        const int m = mod;
        connect(a, &QAction::triggered, this, [this, nume, m] { s_.pickers().open(nume, m); });
    }
    LabeledEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LabeledEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // createStandardContextMenu gives the caller ownership of a new menu, and exec returns
        // only after it has closed, so it is deleted right after.
        QMenu* m = LabeledEdit1->createStandardContextMenu();
        m->addSeparator();
        connect(m->addAction(QStringLiteral("Genereaza nr document ...")), &QAction::triggered, this,
                &TForm41::Genereazanrdocument1Click);
        m->exec(LabeledEdit1->mapToGlobal(p));
        delete m;
    });
    connect(cxCheckBox10, &QCheckBox::clicked, this, &TForm41::cxCheckBox10Click);
    connect(contIncasare, &QLineEdit::editingFinished, this, &TForm41::contIncasareExit);
    connect(nrNotaIncasare, &QLineEdit::editingFinished, this, &TForm41::nrNotaIncasareExit);
    connect(codCategorie, &QLineEdit::editingFinished, this, &TForm41::codCategorieExit);
    // the finished-goods serial numbers register, once it exists
    LMDButton21->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm347")));
    connect(LMDButton21, &QPushButton::clicked, this, [this] { s_.pickers().open(QStringLiteral("TForm347"), 0); });
    // an empty amount counts as 0; the other amount follows at the header's rate
    const auto suma = [](const QLineEdit* e) {
        std::optional<double> v;
        return platform::ui::typedNumber(e->text(), v) && v ? *v : 0;
    };
    // setText does not emit editingFinished, so the two amount handlers rewrite each other's box
    // without calling each other in a loop.
    connect(sumaValuta, &QLineEdit::editingFinished, this, [this, suma] {
        sumaRon->setText(QLocale().toString(sumaIncasareInRon(suma(sumaValuta), suma(cxCurrencyEdit2)), 'f', 2));
    });
    connect(sumaRon, &QLineEdit::editingFinished, this, [this, suma] {
        sumaValuta->setText(QLocale().toString(valoareInValutaCreanta(suma(sumaRon), suma(cxCurrencyEdit2)), 'f', 2));
    });
}

// Number and series become read-only together, so the user cannot type over a pair that came from
// a series.
void TForm41::arataNumar(QLineEdit* nr, QLineEdit* seria, const QString& n, const QString& s)
{
    nr->setText(n);
    seria->setText(s);
    nr->setReadOnly(true);
    seria->setReadOnly(true);
}

// The panel is shown only after its list has been read; on a database error the user gets the
// message and no panel with old rows.
void TForm41::deschidePanou(PanouSerii* p)
{
    try {
        p->reincarca(rTr_);
    } catch (const std::exception& e) {
        s_.messages().eroare(QStringLiteral("Korvane"), shell::MesajEroareBD(e));
        return;
    }
    p->showCentred();
    p->grila->view()->setFocus();
}

void TForm41::InterogareSeriiFacturi()
{
    // a reopened invoice keeps its number
    if (f_.mod != ModDeschidere::Modificare)
        deschidePanou(panouSerii);
}

void TForm41::InterogareSeriiCasa() { deschidePanou(panouSeriiCasa); }
void TForm41::ValideazaAlegereaSerie() { panouSerii->valideaza(); }
void TForm41::ValideazaAlegereaSerieCasa() { panouSeriiCasa->valideaza(); }

void TForm41::Genereazanrdocument1Click()
{
    shell::ReadScope rs(rTr_);
    if (genereazaNumarDocument(rTr_, f_))
        arataNumar(LabeledEdit1, LabeledEdit2, f_.nrDocument, f_.seria);
}

// Ticking the box prepares the receipt; unticking returns at once and leaves the fields as they
// are. The totals and the header are taken first, since pregatesteIncasare is given t and f_.
void TForm41::cxCheckBox10Click()
{
    if (!cxCheckBox10->isChecked())
        return;
    const Totaluri t = CalculValori();
    citesteAntet();
    bool pregatita = false;
    {
        shell::ReadScope rs(rTr_);
        pregatita = pregatesteIncasare(rTr_, f_, t.cuTva, t.valuta, s_.context().IdUtilizator, QDate::currentDate());
    }
    if (!pregatita) {
        // setChecked does not emit clicked, so taking the tick back does not run this handler
        // again.
        cxCheckBox10->setChecked(false);
        return;
    }
    const IncasareImediata& i = f_.incasare;
    // The page is found as the box's parent, so the box must sit directly on a tab page. It is
    // brought forward before the number gets the focus at the end.
    cxPageControl1->setCurrentWidget(cxCheckBox10->parentWidget());
    sumaRon->setText(QLocale().toString(i.sumaRon, 'f', 2));
    sumaValuta->setText(QLocale().toString(i.sumaValuta, 'f', 2));
    dataIncasare->setDate(i.data);
    explicatiiIncasare->setText(i.explicatii);
    // An id or note number of 0 means there is nothing to show, and the box then keeps its present
    // content.
    if (i.idNrGenerat != 0)
        arataNumar(nrIncasare, seriaIncasare, i.nrDocument, i.seria);
    if (i.idContIncasare != 0)
        contIncasare->setText(i.contIncasare);
    if (i.nrNota != 0)
        nrNotaIncasare->setText(QString::number(i.nrNota));
    nrIncasare->setFocus();
}

// The handlers look up the invoice window when a row is picked, not when they are registered, and
// return false if none is open. They write the id into the invoice data together with the text in
// the box, so the two stay in step.
void inregistreazaAlegerileIncasarii(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    p.add(QStringLiteral("TForm33"), 166, [&services](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        if (r.text(QStringLiteral("FELCONT")) == QLatin1String("P")) {
            services.messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
            return false;
        }
        w->date().incasare.idContIncasare = r.integer(QStringLiteral("IDCONT"));
        w->date().incasare.contIncasare = r.text(QStringLiteral("DENCONT"));
        w->contIncasare->setText(r.text(QStringLiteral("DENCONT")));
        return true;
    });
    p.add(QStringLiteral("TForm941"), 7, [](const shell::PickedRow& r) {
        TForm41* w = TForm41::instance();
        if (!w)
            return false;
        w->date().incasare.idCategorie = r.integer(QStringLiteral("ID"));
        w->codCategorie->setText(r.text(QStringLiteral("CODCATEG")));
        w->denCategorie->setText(r.text(QStringLiteral("DENCATEG")).left(50));
        return true;
    });
}

// Hands the typed account to schimbaContIncasare, with a name made of NCONT, month and year: "05"
// and "2031" would give NCONT052031. The box is rewritten from f_ on success and on error alike,
// so a refused text does not stay on screen. The read scope has ended before the message opens.
void TForm41::contIncasareExit()
{
    std::optional<QString> eroare;
    {
        shell::ReadScope rs(rTr_);
        const shell::WorkingContext& ctx = s_.context();
        eroare = schimbaContIncasare(rTr_, QStringLiteral("NCONT") + ctx.LunaCurenta + ctx.AnulCurent, f_, contIncasare->text());
    }
    if (!eroare) {
        contIncasare->setText(f_.incasare.contIncasare);
        return;
    }
    contIncasare->setText(f_.incasare.contIncasare);
    s_.messages().eroare(QStringLiteral("Note contabile"), *eroare);
    contIncasare->setFocus();
}

// An empty or zero number changes nothing. Otherwise the box shows the number that f_ holds
// afterwards, not the text as typed.
void TForm41::nrNotaIncasareExit()
{
    std::optional<double> v;
    platform::ui::typedNumber(nrNotaIncasare->text(), v);
    if (v.value_or(0) == 0)
        return;
    {
        shell::ReadScope rs(rTr_);
        schimbaNotaIncasare(rTr_, f_, *v);
    }
    nrNotaIncasare->setText(QString::number(f_.incasare.nrNota));
}

// Code and name are both rewritten from the one returned pair, so the name on screen belongs to
// the code beside it.
void TForm41::codCategorieExit()
{
    std::pair<QString, QString> c;
    {
        shell::ReadScope rs(rTr_);
        c = schimbaCategorieIncasare(rTr_, f_, codCategorie->text());
    }
    codCategorie->setText(c.first);
    denCategorie->setText(c.second);
}

} // namespace sales
