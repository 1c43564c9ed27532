/*
 * Lists the items that match a filter, shows the details and links of the current one, and
 * renames, deletes, groups or hands over items. The filter box fills the grid sqlart, and its
 * current row drives the other two tabs. A change runs on wTr_ and is followed by a new read on
 * rTr_, so the grids show what the database holds. With a non-zero mode, choosing passes rows to
 * the picker mode of that number and closes the window. The mode has to be set before the first
 * show, because showEvent reads it once.
 */
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/item_card_openers.h"

#include "catalog/commercial_catalogue.h"
#include "catalog/item_delete.h"
#include "catalog/item_details.h"
#include "catalog/item_groups_apply.h"
#include "catalog/item_links.h"
#include "catalog/item_picker_modes.h"
#include "catalog/item_rename.h"
#include "catalog/item_search.h"
#include "catalog/ui/item_accounts_panel.h"
#include "catalog/ui/item_register_columns.h"

#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/picked_rows.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = kTitluDosarArticole;

QPushButton* buton(QWidget* parinte, const QString& text, const char* nume = nullptr)
{
    auto* b = new QPushButton(text, parinte);
    if (nume)
        b->setObjectName(QLatin1String(nume));
    // A button in a QDialog is autoDefault unless told otherwise, and Enter in a field could then
    // press it.
    b->setAutoDefault(false);
    return b;
}

QAction* actiune(QWidget* parinte, const QString& text, const char* nume)
{
    auto* a = new QAction(text, parinte);
    a->setObjectName(QLatin1String(nume));
    parinte->addAction(a);
    return a;
}

// A value of the detail tab as the user reads it.
QString textValoare(const QVariant& v)
{
    if (v.isNull())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
        // Up to 15 significant digits in the default locale, without trailing zeros: 2.50 shows as
        // 2.5, or as 2,5 where the locale has a decimal comma.
        return QLocale().toString(v.toDouble(), 'g', 15);
    default:
        return v.toString().trimmed();
    }
}

// Enter in the search box chooses; the keys that go down move into the list.
class CautKeys : public QObject {
public:
    // The edit is the parent and owns the filter, so the window can create one without keeping a
    // pointer to it.
    CautKeys(QLineEdit* edit, platform::ui::Grid* grid, std::function<void()> alege)
        : QObject(edit), grid_(grid), alege_(std::move(alege))
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            alege_();
            // Returning true swallows the key; otherwise the line edit would pass Enter on to the
            // dialog.
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            grid_->view()->setFocus();
            return true;
        }
        return false;
    }

private:
    platform::ui::Grid* grid_;
    std::function<void()> alege_;
};

} // namespace

