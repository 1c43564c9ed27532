// The partner register's panels on the fixture company: alerts added and
// deleted, a county applied through the county picker, supplier discounts
// chosen through the item picker.

#include "partner_ui_fixture.h"

#include "catalog/ui/county_window.h"
#include "platform/ui/floating_panel.h"
#include "catalog/ui/item_register_window.h"
#include "catalog/ui/partner_register_window.h"
#include "catalog/ui/top_partners_windows.h"
#include "platform/ui/grid_tree_view.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using catalog::TForm68;

// Drives the partner register window through its menu entries, panels and slots, then checks the
// outcome in the messages gathered by ts.mesaje, in the grids and in the database. A picker opened
// modally blocks its caller, so a test queues a zero-delay timer first and the lambda makes the
// choice from inside the picker's own event loop. Answers to questions must likewise be queued
// before the call that asks. The statements test also swaps shared hooks and puts them back before
// it ends.
class PartnerPanelsUi : public catalog::test::PartnerUiFixture {
protected:
    TForm68& registru()
    {
        auto* w = ts.registry.sharedWindow<TForm68>();
        w->SeteazaModAlegere(0);
        w->show();
        return *w;
    }
    // A context-menu entry of the partner grid, submenus included.
    static QAction* entry(TForm68& w, const QString& text)
    {
        // Held in a std::function because the lambda calls itself for submenus. The search is
        // depth first and compares an entry before its submenu, so the first exact match wins. The
        // callers trigger the result straight away, so the text must match to the last space and
        // dot.
        std::function<QAction*(const QList<QAction*>&)> find = [&](const QList<QAction*>& l) -> QAction* {
            for (QAction* a : l) {
                if (a->text() == text)
                    return a;
                if (a->menu())
                    if (QAction* s = find(a->menu()->actions()))
                        return s;
            }
            return nullptr;
        };
        return find(w.cxGridDBTableView2->view()->actions());
    }
};

TEST_F(PartnerPanelsUi, AlertsAreAddedToTheSelectedPartnersListedAndDeleted)
{
    TForm68& reg = registru();
    entry(reg, QStringLiteral("Adauga atentionare partener ..."))->trigger();
    EXPECT_TRUE(reg.panouAtentionari->isVisible());
    reg.locAtentionare->setCurrentIndex(3);
    // The field cuts the text itself: 600 characters go in and 500 are read back before anything
    // is saved.
    reg.textAtentionare->setPlainText(QString(600, u'a'));
    EXPECT_EQ(reg.textAtentionare->toPlainText().size(), 500);
    // The save works on the grid selection, so selecting the whole grid gives one alert per
    // partner, three rows in total.
    reg.cxGridDBTableView2->view()->selectAll();
    reg.SalveazaAtentionari();
    EXPECT_FALSE(reg.panouAtentionari->isVisible());
    EXPECT_EQ(count(QStringLiteral("select count(*) from ATENTIONAREPARTENERI where CODAPLICATIE = 3 and DENAPLICATIE = 'Vanzari'")), 3);

    // A restriction without its sales ceiling is refused as a whole: the message appears and no
    // alert row is marked ISRESTRICTIE.
    reg.restrictie3->setChecked(true);
    reg.SalveazaRestrictii();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Introduceti plafonul la vanzari "));
    EXPECT_EQ(count(QStringLiteral("select count(*) from ATENTIONAREPARTENERI where ISRESTRICTIE = 1")), 0);

    // The alert tab follows the partner under the cursor, so it lists one of the three alerts just
    // written.
    ASSERT_TRUE(reg.cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 5));
    reg.cxPageControl1->setCurrentWidget(reg.gridAtentionari);
    ASSERT_EQ(reg.gridAtentionari->data().rowCount(), 1);
    reg.gridAtentionari->positionOnRow(0);
    reg.StergeAtentionare();
    EXPECT_EQ(reg.gridAtentionari->data().rowCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select ISCOMENTARIU from PARTENERI where IDPARTENER = 5")), QStringLiteral("X"));
    reg.close();
}

