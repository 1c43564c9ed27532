/*
 * Shows the sales price lists with the lines of the current list, and runs the commands on them.
 * Delete, archive and unarchive go through pentruSelectate, which asks once, acts on the IDs of
 * the selected rows and queries the lists again. New, change and clone all use the one TForm576
 * editor, and revinoDupaSalvare brings the register back to a saved list. The same class serves as
 * a picker, where the picker mode narrows the query in listTemplates.
 */
#include "catalog/ui/price_list_register_window.h"

#include "catalog/name_prefix.h"
#include "catalog/price_list_lines.h"
#include "catalog/ui/price_list_editor_window.h"
#include "catalog/ui/standard_price_window.h"
#include "catalog/ui/store_controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/commands/command_registry.h"
#include "shell/core/read_scope.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar liste preturi de vanzare");

} // namespace

// The first column set belongs to the lists and the second to their lines. Column names must match
// the fields returned by listTemplates and listLines. ID has to stay among the list columns,
// because the commands read it from the grid to know which list they act on.
TForm380::TForm380(shell::Services& services, QWidget* parent)
    : TemplateRegister(
          services, kTitlu, QStringLiteral("DENUMIRE"),
          {GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire lista"), ValueKind::Text, 260).count(QStringLiteral("#")),
           GridColumn(QStringLiteral("BAZAPRET"), QStringLiteral("Baza pret"), ValueKind::Text, 160),
           GridColumn(QStringLiteral("IMPLICITA"), QStringLiteral("Lista implicita"), ValueKind::Boolean, 100),
           GridColumn(QStringLiteral("ARHIVATA"), QStringLiteral("Lista arhivata"), ValueKind::Boolean, 100),
           GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false)},
          {GridColumn(QStringLiteral("ISSERVICIU"), QStringLiteral("Serviciu"), ValueKind::Boolean, 70),
           GridColumn(QStringLiteral("IDPROD"), QStringLiteral("Cod articol"), ValueKind::Text, 120),
           GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire articol / servicii"), ValueKind::Text, 300).count(QStringLiteral("#")),
           GridColumn(QStringLiteral("UM"), QStringLiteral("U.M."), ValueKind::Text, 60),
           GridColumn(QStringLiteral("PRET"), QStringLiteral("Pret de vanzare"), ValueKind::Number, 110),
           GridColumn(QStringLiteral("BAZAPRET"), QStringLiteral("Baza pret"), ValueKind::Text, 160),
           GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer, 50).hidden(false),
           GridColumn(QStringLiteral("IDLISTA"), QStringLiteral("IDLISTA"), ValueKind::Integer, 50).hidden(false),
           GridColumn(QStringLiteral("IDDSERVICIU"), QStringLiteral("IDDSERVICIU"), ValueKind::Integer, 50).hidden(false)},
          parent)
{
    setObjectName(QStringLiteral("TForm380"));
    adauga->setText(QStringLiteral("&Lista noua"));
    resize(1000, 640);
    sabloane->setMultiSelect(true);
    linii->setMultiSelect(true);

    tipareste = commandButton(this, "&Tipareste");
    exportExcel = commandButton(this, "E&xport in Excel");
    // after "&Sterge" in the bottom row (search row, grids, buttons)
    if (auto* jos = qobject_cast<QHBoxLayout*>(layout()->itemAt(2)->layout())) {
        // The positions count the items already in the base class's button row. Print goes in
        // first at 3, so export at 4 lands right after it.
        jos->insertWidget(3, tipareste);
        jos->insertWidget(4, exportExcel);
    }

    arhiveaza = new QAction(QStringLiteral("Arhiveaza lista ..."), this);
    dezarhiveaza = new QAction(QStringLiteral("Dezarhiveaza lista ..."), this);
    cloneaza = new QAction(QStringLiteral("Cloneaza lista de preturi vanzare"), this);
    auto* view = sabloane->view();
    // With this policy Qt builds the context menu from the view's own actions, in the order they
    // are added below.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addAction(arhiveaza);
    view->addAction(dezarhiveaza);
    view->addAction(cloneaza);

    // the delete takes every selected list, each in its own transaction
    disconnect(sterge, &QPushButton::clicked, this, nullptr);
    // Must come after the disconnect, which drops every clicked connection received by this window
    // and would remove this one too.
    connect(sterge, &QPushButton::clicked, this, [this] {
        pentruSelectate(QStringLiteral("Sigur sterg listele selectate din baza de date?"), 1,
                        [this](const QVector<int>& ids) {
                            // One failed list does not hide the others: each failure returned gets
                            // its own message, and pentruSelectate then queries again, so the grid
                            // shows which lists remain.
                            for (const EsecLista& e : StergeListe(wTrans_, ids))
                                s_.messages().eroare(kTitlu, e.mesaj);
                        });
    });
    // Archive and unarchive share ArhiveazaListe and differ in its last argument, true here and
    // false in the next handler.
    connect(arhiveaza, &QAction::triggered, this, [this] {
        pentruSelectate(QStringLiteral("Sigur arhivez listele de pret baza de date?"), 2, [this](const QVector<int>& ids) {
            for (const EsecLista& e : ArhiveazaListe(wTrans_, ids, true))
                s_.messages().eroare(kTitlu, e.mesaj);
        });
    });
    connect(dezarhiveaza, &QAction::triggered, this, [this] {
        pentruSelectate(QStringLiteral("Sigur dezarhivez listele de pret din baza de date?"), 2, [this](const QVector<int>& ids) {
            for (const EsecLista& e : ArhiveazaListe(wTrans_, ids, false))
                s_.messages().eroare(kTitlu, e.mesaj);
        });
    });
    // Cloning writes nothing by itself. It opens the editor filled from the current list but in
    // mode 0, so the copy exists only once the editor saves it. The row check is needed because
    // deschideEditorul reads the current row without testing for one.
    connect(cloneaza, &QAction::triggered, this, [this] {
        if (sabloane->currentRow() < 0)
            return;
        if (s_.messages().confirma(kTitlu, QStringLiteral("Sigur clonez lista de preturi?"), 3))
            deschideEditorul(0);
    });
    connect(tipareste, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup antet;
        antet.headerLeft = shell::AntetFirma(s_.context());
        // The printed rows come from the lines grid, so the heading takes its name from the
        // current row of the lists grid.
        antet.headerCentre = QStringLiteral(" Lista de preturi ") + sabloane->currentValue(QStringLiteral("DENUMIRE")).toString();
        antet.landscape = true;
        antet.shrinkToPageWidth = true;
        const auto lista = platform::ui::gridReport(*linii, antet);
        shell::TiparesteLista(s_.messages(), this, *lista);
    });
    connect(exportExcel, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*linii),
                              QStringLiteral("Dosar preturi vanzarea cu amanuntul"), QStringLiteral("Dosar preturi vanzarea cu amanuntul"));
    });
}

