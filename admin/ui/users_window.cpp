/*
 * Shows the users in a grid and runs the work on them: create, change, delete, switch active or
 * inactive, give a role, import, export and print. RefreshUtilizatori reads through rTr_ and
 * refills the whole grid, while the register's own writes go through wTr_ and ScrieInBaza and
 * refresh only after success. The card is opened through deschideCard, so the click methods know
 * only its mode, the user's id and whether it saved. The same window is also a picker, for which
 * the opener sets both the mode and the callback before a row is chosen.
 */
#include "admin/ui/users_window.h"
#include "admin/users.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/role_picker_window.h"
#include "admin/ui/user_card_window.h"
#include "admin/ui/users_import_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");

// The card, modal; true when it saved.
bool cardModal(TfUtilizatoriD& register_, shell::Services& services, int mod, int id)
{
    TfUtilizatori card(services, &register_);
    card.setWindowFlag(Qt::Window);
    card.SeteazaModificare(mod);
    // Mode 2 reads the user again from the database instead of taking the grid's values, so the
    // card starts from the stored row and not from the last refresh. The transaction is local
    // because the register's rTr_ is private to it.
    if (mod == 2) {
        platform::db::Transaction tr(services.tg().useri);
        std::optional<admin::RandUtilizator> u;
        shell::readScoped(tr, services.messages(), kTitlu, [&] { u = admin::CitesteUtilizator(services.tg().useri, tr, id); });
        // u stays empty when the read brought no user; the card is then not opened and the caller
        // sees the same false as for a cancelled one.
        if (!u)
            return false;
        card.SeteazaIdUtilizator(id);
        card.IncarcaUtilizator(*u);
    }
    // exec() blocks until the card closes, which lets the card live on the stack; any result but
    // Accepted counts as not saved.
    return card.exec() == QDialog::Accepted;
}
} // namespace

