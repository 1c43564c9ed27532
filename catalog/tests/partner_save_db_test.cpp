// The partner card's save: the partner row and its lists written and read back,
// the refusals, the duplicates and the all-or-nothing write.

#include "partner_fixture.h"

#include "catalog/partner_load.h"
#include "catalog/partner_save.h"

namespace {

using catalog::PartnerCard;

// Saves partner cards through SalveazaPartener and checks the result by loading them again with
// CitestePartener or by querying the tables directly. The helpers share the base fixture's
// database, context and message log. A save that passes its checks asks for confirmation, so a
// test queues the answer beforehand. Most tests start from saved(), which stores a partner with a
// row in each list, and then change the card or the stored row to provoke a rewrite, a refusal or
// a database error.
class PartnerSaveDb : public catalog::test::PartnerFixture {
protected:
    // The card is passed by reference because the save writes the new partner's id back into it.
    // Both transactions are local to the call, so a later load sees just what the save committed.
    catalog::PartnerSaveOutcome save(PartnerCard& c)
    {
        platform::db::Transaction r(db), w(db);
        return catalog::SalveazaPartener(c, ctx, db, r, w, mesaje);
    }

    PartnerCard load(int id)
    {
        platform::db::Transaction tr(db);
        // The month text matches the suffix of SP112024, the table in which the tests look for the
        // balances.
        auto c = catalog::CitestePartener(tr, id, QStringLiteral("112024"));
        // An ASSERT cannot be used in a function that returns a value, so a missing partner is
        // recorded as a failure and an empty card goes back to the test.
        EXPECT_TRUE(c.has_value());
        return c.value_or(PartnerCard{});
    }