void TForm380::showEvent(QShowEvent* e)
{
    // Rights are read at each show rather than once in the constructor. Clone has a right of its
    // own (1197), separate from new (1195), although both open the editor in mode 0.
    adauga->setEnabled(s_.hasRight(1195));
    modifica->setEnabled(s_.hasRight(1198));
    sterge->setEnabled(s_.hasRight(1199));
    cloneaza->setEnabled(s_.hasRight(1197));
    arhiveaza->setEnabled(s_.hasRight(1200));
    dezarhiveaza->setEnabled(s_.hasRight(1201));
    TemplateRegister::showEvent(e);
}

void TForm380::listTemplates(platform::db::Query& q)
{
    const PrefixCondition nume = prefixCondition(QStringLiteral("DENUMIRE"), QStringLiteral("f"), dxEdit1->text().trimmed());
    QString sql = QStringLiteral("select ID, DENUMIRE, BAZAPRET, IMPLICITA, ARHIVATA from LISTAPRET where 1 = 1");
    // Picker mode 1 offers only lists that are not archived; coalesce makes a null ARHIVATA count
    // as not archived. The "where 1 = 1" above lets this condition and the name filter each be
    // added with "and", in any combination.
    if (pickerMode() == 1)
        sql += QStringLiteral(" and coalesce(ARHIVATA, 0) = 0");
    if (!nume.sql.isEmpty())
        sql += QStringLiteral(" and ") + nume.sql;
    q.setSql(sql + QStringLiteral(" order by ID"));
    // The parameter f is in the statement only when the name condition was added, so it is set
    // under the same test.
    if (!nume.sql.isEmpty())
        q.set("f", nume.value);
    q.open();
}

