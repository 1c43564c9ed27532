// The register's mass updates: the context-menu members that set columns of
// every selected partner (or bank account), and the small panels that take
// their value first.

#include "catalog/partner_lists.h"
#include "catalog/partner_mass_update.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Parteneri");

QAction* action(QObject* parent, const QString& text)
{
    return new QAction(text, parent);
}

} // namespace

// Applies one update to the selected partners. The ids are collected before the write and the list
// is read again whether or not it succeeded. The result lets a caller decide if its panel may
// close.
bool TForm68::AplicaParteneri(const PartnerUpdate& u)
{
    const QList<int> ids = selectedPartners();
    const bool ok = shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { AplicaSelectiei(wTrans_, ids, u); });
    InterogarePartener();   // with the details of the focused partner
    return ok;
}

// The same path for bank accounts: the ids come from the ID column of the selected rows, gathered
// before InterogareBanca() reloads the grid they belong to.
bool TForm68::AplicaConturiBancare(const PartnerUpdate& u)
{
    QList<int> ids;
    for (int r : cxGrid1DBTableView1->selectedRows())
        ids << cxGrid1DBTableView1->value(r, QStringLiteral("ID")).toInt();
    const bool ok = shell::ScrieInBaza(wTrans_, s_.messages(), kTitlu, [&] { AplicaSelectiei(wTrans_, ids, u); });
    InterogareBanca();
    return ok;
}

