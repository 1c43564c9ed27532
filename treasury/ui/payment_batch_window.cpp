/*
 * Edits one payment batch in memory and writes it to the database when the user saves. Callers put
 * the mode, account, header and orders into b_ through the setters before showing the window; the
 * show event then loads the currency list and, for a new batch, proposes a number. Saving copies
 * the widgets into b_, checks it, asks for confirmation and writes through wTrans_, while lookups
 * read through rTrans_. Closing passes the document and batch ids to the order and batch
 * registers.
 */
#include "treasury/ui/payment_batch_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/bank_accounts.h"
#include "treasury/ui/payment_batches_window.h"
#include "treasury/ui/payment_orders_window.h"
#include "treasury/ui/settling_parts.h"
#include "treasury/ui/window_parts.h"

#include <QCloseEvent>
#include <QPointer>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kKorvane = QStringLiteral("Korvane");

// A QPointer turns null by itself when the window is destroyed, so the shared state holds no
// dangling address after a close.
struct FereastraBorderou {
    QPointer<TForm984> w;
};

} // namespace

TForm984* fereastraBorderou(shell::Services& services, bool creeaza)
{
    QPointer<TForm984>& w = services.state<FereastraBorderou>().w;
    // The window deletes itself on close, so w is null again afterwards: a call with creeaza true
    // then builds a new window, one with false returns null.
    if (!w && creeaza)
        w = new TForm984(services);
    return w;
}

TForm984::TForm984(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm984"));
    setWindowTitle(QStringLiteral("Bordeou plati"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(this);
    nrBorderou = textEdit(this, "nrBorderou", 30);
    nrBorderou->setReadOnly(true);
    data = new QDateEdit(QDate::currentDate(), this);
    data->setObjectName(QStringLiteral("data"));
    data->setCalendarPopup(true);
    moneda = new QComboBox(this);
    moneda->setObjectName(QStringLiteral("moneda"));
    codBanca = buttonEdit(this, "codBanca", [this] { s_.pickers().open(QStringLiteral("TForm508"), 14); });
    contBancar = textEdit(this, "contBancar");
    contBancar->setReadOnly(true);
    banca = textEdit(this, "banca");
    banca->setReadOnly(true);
    adaugaOP = named<QPushButton>(this, "adaugaOP", "&Adauga OP ...");
    sterge = named<QPushButton>(this, "sterge", "S&terge");
    salveazaButon = named<QPushButton>(this, "salveaza", "&Salveaza");
    iesire = named<QPushButton>(this, "iesire", "&Iesire");
    grila = new platform::ui::Grid(this, {column("IDOP", "IDOP", ValueKind::Integer).hidden(false),
                                          column("NROP", "Nr.OP").count(QStringLiteral("#")),
                                          column("DATA", "Data op", ValueKind::Date),
                                          column("FURNIZOR", "Furnizor"),
                                          amountColumn("SUMA", "Suma op").sum(),
                                          column("LUCRARE", "Lucrare/Obiectiv"),
                                          column("OBS", "Alte observatii").editableInPlace()});
    grila->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    grila->setMultiSelect(true);
    // Grid rows and b_.ordine share their index, so the row number finds the order to change. The
    // note goes into b_ first and the grid is refilled from there; a row outside the list is
    // refused.
    grila->model().setCellEdit(grila->data().columnIndex(QStringLiteral("OBS")), [this](int r, const QString& text) {
        if (r < 0 || r >= b_.ordine.size())
            return false;
        b_.ordine[r].obs = text;
        afiseaza();
        return true;
    });

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Nr. borderou"), nrBorderou);
    f->addRow(QStringLiteral("Data"), data);
    f->addRow(QStringLiteral("Moneda"), moneda);
    f->addRow(QStringLiteral("Cod cont bancar"), codBanca);
    f->addRow(QStringLiteral("Contul  bancar din care se face plata"), contBancar);
    f->addRow(QStringLiteral("Banca"), banca);
    auto* sus = new QHBoxLayout;
    sus->addWidget(adaugaOP);
    sus->addWidget(sterge);
    sus->addStretch();
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(salveazaButon);
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(sus);
    l->addWidget(grila, 1);
    l->addLayout(jos);
    resize(1000, 600);

    // The signal may come again for unchanged text, on Enter and then on loss of focus;
    // cautaCodBanca compares with codBanca_ to skip the repeat.
    connect(codBanca->edit, &QLineEdit::editingFinished, this, &TForm984::cautaCodBanca);
    connect(adaugaOP, &QPushButton::clicked, this, [this] {
        auto* w = new TForm278(s_);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModAlegere(2);
        w->SeteazaSimbolMoneda(moneda->currentData().toString());
        showModally(w);
    });
    connect(sterge, &QPushButton::clicked, this, &TForm984::stergeRanduri);
    connect(salveazaButon, &QPushButton::clicked, this, &TForm984::salveaza);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm984::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Loading again at that point would overwrite the date the user has chosen for a new
    // batch.
    if (e->spontaneous())
        return;
    // The selection is read before the list is loaded and looked up again afterwards: EUR set by
    // seteazaAntet stays EUR, while no selection becomes RON. A symbol missing from the list gives
    // index -1, which selects nothing.
    const QString inainte = moneda->currentData().toString();
    incarcaMonede(moneda, rTrans_, s_.messages(), kKorvane);
    moneda->setCurrentIndex(moneda->findData(inainte.isEmpty() ? QStringLiteral("RON") : inainte));
    codBanca->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm508")));
    // Mode 0 is a new batch, so the mode must be set before show(). In a change, the number and
    // date from seteazaAntet are left alone.
    if (b_.modificare == 0) {
        shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
            nrBorderou->setText(QString::number(propunereNrBorderou(s_.tg().dgest, rTrans_)));
        });
        data->setDate(QDate::currentDate());
    }
}

