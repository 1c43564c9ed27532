// Warehouses: the list's rules (row 0, archived, grants, prefix), the save of
// a warehouse as a partner and the refused delete of one in use.

#include "catalog/warehouse_picker_modes.h"
#include "catalog/warehouses.h"
#include "store_fixture.h"

#include <QSet>

namespace {

using catalog::test::StoreFixture;

// Checks the functions beneath the windows directly against the database: changes go through
// wTr(), and the helpers read back the resulting list or row.
class WarehousesDb : public StoreFixture {
protected:
    // The transaction lives for this one call. Names are collected in the order the query returns
    // them, so the expectations cover the sort as well.
    QStringList listed(const catalog::WarehouseList& l)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        catalog::openWarehouseList(q, l);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field("DENUMIRE").asString();
        return out;
    }
    // Joins the columns into one text, such as "Depozit Nord|T|DN|0". A NULL operand would make
    // the whole concatenation NULL, hence coalesce: a missing ISGEST reads "-" and a missing COD
    // reads as nothing.
    QString row(int id)
    {
        return scalar(QStringLiteral("select DENUMIRE || '|' || coalesce(ISGEST, '-') || '|' || coalesce(COD, '') || '|' || "
                                     "ARHIVAT from GESTIONAR where IDGESTIONAR = %1").arg(id));
    }
};

TEST_F(WarehousesDb, RowZeroArchivedOnesAndTheUsersGrantsDecideTheList)
{
    // Row 0 is in the table from the start, yet its "-" appears in none of the lists below.
    EXPECT_EQ(scalar("select DENUMIRE from GESTIONAR where IDGESTIONAR = 0"), u"-");
    warehouse(101, "Depozit central");
    warehouse(102, "Depozit vechi", 1);
    warehouse(103, "Magazin");
    // The list's fields are the name pattern, whether archived ones are included, and the user
    // whose grants apply. Left at their defaults they give the unarchived warehouses without a
    // grant filter.
    EXPECT_EQ(listed({}), (QStringList{"Depozit central", "Magazin"}));
    EXPECT_EQ(listed({QString(), true}), (QStringList{"Depozit central", "Depozit vechi", "Magazin"}));

    // user 7 has only what was granted to him; another user's grants do not count
    EXPECT_TRUE(catalog::AcordaGestiuni(wTr(), ts.mesaje, 7, "Ion Pop", {102, 103}));
    EXPECT_TRUE(catalog::AcordaGestiuni(wTr(), ts.mesaje, 8, "Ana", {101}));
    // User 7 holds 102 and 103, but 102 is archived and shows only with the second field true.
    // User 9 has no grants and gets an empty list, not the full one.
    EXPECT_EQ(listed({QString(), false, 7}), QStringList{"Magazin"});
    EXPECT_EQ(listed({QString(), true, 7}), (QStringList{"Depozit vechi", "Magazin"}));
    EXPECT_EQ(listed({QString(), false, 9}), QStringList());

    // granting again keeps one row per warehouse; row 0 is never granted
    EXPECT_TRUE(catalog::AcordaGestiuni(wTr(), ts.mesaje, 7, "Ion Pop", {103, 0}));
    EXPECT_EQ(scalar("select count(*) from PERMISIUNI_GESTIUNI where IDUSER = 7"), u"2");
    EXPECT_EQ(scalar("select NUMEOPERATOR from PERMISIUNI_GESTIUNI where IDUSER = 8"), u"Ana");
    EXPECT_TRUE(ts.mesaje.empty());
}

