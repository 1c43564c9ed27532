// The window's dispositions, guarantee and receipt fields as a user reaches
// them: the dispositions register's choice (the register itself comes with
// its own area), the panel of dispositions taken over, the guarantee box and
// the receipt panel's fields; and the number a new invoice starts with.

#include "platform/ui/grid.h"
#include "sales/tests/invoice_window_fixture.h"
#include "sales/ui/invoice_dispositions_panel.h"
#include "sales/ui/invoice_grid.h"
#include "sales/ui/invoice_guarantees_panel.h"
#include "sales/ui/invoice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace sales::test {
namespace {

// Each test drives a whole TForm41 over the in-test services ts, and reads results back from the
// widgets, from factura() and linii(), or from the database t. Messages the window would show are
// collected in ts.mesaje, so a refusal is checked by its exact text.
class InvoiceDispositionsUi : public InvoiceWindowFixture {
protected:
    // The window deletes itself on close, so a test closes it last and must not touch the pointer
    // afterwards. SeteazaModificare(0) comes before show, and a window opened this way starts a
    // new invoice with its proposed number. The event loop runs once so that work queued by
    // showing is done before the test looks at it.
    TForm41* deschide()
    {
        auto* w = new TForm41(ts.services);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SeteazaModificare(0);
        w->show();
        QApplication::processEvents();
        return w;
    }
};

TEST_F(InvoiceDispositionsUi, ChosenDispositionsBecomeLinesAndLeaveOnlyWithTheirDisposition)
{
    // The three rows form a chain: disposition 1 of partner 1 has one line, PDISPLIV 10, whose
    // IDINDEXOUT points at goods row 501 in OUTART. That 501 is what the invoice line must carry
    // as idIndexDisp.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into DISPLIV (IDDISP, IDPARTENER, DATA) values (1, 1, '2024-11-10')"),
        QStringLiteral("insert into OUTART (ID, IDDOC, IDINDEX, IDPROD, CANTITATE, CODBARE, TIPDOC) values (501, 9001, 101, 'MARFA1', 2, 'L1', 20)"),
        QStringLiteral("insert into PDISPLIV (ID, IDDISP, POZITIA, IDINDEXOUT, IDPROD, CANTITATE) values (10, 1, 1, 501, 'MARFA1', 2)"),
    });
    TForm41* w = deschide();
    auto* incarca = w->findChild<QPushButton*>(QStringLiteral("LMDButton1"));
    ASSERT_TRUE(incarca);
    EXPECT_FALSE(incarca->isEnabled()) << "no dispositions register yet";
    EXPECT_FALSE(w->LMDButton21->isEnabled()) << "no serial numbers register yet";

    // the register's choice in mode 1, as its "Valideaza alegerea" hands it over
    shell::PickedRow d;
    // The choice carries only the disposition's id, so the line and the partner's name checked
    // below have to be read from the database.
    d.set(QStringLiteral("IDDISP"), 1);
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm101"), 1, {d}));
    ASSERT_EQ(w->lc->data().rowCount(), 1);
    EXPECT_EQ(w->linii()[0].idIndexDisp, 501);

    // Deleting the line by itself must be refused while it belongs to a disposition. The row count
    // is checked too, because the message alone would not prove that the line stayed.
    w->lc->positionOnRow(0);
    w->BitBtn3Click();
    EXPECT_EQ(ts.mesaje.lastText(), u"Pozitia 1 nu poate fi stersa deoarece face parte din dispozitie de livrare !!!!");
    EXPECT_EQ(w->lc->data().rowCount(), 1);

    w->LMDButton15Click();
    ASSERT_TRUE(w->panouDispozitii->isVisible());
    ASSERT_EQ(w->panouDispozitii->grila->data().rowCount(), 1);
    EXPECT_EQ(w->panouDispozitii->grila->value(0, QStringLiteral("PARTENER")).toString(), u"Alfa SRL");
    // Removing the disposition takes its invoice line along, the one way this test gets rid of
    // that line.
    w->Stergedispozitia1Click(1);
    EXPECT_EQ(w->lc->data().rowCount(), 0);
    EXPECT_EQ(w->panouDispozitii->grila->data().rowCount(), 0);
    w->close();
    // Once the window is closed, no working rows of the taken-over dispositions may be left behind
    // in DISPTEMPPREL.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISPTEMPPREL")), 0);
}

