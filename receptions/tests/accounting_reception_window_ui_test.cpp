// The accounting reception window end to end: a new reception typed into its
// header and grids and saved, then opened again for modification and saved.

#include "ledger/tests/partner_balances_service.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_tree_view.h"
#include "receptions/tests/accounting_reception_fixture.h"
#include "receptions/ui/accounting_reception_window.h"
#include "receptions/ui/supplier_advances_window.h"
#include "shell/testing/test_services.h"
#include "shell/ui/alert_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace receptions::test {
namespace {

// Gives the window a working set of services on top of the base fixture: the data service opened
// on the fixture's database path, the user and month context, and the states for open items,
// posting and balances. What the window saves can then be read back through t->db.
class AccountingReceptionWindowUi : public AccountingReceptionFixture {
protected:
    // The base SetUp goes first, since the rest works on t. The context month, 11 of 2024, matches
    // the dates typed in the tests and the chart table NCONT112024 that one of them adds to.
    void SetUp() override
    {
        AccountingReceptionFixture::SetUp();
        ts.tg.dgest.setPath(t->path);
        ts.tg.dgest.open();
        ts.ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ts.ctx.LunaCurenta = QStringLiteral("11");
        ts.ctx.AnulCurent = QStringLiteral("2024");
        ts.ctx.CotaTVALuna = 19;
        ts.ctx.DataFirma.isplatitor = true;
        ts.services.state<shell::PartideDeschise>() = treasury::test::partideDeschise();
        ts.services.state<shell::PostareDocumente>() = ledger::test::postareDocumente(ts.tg.dgest);
        ts.services.state<shell::SolduriPartener>() = ledger::test::solduriPartener();
        admin::test::runAll(t->db, {QStringLiteral("update NCONT set FELCONT='F' where IDCONT=10")});
    }

    // Writes a cell through the grid's model with EditRole, as an editor does, so the grid's
    // lookups and recalculation run; setting a field in receptia() skips them. A refused entry
    // fails the test, so a case that expects a refusal calls setData itself. The ASSERT leaves
    // this helper, not the calling test.
    static void tasteaza(platform::ui::Grid* g, int row, const char* field, const QString& text)
    {
        const int col = g->data().columnIndex(QLatin1String(field));
        ASSERT_GE(col, 0) << field;
        EXPECT_TRUE(g->model().setData(g->model().indexOfDataRow(row, col), text, Qt::EditRole)) << field;
    }

    shell::TestServices ts;
};

TEST_F(AccountingReceptionWindowUi, ANewReceptionIsTypedSavedAndModified)
{
    auto* w = new TForm30(ts.services);
    // The window is deleted once it closes; the QPointer taken before the save relies on this to
    // tell whether it closed.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The result is an empty reception to be saved: the button reads Salveaza, and a temporary
    // document id exists before anything is typed.
    w->SeteazaModificare(1);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->BitBtn5->text(), u"&Salveaza");
    EXPECT_FALSE(w->receptia().idDocTmp.isEmpty());

    w->LabeledEdit1->setText(QStringLiteral("F-200"));
    for (QLineEdit* e : {w->cxDateEdit2, w->MaskEdit1, w->dxMaskEdit2})
        e->setText(QStringLiteral("08.11.2024"));
    w->dxEdit1->setText(QStringLiteral("12"));
    w->cxButtonEdit1->setText(QStringLiteral("alfa"));
    // setText() does not emit editingFinished, so the lookup is called by hand. It matches the
    // lower-case fragment and puts the full name in the field.
    w->LookupFurnizor();
    EXPECT_EQ(w->cxButtonEdit1->text(), u"Alfa SRL");
    w->cxButtonEdit3->setText(QStringLiteral("401"));
    w->LookupContFurnizor();
    w->cxButtonEdit2->setText(QStringLiteral("Dep"));
    w->LookupGestiune();
    EXPECT_EQ(w->receptia().idGestionar, 3);

