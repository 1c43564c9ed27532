/*
 * Lists the files attached to receptions in a filtered grid and lets the user open, save to disk,
 * retype, delete, export or print them. The constructor builds the controls and two floating
 * panels and wires them; the rows arrive later, when showEvent reads the access right and runs
 * InterogFisiere. That method refills the grid from dbDoc and runs again after a filter change, a
 * retyping or a deletion. The handlers take file ids from hidden grid columns, so they work on
 * what was last loaded. Retyping and deletion write through the member transaction wTr_, while
 * listing and saving use local ones.
 */
#include "receptions/ui/reception_files_window.h"

#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_print.h"
#include "platform/ui/grid_sheets.h"
#include "platform/ui/window_keys.h"
#include "receptions/reception_files.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/report_output.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/ui/grid_lists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Certificate de calitate la receptii");

// Builds a combo of attachment kinds with nothing chosen. addItems on an empty combo makes the
// first entry current, so the index is put back to -1; until the user picks a kind, currentText()
// is empty.
QComboBox* tipuri(QWidget* parent)
{
    auto* b = new QComboBox(parent);
    b->addItems(attachmentKinds());
    b->setCurrentIndex(-1);
    return b;
}

} // namespace

// Signals are connected last, after cxComboBox1 is filled and the grid exists: filling the combo
// moves its index from -1 to 0, which would otherwise start a query in the middle of construction.
// Qt::Window makes this a separate window even with a parent, which still owns it. The services
// are held by reference and must outlive the window.
TForm602::TForm602(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), wTr_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm602"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    dxEdit4 = lineEdit(this, "dxEdit4");
    cxComboBox1 = new QComboBox(this);
    // The register query receives the index of the chosen entry, not its text, so the order of
    // fileRegisterFields() has to agree with what prepareFileRegister expects.
    cxComboBox1->addItems(fileRegisterFields());
    LMDButton25 = button(this, QStringLiteral("&Deschide fisier"), "LMDButton25");
    AdvGlowButton9 = button(this, QStringLiteral("&Actualizare"), "AdvGlowButton9");
    BitBtn3 = button(this, QStringLiteral("&Sterge"), "BitBtn3");
    LMDButton6 = button(this, QStringLiteral("&Tipareste centralizator"), "LMDButton6");
    LMDButton1 = button(this, QStringLiteral("Export in E&xcel"), "LMDButton1");
    LMDButton3 = button(this, QStringLiteral("&Iesire"), "LMDButton3");
    // The last three columns are hidden, yet the handlers read ID, ID_INART and IDFISIER from them
    // by field name. Dropping or renaming one breaks the handlers although the visible grid looks
    // the same.
    grid = new platform::ui::Grid(
        this, {gridColumn("NUMEFISIER", "Nume fisier"), gridColumn("ANUL", "Anul", ValueKind::Integer), gridColumn("LUNA", "Luna", ValueKind::Integer),
               gridColumn("VISIBIL", "Visibil", ValueKind::Boolean), gridColumn("NRCETIFICAT", "Nr. certificat calitate").count(QStringLiteral("#")),
               gridColumn("IDPROD", "Cod articol"), gridColumn("DENUMIREARTICOL", "Denumire articol"), gridColumn("CANTITATE", "Cantitate", ValueKind::Number),
               gridColumn("PARTENER", "Partener"), gridColumn("NRDOC", "Nr. document"), gridColumn("DATADOC", "Data doc", ValueKind::Date),
               gridColumn("CODBARE", "Cod bare"), gridColumn("NRNIR", "Nr. nir"), gridColumn("EXTENSIE", "Extensie fisier"), gridColumn("TIPDOCUMENT", "Tip document"),
               gridColumn("OBS", "Observatii"), gridColumn("OPERATOR", "Operator"), gridColumn("DATAOP", "Data op.", ValueKind::Date),
               gridColumn("ORAOP", "Ora op.", ValueKind::Time), gridColumn("ID", "ID", ValueKind::Integer).hidden(false),
               gridColumn("ID_INART", "ID_INART", ValueKind::Integer).hidden(false),
               gridColumn("IDFISIER", "IDFISIER", ValueKind::Integer).hidden(false)});
    grid->setObjectName(QStringLiteral("grid"));
    grid->setMultiSelect(true);
    grid->setFilterRowVisible(true);
    grid->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* sus = new QHBoxLayout;
    sus->addWidget(buddyLabel(this, QStringLiteral("&Filtru..."), dxEdit4));
    sus->addWidget(dxEdit4, 1);
    sus->addWidget(buddyLabel(this, QStringLiteral("&Optiuni filtru"), cxComboBox1));
    for (QWidget* w : std::initializer_list<QWidget*>{cxComboBox1, LMDButton25, AdvGlowButton9})
        sus->addWidget(w);
    auto* jos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, LMDButton6, LMDButton1})
        jos->addWidget(w);
    jos->addStretch();
    jos->addWidget(LMDButton3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(grid, 1);
    l->addLayout(jos);
    resize(1250, 650);

    panouTip = new platform::ui::FloatingPanel(this, QStringLiteral("panouTip"), QStringLiteral("Tip fisier"));
    cxComboBox2 = tipuri(panouTip);
    panouTip->body()->addWidget(cxComboBox2);
    connect(panouTip->addButton("salveazaTip", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm602::aplicaTipDocument);
    panouTip->addExitButton();
    panouFolder = new platform::ui::FloatingPanel(this, QStringLiteral("panouFolder"),
                                                  QStringLiteral("Introduceti calea pentru salvarea fisierelor"));
    cale = lineEdit(panouFolder, "cale");
    cxComboBox8 = tipuri(panouFolder);
    cxCheckBox7 = checkBox(panouFolder, QStringLiteral("Toate fisierele"), "cxCheckBox7");
    for (QWidget* w : std::initializer_list<QWidget*>{cale, cxComboBox8, cxCheckBox7})
        panouFolder->body()->addWidget(w);
    connect(panouFolder->addButton("salveazaFisierele", QStringLiteral("&Salveaza")), &QPushButton::clicked, this,
            &TForm602::salveazaFisierele);
    panouFolder->addExitButton();
    connect(menuAction(grid, QStringLiteral("Aplica tip document"), "Aplicatipdocument1"), &QAction::triggered, this,
            [this] { panouTip->showCentred(); });
    // The default folder is filled in only while the box is empty, so a path typed earlier stays
    // when the panel is opened again.
    connect(menuAction(grid, QStringLiteral("Salveaza fisierele"), "Salveazafisierele1"), &QAction::triggered, this, [this] {
        if (cale->text().isEmpty())
            cale->setText(s_.context().CaleDocumente);
        panouFolder->showCentred();
    });

    connect(dxEdit4, &QLineEdit::textChanged, this, &TForm602::InterogFisiere);
    connect(cxComboBox1, &QComboBox::currentIndexChanged, this, &TForm602::InterogFisiere);
    connect(AdvGlowButton9, &QPushButton::clicked, this, &TForm602::InterogFisiere);
    connect(LMDButton25, &QPushButton::clicked, this, &TForm602::DeschideFisierCertificat);
    connect(grid, &platform::ui::Grid::rowChosen, this, &TForm602::DeschideFisierCertificat);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm602::BitBtn3Click);
    connect(LMDButton3, &QPushButton::clicked, this, &QWidget::close);
    // left(23) cuts the 35-character title to "Certificate de calitate", so a new wording of
    // kTitlu also changes what the export receives.
    connect(LMDButton1, &QPushButton::clicked, this, [this] {
        shell::ExportaInExcel(s_.messages(), this, platform::ui::GridSheet(*grid), kTitlu.left(23), kTitlu.left(23));
    });
    connect(LMDButton6, &QPushButton::clicked, this, [this] {
        platform::report::GridReportSetup p;
        p.headerLeft = shell::AntetFirma(s_.context());
        p.headerCentre = QStringLiteral("Centralizator certificate de calitate");
        // Nineteen columns are visible by default, hence the landscape page and the shrinking to
        // its width.
        p.landscape = true;
        p.shrinkToPageWidth = true;
        const auto raport = platform::ui::gridReport(*grid, p);
        shell::TiparesteLista(s_.messages(), this, *raport);
    });
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored, and do not reload the list. The right is read before the query because InterogFisiere
// passes toateFisierele_ on; it is read again at each show made by the program.
void TForm602::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    toateFisierele_ = s_.hasRight(1191);
    InterogFisiere();
}

