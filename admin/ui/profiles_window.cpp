/*
 * Shows a filterable list of profiles beside the operations of the current one, and starts
 * creating, changing, cloning, deleting and exporting them. RefreshProfile reads the list into
 * profile_ and the left grid, then InterogAcess reads the current row's operations into the right
 * grid; showing the window, typing in the filter and a successful delete all take this path. Row i
 * of the left grid must stay profile_[i], because ValideazaClick and ModificaClick index profile_
 * by grid row. New, changed and cloned profiles are handed to the shared TfProfileUseri card. To
 * work as a picker, the window needs SeteazaModAlegere(1) and a SeteazaAlegere callback before it
 * is run.
 */
#include "admin/ui/profiles_window.h"
#include "admin/profiles.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/operation_grid.h"
#include "admin/ui/profile_card_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace admin {

namespace {
// Reads the operations the profile grants into `operatii`; false (the error
// shown) when that fails.
bool citesteOperatiiProfil(shell::Services& services, platform::db::Transaction& tr, int id, QList<admin::Operatie>& operatii)
{
    // `operatii` is assigned only once InterogAcess has returned, so a query that throws leaves
    // the caller's list as it was.
    return shell::readScoped(tr, services.messages(), QString(), [&] { operatii = admin::InterogAcess(services.tg().useri, tr, id); });
}

// The card comes up where the user can type into it: when the list is itself
// modal (the role card's profile list), the card is modal too, or the modal
// windows under it would keep its input.
void arataCardul(QWidget* card)
{
    // Worked out at each call, because the shared card may last have been opened from the other
    // kind of window.
    const Qt::WindowModality modalitate = QApplication::activeModalWidget() ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a new modality only when a window is next shown, so a visible card has to be
    // hidden first. With the modality unchanged the card just comes to the front, without flicker.
    if (card->windowModality() != modalitate) {
        card->hide();
        card->setWindowModality(modalitate);
    }
    card->show();
    card->raise();
    card->activateWindow();
}
} // namespace

