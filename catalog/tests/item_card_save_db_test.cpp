// The item card's save: new, cloned and modified items with their dependent
// rows, a code rename, the checks in their order.

#include "catalog/item_card_load.h"
#include "catalog/tests/item_card_fixture.h"

namespace {

using catalog::FisaArticol;
using catalog::RezultatSalvare;

// Runs whole cards through the save against a test database and judges the result by reloading the
// card, reading the tables and looking at the logged messages. A test starts from a filled card,
// changes what it needs, saves it, and may load it back for a modify, a clone or a rename. The
// save answers with saved, refused or given up, and the tests check that the last two leave no
// item row. Tests share the fixture's message log, so its front, back or size is meaningful only
// relative to the saves made before.
class ItemCardSaveDb : public catalog::test::FisaArticolDb {};

// What a reopened card shows, field by field and row by row.
void expectSameCard(const FisaArticol& a, const FisaArticol& b)
{
    // The code, the barcode, the mode and the keys of the price rows are not compared, because a
    // clone differs from its source in them and must still pass here.
    EXPECT_EQ(a.denumire, b.denumire);
    EXPECT_EQ(a.denumireEngleza, b.denumireEngleza);
    EXPECT_EQ(a.denTiparibil, b.denTiparibil);
    EXPECT_EQ(a.idUm, b.idUm);
    EXPECT_EQ(a.idUmSec, b.idUmSec);
    EXPECT_EQ(a.idUmLiv, b.idUmLiv);
    EXPECT_DOUBLE_EQ(a.paritate, b.paritate);
    EXPECT_EQ(a.umStoc, b.umStoc);
    EXPECT_EQ(QStringList({a.atribut1, a.atribut2, a.atribut3, a.atribut4}),
              QStringList({b.atribut1, b.atribut2, b.atribut3, b.atribut4}));
    EXPECT_EQ(a.calMatObl, b.calMatObl);
    EXPECT_EQ(QStringList({a.observatii, a.codArtFurn, a.codArtEan, a.codIntrastat, a.codImport, a.tipArticol}),
              QStringList({b.observatii, b.codArtFurn, b.codArtEan, b.codIntrastat, b.codImport, b.tipArticol}));
    EXPECT_EQ(a.idGrupaP, b.idGrupaP);
    EXPECT_EQ(a.grupa, b.grupa);
    EXPECT_EQ(a.grupaMatPrime, b.grupaMatPrime);
    EXPECT_EQ(a.descriere, b.descriere);
    EXPECT_EQ(a.codBareUnic, b.codBareUnic);
    EXPECT_EQ(QList<bool>({a.ctc, a.mediu, a.ofertare, a.isServiciu, a.isRevizie}),
              QList<bool>({b.ctc, b.mediu, b.ofertare, b.isServiciu, b.isRevizie}));
    EXPECT_EQ(a.revizie, b.revizie);
    // The first element spells out std::pair because the loop takes its element type from it; the
    // bare braces after it carry no type. A new numeric field of the card belongs in this list, or
    // a lost value goes unnoticed.
    for (const auto& [x, y] : {std::pair{a.stocMinim, b.stocMinim}, {a.stocSiguranta, b.stocSiguranta}, {a.stocMaxim, b.stocMaxim},
                               {a.greutate, b.greutate}, {a.masaBruta, b.masaBruta}, {a.masaNetaLung, b.masaNetaLung},
                               {a.greutateAmbalaj, b.greutateAmbalaj}, {a.lungime, b.lungime}, {a.latime, b.latime},
                               {a.inaltime, b.inaltime}, {a.diametru, b.diametru}, {a.diametruInt, b.diametruInt},
                               {a.grosime, b.grosime}, {a.volum, b.volum}, {a.suprafata, b.suprafata},
                               {a.costPrestabilit, b.costPrestabilit}, {a.costPrestabilitEuro, b.costPrestabilitEuro},
                               {a.pretPerKg, b.pretPerKg}, {a.pretPerKgEuro, b.pretPerKgEuro}, {a.cursValutar, b.cursValutar},
                               {a.costMaterii, b.costMaterii}, {a.costProductie, b.costProductie}, {a.oreManopera, b.oreManopera}})
        EXPECT_DOUBLE_EQ(x, y);
    EXPECT_EQ(a.ambalaj, b.ambalaj);
    EXPECT_EQ(a.umDiametru, b.umDiametru);
    EXPECT_EQ(a.bazaPret, b.bazaPret);
    EXPECT_EQ(a.furnizor, b.furnizor);
    EXPECT_EQ(a.idCalculatie, b.idCalculatie);

    // A failed ASSERT leaves only this helper, and the calling test goes on. The sizes are
    // asserted first so that the loop cannot index past the end of the shorter list.
    ASSERT_EQ(a.grupe.size(), b.grupe.size());
    for (std::size_t i = 0; i < a.grupe.size(); ++i)
        EXPECT_EQ(a.grupe[i].grupa, b.grupe[i].grupa);
    ASSERT_EQ(a.parametri.size(), b.parametri.size());
    for (std::size_t i = 0; i < a.parametri.size(); ++i)
        EXPECT_EQ(a.parametri[i].parametru + a.parametri[i].valoare, b.parametri[i].parametru + b.parametri[i].valoare);
    ASSERT_EQ(a.caracCpv.size(), b.caracCpv.size());
    ASSERT_EQ(a.contare.size(), b.contare.size());
    // Equal sizes do not exclude two empty lists, so cards passed here must have at least one
    // accounting, supplier code, customer code and service row for the [0] reads.
    EXPECT_EQ(a.contare[0].denContReceptie, b.contare[0].denContReceptie);
    ASSERT_EQ(a.preturi.size(), b.preturi.size());
    for (std::size_t i = 0; i < a.preturi.size(); ++i) {
        EXPECT_EQ(a.preturi[i].idPartener, b.preturi[i].idPartener);
        EXPECT_DOUBLE_EQ(a.preturi[i].lei, b.preturi[i].lei);
        EXPECT_EQ(a.preturi[i].implicit, b.preturi[i].implicit);
    }
    ASSERT_EQ(a.coduriFurnizori.size(), b.coduriFurnizori.size());
    EXPECT_EQ(a.coduriFurnizori[0].codExtern, b.coduriFurnizori[0].codExtern);
    ASSERT_EQ(a.coduriClienti.size(), b.coduriClienti.size());
    EXPECT_EQ(a.coduriClienti[0].codExtern, b.coduriClienti[0].codExtern);
    ASSERT_EQ(a.servicii.size(), b.servicii.size());
    EXPECT_DOUBLE_EQ(a.servicii[0].valoare, b.servicii[0].valoare);
}

TEST_F(ItemCardSaveDb, NewCloneAndModifyRoundTrip)
{
    FisaArticol f = fisaPlina(QStringLiteral("P1"));
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // The confirmation is the first message logged, and for a new item it quotes the name.
    EXPECT_EQ(mesaje.log.front().text, "Sigur salvez articolul Tabla zincata ?");

    // The second argument chooses between opening the item itself (false, mode 2, with its stored
    // code as the initial one) and opening a clone (true, mode 1, with an empty code).
    std::optional<FisaArticol> p1 = catalog::IncarcaArticol(QStringLiteral("P1"), false, r);
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->mod, 2);
    EXPECT_EQ(p1->codInitial, "P1");
    expectSameCard(f, *p1);
    EXPECT_EQ(t.scalar("select NRBUC from PRODUSE where IDPROD = 'P1'"), "2");
    EXPECT_EQ(t.scalar("select IDSABLON || '/' || ARHIVAT || '/' || OPERATOR from PRODUSE where IDPROD = 'P1'"), "86/0/Ion Pop");
    EXPECT_TRUE(p1->coduriClienti[0].codBare.isNull());
    // The two external code grids differ here: a customer row comes back with a null barcode, a
    // supplier row with an empty string.
    EXPECT_EQ(p1->coduriFurnizori[0].codBare, QVariant(QString(QLatin1String(""))));
    EXPECT_EQ(numar("select count(*) from LOGINREGISTRARI where OPERATIE = 'Adaugare' and REFERIRE = 'P1'"), 1);

