/*
 * Offers a grid for typing accounting notes line by line and remembers how the user arranged its
 * columns. The constructor builds the sheet from coloane(), the add button appends a line with
 * starting values, and the grid's context menu writes the column layout to an ini file. The next
 * show reads that file back and applies it. Saving and loading agree on the file through
 * fisierConfiguratie, use the same section name, and both consider only the columns marked as
 * offered.
 */
#include "ledger/ui/simple_note_window.h"
#include "ledger/ui/window_parts.h"

#include "platform/ui/editable_sheet.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/window_keys.h"
#include "shell/text/small_routines.h"

#include <QDir>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The field names are the link between this list and cxButton1Click, which finds its columns by
// name; a renamed field has to change in both places, with the same spelling.
QVector<GridColumn> coloane()
{
    // Makes a column that is titled with its own field name and holds an integer unless another
    // kind is given. It serves the ids and flags that go with the visible texts.
    const auto ascunsa = [](const char* f, ValueKind k = ValueKind::Integer) { return GridColumn(f, f, k).hidden(false); };
    return {GridColumn("pozitia", "Pozitia", ValueKind::Integer, 55),
            GridColumn("NrDocGrid", "Nr. doc.", ValueKind::Text, 80),
            GridColumn("ncgridData", "Data doc.", ValueKind::Date, 80),
            GridColumn("contdebitor", "Cont debitor", ValueKind::Text, 90),
            GridColumn("denpartd", "Partenerul debitor", ValueKind::Text, 140),
            GridColumn("contcreditor", "Cont creditor", ValueKind::Text, 95),
            GridColumn("denpartc", "Partener creditor", ValueKind::Text, 140),
            GridColumn("valoare", "Valoare", ValueKind::Number, 90).formatted(",0.00"),
            GridColumn("valinvaluta", "Valoare in valuta", ValueKind::Number, 115).formatted(",0.####"),
            GridColumn("cursval", "Cursul valutar", ValueKind::Number, 100).formatted(",0.####"),
            GridColumn("moneda", "Moneda", ValueKind::Text, 60),
            GridColumn("explicatii", "Explicatii", ValueKind::Text, 200),
            GridColumn("nrjurnal", "Nr. jurnal", ValueKind::Integer, 70),
            GridColumn("denjurnal", "Denumire jurnal", ValueKind::Text, 120),
            GridColumn("nrefect", "Efect", ValueKind::Text, 70),
            GridColumn("simbolcont", "Cont gestiune", ValueKind::Text, 95),
            GridColumn("simbolclasif", "Clasificarea", ValueKind::Text, 90),
            GridColumn("simbolgest", "Centru de cost", ValueKind::Text, 100),
            GridColumn("codbare", "Comanda productie", ValueKind::Text, 120),
            ascunsa("dencont", ValueKind::Text), ascunsa("denclasif", ValueKind::Text), ascunsa("dengest", ValueKind::Text),
            ascunsa("idprod", ValueKind::Text), ascunsa("denprod", ValueKind::Text), ascunsa("mon", ValueKind::Text),
            ascunsa("idjurn"), ascunsa("idcontd"), ascunsa("idcontc"), ascunsa("iscontPartd"), ascunsa("iscontpartc"),
            ascunsa("iscontefectd"), ascunsa("iscontefectc"), ascunsa("idefect"), ascunsa("idpartd"), ascunsa("idpartc"),
            ascunsa("idjurnal"), ascunsa("idcont"), ascunsa("idgest"), ascunsa("idclasif"), ascunsa("idcomanda")};
}

} // namespace

