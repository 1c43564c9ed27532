// The payment order and its register on the fixture company: an order paying
// a supplier entered and distributed through the window, saved, split over
// categories, exported to the bank file, approved, refused for deletion and
// deleted.

#include "platform/ui/floating_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/grid_model.h"
#include "shell/testing/test_services.h"
#include "treasury/tests/order_ui_fixture.h"
#include "treasury/ui/payment_order_window.h"
#include "treasury/ui/payment_orders_window.h"
#include "treasury/ui/treasury_commands.h"
#include "treasury/ui/window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace treasury::test {
namespace {

using PaymentOrderUi = OrderUiFixture;

// Drives one payment order through its whole life by setting fields and clicking buttons on the
// real windows, then checks the result both in the grids and by SQL. The stages build on one
// another: the saved order is the single row that the split, the export, the redating and the
// deletion work on, so moving a stage changes what the later ones find. Invoice 9001 ties the two
// ends together, its remainder going from 700 lei to 0 on saving and back to 700 on deletion.
TEST_F(PaymentOrderUi, AnOrderPayingASupplierIsSavedExportedApprovedAndDeleted)
{
    TForm278& registru = *ts.registry.sharedWindow<TForm278>();
    registru.show();
    registru.ordinNou();
    // A QPointer turns null by itself when the window is destroyed, which is how the closing of
    // the entry window is detected after saving.
    QPointer<TForm277> w = ts.registry.window<TForm277>();
    ASSERT_TRUE(w);

    // Typing a bank code has to bring in both the account number and its ledger account; the
    // beneficiary below is likewise completed from the fragment "alf".
    tasteaza(w->cxButtonEdit1->edit, QStringLiteral("bt"));
    EXPECT_EQ(w->dxEdit9->edit->text(), QStringLiteral("RO49BTRL0000"));
    EXPECT_EQ(w->dxEdit5->edit->text(), QStringLiteral("5121"));   // the paying account is credited
    tasteaza(w->dxEdit2->edit, QStringLiteral("alf"));
    EXPECT_EQ(w->dxEdit2->edit->text(), QStringLiteral("Alfa SRL"));
    tasteaza(w->dxEdit4->edit, QStringLiteral("401"));
    w->dxEdit7->setText(QStringLiteral("RO02ALFA"));
    w->dxEdit6->setText(QStringLiteral("plata 9001"));
    w->dxEdit1->setText(QStringLiteral("P-7"));
    w->dxDateEdit1->setDate(QDate(2024, 11, 15));
    w->dxCurrencyEdit1->setValue(1000);
    // Setting a value from code does not emit editingFinished, so the signal is sent by hand to
    // imitate the user leaving the field.
    emit w->dxCurrencyEdit1->editingFinished();
    w->valideazaAutomatFacturile->click();
    ASSERT_EQ(w->factTableView1->data().rowCount(), 1);   // 9001 of 700 lei, the rest left to justify
    // 1000 lei paid less the 700 lei of the invoice leaves 300.
    EXPECT_EQ(w->cxCurrencyEdit1->value(), 300);

    // The answer is prepared before the click, because the confirmation is asked while the click
    // is still being handled.
    ts.mesaje.answer(true);
    w->LMDButton1->click();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Sigur salvez ORDINUL DE PLATA EMIS in baza de date"));
    // Objects released with deleteLater are destroyed only when their deferred event is handled,
    // and no event loop runs here, so those events are delivered explicitly before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_EQ(rest(302).section(u' ', 0, 0), "0.00");
    ASSERT_EQ(registru.cxGrid2DBTableView2->data().rowCount(), 1);
    EXPECT_EQ(registru.loguri->data().rowCount(), 1);

    // split by percentages over the payments' categories, the codes copied into the order, the works set by hand
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (1, 'C1', 'Chirii', 'Plati')"),
                                QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (2, 'I1', 'Vanzari', 'Incasari')")});
    registru.cxGrid2DBTableView2->positionOnRow(0);
    auto* adauga = registru.panouRepartizare->findChild<QPushButton*>(QStringLiteral("cxButton7"));
    ASSERT_TRUE(adauga);
    // Two clicks give the two rows, 0 and 1, that are filled in below.
    adauga->click();
    adauga->click();
    platform::ui::GridModel& procente = registru.repCateg->model();
    const int cod = procente.data().columnIndex(QStringLiteral("repCodCategorie"));
    const int procent = procente.data().columnIndex(QStringLiteral("repSuma"));
    // The code is typed in lower case just as "c1" is below, so the refusal comes from the
    // category being for receipts and not from the letter case.
    procente.setData(procente.index(0, cod), QStringLiteral("i1"));   // a receipts' category is refused
    EXPECT_EQ(registru.repCateg->value(0, QStringLiteral("repIDCategorie")).toInt(), 0);
    // Both rows take the same category on purpose: 60 and 40 percent must stay two separate rows,
    // giving "C1;C1;" in the register, and together cover the full 1000 lei.
    for (const auto& [rand, valoare] : {std::pair{0, "60"}, {1, "40"}}) {
        procente.setData(procente.index(rand, cod), QStringLiteral("c1"));
        procente.setData(procente.index(rand, procent), QString::fromLatin1(valoare));
    }
    registru.panouRepartizare->findChild<QPushButton*>(QStringLiteral("cxButton11"))->click();
    EXPECT_EQ(count("select count(*) from TREZORERIEPOZ where TIPDOC = 'Ordin de plata emis' and TIPOPERATIUNE = 'Plati' "
                    "and IDCATEGORIE = 1"), 2);
    EXPECT_EQ(scalar("select sum(CURENT) from TREZORERIEPOZ"), "1000.00");
    registru.verificaRepartizarea();
    EXPECT_EQ(registru.cxGrid2DBTableView2->value(0, QStringLiteral("REPARTIZARI")).toString().trimmed(), QStringLiteral("C1;C1;"));
    registru.alegeLucrarea(7, QStringLiteral(" Hala "));
    registru.aplicaLucrarea();
    EXPECT_EQ(scalar("select IDLUCRARE from ORDINEDEPLATA"), "7");

    // the files' folder is checked before anything is written
    for (const auto& [folder, mesaj] : {std::pair{"  ", "Introduceti calea pentru salvarea fisierelor!!!"},
                                        {"/nu/exista/deloc", "Folderul introdus nu exista !!!"}}) {
        EXPECT_FALSE(registru.salveazaFisierele(QString::fromLatin1(folder)));
        EXPECT_EQ(ts.mesaje.lastText(), QString::fromLatin1(mesaj));
    }

    QTemporaryDir dir;
    // With no bank selected the export must stop with a message; the same call succeeds once the
    // bank and the separator are chosen.
    registru.exportBanca(dir.filePath(QStringLiteral("op.csv")));
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Selectati banca"));
    registru.banca->setCurrentIndex(0);
    registru.separator->setCurrentIndex(0);
    registru.exportBanca(dir.filePath(QStringLiteral("op.csv")));
    QFile fisier(dir.filePath(QStringLiteral("op.csv")));
    ASSERT_TRUE(fisier.open(QIODevice::ReadOnly));
    // The bytes are compared exactly, including the empty fourth field, the day/month/year date,
    // the amount without decimals and the CRLF ending. The document id is read from the grid
    // because the database assigns it.
    EXPECT_EQ(fisier.readAll(), QByteArray("P-7;15/11/2024;RO49BTRL0000;;RO02ALFA;Alfa SRL;plata 9001;")
                                    + QByteArray::number(registru.cxGrid2DBTableView2->value(0, QStringLiteral("IDDOC")).toInt())
                                    + ";RON;1000;Firma Test SRL\r\n");

    // The order is dated in November 2024, so 20 October is refused while 20 November is accepted.
    EXPECT_FALSE(registru.aplicaDataOrdinelor(QDate(2024, 10, 20)));
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("Trebuie introdusa o data din luna si anul curent"));
    EXPECT_TRUE(registru.aplicaDataOrdinelor(QDate(2024, 11, 20)));
    EXPECT_EQ(registru.cxGrid2DBTableView2->value(0, QStringLiteral("DATA")).toDate(), QDate(2024, 11, 20));
    // A single distinct date proves that the journal lines moved together with the order.
    EXPECT_EQ(scalar("select list(distinct DATA) from JURNCONT112024"), "2024-11-20");

    registru.stampileaza(Stampila::Blocare);
    // No answer is prepared for this attempt: the block must refuse the deletion, and the order
    // must still be there to delete after unblocking.
    registru.sterge();
    EXPECT_EQ(ts.mesaje.lastText(), QStringLiteral("OP-ul nu poate fi sters .Ordinul de plata/incasare este blocat !!!"));
    registru.stampileaza(Stampila::Deblocare);
    ts.mesaje.answer(true);
    registru.sterge();
    EXPECT_EQ(registru.cxGrid2DBTableView2->data().rowCount(), 0);
    // Deleting the order also undoes its settlement, so the invoice is open again for its full 700
    // lei, and no journal line stays behind.
    EXPECT_EQ(rest(302).section(u' ', 0, 0), "700.00");
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 0);
}

} // namespace
} // namespace treasury::test