// Builds and wires the controls but reads no users; the first fill comes from showEvent.
TfUtilizatoriD::TfUtilizatoriD(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfUtilizatoriD"));
    setWindowTitle(QStringLiteral("Utilizatori"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    // Field and caption are taken as Latin-1, so a caption with letters outside that set needs a
    // column built from a QString, as the date and boolean ones are.
    const auto text = [](const char* field, const char* caption, int width) {
        return GridColumn(QLatin1String(field), QLatin1String(caption), ValueKind::Text, width);
    };
    // The order of these columns must match the value list in RefreshUtilizatori, which is filled
    // by position: FOTO is ninth in both, and the key comes last. A column added or moved here
    // needs the same change there, or values land under the wrong captions.
    grila = new platform::ui::Grid(
        this, {text("NUMEPREN", "Nume si prenume", 180).count(), text("USERNAME", "Nume login", 100),
               text("ROL", "Rol atasat", 130), GridColumn(QStringLiteral("DATALOGARE"), QStringLiteral("Data login"), ValueKind::Date, 80),
               text("SALARIAT", "Corespondenta salariat", 160), text("EMAIL", "Email", 160),
               GridColumn(QStringLiteral("ACTIV"), QStringLiteral("Activ"), ValueKind::Boolean, 45),
               GridColumn(QStringLiteral("LOGAT"), QStringLiteral("Logat"), ValueKind::Boolean, 45),
               GridColumn(QStringLiteral("FOTO"), QStringLiteral("Foto"), ValueKind::Picture, 45),
               text("CODACCES", "Cod acces", 80), admin::ColoanaId()});
    // With this policy Qt builds the right-click menu from the actions added to the view, in the
    // order given to addActions. The four actions have no buttons, so the menu is how they are
    // reached.
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    bNou = new QPushButton(QStringLiteral("&Utilizator nou"), this);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), this);
    bSterge = new QPushButton(QStringLiteral("&Sterge"), this);
    bActualizare = new QPushButton(QStringLiteral("&Actualizare"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    aInactiv = new QAction(QStringLiteral("Aplica utilizator inactiv"), this);
    aActiv = new QAction(QStringLiteral("Aplica utilizator activ"), this);
    aRol = new QAction(QStringLiteral("Aplica rol utilizator"), this);
    aImport = new QAction(QStringLiteral("Import utilizatori din Excel"), this);
    grila->view()->addActions({aInactiv, aActiv, aRol, aImport});
    bExport = new QPushButton(QStringLiteral("&Export in Excel"), this);
    bTipareste = new QPushButton(QStringLiteral("&Tipareste lista"), this);
    panouImport = new PanouImportUtilizatori(s_, this);
    // A child left visible would appear together with the window; both panels are hidden here and
    // shown by their menu actions.
    panouImport->hide();

    panouRol = new QWidget(this);
    eRolAplicat = new QLineEdit(panouRol);
    eRolAplicat->setReadOnly(true);
    bAlegeRol = new QPushButton(QStringLiteral("..."), panouRol);
    // Alt+S and Alt+I are the register's own
    bSalveazaRol = new QPushButton(QStringLiteral("Sa&lveaza"), panouRol);
    bIesireRol = new QPushButton(QStringLiteral("Iesi&re"), panouRol);
    auto* pr = new QHBoxLayout(panouRol);
    pr->addWidget(new QLabel(QStringLiteral("Selectie rol"), panouRol));
    pr->addWidget(eRolAplicat);
    pr->addWidget(bAlegeRol);
    pr->addWidget(bSalveazaRol);
    pr->addWidget(bIesireRol);
    panouRol->hide();

    auto* butoane = new QHBoxLayout;
    for (auto* b : {bNou, bModifica, bSterge, bActualizare, bExport, bTipareste})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(panouRol);
    lay->addWidget(panouImport);
    lay->addWidget(grila);
    resize(1000, 550);

    // Must hold a function before a click arrives: UtilizatorNouClick and ModificaClick call it
    // without a test, and calling an empty std::function throws.
    deschideCard = [this](TfUtilizatoriD& w, int mod, int id) { return cardModal(w, s_, mod, id); };
    connect(bNou, &QPushButton::clicked, this, &TfUtilizatoriD::UtilizatorNouClick);
    connect(bModifica, &QPushButton::clicked, this, &TfUtilizatoriD::ModificaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfUtilizatoriD::StergeClick);
    // The id is read before the grid is refilled, so the refresh can return to the same user.
    connect(bActualizare, &QPushButton::clicked, this, [this] { RefreshUtilizatori(admin::IdCurent(*grila)); });
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    connect(aInactiv, &QAction::triggered, this, [this] { AplicaActiv(false); });
    connect(aActiv, &QAction::triggered, this, [this] { AplicaActiv(true); });
    // one panel at a time: both close on Alt+R
    connect(aRol, &QAction::triggered, this, [this] {
        panouImport->hide();
        panouRol->show();
    });
    connect(bIesireRol, &QPushButton::clicked, panouRol, &QWidget::hide);
    connect(bSalveazaRol, &QPushButton::clicked, this, &TfUtilizatoriD::SalveazaRolClick);
    connect(bExport, &QPushButton::clicked, this, &TfUtilizatoriD::ExportClick);
    connect(bTipareste, &QPushButton::clicked, this, &TfUtilizatoriD::TiparesteClick);
    connect(aImport, &QAction::triggered, this, [this] {
        panouRol->hide();
        panouImport->show();
    });
    connect(panouImport, &PanouImportUtilizatori::importat, this, [this] { RefreshUtilizatori(); });
    connect(bAlegeRol, &QPushButton::clicked, this, [this] {
        TfRoluriSelect picker(s_, this);
        picker.SeteazaModAlegere(2);
        picker.SeteazaAlegere([this](int id, const QString& d) { SeteazaIdRolAplicat(id, d); });
        picker.exec();
    });
    connect(grila, &platform::ui::Grid::rowChosen, this, &TfUtilizatoriD::AlegeClick);
    platform::ui::closeOnEscape(this);
}

// Mode 0 opens the card, and ModificaClick makes its own check for a current row. Mode 1 gives the
// id and name to the callback and then closes the window. Any other mode, or mode 1 without a
// callback, does nothing.
void TfUtilizatoriD::AlegeClick()
{
    if (mod_ == 0) {
        ModificaClick();
        return;
    }
    if (mod_ != 1 || !alegere_)
        return;
    if (grila->currentRow() < 0)
        return;
    alegere_(admin::IdCurent(*grila), grila->currentValue(QStringLiteral("NUMEPREN")).toString());
    close();
}

void TfUtilizatoriD::SeteazaModAlegere(int mod)
{
    mod_ = mod;
}

// Replaces the earlier callback; an empty function turns choosing off, since AlegeClick tests for
// it.
void TfUtilizatoriD::SeteazaAlegere(std::function<void(int, const QString&)> alegere)
{
    alegere_ = std::move(alegere);
}

// Id 0 means no role, which SalveazaRolClick refuses. The role is not reset after a save, so the
// panel offers the last one again when reopened.
void TfUtilizatoriD::SeteazaIdRolAplicat(int id, const QString& denumire)
{
    idRolAplicat_ = id;
    eRolAplicat->setText(denumire);
}

void TfUtilizatoriD::SeteazaIdRolImport(int id, const QString& denumire)
{
    panouImport->SeteazaIdRolImport(id, denumire);
}

void TfUtilizatoriD::ExportClick()
{
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*grila), QStringLiteral("Utilizatori"),
                          QStringLiteral("Utilizatori"));
}

