// The register window on a real database: it lists the stored receptions of
// the month, opens one in the reception window with its returns held again,
// blocks its stock from the popup and deletes it after asking.

#include "platform/ui/grid.h"
#include "receptions/tests/preview_capture.h"
#include "receptions/tests/reception_fixture.h"
#include "receptions/barcode_labels.h"
#include "receptions/ui/barcode_labels_window.h"
#include "receptions/ui/reception_centraliser_window.h"
#include "receptions/ui/reception_files_window.h"
#include "receptions/ui/reception_register_window.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"
#include "platform/ui/grid_tree_view.h"
#include "receptions/ui/reception_window.h"
#include "receptions/ui/receptions_commands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

namespace receptions::test {
namespace {

// Tests built on this store receptions through the real save and then drive the windows, which
// read them back from the database. What a window shows and what the tables hold can therefore be
// checked against each other.
class ReceptionRegisterWindowUi : public ReceptionFixture {
protected:
    void SetUp() override
    {
        ReceptionFixture::SetUp();
        // Grants whatever right number is asked for, so no test here stops on a missing right. The
        // attached files test depends on it to see the invoice in the list too.
        ts.services.setRightsCheck([](int) { return true; });
        receptions::registerWindows(ts.registry, ts.services);
    }
    // Saves one reception and returns the key that the save wrote into its header. The yes is
    // given first because save asks for confirmation while it runs. Failure is reported with
    // EXPECT, since ASSERT cannot be used in a function that returns a value, so the caller goes
    // on with whatever key the header holds.
    int stored(const QString& nr, QList<ReceptionLine> lines)
    {
        Reception r = reception(nr);
        // December 2026 is also the period the save tests expect on a bookkeeping note whose
        // document is dated 2026-03-05. The working month thus does not follow the document date,
        // and a reception must be dated inside it to be among the month's rows.
        r.header.dinData = QStringLiteral("2026-12-03");
        r.lines = std::move(lines);
        yes();
        EXPECT_EQ(save(r), SaveOutcome::Saved) << ts.mesaje.lastText().toStdString();
        return r.header.idDocTmp;
    }
};

TEST_F(ReceptionRegisterWindowUi, ListsModifiesBlocksAndDeletesReceptions)
{
    const int first = stored(QStringLiteral("F-1"), {line(QStringLiteral("SURUB"), 10, 2)});
    // A return is a line with a negative quantity that names the lot it takes from. That key
    // exists once the first reception is saved, so it is read back below before the second one is
    // stored.
    ReceptionLine back = line(QStringLiteral("SURUB"), -3, 2);
    {
        // The block ends this transaction before the second save starts. The first reception has a
        // single line, so the query can meet one lot.
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        q.setRawSql("select ID from INART where IDDOCTMP = " + QString::number(first).toUtf8());
        q.execute();
        back.idindextmp = q.field(0).asInt();
    }
    const int second = stored(QStringLiteral("F-2"), {line(QStringLiteral("PIULITA"), 5, 1), back});

    auto* w = new TForm120(ts.services);
    // close() deletes the window through the event loop, so w must not be used after the close at
    // the end of the test.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 2);
    EXPECT_EQ(w->cxGrid2DBTableView1->currentValue(QStringLiteral("DENPART")).toString(), u"Furnizor SRL");
    // NRDOC holds texts such as F-1, so its footer counts the rows instead of adding them: two
    // receptions give "2".
    EXPECT_EQ(w->cxGrid2DBTableView1->footerText(w->cxGrid2DBTableView1->data().columnIndex(QStringLiteral("NRDOC"))),
              QStringLiteral("2"));

    // the focused reception's return is held again under the reception window's new key
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), second));
    // The line grid follows the focused reception: the second one has the PIULITA line and the
    // return, hence 2 rows.
    EXPECT_EQ(w->cxGrid1DBTableView1->data().rowCount(), 2);
    yes();
    w->LMDButton2Click();
    TForm121* r = ts.registry.window<TForm121>();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->LabeledEdit1->text(), u"F-2");
    // The line of -3 is held as a positive 3, under the temporary key of the window just opened
    // and not under the stored reception's key.
    EXPECT_EQ(count("select count(*) from IESTMP where CANTITATE = 3 and IDDOCTMP = '" + r->antet().idTemporar + "'"), 1);
    EXPECT_NE(r->linii()[1].idunic, 0);
    r->close();
    QApplication::processEvents();

    // the first reception's lot is returned by the second: it cannot go
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), first));
    w->LMDButton3Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Documentul nu poate fi sters deorece sunt efectuate iesiri ");

    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), second));
    w->findChild<QAction*>(QStringLiteral("blocheazaReceptii"))->trigger();
    // Both lots of the reception are blocked, the one of the return line included.
    EXPECT_EQ(count("select count(*) from INART where BLOCAT = 1 and IDDOCTMP = " + QString::number(second)), 2);

    // A declined question must leave both receptions in place; the same click after a yes removes
    // the second.
    ts.mesaje.answer(false);
    w->LMDButton3Click();
    EXPECT_EQ(count("select count(*) from INDOCTMP"), 2);
    yes();
    w->LMDButton3Click();
    EXPECT_EQ(ts.mesaje.last().text, u"Sigur sterg documentul F-2 din baza de date");
    EXPECT_EQ(count("select count(*) from INDOCTMP where IDDOCTMP = " + QString::number(second)), 0);
    // Of the three delete clicks, one refused, one declined and one confirmed, the last alone
    // leaves a log row.
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI where OPERATIE = 'Stergere'"), 1);
    // The test asks for no refresh, so the register must have dropped the row by itself after the
    // delete.
    EXPECT_EQ(w->cxGrid2DBTableView1->data().rowCount(), 1);
    w->close();
}