TEST_F(PartnerPanelsUi, TheCountyPanelAppliesTheCountyChosenInThePicker)
{
    TForm68& reg = registru();
    entry(reg, QStringLiteral("Aplica judet..."))->trigger();
    ASSERT_TRUE(reg.panouJudet->isVisible());
    // The timer fires once the picker runs its event loop, so it has to be queued before open(). A
    // failed ASSERT inside the lambda leaves the lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<catalog::TForm16*>(QApplication::activeModalWidget());
        ASSERT_TRUE(p);
        // The picker's CODJUDET holds the letters IS, while the partner's CODJUDET receives the
        // number 22 and the letters go to CODJUDETROM.
        p->cxGrid1DBTableView1->positionOn(QStringLiteral("CODJUDET"), QStringLiteral("IS"));
        p->ValideazaAlegerea();
    });
    ts.services.pickers().open(QStringLiteral("TForm16"), 2);
    EXPECT_EQ(reg.dxEdit4->text(), QString::fromUtf8("Iași"));
    reg.cxGridDBTableView2->view()->selectAll();
    reg.panouJudet->findChild<QPushButton*>(QStringLiteral("salveazaJudet"))->click();
    EXPECT_FALSE(reg.panouJudet->isVisible());
    // The three columns are joined and made distinct, so one entry shows the same county on the
    // selected partners; a partner holding another county would add a second entry.
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct CODJUDET || '/' || JUDET || '/' || CODJUDETROM) from PARTENERI "
                                    "where IDPARTENER in (5, 6, 7)")),
              QString::fromUtf8("22/Iași/IS"));
    // the D394 panel refuses an empty choice
    entry(reg, QStringLiteral("Aplica tip partener Declaratia 394 ..."))->trigger();
    reg.panouD394->findChild<QPushButton*>(QStringLiteral("salveazaD394"))->click();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Selectati tip partener Declaratia 394 !!!"));
    // A refusal keeps the panel open so that the choice can still be made.
    EXPECT_TRUE(reg.panouD394->isVisible());
    reg.close();
}

TEST_F(PartnerPanelsUi, DiscountLinesComeFromTheItemPickerAndAreSavedForThePartner)
{
    // The picker needs items to offer; these two become the two discount lines.
    exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE) values ('A1', 'Surub')"));
    exec(QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE) values ('B2', 'Piulita')"));
    TForm68& reg = registru();
    ASSERT_TRUE(reg.cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6));
    entry(reg, QStringLiteral("Aplica discount produse pe partener"))->trigger();
    ASSERT_TRUE(reg.panouDiscount->isVisible());
    // Queued before the click, because the button opens the item picker modally and the click
    // returns after the choice.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<catalog::TForm67*>(QApplication::activeModalWidget());
        ASSERT_TRUE(p);
        p->sqlart->view()->selectAll();
        p->AlegeArticolul();
    });
    reg.panouDiscount->findChild<QToolButton*>(QStringLiteral("adaugaArticole"))->click();
    ASSERT_EQ(reg.liniiDiscount().size(), 2);

    // the value panel refuses 0 and applies a negative value to every line
    reg.SeteazaModAplicareDiscount(2);
    reg.valoareDiscount->setValue(0);
    reg.AplicaValoareDiscountClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Introduceti discount-ul!"));
    // Zero counts as no discount, but a negative value is accepted and written to both lines.
    reg.valoareDiscount->setValue(-5);
    reg.AplicaValoareDiscountClick();
    reg.SalveazaDiscountClick();
    EXPECT_FALSE(reg.panouDiscount->isVisible());
    // The inner ordering fixes the order in which LIST joins the rows, so the text can be compared
    // whole.
    EXPECT_EQ(scalar(QStringLiteral("select list(IDPROD || ':' || DISCOUNT) from (select * from DISCOUNTPROD "
                                    "where IDPARTENER = 6 order by IDPROD)")),
              QStringLiteral("A1:-5.0000,B2:-5.0000"));

    reg.cxPageControl1->setCurrentWidget(reg.gridDiscount);
    ASSERT_TRUE(reg.cxGridDBTableView2->positionOn(QStringLiteral("IDPARTENER"), 6));
    reg.InterogDiscount();
    ASSERT_EQ(reg.gridDiscount->data().rowCount(), 2);
    reg.gridDiscount->view()->selectAll();
    // The deletion asks first, so the answer has to be waiting before the slot is called.
    ts.mesaje.answer(true);
    reg.StergeDiscountClick();
    EXPECT_EQ(ts.mesaje.last().icoana, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from DISCOUNTPROD")), 0);
    reg.close();
}