// Keeping the trimmed code in codBanca_ as well as in the field makes cautaCodBanca take it as
// already resolved, so no second lookup runs.
void TForm984::seteazaContBancar(int idCont, const QString& cod, const QString& cont, const QString& numeBanca)
{
    b_.idContBancar = idCont;
    codBanca_ = cod.trimmed();
    codBanca->edit->setText(cod.trimmed());
    contBancar->setText(cont.trimmed());
    banca->setText(numeBanca.trimmed());
}

void TForm984::seteazaAntet(const QString& simbol, int idBorderou, const QDate& dataBorderou)
{
    // The currencies are loaded in showEvent, which may still be to come, so a missing symbol is
    // added here; without it findData would return -1 and nothing would be selected.
    if (moneda->findData(simbol) < 0)
        moneda->addItem(simbol, simbol);
    moneda->setCurrentIndex(moneda->findData(simbol));
    b_.idBorderou = idBorderou;
    nrBorderou->setText(QString::number(idBorderou));
    data->setDate(dataBorderou);
}

void TForm984::adaugaOrdin(const BatchOrder& o)
{
    b_.ordine.append(o);
    afiseaza();
}

void TForm984::adaugaOrdinAles(const shell::PickedRow& r)
{
    BatchOrder o;
    o.idDoc = r.integer(QStringLiteral("IDDOC"));
    o.nrOp = r.text(QStringLiteral("NROP"));
    o.data = r.value(QStringLiteral("DATA")).toDate();
    o.furnizor = r.text(QStringLiteral("BENEFICIAR"));
    // TForm985::modifica calls the same function, so an order picked here and one loaded from a
    // batch get their amount by one rule.
    o.suma = sumaInBorderou(r.text(QStringLiteral("SIMBOLMONEDA")), r.number(QStringLiteral("VALOARE")),
                            r.number(QStringLiteral("VALINVALUTA")));
    o.lucrare = r.text(QStringLiteral("LUCRARE"));
    o.obs = QString(QLatin1String(""));
    adaugaOrdin(o);
}

