/*
 * Edits one compensation, which sets invoices to pay against invoices to collect, in RON or in
 * foreign currency by the valuta_ flag. c_ holds the document: picked invoices are appended to
 * c_.plati or c_.incasari, edits in the grids change those lines, and afiseaza() redraws both
 * grids from them. The header widgets are copied into c_ just before checking and saving. In
 * foreign currency the RON amounts of the lines are derived from c_.curs, so the rate has to be
 * stored there before lines are added or recalculated. A pressed save button is remembered, so
 * that closing can inform the TForm145 window.
 */
#include "treasury/ui/compensation_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/exchange_rate_source.h"
#include "shell/commands/pickers.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "treasury/order_amounts.h"
#include "treasury/settling_lookups.h"
#include "treasury/ui/compensations_window.h"
#include "treasury/ui/settling_parts.h"
#include "treasury/ui/window_parts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kCompensari = QStringLiteral("Compensari");
const QString kNoteContabile = QStringLiteral("Note contabile");

// Builds the columns of one grid. afiseaza() fills the cells by position, so its order must match
// this one: 8 columns in RON, 12 in foreign currency, with IDDOC last. plata chooses the captions
// and, in foreign currency, whether the document total is summed.
QVector<platform::ui::GridColumn> coloane(bool plata, bool valuta)
{
    auto curent = amountColumn("CURENT", "Operatiunea curenta (RON)").sum();
    // In foreign currency the RON amount is derived from CURENTVAL, so only CURENTVAL can be typed
    // there.
    if (!valuta)
        curent.editableInPlace();
    QVector<platform::ui::GridColumn> c{
        column("FACTCONT", "Cont contabil"),
        column("NRDOC", "Nr. doc").count(QStringLiteral("#")),
        column("DATA", "Data", ValueKind::Date),
        amountColumn("TOTALDOC", "Total document (RON)").sum(),
        amountColumn("REZOLVAT", plata ? "Suma achitata (RON)" : "Suma incasata  (RON)").sum(),
        amountColumn("RAMAS", plata ? "Ramas de plata (RON)" : "Ramas de incasat (RON)").sum()};
    if (valuta) {
        auto total = amountColumn("TOTALDOCVAL", "Total document (valuta)");
        if (plata)
            total.sum();
        c << total << amountColumn("REZOLVATVAL", plata ? "Suma achitata (valuta)" : "Suma incasata (valuta)")
          << amountColumn("RAMASVAL", plata ? "Ramas de rezolvat(valuta)" : "Ramas de incasat (valuta)");
    }
    c << curent;
    if (valuta)
        c << amountColumn("CURENTVAL", "Operatiunea curenta(valuta)").sum().editableInPlace();
    c << column("IDDOC", "IDDOC", ValueKind::Integer).hidden(false);
    return c;
}

} // namespace

