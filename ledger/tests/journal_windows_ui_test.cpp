// The journal's windows on a company with November 2024: a note composed in the
// note window and saved, found in the general register and the account sheet
// and printed; the line editor's and the grid's checks; the note types.

#include "ledger/tests/journal_fixture.h"
#include "ledger/ui/account_sheet_window.h"
#include "ledger/ui/box_edit.h"
#include "ledger/ui/journal_register_window.h"
#include "ledger/ui/ledger_commands.h"
#include "ledger/ui/note_lines_grid.h"
#include "ledger/ui/note_types_window.h"
#include "ledger/ui/note_window.h"
#include "platform/report/document.h"
#include "platform/testing/test_databases.h"
#include "platform/ui/grid.h"
#include "shell/reports/report_module_set.h"
#include "shell/testing/company_fixture.h"
#include "shell/testing/test_services.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace ledger;
using namespace ledger::test;

namespace {

// Runs the journal windows over a copied company database, typing and clicking as a user would,
// then checks the widgets, the messages and the stored rows. Windows are mostly opened through the
// command registry, which also gives the tests access to them. Two neighbours are replaced: the
// partner picker, which records its call and returns partenerAles, and the print preview, which
// collects the printed text in tiparit. Answers to questions must be prepared before the step that
// asks them.
class JournalWindowsUi : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own copy in its temporary directory, so notes saved by one test do
        // not show in another.
        ts.tg.dgest.setPath(platform::testing::copyDatabase(QStringLiteral("company"), dir));
        ts.tg.dgest.open();
        QStringList luna;
        for (const admin::MonthStatement& st : admin::monthStatements(QStringLiteral("112024"), QString(), false))
            luna << st.sql;
        // The month's tables have to be created before conturileLunii writes into NCONT112024.
        runAll(ts.tg.dgest, luna);
        runAll(ts.tg.dgest, {"insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (1, 'Noiembrie', '11', '2024', 'T')"});
        conturileLunii(ts.tg.dgest, "112024");
        nomenclatoareleNotei(ts.tg.dgest);
        // The context must name the same month as the tables just made, 11 and 2024 for the suffix
        // 112024.
        ts.ctx.LunaCurenta = "11";
        ts.ctx.AnulCurent = "2024";
        ts.ctx.LunaStr = "Noiembrie";
        ts.ctx.NumePrenumeUtilizator = "Ion Pop";
        ts.ctx.CaleSaveConfig = dir.filePath("config");
        ts.ctx.DataFirma.denumire = "Exemplu SRL";
        ts.ctx.DataFirma.codfiscal = "RO123";
        // Every right is granted, so no window is refused for lack of one.
        ts.services.setRightsCheck([](int) { return true; });
        ts.services.setReports(rapoarte.get());
        registerWindows(ts.registry, ts.services);
        // the partner picker of its own area, choosing what the test names
        ts.services.pickers().setOpener("TForm68", [this](int mode) {
            // Each opening is noted as mode:search text, so mode 27 with nothing typed gives
            // "27:".
            alegeri << QStringLiteral("%1:%2").arg(mode).arg(ts.services.pickers().takeSearch("TForm68").text);
            // With partenerAles left at 0 the picker opens but returns no choice, as when a user
            // closes it.
            if (partenerAles) {
                shell::PickedRow r;
                r.set("IDPARTENER", partenerAles);
                r.set("DENUMIRE", numePartener);
                ts.services.pickers().choose("TForm68", mode, {r});
            }
        });
        // The preview hook is shared beyond this object, and its replacement captures this. The
        // old one is kept so that TearDown can put it back before the fixture is gone.
        preview = shell::ArataPrevizualizarea();
        shell::ArataPrevizualizarea() = [this](shell::TForm56& f) {
            auto& pagini = const_cast<platform::report::ReportPages&>(f.Pagini());
            // Clearing at each preview leaves in tiparit the text of the latest print alone.
            tiparit.clear();
            pagini.forEachPage(0, pagini.pageCount() - 1,
                               [this](int, const platform::report::Page& p, const QVector<platform::report::Font>&) {
                                   for (const platform::report::DrawOp& op : p.ops)
                                       if (!op.text.isEmpty())
                                           tiparit << op.text;
                               });
        };
    }
    void TearDown() override { shell::ArataPrevizualizarea() = preview; }

    QString scalar(const QString& sql) { return shell::test::scalar(ts.tg.dgest, sql); }

    // Types into a box and leaves it.
    static void tasteaza(BoxEdit* box, const QString& text)
    {
        // Setting the text is not enough: the windows check and look up a value when the box
        // reports that it was left.
        box->setText(text);
        emit box->left();
    }

    TForm90* notaNoua()
    {
        // ASSERT_EQ cannot be used in a function that returns a value, so a failure here does not
        // stop the test, and callers check the pointer where they need to.
        EXPECT_EQ(ts.registry.runHandler("dxBarLargeButton243Click"), shell::CommandOutcome::Opened);
        return ts.registry.window<TForm90>();
    }

    // Declared before ts and so destroyed after it, which keeps the copied database files in place
    // until the services that use them are gone.
    QTemporaryDir dir;
    shell::TestServices ts;
    // Owned here; the services receive a plain pointer to it.
    std::unique_ptr<shell::ModuleRapoarte> rapoarte = shell::CreeazaModuleRapoarte();
    std::function<void(shell::TForm56&)> preview;
    QStringList alegeri, tiparit;
    int partenerAles = 0;
    QString numePartener;
};

