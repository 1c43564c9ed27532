/*
 * Edits one user's card, either a new one or an existing one. The caller sets the mode and the
 * data before showing the dialog; showEvent then adds the photo and the role from the users
 * database when modifying. Saving runs Validare first and then the write, both on the values
 * gathered by date(). The ids of user, role and employee and the photo bytes are held in members,
 * since the controls show just their text or picture.
 */
#include "admin/ui/user_card_window.h"
#include "platform/ui/enter_moves_focus.h"
#include "admin/ui/role_picker_window.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

// Reading and writing use separate transactions on the same users database, so a lookup or a
// validation does not share the scope of the save.
TfUtilizatori::TfUtilizatori(shell::Services& services, QWidget* parent)
    : QDialog(parent), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TfUtilizatori"));
    setWindowTitle(QStringLiteral("Utilizatori"));
    const auto edit = [this](const char* nume, int max) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nume));
        e->setMaxLength(max);
        return e;
    };
    eNume = edit("eNume", 150);
    eLogin = edit("eLogin", 20);
    eParola = edit("eParola", 20);
    eParola->setEchoMode(QLineEdit::Password);
    eSalariat = edit("eSalariat", 150);
    // the employee register does not exist yet: the name is typed
    bSalariat = new QPushButton(QStringLiteral("..."), this);
    bSalariat->setEnabled(false);
    eEmail = edit("eEmail", 150);
    eRol = edit("eRol", 100);
    eRol->setReadOnly(true);
    bRol = new QPushButton(QStringLiteral("..."), this);
    cSchimbaParola = new QCheckBox(QStringLiteral("Schimba parola la prima conectare"), this);
    eCodAcces = edit("eCodAcces", 20);
    // Accepts digits only, from none to 20, so the access code may be left empty. It filters what
    // is typed, not text set by code.
    eCodAcces->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), this));
    bFoto = new QPushButton(QStringLiteral("S&electati Fisierul:"), this);   // Alt+S saves
    foto = new QLabel(this);
    foto->setFixedSize(160, 160);
    foto->setFrameShape(QFrame::Box);
    foto->setAlignment(Qt::AlignCenter);
    bSalveaza = new QPushButton(QStringLiteral("&Salveza"), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);

    const auto cuButon = [this](QLineEdit* e, QPushButton* b) {
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(e);
        h->addWidget(b);
        return w;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nume si prenume utilizator:"), eNume);
    form->addRow(QStringLiteral("Nume login:"), eLogin);
    form->addRow(QStringLiteral("Parola Acces:"), eParola);
    form->addRow(QStringLiteral("Salariat"), cuButon(eSalariat, bSalariat));
    form->addRow(QStringLiteral("Email"), eEmail);
    form->addRow(QStringLiteral("Selectati Rolul Utilizatorului:"), cuButon(eRol, bRol));
    form->addRow(QString(), cSchimbaParola);
    form->addRow(QStringLiteral("Cod acces:"), eCodAcces);
    auto* fotoRand = new QHBoxLayout;
    fotoRand->addWidget(bFoto);
    fotoRand->addWidget(foto);
    fotoRand->addStretch();
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(bSalveaza);
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(fotoRand);
    lay->addLayout(butoane);

    // Enter follows the order of this list. The read-only role field is replaced by its button,
    // the control the user can act on.
    platform::ui::enterMovesFocus(this, {eNume, eLogin, eParola, eSalariat, eEmail, bRol, cSchimbaParola, eCodAcces});
    // An emptied name must not keep the old employee id. date() applies the same rule again, so
    // the saved id does not depend on this signal.
    connect(eSalariat, &QLineEdit::editingFinished, this, [this] {
        if (eSalariat->text().trimmed().isEmpty())
            idSalariat_ = 0;
    });
    connect(bRol, &QPushButton::clicked, this, &TfUtilizatori::alegeRol);
    connect(bFoto, &QPushButton::clicked, this, [this] {
        const QString f = s_.files().openFile(QString(), QString(), QStringLiteral("Fisiere foto (*.jpg)"));
        if (!f.isEmpty())
            IncarcaFoto(f);
    });
    connect(bSalveaza, &QPushButton::clicked, this, &TfUtilizatori::SalvezaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::reject);
}

// Mode 2 means modify and any other number means new. Call it before the dialog is shown, because
// showEvent tests the mode to decide whether to read the photo and role.
void TfUtilizatori::SeteazaModificare(int mod)
{
    mod_ = mod == 2 ? admin::ModCard::Modificare : admin::ModCard::Nou;
    eParola->setPlaceholderText(mod_ == admin::ModCard::Modificare ? QStringLiteral("(parola noua)") : QString());
}

void TfUtilizatori::SeteazaIdUtilizator(int id)
{
    idUtilizator_ = id;
}

void TfUtilizatori::SeteazaIdRol(int id, const QString& denumire)
{
    idRol_ = id;
    eRol->setText(denumire);
}

// An empty email leaves the address already in the field, so choosing an employee without one does
// not erase it.
void TfUtilizatori::SeteazaIdSalariat(int id, const QString& nume, const QString& email)
{
    idSalariat_ = id;
    eSalariat->setText(nume);
    if (!email.isEmpty())
        eEmail->setText(email);
}