    w->BitBtn2->click();
    EXPECT_TRUE(w->cxButtonEdit2->isReadOnly());   // the warehouse stays with its goods
    // Assigned directly, which recomputes nothing, so it comes before quantity and price: their
    // edits then give 10 x 12.5 = 125 net and 148.75 with 19% VAT.
    w->receptia().marfuri[0].tva = tva19();
    tasteaza(w->receptii, 0, "idprod", QStringLiteral("A1"));
    tasteaza(w->receptii, 0, "gestcont", QStringLiteral("371"));
    tasteaza(w->receptii, 0, "cantitate", QStringLiteral("10"));
    tasteaza(w->receptii, 0, "pretinregum", QStringLiteral("12.5"));
    EXPECT_EQ(w->receptii->value(0, QStringLiteral("denumirearticol")).toString(), u"Surub");
    // a line's own purchase VAT code, looked up with its journals; an unknown one is refused
    tasteaza(w->receptii, 0, "rCodLista", QStringLiteral("a26"));
    EXPECT_EQ(w->receptia().marfuri[0].tva.codLista, u"A26");
    EXPECT_EQ(w->receptia().marfuri[0].tva.idJurnalTva, 7);
    const int col = w->receptii->data().columnIndex(QStringLiteral("rCodLista"));
    EXPECT_FALSE(w->receptii->model().setData(w->receptii->model().indexOfDataRow(0, col), QStringLiteral("ZZ9"), Qt::EditRole));
    w->receptia().marfuri[0].tva = tva19();
    EXPECT_DOUBLE_EQ(w->receptia().marfuri[0].valctva, 148.75);
    // the focused line's location and state come back from their pickers
    registerAccountingReceptionPickers(ts.services);
    shell::PickedRow locatie;
    locatie.set(QStringLiteral("IDLOCATIE"), 4);
    locatie.set(QStringLiteral("AMPRENTA"), QStringLiteral("R1-P2"));
    // choose() hands over a row as if it had been picked, so the pickers have to be registered
    // before it.
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm179"), 10, {locatie}));
    shell::PickedRow stare;
    // The spaces must be trimmed before the state reaches the line.
    stare.set(QStringLiteral("DENUMIRE"), QStringLiteral(" Nou "));
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm388"), 2, {stare}));
    EXPECT_EQ(w->receptii->value(0, QStringLiteral("lav2LOCATIA")).toString(), u"R1-P2");
    EXPECT_EQ(w->receptia().marfuri[0].idlocatie, 4);
    EXPECT_EQ(w->receptia().marfuri[0].stare, u"Nou");
    EXPECT_EQ(w->LabeledEdit2->text(), QLocale().toString(148.75, 'f', 2));

    w->adaugaServ->click();
    w->receptia().servicii[0].tva = tva19();
    tasteaza(w->lav, 0, "lavSERVICIU", QStringLiteral("Transport"));
    tasteaza(w->lav, 0, "contconsum", QStringLiteral("628"));
    // No quantity is typed for the service, yet its 20 must reach the net total: 125 + 20 = 145.
    tasteaza(w->lav, 0, "lavPRETUNITAR", QStringLiteral("20"));
    // the management account by its symbol; an unknown one empties the cell and its id
    admin::test::runAll(t->db, {QStringLiteral("insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (5, 'G1', 'Transport')")});
    // Unlike the unknown VAT code, this entry is accepted by the model, and the cell and its id
    // are then cleared together, so no id stays behind without its symbol.
    tasteaza(w->lav, 0, "contgest", QStringLiteral("ZZ"));
    EXPECT_TRUE(w->receptia().servicii[0].contgest.isEmpty());
    EXPECT_EQ(w->receptia().servicii[0].idcontgest, 0);
    tasteaza(w->lav, 0, "contgest", QStringLiteral("G1"));
    EXPECT_EQ(w->receptia().servicii[0].idcontgest, 5);
    EXPECT_EQ(w->LabeledEdit3->text(), QLocale().toString(145.0, 'f', 2));

