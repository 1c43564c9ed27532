/*
 * Shows access rights on four tabs, each with a master grid on the left and its detail on the
 * right. Moving to another master row rereads the detail, and switching to one of the last three
 * tabs rereads its master, which then refreshes its detail. The first tab is loaded only when the
 * window is shown. All queries run through citeste on the single read transaction, and the printed
 * list comes from the last tab.
 */
#include "admin/ui/access_views_window.h"
#include "admin/access_views.h"
#include "admin/ui/grid_ids.h"
#include "admin/ui/operation_grid.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

using platform::ui::Grid;
using platform::ui::GridColumn;
using platform::ui::ValueKind;

// Field and caption are taken as Latin-1, so the literals passed in must stay within that
// character set.
GridColumn text(const char* field, const char* caption, int width)
{
    return GridColumn(QLatin1String(field), QLatin1String(caption), ValueKind::Text, width);
}

// A list of names and descriptions (roles or profiles); `id`: with the hidden key.
Grid* grilaDenumiri(QWidget* parinte, const char* coloanaDenumire, bool id)
{
    // The key column, when asked for, is appended last because umpleDenumiri passes the id as the
    // third value. Masters need it for IdCurent; the detail grids are built without it.
    QVector<GridColumn> coloane = {text("DENUMIRE", coloanaDenumire, 200).count(), text("DESCRIERE", "Descriere", 260)};
    if (id)
        coloane << admin::ColoanaId();
    return new Grid(parinte, coloane);
}

// Row i shows the name and description of item i.
template <typename T>
void umpleDenumiri(Grid& grila, const QList<T>& lista)
{
    // Works for any item type with denumire, descriere and id, which lets roles, profiles and
    // attached profiles share it. The value order must follow the columns of grilaDenumiri.
    grila.fillRows(int(lista.size()), [&](int i) { return QVariantList{lista[i].denumire, lista[i].descriere, lista[i].id}; });
}

// The operation grids of the first and fourth pages: "Explicatii" hidden until the user shows it.
Grid* grilaOperatiiAcces(QWidget* parinte)
{
    Grid* g = admin::GrilaOperatii(parinte, QStringLiteral("Id"), QStringLiteral("Denumire acces /operatii"));
    g->setColumnVisible(g->data().columnIndex(QStringLiteral("OBSERVATII")), false);
    g->setMultiSelect(false);
    return g;
}

} // namespace

// The outcome of the read is not passed on. Callers start with an empty local list that f assigns,
// so a read that ends before the assignment leaves the list empty and the grid is then filled with
// no rows.
template <typename F>
void TForm753::citeste(F&& f)
{
    shell::readScoped(rTr_, s_.messages(), QString(), f);
}