// Builds the panels first and then the commands that open them or write directly, and collects the
// top-level commands in masa_. The county box dxEdit4 and the bank grid cxGrid1DBTableView1 are
// used here without being created, so they must exist before this runs. One panel serves several
// columns: tipTermen_ tells the days and percent columns apart, tipCod_ the text ones.
void TForm68::addMassUpdateCommands()
{
    // the days and percent panels, their label and kind set by the command
    panouZile = new FloatingPanel(this, QStringLiteral("panouZile"));
    etichetaZile = new QLabel(panouZile);
    zile = new QDoubleSpinBox(panouZile);
    zile->setObjectName(QStringLiteral("zile"));
    // Qt's default range of 0 to 99.99 would clamp longer terms and negative values.
    zile->setRange(-99999, 99999);
    zile->setDecimals(1);
    panouZile->body()->addWidget(etichetaZile);
    panouZile->body()->addWidget(zile);
    connect(panouZile->addButton("salveazaZile", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        // The kind is the index, so slot 0 is only a filler: kind 2 picks NRZILEPENALITATI. The
        // range test below keeps the percent kinds 4 and 5 from reading past the end.
        static const char* coloane[] = {"", "NRZILEPLATA", "NRZILEPENALITATI", "NRZILEINCASARE"};
        if (tipTermen_ >= 1 && tipTermen_ <= 3) {
            // Closed before the write, so this panel goes away even when the update fails. The
            // template, delivery and bank remarks panels wait for success instead.
            panouZile->hide();
            AplicaParteneri(partnerDaysUpdate(QLatin1String(coloane[tipTermen_]), zile->value()));
        }
    });
    panouZile->addExitButton();

    panouProcent = new FloatingPanel(this, QStringLiteral("panouProcent"));
    etichetaProcent = new QLabel(panouProcent);
    procent = new QDoubleSpinBox(panouProcent);
    procent->setObjectName(QStringLiteral("procent"));
    // Four decimals let small rates through: with Qt's default of two, 0.0375 would be rounded to
    // 0.04.
    procent->setDecimals(4);
    procent->setRange(-1000, 1000);
    procent->setSuffix(QStringLiteral(" %"));
    panouProcent->body()->addWidget(etichetaProcent);
    panouProcent->body()->addWidget(procent);
    connect(panouProcent->addButton("salveazaProcent", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        // Kinds 1 to 3 belong to the days panel, which shares tipTermen_, so saving here does
        // nothing while one of them is set.
        if (tipTermen_ != 4 && tipTermen_ != 5)
            return;
        panouProcent->hide();
        AplicaParteneri(partnerColumnUpdate(tipTermen_ == 4 ? QStringLiteral("PROCENTPENCONTRACT")
                                                            : QStringLiteral("PROCENTPENDEFAULT"),
                                            procent->value()));
    });
    panouProcent->addExitButton();

    panouText = new FloatingPanel(this, QStringLiteral("panouText"), QStringLiteral(" "));
    textCod = new QLineEdit(panouText);
    textCod->setObjectName(QStringLiteral("textCod"));
    panouText->body()->addWidget(textCod);
    connect(panouText->addButton("salveazaText", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        // Indexed by tipCod_ with a filler at 0, so kind 2 writes LOCALITATEA. The numbers are
        // those passed to text() further down and the two must change together.
        static const char* coloane[] = {"", "CODJUDET", "LOCALITATEA", "CODTARA"};
        if (tipCod_ < 1 || tipCod_ > 3)
            return;
        panouText->hide();
        AplicaParteneri(partnerColumnUpdate(QLatin1String(coloane[tipCod_]), textCod->text().trimmed()));
    });
    panouText->addExitButton();

    panouJudet = new FloatingPanel(this, QStringLiteral("panouJudet"), QStringLiteral("Judet"));
    // The box already exists and is moved into this panel, which becomes its parent and owner. Qt
    // hides a widget when its parent changes, hence the explicit show(); it becomes visible
    // together with the panel.
    dxEdit4->setParent(panouJudet);
    dxEdit4->setToolTip(QStringLiteral("Judt"));
    dxEdit4->show();
    auto* alegeJudet = dxEdit4->addAction(style()->standardIcon(QStyle::SP_FileDialogStart), QLineEdit::TrailingPosition);
    connect(alegeJudet, &QAction::triggered, this, [this] { s_.pickers().open(QStringLiteral("TForm16"), 2); });
    panouJudet->body()->addWidget(dxEdit4);
    connect(panouJudet->addButton("salveazaJudet", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        panouJudet->hide();
        // The text of the box is sent together with the values of codJudet() and codJudetRom(),
        // all three read at the moment of saving.
        AplicaParteneri(countyUpdate(codJudet(), dxEdit4->text(), codJudetRom()));
    });
    panouJudet->addExitButton();

    panouTara = new FloatingPanel(this, QStringLiteral("panouTara"), QStringLiteral("Tara"));
    tara = new QComboBox(panouTara);
    tara->setObjectName(QStringLiteral("tara"));
    // Editable, so a country outside the list can be typed. For that reason the save takes the
    // trimmed text and not the index.
    tara->setEditable(true);
    tara->addItems(countries());
    panouTara->body()->addWidget(tara);
    connect(panouTara->addButton("salveazaTara", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        panouTara->hide();
        AplicaParteneri(partnerColumnUpdate(QStringLiteral("TARA"), tara->currentText().trimmed()));
    });
    panouTara->addExitButton();

    panouTipPartener = new FloatingPanel(this, QStringLiteral("panouTipPartener"), QStringLiteral("Tip partener"));
    tipPartener = new QLineEdit(panouTipPartener);
    tipPartener->setObjectName(QStringLiteral("tipPartener"));
    panouTipPartener->body()->addWidget(tipPartener);
    connect(panouTipPartener->addButton("salveazaTipPartener", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            [this] {
                panouTipPartener->hide();
                AplicaParteneri(partnerColumnUpdate(QStringLiteral("TIPPARTENER"), tipPartener->text().trimmed()));
            });
    panouTipPartener->addExitButton();

    panouD394 = new FloatingPanel(this, QStringLiteral("panouD394"), QStringLiteral("Tip partener Declaratia 394 ..."));
    tipD394 = new QComboBox(panouD394);
    tipD394->setObjectName(QStringLiteral("tipD394"));
    tipD394->addItems(partnerD394RegisterTypes());
    // Undoes Qt's automatic choice of the first item, so the check on saving can tell that nothing
    // was picked.
    tipD394->setCurrentIndex(-1);
    panouD394->body()->addWidget(tipD394);
    connect(panouD394->addButton("salveazaD394", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        if (tipD394->currentIndex() < 0) {
            s_.messages().eroare(QStringLiteral("Dosar parteneri"), QStringLiteral("Selectati tip partener Declaratia 394 !!!"));
            return;
        }
        panouD394->hide();
        // The position in the list is the value handed on, so the order of
        // partnerD394RegisterTypes() carries meaning.
        AplicaParteneri(d394TypeUpdate(tipD394->currentIndex()));
    });
    panouD394->addExitButton();

    // the legal-interest template, chosen in the templates' register (mode 1)
    panouSablon = new FloatingPanel(this, QStringLiteral("panouSablon"));
    sablon = new QLineEdit(panouSablon);
    sablon->setObjectName(QStringLiteral("sablon"));
    // What gets written is idSablonDobanda_ and not this text, so typing a name here would have no
    // effect on the update.
    sablon->setReadOnly(true);
    sablon->setMinimumWidth(280);
    auto* alegeSablon = sablon->addAction(style()->standardIcon(QStyle::SP_FileDialogStart), QLineEdit::TrailingPosition);
    connect(alegeSablon, &QAction::triggered, this, [this] { s_.pickers().open(QStringLiteral("TForm661"), 1); });
    panouSablon->body()->addWidget(new QLabel(QStringLiteral("Sablon dobanda legala"), panouSablon));
    panouSablon->body()->addWidget(sablon);
    connect(panouSablon->addButton("aplicaSablon", QStringLiteral("&Aplica")), &QPushButton::clicked, this, [this] {
        // The id is read at the click, through this, and not when the panel is built. After a
        // failed write the panel stays open for another try.
        if (AplicaParteneri(partnerColumnUpdate(QStringLiteral("IDSABLONDOB"), idSablonDobanda_)))
            panouSablon->hide();
    });
    panouSablon->addExitButton();

    panouConditii = new FloatingPanel(this, QStringLiteral("panouConditii"), QStringLiteral("Conditii de livrare"));
    conditii = new QComboBox(panouConditii);
    conditii->setObjectName(QStringLiteral("conditii"));
    conditii->addItems(deliveryConditions());
    limitaCredit = new QDoubleSpinBox(panouConditii);
    limitaCredit->setObjectName(QStringLiteral("limitaCredit"));
    limitaCredit->setDecimals(0);
    // Set explicitly because the default maximum of 99.99 would cut off nearly any credit limit.
    limitaCredit->setRange(0, 1e12);
    limitaCredit->setGroupSeparatorShown(true);
    limitaCredit->setSuffix(QStringLiteral(" Ron"));
    panouConditii->body()->addWidget(conditii);
    panouConditii->body()->addWidget(new QLabel(QStringLiteral("Limita creditare"), panouConditii));
    panouConditii->body()->addWidget(limitaCredit);
    connect(panouConditii->addButton("salveazaConditii", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        // Both values go into one update, so the credit limit shown is sent even when only the
        // delivery condition was meant to change.
        if (AplicaParteneri(deliveryConditionsUpdate(conditii->currentIndex(), limitaCredit->value())))
            panouConditii->hide();
    });
    panouConditii->addExitButton();

    panouObsBanca = new FloatingPanel(this, QStringLiteral("panouObsBanca"), QStringLiteral("Observatii"));
    obsBanca = new QLineEdit(panouObsBanca);
    obsBanca->setObjectName(QStringLiteral("obsBanca"));
    // Qt cuts longer input off at 100 characters while it is typed or pasted; the spaces at the
    // ends are trimmed on saving.
    obsBanca->setMaxLength(100);
    obsBanca->setMinimumWidth(360);
    panouObsBanca->body()->addWidget(obsBanca);
    connect(panouObsBanca->addButton("salveazaObsBanca", QStringLiteral("&Salveaza")), &QPushButton::clicked, this, [this] {
        if (AplicaConturiBancare(bankAccountUpdate(QStringLiteral("OBS"), obsBanca->text().trimmed())))
            panouObsBanca->hide();
    });
    panouObsBanca->addExitButton();

    // the members that write at once
    auto direct = [this](QMenu* m, const QString& text, PartnerUpdate u) {
        QAction* a = m ? m->addAction(text) : action(this, text);
        connect(a, &QAction::triggered, this, [this, u] { AplicaParteneri(u); });
        return a;
    };
    // Takes a null menu in the same way as direct(), but the handler runs whatever it is given,
    // here opening a panel.
    auto panel = [this](QMenu* m, const QString& text, std::function<void()> show) {
        QAction* a = m ? m->addAction(text) : action(this, text);
        connect(a, &QAction::triggered, this, std::move(show));
        return a;
    };
    // Returns a handler instead of acting at once. Kind and label are captured by value because
    // they must outlive this call and are used only when the command is triggered. The kind is set
    // before the panel appears, since saving depends on it.
    auto days = [this](int kind, const QString& label) {
        return [this, kind, label] {
            etichetaZile->setText(label);
            SeteazaTipTermenAplicat(kind);
            panouZile->showCentred();
        };
    };
    // The percent kinds continue the numbering of the days: 4 writes PROCENTPENCONTRACT and 5
    // PROCENTPENDEFAULT.
    auto percent = [this](int kind, const QString& label) {
        return [this, kind, label] {
            etichetaProcent->setText(label);
            SeteazaTipTermenAplicat(kind);
            panouProcent->showCentred();
        };
    };
    auto text = [this](int kind, const QString& caption) {
        return [this, kind, caption] {
            // findChild() takes a QLabel found inside the panel, so the panel must have one, and a
            // second label added there could receive the caption instead.
            panouText->findChild<QLabel*>()->setText(caption);
            SeteazaTipCodAplicat(kind);
            panouText->showCentred();
        };
    };
    // Makes a new action on each call, because a widget lists the same action only once and a
    // shared separator would show in a single place.
    auto separator = [this] {
        QAction* a = action(this, {});
        a->setSeparator(true);
        return a;
    };

    aplicaConditii = panel(nullptr, QStringLiteral("Aplica conditii de livrare"), [this] { panouConditii->showCentred(); });
    auto* tip = new QMenu(this);
    // Internal is sent as a null QVariant and external as the text T, whereas the PERSFIZICA
    // commands below send the numbers 1 and 0.
    direct(tip, QStringLiteral("Partener intern ..."), partnerColumnUpdate(QStringLiteral("ISEXTERN"), QVariant()));
    direct(tip, QStringLiteral("Partener extern ..."), partnerColumnUpdate(QStringLiteral("ISEXTERN"), QStringLiteral("T")));
    direct(tip, QStringLiteral("Persoana fizica ..."), partnerColumnUpdate(QStringLiteral("PERSFIZICA"), 1));
    direct(tip, QStringLiteral("Pesoana juridica ..."), partnerColumnUpdate(QStringLiteral("PERSFIZICA"), 0));
    panel(tip, QStringLiteral("Aplica tip partener Declaratia 394 ..."), [this] { panouD394->showCentred(); });
    QAction* tipA = action(this, QStringLiteral("Tip partener"));
    // setMenu() does not take ownership, which is why the menu was created with the window as its
    // parent.
    tipA->setMenu(tip);
    auto* saft = new QMenu(this);
    // The loop index is both the position in the menu and the value sent: the third type calls
    // saftCategoryUpdate(2). Reordering the types would change what is written.
    for (int i = 0; i < partnerSaftTypes().size(); ++i)
        direct(saft, partnerSaftTypes().at(i), saftCategoryUpdate(i));
    QAction* saftA = action(this, QStringLiteral("Categorie partener SAF-T"));
    saftA->setMenu(saft);
    auto* penalitati = new QMenu(this);
    // Traced through: triggering this sets the label to "Nr. zile penalitati" and the kind to 2,
    // and saving 15 then writes 15 to NRZILEPENALITATI for the selected partners.
    panel(penalitati, QStringLiteral("Aplica nr zile penalitati contractuale"), days(2, QStringLiteral("Nr. zile penalitati")));
    panel(penalitati, QStringLiteral("Aplica procent penalitati contractuale"),
          percent(4, QStringLiteral("Penalitati contractuale")));
    panel(penalitati, QStringLiteral("Aplica procent penalitati necontractuale"),
          percent(5, QStringLiteral("Penalitati necontractuale")));
    panel(penalitati, QStringLiteral("Aplica sablon implicit pentru dobanzi legale ..."), [this] { panouSablon->showCentred(); });
    QAction* penalitatiA = action(this, QStringLiteral("Penalitati ..."));
    penalitatiA->setMenu(penalitati);
    meniuAplica_ = new QMenu(this);
    aplicaZilePlata = panel(meniuAplica_, QStringLiteral("Aplica zile ca termen de plata primit"),
                            days(1, QStringLiteral("Termen de plata")));
    aplicaZileIncasare = panel(meniuAplica_, QStringLiteral("Aplica zile ca termen de incasare acordat"),
                               days(3, QStringLiteral("Termen de incasare")));
    aplicaTipPartener = panel(meniuAplica_, QStringLiteral("Aplica tip partener"), [this] { panouTipPartener->showCentred(); });
    QAction* aplicaA = action(this, QStringLiteral("Aplica ..."));
    aplicaA->setMenu(meniuAplica_);

    // The order here is the order of the collected commands. Submenus enter only through the
    // action that carries them, so their own items are not in the list.
    masa_ << aplicaConditii << separator() << tipA << saftA << separator()
          << panel(nullptr, QStringLiteral("Aplica judet..."), [this] { panouJudet->showCentred(); })
          << panel(nullptr, QStringLiteral("Aplica localitate..."), text(2, QStringLiteral("Localitate")))
          << panel(nullptr, QStringLiteral("Aplica cod judet ..."), text(1, QStringLiteral("Cod judet")))
          << panel(nullptr, QStringLiteral("Aplica cod tara ..."), text(3, QStringLiteral("Cod tara")))
          << panel(nullptr, QStringLiteral("Aplica tara ..."), [this] { panouTara->showCentred(); }) << separator()
          << direct(nullptr, QStringLiteral("Aplica \"TVA la incasare\""), partnerColumnUpdate(QStringLiteral("TVALAINCASARE"), 1))
          << direct(nullptr, QStringLiteral("Elimina \"TVA la incasare\""), partnerColumnUpdate(QStringLiteral("TVALAINCASARE"), 0))
          << separator() << penalitatiA << aplicaA;

    // the bank-account tab's members
    QWidget* banci = cxGrid1DBTableView1->view();
    banci->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The action belongs to the window but is added to the bank grid's view, where the policy set
    // above turns it into a context menu item.
    auto bank = [this, banci](const QString& caption, std::function<void()> run) {
        QAction* a = action(this, caption);
        banci->addAction(a);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    // Blocking and unblocking write 1 or 0 at once to the selected accounts; the remarks command
    // only opens its panel, which writes on saving.
    bank(QStringLiteral("Blocheaza contul bancar"), [this] { AplicaConturiBancare(bankAccountUpdate(QStringLiteral("BLOCAT"), 1)); });
    bank(QStringLiteral("Deblocheaza contul bancar"), [this] { AplicaConturiBancare(bankAccountUpdate(QStringLiteral("BLOCAT"), 0)); });
    bank(QStringLiteral("Aplica observatii cont bancar"), [this] { panouObsBanca->showCentred(); });
}

} // namespace catalog