TEST_F(PartnerPanelsUi, StatementsInOnePreviewOrOnePdfPerPartnerWithLines)
{
    // Account 3 is made a statement account and account 4 is not. Partner 5 has its balance on 3
    // and partner 6 on 4, which is what separates the two in the preview and in the PDF folder.
    exec(QStringLiteral("insert into EXTRASCONT (IDCONT, DENCONT) values (3, '4111')"));
    exec(QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDFD) values (3, 5, 1, 100)"));
    exec(QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, SOLDFD) values (4, 6, 1, 50)"));
    const auto rapoarte = shell::CreeazaModuleRapoarte();
    // The services get a plain pointer while the test owns the modules, so the pointer is reset to
    // null before they are destroyed.
    ts.services.setReports(rapoarte.get());
    // Starts at -1 so that a preview that was not called cannot pass for an empty one.
    int pagini = -1;
    const auto previzualizare = shell::ArataPrevizualizarea();
    // Replaces the showing of the preview with a page count. The lambda refers to the local
    // pagini, so the former hook must be restored before the test returns.
    shell::ArataPrevizualizarea() = [&](shell::TForm56& f) { pagini = f.Pagini().pageCount(); };
    TForm68& reg = registru();
    reg.cxGridDBTableView2->view()->selectAll();
    reg.AdvGlowButton9Click();
    EXPECT_EQ(pagini, 2);   // Alfa with its line, Beta without a statement account
    EXPECT_EQ(count(QStringLiteral("select count(*) from EXTRASCONTPART")), 0);

    QTemporaryDir folder;
    reg.extrasPdf->setChecked(true);
    reg.caleExtrase->setText(folder.path());
    reg.AdvGlowButton9Click();
    // The file is named after the partner, and the partner without a statement line gets no file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Alfa SRL.pdf"});
    shell::ArataPrevizualizarea() = previzualizare;
    ts.services.setReports(nullptr);
    reg.close();
}

TEST_F(PartnerPanelsUi, TopPartnersShowTheConfiguredTurnoverAndTheConfigurationChecksItsRows)
{
    exec(QStringLiteral("insert into TOPPART (IDCONT, TIPCONT, DENUMIRETIPCONT, FELTOP, DENUMIREFELTOP) values (3, 'C', 'Credit', 'C', 'Clienti')"));
    // The turnover adds both credit columns: 10 + 20 = 30 for partner 5. Partner 6 comes to -5 and
    // is left out of the list.
    exec(QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPC, RULAJCC) values (3, 5, 1, 10, 20)"));
    exec(QStringLiteral("insert into SP112024 (IDCONT, IDPART, POZITIA, RULAJPC) values (3, 6, 1, -5)"));
    TForm68& reg = registru();
    QTimer::singleShot(0, [this] {
        auto* top = qobject_cast<catalog::TForm345*>(QApplication::activeModalWidget());
        ASSERT_TRUE(top);
        EXPECT_EQ(listed(*top->cxGrid1DBTableView1), QStringList{"Alfa SRL"});
        EXPECT_EQ(top->cxGrid1DBTableView1->value(0, QStringLiteral("VALOARE")).toDouble(), 30);
        // Closing the modal window lets the click below return.
        top->close();
    });
    reg.TopParteneri->click();
    // Viewing the top leaves no rows behind in TOPPARTENERI.
    EXPECT_EQ(count(QStringLiteral("select count(*) from TOPPARTENERI")), 0);

    catalog::TForm346 c(ts.services);
    c.show();
    ASSERT_EQ(c.cxGrid1DBTableView1->data().rowCount(), 1);
    // The checks run in the order account, kind of top, uniqueness. Each refusal keeps what was
    // entered, so the test supplies one missing value at a time.
    c.ContNouClick();
    c.SalveazaClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral("Introduceti contul pentru configurari !!!! "));
    c.SeteazaIdCont(3);   // as the chart of accounts hands it back
    c.debit->setChecked(true);
    c.SalveazaClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral(" Selectati fel top"));
    // The new row differs from the stored one in both type and kind of top, yet it is refused:
    // account 3 may be configured once.
    c.furnizori->setChecked(true);
    c.SalveazaClick();
    EXPECT_EQ(ts.mesaje.last().text, QStringLiteral(" Contul trebuie sa fie unic"));
    EXPECT_TRUE(c.baraEditare->isVisible());
    c.close();
    reg.close();
}

} // namespace