TEST_F(InvoiceDispositionsUi, GuaranteeBoxShowsThePanelWithTheContractsPercentages)
{
    // The contract belongs to partner 1, the client chosen below, and its two percentages, 5 and
    // 2.5, feed the guarantee fields.
    t->exec(QStringLiteral("insert into CONTRACTEVANZARI (ID, NRCONTRACT, IDPARTENER, PROCGARANPIF, PROCGARANEXP) values (4, 'CV-4', 1, 5, 2.5)"));
    TForm41* w = deschide();
    w->alegeClient(1, QStringLiteral("Alfa SRL"), QStringLiteral("RO1"), QString(), QString(), QString());
    w->alegeGestiune(3, QStringLiteral("Depozit central"));
    // The quantity is typed before the item code, since Return in the code field adds the line.
    // setText does not emit returnPressed, so the test emits it. With the price set to 100 the
    // line is worth 2 x 100 = 200, the base of the amounts below.
    w->dxCurrencyEdit1->setText(QStringLiteral("2"));
    w->cxTextEdit16->setText(QStringLiteral("MARFA1"));
    emit w->cxTextEdit16->returnPressed();
    w->editeazaCelula(0, QStringLiteral("lcpretvinz"), QStringLiteral("100"));

    PanouGarantii* g = w->panouGarantii;
    g->nrContract->setText(QStringLiteral("CV-9"));
    emit g->nrContract->editingFinished();
    EXPECT_EQ(ts.mesaje.lastText(), u"Contractul introdus nu exista");
    // The number is typed in lower case and must still find CV-4.
    g->nrContract->setText(QStringLiteral("cv-4"));
    emit g->nrContract->editingFinished();
    EXPECT_EQ(w->factura().idContract, 4);
    EXPECT_EQ(QLocale().toDouble(g->cxCurrencyEdit12->text()), 5);

    // A widget counts as visible only when its ancestors are, so the guarantee tab has to be
    // current first. Otherwise the check before the click would pass whatever the box does.
    w->cxPageControl1->setCurrentIndex(3);
    EXPECT_FALSE(g->panou->isVisible());
    g->cxCheckBox5->click();
    EXPECT_TRUE(g->panou->isVisible());
    // 5% of 200 is 10 and 2.5% of 200 is 5, together 15.
    EXPECT_EQ(QLocale().toDouble(g->total->text()), 15);
    // a new amount sets its percentage; the total follows
    g->cxCurrencyEdit8->setText(QStringLiteral("20"));
    emit g->cxCurrencyEdit8->editingFinished();
    // 20 out of 200 is 10%, and the total becomes 20 + 5 = 25. The other guarantee keeps its 5.
    EXPECT_EQ(QLocale().toDouble(g->cxCurrencyEdit12->text()), 10);
    EXPECT_EQ(QLocale().toDouble(g->total->text()), 25);
    g->cxCheckBox5->click();
    EXPECT_FALSE(g->panou->isVisible());
    w->close();
}