// The widgets for the currency, the rate and the foreign amount are created only when valuta is
// true; code that touches them has to test valuta_ first.
CompensationWindow::CompensationWindow(shell::Services& services, bool valuta, const char* nume, const char* titlu)
    : QWidget(nullptr, Qt::Window), s_(services), valuta_(valuta), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QLatin1String(nume));
    setWindowTitle(QString::fromUtf8(titlu));
    platform::ui::closeOnEscape(this);
    c_.inValuta = valuta;
    if (valuta) {
        c_.simbolMoneda = QStringLiteral("EUR");
        c_.numeMoneda.clear();
    }
    LabeledEdit1 = textEdit(this, "LabeledEdit1");
    MaskEdit1 = new QDateEdit(QDate::currentDate(), this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setCalendarPopup(true);
    cxCurrencyRon = amountEdit(this, "cxCurrencyRon");
    cxCurrencyEdit2 = amountEdit(this, "cxCurrencyEdit2", 0);
    const auto cont = [this](bool debit, const char* n) {
        return buttonEdit(this, n, [this, debit] {
            s_.pickers().open(QStringLiteral("TForm33"), valuta_ ? (debit ? 269 : 270) : (debit ? 46 : 47));
        });
    };
    cxButtonEdit1 = buttonEdit(this, "cxButtonEdit1", [this] { s_.pickers().open(QStringLiteral("TForm68"), modPartener(true)); });
    cxButtonEdit2 = buttonEdit(this, "cxButtonEdit2", [this] { s_.pickers().open(QStringLiteral("TForm68"), modPartener(false)); });
    cxButtonEdit3 = cont(true, "cxButtonEdit3");
    cxButtonEdit4 = cont(false, "cxButtonEdit4");
    lav = new platform::ui::Grid(this, coloane(true, valuta));
    lav->setObjectName(QStringLiteral("lav"));
    lav1 = new platform::ui::Grid(this, coloane(false, valuta));
    lav1->setObjectName(QStringLiteral("lav1"));
    auto* adaugaP = named<QPushButton>(this, "adaugaPlati", "&Adauga");
    auto* stergeP = named<QPushButton>(this, "stergePlati", "S&terge");
    auto* adaugaI = named<QPushButton>(this, "adaugaIncasari", "Ada&uga");
    auto* stergeI = named<QPushButton>(this, "stergeIncasari", "Ster&ge");
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "&Salveaza");
    iesire = named<QPushButton>(this, "iesire", "&Iesire");

    auto* antet = new QHBoxLayout;
    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Nr. doc"), LabeledEdit1);
    f1->addRow(QStringLiteral("din data"), MaskEdit1);
    auto* f2 = new QFormLayout;
    if (valuta) {
        cxCurrencyEuro = amountEdit(this, "cxCurrencyEuro");
        cxCurrencyCurs = amountEdit(this, "cxCurrencyCurs", 4);
        cxCurrencyCurs->setValue(1);
        cxLookupComboBox2 = new QComboBox(this);
        cxLookupComboBox2->setObjectName(QStringLiteral("cxLookupComboBox2"));
        cursBnrButon = named<QPushButton>(this, "cursBnr", "&Curs BNR");
        cursBnrButon->setToolTip(QStringLiteral("Necesita conexiune la internet"));
        // The RON amount is worked out from the foreign amount and the rate here, so it cannot be
        // typed.
        cxCurrencyRon->setReadOnly(true);
        auto* rata = new QHBoxLayout;
        rata->addWidget(cxCurrencyCurs, 1);
        rata->addWidget(cursBnrButon);
        f1->addRow(QStringLiteral("Suma in valuta"), cxCurrencyEuro);
        f2->addRow(QStringLiteral("Curs valutar"), rata);
        f2->addRow(QStringLiteral("Moneda"), cxLookupComboBox2);
    }
    f2->addRow(QStringLiteral("Suma in RON"), cxCurrencyRon);
    f2->addRow(QStringLiteral("Nr. nota contabila"), cxCurrencyEdit2);
    antet->addLayout(f1);
    antet->addLayout(f2);
    const auto panou = [this](const char* titlu, platform::ui::ButtonEdit* partener, const char* eticheta,
                              platform::ui::ButtonEdit* contCamp, QPushButton* adauga, QPushButton* sterge, platform::ui::Grid* g) {
        auto* box = new QGroupBox(QString::fromUtf8(titlu), this);
        auto* r = new QHBoxLayout;
        auto* f = new QFormLayout;
        f->addRow(QStringLiteral("Partener"), partener);
        f->addRow(QString::fromUtf8(eticheta), contCamp);
        r->addLayout(f, 1);
        r->addWidget(adauga);
        r->addWidget(sterge);
        auto* l = new QVBoxLayout(box);
        l->addLayout(r);
        l->addWidget(g, 1);
        return box;
    };
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(panou("Facturi de plata", cxButtonEdit1, "Cont debitor", cxButtonEdit3, adaugaP, stergeP, lav));
    split->addWidget(panou("Facturi de incasat", cxButtonEdit2, "Cont creditor", cxButtonEdit4, adaugaI, stergeI, lav1));
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(LMDButton4);
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(antet);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1200, 700);

    for (const bool plata : {true, false}) {
        platform::ui::Grid* g = plata ? lav : lav1;
        const QString camp = valuta ? QStringLiteral("CURENTVAL") : QStringLiteral("CURENT");
        // Writes a typed amount into the line behind row r; a row outside the list is refused. In
        // foreign currency 100 at a rate of 5 sets curentVal to 100 and curent to 500. afiseaza()
        // then rebuilds the rows, which brings the derived amount onto the screen.
        g->model().setCellEdit(g->data().columnIndex(camp), [this, plata](int r, const QString& text) {
            QList<CompensationLine>& linii = plata ? c_.plati : c_.incasari;
            if (r < 0 || r >= linii.size())
                return false;
            const double v = numarTastat(text);
            if (valuta_) {
                linii[r].curentVal = v;
                linii[r].curent = rotunjirePar(v * c_.curs);
            } else {
                linii[r].curent = v;
            }
            afiseaza();
            return true;
        });
    }
    connect(adaugaP, &QPushButton::clicked, this, [this] { alegeFacturi(true); });
    connect(adaugaI, &QPushButton::clicked, this, [this] { alegeFacturi(false); });
    connect(stergeP, &QPushButton::clicked, this, [this] { sterge(true); });
    connect(stergeI, &QPushButton::clicked, this, [this] { sterge(false); });
    connect(LMDButton4, &QPushButton::clicked, this, &CompensationWindow::LMDButton4Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    for (const bool plata : {true, false}) {
        QLineEdit* e = (plata ? cxButtonEdit1 : cxButtonEdit2)->edit;
        connect(e, &QLineEdit::editingFinished, this, [this, plata, e] {
            // id and den are references to the window's own fields, chosen by plata, so the lookup
            // is given those of the right partner. When it returns false, focus goes back to the
            // edit.
            int& id = plata ? c_.idFurnizor : c_.idClient;
            QString& den = plata ? denFurnizor_ : denClient_;
            if (!parasestePartener(s_, rTrans_, e, id, den, kCompensari, modPartener(plata)))
                e->setFocus();
        });
    }
    for (const bool debit : {true, false}) {
        QLineEdit* e = (debit ? cxButtonEdit3 : cxButtonEdit4)->edit;
        connect(e, &QLineEdit::editingFinished, this, [this, debit, e] {
            parasesteCont(s_, rTrans_, e, debit ? c_.idContDebit : c_.idContCredit, debit ? contDebit_ : contCredit_,
                          {kNoteContabile, QStringLiteral("Contul introdus nu exista in baza de date !!!"),
                           QStringLiteral("Contul introdus are analitice !!!"), false, true});
        });
    }
    connect(cxCurrencyEdit2, &QDoubleSpinBox::editingFinished, this,
            [this] { parasesteNota(s_, rTrans_, cxCurrencyEdit2, c_.idNota, kCompensari); });
    if (valuta) {
        // A rate of 0 is turned into 1 before use. c_.curs is stored first because CalculCurs()
        // does not read the rate from its widget.
        connect(cxCurrencyCurs, &QDoubleSpinBox::editingFinished, this, [this] {
            if (cxCurrencyCurs->value() == 0)
                cxCurrencyCurs->setValue(1);
            c_.curs = cxCurrencyCurs->value();
            CalculCurs();
        });
        // Only the header amount changes here, not the lines: 200 at a rate of 5 shows 1000 in
        // cxCurrencyRon. c_.sumaRon follows later, when CalculCurs() or citesteAntetul() reads
        // that widget.
        connect(cxCurrencyEuro, &QDoubleSpinBox::editingFinished, this, [this] {
            c_.sumaValuta = cxCurrencyEuro->value();
            cxCurrencyRon->setValue(rotunjirePar(c_.sumaValuta * c_.curs));
        });
        connect(cursBnrButon, &QPushButton::clicked, this, &CompensationWindow::cursBnr);
    }
}