// Refills the grid for the current year from the filter text, the chosen field and
// toateFisierele_. With dbDoc closed it returns quietly and the grid keeps its rows. The
// transaction is local, so it lasts no longer than this read.
void TForm602::InterogFisiere()
{
    if (!s_.tg().dbDoc.isOpen())
        return;
    platform::db::Transaction tr(s_.tg().dbDoc);
    shell::readScoped(tr, s_.messages(), kTitlu, [&] {
        platform::db::Query q(tr);
        prepareFileRegister(q, s_.context().AnulCurent.toInt(), cxComboBox1->currentIndex(), dxEdit4->text(), toateFisierele_);
        q.execute();
        grid->fill(q);
    });
}

// Gives an empty list when no row is current, whatever the grid reports as selected; the callers
// take that as nothing to do.
QList<int> TForm602::randuriSelectate() const
{
    return grid->currentRow() < 0 ? QList<int>() : grid->selectedRows();
}

// Opens the current row only, not the whole selection. An invalid IDFISIER means there is no file
// to open, and the call ends without a message.
void TForm602::DeschideFisierCertificat()
{
    const QVariant id = grid->currentValue(QStringLiteral("IDFISIER"));
    if (id.isValid())
        openStoredFile(s_, receptionFiles(), id.toLongLong(), QStringLiteral("Centralizator"),
                       QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

// Saves the selected files into the folder typed in the panel. Each file has its own read scope
// and try block, so an exception on one is reported and the loop goes on with the next.
void TForm602::salveazaFisierele()
{
    const QString folder = cale->text().trimmed();
    // The empty text needs its own test because QDir takes an empty path as the working directory,
    // which would pass exists().
    if (folder.isEmpty() || !QDir(folder).exists()) {
        s_.messages().eroare(QStringLiteral("Comenzi productie"), folder.isEmpty()
                                                                      ? QStringLiteral("Introduceti calea pentru salvarea fisierelor!!!")
                                                                      : QStringLiteral("Folderul introdus nu exista !!!"));
        return;
    }
    platform::db::Transaction tr(s_.tg().dbDoc);
    for (int r : randuriSelectate()) {
        // Without the tick, a row is saved only if its kind equals the chosen one, case included,
        // after trimming. With no kind chosen the comparison is against an empty text, so only
        // rows without a kind match.
        if (!cxCheckBox7->isChecked() &&
            grid->value(r, QStringLiteral("TIPDOCUMENT")).toString().trimmed() != cxComboBox8->currentText().trimmed())
            continue;
        try {
            shell::ReadScope scope(tr);
            // The stored name goes through baseFileName first because QDir::filePath returns an
            // absolute name unchanged: "/scan/a.pdf" would ignore the chosen folder.
            receptionFiles().saveAs(s_.tg().dbDoc, tr, grid->value(r, QStringLiteral("IDFISIER")).toLongLong(),
                                    QDir(folder).filePath(platform::files::baseFileName(
                                        grid->value(r, QStringLiteral("NUMEFISIER")).toString().trimmed())));
        } catch (const std::exception&) {
            s_.messages().eroare(QStringLiteral("Fisiere"), QStringLiteral("Nu pot salva fisierul . Contactati administratorul programului !!!"));
        }
    }
    s_.messages().eroare(QStringLiteral("Fisiere receptii"), QStringLiteral("Fisierele au fost salvate cu succes !!!"));
}

void TForm602::aplicaTipDocument()
{
    const QList<int> rows = randuriSelectate();
    if (rows.isEmpty())
        return;
    // The selected rows are changed within one ScrieInBaza call. If it returns false the panel
    // stays open with the chosen kind, so the user can try again.
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] {
            for (int r : rows)
                setFileKind(wTr_, grid->value(r, QStringLiteral("IDFISIER")).toLongLong(), cxComboBox2->currentText());
        }))
        return;
    panouTip->hide();
    InterogFisiere();
}

