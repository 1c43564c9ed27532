/*
 * Manages which users may see which companies, from both sides: one tab lists companies with the
 * users of the current one, the other lists users with the companies of the current one. Moving to
 * another row in a left-hand grid reads the right-hand grid again. Rights are added through a
 * panel that joins the selected rows on the left with one value chosen in a modal picker, and
 * removed from the rows selected on the right. Reads share rTr_ and run inside citeste. Writes go
 * through scrie, which afterwards reads all four grids again, since one change shows on both tabs.
 */
#include "admin/ui/company_rights_window.h"
#include "admin/companies.h"
#include "admin/users.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/companies_window.h"
#include "admin/ui/users_window.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "platform/ui/window_keys.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

const QString kTitlu = QStringLiteral("Korvane");

using platform::ui::Grid;
using platform::ui::GridColumn;
using platform::ui::ValueKind;

GridColumn text(const char* field, const char* caption, int width)
{
    return GridColumn(QLatin1String(field), QLatin1String(caption), ValueKind::Text, width);
}

// A grid whose popup holds `comanda`; several rows selectable.
Grid* grila(QWidget* parinte, QVector<GridColumn> coloane, QAction* comanda)
{
    // The id column is added last in every grid, so each row list in the Interogare methods must
    // end with the id. Adding a visible column means adding its value before that id.
    coloane << admin::ColoanaId();
    auto* g = new Grid(parinte, std::move(coloane));
    g->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    g->view()->addAction(comanda);
    return g;
}

QString blocat(bool b)
{
    return b ? QStringLiteral("T") : QString();
}

// The panel with a chosen value: caption, read-only field, its picker button,
// "&Salveaza" and "I&esire".
QWidget* panouAlegere(QWidget* parinte, const QString& titlu, QLineEdit*& camp, QPushButton*& alege,
                      QPushButton*& salveaza, QPushButton*& iesire)
{
    // The camp, alege, salveaza and iesire pointers are references to the caller's variables and
    // are set here; the caller connects the picker and save buttons itself.
    auto* p = new QWidget(parinte);
    camp = new QLineEdit(p);
    // Read-only because the name shown has to match an id held by the window. Typed text would
    // change the name and leave the id behind.
    camp->setReadOnly(true);
    alege = new QPushButton(QStringLiteral("..."), p);
    salveaza = new QPushButton(QStringLiteral("&Salveaza"), p);
    iesire = new QPushButton(QStringLiteral("I&esire"), p);   // Alt+I closes the window
    auto* l = new QHBoxLayout(p);
    l->addWidget(new QLabel(titlu, p));
    l->addWidget(camp, 1);
    l->addWidget(alege);
    l->addWidget(salveaza);
    l->addWidget(iesire);
    p->hide();
    QObject::connect(iesire, &QPushButton::clicked, p, &QWidget::hide);
    return p;
}

// A picker shown modally over the window; it frees itself when closed.
void arataModal(QWidget* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Modality has to be set before show(); Qt does not apply a change to a window that is already
    // visible.
    w->setWindowModality(Qt::ApplicationModal);
    // show() returns at once, so the choice arrives later through the callback given to the picker
    // and not as a result of this call.
    w->show();
}

} // namespace

