// The import windows in use: each opened by its command, reading a fixture
// workbook (or a pasted sheet) into its grid and saving its rows, down to the
// database; the pickers hand their choice back into the focused row.

#include "item_fixture.h"

#include "catalog/tests/import_workbook.h"
#include "catalog/ui/card_grid.h"
#include "catalog/ui/item_import_window.h"
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/partner_import_sheet.h"
#include "catalog/ui/partner_import_window.h"
#include "catalog/ui/partner_item_code_excel_window.h"
#include "catalog/ui/partner_item_codes_import_window.h"
#include "catalog/ui/purchase_price_import_window.h"
#include "platform/ui/grid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using catalog::test::ImportWorkbook;

// Drives the import windows as a user would: a command opens the window, a workbook or pasted text
// fills its grid, cells are edited, and the save is checked in the database. Windows are opened
// through the shell's registry and found there by type. Questions are answered from a scripted
// queue, so answers must be queued before the click that asks. A picker is modal, so the code that
// works it must be scheduled before the edit that opens it.
class ImportWindowsUi : public catalog::test::ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Points the ini file into the test's directory, so settings kept there stay with this
        // test.
        ts.ctx.CaleIni = dir.filePath(QStringLiteral("korvane.ini"));
        // Both names begin with "Metal", which makes that text ambiguous, while "Metali" and
        // "Metalica" can only mean partner 11. The tests below depend on this overlap.
        run({"insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Metalica SRL')",
             "insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Metalurgica SA')"});
    }

    template <typename W>
    W& deschide(const char* handler)
    {
        // EXPECT is used here because the fatal ASSERT macros only compile in functions returning
        // void, and this one returns a reference.
        EXPECT_EQ(ts.registry.runHandler(QLatin1String(handler)), shell::CommandOutcome::Opened);
        W* w = ts.registry.window<W>();
        EXPECT_TRUE(w && w->isVisible());
        return *w;
    }

    // Runs `inside` on the modal picker the shell opens next.
    template <typename P>
    void inPicker(const std::function<void(P&)>& inside)
    {
        // The zero timer fires once an event loop runs, which is the picker's own modal loop, so
        // this must be called before the action that opens the picker. The callback is captured by
        // value because inPicker has returned by then.
        QTimer::singleShot(0, [inside] {
            auto* p = qobject_cast<P*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            inside(*p);
            // Closes a picker that the callback left open; otherwise its modal loop would keep the
            // test waiting.
            if (p->isVisible())
                p->reject();
        });
    }
};

TEST_F(ImportWindowsUi, TheItemRegisterOpensTheItemImportUnderItsRight)
{
    auto& registru = deschide<catalog::TForm67>("dxBarLargeButton2Click");
    ASSERT_TRUE(registru.aImportExcel->isEnabled());
    // Refuses only operation 1314. The right is consulted when the action is triggered: the action
    // was enabled beforehand, yet no window opens until the right is given back.
    ts.services.setRightsCheck([](int op) { return op != 1314; });
    registru.aImportExcel->trigger();
    EXPECT_EQ(ts.registry.window<catalog::TForm963>(), nullptr);
    ts.services.setRightsCheck([](int) { return true; });
    registru.aImportExcel->trigger();
    ASSERT_NE(ts.registry.window<catalog::TForm963>(), nullptr);
    EXPECT_TRUE(ts.registry.window<catalog::TForm963>()->isVisible());
}