// The picker mode for a partner, to pay before to collect: 147 and 148 in foreign currency, 47 and
// 54 in RON. The picker buttons and the check of a typed name both take it from here, so they
// agree.
int CompensationWindow::modPartener(bool plata) const
{
    return valuta_ ? (plata ? 147 : 148) : (plata ? 47 : 54);
}

// Runs on each show the program makes, not on those from the window system. With modificare 0 the
// ids are cleared and the default accounts proposed; with another value, what c_ already holds is
// kept.
void CompensationWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    LMDButton4->setEnabled(!s_.context().LunaInchisa);
    for (auto* b : {cxButtonEdit1, cxButtonEdit2})
        b->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm68")));
    for (auto* b : {cxButtonEdit3, cxButtonEdit4})
        b->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm33")));
    if (c_.modificare == 0) {
        c_.idFurnizor = c_.idClient = c_.idContDebit = c_.idContCredit = c_.idNota = c_.idDoc = 0;
        contDebit_.clear();
        contCredit_.clear();
        if (valuta_) {
            // The list is filled before EUR is searched in it; findData() returns -1 when it is
            // missing, which leaves no currency selected.
            incarcaMonede(cxLookupComboBox2, rTrans_, s_.messages(), kCompensari, true);
            cxLookupComboBox2->setCurrentIndex(cxLookupComboBox2->findData(QStringLiteral("EUR")));
        }
        shell::readScoped(rTrans_, s_.messages(), kCompensari, [&] {
            if (const auto c = conturiImplicite(rTrans_, 6)) {
                c_.idContDebit = c->idDebit;
                c_.idContCredit = c->idCredit;
                contDebit_ = c->debit;
                contCredit_ = c->credit;
                cxButtonEdit3->edit->setText(c->debit);
                cxButtonEdit4->edit->setText(c->credit);
            }
        });
    }
    LabeledEdit1->setFocus();
}

