// The small nomenclatures through their shared operations: each one's add,
// change and delete, the refusals, and what is particular to some of them.

#include "catalog/locations.h"
#include "catalog/nomenclature_tables.h"
#include "platform/db/steps.h"
#include "store_fixture.h"

namespace {

using catalog::Nomenclature;
using catalog::NomenclatureValues;
using catalog::test::StoreFixture;

class NomenclaturesDb : public StoreFixture {
protected:
    // Without a key the row is added, and with one that row is changed. The result is the row's
    // key, or nothing when the save is refused, in which case the reason is the last message.
    std::optional<QVariant> save(const Nomenclature& n, NomenclatureValues v, std::optional<QVariant> key = {})
    {
        return catalog::saveNomenclatureRow(wTr(), ts.mesaje, n, std::move(v), key);
    }
    bool remove(const Nomenclature& n, const QVariant& key)
    {
        // The question is answered yes in advance, so when this returns false the delete was
        // refused for another reason, such as a row in use. Tests that want the question declined
        // call deleteNomenclatureRow directly.
        ts.mesaje.answer(true);
        return catalog::deleteNomenclatureRow(wTr(), ts.mesaje, n, key, "x");
    }
    // Returns the first field of each row, which is the name for most lists, the item code for
    // configurations and the full code for locations. Archived rows are asked for separately.
    QStringList listed(const Nomenclature& n, const QString& search = {}, bool archived = false)
    {
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        catalog::openNomenclatureList(q, n, search, archived);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field(n.fields.front().column).asString();
        return out;
    }
};

// The nomenclatures of one name: the same path for each.
TEST_F(NomenclaturesDb, EachNamedNomenclatureIsAddedChangedAndDeleted)
{
    using catalog::NamedList;
    // The operators and machines have further columns, but a save with just DENUMIRE is enough for
    // them too, so they go through the same path.
    const Nomenclature* all[] = {&catalog::namedList(NamedList::DestinationGroups),
                                 &catalog::namedList(NamedList::ProcurementDepartments),
                                 &catalog::namedList(NamedList::PurchaseClassifications),
                                 &catalog::namedList(NamedList::SalesClassifications),
                                 &catalog::namedList(NamedList::InvoiceStatuses),
                                 &catalog::namedList(NamedList::EquipmentLocations),
                                 &catalog::cncOperators(),
                                 &catalog::processingMachines()};
    for (const Nomenclature* n : all) {
        // Names the table in a failure message, since all the lists share these lines.
        SCOPED_TRACE(n->table.toStdString());
        const auto first = save(*n, {{"DENUMIRE", "  Alfa "}});
        const auto second = save(*n, {{"DENUMIRE", "Beta"}});
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->toInt(), second->toInt());
        // The name was stored without its spaces, and the search ignores case: al finds Alfa and
        // leaves out Beta.
        EXPECT_EQ(listed(*n, "al"), QStringList{"Alfa"});

        // a name already there, in any case, or none at all, changes nothing
        EXPECT_FALSE(save(*n, {{"DENUMIRE", "ALFA"}}, second));
        // Each nomenclature has its own wording, so the message is compared with the text in its
        // definition.
        EXPECT_EQ(ts.mesaje.lastText(), n->fields.front().duplicateText);
        EXPECT_FALSE(save(*n, {{"DENUMIRE", " "}}));
        EXPECT_EQ(ts.mesaje.lastText(), n->fields.front().requiredText);
        EXPECT_EQ(ts.mesaje.last().titlu, n->title);

        // The refused change above left Beta as it was. This one uses a free name and replaces it,
        // so the list has Gama and no Beta.
        ASSERT_TRUE(save(*n, {{"DENUMIRE", "Gama"}}, second));
        EXPECT_EQ(listed(*n), (QStringList{"Alfa", "Gama"}));
        EXPECT_TRUE(remove(*n, *first));
        EXPECT_EQ(listed(*n), QStringList{"Gama"});
        // Clears the messages so that the next nomenclature cannot pass on a text left by this
        // one.
        ts.mesaje.log.clear();
    }
}