    // A new partner with a row in each list, saved.
    PartnerCard saved()
    {
        // The blanks around the name and the code are deliberate: the question and the stored row
        // must show both trimmed.
        PartnerCard c = validCard(QStringLiteral(" Alfa Distributie SRL "), QStringLiteral(" 18547290 "));
        c.email = QStringLiteral("office@alfa.ro");
        c.exclusCashFlow = true;
        c.extern_ = true;
        c.nrZileIncasare = 30;
        c.discount = 2.5;
        c.condPlata = 2;
        c.tipPartSaft = 1;
        c.codSaft = QStringLiteral("01RO18547290");
        c.observatii = QStringLiteral("Prima linie\nA doua linie");
        // Six account slots, where 0 means no account. The third slot is 0 and its symbol is read
        // back as empty text.
        c.idConturi = {1, 3, 0, 0, 4, 4};
        // Entered against the alphabet, so that a load sorted by name can be told from one that
        // keeps the order of entry.
        c.grupe = {{2, QStringLiteral("Furnizori")}, {1, QStringLiteral("Clienti mari")}};
        c.contacte = {{QStringLiteral("Ana Pop"), QStringLiteral("Director"), QStringLiteral("0722"), std::nullopt, std::nullopt}};
        c.solduri = {{3, QStringLiteral("4111"), 150.5, std::nullopt, std::nullopt, std::nullopt}};
        // The first account leaves the blocked mark unset and the second sets it to 1; they are
        // read back as 0 and 1.
        c.banci = {{QStringLiteral("RO49AAAA1B31007593840000"), QStringLiteral("AAAARO22"), std::nullopt, QStringLiteral("Banca A"),
                    QStringLiteral("Iasi"), std::nullopt, std::nullopt, std::nullopt},
                   {QStringLiteral("RO02BBBB0000000000000002"), std::nullopt, QStringLiteral("Centru"), QStringLiteral("Banca B"),
                    std::nullopt, std::nullopt, QStringLiteral("vechi"), 1}};
        c.adrese = {{QStringLiteral("Depozit"), QStringLiteral("Calea Chisinaului 5"), QString::fromUtf8("Iași"),
                     QStringLiteral("Iasi"), QStringLiteral("Romania"), std::nullopt, std::nullopt, std::nullopt,
                     QStringLiteral("Depozit, Calea Chisinaului 5")}};
        // The answer must be queued before the save, which asks for confirmation before it writes.
        mesaje.answer(true);
        EXPECT_TRUE(save(c).saved) << mesaje.lastText().toStdString();
        return c;
    }
};

TEST_F(PartnerSaveDb, ANewPartnerAndItsListsAreWrittenAndReadBackAsEntered)
{
    const PartnerCard c = saved();
    EXPECT_EQ(mesaje.last().titlu, u"Partener nou");
    EXPECT_EQ(mesaje.last().text, u"Sigur salvez partenerul Alfa Distributie SRL cu codul fiscal 18547290 ?");
    ASSERT_GT(c.idPartener, 0);
    // An increment of 0 reads the generator without advancing it, so equality shows that the new
    // id is the last number it gave out.
    EXPECT_EQ(scalar(QStringLiteral("select gen_id(GIDPARTENER, 0) from RDB$DATABASE")).toInt(), c.idPartener);

    const PartnerCard r = load(c.idPartener);
    EXPECT_EQ(r.denumire, u"Alfa Distributie SRL");
    EXPECT_EQ(r.codFisc, u"18547290");
    EXPECT_EQ(r.codFiscalIncarcat, u"18547290");
    EXPECT_EQ(r.email, u"office@alfa.ro");
    EXPECT_TRUE(r.exclusCashFlow);
    EXPECT_TRUE(r.extern_);
    // Comparing with a filled optional checks two things at once: that the VAT status is known and
    // that it is true.
    EXPECT_EQ(r.platitorTva, std::optional<bool>(true));
    EXPECT_EQ(r.nrZileIncasare, 30);
    EXPECT_EQ(r.discount, 2.5);
    EXPECT_EQ(r.condPlata, 2);
    EXPECT_EQ(r.tipPartSaft, 1);
    EXPECT_EQ(r.tipD394, c.tipD394);
    EXPECT_EQ(r.observatii, u"Prima linie\nA doua linie");
    EXPECT_EQ(r.idConturi, c.idConturi);
    EXPECT_EQ(r.simboluriConturi[0], u"401");
    EXPECT_EQ(r.simboluriConturi[2], u"");
    // Joining text with a null gives null in SQL, so coalesce turns an empty CODBUN into a visible
    // word. The payment condition entered as 2 is stored in CONDITIIPLATA as its text.
    EXPECT_EQ(scalar(QStringLiteral("select TIPPARTINT || '/' || CONDITIIPLATA || '/' || OPERATOR || '/' || "
                                    "coalesce(CODBUN, 'null') from PARTENERI where IDPARTENER = %1").arg(c.idPartener)),
              u"1/Plata la termen cu limita/Ion Pop/null");

    // groups come back by name; the other lists in the order entered
    ASSERT_EQ(r.grupe.size(), 2u);
    EXPECT_EQ(r.grupe[0].denumire, u"Clienti mari");
    ASSERT_EQ(r.contacte.size(), 1u);
    EXPECT_EQ(r.contacte[0].persoana, QStringLiteral("Ana Pop"));
    EXPECT_FALSE(r.contacte[0].email);
    ASSERT_EQ(r.solduri.size(), 1u);
    EXPECT_EQ(r.solduri[0].cont, u"4111");
    EXPECT_EQ(r.solduri[0].soldId, 150.5);
    EXPECT_EQ(r.solduri[0].soldIc, 0.0);   // untouched cells are written as 0
    ASSERT_EQ(r.banci.size(), 2u);
    EXPECT_EQ(r.banci[0].swift, QStringLiteral("AAAARO22"));
    EXPECT_EQ(r.banci[0].blocat, 0);
    EXPECT_EQ(r.banci[1].blocat, 1);
    EXPECT_EQ(r.banci[1].obs, QStringLiteral("vechi"));
    ASSERT_EQ(r.adrese.size(), 1u);
    EXPECT_EQ(r.adrese[0].adresaLiv, QStringLiteral("Depozit, Calea Chisinaului 5"));
}

TEST_F(PartnerSaveDb, AModifiedPartnerGetsItsListsRewrittenAndItsUntickedFlagsCleared)
{
    const int id = saved().idPartener;
    // Set behind the card's back: the save must leave this column alone, and the T is looked for
    // again afterwards.
    exec(QStringLiteral("update PARTENERI set CODBUN = 'T' where IDPARTENER = %1").arg(id));
    PartnerCard c = load(id);
    c.denumire = QStringLiteral("Alfa Distributie SA");
    c.extern_ = false;
    c.exclusCashFlow = false;
    // An emptied list has to remove its stored rows, so both bank accounts should be gone after
    // the save.
    c.banci.clear();
    c.contacte.push_back({QStringLiteral("Ion Ionescu"), std::nullopt, std::nullopt, QStringLiteral("ion@alfa.ro"), std::nullopt});
    // Drops the question asked by saved(), so that the count below covers this save alone.
    mesaje.log.clear();
    mesaje.answer(true);
    ASSERT_TRUE(save(c).saved) << mesaje.lastText().toStdString();
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.last().text, u"Sigur modific partenerul Alfa Distributie SA cu codul fiscal 18547290 ?");
    EXPECT_EQ(mesaje.last().icoana, 3);

