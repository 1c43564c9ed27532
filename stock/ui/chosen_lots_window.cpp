/*
 * Lists the lots picked for an issue, lets the user correct the quantity of each and hands them to
 * the writer of the receiving document. Each lot is held twice, in loturi_ and as a grid row, and
 * the two are matched by row number, so rows must be appended to both together. The mode must be
 * set before quantities are edited or validated, because it decides which quantity is accepted and
 * which document receives the lines. Showing the window loads two settings that validation then
 * passes on with the lots.
 */
#include "stock/ui/chosen_lots_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/settings_lookup.h"
#include "stock/ui/stock_controls.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

const QString kTitlu = QStringLiteral("Stocuri");

QVector<GridColumn> stcColumns(const QString& atribut1)
{
    // The column order is a contract with adaugaLot, which fills a row by position; a column added
    // or moved here must be moved in its value list too.
    return {
        GridColumn(QStringLiteral("id"), QStringLiteral("Cod unic"), ValueKind::Integer).hidden(false),
        GridColumn(QStringLiteral("idprod"), QStringLiteral("Cod articol")).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("denumire"), QStringLiteral("Denumire articol"), ValueKind::Text, 240),
        GridColumn(QStringLiteral("um"), QStringLiteral("U.M."), ValueKind::Text, 50),
        GridColumn(QStringLiteral("codintern"), atribut1.isEmpty() ? QStringLiteral("Cod intern") : atribut1),
        GridColumn(QStringLiteral("codbare"), QStringLiteral("Cod bare")),
        GridColumn(QStringLiteral("stoc"), QStringLiteral("Stoc"), ValueKind::Number).formatted(QStringLiteral(",0.0000"))
            .sum(QStringLiteral(",0.00")),
        GridColumn(QStringLiteral("cant"), QStringLiteral("Operatiunea curenta"), ValueKind::Number)
            .formatted(QStringLiteral(",0.0000")).sum(QStringLiteral(",0.00")).editableInPlace(),
        GridColumn(QStringLiteral("stcIdOfTehnica"), QStringLiteral("Oferta tehnica"), ValueKind::Integer).hidden(false),
    };
}

} // namespace

TForm222::TForm222(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm222"));
    setWindowTitle(QStringLiteral("Stocuri selectate pentru iesiri"));
    stc = new platform::ui::Grid(this, stcColumns(s_.context().AtributArticol1));
    stc->setObjectName(QStringLiteral("stc"));
    stc->setMultiSelect(true);
    stc->setFilterPrompt(QStringLiteral("Apasati aici pentru a crea un filtru"));
    stc->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    stc->setContextMenuPolicy(Qt::ActionsContextMenu);
    Valideazaalegerea1 = menuAction(stc, QStringLiteral("Valideaza alegerea ..."), "Valideazaalegerea1");
    progres = new QProgressBar(this);
    progres->setObjectName(QStringLiteral("progres"));
    progres->setValue(0);
    cxButton1 = button(this, QStringLiteral("&Valideaza alegerea"), "cxButton1");
    cxButton9 = button(this, QStringLiteral("&Iesire"), "cxButton9");

    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    jos->addWidget(cxButton1);
    jos->addWidget(cxButton9);
    auto* l = new QVBoxLayout(this);
    l->addWidget(stc, 1);
    l->addWidget(progres);
    l->addLayout(jos);
    resize(900, 480);

    connect(cxButton1, &QPushButton::clicked, this, &TForm222::ValideazaInIesiri);
    connect(Valideazaalegerea1, &QAction::triggered, this, &TForm222::ValideazaInIesiri);
    connect(cxButton9, &QPushButton::clicked, this, &QDialog::reject);
    // An edit in the grid comes back through the model's change signal, which also fires for the
    // window's own writes; scriuCant_ tells the two apart.
    connect(&stc->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex&) { cantEdited(from); });
    platform::ui::closeOnEscape(this);
}