// Builds the widgets first and connects them last, so filling the combo box starts no query. The
// list stays empty until showEvent. rTr_ and wTr_ are separate transactions on the same database,
// one for reading and one for writing.
TForm67::TForm67(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm67"));
    setWindowTitle(kTitlu);

    dxPickEdit1 = new QComboBox(this);
    dxPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    // The position of an entry is what InterogareArticol passes on as the filter column, so
    // reordering these entries changes what a search looks in.
    dxPickEdit1->addItems({QStringLiteral("Cod articol"), QStringLiteral("Denumire"), QStringLiteral("STAS/Cod intern")});
    caut = new QLineEdit(this);
    caut->setObjectName(QStringLiteral("caut"));
    bAlege = buton(this, QStringLiteral("&Valideaza alegerea"), "bAlege");
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Cautare dupa"), this));
    sus->addWidget(dxPickEdit1);
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(caut, 1);
    sus->addWidget(bAlege);

    sqlart = new platform::ui::Grid(this, itemListColumns(s_.context()));
    sqlart->setObjectName(QStringLiteral("sqlart"));
    // The apply actions and some picker modes take the whole selection; rename, delete and the
    // detail tabs work on the current row.
    sqlart->setMultiSelect(true);
    sqlart->setContextMenuPolicy(Qt::ActionsContextMenu);
    Cloneazaarticolul1 = actiune(sqlart, QStringLiteral("Cloneaza articolul ..."), "Cloneazaarticolul1");
    aAplicaGrupaPrincipala = actiune(sqlart, QStringLiteral("Aplica grupa principala ..."), "aAplicaGrupaPrincipala");
    aAplicaGrupaSecundara =
        actiune(sqlart, QStringLiteral("Aplica grupa materii prime/semifabricate ..."), "aAplicaGrupaSecundara");
    aAplicaArticolComercial = actiune(sqlart, QStringLiteral("Aplica articol comercial ..."), "aAplicaArticolComercial");
    aAplicaConturi = actiune(sqlart, QStringLiteral("Aplica conturi si gestiuni contabile ..."), "aAplicaConturi");
    aImportExcel = actiune(sqlart, QStringLiteral("I&mport din Excel"), "aImportExcel");
    // the commercial catalogue comes with its own window
    aAplicaArticolComercial->setEnabled(false);

    // rename panel
    panouCod = new QGroupBox(QStringLiteral("Schimba codul articolului"), this);
    panouCod->setObjectName(QStringLiteral("panouCod"));
    codVechi = new QLabel(panouCod);
    codNou = new QLineEdit(panouCod);
    codNou->setObjectName(QStringLiteral("codNou"));
    LMDButton8 = buton(panouCod, QStringLiteral("Sc&himba"), "LMDButton8");
    bRenuntaCod = buton(panouCod, QStringLiteral("&Renunta"), "bRenuntaCod");
    auto* rCod = new QHBoxLayout(panouCod);
    rCod->addWidget(new QLabel(QStringLiteral("Cod articol"), panouCod));
    rCod->addWidget(codVechi);
    rCod->addWidget(new QLabel(QStringLiteral("Cod articol nou"), panouCod));
    rCod->addWidget(codNou, 1);
    rCod->addWidget(LMDButton8);
    rCod->addWidget(bRenuntaCod);

    // group apply panel
    panouGrupa = new QGroupBox(this);
    panouGrupa->setObjectName(QStringLiteral("panouGrupa"));
    cxButtonEdit1 = new QLineEdit(panouGrupa);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->setReadOnly(true);
    bAlegeGrupa = buton(panouGrupa, QStringLiteral("..."), "bAlegeGrupa");
    bAlegeGrupa->setFixedWidth(32);
    bAlegeGrupa->setEnabled(false);   // the group registers come with the item card's issue
    bSalveazaGrupa = buton(panouGrupa, QStringLiteral("Sa&lveaza"), "bSalveazaGrupa");
    bRenuntaGrupa = buton(panouGrupa, QStringLiteral("Renun&ta"), "bRenuntaGrupa");
    auto* rGrupa = new QHBoxLayout(panouGrupa);
    rGrupa->addWidget(new QLabel(QStringLiteral("Grupa"), panouGrupa));
    rGrupa->addWidget(cxButtonEdit1, 1);
    rGrupa->addWidget(bAlegeGrupa);
    rGrupa->addWidget(bSalveazaGrupa);
    rGrupa->addWidget(bRenuntaGrupa);

    panouConturi = new ItemAccountsPanel(s_, this);
    for (QWidget* p : std::initializer_list<QWidget*>{panouCod, panouGrupa, panouConturi})
        p->hide();

    auto* paginaArticole = new QWidget(this);
    auto* lArticole = new QVBoxLayout(paginaArticole);
    lArticole->setContentsMargins(0, 0, 0, 0);
    lArticole->addWidget(sqlart, 1);
    lArticole->addWidget(panouCod);
    lArticole->addWidget(panouGrupa);
    lArticole->addWidget(panouConturi);

    caracteristici = new platform::ui::Grid(this, itemDetailColumns());
    caracteristici->setObjectName(QStringLiteral("caracteristici"));
    caracteristici->setFooterVisible(false);

    auto* paginaLegaturi = new QWidget(this);
    legaturi = new platform::ui::Grid(paginaLegaturi, itemLinkColumns());
    legaturi->setObjectName(QStringLiteral("legaturi"));
    legaturi->setMultiSelect(true);
    bStergeMaparile = buton(paginaLegaturi, QStringLiteral("Sterge ma&parile selectate"), "bStergeMaparile");
    auto* lLegaturi = new QVBoxLayout(paginaLegaturi);
    lLegaturi->setContentsMargins(0, 0, 0, 0);
    lLegaturi->addWidget(legaturi, 1);
    auto* rLegaturi = new QHBoxLayout;
    rLegaturi->addStretch();
    rLegaturi->addWidget(bStergeMaparile);
    lLegaturi->addLayout(rLegaturi);

    pagini = new QTabWidget(this);
    pagini->setObjectName(QStringLiteral("pagini"));
    pagini->addTab(paginaArticole, QStringLiteral("Articole"));
    pagini->addTab(caracteristici, QStringLiteral("Detalii articol"));
    pagini->addTab(paginaLegaturi, QStringLiteral("Legaturi articol"));

    LMDButton1 = buton(this, QStringLiteral("&Articol nou"), "LMDButton1");
    LMDButton2 = buton(this, QStringLiteral("&Modifica"), "LMDButton2");
    bSchimbaCod = buton(this, QStringLiteral("Schimba &codul"), "bSchimbaCod");
    bSterge = buton(this, QStringLiteral("&Sterge"), "bSterge");
    bIesire = buton(this, QStringLiteral("&Iesire"), "bIesire");
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {LMDButton1, LMDButton2, bSchimbaCod, bSterge})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(bIesire);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(sus);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1180, 660);
    // LMDButton1, LMDButton2 and Cloneazaarticolul1 get no connection of their own in this
    // constructor. The call takes the whole window, so it has to come after the widgets are
    // created: their pointers hold nothing usable before that.
    ConecteazaFisaArticol(*this, s_);

    new CautKeys(caut, sqlart, [this] { AlegeArticolul(); });
    platform::ui::chooseOnEnterOrDoubleClick(sqlart->view(), [this] { AlegeArticolul(); });
    connect(caut, &QLineEdit::textChanged, this, &TForm67::InterogareArticol);
    connect(dxPickEdit1, &QComboBox::currentIndexChanged, this, &TForm67::InterogareArticol);
    connect(sqlart, &platform::ui::Grid::currentRowChanged, this, [this] {
        InterogareCaracteristici();
        InterogareLegaturi();
    });
    connect(bAlege, &QPushButton::clicked, this, &TForm67::AlegeArticolul);
    connect(bSchimbaCod, &QPushButton::clicked, this, [this] {
        if (codCurent().isEmpty())
            return;
        // The old code is copied into the label when the panel opens, and the rename takes it from
        // there. Moving to another row in the meantime does not change which item is renamed.
        codVechi->setText(codCurent());
        codNou->clear();
        arataPanou(panouCod);
        codNou->setFocus();
    });
    connect(LMDButton8, &QPushButton::clicked, this, &TForm67::LMDButton8Click);
    connect(bRenuntaCod, &QPushButton::clicked, panouCod, &QWidget::hide);
    connect(bSterge, &QPushButton::clicked, this, &TForm67::StergeClick);
    connect(bStergeMaparile, &QPushButton::clicked, this, &TForm67::StergeMaparileClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    connect(aAplicaGrupaPrincipala, &QAction::triggered, this, [this] { arataAplicaGrupa(RolGrupa::Principala); });
    connect(aAplicaGrupaSecundara, &QAction::triggered, this, [this] { arataAplicaGrupa(RolGrupa::Secundara); });
    connect(aAplicaConturi, &QAction::triggered, this, [this] { arataPanou(panouConturi); });
    // the import's own command: its right (1314) and its one window
    connect(aImportExcel, &QAction::triggered, this,
            [this] { s_.commands().runHandler(QStringLiteral("dxBarLargeButton927Click")); });
    connect(bSalveazaGrupa, &QPushButton::clicked, this, &TForm67::AplicaGrupaClick);
    connect(bRenuntaGrupa, &QPushButton::clicked, panouGrupa, &QWidget::hide);
    // Save is possible once the current role has something to write: a non-zero id for the main
    // group or the commercial article, a non-blank text for the secondary group. The two id
    // setters test their own role as well, so id and text may arrive in either order.
    connect(cxButtonEdit1, &QLineEdit::textChanged, this, [this] {
        bSalveazaGrupa->setEnabled(rolGrupa_ == RolGrupa::Principala        ? idGrupaP_ != 0
                                   : rolGrupa_ == RolGrupa::ArticolComercial ? idProdComercial_ != 0
                                                                             : !cxButtonEdit1->text().trimmed().isEmpty());
    });
    // the commercial article of the stock items, chosen in the commercial catalogue (its mode 1)
    aAplicaArticolComercial->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm262")));
    connect(aAplicaArticolComercial, &QAction::triggered, this, [this] { arataAplicaGrupa(RolGrupa::ArticolComercial); });
    connect(bAlegeGrupa, &QPushButton::clicked, this, [this] {
        if (rolGrupa_ == RolGrupa::ArticolComercial)
            s_.pickers().open(QStringLiteral("TForm262"), 1);
    });
}