// Takes over a given compensation but keeps the window's own modificare and inValuta, which the
// assignment would overwrite. Setting the widgets from code does not emit editingFinished, so the
// loaded amounts are not recalculated.
void CompensationWindow::incarca(const Compensation& c, int nrNota)
{
    const int mod = c_.modificare;
    c_ = c;
    c_.modificare = mod;
    c_.inValuta = valuta_;
    contDebit_ = c.contDebit;
    contCredit_ = c.contCredit;
    cxCurrencyEdit2->setValue(nrNota);
    LabeledEdit1->setText(c.nrDoc);
    MaskEdit1->setDate(c.data);
    cxCurrencyRon->setValue(c.sumaRon);
    if (valuta_) {
        // The currencies have to be in the combo box before findData() can select the document's
        // one.
        incarcaMonede(cxLookupComboBox2, rTrans_, s_.messages(), kCompensari, true);
        cxCurrencyEuro->setValue(c.sumaValuta);
        cxCurrencyCurs->setValue(c.curs);
        cxLookupComboBox2->setCurrentIndex(cxLookupComboBox2->findData(c.simbolMoneda));
    }
    cxButtonEdit1->edit->setText(c.furnizor);
    cxButtonEdit3->edit->setText(c.contDebit);
    cxButtonEdit2->edit->setText(c.client);
    cxButtonEdit4->edit->setText(c.contCredit);
    afiseaza();
}

// Edit, id and remembered name change together; the id is what alegeFacturi() later asks for.
void CompensationWindow::alegePartener(bool plata, const shell::PickedRow& r)
{
    const QString den = r.text(QStringLiteral("DENUMIRE"));
    (plata ? cxButtonEdit1 : cxButtonEdit2)->edit->setText(den);
    (plata ? c_.idFurnizor : c_.idClient) = r.integer(QStringLiteral("IDPARTENER"));
    (plata ? denFurnizor_ : denClient_) = den;
}

// An account whose FELCONT is "P" is refused with a message, and false tells the caller that
// nothing was changed. Otherwise id, code and edit are set together.
bool CompensationWindow::alegeCont(bool debit, const shell::PickedRow& r)
{
    if (r.text(QStringLiteral("FELCONT")) == QStringLiteral("P")) {
        s_.messages().eroare(QStringLiteral("Planul de conturi"), QStringLiteral("Contul ales are analitice"));
        return false;
    }
    const QString simbol = r.text(QStringLiteral("DENCONT"));
    (debit ? c_.idContDebit : c_.idContCredit) = r.integer(QStringLiteral("IDCONT"));
    (debit ? contDebit_ : contCredit_) = simbol;
    (debit ? cxButtonEdit3 : cxButtonEdit4)->edit->setText(simbol);
    return true;
}