// Fills the card from a list row but takes neither photo nor role from it; in modify mode these
// are read by id in showEvent. The password field is left blank, and its placeholder asks for a
// new one.
void TfUtilizatori::IncarcaUtilizator(const admin::RandUtilizator& u)
{
    idUtilizator_ = u.id;
    eNume->setText(u.numePren);
    eLogin->setText(u.username);
    eParola->clear();
    eSalariat->setText(u.salariat);
    idSalariat_ = u.idSalariat;
    eEmail->setText(u.email);
    cSchimbaParola->setChecked(u.schimbaParola);
    eCodAcces->setText(u.codAcces);
}

void TfUtilizatori::showEvent(QShowEvent* e)
{
    // A new card has no stored photo or role to read, so both lookups are skipped and the values
    // set by the caller stay.
    if (mod_ == admin::ModCard::Modificare) {
        IntergoFoto();
        InterogRoluri();
    }
    eNume->setFocus();
    QDialog::showEvent(e);
}

void TfUtilizatori::IntergoFoto()
{
    // Cleared first, so a failed read or a user that is not found shows an empty frame and not the
    // previous picture.
    fotoDate_.clear();
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        if (const auto u = admin::CitesteUtilizator(s_.tg().useri, rTr_, idUtilizator_))
            fotoDate_ = u->foto;
    });
    QPixmap p;
    // The stored bytes stay in fotoDate_ at full size; only the pixmap is scaled to fit the 160 by
    // 160 frame, with its proportions kept.
    if (!fotoDate_.isEmpty() && p.loadFromData(fotoDate_))
        foto->setPixmap(p.scaled(foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        foto->clear();
}

void TfUtilizatori::InterogRoluri()
{
    std::optional<admin::RolUtilizator> r;
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { r = admin::InterogRoluri(s_.tg().useri, rTr_, idUtilizator_); });
    // With no role found, or after a failed read, the role already on the card is left as it is.
    if (r)
        SeteazaIdRol(r->id, r->denumire);
}

void TfUtilizatori::IncarcaFoto(const QString& fisier)
{
    QFile f(fisier);
    // A file that cannot be opened leaves the current photo unchanged, without a message.
    if (!f.open(QIODevice::ReadOnly))
        return;
    fotoDate_ = f.readAll();
    QPixmap p;
    if (p.loadFromData(fotoDate_))
        foto->setPixmap(p.scaled(foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Opens the role list in choosing mode. The callback captures this dialog, which outlives the
// picker because exec blocks until the picker closes.
void TfUtilizatori::alegeRol()
{
    TfRoluriSelect picker(s_, this);
    picker.SeteazaModAlegere(1);
    picker.SeteazaAlegere([this](int id, const QString& denumire) { SeteazaIdRol(id, denumire); });
    picker.exec();
}

admin::DateUtilizatorCard TfUtilizatori::date() const
{
    admin::DateUtilizatorCard d;
    d.id = idUtilizator_;
    d.numePren = eNume->text();
    d.username = eLogin->text();
    d.parola = eParola->text();
    d.salariat = eSalariat->text();
    // Blank or space-only text gives employee id 0, even if an id was set earlier.
    d.idSalariat = eSalariat->text().trimmed().isEmpty() ? 0 : idSalariat_;
    d.email = eEmail->text();
    d.codAcces = eCodAcces->text();
    d.idRol = idRol_;
    d.schimbaParola = cSchimbaParola->isChecked();
    d.foto = fotoDate_;
    return d;
}

// Returns true only when the read succeeded and no error was found. A failed read counts as
// invalid, so nothing is saved on checks that could not be made.
bool TfUtilizatori::Validare()
{
    std::optional<admin::EroareValidare> err;
    if (!shell::readScoped(rTr_, s_.messages(), kTitlu,
                           [&] { err = admin::ValidareUtilizator(s_.tg().useri, rTr_, mod_, date()); }))
        return false;
    if (!err)
        return true;
    s_.messages().eroare(kTitlu, err->mesaj);
    // Moves the focus to the field at fault; for the role that is the button, as its text field is
    // read-only. Other fields just get the message.
    switch (err->camp) {
    case admin::CampUtilizator::NumePren: eNume->setFocus(); break;
    case admin::CampUtilizator::Rol: bRol->setFocus(); break;
    case admin::CampUtilizator::Username: eLogin->setFocus(); break;
    case admin::CampUtilizator::Parola: eParola->setFocus(); break;
    default: break;
    }
    return false;
}

void TfUtilizatori::SalvezaClick()
{
    if (!Validare())
        return;
    // The values are gathered once before the write, so the transaction works on a fixed copy and
    // not on live controls.
    const auto d = date();
    int id = 0;
    // The new id is stored and the dialog closed only after the write succeeds; on failure the
    // card stays open with everything typed still in place.
    if (shell::ScrieInBaza(wTr_, s_.messages(), kTitlu,
                           [&] { id = admin::SalveazaUtilizator(s_.tg().useri, wTr_, mod_, d); })) {
        idUtilizator_ = id;
        accept();
    }
}

} // namespace admin
