/*
 * Lists the operations of the users database under three filters and lets the user add, change or
 * delete them; in choosing mode it also hands the selected ones to a callback. Interog is the
 * centre: it refills operatii_ and the grid together, and the other handlers use a grid row as an
 * index into that list. Adding and changing share one edit panel, which takes the place of the
 * button bar while it is open. After a successful save or delete the list is read again, so the
 * grid shows what the database holds.
 */
#include "admin/ui/operations_window.h"
#include "platform/ui/enter_moves_focus.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/operation_grid.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

// The list is read through rTr_ while saves and deletes go through wTr_, both on the users
// database.
TForm341::TForm341(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm341"));
    setWindowTitle(QStringLiteral("Acces Operatii"));
    const auto filtru = [this](const QString& text) {
        auto* e = new QLineEdit(this);
        e->setPlaceholderText(text);
        return e;
    };
    eFiltruGrupaPrincipala = filtru(QStringLiteral("Filtru grupa principala  ..."));
    eFiltruGrupa = filtru(QStringLiteral("Filtru grupa secundara ..."));
    eFiltruDenumire = filtru(QStringLiteral("Filtru acces/operatii ..."));
    grila = admin::GrilaOperatii(this, QStringLiteral("Cod"), QStringLiteral("Denumire acces /operatii"));

    butoane = new QWidget(this);
    bNou = new QPushButton(QStringLiteral("&Operatie noua"), butoane);
    bModifica = new QPushButton(QStringLiteral("&Modifica"), butoane);
    bSterge = new QPushButton(QStringLiteral("&Sterge"), butoane);
    bValideaza = new QPushButton(QStringLiteral("&Valideaza"), butoane);
    // Only choosing mode needs this button; SeteazaModAlegere(1) brings it back.
    bValideaza->hide();
    bIesire = new QPushButton(QStringLiteral("&Iesire"), butoane);
    auto* hb = new QHBoxLayout(butoane);
    for (auto* b : {bNou, bModifica, bSterge, bValideaza})
        hb->addWidget(b);
    hb->addStretch();
    hb->addWidget(bIesire);

    panou = new QWidget(this);
    cGrupaPrincipala = new QComboBox(panou);
    cGrupaPrincipala->addItems(admin::kGrupePrincipale);
    eGrupa = new QLineEdit(panou);
    eDenumire = new QLineEdit(panou);
    eExplicatii = new QLineEdit(panou);
    cTip = new QComboBox(panou);
    cTip->addItems(admin::kTipuriOperatie);
    bSalveazaPanou = new QPushButton(QStringLiteral("&Salveaza"), panou);
    bIesirePanou = new QPushButton(QStringLiteral("&Iesire"), panou);
    auto* fp = new QFormLayout(panou);
    fp->addRow(QStringLiteral("Grupa principala"), cGrupaPrincipala);
    fp->addRow(QStringLiteral("Grupa secundara"), eGrupa);
    fp->addRow(QStringLiteral("Denumire operatie"), eDenumire);
    fp->addRow(QStringLiteral("Explicatii"), eExplicatii);
    fp->addRow(QStringLiteral("Tip operatie"), cTip);
    auto* bp = new QHBoxLayout;
    bp->addStretch();
    bp->addWidget(bSalveazaPanou);
    bp->addWidget(bIesirePanou);
    fp->addRow(bp);
    // Either the panel or the button bar is visible, so no delete or second edit can be started
    // from the buttons while an operation is being edited.
    panou->hide();

    auto* filtre = new QHBoxLayout;
    filtre->addWidget(eFiltruGrupaPrincipala);
    filtre->addWidget(eFiltruGrupa);
    filtre->addWidget(eFiltruDenumire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(butoane);
    lay->addWidget(panou);
    lay->addLayout(filtre);
    lay->addWidget(grila);
    resize(1100, 600);
    platform::ui::enterMovesFocus(this, {cGrupaPrincipala, eGrupa, eDenumire, eExplicatii, cTip});

    // Each change of the text reads the list again, so the grid narrows while the user types.
    connect(eFiltruGrupaPrincipala, &QLineEdit::textChanged, this, &TForm341::Interog);
    connect(eFiltruGrupa, &QLineEdit::textChanged, this, &TForm341::Interog);
    connect(bNou, &QPushButton::clicked, this, &TForm341::OperatieNouaClick);
    connect(bModifica, &QPushButton::clicked, this, &TForm341::ModificaClick);
    connect(bSterge, &QPushButton::clicked, this, &TForm341::StergeClick);
    connect(bValideaza, &QPushButton::clicked, this, &TForm341::ValideazaClick);
    connect(bIesire, &QPushButton::clicked, this, &QDialog::close);
    connect(bSalveazaPanou, &QPushButton::clicked, this, &TForm341::SalveazaClick);
    // Leaving the panel writes nothing, and the list needs no new reading.
    connect(bIesirePanou, &QPushButton::clicked, this, [this] {
        panou->hide();
        butoane->show();
    });
    // Choosing a row acts like the validate button, and ValideazaClick ignores it outside choosing
    // mode.
    connect(grila, &platform::ui::Grid::rowChosen, this, &TForm341::ValideazaClick);
}

void TForm341::SeteazaModAlegere(int mod)
{
    mod_ = mod;
    bValideaza->setVisible(mod == 1);
}

void TForm341::SeteazaAlegere(std::function<void(const QList<admin::Operatie>&)> alegere)
{
    alegere_ = std::move(alegere);
}

void TForm341::showEvent(QShowEvent* e)
{
    // The list is read on showing rather than in the constructor, so a window shown again starts
    // with current data.
    Interog();
    QDialog::showEvent(e);
}

void TForm341::Interog()
{
    // Refilling the grid loses the user's place, so the current id is noted first and looked up
    // again afterwards. An id is used because the row number may change: with a narrower filter,
    // the operation in row 5 may come back in row 2.
    const int curent = admin::IdCurent(*grila);
    const bool citit = shell::readScoped(rTr_, s_.messages(), kTitlu, [&] {
        operatii_ = admin::InterogOperatii(s_.tg().useri, rTr_, eFiltruGrupaPrincipala->text(), eFiltruGrupa->text(),
                                           eFiltruDenumire->text());
    });
    // After a failed read the old list is dropped and the grid is emptied with it. Rows and
    // operatii_ must stay in step, since editing and choosing index the list by row.
    if (!citit)
        operatii_.clear();
    admin::UmpleOperatii(*grila, operatii_);
    admin::Pozitioneaza(*grila, curent);
}

void TForm341::arataPanou()
{
    butoane->hide();
    panou->show();
    cGrupaPrincipala->setFocus();
}

void TForm341::OperatieNouaClick()
{
    nou_ = true;
    arataPanou();
}

void TForm341::ModificaClick()
{
    // Without a current row there is nothing to edit, and the user is not asked.
    if (operatii_.isEmpty() || grila->currentRow() < 0)
        return;
    if (!s_.messages().confirma(QStringLiteral("Operatii profile"),
                                QStringLiteral("Sigur modific inregistrarea din baza de date ?"), 3))
        return;
    const admin::Operatie o = operatii_.value(grila->currentRow());
    nou_ = false;
    // The id is kept apart from the grid, so the save reaches this operation even if the current
    // row changes while the panel is open.
    idOperatie_ = o.id;
    // findText gives -1 for a text that is not in the fixed list, and the combo box then shows no
    // selection. The same holds for the operation type below.
    cGrupaPrincipala->setCurrentIndex(cGrupaPrincipala->findText(o.grupaPrincipala));
    eGrupa->setText(o.grupa);
    eDenumire->setText(o.denumire);
    eExplicatii->setText(o.observatii);
    cTip->setCurrentIndex(cTip->findText(o.tipOperatie));
    arataPanou();
}

void TForm341::SalveazaClick()
{
    // Id 0 stands for a new operation; when editing, the id noted by ModificaClick is used, for
    // example 12 stays 12. The values follow the member order of Operatie, where the type comes
    // before the explanations, unlike in the panel.
    admin::Operatie o{nou_ ? 0 : idOperatie_, cGrupaPrincipala->currentText(), eGrupa->text(), eDenumire->text(),
                      cTip->currentText(), eExplicatii->text()};
    // If the write fails the panel stays open with the typed values, so the user can correct them
    // or try again.
    if (shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] { admin::SalveazaOperatie(s_.tg().useri, wTr_, o); })) {
        panou->hide();
        butoane->show();
        Interog();
    }
}

void TForm341::StergeClick()
{
    // A negative id means the grid has no current operation, and the question is then not asked.
    const int id = admin::IdCurent(*grila);
    if (id < 0)
        return;
    if (!s_.messages().confirma(kTitlu, QStringLiteral("Sigur stergeti inregistrarea?"), 1))
        return;
    if (shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] { admin::StergeOperatie(s_.tg().useri, wTr_, id); }))
        Interog();
}

void TForm341::ValideazaClick()
{
    // The grid's rowChosen signal also arrives here when the window serves as a plain register; it
    // must not close the window then.
    if (mod_ != 1)
        return;
    QList<admin::Operatie> alese;
    for (int r : grila->selectedRows())
        alese << operatii_.value(r);
    // The callback runs before accept(), while the dialog is still open, and gets an empty list
    // when no row is selected.
    if (alegere_)
        alegere_(alese);
    accept();
}

} // namespace admin