TfProfileD::TfProfileD(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfProfileD"));
    setWindowTitle(QStringLiteral("Dosar profile"));
    eFiltru = new QLineEdit(this);
    eFiltru->setPlaceholderText(QStringLiteral("Filtru profil  ..."));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    grilaProfile = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire profil"), ValueKind::Text, 180).count(),
               GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Descriere"), ValueKind::Text, 220), admin::ColoanaId()});
    grilaOperatii = admin::GrilaOperatii(this, QStringLiteral("Cod operatie"), QStringLiteral("Denumire acces /operatii"));
    grilaOperatii->setMultiSelect(false);
    bValideaza = new QPushButton(QStringLiteral("&Valideaza"), this);
    bNou = new QPushButton(QStringLiteral("&Profil nou"), this);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), this);
    bSterge = new QPushButton(QStringLiteral("&Sterge"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    bExport = new QPushButton(QStringLiteral("&Export in Excel"), this);
    // Hidden until SeteazaModAlegere(1) turns the list into a picker.
    bValideaza->hide();
    auto* aClone = new QAction(QStringLiteral("Cloneaza profilul .."), this);
    // With this policy the view's own actions form its right-click menu, which is where cloning is
    // offered; it has no button.
    grilaProfile->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grilaProfile->view()->addAction(aClone);

    auto* stanga = new QWidget(this);
    auto* ls = new QVBoxLayout(stanga);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addWidget(eFiltru);
    ls->addWidget(grilaProfile);
    auto* split = new QSplitter(this);
    split->addWidget(stanga);
    split->addWidget(grilaOperatii);
    auto* butoane = new QHBoxLayout;
    for (auto* b : {bValideaza, bNou, bModifica, bSterge, bExport})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(split);
    resize(1100, 600);

    // The lambda drops the signal's text: RefreshProfile takes a profile id, and reads the filter
    // from eFiltru itself.
    connect(eFiltru, &QLineEdit::textChanged, this, [this] { RefreshProfile(); });
    connect(grilaProfile, &platform::ui::Grid::currentRowChanged, this, [this] { InterogAcess(); });
    connect(bValideaza, &QPushButton::clicked, this, &TfProfileD::ValideazaClick);
    connect(bNou, &QPushButton::clicked, this, &TfProfileD::ProfilNouClick);
    connect(bModifica, &QPushButton::clicked, this, &TfProfileD::ModificaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfProfileD::StergeClick);
    connect(aClone, &QAction::triggered, this, &TfProfileD::CloneazaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    connect(bExport, &QPushButton::clicked, this, &TfProfileD::ExportClick);
    // Choosing a row does the same as the button, and so has no effect outside picker mode.
    connect(grilaProfile, &platform::ui::Grid::rowChosen, this, &TfProfileD::ValideazaClick);
}

void TfProfileD::SeteazaModAlegere(int mod)
{
    mod_ = mod;
    bValideaza->setVisible(mod == 1);
}

void TfProfileD::SeteazaAlegere(std::function<void(const QList<admin::ProfilAtasat>&)> alegere)
{
    alegere_ = std::move(alegere);
}

void TfProfileD::showEvent(QShowEvent* e)
{
    // The lists are read again at each show, before the base class handles the event.
    RefreshProfile();
    QDialog::showEvent(e);
}

void TfProfileD::RefreshProfile(int pozitionareId)
{
    // Emptied before the read, so that after a failed one the grid shows no rows instead of stale
    // ones.
    profile_.clear();
    shell::readScoped(rTr_, s_.messages(), QString(), [&] {
        for (const auto& p : admin::RefreshProfile(s_.tg().useri, rTr_, eFiltru->text()))
            profile_ << admin::ProfilAtasat{p.id, p.denumire, p.descriere};
    });
    {
        // one reading of the operations, after the positioning
        const QSignalBlocker tacut(grilaProfile);
        // The values must follow the column order set in the constructor: name, description, then
        // the id for the column made by ColoanaId.
        grilaProfile->fillRows(int(profile_.size()), [this](int i) {
            const admin::ProfilAtasat& p = profile_[i];
            return QVariantList{p.denumire, p.descriere, p.id};
        });
        admin::Pozitioneaza(*grilaProfile, pozitionareId);
    }
    // Called by hand because the blocker has silenced currentRowChanged during the refill; without
    // it the right grid would still show the previous profile's operations.
    InterogAcess();
}

void TfProfileD::InterogAcess()
{
    // Starts empty, so having no current profile, or a failed read, clears the right grid.
    QList<admin::Operatie> operatii;
    const int id = admin::IdCurent(*grilaProfile);
    if (id >= 0)
        citesteOperatiiProfil(s_, rTr_, id, operatii);
    admin::UmpleOperatii(*grilaOperatii, operatii);
}

void TfProfileD::ValideazaClick()
{
    // Also reached by choosing a row in the plain list, where the window must stay open.
    if (mod_ != 1)
        return;
    QList<admin::ProfilAtasat> alese;
    for (int r : grilaProfile->selectedRows())
        alese << profile_.value(r);
    // The callback runs before accept(), so the receiver has its profiles by the time exec()
    // returns. The list holds every selected row and may be empty.
    if (alegere_)
        alegere_(alese);
    accept();
}

void TfProfileD::ProfilNouClick()
{
    TfProfileUseri* card = s_.commands().sharedWindow<TfProfileUseri>();
    card->SeteazaModificare(1);
    arataCardul(card);
}

void TfProfileD::ModificaClick()
{
    const int id = admin::IdCurent(*grilaProfile);
    // The second test looks at the right grid as displayed: a profile showing no operations cannot
    // be opened for change, and nothing tells the user so.
    if (id < 0 || grilaOperatii->data().rowCount() == 0)
        return;
    if (!s_.messages().confirma(QStringLiteral("Korvane"),
                                QStringLiteral("Sigur modific inregistrarea din baza de date?"), 3))
        return;
    const int r = grilaProfile->currentRow();
    QList<admin::Operatie> operatii;
    // The operations are read again rather than taken from the grid, and before the card is
    // touched, so a failed read leaves the shared card as it was.
    if (!citesteOperatiiProfil(s_, rTr_, id, operatii))
        return;
    TfProfileUseri* card = s_.commands().sharedWindow<TfProfileUseri>();
    card->SeteazaModificare(2);
    card->SeteazaIdProfil(id);
    // Name and description come from profile_, that is from the last reading of the list, unlike
    // the freshly read operations.
    card->SeteazaDenumire(profile_.value(r).denumire, profile_.value(r).descriere);
    card->SeteazaOperatii(operatii);
    arataCardul(card);
}

void TfProfileD::StergeClick()
{
    // Taken before the question, so the delete applies to the profile that was current when the
    // user was asked.
    const int id = admin::IdCurent(*grilaProfile);
    if (id < 0)
        return;
    if (!s_.messages().confirma(QStringLiteral("Korvane"),
                                QStringLiteral("Sigur sterg inregistrarea din baza de date?"), 1))
        return;
    // The list is read again only after a successful write. The deleted id less one is passed as
    // the position: deleting profile 12 asks for 11.
    if (shell::ScrieInBaza(wTr_, s_.messages(), QString(), [&] { admin::StergeProfil(s_.tg().useri, wTr_, id); }))
        RefreshProfile(id - 1);
}

void TfProfileD::CloneazaClick()
{
    const int id = admin::IdCurent(*grilaProfile);
    if (id < 0 || grilaOperatii->data().rowCount() == 0)
        return;
    if (!s_.messages().confirma(QStringLiteral("Korvane"), QStringLiteral("Sigur clonez  profilul selectat ?"), 3))
        return;
    QList<admin::Operatie> operatii;
    if (!citesteOperatiiProfil(s_, rTr_, id, operatii))
        return;
    TfProfileUseri* card = s_.commands().sharedWindow<TfProfileUseri>();
    // A clone is a new profile: mode 1 and no id, with only the operations carried over.
    // ModificaClick sends mode 2 with the id, name and description.
    card->SeteazaModificare(1);
    card->SeteazaOperatii(operatii);
    arataCardul(card);
}

void TfProfileD::ExportClick()
{
    // Built from the left grid, so the export covers the profiles the filter let through and not
    // their operations.
    shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*grilaProfile), QStringLiteral("Profile"),
                          QStringLiteral("Profile"));
}

} // namespace admin
