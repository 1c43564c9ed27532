// The windows of the month-end runs and the templates on the fixture month:
// the coefficient-K and exchange-difference windows run and post, the note
// from a template is filled from one amount and its partners chosen, the
// template register answers a document's picker mode.

#include "ledger/tests/month_end_fixture.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/ledger_commands.h"
#include "ledger/ui/month_end_exchange_window.h"
#include "ledger/ui/month_end_k_window.h"
#include "ledger/ui/month_end_run_window.h"
#include "ledger/ui/note_template_note_window.h"
#include "ledger/ui/posting_edit_sheet.h"
#include "ledger/ui/posting_template_register_window.h"
#include "platform/ui/grid.h"
#include "shell/testing/test_services.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

using namespace ledger;
using namespace ledger::test;

namespace {

// Runs the windows on the fixture's database by setting their fields and clicking their buttons,
// then reads the month's journal to see what was posted. The windows get their services from ts,
// whose connection opens the same database file the fixture fills. Messages and questions go to
// ts.mesaje, and pickers are answered by functions the test registers, so no person is needed.
class PostingWindowsUi : public MonthEndFixture {
protected:
    void SetUp() override
    {
        // Must run first: the database path and the month copied below come from the base fixture.
        MonthEndFixture::SetUp();
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        // The windows read the month from their own context, so it has to agree with the month the
        // fixture prepared.
        ts.ctx.LunaCurenta = ctx.LunaCurenta;
        ts.ctx.AnulCurent = ctx.AnulCurent;
        ts.ctx.IdLunaCurenta = ctx.IdLunaCurenta;
        ts.ctx.NumePrenumeUtilizator = ctx.NumePrenumeUtilizator;
        // The rate shown by the note window, and the one that splits 119 into 100 and 19.
        ts.ctx.CotaTVALuna = 19;
        // Grants each right asked for, so that no window is held back by the user's rights.
        ts.services.setRightsCheck([](int) { return true; });
        registerWindows(ts.registry, ts.services);
    }
    // Closes the windows' connection before the fixture object is destroyed.
    void TearDown() override { ts.tg.dgest.close(); }

    shell::TestServices ts;
};

TEST_F(PostingWindowsUi, DescarcareaKSeGenereazaSiSeSalveaza)
{
    runAll(t->db, contul("112024", 371, "371.1", "Activ", QString()) + contul("112024", 378, "378", "Pasiv", QString())
                      + contul("112024", 707, "707", "Pasiv", QString()));
    // Ties the store's stock, difference and sales accounts together in one row; the window lists
    // it as its single template.
    runAll(t->db, {"insert into DESCGESTK (ID, DENUMIRE, IDCONTDIF, IDCONTGEST, IDCONTVEN, IDCONTNEEXIG, IDCONTCHET, ISACTIV) "
                   "values (1, 'Magazin', 378, 371, 707, 50, 40, 1)"});
    posteaza(371, 10, 1000);
    posteaza(30, 378, 250);
    posteaza(20, 707, 100);
    TForm140 w(ts.services);
    w.show();
    EXPECT_EQ(w.sabloane->data().rowCount(), 1);
    // Saving before generating is refused with a message. The order the window needs is cxButton1
    // to generate the notes, then cxButton2 to post them.
    w.cxButton2->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Generati notele contabile !!!"));
    w.cxButton1->click();
    EXPECT_EQ(w.note->data().rowCount(), 3);
    w.cxButton2->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Notele au fost generate cu succes !!!"));
    // The three notes shown in the grid become three journal lines of type DGA.
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='DGA'"), 3);
}

TEST_F(PostingWindowsUi, DiferenteleDeCursSeCalculeazaSiSeSalveaza)
{
    runAll(t->db, contul("112024", 765, "765", "Pasiv", QString()) + contul("112024", 5124, "5124.1", "Activ", "0"));
    // Marks 5124 as an account kept in EUR, and gives 765 as the account for favourable
    // differences.
    runAll(t->db, {"insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (5124, 'EUR')",
                   "insert into DIFVALCONST (ID, IDCONT, DENCONT, TIPCONT, IDFORMA) values (1, 765, '765', "
                   "'Diferente favorabile de curs valutar', 1)"});
    // 100 EUR stand in the books at 497.68. At the rate of 5.0 set below they are worth 500.00, so
    // the difference to post is 2.32.
    posteaza(5124, 30, 497.68, "EUR", 100);
    // The window may delete itself when it closes, so it is created on the heap and watched
    // through a QPointer, which turns null by itself. On the stack it would be destroyed twice.
    QPointer<TForm34> w = new TForm34(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_EQ(w->lav->rowCount(), 1);
    EXPECT_EQ(w->lav->text(0, "SIMBOL"), QStringLiteral("EUR"));
    w->lav->setValue(0, "CURS", 5.0);
    w->cxButton1->click();
    ASSERT_EQ(w->diferente->data().rowCount(), 1);
    w->dxEdit1->setText("DIF-11");
    w->cxButton7->click();
    // Tests for null first, since the object may already be gone after the click.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='DIF' and NRDOC='DIF-11' and IDCONTD=5124 and "
                    "IDCONTC=765 and VALOARE=2.32"), 1);
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
}