TEST_F(ReceptionRegisterWindowUi, TheNoteAndTheBarcodeLabelsReachThePreview)
{
    const int id = stored(QStringLiteral("F-3"), {line(QStringLiteral("SURUB"), 10, 2, account371),
                                                  line(QStringLiteral("PIULITA"), 4, 1, account371)});
    PreviewCapture previzualizare(ts.services);
    // A reference to the captured list, which keeps growing: the first check compares it whole and
    // so fixes the order of the reports, while the later one looks at the last entry.
    QStringList& vazute = previzualizare.seen;
    auto* w = new TForm120(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->cxGrid2DBTableView1->positionOn(QStringLiteral("IDDOCTMP"), id));
    w->TiparesteNir();
    w->LMDButton9Click();
    EXPECT_EQ(vazute, (QStringList{"1 rnir", "1 rnirobv"})) << ts.mesaje.lastText().toStdString();

    // the label window takes the lots with a barcode; 2 labels of the first and 1 of the second
    TForm169 e(ts.services);
    {
        platform::db::Transaction tr(ts.tg.dgest);
        e.adaugaRanduri(receptionBarcodes(tr, {id}));
    }
    e.show();
    QApplication::processEvents();
    ASSERT_EQ(e.lav1->data().rowCount(), 2);
    EXPECT_EQ(e.formatAles(), LabelFormat::Sheet44);   // no setting: 44 a sheet
    e.nrCoduri->setText(QStringLiteral("2"));
    // The button writes the count from nrCoduri to the focused row, so row 0 is focused first and
    // gets 2 labels.
    e.lav1->positionOnRow(0);
    e.cxButton1Click();
    // Edits the cell through the model, as a grid editor would. A negative count is accepted by
    // setData but kept as 0. Index 7 must stay the nrcoduri column, which the next line reads by
    // name.
    EXPECT_TRUE(e.lav1->model().setData(e.lav1->model().index(1, 7), QStringLiteral("-3")));
    EXPECT_EQ(e.lav1->value(1, QStringLiteral("nrcoduri")).toInt(), 0);
    EXPECT_TRUE(e.lav1->model().setData(e.lav1->model().index(1, 7), QStringLiteral("1")));
    e.SalveazaCodBare();
    // One row is written per label: 2 for the first lot and 1 for the second give 3.
    EXPECT_EQ(count("select count(*) from PRINTCODBARE where IDOPERATOR = 7"), 3);
    EXPECT_EQ(vazute.last(), QStringLiteral("1 rcodb"));
    // This window lives on the stack, so it must not get WA_DeleteOnClose as the others do.
    e.close();

    // the centraliser lists the month's lots and marks one for quality control
    auto* c = new TForm335(ts.services);
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->show();
    QApplication::processEvents();
    EXPECT_EQ(c->cxGrid2DBTableView1->data().rowCount(), 2);
    c->filtru->setText(QStringLiteral("piu"));
    c->optiuneFiltru->setCurrentIndex(4);   // "Denumire articol"
    c->InterogarePozitii();
    ASSERT_EQ(c->cxGrid2DBTableView1->data().rowCount(), 1);
    c->nrRnc->setText(QStringLiteral("0"));
    c->salveazaRnc();
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti nr. RNC-ului!");
    // The comma is read as the decimal sign and the number is rounded, not cut: 2,6 is stored as
    // 3. Together with the flag the lot reads T3, and switching the control off resets it to F0.
    c->nrRnc->setText(QStringLiteral("2,6"));
    c->salveazaRnc();
    EXPECT_EQ(scalar("select USECTC || NRRNC from INART where IDPROD = 'PIULITA'"), QStringLiteral("T3"));
    c->dezactiveazaCtc();
    EXPECT_EQ(scalar("select USECTC || NRRNC from INART where IDPROD = 'PIULITA'"), QStringLiteral("F0"));
    c->close();

    ts.services.setReports(nullptr);
    w->close();
}

