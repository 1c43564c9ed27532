/*
 * Lists the companies of the users database in a grid and lets the operator block, unblock, clone
 * or correct them. Showing the window reads the rows through rTr_ into firme_, and grid row i
 * stands for firme_[i], which is how a selection is turned back into company data. Blocking,
 * cloning and saving a correction go through scrie, which runs the work on wTr_ and reads the list
 * again once it succeeds. The same window serves as a picker: the opener sets mode 1 and a
 * callback, and Alege hands the chosen company to that callback.
 */
#include "admin/ui/companies_window.h"
#include "admin/ui/grid_ids.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/configuration.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
const QString kTitlu = QStringLiteral("Korvane");
}

TForm437::TForm437(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), folderProgram(shell::FolderProgram()), s_(services), rTr_(services.tg().useri),
      wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm437"));
    setWindowTitle(QStringLiteral("Administrare societati"));
    using platform::ui::GridColumn;
    const auto text = [](const char* field, const char* caption, int width) {
        return GridColumn(QLatin1String(field), QLatin1String(caption), platform::ui::ValueKind::Text, width);
    };
    // The order of these twelve columns is the order of the values InterogareFirme puts in each
    // row, so a column added or moved here needs the same change there.
    grila = new platform::ui::Grid(
        this, {text("FOLDER", "Folder local fisiere/sigle", 150).count(), text("BLOCAT", "Societate blocata", 100),
               GridColumn(QStringLiteral("ID"), QStringLiteral("Cod unic"), platform::ui::ValueKind::Integer, 60),
               text("DENUMIRE", "Societatea", 200), text("CODSERVER", "Fisier server date", 120), text("ANULCUR", "Anul", 50),
               text("LUNASTR", "Luna", 80), text("CALESERVER", "Cale server retea locala", 260),
               text("CALEWEB", "Cale server date internet", 260),
               text("SERVERDOCLOCAL", "Cale server documente  retea locala", 260),
               text("SERVERDOCWEB", "Cale server internet documente", 260),
               text("SERVERDOC", "Fisier server documente", 140)});
    // With this policy Qt builds the popup menu from the actions added to the view, so no menu
    // code is needed.
    grila->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    bBlocheaza = new QPushButton(QStringLiteral("&Blocheaza firma"), this);
    bDeblocheaza = new QPushButton(QStringLiteral("&Deblocheaza firma"), this);
    bCloneaza = new QPushButton(QStringLiteral("&Cloneaza inregistrarea ..."), this);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    for (const admin::ModificareFirma& m : admin::ModificariFirma()) {
        auto* a = new QAction(m.comanda, this);
        // camp is copied into the lambda because m is a reference to a list element that need not
        // outlive the loop.
        connect(a, &QAction::triggered, this, [this, camp = m.camp] { ArataPanou(camp); });
        aModificari << a;
    }
    grila->view()->addActions(aModificari);

    panou = new QWidget(this);
    titluPanou = new QLabel(panou);
    eText = new QLineEdit(panou);
    eText->setMaxLength(150);
    bSalveaza = new QPushButton(QStringLiteral("&Salveaza"), panou);
    bIesirePanou = new QPushButton(QStringLiteral("I&esire"), panou);   // Alt+I closes the window
    auto* lp = new QHBoxLayout(panou);
    lp->addWidget(titluPanou);
    lp->addWidget(eText, 1);
    lp->addWidget(bSalveaza);
    lp->addWidget(bIesirePanou);
    panou->hide();

    auto* butoane = new QHBoxLayout;
    for (auto* b : {bBlocheaza, bDeblocheaza, bCloneaza})
        butoane->addWidget(b);
    butoane->addStretch();
    butoane->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(butoane);
    lay->addWidget(panou);
    lay->addWidget(grila);
    resize(1100, 550);

    connect(bBlocheaza, &QPushButton::clicked, this, [this] { Blocheaza(true); });
    connect(bDeblocheaza, &QPushButton::clicked, this, [this] { Blocheaza(false); });
    connect(bCloneaza, &QPushButton::clicked, this, &TForm437::CloneazaClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    connect(bSalveaza, &QPushButton::clicked, this, &TForm437::SalveazaClick);
    connect(bIesirePanou, &QPushButton::clicked, panou, &QWidget::hide);
    connect(grila, &platform::ui::Grid::rowChosen, this, &TForm437::Alege);
    platform::ui::closeOnEscape(this);
}

// Alege reacts to mode 1 alone; with the initial 0 a double click does nothing.
void TForm437::SeteazaModAlegere(int mod)
{
    mod_ = mod;
}

void TForm437::SeteazaAlegere(std::function<void(int, const QString&)> alegere)
{
    alegere_ = std::move(alegere);
}