TForm444::TForm444(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri), wTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm444"));
    setWindowTitle(QStringLiteral("Drepturi firme alocate pe useri"));
    aAdaugaFirme = new QAction(QStringLiteral("Adauga firmele pentru utilizator"), this);
    aStergeFirma = new QAction(QStringLiteral("Sterge drepturile pentru firma"), this);
    aAdaugaUtilizatori = new QAction(QStringLiteral("Adauga firme pentru utilizatori"), this);
    aStergeUtilizator = new QAction(QStringLiteral("Sterge drepturile  pentru utilizator"), this);
    // In each of the four grids the columns stand in the same order as the values its Interogare
    // method supplies. Here that is year, month, name, file, server path and blocked mark,
    // followed by the id.
    grilaFirme = grila(this,
                       {text("ANULCUR", "Anul curent", 70), text("LUNASTR", "Luna curenta", 80),
                        text("DENUMIRE", "Denumire firma", 180).count(), text("CODSERVER", "Denumire fisier", 120),
                        text("CALESERVER", "Cale server", 160), text("BLOCAT", "Blocata", 50)},
                       aAdaugaFirme);
    grilaUtilizatoriFirma = grila(this,
                                  {text("NUMEPREN", "Nume utilizator", 160).count(), text("ANULCUR", "Anul curent", 70),
                                   text("LUNACUR", "Luna curenta", 80),
                                   GridColumn(QStringLiteral("ACTIV"), QStringLiteral("Activ"), ValueKind::Boolean, 45)},
                                  aStergeFirma);
    grilaUtilizatori = grila(this,
                             {text("USERNAME", "Nume utilizator", 120).count(),
                              GridColumn(QStringLiteral("LOGAT"), QStringLiteral("Logat"), ValueKind::Boolean, 45),
                              GridColumn(QStringLiteral("DATALOGARE"), QStringLiteral("Data logare"), ValueKind::Date, 80),
                              text("SALARIAT", "Corespondenta salariat", 160)},
                             aAdaugaUtilizatori);
    grilaFirmeUtilizator = grila(this,
                                 {text("DENUMIRE", "Denumire firma", 180).count(), text("ANULCUR", "Anul curent", 70),
                                  text("LUNACUR", "Luna curenta", 80), text("BLOCAT", "Blocat", 50)},
                                 aStergeUtilizator);

    panouFirme = panouAlegere(this, QStringLiteral("Adauga utilizator pentru firmele selectate"), eUtilizator,
                              bAlegeUtilizator, bSalveazaFirme, bIesireFirme);
    panouUtilizatori = panouAlegere(this, QStringLiteral("Adauga firme vizibile pentru utilizatorii selectati"), eFirma,
                                    bAlegeFirma, bSalveazaUtilizatori, bIesireUtilizatori);

    pagini = new QTabWidget(this);
    // Adding the panel and the grids to the page's layout and splitter moves them from the window
    // to the page, which then owns them.
    auto pagina = [this](const QString& titlu, QWidget* panou, Grid* stanga, Grid* dreapta) {
        auto* p = new QWidget(pagini);
        auto* s = new QSplitter(p);
        s->addWidget(stanga);
        s->addWidget(dreapta);
        auto* l = new QVBoxLayout(p);
        l->addWidget(panou);
        l->addWidget(s, 1);
        pagini->addTab(p, titlu);
    };
    pagina(QStringLiteral("Grupare Firme/Utilizatori"), panouFirme, grilaFirme, grilaUtilizatoriFirma);
    pagina(QStringLiteral("Grupare Utilizatori/Firme"), panouUtilizatori, grilaUtilizatori, grilaFirmeUtilizator);
    bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini, 1);
    lay->addLayout(jos);
    resize(1100, 600);

    alegeUtilizator = [](TForm444& w) {
        auto* picker = new TfUtilizatoriD(w.s_);
        picker->SeteazaModAlegere(1);
        // The picker has no parent, so it is not destroyed together with this window. The QPointer
        // turns null if the window goes first, and the choice is then dropped instead of reaching
        // a deleted object.
        picker->SeteazaAlegere([t = QPointer<TForm444>(&w)](int id, const QString& nume) {
            if (t)
                t->SeteazaIdUtilizator(id, nume);
        });
        arataModal(picker);
    };
    // Uses the companies window in its mode 1, where a double click passes on the id and name and
    // closes the picker, which then frees itself.
    alegeFirma = [](TForm444& w) {
        auto* picker = new TForm437(w.s_);
        picker->SeteazaModAlegere(1);
        picker->SeteazaAlegere([t = QPointer<TForm444>(&w)](int id, const QString& denumire) {
            if (t)
                t->SeteazaIdFirma(id, denumire);
        });
        arataModal(picker);
    };

    connect(aAdaugaFirme, &QAction::triggered, panouFirme, &QWidget::show);
    connect(aAdaugaUtilizatori, &QAction::triggered, panouUtilizatori, &QWidget::show);
    connect(aStergeFirma, &QAction::triggered, this, &TForm444::StergeDrepturiFirmaClick);
    connect(aStergeUtilizator, &QAction::triggered, this, &TForm444::StergeDrepturiUtilizatorClick);
    // alegeUtilizator is looked up at the moment of the click, so whatever function it holds then
    // is the one that runs. The same goes for alegeFirma below.
    connect(bAlegeUtilizator, &QPushButton::clicked, this, [this] { alegeUtilizator(*this); });
    connect(bAlegeFirma, &QPushButton::clicked, this, [this] { alegeFirma(*this); });
    connect(bSalveazaFirme, &QPushButton::clicked, this, &TForm444::SalveazaFirmeClick);
    connect(bSalveazaUtilizatori, &QPushButton::clicked, this, &TForm444::SalveazaUtilizatoriClick);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    // A row change comes from outside any read, so the query is wrapped in citeste to give it its
    // own read scope. Reciteste calls the same method directly because it already runs inside one.
    connect(grilaFirme, &Grid::currentRowChanged, this, [this] { citeste([this] { InterogareDrepturiGrupatDupaFirme(); }); });
    connect(grilaUtilizatori, &Grid::currentRowChanged, this, [this] { citeste([this] { InterogareFirmeUtilizator(); }); });
}