TEST_F(ReceptionRegisterWindowUi, CustodyAndQualityReportsAreWrittenAsPdfFilesIntoTheFolder)
{
    for (const char* nr : {"C-1", "C-2", "C-3"})
        stored(QString::fromLatin1(nr), {line(QStringLiteral("SURUB"), 2, 1, account371)});
    const auto rapoarte = shell::CreeazaModuleRapoarte();
    // The services get a bare pointer while rapoarte keeps ownership, so the pointer is taken back
    // before the test ends and the modules are destroyed.
    ts.services.setReports(rapoarte.get());
    QTemporaryDir dir;
    auto* w = new TForm120(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    // One file is written for each selected reception, so all three rows are selected.
    w->cxGrid2DBTableView1->view()->selectAll();
    w->caleCustodie->setText(dir.path());
    w->nrProces->setText(QStringLiteral("12"));
    w->dataPv->setText(QStringLiteral("01.12.2026"));
    // With no depositor named, the call stops at its message. It uses up no number either: the
    // next call still starts at 12.
    w->salveazaCustodie();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati sau introduceti deponentul !!!");
    w->deponent->setText(QStringLiteral("Alfa SRL"));
    w->reprezentantDeponent->setText(QStringLiteral("Ion"));
    w->reprezentantDepozitar->setText(QStringLiteral("Maria"));
    w->salveazaCustodie();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"PV_custodie_nr_12.pdf", "PV_custodie_nr_13.pdf", "PV_custodie_nr_14.pdf"}));
    // The field is left at the last number used: three receptions from 12 on give 12, 13 and 14,
    // not the next free 15.
    EXPECT_EQ(w->nrProces->text(), u"14");

    // one quality report per reception, the receptions marked as listed
    w->cale->setText(dir.path());
    w->arataDocumente(2);
    w->marcheazaListat->setChecked(true);
    w->genereazaPvCalitate();
    // The custody reports lie in the same folder; the pattern asks for a dash after PV_C, which
    // keeps PV_custodie_nr_12.pdf and its like out of the count.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("PV_C-*.pdf")}, QDir::Files).size(), 3);
    EXPECT_EQ(count("select count(*) from INDOCTMP where STATUS = 'PV generat'"), 3);
    ts.services.setReports(nullptr);
    w->close();
}

TEST_F(ReceptionRegisterWindowUi, DroppedFilesAreStoredLinkedToTheMarkedLotsAndListedByTheFilesRegister)
{
    QTemporaryDir dir;
    // The documents database is a copy inside dir, which is deleted with its content when the test
    // ends. That is why dbDoc is closed as the last step.
    ts.tg.dbDoc.setPath(platform::testing::copyDatabase(QStringLiteral("documents"), dir));
    ts.tg.dbDoc.open();
    const int id = stored(QStringLiteral("D-1"), {line(QStringLiteral("SURUB"), 3, 1, account371),
                                                  line(QStringLiteral("PIULITA"), 2, 1, account371)});
    QFile cert(dir.filePath(QStringLiteral("cert.pdf"))), factura(dir.filePath(QStringLiteral("factura.pdf")));
    for (QFile* f : {&cert, &factura}) {
        ASSERT_TRUE(f->open(QIODevice::WriteOnly));
        f->write("%PDF-1.4");
        f->close();
    }
    auto* w = new TForm120(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    QApplication::processEvents();
    // only the first lot stays marked
    const int marcare = w->lc->data().columnIndex(QStringLiteral("MARCARE"));
    // Lots start out marked, and attaching links the files to the marked ones. Clearing row 1
    // leaves the SURUB lot as the target.
    w->lc->data().setValue(1, marcare, 0);
    // The type is taken from the combo box when files are attached, so it is set before each call.
    w->tipDocument->setCurrentText(QStringLiteral("Certificat de calitate"));
    w->ataseazaFisiere({cert.fileName()});
    w->tipDocument->setCurrentText(QStringLiteral("Factura"));
    w->ataseazaFisiere({factura.fileName()});
    EXPECT_EQ(w->fisiere->data().rowCount(), 2);   // all rights: the invisible invoice too
    EXPECT_EQ(scalar("select ISFISIER from INDOCTMP where IDDOCTMP = " + QString::number(id)), QStringLiteral("X"));
    // A null mark is turned into a dash because LIST skips nulls: without it the result would be a
    // bare X and would not show that the second lot stayed unmarked.
    EXPECT_EQ(scalar("select list(coalesce(MARCARE, '-')) from (select MARCARE from INART where IDDOCTMP = " +
                     QString::number(id) + " order by POZITIADOCTEMP)"),
              QStringLiteral("X,-"));

    // the files register lists each link; deleting one removes the file and unmarks the lot
    exec(QStringLiteral("update INART set MARCARE = 'X'"));
    TForm602 f(ts.services);
    f.show();
    QApplication::processEvents();
    // Two files, each linked to the one marked lot, make two rows.
    ASSERT_EQ(f.grid->data().rowCount(), 2);
    ASSERT_TRUE(f.grid->positionOn(QStringLiteral("NUMEFISIER"), QStringLiteral("cert.pdf")));
    yes();
    f.BitBtn3Click();
    EXPECT_EQ(f.grid->data().rowCount(), 1);
    EXPECT_EQ(count("select count(*) from INART where MARCARE = 'X' and IDPROD = 'SURUB'"), 0);
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI where MODUL = 'Receptii cantitative fisier'"), 1);
    f.close();
    w->close();
    ts.tg.dbDoc.close();
}

} // namespace
} // namespace receptions::test