    // paid at once in cash, split on a treasury category
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (4, 'MARF', 'Marfa', 'Plati')")});
    // setChecked() emits toggled but not clicked, unlike the click() in the payment tabs test. The
    // amount is typed below, and its 50 is less than the document's total.
    w->cxCheckBox2->setChecked(true);
    w->cxTextEdit1->setText(QStringLiteral("C9"));
    w->cxDateEdit1->setText(QStringLiteral("08.11.2024"));
    w->cxCurrencyEdit2->setText(QStringLiteral("50"));
    w->cxButtonEdit5->setText(QStringLiteral("5311"));
    // The account and category lookups are not called here. The stored row still has to show 74, 4
    // and 76, so the typed text must be enough to find the ids.
    w->cxButtonEdit15->setText(QStringLiteral("marf"));
    // paid by card through the card account
    w->cxCheckBox8->setChecked(true);
    w->cxButtonEdit14->setText(QStringLiteral("3511"));

    // Turns null when the window is destroyed, which is how a completed save shows; if the window
    // stays open, the last message is printed.
    QPointer<TForm30> guard(w);
    // The answers are prepared before the click, because the questions come up while click() is
    // still running.
    for (int i = 0; i < 5; ++i)
        ts.mesaje.answer(true);
    w->BitBtn5->click();
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull()) << ts.mesaje.lastText().toStdString();
    // Goods of 125 and a service of 20 make 145.00; the VAT is 23.75 + 3.80 = 27.55. The 12 is the
    // number typed in dxEdit1.
    EXPECT_EQ(randuri("select NRDOC, VALFTVA, VALTVA, NRNIR from INDOC"), "F-200:145.00:27.55:12");
    const int id = scalar("select IDDOC from INDOC").toInt();
    // One payment of 50 with one category line for the whole amount; 74 is account 5311 and 76 is
    // the card account 3511.
    EXPECT_EQ(randuri("select o.VALOARE, o.IDCONTC, t.IDCATEGORIE, t.CURENT, o.ISPLATACARD, o.IDCONTCARD from OPERATIUNICASA o "
                      "join TREZORERIEPOZ t on t.IDDOCTREZ=o.IDDOC"), "50.00:74:4:50.00:1:76");

    // A second window loads the document by its id, so what it shows comes from the database and
    // not from the first window's memory.
    auto* m = new TForm30(ts.services);
    m->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(m->IncarcaReceptia(id, ModReceptie::Modificare));
    m->show();
    QApplication::processEvents();
    EXPECT_EQ(m->BitBtn5->text(), u"&Modifica");
    EXPECT_EQ(m->LabeledEdit1->text(), u"F-200");
    ASSERT_EQ(m->receptii->data().rowCount(), 1);
    EXPECT_EQ(m->lav->value(0, QStringLiteral("contgest")).toString(), u"G1");
    // a stored lot something was issued from keeps its line
    admin::test::runAll(t->db, {QStringLiteral("insert into OUTART (ID, IDINDEX, IDDOC, IDPROD, CANTITATE) values (950, %1, 0, 'A1', 1)")
                                    .arg(m->receptia().marfuri[0].idstoc)});
    // The delete button works on the current row, so the row is set first. The OUTART record
    // points to this lot's idstoc, which is enough to refuse the deletion and keep the line.
    m->receptii->positionOnRow(0);
    m->BitBtn3->click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Articolul nu poate fi sters deoarece sunt efectuate iesiri !!!");
    ASSERT_EQ(m->receptia().marfuri.size(), 1);
    // Removed so that the change of quantity below runs on a lot without issues.
    admin::test::runAll(t->db, {QStringLiteral("delete from OUTART where ID=950")});
    tasteaza(m->receptii, 0, "cantitate", QStringLiteral("8"));
    for (int i = 0; i < 5; ++i)
        ts.mesaje.answer(true);
    QPointer<TForm30> guard2(m);
    m->BitBtn5->click();
    QApplication::processEvents();
    EXPECT_TRUE(guard2.isNull()) << ts.mesaje.lastText().toStdString();
    // A single row must come back: 8 x 12.5 = 100 replaces the saved 125, and no second row is
    // left for the old quantity.
    EXPECT_EQ(randuri("select CANTITATE, VALOARE from INART where IDDOC=" + QString::number(id)), "8.0000:100.0000");
    EXPECT_EQ(scalar("select count(*) from NCTEMP"), "0");   // the window's scratch rows went with it
}

