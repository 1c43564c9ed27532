/*
 * Shows the coefficient-K templates in a grid and adds, changes or deletes them through a panel
 * that takes the place of the command bar. Showing the window fills the grid; Add and Modify open
 * the panel and set a mode flag, which Save later reads to tell an insert from a change. The five
 * accounts live as id and text pairs in member arrays, and the index 0 to 4 ties together the
 * arrays, the edit boxes, the column names and the picker codes. Reads go through rTrans_, while
 * saving and deleting go through wTrans_ and are followed by a reload when they succeed.
 */
#include "setup/ui/k_templates_window.h"
#include "setup/k_templates.h"
#include "setup/ui/account_picker_window.h"
#include "setup/ui/button_edit.h"
#include "platform/ui/enter_moves_focus.h"
#include "setup/ui/named_control.h"
#include "setup/ui/register_grid.h"
#include "setup/ui/typed_box.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace setup {

namespace {

// Must stay above kTitluIntrebare, which is built from it: constants of one source file are
// initialised in the order they are written.
const QString kTitlu = QStringLiteral("Sablon descarcare de gestiune coeficient K (vanzari cu amanuntul)");
// the questions carry a final blank
const QString kTitluIntrebare = kTitlu + QLatin1Char(' ');
// The panel's labels. Position i here, in kSimboluri and in kIduri means the same account as
// idCont_[i], so the lists are reordered together or not at all. Position 3, for example, is "Cont
// TVA neexigibil", DENCONTNEEXIG and IDCONTNEEXIG.
const QStringList kEtichete{QStringLiteral("Cont diferente pret"), QStringLiteral("Cont gestiune"),
                            QStringLiteral("Cont venituri vanzari"), QStringLiteral("Cont TVA neexigibil"),
                            QStringLiteral("Cont cheltuieli")};
const QStringList kSimboluri{QStringLiteral("DENCONTDIF"), QStringLiteral("DENCONTGEST"), QStringLiteral("DENCONTVEN"),
                             QStringLiteral("DENCONTNEEXIG"), QStringLiteral("DENCONTCHET")};
const QStringList kIduri{QStringLiteral("IDCONTDIF"), QStringLiteral("IDCONTGEST"), QStringLiteral("IDCONTVEN"),
                         QStringLiteral("IDCONTNEEXIG"), QStringLiteral("IDCONTCHET")};

QVector<platform::ui::GridColumn> columns()
{
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    QVector<GridColumn> c{
        GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire sablon"), ValueKind::Text, 220).count(QStringLiteral("#")),
        GridColumn(QStringLiteral("ISACTIV"), QStringLiteral("Sablon activ"), ValueKind::Boolean, 70),
    };
    // Kept apart from kEtichete because some grid captions are longer than the panel's labels; the
    // order must still be that of kSimboluri, as the loop below pairs them by index.
    const QStringList captions{QStringLiteral("Cont diferente pret"), QStringLiteral("Cont gestiune privind marfurile"),
                               QStringLiteral("Cont venituri vanzari"), QStringLiteral("Cont TVA Neexigibil"),
                               QStringLiteral("Cont cheltuieli privind marfurile")};
    for (int i = 0; i < 5; ++i)
        c << GridColumn(kSimboluri.at(i), captions.at(i), ValueKind::Text, 110);
    c << GridColumn(QStringLiteral("ID"), QStringLiteral("Id"), ValueKind::Integer, 40).hidden(false);
    // The account ids have to be among the grid's columns: AdvGlowButton4Click takes them from the
    // row by these names and does not query the template again.
    for (const QString& id : kIduri)
        c << GridColumn(id, id, ValueKind::Integer, 40).hidden(false);
    return c;
}

} // namespace