TEST_F(WarehousesDb, AGrantNeedsAnOperatorAndWarehouses)
{
    warehouse(101, "Depozit central");
    // The first call lacks the operator, the second the warehouses, so each message can be tied to
    // its own check.
    EXPECT_FALSE(catalog::AcordaGestiuni(wTr(), ts.mesaje, -1, QString(), {101}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati operatorul caruia ii acordati drepturi pe gestiuni");
    EXPECT_FALSE(catalog::AcordaGestiuni(wTr(), ts.mesaje, 7, "Ion Pop", {}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati gestiunile");
    EXPECT_EQ(scalar("select count(*) from PERMISIUNI_GESTIUNI"), u"0");
}

TEST_F(WarehousesDb, TheNameIsSearchedByItsStartInAnyCase)
{
    warehouse(101, "Depozit central");
    warehouse(102, "depozit Șantier");
    warehouse(103, "Magazin depozit");
    // "Magazin depozit" contains the word but does not start with it, so it is left out.
    EXPECT_EQ(listed({"DEPOZIT"}), (QStringList{"Depozit central", "depozit Șantier"}));
    // Case is ignored for letters with diacritics too: the small ș finds the capital one.
    EXPECT_EQ(listed({"depozit ș"}), QStringList{"depozit Șantier"});
    // a caller's own pattern: the wildcard is honoured, not searched for
    EXPECT_EQ(listed({"%depozit%"}), (QStringList{"Depozit central", "depozit Șantier", "Magazin depozit"}));
    // The underscore matches one character, here the "a". The end stays open as for a plain
    // prefix, so " depozit" may follow.
    EXPECT_EQ(listed({"m_gazin"}), QStringList{"Magazin depozit"});
}

TEST_F(WarehousesDb, ANewWarehouseIsThePartnerChosenUnderItsId)
{
    partner(500, "Depozit Nord SRL");
    // In order: partner id, name, code, stocSocietate and arhivat. The blanks around name and code
    // must not reach the table.
    catalog::WarehouseFields f{500, "  Depozit Nord ", " DN ", true, false};
    ASSERT_TRUE(catalog::SalveazaGestiune(wTr(), ts.mesaje, 0, f));
    // The warehouse takes the partner's id but keeps the name given in the fields, not "Depozit
    // Nord SRL".
    EXPECT_EQ(row(500), u"Depozit Nord|T|DN|0");

    // The same id is saved again as a change. With stocSocietate off, ISGEST reads "-", which is
    // what row prints for NULL.
    f.stocSocietate = false;
    f.arhivat = true;
    f.denumire = "Depozit Nord (vechi)";
    ASSERT_TRUE(catalog::SalveazaGestiune(wTr(), ts.mesaje, 1, f));
    EXPECT_EQ(row(500), u"Depozit Nord (vechi)|-|DN|1");
    EXPECT_TRUE(ts.mesaje.empty());
}

TEST_F(WarehousesDb, ARefusedSaveSaysWhyAndChangesNothing)
{
    warehouse(101, "Depozit central");
    // A partner that is not a warehouse yet, so the cases using 102 fail only for the reason they
    // name.
    partner(102, "Partener liber");
    // Each case breaks one rule: no partner, a blank name, a partner id that does not exist, a
    // partner that is already a warehouse, a name differing from 101's only in case, and a change
    // of 102, which has no warehouse row.
    const struct {
        int modificare;
        catalog::WarehouseFields f;
        const char* text;
    } cases[] = {
        {0, {0, "Depozit", "", false, false}, "Selectati partenerul din dosarul de parteneri"},
        {0, {102, "   ", "", false, false}, "Introduceti denumirea gestiunii/depozitului"},
        {0, {999, "Depozit fara partener", "", false, false}, "Partenerul ales nu exista in dosarul de parteneri"},
        {0, {101, "Alt nume", "", false, false}, "Partenerul ales este deja gestiune/depozit"},
        {0, {102, "DEPOZIT CENTRAL", "", false, false}, "Exista deja o gestiune cu denumirea DEPOZIT CENTRAL"},
        {1, {102, "Nu e gestiune", "", false, false}, "Gestiunea nu mai exista in baza de date"},
    };
    for (const auto& c : cases) {
        // Adds the expected message to a failure, which tells which case of the loop it came from.
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(catalog::SalveazaGestiune(wTr(), ts.mesaje, c.modificare, c.f));
        EXPECT_EQ(ts.mesaje.last().titlu, u"Depozit/gestiune noua");
        EXPECT_EQ(ts.mesaje.lastText(), QString::fromUtf8(c.text));
    }
    // Neither 102 nor 999 was inserted, and 101 was not renamed by the case that chose it.
    EXPECT_EQ(column("select IDGESTIONAR from GESTIONAR order by 1"), (QStringList{"0", "101"}));
    EXPECT_EQ(row(101), u"Depozit central|-||0");
}

TEST_F(WarehousesDb, AWarehouseInUseIsNotDeletedAnUnusedOneGoesWithItsGrants)
{
    warehouse(101, "Depozit central");
    warehouse(102, "Depozit gol");
    // Both warehouses get a grant, so the test can tell whether grants survive a refused delete
    // and go with a successful one.
    ASSERT_TRUE(catalog::AcordaGestiuni(wTr(), ts.mesaje, 7, "Ion Pop", {101, 102}));
    // a stock row of another area that points at the warehouse
    exec("create table STOCPROBA (ID integer not null primary key, IDGESTIONAR integer "
         "references GESTIONAR (IDGESTIONAR))");
    // This reference is what sets 101 apart from 102, and so what the refusal depends on.
    exec("insert into STOCPROBA (ID, IDGESTIONAR) values (1, 101)");

    // Prepares a "yes" for one question. The grants above wrote no message, so the front of the
    // log is the question and its end the refusal.
    ts.mesaje.answer(true);
    EXPECT_FALSE(catalog::StergeGestiune(wTr(), ts.mesaje, 101, "Depozit central"));
    EXPECT_EQ(ts.mesaje.log.front().text, u"Sigur stergeti gestiunea Depozit central ?");
    EXPECT_EQ(ts.mesaje.lastText(), u"Gestiunea Depozit central este folosita in stocuri, documente sau conturi si nu poate fi "
                                     u"stearsa. Arhivati-o daca nu mai lucrati cu ea.");
    EXPECT_EQ(scalar("select count(*) from GESTIONAR where IDGESTIONAR = 101"), u"1");
    // The refused delete must leave the grant as well, not only the warehouse.
    EXPECT_EQ(scalar("select count(*) from PERMISIUNI_GESTIUNI where IDGESTIUNE = 101"), u"1");

    // "no" keeps it; "yes" deletes it and its grants
    EXPECT_FALSE(catalog::StergeGestiune(wTr(), ts.mesaje, 102, "Depozit gol"));
    EXPECT_EQ(scalar("select count(*) from GESTIONAR where IDGESTIONAR = 102"), u"1");
    ts.mesaje.answer(true);
    EXPECT_TRUE(catalog::StergeGestiune(wTr(), ts.mesaje, 102, "Depozit gol"));
    EXPECT_EQ(scalar("select count(*) from GESTIONAR where IDGESTIONAR = 102"), u"0");
    EXPECT_EQ(scalar("select count(*) from PERMISIUNI_GESTIUNI where IDGESTIUNE = 102"), u"0");

    // row 0 is not even asked about
    const size_t asked = ts.mesaje.log.size();
    EXPECT_FALSE(catalog::StergeGestiune(wTr(), ts.mesaje, 0, "-"));
    EXPECT_EQ(ts.mesaje.log.size(), asked);
    EXPECT_EQ(scalar("select count(*) from GESTIONAR where IDGESTIONAR = 0"), u"1");
}

// Modes start above 0 because 0 means the register opened from the menu. The set catches a mode
// listed twice, which would leave it unclear which caller a choice belongs to.
TEST(WarehousePickerModes, EachModeHasOneCallerAndOnlyTheCountEntryListsEveryWarehouse)
{
    QSet<int> seen;
    for (const auto& m : catalog::warehousePickerModes()) {
        EXPECT_GT(m.mode, 0);
        EXPECT_FALSE(seen.contains(m.mode)) << m.mode;
        seen.insert(m.mode);
        EXPECT_EQ(m.everyWarehouse, m.mode == 50) << m.mode;
    }
    // The lookup returns a pointer to the entry, null for a mode that is not in the table, such as
    // 14. Comparing with a string_view compares the characters.
    EXPECT_EQ(catalog::warehousePickerMode(3)->caller, std::string_view("TForm121"));
    EXPECT_EQ(catalog::warehousePickerMode(14), nullptr);
}

} // namespace