void TForm380::listLines(platform::db::Query& q, int id)
{
    // LISTEPRETURI is a database procedure that is selected from like a table, with the list's ID
    // as its argument.
    q.setSql(QStringLiteral("select * from LISTEPRETURI(:id)"));
    q.set("id", id);
    q.open();
}

void TForm380::revinoDupaSalvare(int id)
{
    // The order matters: a newly saved list is in the grid only after the query, the row is then
    // found by ID because its position may have changed, and the lines are read last, for the row
    // that is now current.
    Interogare();
    sabloane->positionOn(QStringLiteral("ID"), id);
    InterogareLinii();
}

void TForm380::addTemplate()
{
    // The editor may already be open, perhaps behind other windows. In that case show changes
    // nothing and raise brings it to the front.
    TForm576* w = EditorListaPret(s_);
    w->Modificare = 0;
    w->show();
    w->raise();
}

// The id argument is not used, since deschideEditorul takes everything from the current row.
void TForm380::changeTemplate(int)
{
    if (s_.messages().confirma(kTitlu, QStringLiteral("Sigur modific inregistrarea din baza de date?"), 3))
        deschideEditorul(1);
}

bool TForm380::removeTemplate(int, const QString&)
{
    return false;   // the delete button runs over the selection (constructor)
}

// Fills the editor from the current list: the header from the grid row, the lines from the
// database through CitesteLiniiLista. For list 12, a change (1) sets IdLista to 12, while a clone
// (0) sets it to 0, so the editor has no existing list to write over. The caller must make sure
// there is a current row.
void TForm380::deschideEditorul(int modificare)
{
    TForm576* w = EditorListaPret(s_);
    ListaPret l;
    l.id = sabloane->currentValue(QStringLiteral("ID")).toInt();
    l.denumire = sabloane->currentValue(QStringLiteral("DENUMIRE")).toString();
    l.bazaPret = sabloane->currentValue(QStringLiteral("BAZAPRET")).toString();
    // A null IMPLICITA converts to 0 and so counts as not default.
    l.implicita = sabloane->currentValue(QStringLiteral("IMPLICITA")).toInt() == 1;
    InterogareLinii();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] { l.linii = CitesteLiniiLista(rTrans_, l.id); });
    w->Modificare = modificare;
    w->IdLista = modificare == 1 ? l.id : 0;
    w->incarca(l);
    w->show();
    w->raise();
}

// Collects the IDs before asking, so the action works on plain numbers and not on grid rows.
// Selecting lists 4, 7 and 9 gives one question and one call with those three IDs. The lists are
// queried again even when some of them failed.
void TForm380::pentruSelectate(const QString& intrebare, int icoana, const std::function<void(const QVector<int>&)>& actiune)
{
    if (sabloane->currentRow() < 0)
        return;
    QVector<int> ids;
    for (int r : sabloane->selectedRows())
        ids << sabloane->value(r, QStringLiteral("ID")).toInt();
    if (ids.isEmpty() || !s_.messages().confirma(kTitlu, intrebare, icoana))
        return;
    actiune(ids);
    Interogare();
}

void InregistreazaPreturi(shell::CommandRegistry& registry, shell::Services& s)
{
    registry.add<TForm380>();
    registry.add<TForm612>();
    // each caller gets a new register of its own, shown modally
    s.pickers().setOpener(QStringLiteral("TForm380"), [&s](int mode) {
        // The mode has to be set before exec, because listTemplates reads it when it builds the
        // query. exec returns only when the window closes, so a local object lives long enough.
        // The services are captured by reference and must outlive the registered opener.
        TForm380 w(s);
        w.setPickerMode(mode);
        w.exec();
    });
    InregistreazaPickeriListaPret(s);
}

} // namespace catalog