// Follows one note of two lines from typing through saving to the register, the sheet and the
// prints. The later steps read what the earlier ones stored.
TEST_F(JournalWindowsUi, ANoteWrittenInTheWindowIsSavedAndShownByTheRegisterAndTheSheetAndPrints)
{
    TForm90* w = notaNoua();
    ASSERT_TRUE(w);
    w->cxTextEdit1->setText("NC 12");
    w->cxDateEdit1->setDate(QDate(2024, 11, 20));
    tasteaza(w->cxCurrencyEdit1, "5");
    // This id comes back as the last figure of each stored line below.
    EXPECT_EQ(w->idNota(), 5);

    // an expense paid in cash
    tasteaza(w->cxButtonEdit2, "628");
    tasteaza(w->cxButtonEdit3, "5311");
    w->cxCurrencyEdit4->setValue(150);
    w->cxTextEdit4->setText("Transport marfa");
    w->cxButton1->click();
    // a supplier paid in cash: the partner account opens the partner picker at once
    partenerAles = 3;
    // The picker's choice is set after the first line was added, so that line keeps partner 0.
    numePartener = "Alfa Trading SRL";
    tasteaza(w->cxButtonEdit2, "401");
    EXPECT_EQ(alegeri, QStringList{"27:"});
    EXPECT_EQ(w->cxButtonEdit4->text(), "Alfa Trading SRL");
    w->cxCurrencyEdit4->setValue(99.5);
    w->cxTextEdit4->setText("Plata furnizor");
    w->cxButton1->click();
    ASSERT_EQ(w->ncgrid->rowCount(), 2);
    EXPECT_EQ(w->ncgrid->linia(1).contcreditor, "5311");   // the editor keeps what was not cleared
    // 150 + 99.50 = 249.50, shown with a decimal comma.
    EXPECT_TRUE(w->ncgrid->footerText().contains("249,50")) << w->ncgrid->footerText().toStdString();

    ts.mesaje.answer(true);
    w->cxButton8->click();
    EXPECT_FALSE(w->isVisible()) << ts.mesaje.lastText().toStdString();   // closed after the save
    // Each line reads position:debit/credit:amount:debit partner:note type. The cash expense has
    // partner 0, the supplier payment partner 3.
    EXPECT_EQ(scalar("select list(POZITIA||':'||IDCONTD||'/'||IDCONTC||':'||VALOARE||':'||IDPARTD||':'||IDNOTA, ' ') "
                     "from (select * from JURNCONT112024 order by POZITIA)"),
              "1:40/30:150.00:0:5 2:10/30:99.50:3:5");

    // the general journal register lists both lines
    ASSERT_EQ(ts.registry.runHandler("dxBarLargeButton256Click"), shell::CommandOutcome::Opened);
    TForm110* registru = ts.registry.window<TForm110>();
    ASSERT_TRUE(registru);
    EXPECT_EQ(registru->cxGrid2DBTableView2->model().arrangedRows().size(), 2u);

    // the sheet of the cash account: both as credits, the supplier as correspondent partner
    ASSERT_EQ(ts.registry.runHandler("dxBarLargeButton245Click"), shell::CommandOutcome::Opened);
    TForm88* fisa = ts.registry.window<TForm88>();
    ASSERT_TRUE(fisa);
    tasteaza(fisa->cxButtonEdit1, "5311");
    const platform::ui::Grid& g = *fisa->cxGrid1DBTableView1;
    ASSERT_EQ(g.model().arrangedRows().size(), 2u);
    QStringList corespondenti;
    // The entries are sorted after collection, so the check does not depend on the order of the
    // sheet's rows.
    for (int r : g.model().arrangedRows())
        corespondenti << g.value(r, "DENCONT").toString().trimmed() + '/' + g.value(r, "DENUMIRE").toString();
    corespondenti.sort();
    // The correspondent is the account on the other side of each line, and a line without a
    // partner shows a dash.
    EXPECT_EQ(corespondenti.join(' '), "401/Alfa Trading SRL 628/-");
    // 5311 starts at 0 and is credited twice, so its balance is 0 - 150 - 99.50 = -249.50.
    EXPECT_EQ(fisa->cxCurrencyEdit2->text(), "-249,50");

    // the note of the current row prints with every line
    fisa->cxGrid1DBTableView1->positionOnRow(0);
    fisa->TiparesteNota();
    EXPECT_TRUE(tiparit.contains("NOTA DE CONTABILITATE"));
    EXPECT_TRUE(tiparit.contains("Transport marfa"));
    EXPECT_TRUE(tiparit.contains("Plata furnizor"));
    EXPECT_TRUE(tiparit.contains("NC 12"));
    // and the sheet itself
    fisa->TiparesteFisa();
    EXPECT_TRUE(tiparit.contains("5311"));
    EXPECT_TRUE(tiparit.contains("Sold final debitor : -249,50")) << tiparit.join(" | ").toStdString();
    // Questions are the expected messages; anything else in the log would be an error met on the
    // way, so its text is shown.
    for (const auto& m : ts.mesaje.log)
        EXPECT_TRUE(m.question) << m.text.toStdString();   // no error on the way
}