    // a clone is the same item under a new code, its price rows stored anew
    std::optional<FisaArticol> clona = catalog::IncarcaArticol(QStringLiteral("P1"), true, r);
    ASSERT_TRUE(clona);
    EXPECT_EQ(clona->mod, 1);
    EXPECT_TRUE(clona->cod.isEmpty());
    clona->cod = QStringLiteral("P2");
    // A new code alone is not enough for this card, as an empty barcode or one already in use is
    // refused.
    clona->codBare = QStringLiteral("CB-P2");
    ASSERT_EQ(salveaza(*clona), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    std::optional<FisaArticol> p2 = catalog::IncarcaArticol(QStringLiteral("P2"), false, r);
    ASSERT_TRUE(p2);
    expectSameCard(*p1, *p2);
    // Three rows of P1 plus three of P2: the clone must insert its own prices and not take over
    // those of its source.
    EXPECT_EQ(numar("select count(*) from PRETCATALOG"), 6);

    // modify: history rows for the name and the revision, the audit row
    p1->denumire = QStringLiteral("Tabla zincata 0.5");
    p1->revizie = QStringLiteral("B");
    ASSERT_EQ(salveaza(*p1), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // The question is still the last message, so a successful save shows nothing after it. A
    // modify uses another wording than a new item.
    EXPECT_EQ(mesaje.log.back().text, "Sigur salvez modificarile ");
    std::optional<FisaArticol> dupa = catalog::IncarcaArticol(QStringLiteral("P1"), false, r);
    expectSameCard(*p1, *dupa);
    EXPECT_EQ(t.scalar("select DENVECHE || '>' || DENUMIRE from PRODUSEDENISTORIC where IDPROD = 'P1'"), "Tabla zincata>Tabla zincata 0.5");
    EXPECT_EQ(t.scalar("select REVIZIEANT || '>' || REVIZIEACT from ISTORICREVIZII where IDPROD = 'P1'"), "A>B");
    EXPECT_EQ(t.scalar("select OPERATORMOD from PRODUSE where IDPROD = 'P1'"), "Ion Pop");
    // The count has no item filter: the clone saved above must have been logged as an addition, or
    // this would be 2.
    EXPECT_EQ(numar("select count(*) from LOGINREGISTRARI where OPERATIE = 'Modificare'"), 1);

    // saving unchanged writes no history row
    ASSERT_EQ(salveaza(*dupa), RezultatSalvare::Salvat);
    // Both counts cover the whole table, so they also show that neither the first save nor the
    // clone wrote history.
    EXPECT_EQ(numar("select count(*) from PRODUSEDENISTORIC"), 1);
    EXPECT_EQ(numar("select count(*) from ISTORICREVIZII"), 1);
}

TEST_F(ItemCardSaveDb, CodeRenameMovesTheItemsRowsAndKeepsPriceKeys)
{
    FisaArticol f = fisaPlina(QStringLiteral("A"));
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    std::optional<FisaArticol> a = catalog::IncarcaArticol(QStringLiteral("A"), false, r);
    ASSERT_TRUE(a);
    // The keys are read before the erase, which moves the third row to index 1; afterwards the
    // original positions are gone.
    const int pastrat0 = a->preturi[0].idPretCatalog, pastrat2 = a->preturi[2].idPretCatalog;
    const int sters = a->preturi[1].idPretCatalog;
    a->preturi.erase(a->preturi.begin() + 1);
    // This is the former third row. Its new price must land under its old key, which is checked
    // below through pastrat2.
    a->preturi[1].lei = 33;
    a->cod = QStringLiteral("B");
    ASSERT_EQ(salveaza(*a), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();

    // Rows left under the old code would be orphans, so each table that the filled card writes to
    // by item code is checked; a new dependent table should be added here.
    for (const char* tabela : {"PRODUSE", "PGRUPA", "PARAMETRIIPROD", "CARACCPVPROD", "CONTARIPRODUSE", "PRETCATALOG", "CODURIEXTERNE",
                               "CODURIEXTERNEC", "SERVARTICOLE"}) {
        SCOPED_TRACE(tabela);
        EXPECT_EQ(numar(QStringLiteral("select count(*) from %1 where IDPROD = 'A'").arg(tabela)), 0);
        // Without this second check a save that deleted the rows instead of moving them would
        // pass.
        EXPECT_GT(numar(QStringLiteral("select count(*) from %1 where IDPROD = 'B'").arg(tabela)), 0);
    }
    // Kept rows hold on to their keys through the save, even under a new code; deleting and
    // inserting them again would produce other numbers. The inner order by makes the list come out
    // ascending.
    EXPECT_EQ(t.scalar("select list(IDPRETCATALOG, ',') from (select IDPRETCATALOG from PRETCATALOG order by 1)"),
              QStringLiteral("%1,%2").arg(pastrat0).arg(pastrat2));
    EXPECT_EQ(numar(QStringLiteral("select count(*) from PRETCATALOG where IDPRETCATALOG = %1").arg(sters)), 0);
    EXPECT_EQ(t.scalar(QStringLiteral("select PRETINLEI from PRETCATALOG where IDPRETCATALOG = %1").arg(pastrat2)), "33.0000");
    // Positions are numbered from 1 in the order of the rows on the card.
    EXPECT_EQ(t.scalar("select list(POZITIA) from PARAMETRIIPROD where IDPROD = 'B'"), "1,2");
}

TEST_F(ItemCardSaveDb, ChecksInTheirOrder)
{
    struct Caz {
        const char* nume;
        // Spoils a card that is otherwise valid, so the refusal can come only from the change made
        // here.
        std::function<void(FisaArticol&)> strica;
        const char* titlu;
        // Compared character by character, so doubled and trailing spaces are part of the expected
        // text.
        const char* mesaj;
    };
    // Some cases break two rules to fix which comes first: with code and name both missing the
    // code is reported, and a price row with neither partner nor price is reported for the
    // partner. Text made of blanks counts as empty. Positions in messages are one-based, so index
    // 1 is "pozitia 2". The group and mass cases switch on the flag that makes the field
    // mandatory; the bare S1 card further down saves without either.
    const Caz cazuri[] = {
        {"no code", [](FisaArticol& f) { f.cod = " "; f.denumire.clear(); }, "Articol nou", "Introduceti codul articolului"},
        {"no name", [](FisaArticol& f) { f.denumire = "  "; }, "Articol nou", "Introduceti denumirea articolului"},
        {"no unit", [](FisaArticol& f) { f.idUm = 0; }, "Articol nou", "Selectati unitatea de masura"},
        {"ratio", [](FisaArticol& f) { f.paritate = 0; }, "Articole", "Introduceti paritatea pentru unitatea de masura secundara "},
        {"main group", [](FisaArticol& f) { f.restrictiiGrupe = true; f.grupa.clear(); }, "Articol", "Introduceti grupa principala"},
        {"secondary group", [](FisaArticol& f) { f.restrictiiGrupe = true; f.grupaMatPrime.clear(); }, "Articol",
         "Introduceti Grupa de materii prime semifabricate"},
        {"mass", [](FisaArticol& f) { f.kgObligatoriu = true; f.greutate = 0; }, "Articol", "Introduceti greutatea !!!"},
        {"safety without minimum", [](FisaArticol& f) { f.stocMinim = 0; }, "Articol",
         "Ati introdus stocul de singuranta dar stocul minim este zero. Stocul minim nu poate fi zero !!! "},
        {"safety above minimum", [](FisaArticol& f) { f.stocSiguranta = 6; }, "Articol",
         "Stocul de siguranta nu poate fi mai mare decit stocul minim !!! Corectati valorile stocului  !!! "},
        {"minimum without maximum", [](FisaArticol& f) { f.stocMaxim = 0; }, "Articol",
         "Ati introdus stocul minim dar stocul maxim este zero. Stocul maxim nu poate fi zero !!! "},
        {"maximum below minimum", [](FisaArticol& f) { f.stocMaxim = 4; }, "Articol",
         "Stocul minim nu poate fi mai mare decit stocul maxim !!! Corectati valorile stocului  !!! "},
        {"supplier code, last row", [](FisaArticol& f) { f.coduriFurnizori.push_back(catalog::RandCodExtern::nou()); }, "Articol nou",
         "Introduceti partenerul  la pozitia 2 pentru coduri furnizori !!!"},
        {"customer code", [](FisaArticol& f) { f.coduriClienti[0].idPartener = 0; }, "Articol nou",
         "Introduceti partenerul  la pozitia 1 pentru coduri clienti !!!"},
        {"group row", [](FisaArticol& f) { f.grupe[1].idGrupa = 0; }, "Articol nou", "Introduceti grupa la pozitia 2"},
        {"parameter row", [](FisaArticol& f) { f.parametri.push_back({}); }, "Articol nou", "Introduceti parametru la pozitia 3"},
        {"price without partner before a price", [](FisaArticol& f) { f.preturi[1] = catalog::RandPretFurnizor(); }, "Articol nou",
         "Introduceti partenerul la pozitia 2"},
        {"price without any price", [](FisaArticol& f) { f.preturi[2].lei = f.preturi[2].euro = 0; }, "Articol nou",
         "Este obligatoriu de introdus minim un pret la pozitia  3"},
        {"two defaults", [](FisaArticol& f) { f.preturi[2].implicit = "T"; }, "Articol nou",
         "Trebuie sa existe o singura pozitie ca pret implicit in aprovizionare !!! Nu pot continua salvarea articolului !!!"},
        {"material quality", [](FisaArticol& f) { f.atribut2.clear(); }, "Articol nou", "Introduceti calitatea de material"},
        {"empty barcode", [](FisaArticol& f) { f.codBare = " "; }, "Articol nou", "Introduceti codul de bare pentru articolul introdus"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // A fresh card for each case, so that one case's damage does not reach the next.
        FisaArticol f = fisaPlina(QStringLiteral("X"));
        c.strica(f);
        // Cleared so that the size check below sees this save alone. Exactly one message means the
        // refusal comes before the confirmation question is asked.
        mesaje.log.clear();
        EXPECT_EQ(salveaza(f), RezultatSalvare::Refuzat);
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.last().titlu, QString::fromUtf8(c.titlu));
        EXPECT_EQ(mesaje.last().text, QString::fromUtf8(c.mesaj));
    }
    EXPECT_EQ(numar("select count(*) from PRODUSE where IDPROD = 'X'"), 0);

    // stocks all 0, and equal safety, minimum and maximum, pass; no default price passes
    FisaArticol f = fisaPlina(QStringLiteral("X"));
    // The rule is safety <= minimum <= maximum with equality allowed, so 5/5/5 passes. A zero is
    // refused only when the level below it is set, so 0/0/0 passes too.
    f.stocSiguranta = f.stocMinim = f.stocMaxim = 5;
    // Takes away the card's only default price: at most one row may be the default, and none is
    // accepted.
    f.preturi[0].implicit = "F";
    // VerificaFisa gives a result that tests false when it finds nothing to object to.
    EXPECT_FALSE(catalog::VerificaFisa(f, t.db, r));
    f.stocSiguranta = f.stocMinim = f.stocMaxim = 0;
    EXPECT_FALSE(catalog::VerificaFisa(f, t.db, r));
}

TEST_F(ItemCardSaveDb, CodeAndBarcodeClashes)
{
    FisaArticol f = fisaPlina(QStringLiteral("ABC"));
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat);

    FisaArticol g = fisaPlina(QStringLiteral("abc"));
    // Both the code and the barcode differ from the stored ones only in case. A new item is
    // compared without regard to case, and the barcode is checked first, so its message appears
    // although the code clashes as well.
    g.codBare = QStringLiteral("cb-abc");
    EXPECT_EQ(salveaza(g), RezultatSalvare::Refuzat);
    EXPECT_EQ(mesaje.lastText(), "Codul  de bare \"cb-abc\" exista in baza de date in baza de date");
    // With the barcode free, the same card now reaches the code check.
    g.codBare = QStringLiteral("CB-NOU");
    EXPECT_EQ(salveaza(g), RezultatSalvare::Refuzat);
    EXPECT_EQ(mesaje.lastText(), "Articolul cu codul \"abc\" este in baza de date");
    g.cod = QStringLiteral("DEF");
    ASSERT_EQ(salveaza(g), RezultatSalvare::Salvat);

    // modify: an exact comparison, and only when changed
    std::optional<FisaArticol> m = catalog::IncarcaArticol(QStringLiteral("DEF"), false, r);
    m->cod = QStringLiteral("ABC");
    EXPECT_EQ(salveaza(*m), RezultatSalvare::Refuzat);
    EXPECT_EQ(mesaje.last().titlu, "Dosar articole");
    EXPECT_EQ(mesaje.lastText(), "Codul articol ABC\" este in baza de date");
    // Differs from the stored "ABC" only in case, which a modify accepts; the save therefore gets
    // past the code and stops at the barcode.
    m->cod = QStringLiteral("abc");
    m->codBare = QStringLiteral("CB-ABC");
    EXPECT_EQ(salveaza(*m), RezultatSalvare::Refuzat);
    EXPECT_EQ(mesaje.lastText(), "Codul  de bare \"CB-ABC\" exista in baza de date in baza de date");
    // This is the item's own stored barcode, so it counts as unchanged and must not clash with
    // itself.
    m->codBare = QStringLiteral("CB-NOU");
    EXPECT_EQ(salveaza(*m), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();

    // a "no" to the confirmation writes nothing
    FisaArticol n = fisaPlina(QStringLiteral("N1"));
    // Queues a "no" for the next question. The card itself is valid, so the result is Renuntat and
    // not Refuzat.
    mesaje.answers = {false};
    EXPECT_EQ(catalog::SalveazaArticol(n, mediu), RezultatSalvare::Renuntat);
    EXPECT_EQ(numar("select count(*) from PRODUSE where IDPROD = 'N1'"), 0);
}

TEST_F(ItemCardSaveDb, CommercialTwinAndItsLink)
{
    FisaArticol f = fisaPlina(QStringLiteral("T1"));
    f.adaugaComercial = true;
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // The save writes the new twin's id back into the card, and the queries below depend on it.
    EXPECT_GT(f.idProdusComercial, 0);
    // The twin takes over the item's code and holds its units as names, not as ids.
    EXPECT_EQ(t.scalar(QStringLiteral("select CODARTICOL || '/' || UM || '/' || UMLIV from PRODUSEFINITE where IDART = %1")
                           .arg(f.idProdusComercial)),
              "T1/buc/buc");
    EXPECT_EQ(numar(QStringLiteral("select count(*) from CORESPARTICOLE where IDPROD = 'T1' and IDPRODCOMERCIAL = %1")
                        .arg(f.idProdusComercial)),
              1);
}

TEST_F(ItemCardSaveDb, EmptyGridsSaveOnlyTheItemAndAnUnsetSecondaryUnitIsTheMainOne)
{
    FisaArticol f;
    f.cod = QStringLiteral("S1");
    f.denumire = QStringLiteral("Simplu");
    f.idUm = buc;
    ASSERT_EQ(salveaza(f), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // Joining with a null would make the whole text null, so coalesce turns the unset columns into
    // a visible word. The unset secondary unit is stored as the main one, with the ratio 1 that
    // follows from it.
    EXPECT_EQ(t.scalar("select IDUMSEC || '/' || PARITATE || '/' || ISCODBAREUNIC || '/' || coalesce(ISSERVICIU, 'null') || '/' || "
                       "coalesce(DATAREVIZIEI, 'null') from PRODUSE where IDPROD = 'S1'"),
              QStringLiteral("%1/1.0000/F/null/null").arg(buc));
    // The counts are not limited to S1, so they hold only while no other item is saved in this
    // test.
    for (const char* tabela : {"PGRUPA", "PRETCATALOG", "CONTARIPRODUSE", "GOOGLE", "CODURIEXTERNE"})
        EXPECT_EQ(numar(QStringLiteral("select count(*) from %1").arg(tabela)), 0) << tabela;
}

} // namespace
