// Classification parameters and classes: their checks, their rows, and a class
// whose parameters the item card then composes a code from.

#include "catalog/classification.h"
#include "catalog/tests/item_card_fixture.h"

namespace {

using catalog::ParametruClasificare;

// Adds a ready-made discrete parameter to the item card fixture, which supplies the database, the
// transactions and the message recorder.
class ClassificationDb : public catalog::test::FisaArticolDb {
protected:
    // A valid parameter of type "D" with two values; the second has no second-language text, so
    // the tests cover a null there as well.
    ParametruClasificare discret(const QString& nume)
    {
        ParametruClasificare p;
        p.denumire = nume;
        p.tip = QStringLiteral("D");
        p.valori = {{"X1", "otel", "steel"}, {"X2", "inox", QVariant()}};
        return p;
    }
};

// Saves one valid parameter, then breaks a fresh one in four ways. The last case needs the saved
// "Material" row, as it clashes with that name.
TEST_F(ClassificationDb, ParametersTheirValuesAndTheirChecks)
{
    ParametruClasificare p = discret(QStringLiteral(" Material "));
    ASSERT_TRUE(catalog::SalveazaParametruClasificare(p, t.db, r, w, mesaje)) << mesaje.lastText().toStdString();
    EXPECT_GT(p.id, 0);
    // The name was given with spaces around it and is stored trimmed.
    EXPECT_EQ(t.scalar("select DENUMIRE || '/' || TIP from PARAMETRIICL where ID = " + QString::number(p.id)), "Material/D");
    // The inner select fixes the order by ID, so the joined text does not depend on how the
    // database happens to return the rows.
    EXPECT_EQ(t.scalar("select list(COD || '=' || VALOARE || ':' || coalesce(VALOARE1, 'null')) from (select * from DESCPARAM order by ID)"),
              "X1=otel:steel,X2=inox:null");

    struct Caz {
        const char* nume;
        std::function<void(ParametruClasificare&)> strica;
        const char* mesaj;
    };
    // Each entry spoils one thing and names the exact message expected for it. Positions in
    // messages count from 1, so valori[1] is "pozitia 2".
    const Caz cazuri[] = {
        {"no name", [](ParametruClasificare& x) { x.denumire = " "; }, "Introduceti denumirea parametrului!"},
        {"a value without its text", [](ParametruClasificare& x) { x.valori[1].valoare = QVariant(); },
         "La pozitia 2 nu ati completat toate datele!"},
        {"two codes alike", [](ParametruClasificare& x) { x.valori[1].cod = "X1"; }, "Parametrul X1 exista deja in lista!"},
        {"the name in another case", [](ParametruClasificare& x) { x.denumire = "MATERIAL"; },
         "Parametrul MATERIAL exista deja in baza de date!"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Built anew for each case, so one defect cannot hide behind another.
        ParametruClasificare x = discret(QStringLiteral("Culoare"));
        c.strica(x);
        EXPECT_FALSE(catalog::SalveazaParametruClasificare(x, t.db, r, w, mesaje));
        EXPECT_EQ(mesaje.lastText(), QString::fromUtf8(c.mesaj));
    }
    // codes differing only in letter case are two codes; the parameter keeps its own name
    p.valori[1].cod = QStringLiteral("x1");
    EXPECT_TRUE(catalog::SalveazaParametruClasificare(p, t.db, r, w, mesaje));
}

TEST_F(ClassificationDb, AClassMakesItsNewParametersAndGuardsThemFromDeletion)
{
    ParametruClasificare material = discret(QStringLiteral("Material"));
    ASSERT_TRUE(catalog::SalveazaParametruClasificare(material, t.db, r, w, mesaje));
    catalog::Clasa c;
    c.denumire = QStringLiteral("Table");
    c.cod = QStringLiteral("TB");
    c.lungime = 4;
    catalog::ParametruInClasa m;
    m.parametru = QStringLiteral("Material");
    m.idParam = material.id;
    m.tip = QStringLiteral("D");
    // Has neither an ID nor a type: saving the class has to create this parameter.
    catalog::ParametruInClasa g;
    g.parametru = QStringLiteral("Grosime");
    c.parametri = {m, g};
    // Only position 2 is reported. The discrete parameter at position 1 has no length set here
    // either and is accepted without one.
    EXPECT_FALSE(catalog::SalveazaClasa(c, t.db, r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "La pozitia 2 nu ati completat lungimea!");
    c.parametri[1].lungime = 3;
    ASSERT_TRUE(catalog::SalveazaClasa(c, t.db, r, w, mesaje)) << mesaje.lastText().toStdString();
    // The parameter made along with the class is stored as type "C", since none was given.
    EXPECT_EQ(t.scalar("select TIP from PARAMETRIICL where DENUMIRE = 'Grosime'"), "C");
    // The class links its parameters in list order, and the ID of the new one has been written
    // back into c.parametri.
    EXPECT_EQ(t.scalar("select list(ID_PARAM) from (select ID_PARAM from DESCCLASE where ID_CLASA = " + QString::number(c.id) +
                       " order by ID)"),
              QStringLiteral("%1,%2").arg(material.id).arg(c.parametri[1].idParam));

    // A copy with ID 0 counts as a new class. Its name differs, so only the code can clash, and
    // "tb" against "TB" shows that class codes are compared without regard to case, unlike the
    // value codes of a parameter.
    catalog::Clasa alta = c;
    alta.id = 0;
    alta.denumire = QStringLiteral("Bare");
    alta.cod = QStringLiteral("tb");
    EXPECT_FALSE(catalog::SalveazaClasa(alta, t.db, r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(), "Cod clasa tb exista deja in baza de date!");

    mesaje.answers = {true};
    // Even with the confirmation answered yes, a parameter that a class still uses is kept.
    EXPECT_FALSE(catalog::StergeParametruClasificare(material.id, QStringLiteral("Material"), r, w, mesaje));
    EXPECT_EQ(mesaje.lastText(),
              "Parametrul Material nu poate fi sters din baza de date!!! Este folosit in definirea claselor ");
    // Deleting the class releases its parameters, so the same deletion succeeds afterwards.
    ASSERT_TRUE(catalog::StergeClasa(c.id, w, mesaje));
    mesaje.answers = {true};
    EXPECT_TRUE(catalog::StergeParametruClasificare(material.id, QStringLiteral("Material"), r, w, mesaje));
    // The values of the parameter went with it; none stay behind in DESCPARAM.
    EXPECT_EQ(numar("select count(*) from DESCPARAM"), 0);
}

} // namespace
