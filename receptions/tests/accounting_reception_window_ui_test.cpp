// The accounting reception window end to end: a new reception typed into its
// header and grids and saved, then opened again for modification and saved.

#include "platform/ui/grid.h"
#include "receptions/tests/accounting_reception_fixture.h"
#include "receptions/ui/accounting_reception_window.h"
#include "shell/testing/test_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace receptions::test {
namespace {

class AccountingReceptionWindowUi : public AccountingReceptionFixture {
protected:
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
    }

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
    w->setAttribute(Qt::WA_DeleteOnClose);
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
    w->LookupFurnizor();
    EXPECT_EQ(w->cxButtonEdit1->text(), u"Alfa SRL");
    w->cxButtonEdit3->setText(QStringLiteral("401"));
    w->LookupContFurnizor();
    w->cxButtonEdit2->setText(QStringLiteral("Dep"));
    w->LookupGestiune();
    EXPECT_EQ(w->receptia().idGestionar, 3);

    w->BitBtn2->click();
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
    ASSERT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm179"), 10, {locatie}));
    shell::PickedRow stare;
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
    tasteaza(w->lav, 0, "lavPRETUNITAR", QStringLiteral("20"));
    EXPECT_EQ(w->LabeledEdit3->text(), QLocale().toString(145.0, 'f', 2));

    // paid at once in cash, split on a treasury category
    admin::test::runAll(t->db, {QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (4, 'MARF', 'Marfa', 'Plati')")});
    w->cxCheckBox2->setChecked(true);
    w->cxTextEdit1->setText(QStringLiteral("C9"));
    w->cxDateEdit1->setText(QStringLiteral("08.11.2024"));
    w->cxCurrencyEdit2->setText(QStringLiteral("50"));
    w->cxButtonEdit5->setText(QStringLiteral("5311"));
    w->cxTextEdit2->setText(QStringLiteral("marf"));

    QPointer<TForm30> guard(w);
    for (int i = 0; i < 5; ++i)
        ts.mesaje.answer(true);
    w->BitBtn5->click();
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(randuri("select NRDOC, VALFTVA, VALTVA, NRNIR from INDOC"), "F-200:145.00:27.55:12");
    const int id = scalar("select IDDOC from INDOC").toInt();
    EXPECT_EQ(randuri("select o.VALOARE, o.IDCONTC, t.IDCATEGORIE, t.CURENT from OPERATIUNICASA o join TREZORERIEPOZ t "
                      "on t.IDDOCTREZ=o.IDDOC"), "50.00:74:4:50.00");

    auto* m = new TForm30(ts.services);
    m->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(m->IncarcaReceptia(id, ModReceptie::Modificare));
    m->show();
    QApplication::processEvents();
    EXPECT_EQ(m->BitBtn5->text(), u"&Modifica");
    EXPECT_EQ(m->LabeledEdit1->text(), u"F-200");
    ASSERT_EQ(m->receptii->data().rowCount(), 1);
    tasteaza(m->receptii, 0, "cantitate", QStringLiteral("8"));
    for (int i = 0; i < 5; ++i)
        ts.mesaje.answer(true);
    QPointer<TForm30> guard2(m);
    m->BitBtn5->click();
    QApplication::processEvents();
    EXPECT_TRUE(guard2.isNull()) << ts.mesaje.lastText().toStdString();
    EXPECT_EQ(randuri("select CANTITATE, VALOARE from INART where IDDOC=" + QString::number(id)), "8.0000:100.0000");
    EXPECT_EQ(scalar("select count(*) from NCTEMP"), "0");   // the window's scratch rows went with it
}

} // namespace
} // namespace receptions::test
