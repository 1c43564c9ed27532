// The register's partner files: files dropped on the window are attached to
// the focused partner; the tab lists, opens and deletes them.

#include "catalog/partner_files.h"
#include "catalog/ui/partner_register_columns.h"
#include "catalog/ui/partner_register_window.h"

#include "platform/db/query.h"
#include "platform/ui/default_program.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/core/error_texts.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Dosar parteneri");

} // namespace

// Needs cxPageControl1 to exist already, since the files grid becomes one of its tabs. The remark
// field goes into the caller's bar, outside the tab. Drops are switched on for the whole form,
// which is why the drag and drop events are handled here and not in the grid.
void TForm68::addFileCommands(QHBoxLayout* bara)
{
    obsFisier = new QLineEdit(this);
    obsFisier->setObjectName(QStringLiteral("obsFisier"));
    obsFisier->setPlaceholderText(QStringLiteral("Observatii fisier"));
    bara->addWidget(obsFisier, 1);
    setAcceptDrops(true);

    gridFisiere = new platform::ui::Grid(this, partnerFileColumns());
    gridFisiere->setObjectName(QStringLiteral("gridFisiere"));
    gridFisiere->setMultiSelect(true);
    gridFisiere->setFilterPrompt(QStringLiteral("Apasati aici pentru a  crea filtru"));
    gridFisiere->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    cxPageControl1->addTab(gridFisiere, QStringLiteral("Fisiere"));
    auto* sterge = new QAction(QStringLiteral("Sterge fisier ..."), this);
    // With this policy Qt builds the right-click menu from the view's own actions, so the action
    // added next needs no menu code.
    gridFisiere->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    gridFisiere->view()->addAction(sterge);
    connect(sterge, &QAction::triggered, this, &TForm68::StergeFisierClick);
    connect(gridFisiere, &platform::ui::Grid::rowChosen, this, &TForm68::DeschideFisier);
}

// The old rows go before any check, so with no partner focused or the document database closed the
// tab is empty instead of showing the previous partner's files.
void TForm68::InterogFisiere()
{
    const int id = focusedPartner();
    gridFisiere->data().clearRows();
    gridFisiere->refresh();
    if (id < 0 || !s_.tg().dbDoc.isOpen())
        return;
    shell::readScoped(rTransDoc_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTransDoc_);
        q.setSql(QStringLiteral("select ID, IDPARTENER, NUMEFISIER, EXTENSIE, OBS, OPERATOR, DATAOP, ORAOP "
                                "from FISIERE_PARTENERI where IDPARTENER = :P"));
        q.set("P", id);
        q.open();
        gridFisiere->fill(q);
    });
}

void TForm68::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers a drop only if the drag was accepted on entry, so a drag without URLs, such as
    // plain text, never reaches dropEvent.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm68::dropEvent(QDropEvent* e)
{
    QStringList paths;
    // Two files dropped together with a web link give two paths. The link has no local path and is
    // skipped without a message.
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            paths << u.toLocalFile();
    e->acceptProposedAction();
    AdaugaFisiere(paths);
}

void TForm68::AdaugaFisiere(const QStringList& paths)
{
    const int id = focusedPartner();
    if (id < 0 || paths.isEmpty())
        return;
    try {
        // The remark is read once for the whole drop, so files dropped together share it, along
        // with the partner and the operator's name.
        StocheazaFisiere(s_.tg().dbDoc, wTransDoc_, {id, obsFisier->text(), s_.context().NumePrenumeUtilizator}, paths);
    } catch (const std::exception& ex) {
        s_.messages().eroare(kTitlu, shell::MesajEroareBD(ex));
    }
    // Runs after a failure too, so the grid shows what the database holds and not what was
    // attempted.
    InterogFisiere();
}

void TForm68::DeschideFisier()
{
    const int r = gridFisiere->currentRow();
    if (r < 0)
        return;
    // Stays false until the file has been written out and a program has opened it, so a failure at
    // either step leads to the message at the end.
    bool ok = false;
    shell::readScoped(rTransDoc_, s_.messages(), kTitlu, [&] {
        const QString path = partnerFiles().writeForOpening(s_.tg().dbDoc, rTransDoc_,
                                                            gridFisiere->value(r, QStringLiteral("ID")).toLongLong());
        ok = platform::ui::openWithDefaultProgram(path);
    });
    if (!ok)
        s_.messages().eroare(kTitlu, QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

void TForm68::StergeFisierClick()
{
    const int r = gridFisiere->currentRow();
    if (r < 0)
        return;
    // The current row decides, not the selection, although the grid allows several selected rows.
    // The ID is taken before the write, while the row is still there.
    const qint64 id = gridFisiere->value(r, QStringLiteral("ID")).toLongLong();
    shell::ScrieInBaza(wTransDoc_, s_.messages(), QStringLiteral("Dosar Partener"),
                       [&] { partnerFiles().remove(s_.tg().dbDoc, wTransDoc_, id); });
    InterogFisiere();
}

} // namespace catalog