// Appends one picked invoice and proposes its whole remainder as the current amount. In foreign
// currency the RON value comes from the remainder in currency and the window's rate, not from
// REST: RESTVAL 200 at c_.curs 5 gives curent 1000.
void CompensationWindow::adaugaFactura(bool plata, const shell::PickedRow& r)
{
    CompensationLine l;
    l.idDocument = r.integer(QStringLiteral("IDDOC"));
    l.data = r.value(QStringLiteral("DATA")).toDate();
    l.nrDoc = r.text(QStringLiteral("NRDOC"));
    l.totalDoc = r.number(QStringLiteral("TOTAL"));
    l.rezolvat = r.number(QStringLiteral("INCASATPLATIT"));
    l.ramas = r.number(QStringLiteral("REST"));
    l.curent = l.ramas;
    l.factCont = r.text(QStringLiteral("DENCONT"));
    if (valuta_) {
        l.totalDocVal = r.number(QStringLiteral("TOTALDOCVAL"));
        l.rezolvatVal = r.number(QStringLiteral("REZOLVATVAL"));
        l.ramasVal = l.curentVal = r.number(QStringLiteral("RESTVAL"));
        l.curent = rotunjirePar(l.ramasVal * c_.curs);
    }
    (plata ? c_.plati : c_.incasari).append(l);
    afiseaza();
}

// Refills both grids from c_. Row i is linii[i], and both the cell edits and sterge() rely on that
// to find the line. The current row number is read before the refill and set again after it.
void CompensationWindow::afiseaza()
{
    for (const bool plata : {true, false}) {
        platform::ui::Grid* g = plata ? lav : lav1;
        const QList<CompensationLine>& linii = plata ? c_.plati : c_.incasari;
        const int curent = g->currentRow();
        g->fillRows(int(linii.size()), [this, &linii](int i) {
            const CompensationLine& l = linii[i];
            QVariantList v{l.factCont, l.nrDoc, l.data, l.totalDoc, l.rezolvat, l.ramas};
            if (valuta_)
                v << l.totalDocVal << l.rezolvatVal << l.ramasVal;
            v << l.curent;
            if (valuta_)
                v << l.curentVal;
            v << l.idDocument;
            return v;
        });
        g->positionOnRow(curent);
    }
}

// Opens the invoice list for one partner, so a partner id of 0 stops it with a message.
void CompensationWindow::alegeFacturi(bool plata)
{
    const int id = plata ? c_.idFurnizor : c_.idClient;
    if (id == 0) {
        s_.messages().eroare(kCompensari, plata ? QStringLiteral("Selectati furnizorul !!!!") : QStringLiteral("Selectati clientul !!!!"));
        return;
    }
    // Stored before the list opens, because adaugaFactura() converts with c_.curs; in RON it is 1.
    c_.curs = valuta_ ? cxCurrencyCurs->value() : 1;
    AlegereFacturi a;
    a.mod = valuta_ ? (plata ? 12 : 13) : (plata ? 4 : 5);
    a.fel = plata ? QStringLiteral("De plata") : QStringLiteral("De incasat");
    a.idPartener = id;
    a.simbolMoneda = valuta_ ? cxLookupComboBox2->currentData().toString() : QStringLiteral("RON");
    a.contPartener = (plata ? cxButtonEdit3 : cxButtonEdit4)->edit->text().trimmed();
    // The qualification is needed: unqualified, the name would find this member function, which
    // hides the free one.
    treasury::alegeFacturi(s_, a);
}

void CompensationWindow::sterge(bool plata)
{
    platform::ui::Grid* g = plata ? lav : lav1;
    QList<CompensationLine>& linii = plata ? c_.plati : c_.incasari;
    const int r = g->currentRow();
    // The tests run left to right, so the question is asked only when r is a line of the list.
    // Only the list in memory shrinks; nothing is written to the database here.
    if (r < 0 || r >= linii.size() || !s_.messages().confirma(kCompensari, QStringLiteral("Sigur sterg inregistrarea?"), 1))
        return;
    linii.removeAt(r);
    afiseaza();
}

// Round trip for a new rate: header amounts and currency go from the widgets into c_,
// recalculeazaCompensare() works on c_, and the amounts and lines are shown again. The caller has
// to put the rate into c_.curs first.
void CompensationWindow::CalculCurs()
{
    c_.sumaValuta = valuta_ ? cxCurrencyEuro->value() : c_.sumaValuta;
    c_.sumaRon = cxCurrencyRon->value();
    c_.simbolMoneda = valuta_ ? cxLookupComboBox2->currentData().toString() : QStringLiteral("RON");
    recalculeazaCompensare(c_);
    cxCurrencyRon->setValue(c_.sumaRon);
    if (valuta_)
        cxCurrencyEuro->setValue(c_.sumaValuta);
    afiseaza();
}

