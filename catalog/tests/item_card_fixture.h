/*
 * Sets up a company database and builds cards for the item card tests. The setup inserts reference
 * rows under fixed ids, and the full card refers to those same ids, so the two have to be changed
 * together. Saving goes through one helper that scripts the confirmation and passes the shared
 * environment of database, transactions and messages. The card is returned by value, so a test can
 * alter its copy before saving.
 */
#pragma once
// A company database with what the item card draws on: units, partners, groups,
// an outside service, a CPV characteristic and an account, and a card filled in
// every field and grid.

#include "catalog/item_card_save.h"
#include "platform/testing/test_databases.h"
#include "shell/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace catalog::test {

class FisaArticolDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Members are built in the order they are declared: the transactions need the database, and
    // mediu needs all of the members above it, so this order must be kept.
    platform::db::Transaction r{t.db}, w{t.db};
    shell::ScriptedMessages mesaje;
    MediuFisa mediu{t.db, r, w, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("statia1")};
    int buc = 0, kg = 0;

    void SetUp() override
    {
        // Unit ids are looked up by name rather than fixed, because these rows are already in the
        // new database.
        buc = t.scalar("select IDUM from UM where DENUMIRE = 'buc'").toInt();
        kg = t.scalar("select IDUM from UM where DENUMIRE = 'kg'").toInt();
        t.exec("delete from ALFABET");   // each test sets the counters it needs
        // Partners 11 and 12 serve as suppliers in the full card and 13 as the client.
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (11, 'Furnizor A')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (12, 'Furnizor B')");
        t.exec("insert into PARTENERI (IDPARTENER, DENUMIRE) values (13, 'Client C')");
        t.exec("insert into GRUPA (IDGRUPA, DENUMIRE) values (21, 'Metale')");
        t.exec("insert into GRUPA (IDGRUPA, DENUMIRE) values (22, 'Profile')");
        t.exec("insert into SERVTERTI (ID, DENUMIRE, UM, COST) values (31, 'Vopsire', 'mp', 12)");
        t.exec("insert into CARACCPV (ID, COD, DENRO, DENENG) values (41, 'AA01-1', 'Metal', 'Metal')");
        t.exec("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) values (51, '371', 'Marfuri', 3, 37, 0, 0, 0, 'F')");
    }

    // Saves with a "yes" to the confirmation.
    RezultatSalvare salveaza(FisaArticol& f)
    {
        // Replaces the whole queue, so answers left over from an earlier step cannot reach this
        // save.
        mesaje.answers = {true};
        // The card is passed by reference because the save may change it, for example by writing
        // back a drawn code.
        return SalveazaArticol(f, mediu);
    }

    RandPretFurnizor pret(int partener, double lei, const char* implicit = "F")
    {
        RandPretFurnizor p;
        p.idPartener = partener;
        p.lei = lei;
        // Uses a flat rate of 5, independent of the card's own cursValutar: 10 lei gives 2 euro.
        p.euro = lei / 5;
        p.implicit = QString::fromLatin1(implicit);
        p.nrZileLiv = 3;
        p.cantMin = 1;
        p.cantMax = 100;
        return p;
    }

    // A new item with every field and grid filled.
    FisaArticol fisaPlina(const QString& cod)
    {
        FisaArticol f;
        f.mod = 1;
        f.cod = cod;
        f.denumire = QStringLiteral("Tabla zincata");
        f.denumireEngleza = QStringLiteral("Zinc sheet");
        f.denTiparibil = QStringLiteral("Tabla zincata 0.5");
        f.idUm = buc;
        f.umStoc = QStringLiteral("buc");
        f.idUmSec = kg;
        f.umSecundara = QStringLiteral("kg");
        // Matches the weight set below: one piece in the stock unit is 2.5 kg in the second unit.
        f.paritate = 2.5;
        f.idUmLiv = buc;
        f.umLivrari = QStringLiteral("buc");
        f.atribut1 = QStringLiteral("STAS 1");
        f.atribut2 = QStringLiteral("S235");
        f.atribut3 = QStringLiteral("cat");
        f.atribut4 = QStringLiteral("pac");
        f.calMatObl = true;
        f.observatii = QStringLiteral("Producator X");
        f.codArtFurn = QStringLiteral("F-1");
        f.codArtEan = QStringLiteral("5901234123457");
        f.codIntrastat = QStringLiteral("72104900");
        f.codImport = QStringLiteral("IMP1");
        f.tipArticol = QStringLiteral("Materii prime");
        f.idCodCpv = 0;
        f.idGrupaP = 21;
        f.grupa = QStringLiteral("Metale");
        f.grupaMatPrime = QStringLiteral("Table");
        // Blanks at both ends and a line break inside, so a test can see what the save does to
        // free text.
        f.descriere = QStringLiteral("  rand 1\nrand 2  ");
        f.codBareUnic = true;
        // Derived from the item code, so cards built with different codes also get different bar
        // codes.
        f.codBare = QStringLiteral("CB-%1").arg(cod);
        f.ctc = f.mediu = f.ofertare = f.isServiciu = f.isRevizie = true;
        f.revizie = QStringLiteral("A");
        f.stocMinim = 5;
        f.stocSiguranta = 2;
        f.stocMaxim = 50;
        f.durataAproviz = 7;
        f.greutate = 2.5;
        f.masaBruta = 2.7;
        f.masaNetaLung = 1.25;
        f.nrBuc = 2.5;
        f.greutateAmbalaj = 0.2;
        f.lungime = 2;
        f.latime = 1;
        f.inaltime = 0.5;
        f.diametru = 3;
        f.diametruInt = 1;
        f.grosime = 0.5;
        f.volum = 1;
        f.suprafata = 2;
        f.ambalaj = QStringLiteral("Palet");
        f.umDiametru = QStringLiteral("inch");
        f.costPrestabilit = 100;
        // The prices agree with one another: 100 / 4.9771 is about 20.092 euro, and dividing by
        // the weight of 2.5 gives 40 lei and 8.0368 euro per kilogram. Changing one of them means
        // working out the others again.
        f.costPrestabilitEuro = 20.092;
        f.pretPerKg = 40;
        f.pretPerKgEuro = 8.0368;
        f.cursValutar = 4.9771;
        f.bazaPret = QStringLiteral("Pret in EURO");
        f.furnizor = QStringLiteral("Furnizor A");
        f.costMaterii = 1;
        f.costServicii = 2;
        f.alteCosturi = 3;
        f.costManopera = 4;
        f.oreManopera = 5;
        f.regiiSectie = 6;
        f.regiiGenerale = 7;
        f.costProductie = 8;
        f.idCalculatie = 9;
        // The first group repeats idGrupaP and grupa above; the second exists only in the grid.
        f.grupe = {{21, QStringLiteral("Metale")}, {22, QStringLiteral("Profile")}};
        f.parametri = {{0, QStringLiteral("Culoare"), QStringLiteral("gri")}, {0, QStringLiteral("Finisaj"), QStringLiteral("mat")}};
        f.caracCpv = {{41, QStringLiteral("AA01-1"), QStringLiteral("Metal")}};
        RandContare c;
        // The id and the account number must both match the NCONT row inserted in SetUp.
        c.contReceptie = 51;
        c.denContReceptie = QStringLiteral("371");
        f.contare = {c};
        // Partner 11 appears twice with different prices, and only the first row is marked as the
        // default, so a partner id alone does not identify a row.
        f.preturi = {pret(11, 10, "T"), pret(12, 20), pret(11, 30)};
        RandCodExtern e = RandCodExtern::nou();
        e.idPartener = 11;
        e.codExtern = QStringLiteral("EXT-1");
        f.coduriFurnizori = {e};
        // The same variable is reused: the supplier list already holds its own copy, so these
        // changes reach only the client code.
        e.idPartener = 13;
        e.codExtern = QStringLiteral("CL-1");
        // An invalid QVariant stands for no value, so the client row has no bar code, whatever
        // nou() filled in.
        e.codBare = QVariant();
        f.coduriClienti = {e};
        f.servicii = {{31, QStringLiteral("Vopsire"), QStringLiteral("mp"), 1.5}};
        return f;
    }

    int numar(const QString& sql) { return t.scalar(sql).toInt(); }
};

} // namespace catalog::test