TEST_F(JournalWindowsUi, TheLineEditorRefusesWhatItsRegistersDoNotHold)
{
    TForm90* w = notaNoua();
    ASSERT_TRUE(w);
    w->cxDateEdit1->setDate(QDate(2024, 11, 20));
    // A valid account is entered first, to give the box something to return to when the next one
    // is refused.
    tasteaza(w->cxButtonEdit2, "628");
    tasteaza(w->cxButtonEdit2, "371");   // has analytic accounts: the previous account comes back
    EXPECT_EQ(w->cxButtonEdit2->text(), "628");
    EXPECT_EQ(ts.mesaje.last().text, "Contul introdus are analitice !!!");
    // This box held no account before, so after the refusal it is left empty.
    tasteaza(w->cxButtonEdit3, "999");
    EXPECT_EQ(w->cxButtonEdit3->text(), "");
    EXPECT_EQ(ts.mesaje.last().text, "Contul introdus nu exista  !!!");
    EXPECT_EQ(ts.mesaje.last().titlu, "Note contabile");

    // a partner prefix matching several opens the picker with it; one match fills the box
    tasteaza(w->cxButtonEdit4, "alfa");
    EXPECT_EQ(alegeri, QStringList{"27:alfa"});
    tasteaza(w->cxButtonEdit4, "bet");
    EXPECT_EQ(w->cxButtonEdit4->text(), "Beta SA");
    EXPECT_EQ(w->notaContabila().IdPartenerDebitor, 2);
    tasteaza(w->cxButtonEdit5, "zeta");
    EXPECT_EQ(ts.mesaje.last().titlu, "Nota contabile");
    EXPECT_EQ(ts.mesaje.last().text, "Partenerul introdus nu exista");

    // codes: an order barcode whatever its case; a tax code that does not exist empties silently
    const auto mesajeInainte = ts.mesaje.log.size();
    tasteaza(w->cxButtonEdit9, "CMD-100");
    EXPECT_EQ(w->notaContabila().IdComanda, 9);
    EXPECT_EQ(w->notaContabila().DenumireArticol, "Masa stejar");
    tasteaza(w->cxButtonEdit12, "XYZ");
    EXPECT_EQ(w->cxButtonEdit12->text(), "");
    EXPECT_EQ(ts.mesaje.log.size(), mesajeInainte);

    // the amounts follow the rate: lei from the currency, the currency from the lei
    w->cxLookupComboBox2->setCurrentIndex(w->cxLookupComboBox2->findData("EUR"));
    w->cxCurrencyEdit5->setValue(4.9768);
    w->cxCalcEdit1->setValue(100);
    // setValue stands in for typing, and the confirmation is called by hand: 100 * 4.9768 =
    // 497.68.
    w->sumaInValutaConfirmata();
    EXPECT_DOUBLE_EQ(w->cxCurrencyEdit4->value(), 497.68);
    w->cxCurrencyEdit5->setValue(0);
    // A rate of 0 is replaced by 1, so the lei become 100 * 1 = 100.
    w->cursConfirmat();
    EXPECT_DOUBLE_EQ(w->cxCurrencyEdit5->value(), 1);
    EXPECT_DOUBLE_EQ(w->cxCurrencyEdit4->value(), 100);

    // an empty line is added; the save refuses it by its position
    w->cxButtonEdit2->clear();
    // Leaving the emptied box clears the debit account held for the line, so the add button
    // produces a line without one.
    emit w->cxButtonEdit2->left();
    w->cxButton1->click();
    w->cxButton8->click();
    // The message counts positions from 1, while the grid counts its rows from 0.
    EXPECT_EQ(ts.mesaje.last().text, "La pozitia 1 nu ati introdus  contul debitor !!!!");
    EXPECT_TRUE(ts.registry.window<TForm90>());
    // The refused note is still open, so the answer is prepared for the question asked on closing.
    ts.mesaje.answer(true);
    w->close();
}

