/*
 * Collects ledger accounts for the selected items in a panel whose fields are filled only by a
 * picker. The constructor registers the fields in one list and lays them out from it. A press on
 * "..." records the panel in the shared services state and opens the chart of accounts with the
 * field's code. The handler set up by registerItemAccountCodes finds the panel there and calls
 * contAles, which stores the symbol and id and shows the symbol.
 */
#include "catalog/ui/item_accounts_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace catalog {

namespace {

const QString kPlanConturi = QStringLiteral("TForm33");
// These bounds must cover the codes passed to adauga in the constructor; a code outside them would
// get no handler from registerItemAccountCodes.
constexpr int kPrimulCod = 144;
constexpr int kUltimulCod = 148;

// The panel waiting for the chart-of-accounts picker.
struct PanouAsteptand {
    // QPointer turns null when the panel is destroyed, so a late answer from the picker does not
    // reach freed memory.
    QPointer<ItemAccountsPanel> panou;
};

} // namespace

ItemAccountsPanel::ItemAccountsPanel(shell::Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Conturi contabile pentru articolele selectate"), parent), s_(services)
{
    setObjectName(QStringLiteral("panouConturi"));
    auto* grila = new QGridLayout;
    setLayout(new QVBoxLayout);
    static_cast<QVBoxLayout*>(layout())->addLayout(grila);
    // The adauga calls must come before the loop below, which builds the rows from the list they
    // fill. Their order is also the order on screen.
    adauga(QStringLiteral("Cont receptii"), cxButtonEdit6, "cxButtonEdit6", 144, &ContReceptii, &IdContReceptii);
    adauga(QStringLiteral("Cont consumuri"), cxButtonEdit7, "cxButtonEdit7", 145, &ContConsumuri, &IdContConsumuri);
    adauga(QStringLiteral("Cont transferuri"), cxButtonEdit8, "cxButtonEdit8", 146, &ContTransferuri, &IdContTransferuri);
    adauga(QStringLiteral("Cont venit bon de predare"), cxButtonEdit14, "cxButtonEdit14", 147, &ContVenitBonPredare,
           &IdContVenitBonPredare);
    adauga(QStringLiteral("Cont gestiune la predare"), cxButtonEdit9, "cxButtonEdit9", 148, &ContGestiunePredare,
           &IdContGestiunePredare);
    // Code 0 marks a field without a picker: its edit, button and check box are disabled, and it
    // has no variables to store into.
    adauga(QStringLiteral("Cont productie"), cxButtonEdit11, "cxButtonEdit11", 0, nullptr, nullptr);
    adauga(QStringLiteral("Clasificare chelt productie"), cxButtonEdit12, "cxButtonEdit12", 0, nullptr, nullptr);
    adauga(QStringLiteral("Centru de cost"), cxButtonEdit13, "cxButtonEdit13", 0, nullptr, nullptr);
    for (int i = 0; i < campuri_.size(); ++i) {
        const Camp& c = campuri_[i];
        // Fields run down in blocks of four rows, each block four columns wide for label, edit,
        // button and check box. Field 5 gets row 1 and column 4, so its check box stands in column
        // 7.
        const int rand = i % 4;
        const int col = (i / 4) * 4;
        grila->addWidget(new QLabel(c.eticheta, this), rand, col);
        grila->addWidget(c.edit, rand, col + 1);
        auto* buton = new QPushButton(QStringLiteral("..."), this);
        buton->setAutoDefault(false);
        buton->setFixedWidth(32);
        buton->setEnabled(c.code != 0);
        grila->addWidget(buton, rand, col + 2);
        auto* bifa = new QCheckBox(this);
        bifa->setEnabled(c.code != 0);
        grila->addWidget(bifa, rand, col + 3);
        // The code is copied because the click handler runs long after the loop's reference is
        // gone.
        const int code = c.code;
        connect(buton, &QPushButton::clicked, this, [this, code] {
            // The panel must be recorded before the picker opens, since the answer is delivered to
            // whichever panel is stored here.
            s_.state<PanouAsteptand>().panou = this;
            s_.pickers().open(kPlanConturi, code);
        });
    }
    bSalveaza = new QPushButton(QStringLiteral("Sa&lveaza"), this);
    bSalveaza->setEnabled(false);   // waits for the accounting parametrisation (CONTARIPRODUSE)
    bRenunta = new QPushButton(QStringLiteral("Renun&ta"), this);
    for (auto* b : {bSalveaza, bRenunta})
        b->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bSalveaza);
    jos->addWidget(bRenunta);
    static_cast<QVBoxLayout*>(layout())->addLayout(jos);
    // Hiding keeps the panel and the accounts already picked, so they are still there when it is
    // shown again.
    connect(bRenunta, &QPushButton::clicked, this, &QWidget::hide);
}

void ItemAccountsPanel::adauga(const QString& eticheta, QLineEdit*& edit, const char* nume, int code, QString* simbol,
                               int* id)
{
    // `edit` is a reference to the member pointer, so this assignment sets the panel's public
    // field as well as the list entry.
    edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(nume));
    edit->setReadOnly(true);
    edit->setEnabled(code != 0);
    campuri_.append({eticheta, code, edit, simbol, id});
}

void ItemAccountsPanel::contAles(int code, const shell::PickedRow& rand)
{
    // Call only with a code of 144 to 148: entries with code 0 hold null pointers for symbol and
    // id, which would be dereferenced here.
    for (const Camp& c : campuri_) {
        if (c.code != code)
            continue;
        *c.simbol = rand.text(QStringLiteral("DENCONT"));
        *c.id = rand.integer(QStringLiteral("IDCONT"));
        c.edit->setText(*c.simbol);
    }
}

void registerItemAccountCodes(shell::Services& services)
{
    for (int code = kPrimulCod; code <= kUltimulCod; ++code) {
        // The handler keeps `services` by reference, so they must outlive the registration. The
        // code is captured by value, giving each of the five handlers its own.
        services.pickers().add(kPlanConturi, code, [&services, code](const shell::PickedRow& rand) {
            ItemAccountsPanel* p = services.state<PanouAsteptand>().panou;
            // With no panel recorded, or one already destroyed, the choice is reported as not
            // taken.
            if (!p)
                return false;
            p->contAles(code, rand);
            return true;
        });
    }
}

} // namespace catalog
