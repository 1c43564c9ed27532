/*
 * Lists one lot's attachments above its events and opens the focused attachment through a
 * temporary file. The constructor wires both grids to one slot and then runs the two queries, each
 * through its own transaction: docTr_ on dbDoc for attachments and their bytes, rTr_ on dgest for
 * events. Opening takes the ID and extension from the focused attachment row and reads the content
 * only then.
 */
#include "stock/ui/lot_files_popup.h"
#include "platform/ui/default_program.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"
#include "stock/lot_files.h"

#include <QDir>
#include <QFile>
#include <QVBoxLayout>

namespace stock {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

namespace {

const QString kRapoarte = QStringLiteral("Rapoarte stocuri");

} // namespace

LotFilesPopup::LotFilesPopup(shell::Services& services, int lotId, QWidget* parent)
    : QDialog(parent), s_(services), docTr_(services.tg().dbDoc), rTr_(services.tg().dgest), lotId_(lotId)
{
    setObjectName(QStringLiteral("LotFilesPopup"));
    setWindowTitle(QStringLiteral("Fisiere si atentionari"));
    gridFisiere = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("NUMEFISIER"), QStringLiteral("Nume fisier"), ValueKind::Text, 250)
                   .count(QStringLiteral("#")),
               {QStringLiteral("EXTENSIE"), QStringLiteral("Extensie")},
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
               {QStringLiteral("ORAOP"), QStringLiteral("Ora op.")},
               {QStringLiteral("OPERATOR"), QStringLiteral("Operator")},
               GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(false)});
    gridExplicatii = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("MOTIVATIE"), QStringLiteral("Motivatie"), ValueKind::Text, 350),
               {QStringLiteral("RESPONSABIL"), QStringLiteral("Responsabil")},
               {QStringLiteral("OPERATOR"), QStringLiteral("Operator")},
               GridColumn(QStringLiteral("DATAOP"), QStringLiteral("Data op."), ValueKind::Date, 80),
               {QStringLiteral("ORAOP"), QStringLiteral("Ora op.")}});
    auto* l = new QVBoxLayout(this);
    l->addWidget(gridFisiere, 1);
    l->addWidget(gridExplicatii, 1);
    resize(900, 460);
    // Both grids lead to the same slot, which looks only at gridFisiere: choosing an event row
    // opens the attachment focused above it.
    connect(gridFisiere, &platform::ui::Grid::rowChosen, this, &LotFilesPopup::DeschideFisierStocuri);
    connect(gridExplicatii, &platform::ui::Grid::rowChosen, this, &LotFilesPopup::DeschideFisierStocuri);
    platform::ui::closeOnEscape(this);
    InterogFisiere();
    InterogExplicatii();
}

void LotFilesPopup::InterogFisiere()
{
    // With no open document database the attachment grid stays empty, while the events still load
    // because they come through rTr_.
    if (!s_.tg().dbDoc.isOpen())
        return;
    shell::readScoped(docTr_, s_.messages(), kRapoarte, [&] {
        platform::db::Query q(docTr_);
        prepareLotFiles(q, lotId_);
        q.execute();
        gridFisiere->fill(q);
    });
}

void LotFilesPopup::InterogExplicatii()
{
    shell::readScoped(rTr_, s_.messages(), kRapoarte, [&] {
        platform::db::Query q(rTr_);
        prepareLotEvents(q, lotId_);
        q.execute();
        gridExplicatii->fill(q);
    });
}

void LotFilesPopup::DeschideFisierStocuri()
{
    const int r = gridFisiere->currentRow();
    if (r < 0)
        return;
    QByteArray continut;
    // A failed read leaves here, before the temporary file is opened and truncated.
    if (!shell::readScoped(docTr_, s_.messages(), kRapoarte,
                           [&] { continut = lotFileBytes(docTr_, gridFisiere->value(r, QStringLiteral("ID")).toInt()); }))
        return;
    // The base name is fixed and the extension is appended as stored, so the dot has to come from
    // EXTENSIE: ".pdf " gives document.pdf. A later attachment with the same extension overwrites
    // the earlier copy.
    const QString cale = QDir::temp().filePath(QStringLiteral("document") +
                                               gridFisiere->value(r, QStringLiteral("EXTENSIE")).toString().trimmed());
    QFile f(cale);
    // A refused open skips the write, and a short write or the -1 of a failed one differs from the
    // size; each case ends in the error message.
    const bool scris = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(continut) == continut.size();
    // Closed before the hand-over, so buffered bytes reach the file before another program reads
    // it.
    f.close();
    if (!scris || !platform::ui::openWithDefaultProgram(cale))
        s_.messages().eroare(kRapoarte, QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

} // namespace stock