// Row 0 is a lei line and row 1 a euro line, because a change of rate moves a different amount on
// each. Unlike the line editor, the cell checks are expected to show no message, which is verified
// once at the end.
TEST_F(JournalWindowsUi, GridCellsAreCheckedSilentlyAndKeepTheAmountsInStep)
{
    TForm90* w = notaNoua();
    ASSERT_TRUE(w);
    LinieNota l = linie(40, "628", 30, "5311", 100);
    // The euro line starts from a copy of this one and is consistent too: 20 * 5 = 100 lei.
    l.cursval = 1.0;
    w->ncgrid->adaugaLinia(l);
    LinieNota e = l;
    e.moneda = "EUR";
    e.valinvaluta = 20;
    e.cursval = 5.0;
    w->ncgrid->adaugaLinia(e);

    w->celulaEditata(0, "contdebitor", "371");   // a parent account: the previous one stays
    EXPECT_EQ(w->ncgrid->linia(0).contdebitor, "628");
    EXPECT_EQ(w->ncgrid->linia(0).idcontd, 40);
    w->celulaEditata(0, "contdebitor", "401");
    EXPECT_EQ(w->ncgrid->linia(0).idcontd, 10);
    // 401 was set up with the partner kind '12' in the chart, so the debit side now requires a
    // partner.
    EXPECT_EQ(w->ncgrid->linia(0).iscontPartd, 1);
    w->celulaEditata(0, "nrjurnal", "9999");     // no journal before: the cell empties
    EXPECT_EQ(w->ncgrid->linia(0).idjurnal, 0);
    EXPECT_TRUE(w->ncgrid->valoare(0, "nrjurnal").isNull());

    // The 100 lei stay fixed and the currency amount becomes 100 / 4 = 25.
    w->celulaEditata(0, "cursval", "4");         // a lei line: the currency amount follows
    EXPECT_DOUBLE_EQ(w->ncgrid->linia(0).valinvaluta, 25);
    // The 20 euro stay fixed and the lei become 20 * 4.5 = 90; the rate is typed with a decimal
    // comma.
    w->celulaEditata(1, "cursval", "4,5");       // a euro line: the lei amount follows
    EXPECT_DOUBLE_EQ(w->ncgrid->linia(1).valoare, 90);
    w->celulaEditata(1, "valinvaluta", "");      // emptied: both amounts 0
    EXPECT_DOUBLE_EQ(w->ncgrid->linia(1).valoare, 0);
    EXPECT_DOUBLE_EQ(w->ncgrid->linia(1).valinvaluta, 0);

    w->celulaEditata(0, "codbare", "Cmd-100");
    EXPECT_EQ(w->ncgrid->linia(0).idcomanda, 9);
    EXPECT_EQ(w->ncgrid->linia(0).denprod, "Masa stejar");

    partenerAles = 1;
    numePartener = "Alfa SRL";
    // Row 0 is made current, as it would be for a user editing that cell, before the picker is
    // brought in.
    w->ncgrid->view()->setCurrentIndex(w->ncgrid->view()->model()->index(0, 0));
    w->celulaEditata(0, "denpartd", "alfa");     // two partners: the picker in mode 30 chooses
    EXPECT_EQ(alegeri.last(), "30:alfa");
    EXPECT_EQ(w->ncgrid->linia(0).idpartd, 1);
    // Checked before the answer for closing is prepared, so it covers the cell edits alone.
    EXPECT_TRUE(ts.mesaje.empty()) << ts.mesaje.lastText().toStdString();
    ts.mesaje.answer(true);
    w->close();
}

