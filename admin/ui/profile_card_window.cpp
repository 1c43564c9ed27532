/*
 * Edits one profile: its name, its description and the operations it grants. The opener supplies
 * the mode, the id and the starting values through the Seteaza methods; operations are then added
 * through a TForm341 picker or removed from the grid. The changes live only in the fields and
 * operatii_ until SalvezaClick validates them and writes the whole card. Closing asks about
 * unsaved edits and refreshes the profiles register if it is open.
 */
#include "admin/ui/profile_card_window.h"
#include "platform/ui/enter_moves_focus.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/operation_grid.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/command_registry.h"
#include "shell/core/messages.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "admin/ui/operations_window.h"
#include "admin/ui/profiles_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

// The function given to modificari_ turns the operation list into text, so that added or removed
// operations count as edits beside the two text fields. Operations 4 and 9 give "4,9"; removing
// the second leaves "4".
TfProfileUseri::TfProfileUseri(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri),
      modificari_(this, [this] {
          QStringList ids;
          for (const auto& o : operatii_)
              ids << QString::number(o.id);
          return ids.join(u',');
      })
{
    setObjectName(QStringLiteral("TfProfileUseri"));
    setWindowTitle(QStringLiteral("Profile utilizatori"));
    eDenumire = new QLineEdit(this);
    eDenumire->setMaxLength(100);
    eDescriere = new QLineEdit(this);
    eDescriere->setMaxLength(250);
    grila = admin::GrilaOperatii(this, QStringLiteral("Cod"), QStringLiteral("Acces /Operatii"));
    bAdauga = new QPushButton(QStringLiteral("&Adauga"), this);
    bSterge = new QPushButton(QStringLiteral("S&terge"), this);   // Alt+S saves
    bSalveaza = new QPushButton(QStringLiteral("&Salveza"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Denumire profil:"), eDenumire);
    form->addRow(QStringLiteral("Descriere:"), eDescriere);
    auto* bg = new QHBoxLayout;
    bg->addWidget(bAdauga);
    bg->addWidget(bSterge);
    bg->addStretch();
    bg->addWidget(bSalveaza);
    bg->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(bg);
    lay->addWidget(grila);
    resize(950, 550);
    platform::ui::enterMovesFocus(this, {eDenumire, eDescriere});
    connect(bAdauga, &QPushButton::clicked, this, &TfProfileUseri::AdaugaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfProfileUseri::StergeClick);
    connect(bSalveaza, &QPushButton::clicked, this, &TfProfileUseri::SalvezaClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    // The empty grid and fields become the starting point for the edit check, so a card closed
    // untouched asks nothing.
    afiseaza();
    modificari_.markSaved();
}

void TfProfileUseri::SeteazaModificare(int mod)
{
    mod_ = mod;
}

void TfProfileUseri::SeteazaIdProfil(int id)
{
    idProfil_ = id;
}

void TfProfileUseri::SeteazaDenumire(const QString& denumire, const QString& descriere)
{
    eDenumire->setText(denumire);
    eDescriere->setText(descriere);
    // Values set by the opener are not the user's edits, so the starting point moves to them.
    // SeteazaOperatii does the same for the list.
    modificari_.markSaved();
}

void TfProfileUseri::SeteazaOperatii(const QList<admin::Operatie>& operatii)
{
    operatii_ = operatii;
    afiseaza();
    modificari_.markSaved();
}

void TfProfileUseri::AdaugaOperatii(const QList<admin::Operatie>& operatii)
{
    // The operations are appended to the existing ones, and markSaved is left out on purpose:
    // these are the user's changes and closing must ask about them.
    operatii_ += operatii;
    afiseaza();
}

void TfProfileUseri::afiseaza()
{
    admin::UmpleOperatii(*grila, operatii_);
}

void TfProfileUseri::AdaugaClick()
{
    // The picker lives only for this call. exec() blocks until it closes, so the callback cannot
    // outlive the card it captures. Cancelling the picker leaves the list as it was.
    TForm341 picker(s_, this);
    picker.SeteazaModAlegere(1);
    picker.SeteazaAlegere([this](const QList<admin::Operatie>& o) { AdaugaOperatii(o); });
    picker.exec();
}

void TfProfileUseri::StergeClick()
{
    const QList<int> randuri = admin::RanduriDeSters(*grila);
    if (randuri.isEmpty())
        return;
    if (!s_.messages().confirma(QStringLiteral("Profile utilizatori"),
                                QStringLiteral("Sigur sterg liniile selectate ?????"), 1))
        return;
    // Each removal shifts the later entries down, so this loop depends on getting the highest rows
    // first. For rows 3 and 1, removing 3 leaves row 1 in place; the other way round, the old row
    // 4 would be removed instead of row 3.
    for (int r : randuri)
        operatii_.removeAt(r);
    afiseaza();
}

bool TfProfileUseri::Validare()
{
    admin::DateProfilCard d{idProfil_, eDenumire->text(), eDescriere->text(), {}};
    for (const auto& o : operatii_)
        d.operatii << o.id;
    std::optional<admin::EroareProfil> err;
    // False here means that the check itself could not be read from the database, which blocks the
    // save just as an invalid field does.
    if (!shell::readScoped(rTr_, s_.messages(), QStringLiteral("Korvane"), [&] {
            err = admin::ValidareProfil(s_.tg().useri, rTr_, static_cast<admin::ModProfil>(mod_), d);
        }))
        return false;
    if (!err)
        return true;
    QApplication::beep();
    s_.messages().eroare(QStringLiteral("Korvane"), err->mesaj);
    // Only an error in the name moves the focus; for other errors the message is all the user
    // gets.
    if (err->camp == admin::CampProfil::Denumire)
        eDenumire->setFocus();
    return false;
}

void TfProfileUseri::SalvezaClick()
{
    // Only modes 1 and 2 can save, so SeteazaModificare must have been called with one of them
    // before.
    if (mod_ != 1 && mod_ != 2)
        return;
    if (!Validare())
        return;
    // The card is collected again from the same fields and list that Validare has just checked.
    admin::DateProfilCard d{idProfil_, eDenumire->text(), eDescriere->text(), {}};
    for (const auto& o : operatii_)
        d.operatii << o.id;
    // a failed save is rolled back without a message; the card keeps its values
    int id = 0;
    if (!shell::ScrieInBazaTacut(wTr_, [&] {
            id = admin::SalveazaProfil(s_.tg().useri, wTr_, static_cast<admin::ModProfil>(mod_), d);
        }))
        return;
    // Mode 2 records the saved id for closeEvent, which passes it to the register's refresh; in
    // mode 1 idModificat_ keeps its earlier value.
    if (mod_ == 2)
        idModificat_ = id;
    // Must come before close(), or closeEvent would take the values just saved for unsaved edits
    // and ask about them.
    modificari_.markSaved();
    close();
}

void TfProfileUseri::closeEvent(QCloseEvent* e)
{
    // Covers the close button, Escape and the window frame alike. If the user does not agree to
    // give up the edits, the event is ignored and the card stays open with its values.
    if (modificari_.changed() && !shell::confirmaRenuntarea(s_.messages(), windowTitle())) {
        e->ignore();
        return;
    }
    // the profiles register opened by its command shows the change
    if (auto* registru = s_.commands().window<TfProfileD>())
        registru->RefreshProfile(idModificat_);
    QWidget::closeEvent(e);
}

} // namespace admin