TEST_F(NomenclaturesDb, ADeleteIsAskedFirstAndOneInUseIsRefused)
{
    // an invoice of another area that points at its status
    exec("create table FACTURIPROBA (ID integer not null primary key, IDSTATUS integer references STATUSFACTURI (ID))");
    const Nomenclature& n = catalog::namedList(catalog::NamedList::InvoiceStatuses);
    const auto id = save(n, {{"DENUMIRE", "Platita"}});
    ASSERT_TRUE(id);
    // No answer is prepared, so the question is declined and the row stays although nothing uses
    // it yet.
    EXPECT_FALSE(catalog::deleteNomenclatureRow(wTr(), ts.mesaje, n, *id, "Platita"));
    EXPECT_EQ(ts.mesaje.lastText(), u"Sigur stergeti inregistrarea Platita ?");
    EXPECT_EQ(listed(n), QStringList{"Platita"});

    // From here on the foreign key stops the delete. It has no cascade, so the database refuses
    // and the operation turns that into a message.
    exec(QStringLiteral("insert into FACTURIPROBA (ID, IDSTATUS) values (1, %1)").arg(id->toInt()));
    EXPECT_FALSE(remove(n, *id));
    EXPECT_EQ(ts.mesaje.lastText(), u"Inregistrarea este folosita in alte documente si nu poate fi stearsa");
    EXPECT_EQ(listed(n), QStringList{"Platita"});
}