TForm200::TForm200(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm200"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    cxGridDBTableView1 = registerGrid(this, "cxGridDBTableView1", columns());
    cxGridDBTableView1->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));

    cxTabControl3 = new QWidget(this);
    AdvGlowButton3 = named<QPushButton>(cxTabControl3, "AdvGlowButton3", "&Adauga");
    AdvGlowButton4 = named<QPushButton>(cxTabControl3, "AdvGlowButton4", "&Modifica");
    AdvGlowButton5 = named<QPushButton>(cxTabControl3, "AdvGlowButton5", "&Sterge");
    iesire = named<QPushButton>(cxTabControl3, nullptr, "&Iesire");
    auto* bara = new QHBoxLayout(cxTabControl3);
    bara->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {AdvGlowButton3, AdvGlowButton4, AdvGlowButton5})
        bara->addWidget(b);
    bara->addStretch();
    bara->addWidget(iesire);

    cxTabControl4 = new QWidget(this);
    cxTabControl4->setObjectName(QStringLiteral("cxTabControl4"));
    auto* campuri = new QFormLayout;
    cxTextEdit1 = new QLineEdit(cxTabControl4);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    platform::ui::enterMovesToNextControl(cxTextEdit1);
    campuri->addRow(QStringLiteral("Denumire sablon"), cxTextEdit1);
    for (int i = 0; i < 5; ++i) {
        // Box names count from 1 and the array from 0, so field 0 is cxButtonEdit1 with picker
        // code 249 and field 4 is cxButtonEdit5 with code 253. The setup:: prefix is needed, since
        // the member alegeCont would otherwise hide the free function that opens the picker.
        auto* be = new ButtonEdit(cxTabControl4, QStringLiteral("cxButtonEdit%1").arg(i + 1),
                                  [this, i] { setup::alegeCont(s_, 249 + i); });
        cxButtonEdit[i] = be->edit;
        platform::ui::enterMovesToNextControl(be->edit);
        // The two lambdas hand the accepted text out and take a newly accepted id and text in, so
        // typing an account updates the same pair that the picker fills through the member
        // alegeCont. They capture i by value because they run long after this loop has ended.
        attachAccount(be->edit, s_, rTrans_,
                      {{ChartOf::Master, AccountKind::Final, SymbolMatch::Exact},
                       {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu exista in baza de date !!!")},
                       {QStringLiteral("Note contabile"), QStringLiteral("Contul introdus nu este analitic !!!")},
                       OnRefusal::RestoreAccepted, WhenEmpty::ClearWhenAccepted},
                      {[this, i] { return cont_[i]; }, [this, i](int id, const QString& t) {
                           idCont_[i] = id;
                           cont_[i] = t;
                       }});
        campuri->addRow(kEtichete.at(i), be);
    }
    cxCheckBox1 = new QCheckBox(QStringLiteral("Sablon activ"), cxTabControl4);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    campuri->addRow(QString(), cxCheckBox1);
    BitBtn5 = named<QPushButton>(cxTabControl4, "BitBtn5", "&Salveaza");
    BitBtn4 = named<QPushButton>(cxTabControl4, "BitBtn4", "&Iesire");
    auto* panouJos = new QHBoxLayout;
    panouJos->addStretch();
    panouJos->addWidget(BitBtn5);
    panouJos->addWidget(BitBtn4);
    auto* pl = new QVBoxLayout(cxTabControl4);
    pl->addLayout(campuri);
    pl->addLayout(panouJos);
    // The panel starts hidden and the command bar visible, the state arataPanoul(false) returns
    // to.
    cxTabControl4->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGridDBTableView1, 1);
    lay->addWidget(cxTabControl4);
    lay->addWidget(cxTabControl3);
    resize(1000, 560);

    connect(AdvGlowButton3, &QPushButton::clicked, this, &TForm200::AdvGlowButton3Click);
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TForm200::AdvGlowButton4Click);
    connect(AdvGlowButton5, &QPushButton::clicked, this, &TForm200::AdvGlowButton5Click);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm200::BitBtn5Click);
    // The panel's own "&Iesire" leaves the panel without saving and keeps the window open; the one
    // on the command bar closes the window.
    connect(BitBtn4, &QPushButton::clicked, this, [this] { arataPanoul(false); });
}