// "Plati efectuate" takes the payment orders chosen in their register and edits
// their amounts; "Plata document" validates its partner, accounts, note and category.
TEST_F(AccountingReceptionWindowUi, ThePaymentTabsTakeTheirPickersAndLookups)
{
    // The lookups below rest on these rows: partner 3 gets cash account 74, 512 joins the month's
    // chart as a parent account so that it can be refused, and note number 15 leads to id 5. The
    // matching clause lets the last statement work whether or not that note exists.
    admin::test::runAll(t->db, {QStringLiteral("update PARTENERI set IDCONTCASAPLATA=74 where IDPARTENER=3"),
                                QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                                               "values (79, '512', 5, 51, 0, 0, 1, 'P')"),
                                QStringLiteral("update or insert into NOMNOTE (IDNOTA, NRNOTA) values (5, 15) matching (IDNOTA)")});
    auto* w = new TForm30(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SeteazaModificare(1);
    w->show();
    QApplication::processEvents();
    registerAccountingReceptionPickers(ts.services);
    shell::Pickers& p = ts.services.pickers();
    // the payment term and the due date follow each other from the document date
    w->cxDateEdit2->setText(QStringLiteral("08.11.2024"));
    // Counted in days from 08.11.2024: 15 gives 23.11, and in the other direction 28.11 gives 20.
    // setText() alone would not signal the end of editing, so editingFinished is emitted by hand.
    w->cxCurrencyEdit1->setText(QStringLiteral("15"));
    emit w->cxCurrencyEdit1->editingFinished();
    EXPECT_EQ(w->dxDateEdit1->text(), u"23.11.2024");
    w->dxDateEdit1->setText(QStringLiteral("28.11.2024"));
    emit w->dxDateEdit1->editingFinished();
    EXPECT_EQ(w->cxCurrencyEdit1->text(), u"20");
    // goods lines need the warehouse first
    w->BitBtn2->click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati gestiunea /depozitul ...");
    EXPECT_TRUE(w->receptia().marfuri.isEmpty());

    // an order in lei without a rate, picked twice: two rows at rate 1
    shell::PickedRow op;
    for (const auto& [camp, v] : {std::pair<const char*, QVariant>{"NROP", "OP-7"}, {"DATA", QDate(2024, 11, 4)}, {"VALOARE", 500},
                                  {"REZOLVAT", 100}, {"RAMASDEREZOLVAT", 400}, {"IDDOC", 9}, {"IDPART", 1}, {"BENEFICIAR", "Alfa SRL"}})
        op.set(QLatin1String(camp), v);
    ASSERT_TRUE(p.choose(QStringLiteral("TForm278"), 1, {op}));
    ASSERT_TRUE(p.choose(QStringLiteral("TForm278"), 1, {op}));
    ASSERT_EQ(w->receptia().plati.size(), 2);
    // This refers into the list, so it is read here, before rows are removed.
    const RandPlata& rand = w->receptia().plati[0];
    EXPECT_EQ(rand.simbolMoneda, u"RON");
    EXPECT_DOUBLE_EQ(rand.curs, 1);
    EXPECT_DOUBLE_EQ(rand.valinvaluta, 400);
    EXPECT_DOUBLE_EQ(rand.justificat, 100);
    tasteaza(w->plati, 1, "platicursvalutar", QStringLiteral("2"));
    tasteaza(w->plati, 1, "plativalinvaluta", QStringLiteral("150"));
    // 150 x 2 = 300 lei; clearing the rate below makes it 1, so the lei fall to 150.
    EXPECT_DOUBLE_EQ(w->receptia().plati[1].opercurenta, 300);
    tasteaza(w->plati, 1, "platicursvalutar", QString());
    EXPECT_DOUBLE_EQ(w->receptia().plati[1].opercurenta, 150);
    // "Sterge" asks first and removes only the selected row
    w->plati->positionOnRow(0);
    // Refusing the question must keep both rows. After agreeing, the row left has 150, which shows
    // that the one with 400 went.
    ts.mesaje.answer(false);
    w->cxButton2->click();
    EXPECT_EQ(w->receptia().plati.size(), 2);
    ts.mesaje.answer(true);
    w->cxButton2->click();
    ASSERT_EQ(w->receptia().plati.size(), 1);
    EXPECT_DOUBLE_EQ(w->receptia().plati[0].opercurenta, 150);

    // "Plata receptie" opens its tab with the reception's totals
    w->receptia().marfuri << marfa("A1", 10, 10);
    w->cxCheckBox2->click();
    EXPECT_TRUE(w->justFactNir->isTabEnabled(w->justFactNir->count() - 1));
    EXPECT_EQ(w->justFactNir->currentIndex(), w->justFactNir->count() - 1);
    EXPECT_EQ(w->cxCurrencyEdit2->text(), QLocale().toString(119.0, 'f', 2));

    // accounts of the month's chart: unknown and parent ones are refused and the last valid one stays
    const struct {
        const char* text;
        const char* mesaj;
        int id;
        const char* ramas;
    } conturi[] = {
        {"5311", nullptr, 74, "5311"},
        {"9999", "Contul introdus nu exista in baza de date !!!", 74, "5311"},
        {"512", "Contul introdus nu este analitic !!!", 74, "5311"},
        {"", nullptr, 0, ""},
    };
    for (const auto& c : conturi) {
        // Emptied so that lastText() cannot return a message from the case before.
        ts.mesaje.log.clear();
        w->cxButtonEdit5->setText(QLatin1String(c.text));
        w->LookupContPlata(w->cxButtonEdit5);
        EXPECT_EQ(w->receptia().plata.idContTrezorerie, c.id) << c.text;
        EXPECT_EQ(w->cxButtonEdit5->text(), QLatin1String(c.ramas)) << c.text;
        EXPECT_EQ(ts.mesaje.lastText(), c.mesaj ? QString::fromLatin1(c.mesaj) : QString()) << c.text;
    }
    // the corresponding partner brings its own cash account
    w->cxButtonEdit4->setText(QStringLiteral("depo"));
    // The last case above left the account empty with id 0, so the 74 and 5311 checked here come
    // from partner 3.
    w->LookupPartenerPlata();
    EXPECT_EQ(w->receptia().plata.idPartener, 3);
    EXPECT_EQ(w->cxButtonEdit5->text(), u"5311");
    EXPECT_EQ(w->receptia().plata.idContTrezorerie, 74);
    w->cxButtonEdit4->setText(QStringLiteral("nimeni"));
    w->LookupPartenerPlata();
    EXPECT_EQ(ts.mesaje.lastText(), u"Partenerul introdus nu exista");
    // card and transfer accounts from the chart picker; the note and the category by their codes
    shell::PickedRow cont;
    cont.set(QStringLiteral("IDCONT"), 76);
    cont.set(QStringLiteral("DENCONT"), QStringLiteral("3511"));
    ASSERT_TRUE(p.choose(QStringLiteral("TForm33"), 264, {cont}));
    ASSERT_TRUE(p.choose(QStringLiteral("TForm33"), 265, {cont}));
    EXPECT_EQ(w->receptia().plata.idContCard, 76);
    EXPECT_EQ(w->cxButtonEdit11->text(), u"3511");
    w->cxCurrencyEdit3->setText(QStringLiteral("15"));
    w->LookupNotaPlata();
    EXPECT_EQ(w->receptia().plata.idNota, 5);
    // An unknown note number does not fall back to the last valid one, as accounts do: the id
    // drops to 0 and the field shows 0.
    w->cxCurrencyEdit3->setText(QStringLiteral("16"));
    w->LookupNotaPlata();
    EXPECT_EQ(w->receptia().plata.idNota, 0);
    EXPECT_EQ(w->cxCurrencyEdit3->text(), u"0");
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (4, 'MARF', 'Marfa', 'Plati')"),
                                QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (5, 'INC', 'Incasari', 'Incasari')")});
    // Both codes exist, but INC applies to Incasari and not to Plati, so for a payment it yields
    // id 0.
    for (const auto& [cod, id] : {std::pair{"marf", 4}, {"inc", 0}}) {
        w->cxButtonEdit15->setText(QLatin1String(cod));
        w->LookupCategorie();
        EXPECT_EQ(w->receptia().plata.idCategorie, id) << cod;
    }
    EXPECT_TRUE(w->cxTextEdit3->text().isEmpty());
    // registers not built yet keep their buttons off
    EXPECT_FALSE(w->cxButton1->isEnabled());
    EXPECT_FALSE(w->cxButton5->isEnabled());
    w->close();
}