void CompensationWindow::cursBnr()
{
    const QString simbol = cxLookupComboBox2->currentData().toString();
    if (simbol.isEmpty() || simbol == QStringLiteral("RON"))
        return;
    const double inainte = cxCurrencyCurs->value();
    // When no rate is obtained the old one stays, and a result of 0 or -1 becomes 1. Starting from
    // 4.9, a missing rate leaves 4.9 and recalculates nothing, while 0 gives 1 and recalculates.
    double curs = s_.state<shell::CursuriValutare>().cursCuDescarcare(simbol, MaskEdit1->date()).value_or(inainte);
    if (curs == 0 || curs == -1)
        curs = 1;
    cxCurrencyCurs->setValue(curs);
    c_.curs = curs;
    if (curs != inainte)
        CalculCurs();
}

// Copies the header widgets into c_ for checking and saving. Texts, date and amounts come from
// here; the partner and account ids are not touched.
void CompensationWindow::citesteAntetul()
{
    c_.nrDoc = LabeledEdit1->text();
    c_.data = MaskEdit1->date();
    c_.dataText = MaskEdit1->text();
    c_.sumaRon = cxCurrencyRon->value();
    c_.furnizor = cxButtonEdit1->edit->text();
    c_.client = cxButtonEdit2->edit->text();
    c_.contDebit = cxButtonEdit3->edit->text();
    c_.contCredit = cxButtonEdit4->edit->text();
    if (valuta_) {
        c_.sumaValuta = cxCurrencyEuro->value();
        c_.curs = cxCurrencyCurs->value();
        c_.simbolMoneda = cxLookupComboBox2->currentData().toString();
        // Keeps the part before the first " - ": "A - B" gives "A", and a text without it stays
        // whole.
        c_.numeMoneda = cxLookupComboBox2->currentText().section(QStringLiteral(" - "), 0, 0);
    }
}

// The flag is set before the checks, so even a refused or declined save makes closeEvent() inform
// the register.
void CompensationWindow::LMDButton4Click()
{
    salvareApasata_ = true;
    citesteAntetul();
    const shell::WorkingContext& ctx = s_.context();
    if (const auto m = verificaCompensare(c_, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(kCompensari, *m);
        return;
    }
    if (!s_.messages().confirma(kCompensari,
                                QStringLiteral("Sigur salvez compensarea  ") + c_.nrDoc.trimmed() + QStringLiteral(" in baza de date ??"), 3))
        return;
    shell::Tg& tg = s_.tg();
    const ContextSalvare c{tg.dgest, wTrans_, rTrans_, ctx.LunaCurenta, ctx.AnulCurent, ctx.NumePrenumeUtilizator,
                           ctx.NumeCalculator, 0, s_.state<shell::JurnalDocumente>(), s_.messages()};
    // scrieCompensare() works on a copy, so a failed write leaves c_ as it was except for idDoc,
    // taken over below.
    Compensation scrisa = c_;
    const bool ok = shell::ScrieInBaza(wTrans_, s_.messages(), kNoteContabile, [&] { scrieCompensare(scrisa, c); });
    c_.idDoc = scrisa.idDoc;   // kept in the window even when the save failed
    if (!ok)
        return;
    // Reached only after a successful write: idJurnCont is kept, the follow-up runs and the window
    // closes.
    c_.idJurnCont = scrisa.idJurnCont;
    dupaSalvareCompensare(scrisa, c);
    close();
}

// Passes the document id to the TForm145 window when one is found and the save button was pressed;
// the close itself goes on in either case.
void CompensationWindow::closeEvent(QCloseEvent* e)
{
    if (salvareApasata_)
        if (auto* registru = s_.commands().window<TForm145>())
            registru->dupaCompensare(c_.idDoc);
    QWidget::closeEvent(e);
}

// Both classes only fix the currency flag, the object name and the title. The parent argument is
// not used, as the base class makes a top-level window without a parent.
TForm132::TForm132(shell::Services& services, QWidget*) : CompensationWindow(services, false, "TForm132", "Compensari (RON)") {}

TForm842::TForm842(shell::Services& services, QWidget*) : CompensationWindow(services, true, "TForm842", "Compensari (Valuta)") {}

} // namespace treasury