// The list is made from the grid, with no new read of the users, so it reflects the last refresh.
void TfUtilizatoriD::TiparesteClick()
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    antet.landscape = true;
    const auto lista = platform::ui::gridReport(*grila, antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

// Runs each time the window is shown, so a register that was hidden and opened again reads the
// users anew. No id is passed, so the earlier position is not asked for.
void TfUtilizatoriD::showEvent(QShowEvent* e)
{
    RefreshUtilizatori();
    QWidget::showEvent(e);
}

// Replaces all rows and then positions on the given user. The list starts empty, so a read that
// brings nothing leaves a grid without rows. Callers with no user to return to leave pozitionareId
// at -1.
void TfUtilizatoriD::RefreshUtilizatori(int pozitionareId)
{
    QList<admin::RandUtilizator> utilizatori;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { utilizatori = admin::CitesteUtilizatori(s_.tg().useri, rTr_); });
    grila->fillRows(int(utilizatori.size()), [&](int i) {
        const admin::RandUtilizator& u = utilizatori[i];
        return QVariantList{u.numePren, u.username, u.rol, u.dataLogare, u.salariat, u.email,
                            u.activ, u.logat, u.foto, u.codAcces, u.id};
    });
    admin::Pozitioneaza(*grila, pozitionareId);
}

// Refreshes whatever the card returns, unlike ModificaClick. The opener gives back only a bool, so
// the new user's id is not known here and the refresh cannot position on it.
void TfUtilizatoriD::UtilizatorNouClick()
{
    deschideCard(*this, 1, 0);
    RefreshUtilizatori();
}

void TfUtilizatoriD::ModificaClick()
{
    if (grila->currentRow() < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur modificati inregistrarea?"), 3))
        return;
    // Taken once, before the modal card opens, so the card and the refresh after it work on the
    // same user.
    const int id = admin::IdCurent(*grila);
    if (deschideCard(*this, 2, id))
        RefreshUtilizatori(id);
}

// Runs lucru as one write and refreshes only if it went through; after a failure the grid keeps
// its rows and selection. The call is synchronous, so callers may capture their locals by
// reference.
void TfUtilizatoriD::scrie(const std::function<void()>& lucru, int pozitionare)
{
    if (shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, lucru))
        RefreshUtilizatori(pozitionare);
}

void TfUtilizatoriD::StergeClick()
{
    if (grila->currentRow() < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur stergeti inregistrarea?"), 1))
        return;
    const int id = admin::IdCurent(*grila);
    // The deleted row cannot be returned to, so the position is left at its default.
    scrie([&] { admin::StergeUtilizator(s_.tg().useri, wTr_, id); });
}

void TfUtilizatoriD::AplicaActiv(bool activ)
{
    if (grila->currentRow() < 0)
        return;
    // The change goes to all selected users in one write, while the refresh returns only to the
    // current one. Its id is evaluated as an argument, before the grid is refilled.
    const QList<int> ids = admin::IdSelectate(*grila);
    scrie([&] { admin::AplicaActivUtilizatori(s_.tg().useri, wTr_, ids, activ); }, admin::IdCurent(*grila));
}

void TfUtilizatoriD::SalveazaRolClick()
{
    // The role is checked before the row: a missing role is reported, a missing row is passed over
    // silently.
    if (idRolAplicat_ == 0) {
        s_.messages().eroare(kTitlu, admin::kMesajFaraRol);
        return;
    }
    if (grila->currentRow() < 0)
        return;
    const QList<int> ids = admin::IdSelectate(*grila);
    // Calls ScrieInBaza directly because scrie does not report the outcome, and the panel may
    // close only after success. On failure it stays open with the role still chosen, ready for
    // another try.
    if (shell::ScrieInBaza(wTr_, s_.messages(), kTitlu,
                           [&] { admin::AplicaRolUtilizatori(s_.tg().useri, wTr_, ids, idRolAplicat_); })) {
        panouRol->hide();
        RefreshUtilizatori(admin::IdCurent(*grila));
    }
}

} // namespace admin