TEST_F(ImportWindowsUi, ItemImportReadsEditsAndSavesItsRowsAndKeepsItsColumns)
{
    // The rows mix cases on purpose: a lower-case code of an existing item beside a new code, a
    // numeric price beside the text "2,5", and a supplier name, "Metal", that fits two partners.
    const QString cale = ImportWorkbook({"Cod", "Denumire", "UM", "Furnizor", "Pret", "Baza"},
                                        {{"a100", "Surub nou", "buc", "Metalica", 10, "Pret in RON"},
                                         {"N-1", "Nou", "cutie", "Metal", "2,5", "Pret in EURO"}})
                             .write(dir.filePath("articole.xlsx"));
    auto& w = deschide<catalog::TForm963>("dxBarLargeButton927Click");
    // Maps each field to its sheet column. TipArticol is left out deliberately, as later checks
    // need one field without a column.
    const char* litere[][2] = {{"CodArticol", "A"}, {"DenArticol", "B"}, {"UmArt", "C"}, {"Furnizor", "D"},
                               {"pret", "E"}, {"BazaPret", "F"}};
    for (const auto& [sel, litera] : litere)
        w.selector(QLatin1String(sel))->setCurrentText(QLatin1String(litera));

    w.LMDButton5Click();
    EXPECT_EQ(ts.mesaje.lastText(), " Selectati fisierul !");
    w.caleFisier->setText(cale);
    w.LMDButton5Click();
    ASSERT_EQ(w.dev->rowCount(), 2);
    // The code "a100" is read as "A100" and flagged as an existing item.
    EXPECT_EQ(w.dev->text(0, "devCodArticol"), "A100");
    EXPECT_EQ(w.dev->valoare(0, "devIscodArticol").toInt(), 1);
    EXPECT_NE(w.dev->valoare(1, "devidpartener").toInt(), 0) << "two partners contain it: the first one";

    // the supplier typed into a row: one partner by its beginning
    w.dev->item(1, w.dev->coloana("devFurnizor"))->setText(QStringLiteral("metali"));
    EXPECT_EQ(w.dev->text(1, "devFurnizor"), "Metalica SRL");
    EXPECT_EQ(w.dev->valoare(1, "devidpartener").toInt(), 11);

    // a cleared cell has no value, a cell read empty has one
    EXPECT_FALSE(w.randuri()[0].tipArticol.isNull());
    w.dev->item(0, w.dev->coloana("devDen"))->setText(QString());
    EXPECT_TRUE(w.randuri()[0].denumire.isNull());
    // Puts the name back, because the save below is expected to write "Surub nou" to the item.
    w.dev->item(0, w.dev->coloana("devDen"))->setText(QStringLiteral("Surub nou"));

    // Both answers are queued before the click and taken in the order the questions come.
    ts.mesaje.answer(true);   // units missing from the list
    ts.mesaje.answer(true);   // "Sigur salvez  articolele ?"
    w.cxButton1Click();
    EXPECT_EQ(w.dev->text(0, "devStatus"), "Succes");
    EXPECT_EQ(w.dev->text(1, "devStatus"), "Succes");
    EXPECT_EQ(scalar("select DENUMIRE || '/' || COSTPRESTABILIT from PRODUSE where IDPROD = 'A100'"), "Surub nou/10.0000");
    // The supplier is the one picked by the typed edit, not the first match from loading. The unit
    // "cutie" is not in the list, and the item is saved with unit id 0.
    EXPECT_EQ(scalar("select FURNIZOR || '/' || IDUM || '/' || PRETIMPLICIT from PRODUSE where IDPROD = 'N-1'"),
              "Metalica SRL/0/Pret in EURO");

    // a file that is no workbook: the reader's message, the rows stay
    QFile text(dir.filePath("nu-e-excel.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Cod;Denumire\n");
    // Closing the file flushes the text to disk before the window tries to read it.
    text.close();
    w.caleFisier->setText(text.fileName());
    // Emptied so that the size check counts only the messages of this one failed load.
    ts.mesaje.log.clear();
    w.LMDButton5Click();
    ASSERT_EQ(ts.mesaje.log.size(), 1u);
    EXPECT_EQ(ts.mesaje.last().titlu, "Import Excel");
    EXPECT_FALSE(ts.mesaje.lastText().isEmpty());
    EXPECT_EQ(w.dev->rowCount(), 2);

    // the letters come back with the next window
    w.close();
    // Lets events left pending by the close run before the same command opens the window again.
    QCoreApplication::processEvents();
    auto& din = deschide<catalog::TForm963>("dxBarLargeButton927Click");
    EXPECT_EQ(din.selector("BazaPret")->currentText(), "F");
    // A field that had no column comes back blank rather than with a default letter.
    EXPECT_EQ(din.selector("TipArticol")->currentText(), "");
    EXPECT_EQ(din.PozitieImport->value(), 2);
}

TEST_F(ImportWindowsUi, PartnerItemCodesArePairedThroughTheItemPickerAndSaved)
{
    const QString cale = ImportWorkbook({"Cod", "Denumire"}, {{"K-1", "Surub client"}, {"K-2", "Piulita client"}})
                             .write(dir.filePath("coduri.xlsx"));
    auto& w = deschide<catalog::TForm961>("dxBarLargeButton925Click");
    // Run before a kind of code is chosen, to show that this is asked for ahead of the partner and
    // the file.
    w.Procesare();
    EXPECT_EQ(ts.mesaje.lastText(), " Selectati tipul coduri clienti sau coduri furnizori !");
    w.cxRadioButton2->setChecked(true);
    w.cxButtonEdit1->setText(QStringLiteral("Metalica"));
    // Completes the typed beginning to the full partner name and fixes the id, here 11, that the
    // saved codes will carry.
    w.ValideazaPartener();
    EXPECT_EQ(w.idPartener(), 11);
    EXPECT_EQ(w.cxButtonEdit1->text(), "Metalica SRL");
    w.caleFisier->setText(cale);
    w.Procesare();
    ASSERT_EQ(w.dev->rowCount(), 2);
    // Once rows are loaded the kind of code can no longer be switched, since the rows were read
    // for the chosen kind.
    EXPECT_FALSE(w.cxRadioButton1->isEnabled());

    // "A10" names two items: the register opens on them, searching by code
    inPicker<catalog::TForm67>([](catalog::TForm67& p) {
        EXPECT_EQ(p.caut->text(), "A10");
        ASSERT_TRUE(p.sqlart->positionOn(QStringLiteral("IDPROD"), QStringLiteral("A101")));
        p.AlegeArticolul();
    });
    w.dev->item(0, w.dev->coloana("devCodArticol"))->setText(QStringLiteral("A10"));
    EXPECT_EQ(w.dev->text(0, "devCodArticol"), "A101");
    EXPECT_EQ(w.dev->text(0, "devDenumire"), "Surub M10x50");

    ts.mesaje.answer(true);
    w.Salveaza();
    // The row joins all the steps: item A101 from the picker, partner 11 from the validated name,
    // K-1 from the sheet, and position 1.
    EXPECT_EQ(scalar("select IDPROD || '/' || IDPARTENER || '/' || CODEXTERN || '/' || POZITIA from CODURIEXTERNE"),
              "A101/11/K-1/1");
    EXPECT_FALSE(w.isVisible()) << "the save closes the window";
}

TEST_F(ImportWindowsUi, PartnersAreCreatedFromTheLoadedSheet)
{
    const QString cale = ImportWorkbook({"Cod fiscal", "Denumire"}, {{"RO1", "Alfa SRL"}, {"", "Fara cod"}})
                             .write(dir.filePath("parteneri.xlsx"));
    auto& w = deschide<catalog::TForm614>("dxBarLargeButton561Click");
    ASSERT_TRUE(w.incarcaFisier(cale));
    // Row 0 of the loaded sheet holds the captions, so row 1 is Alfa SRL. The table takes
    // ownership of the new item, and the import reads this edited cell rather than the file.
    w.foaie->setItem(1, 0, new QTableWidgetItem(QStringLiteral("RO1-corectat")));
    w.Procesare();
    // The sheet has three rows: captions, Alfa SRL and Fara cod. A count of 2 with the captions
    // included means that the row with an empty fiscal code was not counted.
    EXPECT_EQ(w.lImportati->text(), "Parteneri importati  :2") << "the caption row is data too";
    EXPECT_EQ(ts.mesaje.lastText(), "Gata ");
    EXPECT_EQ(scalar("select CODFISC from PARTENERI where DENUMIRE = 'Alfa SRL'"), "RO1-corectat");
}

TEST_F(ImportWindowsUi, PastedRowsAreCheckedAndImportedAsPurchaseHistory)
{
    auto& w = deschide<catalog::TForm613>("dxBarLargeButton560Click");
    // The paste starts at the current cell, so that cell has to be set first.
    w.foaieVerificare->setCurrentCell(0, 0);
    // Lines end in CR LF here and in a plain LF in the price paste below. The last line break adds
    // no empty row, as the two results show.
    w.foaieVerificare->lipeste(QStringLiteral("A100\tSurub M8x40\r\nZZ\tNimic\r\n"));
    w.VerificaArticoleClick();
    ASSERT_EQ(w.rezultat->rowCount(), 2);
    EXPECT_EQ(w.rezultat->item(1, 5)->text(), "Articol Lipsa");

    w.foaiePreturi->setCurrentCell(0, 0);
    // Each line starts with a tab, which leaves the first column empty and puts the item code in
    // the second. The unknown code ZZ is not imported, so the count is 1.
    w.foaiePreturi->lipeste(QStringLiteral("\tA100\t2\t3\tMetalica\n\tZZ\t1\t1\tX\n"));
    w.ImportClick();
    EXPECT_EQ(w.lImportate->text(), "Articole importate: 1");
    EXPECT_EQ(scalar("select IDPROD || '/' || FURNIZOR || '/' || OPERATOR from ISTORICACHIZITII"), "A100/Metalica/Ion Pop");
}

TEST_F(ImportWindowsUi, CodesAreMatchedPricedAndAppliedToTheItems)
{
    // Gives A100 a weight of 2, a price of 10 and supplier 11, and adds a catalogue price of 8
    // from partner 12, so each price source can be told from the other by its number.
    run({"update PRODUSE set GREUTATE = 2, PRETIMPLICIT = 'Pret in RON', COSTPRESTABILIT = 10, FURNIZOR = 'Metalica SRL' "
         "where IDPROD = 'A100'",
         "insert into PRETCATALOG (IDPARTENER, IDPROD, PRETINLEI, EURO, BAZAPRET) values (12, 'A100', 8, 0, 'Pret in RON')"});
    const QString cale = ImportWorkbook({"Cod", "Cant"}, {{"a100", "3.5"}, {"NU", 1}}).write(dir.filePath("lista.xlsx"));
    auto& w = deschide<catalog::TForm577>("dxBarLargeButton928Click");
    EXPECT_EQ(w.tipImport(), 0);
    EXPECT_EQ(w.cxComboBox1->currentText(), "Cod articol Korvane");
    w.cxButtonEdit10->setText(cale);
    // The exchange rate. It must be set before the load, which uses it to work out the euro price,
    // and it is later written to the item as CURSVALUTAR.
    w.dxCurrencyEdit2->setValue(5);
    w.LMDButton5Click();
    ASSERT_EQ(w.randuri().size(), 2u);
    EXPECT_EQ(w.dev->text(0, "devStatus"), "Succes");
    EXPECT_EQ(w.dev->text(1, "devStatus"), "Lipsa articol");
    const catalog::RandCodImport& r = w.randuri()[0];
    EXPECT_EQ(r.idPartener, 11) << "the default supplier found by its name";
    // The text "3.5" is read as a quantity, giving 3.5 x 10 = 35 RON. The euro price is 10 / 5 =
    // 2, and the price per kilogram is 10 / 2 = 5.
    EXPECT_EQ(r.valRon, 35.0);
    EXPECT_EQ(r.pretEur, 2.0);
    EXPECT_EQ(r.pretRonKg, 5.0);

    // the best catalogue price instead
    w.cxCheckBox1->setChecked(true);
    // Prices row 0 again under the new setting: 8 from Metalurgica SA replaces the item's own 10
    // from Metalica SRL, in the grid row only. The action below is what writes it to the item.
    w.AplicaPret(0);
    EXPECT_EQ(w.randuri()[0].pretRon, 8.0);
    EXPECT_EQ(w.randuri()[0].furnizor, "Metalurgica SA");

    w.Aplicapreturisifurnizorcapreturiimpliciteinantecalcul1->trigger();
    EXPECT_EQ(scalar("select COSTPRESTABILIT || '/' || FURNIZOR || '/' || IDPRETIMPLICIT || '/' || CURSVALUTAR from PRODUSE "
                     "where IDPROD = 'A100'"),
              "8.0000/Metalurgica SA/0/5.0000");
    w.Aplicapreturisifurnizorimplicitinachizitii1->trigger();
    EXPECT_EQ(ts.mesaje.lastText(), "Selectati clientul ! ") << "the unmatched row has no supplier";
    // No catalogue row was added, not even for the first row, which does have a supplier.
    EXPECT_EQ(scalar("select count(*) from PRETCATALOG"), "1");
}

} // namespace