TEST_F(InvoiceDispositionsUi, ReceiptFieldsAreCheckedWhenLeftAndTheNumberIsTheUsersOwn)
{
    // Account 512 is marked 'P' and 5311 'F', which gives one account the field must refuse and
    // one it must accept.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                       "values (80, '512', 5, 51, 0, 0, 1, 'P')"),
        QStringLiteral("update NCONT112024 set FELCONT = 'F' where DENCONT = '5311'"),
        QStringLiteral("insert into NOMNOTE (IDNOTA, NRNOTA) values (93, 93)"),
        QStringLiteral("insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (6, 'INC1', 'Incasari clienti', 'Incasari')"),
    });
    TForm41* w = deschide();
    EXPECT_EQ(w->LabeledEdit1->text(), u"101");
    // The cases run in order on the same window: ramas is the text left after leaving the field,
    // and a refused account falls back to the last accepted one, here 5311. A null mesaj means
    // that no message may appear, and an empty entry is accepted and clears the field.
    const struct {
        const char* text;
        const char* mesaj;
        const char* ramas;
    } conturi[] = {
        {"5311", nullptr, "5311"},
        {"9999", "Contul introdus nu exista in baza de date !!!", "5311"},
        {"512", "Contul introdus nu este analitic !!!", "5311"},
        {"", nullptr, ""},
    };
    for (const auto& c : conturi) {
        SCOPED_TRACE(c.text);
        ts.mesaje.log.clear();
        w->contIncasare->setText(QString::fromLatin1(c.text));
        w->contIncasareExit();
        EXPECT_EQ(ts.mesaje.lastText(), c.mesaj ? QString::fromLatin1(c.mesaj) : QString());
        EXPECT_EQ(w->contIncasare->text(), QString::fromLatin1(c.ramas));
    }
    w->nrNotaIncasare->setText(QStringLiteral("93"));
    w->nrNotaIncasareExit();
    EXPECT_EQ(w->factura().incasare.idNota, 93);
    // An unknown note number behaves differently from an unknown account: the earlier 93 is not
    // restored, but both the id and the text drop to 0.
    w->nrNotaIncasare->setText(QStringLiteral("94"));
    w->nrNotaIncasareExit();
    EXPECT_EQ(w->factura().incasare.idNota, 0);
    EXPECT_EQ(w->nrNotaIncasare->text(), u"0");
    w->codCategorie->setText(QStringLiteral("inc1"));
    w->codCategorieExit();
    EXPECT_EQ(w->codCategorie->text(), u"INC1");
    EXPECT_EQ(w->denCategorie->text(), u"Incasari clienti");
    EXPECT_EQ(w->factura().incasare.idCategorie, 6);
    // the same fields from their pickers
    shell::PickedRow cont;
    cont.set(QStringLiteral("IDCONT"), 80);
    cont.set(QStringLiteral("DENCONT"), QStringLiteral("512"));
    cont.set(QStringLiteral("FELCONT"), QStringLiteral("P"));
    // choose returns false when the window turns the row down, here because FELCONT is 'P'. The
    // same row marked 'F' is then taken.
    EXPECT_FALSE(ts.services.pickers().choose(QStringLiteral("TForm33"), 166, {cont}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Contul ales are analitice");
    cont.set(QStringLiteral("FELCONT"), QStringLiteral("F"));
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm33"), 166, {cont}));
    EXPECT_EQ(w->factura().incasare.idContIncasare, 80);
    EXPECT_EQ(w->contIncasare->text(), u"512");
    shell::PickedRow categorie;
    // The id differs from the 6 found by typing, so the checks show that the picked category
    // replaced the typed one.
    categorie.set(QStringLiteral("ID"), 9);
    categorie.set(QStringLiteral("CODCATEG"), QStringLiteral("INC9"));
    categorie.set(QStringLiteral("DENCATEG"), QStringLiteral("Alte incasari"));
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm941"), 7, {categorie}));
    EXPECT_EQ(w->factura().incasare.idCategorie, 9);
    EXPECT_EQ(w->denCategorie->text(), u"Alte incasari");
    w->close();

    // another user has no pre-generated number: nothing is proposed
    ts.ctx.IdUtilizator = 2;
    // The user is switched before the window is opened, because the number is proposed on opening.
    w = deschide();
    EXPECT_TRUE(w->LabeledEdit1->text().isEmpty());
    EXPECT_EQ(w->factura().idNrGenerat, 0);
    w->close();
}

} // namespace
} // namespace sales::test
