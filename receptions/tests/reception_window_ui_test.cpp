// The reception window end to end: it opens as a new reception, finds its
// warehouse, takes lines by barcode and from the chosen lots of the stock
// road, recomputes an edited cell and saves.

#include "platform/ui/grid.h"
#include "receptions/tests/reception_fixture.h"
#include "receptions/ui/reception_window.h"
#include "receptions/ui/location_picker_window.h"
#include "receptions/ui/mobile_receptions_window.h"
#include "receptions/ui/receptions_commands.h"
#include "receptions/ui/state_picker_window.h"
#include "shell/commands/stock_choice.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace receptions::test {
namespace {

// Shared by the window tests. It adds what TForm121 and its pickers need on top of
// ReceptionFixture: a rights check that grants everything, the registered windows, a EUR rate for
// today and a user name.
class ReceptionWindowUi : public ReceptionFixture {
protected:
    // The base SetUp runs first, since the lines after it work on ts and on the database through
    // exec.
    void SetUp() override
    {
        ReceptionFixture::SetUp();
        ts.services.setRightsCheck([](int) { return true; });
        receptions::registerWindows(ts.registry, ts.services);
        // The statement inserts or overwrites, matching on symbol and day, so a EUR rate already
        // stored for today does not make it fail. The new reception is expected to show this 4.97
        // in cxCurrencyEdit1.
        exec(QStringLiteral("update or insert into CURSVALNEW (SIMBOL, DATACURS, CURS) values ('EUR', current_date, 4.97) "
                            "matching (SIMBOL, DATACURS)"));
        ts.ctx.SalariatUtilizator = QStringLiteral("Pop Ion");
    }
};

// One long scenario in which each step builds on the one before. The barcode line is index 0 and
// the returned lot is index 1, and the last query expects both in that order.
TEST_F(ReceptionWindowUi, ANewReceptionTakesLinesAndSaves)
{
    // With WA_DeleteOnClose Qt deletes the window once it closes, so the test has no delete and
    // reads only the database after the save.
    auto* w = new TForm121(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SeteazaIsAjustareStoc(0);
    w->SeteazaModificare(1);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->BitBtn5->text(), u"&Salveaza");
    EXPECT_EQ(w->LabeledEdit8->text(), u"AUTO");
    EXPECT_EQ(w->dxEdit7->text(), u"Pop Ion");
    EXPECT_TRUE(w->cxCheckBox3->isChecked());
    // The temporary id has to exist before any line does. The return mode below hands it out as
    // docTmp, which ties work rows to this window.
    EXPECT_FALSE(w->antet().idTemporar.isEmpty());
    // The edit is parsed with the default locale, so the check does not hang on a decimal point or
    // comma.
    EXPECT_DOUBLE_EQ(QLocale().toDouble(w->cxCurrencyEdit1->text()), 4.97);

    // without a warehouse no line
    w->BitBtn2Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati gestiunea depozitul !!!");
    // The start of a name is enough. The lookup fills the id and replaces the typed text with the
    // full name, so both must be checked.
    w->cxButtonEdit2->setText(QStringLiteral("Dep"));
    w->LookupGestiune();
    EXPECT_EQ(w->antet().idGestionar, 1);
    EXPECT_EQ(w->cxButtonEdit2->text(), u"Depozit");
    w->cxButtonEdit1->setText(QStringLiteral("furn"));
    w->LookupFurnizor();
    EXPECT_EQ(w->antet().idFurnizor, 5);

    // an internal barcode with a quantity
    w->dxCurrencyEdit2->setText(QStringLiteral("4"));
    w->cxTextEdit1->setText(QStringLiteral("5940000000017"));
    w->CautaCodIntern();
    ASSERT_EQ(w->linii().size(), 1);
    EXPECT_EQ(w->linii()[0].idprod, u"PIULITA");
    EXPECT_DOUBLE_EQ(w->linii()[0].cantitate, 4);
    // The VAT rate is kept as a fraction: 0.19 stands for 19 %.
    EXPECT_DOUBLE_EQ(w->linii()[0].tvap, 0.19);
    // The barcode edit is emptied after a hit, ready for the next scan.
    EXPECT_TRUE(w->cxTextEdit1->text().isEmpty());
    // Typing the price recomputes the line: 4 pieces at 2.5 give a value of 10. The value is read
    // from the line list and from the grid, since the grid holds its own copy of the cells.
    ASSERT_TRUE(w->editeazaCelula(0, QStringLiteral("pretunit"), QStringLiteral("2.5")));
    EXPECT_DOUBLE_EQ(w->linii()[0].valftva, 10);
    EXPECT_DOUBLE_EQ(w->lav1->value(0, QStringLiteral("valftva")).toDouble(), 10);
    // A negative price is refused, and the false result is how editeazaCelula reports it.
    EXPECT_FALSE(w->editeazaCelula(0, QStringLiteral("pretunit"), QStringLiteral("-1")));

    // a chosen lot of the stock road comes back as a return line with its work row
    const shell::IssueLineMode* returns = ts.services.state<shell::StockChoice>().lineMode(9);
    ASSERT_NE(returns, nullptr);
    shell::PickedRow lot;
    lot.set(QStringLiteral("ID"), 44);
    lot.set(QStringLiteral("IDPROD"), QStringLiteral("SURUB"));
    lot.set(QStringLiteral("DENUMIRE"), QStringLiteral("Surub M8"));
    lot.set(QStringLiteral("UM"), QStringLiteral("buc"));
    lot.set(QStringLiteral("IDUM"), 901);
    lot.set(QStringLiteral("PRETUNITAR"), 2.0);
    lot.set(QStringLiteral("CODBARE"), QStringLiteral("L44"));
    // The lot offers 3 pieces at 2 lei. As a return it enters with a minus: quantity -3, value -3
    // x 2 = -6, and tvaunit -6 x 0.19 = -1.14, which is the VAT of the whole line and not of one
    // piece.
    lot.set(QStringLiteral("CANT"), 3.0);
    const std::optional<shell::IssueLineTarget> target = returns->appendLine(lot);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->docTmp, w->antet().idTemporar);
    // The position counts from zero, so the line after the barcode line is 1.
    EXPECT_EQ(target->position, 1);
    // The work row is known only after the line exists, so it is handed back through the target.
    // It lands in idunic, while the lot's own ID is kept in idindextmp.
    target->setWorkRow(55);
    ASSERT_EQ(w->linii().size(), 2);
    const ReceptionLine& back = w->linii()[1];
    EXPECT_DOUBLE_EQ(back.cantitate, -3);
    EXPECT_DOUBLE_EQ(back.cantdoc, -3);
    EXPECT_DOUBLE_EQ(back.valftva, -6);
    EXPECT_NEAR(back.tvaunit, -1.14, 1e-9);
    EXPECT_EQ(back.idindextmp, 44);
    EXPECT_EQ(back.idunic, 55);
    // a return line's quantity is not typed over
    EXPECT_FALSE(w->editeazaCelula(1, QStringLiteral("cantitate"), QStringLiteral("5")));
    w->BitBtn3Click();   // nothing asked is "Nu"
    ASSERT_EQ(w->linii().size(), 2);