// The id and the name are set together: the panel shows the name, while SalveazaFirmeClick writes
// the id.
void TForm444::SeteazaIdUtilizator(int id, const QString& nume)
{
    idUtilizator_ = id;
    eUtilizator->setText(nume);
}

void TForm444::SeteazaIdFirma(int id, const QString& denumire)
{
    idFirma_ = id;
    eFirma->setText(denumire);
}

void TForm444::showEvent(QShowEvent* e)
{
    // Each time the window is shown, a user picked earlier is dropped and the panel starts with id
    // 0 and no name.
    SeteazaIdUtilizator(0, QString());
    Reciteste();
    QWidget::showEvent(e);
}

void TForm444::citeste(const std::function<void()>& lucru)
{
    shell::readScoped(rTr_, s_.messages(), kTitlu, lucru);
}

// All four grids are read within one scope. The two left-hand grids come first because the detail
// queries ask for the rights of their current rows; in the opposite order the details could belong
// to a row that is no longer current.
void TForm444::Reciteste()
{
    citeste([this] {
        InterogareFirme();
        InterogareUtilizatori();
        InterogareDrepturiGrupatDupaFirme();
        InterogareFirmeUtilizator();
    });
}

void TForm444::InterogareFirme()
{
    // Remembered before the refill, which rebuilds the rows, so that Pozitioneaza can return to
    // the same company.
    const int curent = admin::IdCurent(*grilaFirme);
    const QList<admin::RandFirma> firme = admin::CitesteFirme(s_.tg().useri, rTr_);
    // Filling and repositioning can change the current row, and currentRowChanged would then start
    // a second read inside the one already running. The signal stays blocked until the method
    // returns, so the caller has to refresh the detail grid itself, as Reciteste does.
    const QSignalBlocker tacut(grilaFirme);
    grilaFirme->fillRows(int(firme.size()), [&](int i) {
        const admin::RandFirma& f = firme[i];
        return QVariantList{f.anulCur, f.lunaStr, f.denumire, f.codServer, f.caleServer, blocat(f.blocat), f.id};
    });
    admin::Pozitioneaza(*grilaFirme, curent);
}

// Reads the users of the company current on the left. Each row ends with idUser, which
// StergeDrepturiFirmaClick pairs with that company.
void TForm444::InterogareDrepturiGrupatDupaFirme()
{
    const QList<admin::RandUtilizatorFirma> u = admin::UtilizatoriFirma(s_.tg().useri, rTr_, admin::IdCurent(*grilaFirme));
    grilaUtilizatoriFirma->fillRows(int(u.size()), [&](int i) {
        return QVariantList{u[i].numePren, u[i].anulCur, u[i].lunaCur, u[i].activ, u[i].idUser};
    });
}