TForm753::TForm753(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTr_(services.tg().useri)
{
    setObjectName(QStringLiteral("TForm753"));
    setWindowTitle(QStringLiteral("Vizualizare acces"));
    pagini = new QTabWidget(this);
    grilaOperatii = grilaOperatiiAcces(this);
    grilaUserOperatie = new Grid(this, {text("NUMEPREN", "Utilizator", 200).count()});
    grilaRoluri = grilaDenumiri(this, "Denumire rol", true);
    grilaProfileRol = grilaDenumiri(this, "Denumire profil", false);
    grilaProfile = grilaDenumiri(this, "Denumire profil", true);
    grilaRoluriProfil = grilaDenumiri(this, "Denumire rol", false);
    grilaUtilizatori = new Grid(this, {text("NUMEPREN", "Utilizator", 200).count(), admin::ColoanaId()});
    grilaDrepturi = grilaOperatiiAcces(this);
    // Builds one tab from a master and a detail. Single selection is set on both, as the detail
    // follows one current row. The order of the calls below fixes the tab indexes 0 to 3 that the
    // currentChanged handler and showEvent rely on.
    const auto pagina = [this](const QString& titlu, Grid* master, Grid* detaliu) {
        for (Grid* g : {master, detaliu})
            g->setMultiSelect(false);
        auto* s = new QSplitter(this);
        s->addWidget(master);
        s->addWidget(detaliu);
        pagini->addTab(s, titlu);
    };
    pagina(QStringLiteral("Centralizator utilizatori/operatii"), grilaOperatii, grilaUserOperatie);
    pagina(QStringLiteral("Centralizator profile/roluri"), grilaRoluri, grilaProfileRol);
    pagina(QStringLiteral("Centralizator roluri/profile"), grilaProfile, grilaRoluriProfil);
    pagina(QStringLiteral("Drepturi dupa utlizatori"), grilaUtilizatori, grilaDrepturi);
    auto* bIesire = new QPushButton(QStringLiteral("&Iesire"), this);
    bTipareste = new QPushButton(QStringLiteral("&Tipareste"), this);
    auto* jos = new QHBoxLayout;
    jos->addWidget(bTipareste);
    jos->addStretch();
    jos->addWidget(bIesire);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini);
    lay->addLayout(jos);
    resize(1100, 600);
    connect(bIesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    connect(bTipareste, &QPushButton::clicked, this, &TForm753::TiparesteClick);
    // The connections come after the tabs are added: QTabWidget emits currentChanged when its
    // first tab goes in, and nothing should be queried while the window is still being built.
    connect(grilaOperatii, &Grid::currentRowChanged, this, &TForm753::InterogareUserOperatie);
    connect(grilaRoluri, &Grid::currentRowChanged, this, &TForm753::InterogProfile);
    connect(grilaProfile, &Grid::currentRowChanged, this, &TForm753::InterogareRoluriProfile);
    connect(grilaUtilizatori, &Grid::currentRowChanged, this, &TForm753::InterogareDrepturi);
    // Index 0 has no branch, so returning to the first tab keeps the rows read at the last show,
    // while the other three are read afresh each time they come to the front.
    connect(pagini, &QTabWidget::currentChanged, this, [this](int p) {
        if (p == 1)
            InterogareRoluri();
        else if (p == 2)
            InterogareProfileToate();
        else if (p == 3)
            InterogareUtilizatori();
    });
}

void TForm753::showEvent(QShowEvent* e)
{
    // The tab handler does not cover page 0, so its data is loaded here.
    InterogareOperatii();
    pagini->setCurrentIndex(3);
    // setCurrentIndex emits only when the index really changes. If the window is shown again with
    // the last tab already in front, no signal comes, and this call is what refreshes the users.
    InterogareUtilizatori();
    QWidget::showEvent(e);
}

// Each master is filled quietly and its detail read once after.
void TForm753::InterogareOperatii()
{
    QList<admin::Operatie> o;
    citeste([&] { o = admin::ToateOperatiile(s_.tg().useri, rTr_); });
    {
        // Filling can move the current row, and each such signal would run a detail query. The
        // inner block ends the silence before the detail is read, so later row changes by the user
        // are signalled again.
        const QSignalBlocker tacut(grilaOperatii);
        admin::UmpleOperatii(*grilaOperatii, o);
    }
    InterogareUserOperatie();
}

void TForm753::InterogareUserOperatie()
{
    QStringList u;
    const int id = admin::IdCurent(*grilaOperatii);
    // A negative id means there is no current operation. The query is skipped and the empty list
    // clears the detail, so users of an earlier operation do not stay on screen.
    if (id >= 0)
        citeste([&] { u = admin::InterogareUserOperatie(s_.tg().useri, rTr_, id); });
    grilaUserOperatie->fillRows(int(u.size()), [&](int i) { return QVariantList{u[i]}; });
}

void TForm753::InterogareRoluri()
{
    QList<admin::Rol> r;
    citeste([&] { r = admin::CitesteRoluri(s_.tg().useri, rTr_); });
    {
        const QSignalBlocker tacut(grilaRoluri);
        umpleDenumiri(*grilaRoluri, r);
    }
    // Called explicitly because the blocked signals did not trigger it; without it the detail
    // would still belong to the role that was current before the fill.
    InterogProfile();
}

void TForm753::InterogProfile()
{
    QList<admin::ProfilAtasat> p;
    const int id = admin::IdCurent(*grilaRoluri);
    // As on the other tabs, no current role means no query and an empty detail.
    if (id >= 0)
        citeste([&] { p = admin::InterogareProfile(s_.tg().useri, rTr_, id); });
    umpleDenumiri(*grilaProfileRol, p);
}

void TForm753::InterogareProfileToate()
{
    QList<admin::Profil> p;
    citeste([&] { p = admin::RefreshProfile(s_.tg().useri, rTr_, QString()); });
    {
        const QSignalBlocker tacut(grilaProfile);
        umpleDenumiri(*grilaProfile, p);
    }
    // The profile grid was silent during the fill, so the roles on the right are brought in line
    // with its current row here.
    InterogareRoluriProfile();
}

void TForm753::InterogareRoluriProfile()
{
    QList<admin::Rol> r;
    const int id = admin::IdCurent(*grilaProfile);
    // Skipped when the profile list is empty; r then stays empty and wipes the roles shown before.
    if (id >= 0)
        citeste([&] { r = admin::InterogareRoluriProfile(s_.tg().useri, rTr_, id); });
    umpleDenumiri(*grilaRoluriProfil, r);
}

void TForm753::InterogareUtilizatori()
{
    QList<admin::UtilizatorActiv> u;
    citeste([&] { u = admin::UtilizatoriActivi(s_.tg().useri, rTr_); });
    {
        const QSignalBlocker tacut(grilaUtilizatori);
        // The order is that of the grid's columns: the name under NUMEPREN, which TiparesteClick
        // reads for the report heading, then the key that IdCurent needs.
        grilaUtilizatori->fillRows(int(u.size()), [&](int i) { return QVariantList{u[i].numePren, u[i].id}; });
    }
    InterogareDrepturi();
}

void TForm753::InterogareDrepturi()
{
    QList<admin::DreptUtilizator> d;
    const int id = admin::IdCurent(*grilaUtilizatori);
    if (id >= 0)
        citeste([&] { d = admin::InterogareDrepturi(s_.tg().useri, rTr_, id); });
    // The query returns rights, while UmpleOperatii takes operations. Pulling the operation out of
    // each right, in the same order, lets this grid share the layout and filler of the first tab.
    QList<admin::Operatie> o;
    for (const auto& x : d)
        o << x.operatie;
    admin::UmpleOperatii(*grilaDrepturi, o);
}

// the fourth page's operations of the current user, shrunk to the page width
void TForm753::TiparesteClick()
{
    platform::report::GridReportSetup antet;
    antet.headerLeft = shell::AntetFirma(s_.context());
    antet.headerCentre = QStringLiteral("Drepturi de acces pentru utilizatorul ")
                         + grilaUtilizatori->currentValue(QStringLiteral("NUMEPREN")).toString();
    antet.shrinkToPageWidth = true;
    const auto lista = platform::ui::gridReport(*grilaDrepturi, antet);
    shell::TiparesteLista(s_.messages(), this, *lista);
}

} // namespace admin