    // A cleared flag is stored as null rather than as another letter. With both flags cleared and
    // CODBUN kept, the joined text is nullnullT.
    EXPECT_EQ(scalar(QStringLiteral("select coalesce(ISEXTERN, 'null') || coalesce(CASHFLOW, 'null') || CODBUN "
                                    "from PARTENERI where IDPARTENER = %1").arg(id)),
              u"nullnullT");
    EXPECT_EQ(count(QStringLiteral("select count(*) from PBCONT where IDPART = %1").arg(id)), 0);
    // POZITIA is numbered from 1 in list order, so the appended contact gets 2. The inner ordering
    // keeps the joined text steady.
    EXPECT_EQ(scalar(QStringLiteral("select list(PERSCONTACT || POZITIA, ',') from (select PERSCONTACT, POZITIA from "
                                    "PERSCONTACTPART where IDPARTENER = %1 order by POZITIA)").arg(id)),
              u"Ana Pop1,Ion Ionescu2");
    // Lists that were not edited keep their size: two groups stay two, where adding without
    // deleting would give four.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GRUPAPART where IDPARTENER = %1").arg(id)), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SP112024 where IDPART = %1").arg(id)), 1);
}

TEST_F(PartnerSaveDb, EachMissingFieldIsRefusedWithItsMessageAndItsControl)
{
    // Each case spoils one part of an otherwise valid card and names the expected message and the
    // control to focus. An empty focus means that the refusal points to no control.
    const struct {
        const char* what;
        std::function<void(PartnerCard&)> change;
        const char* text;
        const char* focus;
    } cases[] = {
        {"name", [](PartnerCard& c) { c.denumire = QStringLiteral("  "); }, "Introduceti denumirea partenerului !!!", "Edit2"},
        {"D394 name", [](PartnerCard& c) { c.den394.clear(); }, "Introduceti Denumire partener Declaratia 394 !", "cxTextEdit1"},
        {"code", [](PartnerCard& c) { c.codFisc.clear(); }, "Introduceti codul unic de inregistrare !!!", "Edit1"},
        {"D394 type", [](PartnerCard& c) { c.tipD394.clear(); }, "Selectati Tip partener Declaratia 394  !!!", "cxComboBox2"},
        {"natural person as Altele",
         [](PartnerCard& c) {
             // The two values clash only together: a natural person may not be declared as Altele.
             c.persFizica = true;
             c.tipD394 = QStringLiteral("Altele");
         },
         "Selectati Tip partener Declaratia 394 este gresita !!!", "cxComboBox2"},
        {"address", [](PartnerCard& c) { c.adresa.clear(); }, "Introduceti  adresa !!!", "dxEdit2"},
        {"town", [](PartnerCard& c) { c.localitatea.clear(); }, "Introduceti  localitatea !!!", "dxEdit3"},
        {"county", [](PartnerCard& c) { c.judet.clear(); }, "Selectati judetul !!!", "dxEdit4"},
        {"county code", [](PartnerCard& c) { c.codJudet.clear(); },
         "Introduceti cod judet pentru E-Factura !!! Exemplu IS daca judetul este Iasi !!", "cxTextEdit8"},
        {"county letters", [](PartnerCard& c) { c.codJudetRom.clear(); },
         "Introduceti Initiala Judet !!! Exemplu 22 daca judetul este Iasi !!", "cxTextEdit10"},
        {"country", [](PartnerCard& c) { c.tara.clear(); }, "Selectati tara  !!!", "cxComboBox3"},
        {"country code", [](PartnerCard& c) { c.codTara.clear(); }, "Introduceti cod tara !!!", "cxTextEdit9"},
        {"SAF-T type", [](PartnerCard& c) { c.tipPartSaft = -1; }, "Introduceti tip partener SAF-T !!!", "cxComboBox6"},
        {"VAT status", [](PartnerCard& c) { c.platitorTva.reset(); },
         "Nu ati selectat daca partenerul este platitor sau neplatitor de TVA !!! Nu pot continua salvarile !!! ", ""},
        {"attribute", [](PartnerCard& c) { c.atribut.clear(); },
         "Introduceti atributul pentru  partenerul inregistrat in scopuri de TVA  !!!!", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh valid card for each case, so that one change cannot hide behind another.
        PartnerCard c = validCard(QStringLiteral("Beta SRL"), QStringLiteral("14399840"));
        k.change(c);
        mesaje.log.clear();
        const catalog::PartnerSaveOutcome r = save(c);
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.focus, QString::fromUtf8(k.focus));
        // Exactly one message means that the save stopped at the refusal and did not go on to the
        // confirmation question.
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.last().titlu, u"Parteneri");
        EXPECT_EQ(mesaje.last().text, QString::fromUtf8(k.text));
    }
    // The fixture already holds one partner, so a count of 1 shows that none of the refused cards
    // left a row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI")), 1);

    // a foreign partner needs no town or county; a natural person declared as unregistered passes
    PartnerCard c = validCard(QStringLiteral("Gamma GmbH"), QStringLiteral("DE811569869"));
    // The same four fields that were refused when empty are accepted empty once the partner is
    // marked as foreign.
    c.extern_ = true;
    c.localitatea.clear();
    c.judet.clear();
    c.codJudet.clear();
    c.codJudetRom.clear();
    c.persFizica = true;
    c.tipD394 = QStringLiteral("Neinregistrate in scopuri de TVA in Romania");
    mesaje.answer(true);
    EXPECT_TRUE(save(c).saved) << mesaje.lastText().toStdString();
}