// Deletes the selected files after confirmation, then journals the deletion and unmarks the lots
// in the company database. The rows are captured once and the grid is reloaded only at the end,
// because the later steps still read the deleted rows' values from it.
void TForm602::BitBtn3Click()
{
    const QList<int> rows = randuriSelectate();
    if (rows.isEmpty() ||
        !s_.messages().confirma(QStringLiteral("Receptii"), QStringLiteral("Sigur sterg documentele din baza de date"), 1))
        return;
    const auto v = [this](int r, const char* f) { return grid->value(r, QLatin1String(f)); };
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] {
            for (int r : rows)
                deleteLinkedFile(wTr_, v(r, "ID").toLongLong(), v(r, "IDFISIER").toLongLong());
        }))
        return;
    // The files are in dbDoc, while the journal and the lots are in dgest, so a second transaction
    // is needed. This part is reached only when the deletion returned true.
    platform::db::Transaction firma(s_.tg().dgest);
    // One journal entry per file; document 154 with cert.pdf is described as "154 fisier
    // cert.pdf".
    for (int r : rows)
        shell::JurnalOperatie(s_.context().NumePrenumeUtilizator, s_.context().NumeCalculator,
                              QStringLiteral("Receptii cantitative fisier"), v(r, "PARTENER").toString(),
                              v(r, "NRDOC").toString() + QStringLiteral(" fisier ") + v(r, "NUMEFISIER").toString(),
                              QStringLiteral("Stergere"), s_.tg().dgest, firma);
    shell::ScrieInBaza(firma, s_.messages(), kTitlu, [&] {
        for (int r : rows)
            unmarkLot(firma, v(r, "ID_INART").toInt());
    });
    InterogFisiere();
}

} // namespace receptions