    w->LabeledEdit1->setText(QStringLiteral("F-9"));
    w->dxMaskEdit1->setText(QStringLiteral("2026-12-02"));
    w->dxEdit1->setText(QStringLiteral("5"));
    w->cxCheckBox3->setChecked(false);
    // The answer is prepared before the click, as the save asks its question while the click is
    // still running.
    yes();
    w->BitBtn5Click();
    QApplication::processEvents();
    EXPECT_EQ(count("select count(*) from INDOCTMP where NRDOC = 'F-9'"), 1);
    // list() has no order of its own, so the rows are sorted in the inner select. The barcode line
    // is stored with IDINDEX 0, the return line with lot 44.
    EXPECT_EQ(scalar(QStringLiteral("select list(CANTITATE || ':' || IDINDEX, ' ') from (select * from INART "
                                    "order by POZITIADOCTEMP)")),
              QStringLiteral("4.0000:0 -3.0000:44"));
}

// Saves a reception, loads it again by its id and saves a changed quantity, to prove that the
// second save updates the stored line and does not add another.
TEST_F(ReceptionWindowUi, ASavedReceptionClosesTheWindowAndReopensForModification)
{
    // No WA_DeleteOnClose here: the window must outlive its own closing so that isVisible can be
    // asked, and it is deleted by hand below.
    auto* w = new TForm121(ts.services);
    w->SeteazaModificare(1);
    w->show();
    // The ids and their texts are set side by side, because no lookup runs here to keep them in
    // step.
    w->SeteazaIdGestionar(1);
    w->cxButtonEdit2->setText(QStringLiteral("Depozit"));
    w->SeteazaIdFurnizor(5);
    w->cxButtonEdit1->setText(QStringLiteral("Furnizor SRL"));
    ReceptionLine l = line(QStringLiteral("SURUB"), 2, 3);
    w->adaugaLinie(l);
    w->LabeledEdit1->setText(QStringLiteral("F-10"));
    w->dxMaskEdit1->setText(QStringLiteral("2026-12-02"));
    w->dxEdit1->setText(QStringLiteral("6"));
    w->cxCheckBox3->setChecked(false);
    yes();
    w->BitBtn5Click();
    EXPECT_FALSE(w->isVisible());
    // The query has no condition. It works because the save above leaves a single document in
    // INDOCTMP.
    const int id = scalar(QStringLiteral("select IDDOCTMP from INDOCTMP")).toInt();
    ASSERT_NE(id, 0);
    delete w;

    TForm121 again(ts.services);
    ASSERT_TRUE(again.IncarcaReceptia(id));
    again.show();
    EXPECT_EQ(again.BitBtn5->text(), u"&Modifica");
    EXPECT_EQ(again.LabeledEdit1->text(), u"F-10");
    ASSERT_EQ(again.linii().size(), 1);
    // A loaded line carries the id of its stored row. A zero here would mark it as a new line.
    EXPECT_NE(again.linii()[0].idstocuri, 0);
    ASSERT_TRUE(again.editeazaCelula(0, QStringLiteral("cantitate"), QStringLiteral("5")));
    yes();
    again.BitBtn5Click();
    // The quantity went from 2 to 5 and the row count stays 1, so the row was changed in place.
    EXPECT_EQ(scalar(QStringLiteral("select CANTITATE from INART")), QStringLiteral("5.0000"));
    EXPECT_EQ(count("select count(*) from INART"), 1);
}

} // namespace
} // namespace receptions::test