TEST_F(PostingWindowsUi, InchidereaVeniturilorDinFereastra)
{
    runAll(t->db, contul("112024", 121, "121", "Bifunctional", QString()) + contul("112024", 601, "601", "Activ", QString()));
    // Names 121 as the account that 601 is closed into. The run then posts the balance of 80 as
    // 121/601.
    runAll(t->db, {"update NCONT112024 set CONTINCHIDSOLD=121, RELATIECONT=0 where IDCONT=601"});
    posteaza(601, 30, 80);
    TForm109 w(ts.services);
    w.show();
    w.LMDButton1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(liniile("AUT"), QStringLiteral("121/601:80.00"));
}

TEST_F(PostingWindowsUi, NotaDinSablonPrimesteValorileSiPartenerii)
{
    runAll(t->db, {"insert into SABLONNOTE (IDSABNOTE, DENUMIRE, IDNOTA) values (5, 'Factura', 9)",
                   "insert into PSABLONNOTE (IDSABNOTE, POZITIA, IDCONTD, IDCONTC, FORMULA) values (5, 1, 40, 10, 'Valoare fara TVA')",
                   "insert into PSABLONNOTE (IDSABNOTE, POZITIA, IDCONTD, IDCONTC, FORMULA) values (5, 2, 50, 10, 'Valoare TVA')"});
    // the partner picker answers with partner 3 in the mode asked
    ts.services.pickers().setOpener("TForm68", [this](int mode) {
        shell::PickedRow r;
        r.set("IDPARTENER", 3);
        r.set("DENUMIRE", "Alfa Trading SRL");
        ts.services.pickers().choose("TForm68", mode, {r});
    });
    TForm157 w(ts.services);
    w.show();
    EXPECT_DOUBLE_EQ(w.cxCurrencyEdit3->value(), 19);
    SablonNota s;
    s.idSabNote = 5;
    s.denumire = "Factura";
    s.idNota = 9;
    s.nrNota = "9";
    // Brings in the two lines stored for template 5; their formulas later decide which part of the
    // amount each one gets.
    w.importaSablonul(s);
    ASSERT_EQ(w.lav->rowCount(), 2);
    EXPECT_EQ(w.lav->integer(0, "lavISPARTC"), 1);   // 401 is followed per partner
    // With the rate at 19, an amount of 119 splits into 119 / 1.19 = 100 for the line without VAT
    // and 19 for the VAT line.
    w.cxCurrencyEdit2->setValue(119);
    w.valoareCuTva();
    EXPECT_DOUBLE_EQ(w.lav->value(0, "lavVALOARE").toDouble(), 100);
    EXPECT_DOUBLE_EQ(w.lav->value(1, "lavVALOARE").toDouble(), 19);
    // Mode 22 sets the partner on the credit side, and one choice fills both lines.
    ts.services.pickers().open("TForm68", 22);   // "Partenerul pe credit ..."
    EXPECT_EQ(w.lav->integer(0, "lavIDPARTC"), 3);
    EXPECT_EQ(w.lav->integer(1, "lavIDPARTC"), 3);
    w.cxTextEdit1->setText("F-9");
    w.cxDateEdit1->setText("20.11.2024");
    // Saving asks a question, so the answer has to be ready before the click.
    ts.mesaje.answer(true);
    w.cxButton3->click();
    EXPECT_EQ(count("select count(*) from JURNCONT112024 where TIPDOC='NCD' and NRDOC='F-9' and IDPARTC=3"), 2);
    // the lines stay with values 0, the number and the date are emptied
    EXPECT_EQ(w.lav->rowCount(), 2);
    EXPECT_EQ(w.lav->value(0, "lavVALOARE").toDouble(), 0);
    EXPECT_TRUE(w.cxDateEdit1->text().isEmpty());
}

TEST_F(PostingWindowsUi, RegistrulSabloanelorRaspundeModuluiDocumentului)
{
    runAll(t->db, {"insert into SABLOANE (IDSABLON, CODSABLON, SURSA, DEST, TIPOP) values (1, 'R1 ', '401*', '371*', 'Receptie')",
                   "insert into SABLOANE (IDSABLON, CODSABLON, SURSA, DEST, TIPOP) values (2, 'GOL', '401*', '372*', 'Receptie')",
                   "insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA) values (1, 1, '371*', '401*', 'Valoare fara TVA')"});
    QString ales;
    // Plays the document that asked for a template: it receives the row chosen in mode 1 and keeps
    // its code.
    ts.services.pickers().add("TForm66", 1, [&ales](const shell::PickedRow& r) {
        ales = r.text("CODSABLON");
        return true;
    });
    ASSERT_TRUE(ts.services.pickers().canOpen("TForm66"));
    TForm66 w(ts.services);
    // Set before the window is shown, so that a choice made in it goes to the handler of mode 1.
    w.SeteazaModAlegere(1);
    w.show();
    ASSERT_EQ(w.sabloane->data().rowCount(), 2);
    // a template without lines chooses nothing
    ASSERT_TRUE(w.sabloane->positionOn("IDSABLON", 2));
    w.ValideazaAlegerea();
    // Still empty, which shows that the document's handler was not called.
    EXPECT_TRUE(ales.isEmpty());
    ASSERT_TRUE(w.sabloane->positionOn("IDSABLON", 1));
    w.ValideazaAlegerea();
    // The code was stored with a space at its end and reaches the document without it.
    EXPECT_EQ(ales, QStringLiteral("R1"));
    // the filter on the source, any letter case
    w.optiuni->setCurrentText("Destinatia");
    // Of the two destinations, 371* and 372*, just the second fits the text, so one row is left.
    w.filtru->setText("372");
    EXPECT_EQ(w.sabloane->data().rowCount(), 1);
}

} // namespace
