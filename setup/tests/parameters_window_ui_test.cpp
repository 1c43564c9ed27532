// The accounting parameters window: each family of boxes checks a typed value
// its own way, the pickers write into the record, and the save writes every
// parameter and closes.
#include "accounting_fixture.h"

#include "setup/ui/parameters_window.h"

#include <QLineEdit>

namespace {

using setup::TForm536;
using setup::test::runAll;

class ParametersWindowUi : public setup::test::AccountingFixture {
protected:
    void SetUp() override
    {
        AccountingFixture::SetUp();
        runAll(t->db, {QStringLiteral("insert into NOMNOTE (IDNOTA, NRNOTA) values (905, 97)"),
                       QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 1 when not matched then "
                                      "insert (IDPARTENER, DENUMIRE) values (1, 'Depozit A')"),
                       QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (1, 'Depozit A')"),
                       QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 2 when not matched then "
                                      "insert (IDPARTENER, DENUMIRE) values (2, 'Depozit B')"),
                       QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (2, 'Depozit B')"),
                       QStringLiteral("merge into PARTENERI p using rdb$database on p.IDPARTENER = 3 when not matched then "
                                      "insert (IDPARTENER, DENUMIRE) values (3, 'Magazin')"),
                       QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE) values (3, 'Magazin')")});
        ts.services.pickers().setOpener(QStringLiteral("TForm174"), [this](int mode) { opened << mode; });
        w = ts.registry.sharedWindow<TForm536>();
        w->show();
    }
    // Types into box n and leaves it; the box's text afterwards.
    QString type(int n, const char* text)
    {
        w->cxButtonEdit(n)->setText(QString::fromUtf8(text));
        leave(w->cxButtonEdit(n));
        return w->cxButtonEdit(n)->text();
    }

    TForm536* w = nullptr;
    QList<int> opened;
};

TEST_F(ParametersWindowUi, EachFamilyOfBoxesChecksATypedValueItsOwnWay)
{
    EXPECT_EQ(type(10, " 401 "), u"401");
    EXPECT_EQ(w->Parametri.IdContFurnizor, 1);
    // a parent: a final-account box shows its account again, a "not a parent" box keeps the text
    EXPECT_EQ(type(1, "4111"), u"4111");
    EXPECT_EQ(type(1, "411"), u"4111");
    EXPECT_EQ(ts.mesaje.last().titlu, u"Note contabile");
    EXPECT_EQ(ts.mesaje.last().text, u"Contul introdus nu este analitic !!!");
    EXPECT_EQ(type(6, "411"), u"");
    EXPECT_EQ(ts.mesaje.last().titlu, u"Parametrizare conturi contabile");
    EXPECT_EQ(type(2, "411"), u"411");
    EXPECT_EQ(ts.mesaje.last().text, u"Contul introdus are analitice !!!!");
    EXPECT_EQ(w->Parametri.IdContEfectPlata, 0);
    // neither F nor P: refused by a final-account box, taken by a "not a parent" box
    EXPECT_EQ(type(4, "409"), u"");
    EXPECT_EQ(type(3, "409"), u"409");
    EXPECT_EQ(w->Parametri.IdContEfectIncasare, 52);
    EXPECT_EQ(type(48, "97"), u"97");
    EXPECT_EQ(w->Parametri.IdNotaGirari, 905);
    type(46, "70000");
    EXPECT_EQ(ts.mesaje.lastText(), u"Nota introdusa nu exista in baza de date !!!");
    // a warehouse prefix: one fills the full name, several open the register in mode 22
    EXPECT_EQ(type(15, "MAG"), u"Magazin");
    EXPECT_EQ(w->Parametri.IdGestiune, 3);
    type(15, "dep");
    EXPECT_EQ(opened, QList<int>{22});
    EXPECT_EQ(w->Parametri.IdGestiune, 3);
}

TEST_F(ParametersWindowUi, PickersWriteIntoTheRecordAndTheSaveWritesEveryParameter)
{
    pick(118, QStringLiteral("4111"));
    EXPECT_EQ(w->cxButtonEdit(6)->text(), u"4111");
    shell::PickedRow nota;
    nota.set(QStringLiteral("IDNOTA"), 905);
    nota.set(QStringLiteral("NRNOTA"), 97);
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm59"), 25, {nota}));
    EXPECT_EQ(w->cxButtonEdit(56)->text(), u"97");
    shell::PickedRow gestiune;
    gestiune.set(QStringLiteral("IDGESTIONAR"), 2);
    gestiune.set(QStringLiteral("DENUMIRE"), QStringLiteral("Depozit B"));
    EXPECT_TRUE(ts.services.pickers().choose(QStringLiteral("TForm174"), 22, {gestiune}));
    // leaving a box a picker filled looks nothing up
    leave(w->cxButtonEdit(15));
    EXPECT_TRUE(ts.mesaje.empty());
    w->LMDButton2Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("select IDGESTIUNE || ':' || CONTRECEPTIE from CONTARIPRODUSE where IDPROD = '-' and IDGESTIUNE = 2")),
              u"2:3");
    EXPECT_EQ(scalar(QStringLiteral("select list(IDNOTA) from CONTARITREZO where ID in (13, 14)")), u"905,905");
}

} // namespace
