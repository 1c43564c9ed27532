/*
 * Shows the settings in one grid per kind, with a row of editors below for the chosen value and
 * another for adding a setting. Grids, tabs and settingKinds() share one index, so a tab's
 * position gives both its grid and its kind. Interogare reloads all the grids, then arataValoarea
 * brings the editors in line with the current row. Saving and adding go through helper functions
 * and reload only when these report success.
 */
#include "setup/ui/settings_window.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "setup/settings.h"
#include "setup/ui/named_control.h"

#include "platform/ui/grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Constante Korvane");
// Keys as settingKinds() gives them, compared with a kind's number and not with a tab's position.
// They decide which editor a value gets.
constexpr int kDaNu = 6;
constexpr int kNumeric = 3;

} // namespace

TForm47::TForm47(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), cifre_(nullptr), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm47"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    tipuri = new QTabWidget(this);
    using platform::ui::GridColumn;
    for (const auto& [tip, nume] : settingKinds()) {
        auto* g = new platform::ui::Grid(
            tipuri, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire"), platform::ui::ValueKind::Text, 360)
                         .count(QStringLiteral("#")),
                     GridColumn(QStringLiteral("VALOARE"), QStringLiteral("Valoare"), platform::ui::ValueKind::Text, 360),
                     GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), platform::ui::ValueKind::Integer).hidden(false)});
        grile << g;
        tipuri->addTab(g, nume);
        // A row change in any grid reaches the same slot, which reads only the grid of the tab in
        // front, so filling a hidden grid cannot put its value in the editor.
        connect(g, &platform::ui::Grid::currentRowChanged, this, &TForm47::arataValoarea);
    }
    valoare = new QLineEdit(this);
    // The pattern also matches empty text, so a number can be cleared, but no sign or decimal
    // separator can be typed.
    cifre_ = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    daNu = new QComboBox(this);
    daNu->addItems({QStringLiteral("Da"), QStringLiteral("Nu")});
    salveazaValoare = named<QPushButton>(this, nullptr, "&Salveaza valoarea");
    denumireNoua = new QLineEdit(this);
    tipNou = new QComboBox(this);
    for (const auto& k : settingKinds())
        tipNou->addItem(k.second, k.first);
    adauga = named<QPushButton>(this, nullptr, "&Adauga constanta");
    iesire = named<QPushButton>(this, nullptr, "&Iesire");

    auto* valori = new QHBoxLayout;
    valori->addWidget(new QLabel(QStringLiteral("Valoare"), this));
    valori->addWidget(valoare, 1);
    valori->addWidget(daNu);
    valori->addWidget(salveazaValoare);
    auto* nou = new QHBoxLayout;
    nou->addWidget(new QLabel(QStringLiteral("Constanta noua"), this));
    nou->addWidget(denumireNoua, 1);
    nou->addWidget(tipNou);
    nou->addWidget(adauga);
    nou->addStretch();
    nou->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(tipuri, 1);
    lay->addLayout(valori);
    lay->addLayout(nou);
    resize(900, 560);

    // Connected only once the editors exist: adding the first tab already changes the current
    // index, and arataValoarea touches the editors.
    connect(tipuri, &QTabWidget::currentChanged, this, &TForm47::arataValoarea);
    connect(salveazaValoare, &QPushButton::clicked, this, &TForm47::SalveazaValoareClick);
    connect(adauga, &QPushButton::clicked, this, &TForm47::AdaugaClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
}

void TForm47::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Interogare();
}

platform::ui::Grid* TForm47::grilaCurenta() const
{
    // With no current tab the index is -1 and value() gives null, which is why callers test the
    // pointer.
    return grile.value(tipuri->currentIndex());
}

void TForm47::Interogare()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        for (int i = 0; i < grile.size(); ++i) {
            openSettings(q, settingKinds().at(i).first);
            grile[i]->fill(q);
        }
    });
    // Runs whether or not the read succeeded, so the editors follow what the grids now hold.
    arataValoarea();
}

void TForm47::arataValoarea()
{
    // An index outside the list gives a default pair, hence kind 0, which selects the plain text
    // box.
    const int tip = settingKinds().value(tipuri->currentIndex()).first;
    const int r = grilaCurenta() ? grilaCurenta()->currentRow() : -1;
    const QString v = r < 0 ? QString() : grilaCurenta()->value(r, QStringLiteral("VALOARE")).toString();
    daNu->setVisible(tip == kDaNu);
    valoare->setVisible(tip != kDaNu);
    valoare->setValidator(tip == kNumeric ? cifre_ : nullptr);
    valoare->setText(v);
    // Anything but the exact text "Da", an empty value included, selects "Nu".
    daNu->setCurrentIndex(v == QLatin1String("Da") ? 0 : 1);
    salveazaValoare->setEnabled(r >= 0);
}

void TForm47::SalveazaValoareClick()
{
    platform::ui::Grid* g = grilaCurenta();
    const int r = g ? g->currentRow() : -1;
    if (r < 0)
        return;
    // Taken before the reload, because refilling the grids can move the current row; the id then
    // finds the same setting again.
    const int id = g->value(r, QStringLiteral("ID")).toInt();
    const bool daNuTip = settingKinds().value(tipuri->currentIndex()).first == kDaNu;
    if (saveSettingValue(s_.tg().dgest, wTrans_, s_.messages(), kTitlu, id, daNuTip ? daNu->currentText() : valoare->text())) {
        Interogare();
        g->positionOn(QStringLiteral("ID"), id);
    }
}

void TForm47::AdaugaClick()
{
    // On failure the typed name stays in the box, so the user can correct it and try again.
    if (addSetting(s_.tg().dgest, rTrans_, wTrans_, s_.messages(), kTitlu, denumireNoua->text(), tipNou->currentData().toInt())) {
        denumireNoua->clear();
        Interogare();
    }
}

} // namespace setup