TEST_F(PartnerSaveDb, TheFirstBadListRowStopsTheSaveAtItsPosition)
{
    // Positions in the messages count from 1. In the first case row 1 is good and row 2 has no
    // group id, so the message names position 2. The last case lacks both address and name and
    // must report the address, which fixes the order of the two checks.
    const struct {
        const char* what;
        std::function<void(PartnerCard&)> change;
        const char* text;
    } cases[] = {
        {"group without id", [](PartnerCard& c) { c.grupe = {{1, QStringLiteral("a")}, {std::nullopt, {}}}; },
         "La pozitia 2 nu este introdus gruparea partenerului !!! "},
        {"contact with only a phone",
         [](PartnerCard& c) { c.contacte = {{std::nullopt, std::nullopt, QStringLiteral("0722"), std::nullopt, std::nullopt}}; },
         "La pozitia 1 nu este introdusa persoana de contact !!! "},
        {"balance without account", [](PartnerCard& c) { c.solduri = {{std::nullopt, {}, 5.0, {}, {}, {}}}; },
         "La pozitia 1 nu este contul contabil !!! "},
        {"balance never given an amount", [](PartnerCard& c) { c.solduri = {{3, QStringLiteral("4111"), {}, {}, {}, {}}}; },
         "La pozitia 1 nu ati introdus nici un sold  !!! "},
        {"bank row without account", [](PartnerCard& c) { c.banci = {{std::nullopt, QStringLiteral("X"), {}, {}, {}, {}, {}, {}}}; },
         "La pozitia 1 nu este introdus contul bancar !!! "},
        {"address without name",
         [](PartnerCard& c) { c.adrese = {{std::nullopt, QStringLiteral("Str. 1"), {}, {}, {}, {}, {}, {}, {}}}; },
         "La pozitia 1 nu este introdusa denumirea sediului !!! "},
        {"address tested before name",
         [](PartnerCard& c) { c.adrese = {{std::nullopt, std::nullopt, {}, {}, {}, {}, {}, {}, {}}}; },
         "La pozitia 1 nu este introdus adresa !!! "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        PartnerCard c = validCard(QStringLiteral("Beta SRL"), QStringLiteral("14399840"));
        k.change(c);
        mesaje.log.clear();
        EXPECT_FALSE(save(c).saved);
        // Compares the last message, so a confirmation question asked after the bad row would show
        // up here as a different text.
        EXPECT_EQ(mesaje.lastText(), QString::fromUtf8(k.text));
    }
    // a balance row whose amounts were all set to 0 has values
    PartnerCard c = validCard(QStringLiteral("Beta SRL"), QStringLiteral("14399840"));
    // An amount never entered differs from an amount of 0: the empty one was refused above, while
    // four zeros are accepted.
    c.solduri = {{3, QStringLiteral("4111"), 0.0, 0.0, 0.0, 0.0}};
    mesaje.answer(true);
    EXPECT_TRUE(save(c).saved);
}

TEST_F(PartnerSaveDb, OutsideTheFirstMonthBalancesAreNeitherCheckedNorTouched)
{
    const int id = saved().idPartener;
    // Switched off after saved(), because the starting balance has to be stored while the first
    // month still applies.
    ctx.EstePrimaLuna = false;
    PartnerCard c = load(id);
    // A row without account or amounts, which would be refused in the first month. The save must
    // pass over it and leave the stored 150.50 in place.
    c.solduri = {{std::nullopt, {}, {}, {}, {}, {}}};
    mesaje.answer(true);
    ASSERT_TRUE(save(c).saved) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select SOLDID from SP112024 where IDPART = %1").arg(id)), u"150.50");
}

TEST_F(PartnerSaveDb, DuplicateCodesAreRefusedWhateverTheirLetterCase)
{
    const PartnerCard alfa = saved();
    // Stored in mixed case, to be met later by an upper-case and a lower-case spelling of the same
    // code.
    exec(QStringLiteral("update PARTENERI set CODBAREPARTENER = 'Alfa-01' where IDPARTENER = %1").arg(alfa.idPartener));

    // Another name with Alfa's fiscal code: the code alone makes the duplicate, and the focus goes
    // to the code field.
    PartnerCard c = validCard(QStringLiteral("Alt Alfa"), QStringLiteral("18547290"));
    mesaje.log.clear();
    catalog::PartnerSaveOutcome r = save(c);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(r.focus, u"Edit1");
    EXPECT_EQ(mesaje.last().titlu, u"Partener nou");
    EXPECT_EQ(mesaje.lastText(), u"Codul fiscal \"18547290\" este in baza de date");

    // Lower-case ro is to be matched with the stored RO. The message quotes the code as typed, not
    // as stored.
    c = validCard(QStringLiteral("Alt Alfa"), QStringLiteral("ro18547290"));
    exec(QStringLiteral("update PARTENERI set CODFISC = 'RO18547290' where IDPARTENER = %1").arg(alfa.idPartener));
    EXPECT_FALSE(save(c).saved);
    EXPECT_EQ(mesaje.lastText(), u"Codul fiscal \"ro18547290\" este in baza de date");

    c = validCard(QStringLiteral("Alt Alfa"), QStringLiteral("14399840"));
    // The blanks are trimmed before the lookup and in the message, and ALFA-01 is matched with the
    // stored Alfa-01.
    c.codBare = QStringLiteral(" ALFA-01 ");
    r = save(c);
    EXPECT_EQ(r.focus, u"cxTextEdit7");
    EXPECT_EQ(mesaje.lastText(), u"Codul de bare \"ALFA-01\" este in baza de date");

    // the partner itself keeps its partner code, and its fiscal code unchanged is not looked up
    PartnerCard own = load(alfa.idPartener);
    own.codBare = QStringLiteral("alfa-01");
    mesaje.answer(true);
    EXPECT_TRUE(save(own).saved) << mesaje.lastText().toStdString();
    // answering no writes nothing
    c = validCard(QStringLiteral("Delta SRL"), QStringLiteral("6859662"));
    // No answer is queued for this save and the one given before it does not carry over, so the
    // question counts as answered no.
    EXPECT_FALSE(save(c).saved);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PARTENERI where CODFISC = '6859662'")), 0);
}

TEST_F(PartnerSaveDb, ADatabaseErrorInALaterListLeavesThePartnerAndAllItsListsAsTheyWere)
{
    const int id = saved().idPartener;
    PartnerCard c = load(id);
    // Name, contacts and balances are all changed, so that a partly written save would show in at
    // least one of the three checks at the end.
    c.denumire = QStringLiteral("Schimbat SRL");
    c.contacte.clear();
    c.solduri = {{999, QStringLiteral("999"), 1.0, {}, {}, {}}};   // no such account in the month's chart
    mesaje.log.clear();
    mesaje.answer(true);
    EXPECT_FALSE(save(c).saved);
    EXPECT_EQ(mesaje.last().titlu, u"Parteneri");
    // The last message is a notice and not the confirmation, which shows that the save went past
    // the question and failed while writing.
    EXPECT_FALSE(mesaje.last().question);
    // The old name, the one contact and the one balance row must all survive: the failing balance
    // undoes the changes to the partner row and its other lists too.
    EXPECT_EQ(scalar(QStringLiteral("select DENUMIRE from PARTENERI where IDPARTENER = %1").arg(id)), u"Alfa Distributie SRL");
    EXPECT_EQ(count(QStringLiteral("select count(*) from PERSCONTACTPART where IDPARTENER = %1").arg(id)), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SP112024 where IDPART = %1").arg(id)), 1);
}

} // namespace