TForm290::TForm290(shell::Services& services, QWidget* parent) : QWidget(parent, Qt::Window), s_(services)
{
    setObjectName(QStringLiteral("TForm290"));
    setWindowTitle(QStringLiteral("Note contabile"));
    ncgrid = new platform::ui::EditableSheet(this, coloane());
    ncgrid->setObjectName(QStringLiteral("ncgrid"));
    // Without this policy the grid would not emit customContextMenuRequested, and the menu
    // connected below would never open.
    ncgrid->setContextMenuPolicy(Qt::CustomContextMenu);
    latimiColoane(ncgrid);
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Adauga"));
    cxButton8 = buton(this, "cxButton8", QStringLiteral("&Salveaza"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("S&terge"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("Curs &BNR"));
    cxButton5 = buton(this, "cxButton5", QStringLiteral("Im&port din Excel(*.xlsx)"));
    cxButton7 = buton(this, "cxButton7", QStringLiteral("&Iesire"));
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {cxButton1, cxButton8, cxButton3, cxButton4, cxButton5})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(cxButton7);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(ncgrid, 1);
    lay->addLayout(jos);
    resize(1100, 500);
    platform::ui::closeOnEscape(this);
    connect(cxButton1, &QPushButton::clicked, this, &TForm290::cxButton1Click);
    connect(cxButton7, &QPushButton::clicked, this, &QWidget::close);
    connect(ncgrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Salveaza configuratia ..."), this, &TForm290::salveazaConfiguratia);
        // For a scrolling view the signal gives the point in viewport coordinates, so the viewport
        // does the mapping; mapping from the grid itself would shift the menu by the headers.
        m.exec(ncgrid->viewport()->mapToGlobal(p));
    });
}

QString TForm290::fisierConfiguratie() const
{
    return QDir(shell::CaleFolderSpecial(shell::FolderSpecial::Documente)).filePath(QStringLiteral("NotaContabilaSimpla.ini"));
}

// Applies the stored layout at each show, so column changes that were not saved can be replaced
// when the window is shown again.
void TForm290::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    QStringList campuri;
    const platform::ui::GridData& d = ncgrid->sheet().data();
    for (int c = 0; c < d.columnCount(); ++c)
        if (d.column(c).offered)
            campuri << d.column(c).field;
    for (const platform::ui::ColumnLayout& c :
         platform::ui::readGridLayout(fisierConfiguratie(), QStringLiteral("NotaContabilaSimpla"), campuri).columns) {
        // Columns are found by field name, so the entries need not come in the order of the grid.
        const int i = d.columnIndex(c.field);
        ncgrid->setColumnHidden(i, !c.visible);
        // A visible column is never made narrower than its title needs: with a hint of 55, a
        // stored width of 30 becomes 55, while 140 stays 140.
        ncgrid->horizontalHeader()->resizeSection(i, std::max(c.width, ncgrid->horizontalHeader()->sectionSizeHint(i)));
    }
}

void TForm290::salveazaConfiguratia()
{
    platform::ui::GridLayout layout;
    const platform::ui::GridData& d = ncgrid->sheet().data();
    // Hidden columns are recorded too, with their visibility false, so that a column the user
    // switched off stays off after loading.
    for (int c = 0; c < d.columnCount(); ++c)
        if (d.column(c).offered)
            layout.columns.append({d.column(c).field, !ncgrid->isColumnHidden(c), ncgrid->horizontalHeader()->sectionSize(c),
                                   ncgrid->horizontalHeader()->visualIndex(c)});
    platform::ui::writeGridLayout(fisierConfiguratie(), QStringLiteral("NotaContabilaSimpla"), layout);
}

// Appends a line and fills the fields that have a neutral value. The document number, date, both
// accounts and valoare are not set here, so they stay as appendRow leaves them for typing.
void TForm290::cxButton1Click()
{
    platform::ui::GridData& d = ncgrid->sheet().data();
    const int r = d.appendRow();
    for (const char* f : {"idjurn", "idjurnal", "iscontPartd", "iscontpartc", "iscontefectd", "iscontefectc", "idefect",
                          "idpartd", "idpartc", "idcont", "idclasif", "idgest", "idcomanda", "valinvaluta", "cursval"})
        d.setValue(r, d.columnIndex(QString::fromLatin1(f)), 0);
    d.setValue(r, d.columnIndex(QStringLiteral("moneda")), QStringLiteral("RON"));
    // These fields get an empty text and not 0 because their columns are of kind Text; idprod is
    // among them despite its name.
    for (const char* f : {"denjurnal", "denpartd", "denpartc", "simbolcont", "simbolclasif", "simbolgest", "idprod", "dencont",
                          "denclasif", "dengest", "denprod", "codbare", "mon"})
        d.setValue(r, d.columnIndex(QString::fromLatin1(f)), QString());
    // The values went straight into the grid data, so the sheet is reset once, after the line is
    // complete, to make the view show it.
    ncgrid->sheet().reset();
}

} // namespace ledger