TEST_F(NomenclaturesDb, OperatorsAreAddedInTheCncSectionAndRowZeroStaysOut)
{
    const Nomenclature& n = catalog::cncOperators();
    const auto id = save(n, {{"DENUMIRE", "Vasile"}});
    ASSERT_TRUE(id);
    // The section was not among the values given; the save fills it in.
    EXPECT_EQ(scalar(QStringLiteral("select SECTIE from OPERATORICNC where IDOPERATOR = %1").arg(id->toInt())), u"CNC");
    EXPECT_EQ(listed(n), QStringList{"Vasile"});
    EXPECT_FALSE(save(n, {{"DENUMIRE", "vasile"}}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Operatorul introdus exista in baza de date ");
    // the operator that stands for "none"
    EXPECT_FALSE(save(n, {{"DENUMIRE", "Nimeni"}}, QVariant(0)));
    // Row 0 can be neither renamed nor deleted, even with the question answered yes.
    EXPECT_FALSE(remove(n, 0));
    EXPECT_EQ(scalar("select count(*) from OPERATORICNC where IDOPERATOR = 0"), u"1");
}

TEST_F(NomenclaturesDb, ANewMachineIsIdleAndKeepsItsWorkCentre)
{
    const Nomenclature& n = catalog::processingMachines();
    const auto id = save(n, {{"DENUMIRE", "CNC 1"}, {"IDUTILAJ", 14}});
    ASSERT_TRUE(id);
    // In SQL, joining text with a null gives null. The comparison therefore also proves that none
    // of these columns was left null: the references are 0 and NRCOMANDA is an empty text.
    EXPECT_EQ(scalar(QStringLiteral("select OPERATIE || '|' || IDUTILAJ || '|' || IDCOMANDA || '|' || IDPLANIFICARE || '|' || "
                                    "IDOPERATOR || '|' || NRCOMANDA || '|' from MASINIPREL where IDMASINA = %1")
                         .arg(id->toInt())),
              u"Fara stare|14|0|0|0||");
    // The name is unchanged, and a row must not count as a duplicate of itself. Only the work
    // centre moves, from 14 to 15.
    ASSERT_TRUE(save(n, {{"DENUMIRE", "CNC 1"}, {"IDUTILAJ", 15}}, id));
    EXPECT_EQ(scalar("select IDUTILAJ from MASINIPREL"), u"15");
}

TEST_F(NomenclaturesDb, AConfigurationBelongsToAnExistingItemOncePerItem)
{
    const Nomenclature& n = catalog::importantStockConfigurations();
    // The items must exist first, because a configuration is accepted only for a code found in
    // PRODUSE. The two codes differ only in letter case.
    exec("insert into PRODUSE (IDPROD) values ('P-100')");
    exec("insert into PRODUSE (IDPROD) values ('p-100')");
    EXPECT_FALSE(save(n, {{"IDPROD", "X-1"}, {"DENCLASIFICARE", "A"}}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Articolul introdus nu exista in dosarul de articole");
    EXPECT_FALSE(save(n, {{"IDPROD", "P-100"}, {"DENCLASIFICARE", ""}}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti clasificarea configuratiei");

    // The key here is the item code itself, not a generated number, so the save returns the code
    // without its spaces.
    ASSERT_EQ(save(n, {{"IDPROD", " P-100 "}, {"DENCLASIFICARE", "A"}, {"ALTEDETALII", "stoc minim 5"}}), QVariant("P-100"));
    EXPECT_FALSE(save(n, {{"IDPROD", "P-100"}, {"DENCLASIFICARE", "B"}}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Articolul introdus are deja o configuratie");
    // item codes differ in case: the other one gets its own
    ASSERT_TRUE(save(n, {{"IDPROD", "p-100"}, {"DENCLASIFICARE", "B"}}));
    // With the key given this changes the existing configuration, so the rule of one per item does
    // not refuse it. The empty ALTEDETALII replaces the earlier text.
    ASSERT_TRUE(save(n, {{"IDPROD", "P-100"}, {"DENCLASIFICARE", "C"}, {"ALTEDETALII", ""}}, QVariant("P-100")));
    // The joined text would be null if ALTEDETALII were null, so it is stored empty both when
    // given empty and when not given at all.
    EXPECT_EQ(column("select IDPROD || ':' || DENCLASIFICARE || ':' || ALTEDETALII from CONFIGARTICOLE order by 1"),
              (QStringList{"P-100:C:", "p-100:B:"}));
    // the item's code rename reaches it
    exec("update PRODUSE set IDPROD = 'P-200' where IDPROD = 'P-100'");
    EXPECT_EQ(scalar("select DENCLASIFICARE from CONFIGARTICOLE where IDPROD = 'P-200'"), u"C");
}

TEST_F(NomenclaturesDb, CostCategoriesHaveAGroupAndArchivedOnesShowOnRequest)
{
    const Nomenclature& n = catalog::costCategories();
    EXPECT_FALSE(save(n, {{"DENCATEGORIE", "Materiale"}, {"GRUPCATEG", ""}}));
    EXPECT_EQ(ts.mesaje.lastText(), u"Selectati grupa categoriei");
    ASSERT_TRUE(save(n, {{"DENCATEGORIE", "Materiale"}, {"GRUPCATEG", "Cheltuieli directe"}, {"ARHIVAT", false}}));
    const auto vechi = save(n, {{"DENCATEGORIE", "Transport vechi"}, {"GRUPCATEG", "Cheltuieli indirecte"}, {"ARHIVAT", true}});
    ASSERT_TRUE(vechi);
    EXPECT_EQ(listed(n), QStringList{"Materiale"});
    EXPECT_EQ(listed(n, {}, true), (QStringList{"Materiale", "Transport vechi"}));
    // Saving the row under its key with ARHIVAT false brings it back into the normal list, under
    // its new name.
    ASSERT_TRUE(save(n, {{"DENCATEGORIE", "Transport"}, {"GRUPCATEG", "Cheltuieli indirecte"}, {"ARHIVAT", false}}, vechi));
    EXPECT_EQ(listed(n), (QStringList{"Materiale", "Transport"}));
}

TEST_F(NomenclaturesDb, ALocationsCodeFollowsItsParentsAndARenameRecodesTheTree)
{
    // With no id the location is added under the parent, and with one it is changed. The parent is
    // passed both times, since the code is built from it.
    const auto loc = [&](const char* name, int parent, std::optional<int> id = {}) {
        return catalog::saveLocation(wTr(), ts.mesaje, {{"DENLOCATIE", name}, {"TIP", "Raft"}}, parent, id);
    };
    const auto a1 = loc(" A1 ", 0);
    ASSERT_TRUE(a1);
    const auto r2 = loc("R2", *a1);
    ASSERT_TRUE(r2);
    ASSERT_TRUE(loc("P3", *r2));
    // a top location whose name looks like a code below A1 is no part of A1's tree
    const auto lookalike = loc("A1-X", 0);
    ASSERT_TRUE(lookalike);
    EXPECT_EQ(listed(catalog::storageLocations()), (QStringList{"A1", "A1-R2", "A1-R2-P3", "A1-X"}));
    // The search works on the whole code and ignores case. A1 itself and A1-X do not contain a1-r
    // and stay out.
    EXPECT_EQ(listed(catalog::storageLocations(), "a1-r"), (QStringList{"A1-R2", "A1-R2-P3"}));

    // the same code twice, in any case, is refused
    EXPECT_FALSE(loc("r2", *a1));
    // The refused code is shown as it was typed, r2, although the stored one it clashes with is
    // A1-R2.
    EXPECT_EQ(ts.mesaje.lastText(), u"Locatia A1-r2 exista deja in baza de date");

    // Renaming A1 recodes everything under it: A1-R2 becomes B1-R2 and A1-R2-P3 becomes B1-R2-P3.
    // A1-X keeps its code because its parent is 0; replacing by the leading text alone would
    // wrongly turn it into B1-X.
    ASSERT_TRUE(loc("B1", 0, *a1));
    EXPECT_EQ(listed(catalog::storageLocations()), (QStringList{"A1-X", "B1", "B1-R2", "B1-R2-P3"}));

    // a location with locations under it stays; row 0 never shows
    EXPECT_FALSE(remove(catalog::storageLocations(), *r2));
    // R2 still has P3 under it, so the delete is refused even with the question answered yes.
    EXPECT_EQ(ts.mesaje.lastText(), catalog::storageLocations().inUseText);
    EXPECT_EQ(scalar("select count(*) from LOCATII where IDLOCATIE = 0"), u"1");
}

TEST_F(NomenclaturesDb, TheDemoRowsGoIntoANewCompany)
{
    platform::db::applySteps(ts.tg.dgest, "demo");
    // The join keeps a store only if a partner with the same id and the same name exists, so a
    // demo store without its partner would be missing from the list.
    EXPECT_EQ(column("select g.DENUMIRE from GESTIONAR g join PARTENERI p on p.IDPARTENER = g.IDGESTIONAR "
                     "where g.IDGESTIONAR <> 0 and p.DENUMIRE = g.DENUMIRE order by 1"),
              (QStringList{"Custodie Transilvania Logistic", "Depozit central", "Magazin Centru"}));
    // Finds the parent of DC-R1-P1 through PARINTE and checks that its code is the front part of
    // the child's, as for locations saved through the editor.
    EXPECT_EQ(scalar("select AMPRENTA from LOCATII l where exists (select 1 from LOCATII c where c.PARINTE = l.IDLOCATIE "
                     "and c.AMPRENTA = 'DC-R1-P1')"),
              u"DC-R1");
    // what comes next is numbered after them
    const auto next = catalog::saveLocation(wTr(), ts.mesaje, {{"DENLOCATIE", "R3"}}, 0, {});
    // The save must get an id that the demo rows have not used; the message is printed if it is
    // refused.
    ASSERT_TRUE(next) << ts.mesaje.lastText().toStdString();
}

} // namespace