TEST_F(JournalWindowsUi, ANoteReopenedFromTheRegisterIsSavedInPlace)
{
    NotaContabila n;
    n.nrDoc = "NC-1";
    n.data = QDate(2024, 11, 5);
    n.linii = {linie(40, "628", 30, "5311", 10, "Prima"), linie(40, "628", 30, "5311", 20, "A doua")};
    // Two transactions are needed, and the initializer below takes the writing one first, then the
    // reading one.
    platform::db::Transaction r(ts.tg.dgest), wr(ts.tg.dgest);
    ts.mesaje.answer(true);
    // The save fills n.idJurnCont, which is later compared with the id held by the window.
    ASSERT_EQ(SalveazaNota(n, {ts.tg.dgest, wr, r, ts.ctx, ts.mesaje}), RezultatSalvare::Salvata);

    ASSERT_EQ(ts.registry.runHandler("dxBarLargeButton256Click"), shell::CommandOutcome::Opened);
    TForm110* registru = ts.registry.window<TForm110>();
    registru->cxGrid2DBTableView2->positionOnRow(0);
    ts.mesaje.answer(true);
    registru->ModificaNota();
    TForm90* w = ts.registry.window<TForm90>();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->modificare(), 3);
    // Keeping the stored id is what makes the next save rewrite this note instead of creating a
    // second one.
    EXPECT_EQ(w->idJurnCont(), n.idJurnCont);
    ASSERT_EQ(w->ncgrid->rowCount(), 2);
    // With the first line gone, the remaining one moves up from position 2 to 1, hence "1:A doua"
    // below.
    w->ncgrid->stergeRandurile({0});
    ts.mesaje.answer(true);
    w->cxButton8->click();
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||OBSERVATII) from JURNCONT112024 where IDJURNCONT=%1")
                         .arg(n.idJurnCont)),
              "1:A doua");
    // the register follows the note window
    EXPECT_EQ(registru->cxGrid2DBTableView2->model().arrangedRows().size(), 1u);
}

TEST_F(JournalWindowsUi, NoteTypesAreKeptAndChosen)
{
    // Built directly and not through the registry, so the test drives its handlers itself.
    TForm59 w(ts.services);
    w.show();
    w.cxTextEdit1->setText("1");
    // 1, 10 and 11 begin with 1
    EXPECT_EQ(w.cxGrid1DBTableView1->model().arrangedRows().size(), 3u);
    // The filter is removed so that it does not hide rows the later steps look for.
    w.cxTextEdit1->clear();

    w.LMDButton1Click();
    w.cxSpinEdit1->setValue(3);                   // taken
    w.cxTextEdit3->setText("Banca in valuta");
    w.LMDButton5Click();
    EXPECT_EQ(ts.mesaje.last().text, "Nota contabila cu nr. 3 exista in baza de date");
    // After a refusal the edit panel stays open with what was typed, so the next attempts correct
    // the number alone. isVisibleTo asks about the panel relative to its window.
    EXPECT_TRUE(w.panou->isVisibleTo(&w));
    w.cxSpinEdit1->setValue(0);
    w.LMDButton5Click();
    EXPECT_EQ(ts.mesaje.last().text, "Introduceti nr. notei ");
    // 12 is neither 0 nor taken, so the same name that was refused twice is now stored.
    w.cxSpinEdit1->setValue(12);
    w.LMDButton5Click();
    EXPECT_FALSE(w.panou->isVisibleTo(&w));
    EXPECT_EQ(scalar("select DENUMIRE from NOMNOTE where NRNOTA=12"), "Banca in valuta");

    // type 10 keeps its name and stays
    w.cxGrid1DBTableView1->positionOn("IDNOTA", 10);
    ts.mesaje.answer(true);
    w.LMDButton2Click();
    EXPECT_TRUE(w.cxTextEdit3->isReadOnly());
    w.LMDButton6Click();
    w.LMDButton3Click();
    EXPECT_EQ(scalar("select count(*) from NOMNOTE where IDNOTA=10"), "1");

    // chosen for the note window (mode 1)
    TForm90* nota = notaNoua();
    w.SeteazaModAlegere(1);
    w.cxGrid1DBTableView1->positionOn("NRNOTA", 12);
    w.AlegeNota();
    EXPECT_EQ(nota->cxCurrencyEdit1->text(), "12");
    // The box shows the number 12, but the window keeps the row's own IDNOTA, which need not be
    // the same.
    EXPECT_EQ(nota->idNota(), scalar("select IDNOTA from NOMNOTE where NRNOTA=12").toInt());
}

} // namespace

