/*
 * Puts the chosen sales in a grid where only the quantity cell can be edited, and turns them into
 * lines of the open invoice window. The data behind it is randuri_: the cell handler changes a
 * quantity there first, then arataRand copies it to the grid, and ValideazaAlegerea takes the
 * quantities from randuri_, not from the grid. SeteazaModAlegere(1) has to be called before
 * validating, otherwise the button does nothing.
 */
#include "sales/ui/invoice_reversal_quantities_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/named_control.h"
#include "platform/ui/typed_number.h"
#include "platform/ui/window_keys.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Index of the "cant" column in coloane(), counted from 0; the value lists built in the
// constructor follow the same order. A column inserted before it without changing this number
// would put the edit handler and arataRand on another column.
const int kColoanaCant = 9;

QVector<GridColumn> coloane()
{
    const auto t = [](const char* f, const char* c, int w = 110) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Text, w);
    };
    const auto n = [](const char* f, const char* c) {
        return GridColumn(QString::fromLatin1(f), QString::fromLatin1(c), ValueKind::Number, 90);
    };
    return {t("idprod", "Cod articol", 90), t("denumire", "Denumire articol", 180), t("um", "U.M.", 45),
            t("codintern", "Cod intern").hidden(), t("codbare", "Cod bare"), n("pretinvaluta", "Pret in valuta").hidden(),
            n("pretvanzftva", "Pret de vanzare fara TVA"), n("pretvanctva", "Pret de vanzare cu TVA"),
            n("stoc", "Cantitate limita"), n("cant", "Operatiunea curenta").formatted(QStringLiteral("0.0000")).sum().editableInPlace(),
            GridColumn(QStringLiteral("idintrare"), QStringLiteral("idintrare"), ValueKind::Integer).hidden(false),
            t("ContGest", "ContGest").hidden(false)};
}

} // namespace

TForm769::TForm769(shell::Services& services, QList<VanzareAleasa> randuri, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), randuri_(std::move(randuri))
{
    setObjectName(QStringLiteral("TForm769"));
    setWindowTitle(QStringLiteral("Iesiri selectate pentru stornari"));
    grila = new platform::ui::Grid(this, coloane());
    grila->setObjectName(QStringLiteral("cxGrid1"));
    grila->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    grila->fillRows(int(randuri_.size()), [this](int i) {
        const VanzareAleasa& v = randuri_[i];
        return QVariantList{v.idProd, v.denumire, v.um, v.codIntern, v.codBare, v.pretInValuta, v.pretVanzFtva,
                            v.pretVanzCtva, v.limita, v.cantitate, v.idIntrare, v.contGest};
    });
    grila->model().setCellEdit(kColoanaCant, [this](int row, const QString& text) { return cantPropertiesValidate(row, text); });
    progres = new QProgressBar(this);
    cxButton1 = platform::ui::named<QPushButton>(this, "cxButton1", "&Valideaza alegerea");
    cxButton9 = platform::ui::named<QPushButton>(this, "cxButton9", "&Iesire");
    for (QPushButton* b : {cxButton1, cxButton9})
        b->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(cxButton1);
    jos->addWidget(cxButton9);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grila, 1);
    v->addLayout(jos);
    v->addWidget(progres);
    connect(cxButton1, &QPushButton::clicked, this, [this] { ValideazaAlegerea(); });
    connect(cxButton9, &QPushButton::clicked, this, &QDialog::reject);
    platform::ui::closeOnEscape(this);
    resize(1300, 450);
}

// Restores the cell from randuri_, so a refused text disappears and the last accepted quantity
// comes back.
void TForm769::arataRand(int row)
{
    grila->data().setValue(row, kColoanaCant, randuri_[row].cantitate);
    grila->model().rowChanged(row);
}

bool TForm769::cantPropertiesValidate(int row, const QString& text)
{
    if (row < 0 || row >= randuri_.size())
        return false;
    // v stays empty when the text is not a number or when cantitateStornoAcceptata refuses it
    // against the row's limit. Only a filled v reaches randuri_, but the row is redrawn either
    // way.
    std::optional<double> tastat;
    std::optional<double> v;
    if (platform::ui::typedNumber(text, tastat))
        v = cantitateStornoAcceptata(tastat, randuri_[row].limita);
    if (v)
        randuri_[row].cantitate = *v;
    arataRand(row);
    return v.has_value();
}

void TForm769::ValideazaAlegerea()
{
    TForm41* w = TForm41::instance();
    if (mod_ != 1 || !w)
        return;
    const Factura& f = w->factura();
    platform::db::Transaction wTr(s_.tg().dgest);
    w->lc->setUpdatesEnabled(false);
    // The bar runs on row indexes: 3 rows give a maximum of 2, reached at i = 2. A row with
    // quantity 0 is skipped, so it gets no line and does not move the bar.
    progres->setMaximum(std::max(0, int(randuri_.size()) - 1));
    progres->setValue(0);
    for (int i = 0; i < randuri_.size(); ++i) {
        const VanzareAleasa& v = randuri_[i];
        if (v.cantitate <= 0)
            continue;
        progres->setValue(i);
        QCoreApplication::processEvents();
        LinieMarfa l = linieStorno(w->PozitieVida(), v, v.cantitate);
        // rand is the line's index before it is appended, while pozitia counts from 1: with 4
        // lines on the invoice, rand is 4 and pozitia 5. Appending inside the loop gives the next
        // sale rand 5.
        const int rand = int(w->linii().size());
        l.pozitia = rand + 1;
        l.idIesTmp = scrieRandStorno(wTr, f.idDocTmp, l, rand, f.idPartener, s_.messages());
        w->linii() << l;
    }
    // The list is refilled once, after the loop and before its updates are switched back on; the
    // totals come last because they must count the new lines.
    arataLinii(*w->lc, w->linii());
    w->lc->setUpdatesEnabled(true);
    w->CalculValori();
    accept();
}

} // namespace sales