// Mode 0 means that no caller waits for a choice, and AlegeArticolul then does nothing. A call
// after the first show no longer affects the search column.
void TForm67::SeteazaModAlegere(int Mod)
{
    modAlegere_ = Mod;
}

void TForm67::SeteazaIdGrupaP(int Id)
{
    idGrupaP_ = Id;
    // An id of 0 counts as no group and keeps the button off. It comes on only when the panel was
    // opened for the main group.
    bSalveazaGrupa->setEnabled(rolGrupa_ == RolGrupa::Principala && Id != 0);
}

void TForm67::SeteazaIdProdComercial(int Id)
{
    idProdComercial_ = Id;
    bSalveazaGrupa->setEnabled(rolGrupa_ == RolGrupa::ArticolComercial && Id != 0);
}

void TForm67::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (aratat_)
        return;
    // Set before the query below, which returns at once while this flag is false.
    aratat_ = true;
    // a company that searches consumption by code gets the code column, except
    // for the callers that always search by what they asked for
    if (modAlegere_ != 6 && modAlegere_ != 9 && modAlegere_ != 40) {
        bool peCod = false;
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            peCod = shell::ConstantaDa(s_.tg().dgest, rTr_, QStringLiteral("Cautare dupa cod articol la bon consum"));
        });
        if (peCod) {
            // aratat_ is already true, so without the blocker the new index would start
            // InterogareArticol here, and the call at the end would query a second time.
            const QSignalBlocker b(dxPickEdit1);
            dxPickEdit1->setCurrentIndex(CautaCod);
        }
    }
    caut->setFocus();
    InterogareArticol();
}