void TForm984::afiseaza()
{
    const int curent = grila->currentRow();
    grila->fillRows(int(b_.ordine.size()), [this](int i) {
        const BatchOrder& o = b_.ordine[i];
        // The values must follow the column order given to the grid in the constructor: idDoc
        // fills IDOP, nrOp fills NROP, and so on.
        return QVariantList{o.idDoc, o.nrOp, o.data, o.furnizor, o.suma, o.lucrare, o.obs};
    });
    grila->positionOnRow(curent);
}

// Resolves the typed code into an account. An empty field drops the account, an unchanged code
// ends the call, a found code fills the account fields, and an unknown one resets the id and
// clears them.
void TForm984::cautaCodBanca()
{
    const QString t = codBanca->edit->text().trimmed();
    if (t.isEmpty()) {
        if (b_.idContBancar != 0) {
            b_.idContBancar = 0;
            contBancar->clear();
            banca->clear();
            codBanca_.clear();
        }
        return;
    }
    if (t == codBanca_)
        return;
    std::optional<ContBancar> c;
    // If the read fails, c stays empty and the code below treats it like an unknown code.
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] { c = contDupaCod(rTrans_, t); });
    if (c) {
        seteazaContBancar(c->idCont, t, c->cont, c->banca);
        return;
    }
    b_.idContBancar = 0;
    contBancar->clear();
    banca->clear();
    codBanca->edit->clear();
}

// Leaves the results in the window's own fields, not in b_: orders of 100 and 250.5 give suma()
// 350.5 and nrOp() 2, an empty list gives 0 for both.
void TForm984::CalculValori()
{
    int n = 0;
    double total = 0;
    for (const BatchOrder& o : b_.ordine) {
        total += o.suma;
        ++n;
    }
    SeteazaSuma(total);
    SeteazaNrOp(n);
}

void TForm984::stergeRanduri()
{
    QList<int> randuri = grila->selectedRows();
    if (randuri.isEmpty() || !s_.messages().confirma(kKorvane, QStringLiteral("Sigur sterg pozitiile selectate ?"), 1))
        return;
    // Removing from the highest index down keeps the remaining indexes valid: with rows 1 and 3
    // selected, taking out 1 first would shift row 3 to 2.
    std::sort(randuri.begin(), randuri.end(), std::greater<int>());
    for (int r : randuri)
        if (r >= 0 && r < b_.ordine.size())
            b_.ordine.removeAt(r);
    afiseaza();
}

void TForm984::salveaza()
{
    b_.dataText = data->text();
    b_.data = data->date();
    b_.moneda = moneda->currentIndex() < 0 ? QVariant() : moneda->currentData();
    // A refusal holds the message and the field to correct, which gets the focus; the window stays
    // open with its data intact.
    if (const auto refuz = verificaBorderou(b_)) {
        s_.messages().eroare(kKorvane, refuz->first);
        switch (refuz->second) {
        case CampBorderou::Data: data->setFocus(); break;
        case CampBorderou::ContBancar: codBanca->edit->setFocus(); break;
        case CampBorderou::Moneda: moneda->setFocus(); break;
        case CampBorderou::Nimic: break;
        }
        return;
    }
    if (!s_.messages().confirma(kKorvane, QStringLiteral("Sigur salvez borderoul in baza de date"), 3))
        return;
    CalculValori();
    // The write works on a copy, so b_ keeps its previous id if it fails and the user can save
    // again.
    PaymentBatch b = b_;
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), QString(), [&] {
            salveazaBorderou(s_.tg().dgest, wTrans_, b, s_.context().NumePrenumeUtilizator, &idDoc_);
        }))
        return;
    // The id must be in b_ before close(), because closeEvent passes it to the batch register.
    b_.idBorderou = b.idBorderou;
    close();
}

void TForm984::closeEvent(QCloseEvent* e)
{
    // Runs on a close without saving too; each register is told only if its window is found.
    if (auto* ordine = s_.commands().window<TForm278>())
        ordine->dupaOrdin(idDoc_);
    if (auto* borderouri = s_.commands().window<TForm985>())
        borderouri->dupaBorderou(b_.idBorderou);
    QWidget::closeEvent(e);
}

} // namespace treasury