void TForm200::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareSabloane();
}

void TForm200::InterogareSabloane()
{
    // The query lives inside the lambda, so it is destroyed before readScoped returns and does not
    // outlast the read.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        openKTemplates(q);
        cxGridDBTableView1->fill(q);
    });
}

// Panel and command bar are shown in turn, so another Add, Modify or Delete cannot be clicked
// while a template is being edited. Focus goes to the name box after the panel is visible.
void TForm200::arataPanoul(bool panou)
{
    cxTabControl4->setVisible(panou);
    cxTabControl3->setVisible(!panou);
    if (panou)
        cxTextEdit1->setFocus();
}

// Sets id, text and box together so that they cannot drift apart; BitBtn5Click saves the id, not
// what the box shows. The field indexes three arrays unchecked and must be 0 to 4.
void TForm200::alegeCont(int field, int id, const QString& simbol)
{
    idCont_[field] = id;
    cont_[field] = simbol;
    cxButtonEdit[field]->setText(simbol);
}

void TForm200::AdvGlowButton3Click()
{
    arataPanoul(true);
    // Mode 0 makes BitBtn5Click pass false as the last argument of saveKTemplate; mode 1 makes it
    // pass true.
    SeteazaModificare(0);
}

void TForm200::AdvGlowButton4Click()
{
    const int r = cxGridDBTableView1->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kTitluIntrebare, QStringLiteral("Sigur modific sablonul din baza de date")))
        return;
    const auto v = [&](const QString& f) { return cxGridDBTableView1->value(r, f); };
    cxTextEdit1->setText(v(QStringLiteral("DENUMIRE")).toString().trimmed());
    cxCheckBox1->setChecked(v(QStringLiteral("ISACTIV")).toInt() == 1);
    // Going through alegeCont loads the ids along with the visible symbols, so an account the user
    // leaves alone is saved back with its own id.
    for (int i = 0; i < 5; ++i)
        alegeCont(i, v(kIduri.at(i)).toInt(), v(kSimboluri.at(i)).toString().trimmed());
    // Remembered because the save builds its record from the panel and no longer looks at the
    // grid's current row.
    SeteazaIdSablon(v(QStringLiteral("ID")).toInt());
    arataPanoul(true);
    SeteazaModificare(1);
}

void TForm200::AdvGlowButton5Click()
{
    const int r = cxGridDBTableView1->currentRow();
    if (r < 0)
        return;
    if (!s_.messages().confirma(kTitluIntrebare, QStringLiteral("Sigur sterg sablonul din baza de date")))
        return;
    // The grid is read again after a successful delete; otherwise it keeps its rows and position.
    if (deleteKTemplate(wTrans_, s_.messages(), cxGridDBTableView1->value(r, QStringLiteral("ID")).toInt()))
        InterogareSabloane();
}

void TForm200::BitBtn5Click()
{
    // The accounts come from the accepted ids in idCont_, in panel order, and the box texts are
    // not looked up again here.
    KTemplate t;
    t.id = idSablon_;
    t.denumire = cxTextEdit1->text();
    t.idContDif = idCont_[0];
    t.idContGest = idCont_[1];
    t.idContVen = idCont_[2];
    t.idContNeexig = idCont_[3];
    t.idContChet = idCont_[4];
    t.activ = cxCheckBox1->isChecked();
    // An empty text means the template is accepted; anything else is shown as the error, before
    // the user is asked to confirm.
    const QString refusal = checkKTemplate(t);
    if (!refusal.isEmpty()) {
        s_.messages().eroare(kTitlu, refusal);
        return;
    }
    if (!s_.messages().confirma(kTitluIntrebare, QStringLiteral("Sigur salvez sablonul in baza de date")))
        return;
    // On failure the panel stays open with what was typed, so the user can correct it and save
    // again.
    if (!saveKTemplate(wTrans_, s_.messages(), t, modificare_ == 1))
        return;
    arataPanoul(false);
    InterogareSabloane();
}

} // namespace setup