// The rows are read before the base class handles the event. No id is passed, so InterogareFirme
// gets its default of -1.
void TForm437::showEvent(QShowEvent* e)
{
    InterogareFirme();
    QWidget::showEvent(e);
}

// firme_ is assigned inside the read, so if CitesteFirme throws it keeps its earlier rows and the
// grid is filled again from those. The grid and firme_ therefore stay in step, which selectate and
// Alege rely on. pozitionareId is the company to stand on afterwards.
void TForm437::InterogareFirme(int pozitionareId)
{
    shell::readScoped(rTr_, s_.messages(), kTitlu, [&] { firme_ = admin::CitesteFirme(s_.tg().useri, rTr_); });
    grila->fillRows(int(firme_.size()), [this](int i) {
        const admin::RandFirma& f = firme_[i];
        return QVariantList{f.folder, f.blocat ? QStringLiteral("Blocat") : QStringLiteral("Neblocat"), f.id, f.denumire,
                            f.codServer, f.anulCur, f.lunaStr, f.caleServer, f.caleWeb, f.serverDocLocal,
                            f.serverDocWeb, f.serverDoc};
    });
    admin::Pozitioneaza(*grila, pozitionareId);
}

// Uses the grid's row numbers as indexes into firme_; value() gives a default row instead of
// failing when an index is out of range.
QList<admin::RandFirma> TForm437::selectate() const
{
    QList<admin::RandFirma> out;
    for (int r : grila->selectedRows())
        out << firme_.value(r);
    return out;
}

// The current company's id is taken before the work because the refresh rebuilds the rows, and an
// id still finds the company if its row number has changed. On failure the list is not read again
// and the caller gets false.
bool TForm437::scrie(const std::function<void()>& lucru)
{
    const int curent = admin::IdCurent(*grila);
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, lucru))
        return false;
    InterogareFirme(curent);
    return true;
}

// All selected companies are blocked or unblocked by one call in one write, and with nothing
// selected no write is started.
void TForm437::Blocheaza(bool blocat)
{
    const QList<int> ids = admin::IdSelectate(*grila);
    if (ids.isEmpty())
        return;
    scrie([&] { admin::BlocheazaFirme(s_.tg().useri, wTr_, ids, blocat); });
}

void TForm437::ArataPanou(admin::CampFirma camp)
{
    // SalveazaClick reads camp_ to know which field the typed text belongs to, so it has to be set
    // whenever the panel opens.
    camp_ = camp;
    for (const admin::ModificareFirma& m : admin::ModificariFirma())
        if (m.camp == camp)
            titluPanou->setText(m.titlu);
    // Cleared so that text typed for one field is not carried over to another.
    eText->clear();
    panou->show();
    eText->setFocus();
}

// The correction applies to the rows selected when Save is clicked, not to those selected when the
// panel was opened. It is checked before any write, and a refused value or a failed write leaves
// the panel open with its text still there.
void TForm437::SalveazaClick()
{
    const QList<admin::RandFirma> firme = selectate();
    switch (admin::VerificaModificarea(firme, camp_, eText->text(), s_.tg().useri.credentials(), folderProgram)) {
    case admin::RezultatModificare::CampGol: s_.messages().eroare(kTitlu, admin::kMesajCampGol); return;
    case admin::RezultatModificare::ConexiuneEsuata: s_.messages().eroare(kTitlu, admin::kMesajConexiuneEsuata); return;
    case admin::RezultatModificare::FolderInvalid: s_.messages().eroare(kTitlu, admin::kMesajFolderInvalid); return;
    case admin::RezultatModificare::Salvat: break;
    }
    QList<int> ids;
    for (const admin::RandFirma& f : firme)
        ids << f.id;
    const QString text = eText->text();
    if (scrie([&] { admin::ModificaFirme(s_.tg().useri, wTr_, ids, camp_, text); }))
        panou->hide();
}

// Works on the current row and ignores the rest of the selection. A negative id ends it without a
// write. After cloning, scrie returns to the company that was copied, since that was the current
// one.
void TForm437::CloneazaClick()
{
    const int id = admin::IdCurent(*grila);
    if (id < 0)
        return;
    scrie([&] { admin::CloneazaFirma(s_.tg().useri, wTr_, id); });
}

void TForm437::Alege()
{
    if (mod_ != 1 || !alegere_)
        return;
    const int r = grila->currentRow();
    if (r < 0 || r >= firme_.size())
        return;
    // The callback gets the id and name before the window closes, because an opener may have set
    // the window to delete itself on closing. With row 2 current it receives firme_[2].id and
    // firme_[2].denumire.
    alegere_(firme_[r].id, firme_[r].denumire);
    close();
}

} // namespace admin
