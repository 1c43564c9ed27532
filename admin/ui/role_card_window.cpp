/*
 * Edits one role: its name, parent, description and attached profiles. The owner sets the mode,
 * the ids and the profiles before showing the card, because showEvent builds the parent list from
 * the first two. Adding and removing profiles changes only profile_, which afiseazaProfile mirrors
 * in the grid; the database is untouched until SalvezaClick. That checks the values through rTr_,
 * writes them through wTr_ and closes the card only on success, after which idRol() gives the
 * saved id.
 */
#include "admin/ui/role_card_window.h"
#include "platform/ui/enter_moves_focus.h"
#include "admin/ui/grid_ids.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "admin/ui/profiles_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

TfRoluri::TfRoluri(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfRoluri"));
    setWindowTitle(QStringLiteral("Roluri Utilizatori"));
    eDenumire = new QLineEdit(this);
    eDenumire->setMaxLength(100);
    cParinte = new QComboBox(this);
    mDescriere = new QPlainTextEdit(this);
    mDescriere->setMaximumHeight(70);
    // QPlainTextEdit has no length limit of its own, so longer text is cut here. Setting the text
    // fires textChanged again: pasting 105 characters cuts them to 100, and the second pass finds
    // 100 and stops.
    connect(mDescriere, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mDescriere->toPlainText();
        if (t.size() > 100)
            mDescriere->setPlainText(t.left(100));
    });
    using platform::ui::GridColumn;
    grila = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Profil"), platform::ui::ValueKind::Text, 200).count(),
               GridColumn(QStringLiteral("DESCRIERE"), QStringLiteral("Observatii"), platform::ui::ValueKind::Text, 280)});
    bAdauga = new QPushButton(QStringLiteral("&Adauga"), this);
    bSterge = new QPushButton(QStringLiteral("S&terge"), this);   // Alt+S saves
    bSalveaza = new QPushButton(QStringLiteral("&Salveza Modificarile"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Denumire rol"), eDenumire);
    form->addRow(QStringLiteral("Legatura cu Rolul Superior"), cParinte);
    form->addRow(QStringLiteral("Descriere"), mDescriere);
    auto* bg = new QHBoxLayout;
    bg->addWidget(bAdauga);
    bg->addWidget(bSterge);
    bg->addStretch();
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(bSalveaza);
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(bg);
    lay->addWidget(grila);
    lay->addLayout(butoane);
    platform::ui::enterMovesFocus(this, {eDenumire, cParinte, mDescriere});
    connect(bAdauga, &QPushButton::clicked, this, &TfRoluri::AdaugaClick);
    connect(bSterge, &QPushButton::clicked, this, &TfRoluri::StergeClick);
    connect(bSalveaza, &QPushButton::clicked, this, &TfRoluri::SalvezaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
    resize(600, 500);
    afiseazaProfile();
}

void TfRoluri::SeteazaModificare(int mod)
{
    // Only 2 means a change; every other value makes a new role.
    mod_ = mod == 2 ? admin::ModRol::Modificare : admin::ModRol::Nou;
}

void TfRoluri::SeteazaIdRol(int id)
{
    idRol_ = id;
}

void TfRoluri::SeteazaIdParinte(int id)
{
    idParinte_ = id;
}

void TfRoluri::SeteazaProfile(const QList<admin::ProfilAtasat>& profile)
{
    profile_ = profile;
    afiseazaProfile();
}

void TfRoluri::AdaugaProfile(const QList<admin::ProfilAtasat>& profile)
{
    profile_ += profile;
    afiseazaProfile();
}

void TfRoluri::afiseazaProfile()
{
    // The whole grid is refilled after each change, which keeps row i equal to profile_[i] for
    // StergeClick.
    grila->fillRows(int(profile_.size()), [this](int i) { return QVariantList{profile_[i].denumire, profile_[i].descriere}; });
}

void TfRoluri::showEvent(QShowEvent* e)
{
    // The parents are read again at each show, so a parent picked earlier but not saved gives way
    // to idParinte_.
    InterogareRoluriParinte();
    cParinte->setFocus();
    QDialog::showEvent(e);
}

void TfRoluri::InterogareRoluriParinte()
{
    // Cleared before the read, so a failed one leaves no parents to choose from instead of old
    // ones.
    cParinte->clear();
    QList<admin::Rol> roluri;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        roluri = admin::InterogareRoluriParinte(s_.tg().useri, rTr_, mod_ == admin::ModRol::Nou, idRol_);
    });
    // The role id travels as item data; findData below and SalvezaClick rely on it.
    for (const auto& r : roluri)
        cParinte->addItem(r.denumire, r.id);
    // findData gives -1 when the parent is not among the roles read, which leaves the box blank,
    // just as for a new role.
    cParinte->setCurrentIndex(mod_ == admin::ModRol::Modificare ? cParinte->findData(idParinte_) : -1);
}

void TfRoluri::AdaugaClick()
{
    TfProfileD picker(s_, this);
    // Without mode 1 the picker's ValideazaClick returns at once and never reaches the callback.
    // Capturing `this` is sound because the picker is local and exec() ends before the card can
    // go.
    picker.SeteazaModAlegere(1);
    picker.SeteazaAlegere([this](const QList<admin::ProfilAtasat>& p) { AdaugaProfile(p); });
    picker.exec();
}

void TfRoluri::StergeClick()
{
    const QList<int> randuri = admin::RanduriDeSters(*grila);
    if (randuri.isEmpty())
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur sterg pozitiile selectate  "), 1))
        return;
    // Right only with the highest rows first, since each removal shifts the rows after it:
    // removing 2 and then 5 would take out what was row 6.
    for (int r : randuri)
        profile_.removeAt(r);
    afiseazaProfile();
}

void TfRoluri::SalvezaClick()
{
    admin::DateRolCard d;
    d.id = idRol_;
    // With no parent chosen, idParinte keeps the default of DateRolCard.
    if (cParinte->currentIndex() >= 0)
        d.idParinte = cParinte->currentData().toInt();
    d.denumire = eDenumire->text();
    d.descriere = mDescriere->toPlainText();
    for (const auto& p : profile_)
        d.profile << p.id;
    std::optional<admin::EroareRol> err;
    // Two different outcomes: false means the check itself could not be completed, while a filled
    // `err` means it ran and rejected the values.
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { err = admin::ValidareRol(s_.tg().useri, rTr_, mod_, d); }))
        return;
    if (err) {
        s_.messages().eroare(kTitlu, err->mesaj);
        // For an error in another field the focus stays where it is.
        if (err->camp == admin::CampRol::Denumire)
            eDenumire->setFocus();
        return;
    }
    // a failed save is rolled back without a message; the card keeps its values
    if (!shell::ScrieInBazaTacut(wTr_, [&] { idRol_ = admin::SalveazaRol(s_.tg().useri, wTr_, mod_, d); }))
        return;
    accept();
}

} // namespace admin