void TForm444::InterogareUtilizatori()
{
    const int curent = admin::IdCurent(*grilaUtilizatori);
    const QList<admin::RandUtilizator> u = admin::CitesteUtilizatori(s_.tg().useri, rTr_);
    // Blocked for the same reason as in InterogareFirme: the detail grid is read once afterwards,
    // not during the refill.
    const QSignalBlocker tacut(grilaUtilizatori);
    grilaUtilizatori->fillRows(int(u.size()), [&](int i) {
        return QVariantList{u[i].username, u[i].logat, u[i].dataLogare, u[i].salariat, u[i].id};
    });
    admin::Pozitioneaza(*grilaUtilizatori, curent);
}

// The mirror of InterogareDrepturiGrupatDupaFirme: the current user decides the rows, and each row
// ends with the company's id.
void TForm444::InterogareFirmeUtilizator()
{
    const QList<admin::RandFirmaUtilizator> f = admin::FirmeUtilizator(s_.tg().useri, rTr_, admin::IdCurent(*grilaUtilizatori));
    grilaFirmeUtilizator->fillRows(int(f.size()), [&](int i) {
        return QVariantList{f[i].denumire, f[i].anulCur, f[i].lunaCur, blocat(f[i].blocat), f[i].idFirma};
    });
}

// The grids are read again even when the write fails, so they show what the database now holds.
// The result is kept aside so that callers can decide whether to hide their panel.
bool TForm444::scrie(const std::function<void()>& lucru)
{
    const bool ok = shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, lucru);
    Reciteste();
    return ok;
}

// Gives the one chosen user rights to every selected company. The ids are collected before the
// write because scrie refills the grids, and the panel stays open if the write fails.
void TForm444::SalveazaFirmeClick()
{
    const QList<int> firme = admin::IdSelectate(*grilaFirme);
    if (scrie([&] { admin::AcordaFirmeUtilizatorului(s_.tg().useri, wTr_, firme, idUtilizator_); }))
        panouFirme->hide();
}

// The reverse of SalveazaFirmeClick: one chosen company is given to every selected user.
void TForm444::SalveazaUtilizatoriClick()
{
    const QList<int> utilizatori = admin::IdSelectate(*grilaUtilizatori);
    if (scrie([&] { admin::AcordaFirmaUtilizatorilor(s_.tg().useri, wTr_, utilizatori, idFirma_); }))
        panouUtilizatori->hide();
}

void TForm444::StergeDrepturiFirmaClick()
{
    // With no users listed for the company there is no right to remove, so no write is started.
    if (grilaUtilizatoriFirma->data().rowCount() == 0)
        return;
    const int idFirma = admin::IdCurent(*grilaFirme);
    QList<std::pair<int, int>> drepturi;
    // Each pair is company first, then user. With company 7 current and users 3 and 5 selected,
    // the list is {7, 3}, {7, 5}.
    for (int idUser : admin::IdSelectate(*grilaUtilizatoriFirma))
        drepturi << std::pair{idFirma, idUser};
    scrie([&] { admin::StergeDrepturiFirme(s_.tg().useri, wTr_, drepturi); });
}

void TForm444::StergeDrepturiUtilizatorClick()
{
    if (grilaFirmeUtilizator->data().rowCount() == 0)
        return;
    const int idUser = admin::IdCurent(*grilaUtilizatori);
    QList<std::pair<int, int>> drepturi;
    // The loop runs over companies here, yet the pair keeps the order company, user: for user 3
    // with companies 7 and 9 it gives {7, 3}, {9, 3}. Both halves are plain ints, so the compiler
    // would not notice a swap.
    for (int idFirma : admin::IdSelectate(*grilaFirmeUtilizator))
        drepturi << std::pair{idFirma, idUser};
    scrie([&] { admin::StergeDrepturiFirme(s_.tg().useri, wTr_, drepturi); });
}

} // namespace admin
