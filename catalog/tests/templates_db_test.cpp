// The tracking/status templates and the production-tracking templates: their
// saves, the stages or operations written anew, the lists and the refusals.

#include "catalog/production_templates.h"
#include "catalog/status_templates.h"
#include "store_fixture.h"

namespace {

using catalog::test::StoreFixture;

// Saves, changes, lists and deletes the two kinds of template and checks both the stored rows and
// the messages shown on refusal. The helpers build a status template with a chosen number of
// stages and collect the names a list query returns. Saves go through the fixture's write
// transaction with id 0 for a new template or an existing id for a change. Results are read back
// by plain SQL or by the catalog's own read functions on a separate transaction.
class TemplatesDb : public StoreFixture {
protected:
    catalog::StatusTemplate statusTemplate(const QString& name, int module, int stages)
    {
        catalog::StatusTemplate t{name, module, {}};
        // Stages differ just in their name and second value, so stage 3 is "Etapa 3" with 6. A
        // count of 0 skips the loop and gives the stageless template that one refusal case needs.
        for (int i = 1; i <= stages; ++i)
            t.etape << catalog::StatusStage{QStringLiteral("Etapa %1").arg(i), i * 2, 25.5, "G", "Ana", "ana@x.ro", "Obiectiv"};
        return t;
    }
    QStringList listedTemplates(const QString& search, bool archived, std::optional<int> index)
    {
        // A transaction of its own for each call means a list taken after a save or an update does
        // not read from an older snapshot.
        platform::db::Transaction tr(ts.tg.dgest);
        platform::db::Query q(tr);
        catalog::openStatusTemplateList(q, search, archived, index);
        QStringList out;
        // The end test comes before the first read, so a query without rows gives an empty list.
        for (; !q.eof(); q.next())
            out << q.field("DENSABLON").asString();
        return out;
    }
};

TEST_F(TemplatesDb, AStatusTemplateIsSavedWithItsStagesAndAChangeRewritesThem)
{
    const auto id = catalog::SalveazaSablonStatus(wTr(), ts.mesaje, ts.ctx, 0, statusTemplate("Oferta standard", 0, 3));
    ASSERT_TRUE(id);
    // The module is stored twice, as its index and as readable text: index 0 becomes "Oferte
    // clienti". The list search relies on that text.
    EXPECT_EQ(scalar(QStringLiteral("select APLICATLA || '|' || INDEXAPLICARE || '|' || OPERATOR || '|' || ARHIVAT "
                                    "from SABLONSTATUS where ID = %1").arg(*id)),
              u"Oferte clienti|0|Ion Pop|0");

    catalog::StatusTemplate t = statusTemplate("Oferta scurta", 0, 1);
    // Saving under an existing id returns that same id, and the single new stage replaces the
    // three saved before.
    ASSERT_EQ(catalog::SalveazaSablonStatus(wTr(), ts.mesaje, ts.ctx, *id, t), id);
    platform::db::Transaction tr(ts.tg.dgest);
    const catalog::StatusTemplate back = catalog::CitesteSablonStatus(tr, *id);
    EXPECT_EQ(back.denumire, u"Oferta scurta");
    ASSERT_EQ(back.etape.size(), 1);
    EXPECT_EQ(back.etape[0].etapa, u"Etapa 1");
    EXPECT_EQ(back.etape[0].procent, 25.5);
    EXPECT_EQ(back.etape[0].email, u"ana@x.ro");
    // The count spans the whole table, so a leftover from the first three stages would show here
    // as more than 1.
    EXPECT_EQ(scalar("select count(*) from SABLONSTATUSP"), u"1");
    EXPECT_TRUE(ts.mesaje.empty());
}

TEST_F(TemplatesDb, AStatusTemplateNeedsANameAModuleAndNamedStages)
{
    catalog::StatusTemplate fara = statusTemplate("X", 0, 2);
    // A name made of blanks counts as missing. Index 1 is reported as position 2, since messages
    // count from one.
    fara.etape[1].etapa = " ";
    // Each case breaks a single rule, so the message expected beside it can come from that rule
    // alone.
    const std::pair<catalog::StatusTemplate, const char*> cases[] = {
        {statusTemplate(" ", 0, 1), "Introduceti denumirea sablonului"},
        {statusTemplate("X", -1, 1), "Selectati modulul la care se aplica sablonul"},
        {statusTemplate("X", 0, 0), "Introduceti etapele sablonului"},
        {fara, "Introduceti denumirea etapei de pe pozitia 2"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_FALSE(catalog::SalveazaSablonStatus(wTr(), ts.mesaje, ts.ctx, 0, t));
        EXPECT_EQ(ts.mesaje.lastText(), QString::fromUtf8(text));
    }
    // Refused saves must leave no header row behind, including those refused because of their
    // stages.
    EXPECT_EQ(scalar("select count(*) from SABLONSTATUS"), u"0");
}

TEST_F(TemplatesDb, TheTemplateListKeepsToItsModuleAndHidesArchivedOnes)
{
    ASSERT_TRUE(catalog::SalveazaSablonStatus(wTr(), ts.mesaje, ts.ctx, 0, statusTemplate("Oferta standard", 0, 1)));
    const auto vechi = catalog::SalveazaSablonStatus(wTr(), ts.mesaje, ts.ctx, 0, statusTemplate("Oferta veche", 0, 1));
    ASSERT_TRUE(vechi);
    exec(QStringLiteral("update SABLONSTATUS set ARHIVAT = 1 where ID = %1").arg(*vechi));
    // Inserted directly to get a template of another module; a null index lists both modules,
    // index 0 leaves this one out.
    exec("insert into SABLONSTATUS (ID, DENSABLON, APLICATLA, INDEXAPLICARE, ARHIVAT) values (90, 'Proiect', 'Proiecte', 1, 0)");
    EXPECT_EQ(listedTemplates({}, false, 0), QStringList{"Oferta standard"});
    EXPECT_EQ(listedTemplates({}, true, 0), (QStringList{"Oferta standard", "Oferta veche"}));
    EXPECT_EQ(listedTemplates({}, false, std::nullopt), (QStringList{"Oferta standard", "Proiect"}));
    // the search matches the name or the module
    EXPECT_EQ(listedTemplates("oferte", false, std::nullopt), QStringList{"Oferta standard"});
    // The search ignores case, so "pro" finds "Proiect".
    EXPECT_EQ(listedTemplates("pro", false, std::nullopt), QStringList{"Proiect"});

    // The answer to the confirmation question has to be queued before the delete asks it.
    ts.mesaje.answer(true);
    EXPECT_TRUE(catalog::StergeSablonStatus(wTr(), ts.mesaje, *vechi, "Oferta veche"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SABLONSTATUSP where IDSABLON = %1").arg(*vechi)), u"0");
}

TEST_F(TemplatesDb, AProductionTemplateKeepsItsOperationsAndAUniqueCode)
{
    const QString titlu = "Sablon de urmarire si planificare a productiei";
    // The leading 3 and 4 are not kept as positions: the rows are numbered again by list order,
    // giving 1 and 2 below.
    catalog::ProductionTemplate t{"SP1", "Debitare si sudura",
                                  {{3, "Debitare", 1, "Atelier", 0, ""}, {4, "Sudura", 2, "Sudura", 9, "Robot"}}};
    const auto id = catalog::SalveazaSablonProductie(wTr(), ts.mesaje, ts.ctx, titlu, 0, t);
    ASSERT_TRUE(id);
    EXPECT_EQ(column("select NRPOZ || ':' || OPERATIE || ':' || IDSECTIE || ':' || UTILAJ || ':' || IDUTILAJ "
                     "from SABLONPRODUCTIE order by NRPOZ"),
              (QStringList{"1:Debitare:1::0", "2:Sudura:2:Robot:9"}));

    catalog::ProductionTemplate alt{"sp1", "Alt sablon", {{0, "Vopsire", 0, "", 0, ""}}};
    // Codes are compared without regard to case, so "sp1" clashes with the stored "SP1". The
    // message quotes the code as typed.
    EXPECT_FALSE(catalog::SalveazaSablonProductie(wTr(), ts.mesaje, ts.ctx, titlu, 0, alt));
    EXPECT_EQ(ts.mesaje.lastText(), u"Exista deja un sablon cu codul sp1");
    alt.operatii[0].operatie.clear();
    // The code still clashes here, yet the empty operation is what gets reported, so the
    // operations are checked before the code.
    EXPECT_FALSE(catalog::SalveazaSablonProductie(wTr(), ts.mesaje, ts.ctx, titlu, 0, alt));
    EXPECT_EQ(ts.mesaje.lastText(), u"Introduceti operatia de pe pozitia 1");
    EXPECT_EQ(ts.mesaje.last().titlu, titlu);

    t.operatii.removeFirst();
    // The template keeps its own code "SP1". The uniqueness check must therefore leave out the
    // record being saved, or no template could be changed without a new code.
    ASSERT_EQ(catalog::SalveazaSablonProductie(wTr(), ts.mesaje, ts.ctx, titlu, *id, t), id);
    platform::db::Transaction tr(ts.tg.dgest);
    const catalog::ProductionTemplate back = catalog::CitesteSablonProductie(tr, *id);
    ASSERT_EQ(back.operatii.size(), 1);
    EXPECT_EQ(back.operatii[0].utilaj, u"Robot");
    EXPECT_EQ(back.operatii[0].idSectie, 2);
}

} // namespace