void TForm67::InterogareArticol()
{
    if (!aratat_)
        return;
    ItemListFilter f;
    f.column = dxPickEdit1->currentIndex();
    f.text = caut->text();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        openItemList(q, f);
        sqlart->fill(q);
    });
    // The dependent tabs are reloaded explicitly, so they match the new list without relying on
    // the grid to report a changed row. An empty list empties them too.
    InterogareCaracteristici();
    InterogareLegaturi();
}

void TForm67::InterogareCaracteristici()
{
    // Old rows go first, so an empty code or an item that is not found leaves an empty tab instead
    // of the previous item's values.
    caracteristici->data().clearRows();
    const QString cod = codCurent();
    if (!cod.isEmpty()) {
        shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
            platform::db::Query q(rTr_);
            openItemDetails(q, cod);
            if (q.eof())
                return;
            platform::ui::GridData& d = caracteristici->data();
            // One record is turned on its side: each pair of field and caption becomes a row, in
            // the order of the caption list. A field named there has to be in the query's result.
            for (const auto& [camp, eticheta] : itemDetailCaptions(s_.context())) {
                const int r = d.appendRow();
                d.setValue(r, 0, eticheta);
                d.setValue(r, 1, textValoare(q.field(camp).value()));
            }
        });
    }
    caracteristici->refresh();
}

void TForm67::InterogareLegaturi()
{
    const QString cod = codCurent();
    if (cod.isEmpty()) {
        legaturi->data().clearRows();
        legaturi->refresh();
        return;
    }
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTr_);
        openItemLinks(q, cod);
        legaturi->fill(q);
    });
}

QString TForm67::codCurent() const
{
    const int r = sqlart->currentRow();
    // With no current row the result is an empty string, which tells callers that there is no item
    // to work on.
    return r < 0 ? QString() : sqlart->value(r, QStringLiteral("IDPROD")).toString();
}

QStringList TForm67::coduriSelectate() const
{
    QStringList out;
    for (int r : sqlart->selectedRows())
        out << sqlart->value(r, QStringLiteral("IDPROD")).toString();
    return out;
}

void TForm67::repozitioneaza(const QString& cod)
{
    // The list has to be read again first, because positionOn looks for the code among the loaded
    // rows. The filter still applies, so a code outside it is not there to be found.
    InterogareArticol();
    sqlart->positionOn(QStringLiteral("IDPROD"), cod);
}

void TForm67::AlegeArticolul()
{
    if (modAlegere_ == 0 || sqlart->currentRow() < 0)
        return;
    const shell::PickerMode* mod = s_.pickers().find(kItemPicker, modAlegere_);
    if (!mod)
        return;
    const ItemPickerMode* rezervat = itemPickerMode(modAlegere_);
    // Either source can ask for the whole selection. itemPickerMode may have no entry for this
    // number, hence the null test.
    const bool toate = mod->allSelectedRows || (rezervat && rezervat->allRows);
    const QList<shell::PickedRow> randuri = shell::pickedRows(*sqlart, toate);
    // With the whole selection each row is written and the window closes whatever the writes
    // return. A single row closes it only when its write returns true, so a refused choice leaves
    // the list open for another.
    if (toate) {
        for (const shell::PickedRow& r : randuri)
            mod->write(r);
        accept();
        return;
    }
    if (!randuri.isEmpty() && mod->write(randuri.front()))
        accept();
}