namespace {

TEST_F(JournalWindowsUi, TheSheetClearsARestrictedAccountSilentlyAndNarrowsToAPartner)
{
    // Account restrictions are read from the users database, which the fixture does not open; its
    // copy gets its own file name in the directory.
    ts.tg.useri.setPath(platform::testing::copyDatabase(QStringLiteral("users"), dir, QStringLiteral("useri.fdb")));
    ts.tg.useri.open();
    shell::test::run(ts.tg.useri, "insert into DREPTURIPLANCONT (IDUSER, DENCONT) values (5, '5311')");
    // The context takes the id of the user whose restriction on 5311 was just inserted.
    ts.ctx.IdUtilizator = 5;
    NotaContabila n;
    n.nrDoc = "N1";
    n.data = QDate(2024, 11, 5);
    LinieNota a = linie(20, "4111", 40, "628", 100, "Refacturare");
    // The two lines share accounts and differ in partner and amount, so narrowing by partner
    // changes both the row count and the balance.
    a.idpartd = 1;
    LinieNota b = linie(20, "4111", 40, "628", 40, "Refacturare");
    b.idpartd = 2;
    n.linii = {a, b};
    platform::db::Transaction r(ts.tg.dgest), w(ts.tg.dgest);
    ts.mesaje.answer(true);
    ASSERT_EQ(SalveazaNota(n, {ts.tg.dgest, w, r, ts.ctx, ts.mesaje}), RezultatSalvare::Salvata);
    // The question asked by the save is dropped from the log, so that the later emptiness check
    // concerns the sheet alone.
    ts.mesaje.log.clear();

    ASSERT_EQ(ts.registry.runHandler("dxBarLargeButton245Click"), shell::CommandOutcome::Opened);
    TForm88* fisa = ts.registry.window<TForm88>();
    // The account exists, but the restriction makes the sheet empty the box and hold account 0.
    tasteaza(fisa->cxButtonEdit1, "5311");
    EXPECT_EQ(fisa->cxButtonEdit1->text(), "");
    EXPECT_EQ(fisa->idCont(), 0);
    EXPECT_TRUE(ts.mesaje.empty());

    tasteaza(fisa->cxButtonEdit1, "4111");
    EXPECT_EQ(fisa->cxGrid1DBTableView1->model().arrangedRows().size(), 2u);
    // "bet" matches Beta SA alone, so its single debit of 40 remains of the 100 + 40 = 140 on the
    // whole account.
    tasteaza(fisa->cxButtonEdit2, "bet");   // one partner: the sheet narrows to it
    EXPECT_EQ(fisa->idPartener(), 2);
    EXPECT_EQ(fisa->cxGrid1DBTableView1->model().arrangedRows().size(), 1u);
    EXPECT_EQ(fisa->cxCurrencyEdit2->text(), "40,00");
    tasteaza(fisa->cxButtonEdit2, "");      // cleared: the whole account again
    EXPECT_EQ(fisa->cxGrid1DBTableView1->model().arrangedRows().size(), 2u);
    EXPECT_EQ(fisa->cxCurrencyEdit2->text(), "140,00");
}

} // namespace