void TForm222::SeteazaModAlegere(int Mod)
{
    mod_ = Mod;
}

void TForm222::adaugaLot(const ChosenLot& lot)
{
    loturi_ << lot;
    platform::ui::GridData& d = stc->data();
    const int r = d.appendRow();
    const QVariantList v{lot.id, lot.idprod, lot.denumire, lot.um, lot.codintern, lot.codbare, lot.stoc, lot.cant,
                         lot.idOfTehnica};
    // Without this flag, filling the quantity cell would be taken for a user's edit and validated
    // halfway through the row.
    scriuCant_ = true;
    for (int c = 0; c < v.size(); ++c)
        d.setValue(r, c, v[c]);
    scriuCant_ = false;
    stc->refresh();
}

void TForm222::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Both settings count as on only when the stored value is exactly "Da"; another or no value
    // leaves them off. They are read again at each show.
    greutateDinArticole_ =
        shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                            QStringLiteral("DENUMIRE"), QStringLiteral("Greutate unitara din dosar articole")) ==
        QStringLiteral("Da");
    detaliiFacturaLaConsum_ =
        shell::CautaValoare(s_.tg().dgest, rTr_, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"),
                            QStringLiteral("DENUMIRE"), QStringLiteral("Detalii factura la consum ")) ==
        QStringLiteral("Da");
    // The lookups may leave the read transaction open, so it is ended here and not held while the
    // user edits.
    if (rTr_.inTransaction())
        rTr_.commit();
}

void TForm222::cantEdited(const QModelIndex& index)
{
    if (scriuCant_)
        return;
    // loturi_ follows the grid's data rows, so the index from the model is first translated to its
    // data row.
    const int row = stc->model().data(index, platform::ui::GridModel::DataRowRole).toInt();
    if (row < 0 || row >= loturi_.size() || stc->data().columnIndex(QStringLiteral("cant")) != index.column())
        return;
    const QVariant v = stc->data().value(row, index.column());
    // An emptied cell is passed as no entry, which keeps it distinct from a typed 0.
    cantPropertiesValidate(row, v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
}

void TForm222::cantPropertiesValidate(int row, std::optional<double> entry)
{
    if (row < 0 || row >= loturi_.size())
        return;
    ChosenLot& lot = loturi_[row];
    // The accepted quantity can differ from the typed one, so it is written back to the cell as
    // well and both copies stay equal.
    lot.cant = acceptedQuantity(mod_, entry, lot);
    scriuCant_ = true;
    stc->data().setValue(row, stc->data().columnIndex(QStringLiteral("cant")), lot.cant);
    scriuCant_ = false;
    stc->refresh();
}

void TForm222::ValideazaInIesiri()
{
    // The progress callback below processes events, so the button is off to keep a second click
    // from starting the same write again.
    cxButton1->setEnabled(false);
    const shell::IssueLineMode* mode = s_.state<shell::StockChoice>().lineMode(mod_);
    if (!mode || !mode->appendLine)
        return;   // no receiving document in this mode: nothing written, the button stays off
    progres->setValue(0);
    // The lower bound matters for an empty list, whose size less one would give -1.
    progres->setMaximum(std::max(0, int(loturi_.size()) - 1));
    const IssueLineContext context{{idGestionar_, denGestionar_, codBareComanda_}, detaliiFacturaLaConsum_,
                                   greutateDinArticole_, idComandaIncarcare_};
    writeChosenLots(rTr_, wTr_, mod_, *mode, context, loturi_,
                    [this](const std::exception& e) { s_.messages().eroare(kTitlu, shell::MesajEroareServer(e)); },
                    [this] {
                        progres->setValue(progres->value() + 1);
                        QApplication::processEvents();
                    });
    if (rTr_.inTransaction())
        rTr_.commit();
    cxButton1->setEnabled(true);
    // This window closes first and the callback, when one was set, runs after it to close what
    // opened it.
    accept();
    if (onChosen_)
        onChosen_();
}

} // namespace stock