// Works in the order check, question, write. A step that fails or is declined returns early and
// leaves the panel open with the typed code, so the user can correct it.
void TForm67::LMDButton8Click()
{
    const QString vechi = codVechi->text();
    const QString nou = codNou->text().trimmed();
    // a code that would be refused is told before the question
    QString refuz;
    // A false result means that the read itself failed, which is not the same as a refusal: refuz
    // may be empty then, and the rename must not go on.
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { refuz = renameRefusal(rTr_, vechi, nou); }))
        return;
    if (!refuz.isEmpty()) {
        s_.messages().eroare(kTitlu, refuz);
        return;
    }
    // Both codes go into one arg() call, which fills the two places at once, so a percent sign
    // inside the old code is not taken for a placeholder.
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur schimbati codul articolului %1 in %2 ?").arg(vechi, nou), 3))
        return;
    if (!renameItem(s_.tg().dgest, rTr_, wTr_, s_.tg().dbDoc, s_.messages(), vechi, nou))
        return;
    panouCod->hide();
    repozitioneaza(nou);
}

void TForm67::StergeClick()
{
    const int r = sqlart->currentRow();
    if (r < 0)
        return;
    const QString cod = codCurent();
    const QString denumire = sqlart->value(r, QStringLiteral("DENUMIRE")).toString().trimmed();
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur stergeti articolul %1 cu codul %2 ?").arg(denumire, cod), 1))
        return;
    // The list is read again only after a successful delete; otherwise the current row stays where
    // it was.
    if (deleteItem(s_.tg().dgest, rTr_, wTr_, s_.tg().dbDoc, s_.messages(), cod))
        InterogareArticol();
}

void TForm67::StergeMaparileClick()
{
    QList<int> ids;
    for (int r : legaturi->selectedRows())
        ids << legaturi->value(r, QStringLiteral("ID")).toInt();
    // With nothing selected the condition stops at its first half and no question appears.
    if (ids.isEmpty() || !s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg maparile selectate ? "), 1))
        return;
    if (deleteItemLinks(wTr_, s_.messages(), ids))
        InterogareLegaturi();
}

void TForm67::arataPanou(QWidget* panou)
{
    for (QWidget* p : std::initializer_list<QWidget*>{panouCod, panouGrupa, panouConturi})
        p->setVisible(p == panou);
    // The panels sit on the first tab, so it is brought forward in case another one is open.
    pagini->setCurrentIndex(0);
}

void TForm67::arataAplicaGrupa(RolGrupa rol)
{
    // The role is set before the text is cleared, because clear() can fire the textChanged
    // handler, which reads it.
    rolGrupa_ = rol;
    // A choice left from an earlier opening must not be written under a new role, so both ids and
    // the text start empty.
    idGrupaP_ = 0;
    idProdComercial_ = 0;
    panouGrupa->setTitle(rol == RolGrupa::Principala  ? QStringLiteral("Aplica grupa principala")
                         : rol == RolGrupa::Secundara ? QStringLiteral("Aplica grupa materii prime/semifabricate")
                                                      : QStringLiteral("Aplica articol comercial"));
    cxButtonEdit1->clear();
    // clear() sends no signal when the box was already empty, so the button is switched off here
    // as well.
    bSalveazaGrupa->setEnabled(false);
    bAlegeGrupa->setEnabled(rol == RolGrupa::ArticolComercial);
    arataPanou(panouGrupa);
}

void TForm67::AplicaGrupaClick()
{
    const QStringList coduri = coduriSelectate();
    if (coduri.isEmpty())
        return;
    // Taken once for the whole selection, so items linked to a commercial article in one step
    // share the same operator, date and time.
    const Stampila st{s_.context().NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    // The two group functions get the transaction and the message service and report the outcome
    // themselves; the commercial link runs inside ScrieInBazaServer. In each case a false result
    // leaves the panel open and the list as it is.
    const bool scris =
        rolGrupa_ == RolGrupa::Principala   ? applyMainGroup(wTr_, s_.messages(), coduri, idGrupaP_, cxButtonEdit1->text())
        : rolGrupa_ == RolGrupa::Secundara ? applySecondaryGroup(wTr_, s_.messages(), coduri, cxButtonEdit1->text())
                                           : shell::ScrieInBazaServer(wTr_, s_.messages(), kTitlu, [&] {
                                                 LeagaArticoleStoc(wTr_, coduri, idProdComercial_, st);
                                             });
    if (!scris)
        return;
    panouGrupa->hide();
    repozitioneaza(coduri.front());
}

} // namespace catalog