namespace receptions::test {
namespace {

// Covers the commands that start from the focused line or work on the whole list: copying an
// account, storing it as the item's default and spreading an amount.
TEST_F(ReceptionWindowUi, PopupCommandsChangeEveryLine)
{
    TForm121 w(ts.services);
    w.SeteazaModificare(1);
    w.show();
    w.SeteazaIdGestionar(1);
    w.adaugaLinie(line(QStringLiteral("SURUB"), 1, 300));
    w.adaugaLinie(line(QStringLiteral("PIULITA"), 1, 700));
    // The focused row is the source of the copy and the item whose account is stored later, so it
    // is fixed before either command.
    w.lav1->positionOnRow(0);
    ASSERT_TRUE(w.editeazaCelula(0, QStringLiteral("dengestcont"), QStringLiteral("371")));
    EXPECT_FALSE(w.editeazaCelula(1, QStringLiteral("dengestcont"), QStringLiteral("999")));
    w.copiazaLaToate(QStringLiteral("Toatecuaceeasigestcont1"));
    EXPECT_EQ(w.linii()[1].idgestcont, account371);
    EXPECT_EQ(w.linii()[1].dengestcont, u"371");

    w.Salveazagestiuneacontabilacaimplicitpentrureceptiileviitoare1Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Operatiune realizata cu succes ");
    EXPECT_EQ(scalar(QStringLiteral("select IDPROD || '|' || IDGESTIUNE || '|' || CONTRECEPTIE from CONTARIPRODUSE")),
              QStringLiteral("SURUB|1|") + QString::number(account371));

    // spreading 100 over 300 and 700 lei
    w.cxButton54Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti Valoare de repartizat");
    w.cxCurrencyEdit5->setText(QStringLiteral("100"));
    w.cxRadioButton1->setChecked(true);
    w.cxButton54Click();
    EXPECT_DOUBLE_EQ(w.linii()[0].valftva, 330);
    EXPECT_DOUBLE_EQ(w.linii()[1].valftva, 770);
    EXPECT_DOUBLE_EQ(w.lav1->value(1, QStringLiteral("pretunit")).toDouble(), 770);
}

// A NIR number of the NIR register brings its document and supplier; an unknown one nothing.
TEST_F(ReceptionWindowUi, ANirNumberOfTheRegisterFillsTheDocumentAndTheSupplier)
{
    // The document number is stored with a trailing space and 88 is typed below with a leading
    // one, so the test also covers trimming on both sides.
    exec(QStringLiteral("insert into RECEPTII (IDDOC, NRDOC, NRNIR, ANUL, IDPARTENER, PARTENER) "
                        "values (1, 'FX-7 ', '88', 2026, 5, 'Furnizor SRL')"));
    TForm121 w(ts.services);
    w.SeteazaModificare(1);
    w.show();
    // The unknown number goes first, while the document edit is still empty. After a hit, an empty
    // edit could no longer prove that nothing was filled in.
    w.dxEdit1->setText(QStringLiteral("89"));
    w.LookupNir();
    EXPECT_TRUE(w.LabeledEdit1->text().isEmpty());
    w.dxEdit1->setText(QStringLiteral(" 88"));
    w.LookupNir();
    EXPECT_EQ(w.LabeledEdit1->text(), u"FX-7");
    EXPECT_EQ(w.cxButtonEdit1->text(), u"Furnizor SRL");
    EXPECT_EQ(w.antet().idFurnizor, 5);
}

// The location filter matches the start of the full code, not the name; the
// choice and an item's state go into the focused reception line.
TEST_F(ReceptionWindowUi, LocationAndStatePickersWriteIntoTheFocusedLine)
{
    // Location 11 has A1 at the start of its code and location 12 has it only as its name, so a
    // filter on the name would find the wrong one.
    exec(QStringLiteral("insert into LOCATII (IDLOCATIE, DENLOCATIE, PARINTE, AMPRENTA) values (11, 'Raft', 0, 'A1-R2-P3')"));
    exec(QStringLiteral("insert into LOCATII (IDLOCATIE, DENLOCATIE, PARINTE, AMPRENTA) values (12, 'A1', 0, 'B7')"));
    // POZITIA runs against the ID, which shows which of the two orders the list. The spaces around
    // Zincat must be gone once it reaches the line.
    exec(QStringLiteral("insert into STARIARTICOLE (ID, IDPROD, DENUMIRE, POZITIA) values (1, 'SURUB', ' Zincat ', 2)"));
    exec(QStringLiteral("insert into STARIARTICOLE (ID, IDPROD, DENUMIRE, POZITIA) values (2, 'SURUB', 'Brut', 1)"));
    TForm121 w(ts.services);
    w.SeteazaModificare(1);
    w.show();
    w.adaugaLinie(line(QStringLiteral("SURUB"), 1, 1));

    // The picker receives the services and no pointer to w. Its mode decides where the choice
    // goes, so w must be open with a line in focus.
    TForm179 locations(ts.services);
    locations.SeteazaModAlegere(1);
    locations.show();
    locations.dxEdit1->setText(QStringLiteral("a1"));
    ASSERT_EQ(locations.grid->data().rowCount(), 1);
    locations.ValidareLocatie();
    EXPECT_EQ(w.linii()[0].locatia, u"A1-R2-P3");
    EXPECT_EQ(w.linii()[0].idlocatie, 11);
    // a mode nobody registered chooses nothing
    TForm179 other(ts.services);
    other.SeteazaModAlegere(0);
    other.show();
    other.ValidareLocatie();
    EXPECT_TRUE(other.isVisible());

    TForm388 states(ts.services);
    states.ModAlegere = 1;
    states.IdProd = QStringLiteral("SURUB");
    states.show();
    ASSERT_EQ(states.grid->data().rowCount(), 2);
    EXPECT_EQ(states.grid->value(0, QStringLiteral("DENUMIRE")).toString(), u"Brut");
    // Row 1 is Zincat, since Brut has the lower POZITIA and comes first.
    states.grid->positionOnRow(1);
    states.ValideazaStarea();
    EXPECT_EQ(w.linii()[0].stare, u"Zincat");
}

// Scanned rows: listed for the supplier while free, taken as lines and held
// for this window, released again when their line is deleted; closing the
// window drops its work rows.
TEST_F(ReceptionWindowUi, MobileReceptionsBecomeLinesAndAreReleasedByTheirDeletion)
{
    // Three rows for three cases: row 1 is free and belongs to supplier 5, row 2 is free but
    // belongs to supplier 6, and row 3 belongs to supplier 5 with no mark at all.
    exec(QStringLiteral("insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, CODBARELOT, CODBAREEXTERN, "
                        "REVIZIE, ISPRELUAT) values (1, 'SURUB', 8, 5, 'LOT1', 'EXT1', 'B', 0)"));
    exec(QStringLiteral("insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, ISPRELUAT) "
                        "values (2, 'PIULITA', 3, 6, 0)"));
    exec(QStringLiteral("insert into RECEPTIICODBARE (ID, IDPROD, CANTITATE, IDPARTENER, ISPRELUAT) "
                        "values (3, 'PIULITA', 3, 5, null)"));
    auto* w = new TForm121(ts.services);
    w->SeteazaModificare(1);
    w->show();
    w->SeteazaIdFurnizor(5);
    // The temporary id is the key under which the window holds scanned rows and work rows, so the
    // picker and the queries below use the same value.
    const QString key = w->antet().idTemporar;
    {
        TForm848 m(ts.services);
        m.SeteazaModAlegere(1);
        m.SeteazaIdPartener(5);
        m.SeteazaCodOperator(key);
        // The chosen row comes back through this callback as a finished line. The 4.5 is the rate
        // it must carry in cursvalutar.
        m.setTarget([w](const ReceptionLine& l) { w->adaugaLinie(l); }, 4.5);
        m.show();
        ASSERT_EQ(m.cxGrid2DBTableView2->data().rowCount(), 1);
        m.cxCheckBox1->setChecked(true);
        m.dxEdit1->setText(QStringLiteral("p"));
        // every supplier's free rows whose code starts so; a row whose mark is NULL is not free
        ASSERT_EQ(m.cxGrid2DBTableView2->data().rowCount(), 1);
        EXPECT_EQ(m.cxGrid2DBTableView2->value(0, QStringLiteral("ID")).toInt(), 2);
        m.dxEdit1->clear();
        m.cxCheckBox1->setChecked(false);
        // The filters were changed for the check above, so the list is read again for supplier 5
        // alone before row 0 is taken.
        m.InterogareReceptii();
        m.cxGrid2DBTableView2->positionOnRow(0);
        m.ValideazaAlegerea();
    }
    ASSERT_EQ(w->linii().size(), 1);
    const ReceptionLine& l = w->linii()[0];
    EXPECT_EQ(l.idReceptMobile, 1);
    EXPECT_DOUBLE_EQ(l.cantitate, 8);
    EXPECT_DOUBLE_EQ(l.cursvalutar, 4.5);
    EXPECT_EQ(l.codbarec, u"LOT1");
    EXPECT_EQ(l.codbarefurn, u"EXT1");
    EXPECT_EQ(l.revizie, u"B");
    EXPECT_EQ(scalar(QStringLiteral("select CODOPERATOR from RECEPTIICODBARE where ID = 1")), key);

    // held by this window: not listed for it again, still listed for another
    TForm848 again(ts.services);
    again.SeteazaModAlegere(1);
    again.SeteazaIdPartener(5);
    again.SeteazaCodOperator(key);
    again.InterogareReceptii();
    EXPECT_EQ(again.cxGrid2DBTableView2->data().rowCount(), 0);
    again.SeteazaCodOperator(QStringLiteral("ALTA"));
    again.InterogareReceptii();
    EXPECT_EQ(again.cxGrid2DBTableView2->data().rowCount(), 1);

    yes();
    w->BitBtn3Click();
    EXPECT_TRUE(w->linii().isEmpty());
    // A released row has a NULL holder, and coalesce turns that into a word the test can compare.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(CODOPERATOR, 'liber') from RECEPTIICODBARE where ID = 1")),
              QStringLiteral("liber"));

    // A work row is planted under the window's key, so closing has something to drop. The window
    // is deleted by hand afterwards.
    exec(QStringLiteral("insert into IESTMP (IDDOCTMP, IDUNIC, IDPROD, CANTITATE) values ('%1', 901, 'SURUB', 0)").arg(key));
    w->close();
    EXPECT_EQ(count("select count(*) from IESTMP"), 0);
    delete w;
}

} // namespace
} // namespace receptions::test
