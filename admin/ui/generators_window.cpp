/*
 * Lists the generators of the company database and sets the value of one of them. Choosing a row
 * remembers the generator's name and swaps the button bar for the edit bar; saving checks the
 * number, asks for confirmation, writes, then swaps back and reads the list again. Reading and
 * writing go through separate transactions on the same database.
 */
#include "admin/ui/generators_window.h"

#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "admin/ui/tool_controls.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Tabel generatorare");
} // namespace

TForm760::TForm760(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm760"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    resize(520, 560);
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    cxGrid1 = new platform::ui::Grid(this, {GridColumn(QStringLiteral("GENERATOR_NAME"), QStringLiteral("Denumire generator"),
                                                       ValueKind::Text, 300).count(QStringLiteral("0")),
                                            GridColumn(QStringLiteral("VALOARE"), QStringLiteral("Valoare"), ValueKind::Number, 120)});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    cxGrid1->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    cxGrid1->setFooterVisible(true);

    panelButoane = new QWidget(this);
    cxButton1 = butonNumit(panelButoane, "cxButton1", QStringLiteral("&Modifica"));
    cxButton3 = butonNumit(panelButoane, "cxButton3", QStringLiteral("&Iesire"));
    auto* bara = new QHBoxLayout(panelButoane);
    bara->addWidget(cxButton1);
    bara->addStretch();
    bara->addWidget(cxButton3);

    panelEditare = new QWidget(this);
    cxCurrencyEdit1 = new QLineEdit(panelEditare);
    cxCurrencyEdit1->setObjectName(QStringLiteral("cxCurrencyEdit1"));
    // At most 18 digits always fit in a qint64, so typed text cannot overflow when it is
    // converted. The minus sign is let through here and refused on saving, where the user gets a
    // message.
    cxCurrencyEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,18}")), cxCurrencyEdit1));
    cxButton2 = butonNumit(panelEditare, "cxButton2", QStringLiteral("&Salveaza"));
    cxButton4 = butonNumit(panelEditare, "cxButton4", QStringLiteral("&Iesire"));
    auto* editare = new QHBoxLayout(panelEditare);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Valoare generator"), cxCurrencyEdit1);
    editare->addLayout(form, 1);
    editare->addWidget(cxButton2);
    editare->addWidget(cxButton4);
    panelEditare->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1, 1);
    lay->addWidget(panelButoane);
    lay->addWidget(panelEditare);
    platform::ui::enterMovesFocus(this, {cxCurrencyEdit1, cxButton2});

    connect(cxButton1, &QPushButton::clicked, this, &TForm760::cxButton1Click);
    connect(cxButton3, &QPushButton::clicked, this, &QWidget::close);
    connect(cxButton2, &QPushButton::clicked, this, &TForm760::cxButton2Click);
    // Leaves the edit bar without writing; the typed value is replaced the next time a row is
    // chosen for editing.
    connect(cxButton4, &QPushButton::clicked, this, [this] { arataBara(false); });
}

void TForm760::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window; only a show made by the program reads the list.
    if (!e->spontaneous())
        InterogareGeneratori();
}

// Exactly one of the two bars is visible after this call. The value field is focused only once its
// panel is shown.
void TForm760::arataBara(bool editare)
{
    panelEditare->setVisible(editare);
    panelButoane->setVisible(!editare);
    if (editare)
        cxCurrencyEdit1->setFocus();
}

void TForm760::InterogareGeneratori()
{
    QVector<ValoareGenerator> g;
    // The `admin::` prefix is needed: without it the name finds this method instead of the free
    // function that reads the generators.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { g = admin::InterogareGeneratori(rTrans_); });
    // The values follow the order of the grid's columns, name then value.
    cxGrid1->fillRows(g.size(), [&g](int i) { return QVariantList{g[i].nume, g[i].valoare}; });
}

void TForm760::cxButton1Click()
{
    const int rand = cxGrid1->currentRow();
    if (rand < 0)
        return;
    // The name is kept because the grid stays usable during editing: moving to another row must
    // not change which generator is saved.
    generator_ = cxGrid1->value(rand, QStringLiteral("GENERATOR_NAME")).toString();
    // A null value converts to 0 and is shown as "0".
    cxCurrencyEdit1->setText(QString::number(cxGrid1->value(rand, QStringLiteral("VALOARE")).toLongLong()));
    arataBara(true);
}

void TForm760::cxButton2Click()
{
    if (cxGrid1->data().rowCount() == 0)
        return;
    const qint64 valoare = cxCurrencyEdit1->text().trimmed().toLongLong();   // empty shows and counts as 0
    // For example, "-5" passes the validator and stops here, with the edit bar still open.
    if (valoare < 0) {
        s_.messages().eroare(kTitlu, QStringLiteral("Numarul nu poate fi negativ!"));
        cxCurrencyEdit1->setFocus();
        return;
    }
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modificati inregistrarea din baza de date "), 3))
        return;
    // When the write does not succeed, the edit bar stays open with the typed value, so the user
    // can try again.
    if (!shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { SeteazaGenerator(wTrans_, generator_, valoare); }))
        return;
    arataBara(false);
    InterogareGeneratori();
}
} // namespace admin