// The supplier brings its alerts, its balances and its paid advance; a
// services line reverses the advance chosen in the supplier's advances.
TEST_F(AccountingReceptionWindowUi, TheSupplierBringsItsBalancesAlertsAndAdvances)
{
    ReceptieContabila x = receptie();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat);   // Alfa SRL is owed 299.88 on 401
    // Gives the supplier account 401, two alerts that differ in CODAPLICATIE, and a paid advance
    // of 150. The alert with 2 must appear for this window and the one with 4 must not.
    admin::test::runAll(t->db, {
        QStringLiteral("update PARTENERI set IDCONTFURNIZOR=10 where IDPARTENER=1"),
        QStringLiteral("insert into ATENTIONAREPARTENERI (ID, IDPARTENER, ATENTIONARE, CODAPLICATIE) values (1, 1, 'Doar cu aviz', 2)"),
        QStringLiteral("insert into ATENTIONAREPARTENERI (ID, IDPARTENER, ATENTIONARE, CODAPLICATIE) values (2, 1, 'La incasari', 4)"),
        QStringLiteral("insert into AVANSURICONTABILE (ID, NRDOC, DATA, IDPARTENER, EXPLICATII, MONEDA, SUMAAVANS, SUMAAVANSVALUTA, "
                       "CURSVAL, TIPAVANS, CANTITATE, ISSTORNO, IDAVANS) values (501, 'AV-7', '2024-10-01', 1, 'Avans marfa', 'RON', "
                       "150, 150, 1, 'Platit', 0, 0, 0)")});
    // Returns the visible alert windows as title|text and closes them, so the next call sees just
    // the newer ones. The list is sorted because topLevelWidgets() promises no order.
    const auto alerte = [] {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<shell::FereastraAlerta*>(w); a && a->isVisible()) {
                out << a->titlu->text() + u'|' + a->text->text();
                a->close();
            }
        out.sort();
        return out;
    };
    auto* w = new TForm30(ts.services);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->SeteazaModificare(1);
    w->show();
    QApplication::processEvents();
    // Drops alerts raised before a supplier is chosen.
    alerte();
    const auto suma = [](double v) { return QLocale().toString(v, 'f', 2); };

    w->cxButtonEdit1->setText(QStringLiteral("alfa"));
    // The lookup also brings the figures: cxCurrencyEdit13 is the balance of the whole account,
    // cxCurrencyEdit14 the supplier's own and cxCurrencyEdit17 its paid advances. The first two
    // agree here; clearing the supplier below sets them apart.
    w->LookupFurnizor();
    EXPECT_EQ(w->cxButtonEdit3->text(), u"401");
    EXPECT_EQ(w->cxCurrencyEdit13->text(), suma(299.88));
    EXPECT_EQ(w->cxCurrencyEdit14->text(), suma(299.88));
    EXPECT_EQ(w->cxCurrencyEdit17->text(), suma(150));
    EXPECT_EQ(alerte(), (QStringList{QStringLiteral("Avansuri furnizor Alfa SRL|Exista un avans platit catre furnizor in valoare de ")
                                         + suma(150),
                                     QStringLiteral("Partener|Doar cu aviz")}));
    // an account that is not analytic is refused and the last valid one stays
    w->cxButtonEdit3->setText(QStringLiteral("4111"));
    w->LookupContFurnizor();
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul introdus nu este analitic !!!");
    EXPECT_EQ(w->cxButtonEdit3->text(), u"401");
    // without a supplier: its figures go, the account's whole balance stays
    w->cxButtonEdit1->clear();
    w->LookupFurnizor();
    EXPECT_EQ(w->cxCurrencyEdit14->text(), suma(0));
    EXPECT_EQ(w->cxCurrencyEdit17->text(), suma(0));
    platform::db::Transaction tr(t->db);
    // The expected balance of account 10 is asked from the balance service instead of being
    // written as a number; the call needs a transaction, opened just for it.
    EXPECT_EQ(w->cxCurrencyEdit13->text(), suma(ledger::test::solduriPartener().soldCont(10, t->db, tr)));
    tr.commit();
    w->cxButtonEdit1->setText(QStringLiteral("alfa"));
    w->LookupFurnizor();
    alerte();

    // a deduction regime picks its SAF-T code; one whose code is gone empties the default code
    w->cxButtonEdit19->setText(QStringLiteral("a26"));
    w->LookupCodTva();
    EXPECT_EQ(w->receptia().tvaImplicit.tipLista, u"Deducere 100%");
    EXPECT_EQ(w->cxTextEdit32->text(), u"301101");
    w->cxComboBox5->setCurrentIndex(3);
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so it is
    // sent by hand. The same A26 gives 301101 at 100% and 341101 at 50%.
    emit w->cxComboBox5->activated(3);
    EXPECT_EQ(w->cxTextEdit32->text(), u"341101");
    EXPECT_EQ(w->receptia().tvaImplicit.tipLista, u"Deducere 50%");
    // the code chosen in the purchase VAT-code list is looked up under the same regime
    registerAccountingReceptionPickers(ts.services);
    shell::PickedRow codAles;
    // The trailing space must be trimmed before the lookup and must not reach the field.
    codAles.set(QStringLiteral("CODTAXA"), QStringLiteral("A26 "));
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm1031"), 4, {codAles}));
    EXPECT_EQ(w->cxButtonEdit19->text(), u"A26");
    EXPECT_EQ(w->cxTextEdit32->text(), u"341101");
    w->cxButtonEdit19->setText(QStringLiteral("ZZ"));
    // The regime is chosen again while the field holds an unknown code, so code and regime are
    // both cleared; index -1 means nothing is selected.
    emit w->cxComboBox5->activated(3);
    EXPECT_EQ(w->cxComboBox5->currentIndex(), -1);
    EXPECT_TRUE(w->receptia().tvaImplicit.codLista.isEmpty());
    EXPECT_TRUE(w->cxButtonEdit19->text().isEmpty());

    // "Storno Avans" of a reversal line opens the supplier's advances; the choice reverses it
    w->adaugaServ->click();
    w->receptia().servicii[0].tva = tva19();
    tasteaza(w->lav, 0, "lavavans", QStringLiteral("Storno avans"));
    // Stays -1 if the dialog did not open, which the check for one row then reports.
    int randuriAvans = -1;
    // The dialog is modal, so the double-click below does not return until it closes. The timer is
    // set beforehand and fires inside the dialog's own event loop, where it counts the rows and
    // confirms the choice; set afterwards, it would come too late.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TForm957*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        randuriAvans = d->grid->data().rowCount();
        d->ValideazaAlegerea();
    });
    const int col = w->lav->data().columnIndex(QStringLiteral("lavPosAvans"));
    emit w->lav->view()->doubleClicked(w->lav->model().indexOfDataRow(0, col));
    EXPECT_EQ(randuriAvans, 1);
    const LinieServiciu& l = w->receptia().servicii[0];
    EXPECT_EQ(l.serviciu, u"Storno Avans marfa / Factura nr.  AV-7");
    EXPECT_EQ(l.idPozStornoAvans, 501);
    // The advance of 150 comes in with a minus, its VAT is -150 x 19% = -28.5, and with no goods
    // lines the document total is -178.5.
    EXPECT_DOUBLE_EQ(l.valftva, -150);
    EXPECT_DOUBLE_EQ(l.valtva, -28.5);
    EXPECT_EQ(w->LabeledEdit2->text(), suma(-178.5));
    w->close();
}

} // namespace
} // namespace receptions::test
