// Sales price lists: the editor's checks and save, the default-list rule, the
// row sources the documents read (LISTEPRETURI, LISTEPRETURI1), the register's
// per-list actions and the worksheet import of lines.

#include "catalog/price_list_import.h"
#include "catalog/price_list_lines.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "platform/testing/test_databases.h"
#include "shell/core/transactions.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

using catalog::LiniePret;
using catalog::ListaPret;

// Tests the price list code without windows, on a database created for each test. Lists are built
// in memory by small helpers, checked or saved by the catalog functions, and read back through SQL
// or CitesteLiniiLista. Writes go through transaction w and are committed before anything is read,
// while r serves the library's own reads. A saved list keeps its new id in the structure, and
// later changes, archiving and deletion depend on it. The import tests add a real worksheet file,
// written first and then opened by the program's reader.
const QString kFara = QStringLiteral("Pret fara TVA (RON)");

// Only the code, price and basis are filled; name and unit have to come from the database when the
// list is read back. An empty optional stands for a price never typed, which differs from a typed
// 0.
LiniePret articol(const char* cod, std::optional<double> pret, int pozitia = 0)
{
    LiniePret l;
    l.idProd = QString::fromLatin1(cod);
    l.pret = pret;
    l.bazaPret = kFara;
    l.pozitia = pozitia;
    return l;
}

// The item code stays empty, since a service is identified by its id. The basis differs from that
// of the items so that a test can tell whether it is kept line by line.
LiniePret serviciu(int id, double pret)
{
    LiniePret l;
    l.serviciu = true;
    l.idServiciu = id;
    l.pret = pret;
    l.bazaPret = QStringLiteral("Pret cu TVA (RON)");
    return l;
}

// Shared ground for the list and import tests: three items in two units and one service.
class PriceListsDb : public ::testing::Test {
protected:
    platform::testing::TestDb t{"company"};
    // Both transactions are built on t.db, so t has to be declared before them: members are
    // initialised in the order of declaration.
    platform::db::Transaction r{t.db}, w{t.db};

    void SetUp() override
    {
        t.exec("insert into UM (IDUM, DENUMIRE) values (901, 'buc')");
        t.exec("insert into UM (IDUM, DENUMIRE) values (902, 'kg')");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A1', 'Surub M8', 901)");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('A2', 'Piulita M8', 901)");
        t.exec("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('B1', 'Vopsea alba', 902)");
        t.exec("insert into SERVICIIFACTURATE (ID, DENUMIRE, UM) values (71, 'Transport', 'km')");
    }

    // Mode 0 or 1 through the editor's save, committed as the window does.
    int salveaza(ListaPret& l, int mod)
    {
        // The transaction is started afresh, the list written and the work committed, so that the
        // following checks, made outside w, see it. Mode 0 creates a list and puts its id in l;
        // mode 1 changes the list whose id l already holds, so it needs an earlier save.
        shell::RestartTranzactie(w);
        catalog::ScrieListaPret(w, mod, l);
        shell::ConfirmaTranzactie(w);
        return l.id;
    }

    // The id is not set here; the first save in mode 0 supplies it.
    ListaPret lista(const char* nume, bool implicita, QVector<LiniePret> linii)
    {
        ListaPret l;
        l.denumire = QString::fromLatin1(nume);
        l.bazaPret = kFara;
        l.implicita = implicita;
        l.linii = std::move(linii);
        return l;
    }

    // Returns a single value as text, which is why counts and prices are compared with strings
    // such as "2.25".
    QString rand(const QString& sql) { return t.scalar(sql); }
};

TEST_F(PriceListsDb, TheSaveChecksNameTheFirstUnpricedLineByItsPlace)
{
    struct Caz {
        const char* ce;
        QVector<LiniePret> linii;
        QString mesaj;
    };
    const Caz cazuri[] = {
        {"no line", {}, QStringLiteral("Nu ati introdus nici o pozitie!")},
        {"5 then 0", {articol("A1", 5), articol("A2", 0)}, QStringLiteral("La pozitia 2 nu este introdus pretul !!!!")},
        {"never typed", {articol("A1", std::nullopt)}, QStringLiteral("La pozitia 1 nu este introdus pretul !!!!")},
        // the second of three lines deleted: numbers 1 and 3 remain, the place counts
        {"after a delete", {articol("A1", 5, 1), articol("B1", 0, 3)}, QStringLiteral("La pozitia 2 nu este introdus pretul !!!!")},
        {"priced", {articol("A1", 5), serviciu(71, 0.01)}, QString()},
    };
    // An empty result means the list may be saved. A zero price and a missing one are refused
    // alike, while 0.01 is enough. The number in the message is the place in the list: lines
    // numbered 1 and 3 give "pozitia 2" when the second is unpriced.
    for (const Caz& c : cazuri) {
        ListaPret l = lista("L", false, c.linii);
        EXPECT_EQ(catalog::VerificaListaPret(l), c.mesaj) << c.ce;
    }
}

TEST_F(PriceListsDb, ASavedListIsWhatTheRowSourcesReturn)
{
    // The blanks around the name have to be gone after the save. The lines are in neither code nor
    // name order, so reading them back as B1, service, A1 shows that the entered order is kept.
    ListaPret l = lista(" Vanzare en-gros ", true, {articol("B1", 12.5), serviciu(71, 3), articol("A1", 2.25)});
    const int id = salveaza(l, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(rand(QStringLiteral("select DENUMIRE || '/' || BAZAPRET || '/' || IMPLICITA || '/' || ARHIVATA from LISTAPRET where ID = %1").arg(id)),
              QStringLiteral("Vanzare en-gros/Pret fara TVA (RON)/1/0"));

    const QVector<LiniePret> citite = catalog::CitesteLiniiLista(r, id);
    ASSERT_EQ(citite.size(), 3);
    EXPECT_EQ(citite[0].idProd, "B1");
    // The line was saved with a code only, so the name and unit here come from PRODUSE and UM.
    EXPECT_EQ(citite[0].denumire, "Vopsea alba");
    EXPECT_EQ(citite[0].um, "kg");
    EXPECT_EQ(*citite[0].pret, 12.5);
    EXPECT_TRUE(citite[1].serviciu);
    EXPECT_EQ(citite[1].idServiciu, 71);
    EXPECT_TRUE(citite[1].idProd.isEmpty());
    // For a service the name and unit come from SERVICIIFACTURATE.
    EXPECT_EQ(citite[1].denumire, "Transport");
    EXPECT_EQ(citite[1].um, "km");
    EXPECT_EQ(citite[1].bazaPret, "Pret cu TVA (RON)");
    // The lines were built with position 0, and come back numbered from 1 in list order.
    EXPECT_EQ(citite[2].pozitia, 3);

    // stored as the documents read them: goods by code, services by name with the flag
    EXPECT_EQ(rand(QStringLiteral("select count(*) from LISTAPRET1 where IDLISTA = %1 and ISSERVICIU = 1 and IDPROD is null and IDDSERVICIU = 71").arg(id)), "1");
    EXPECT_EQ(rand("select PRET from LISTEPRETURI1 where IMPLICITA = 1 and IDPROD = 'A1'"), "2.25");
    EXPECT_EQ(rand("select PRET from LISTEPRETURI1 where IMPLICITA = 1 and ISSERVICIU = 1 and DENUMIRE = 'Transport'"), "3");
    EXPECT_EQ(rand(QStringLiteral("select count(*) from LISTEPRETURI1 where IDLISTA = %1").arg(id)), "3");
}

TEST_F(PriceListsDb, AtMostOneDefaultListAndAChangeReplacesTheLines)
{
    ListaPret a = lista("A", true, {articol("A1", 1), articol("A2", 2), articol("B1", 3)});
    ListaPret b = lista("B", false, {articol("A1", 4)});
    // The two first saves give a and b their ids, which the mode 1 saves below rely on.
    salveaza(a, 0);
    salveaza(b, 0);
    EXPECT_EQ(rand("select list(DENUMIRE) from LISTAPRET where IMPLICITA = 1"), "A");

    // Making B the default has to take the flag from A in the same save, so the price found for A1
    // changes from 1 to 4.
    b.implicita = true;
    salveaza(b, 1);
    EXPECT_EQ(rand("select list(DENUMIRE) from LISTAPRET where IMPLICITA = 1"), "B");
    EXPECT_EQ(rand("select PRET from LISTEPRETURI1 where IMPLICITA = 1 and IDPROD = 'A1'"), "4");

    // saved without the flag: no list is the default any more
    b.implicita = false;
    salveaza(b, 1);
    EXPECT_EQ(rand("select count(*) from LISTAPRET where IMPLICITA = 1"), "0");
    EXPECT_EQ(rand("select count(*) from LISTEPRETURI1 where IMPLICITA = 1"), "0");

    // The structure still says A is the default, although the database flag was cleared when B was
    // saved. Without this line the next save would make A the default again.
    a.implicita = false;
    // Removes A2. The stored lines are replaced by the ones in the structure, so A1 and B1 remain
    // and no old line is left behind.
    a.linii.removeAt(1);
    salveaza(a, 1);
    EXPECT_EQ(rand(QStringLiteral("select list(IDPROD, ',') from LISTEPRETURI(%1)").arg(a.id)), "A1,B1");
    EXPECT_EQ(rand("select count(*) from LISTAPRET"), "2");
}

TEST_F(PriceListsDb, ACopySavedInModeZeroIsANewList)
{
    ListaPret a = lista("A", false, {articol("A1", 1), serviciu(71, 2)});
    const int id = salveaza(a, 0);
    // The copy still carries the id of the original. Mode 0 has to ignore it and give a new one,
    // otherwise the original would be overwritten.
    ListaPret copie = a;
    copie.linii = catalog::CitesteLiniiLista(r, id);
    // Ends the read begun by CitesteLiniiLista before the copy is written in the other
    // transaction.
    r.commit();
    const int idCopie = salveaza(copie, 0);
    EXPECT_NE(idCopie, id);
    EXPECT_EQ(rand(QStringLiteral("select count(*) from LISTEPRETURI(%1)").arg(idCopie)), "2");
    EXPECT_EQ(rand(QStringLiteral("select count(*) from LISTEPRETURI(%1)").arg(id)), "2");
}

TEST_F(PriceListsDb, ArchiveAndDeleteGoListByList)
{
    ListaPret a = lista("A", false, {articol("A1", 1)});
    ListaPret b = lista("B", false, {articol("A2", 1)});
    salveaza(a, 0);
    salveaza(b, 0);
    // The result lists the failures, so an empty one means each list was handled. The last
    // argument chooses between archiving and taking out of the archive.
    EXPECT_TRUE(catalog::ArhiveazaListe(w, {a.id, b.id}, true).isEmpty());
    EXPECT_EQ(rand("select count(*) from LISTAPRET where ARHIVATA = 1"), "2");
    EXPECT_TRUE(catalog::ArhiveazaListe(w, {b.id}, false).isEmpty());
    EXPECT_EQ(rand("select list(DENUMIRE) from LISTAPRET where ARHIVATA = 1"), "A");

    // a list that fails (its name changed under a held lock) does not stop the other
    platform::db::Database alta(t.path);
    // A second connection to the same database file plays another user. Its update is left
    // uncommitted, which keeps the row of list A locked while the delete below runs.
    alta.open();
    platform::db::Transaction blocheaza(alta);
    blocheaza.start();
    platform::db::Query q(blocheaza);
    q.setSql(QStringLiteral("update LISTAPRET set DENUMIRE = 'A!' where ID = :id"));
    q.set("id", a.id);
    q.execute();
    // The locked list comes first on purpose: B can only be deleted if the run goes on after the
    // failure of A.
    const auto esecuri = catalog::StergeListe(w, {a.id, b.id});
    // Releases the lock and drops the name 'A!', so the remaining list is found under its old name
    // "A".
    blocheaza.rollback();
    ASSERT_EQ(esecuri.size(), 1);
    EXPECT_EQ(esecuri[0].id, a.id);
    EXPECT_FALSE(esecuri[0].mesaj.isEmpty());
    EXPECT_EQ(rand("select list(DENUMIRE) from LISTAPRET"), "A");
    // the deleted list's lines go with it
    EXPECT_EQ(rand(QStringLiteral("select count(*) from LISTAPRET1 where IDLISTA = %1").arg(b.id)), "0");
}

TEST(PriceListNumbers, RomanianNumberForm)
{
    struct Caz {
        const char* text;
        std::optional<double> valoare;
    };
    // The comma is the only decimal mark and a point is refused, even as a thousands separator. A
    // missing whole part is accepted, so ",5" gives 0.5, but a leading blank is not. Bad text
    // gives no value rather than 0, which keeps it apart from a real zero.
    const Caz cazuri[] = {{"12,5", 12.5}, {"7", 7.0}, {"-3,25", -3.25}, {",5", 0.5}, {"12.5", std::nullopt},
                          {"1.234,5", std::nullopt}, {"", std::nullopt}, {" 4", std::nullopt}, {"abc", std::nullopt}};
    for (const Caz& c : cazuri)
        EXPECT_EQ(catalog::numarRomanesc(QString::fromLatin1(c.text)), c.valoare) << c.text;
}

// A worksheet written by a spreadsheet library: text cells and number cells.
class PriceListImportDb : public PriceListsDb {
protected:
    // Holds the worksheet of one test and is removed together with its content when the fixture is
    // destroyed.
    QTemporaryDir dir;

    // One cell, with row and column counted from 0. When text is null the cell is written as a
    // number, so {4, 3, nullptr, 3} puts the number 3 in the fourth column of the fifth row.
    struct Celula {
        int rand, coloana;
        const char* text = nullptr;
        double numar = 0;
    };

    QString foaie(std::initializer_list<Celula> celule)
    {
        // The name is fixed, so a second call in the same test would replace the first worksheet.
        const QString cale = dir.filePath(QStringLiteral("preturi.xlsx"));
        lxw_workbook* wb = workbook_new(cale.toUtf8().constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (const Celula& c : celule) {
            if (c.text)
                worksheet_write_string(ws, c.rand, c.coloana, c.text, nullptr);
            else
                worksheet_write_number(ws, c.rand, c.coloana, c.numar, nullptr);
        }
        // The library writes the file only when the workbook is closed, and this call also frees
        // it. The path can be opened by the reader only afterwards.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return cale;
    }

    // Opens the file and imports its first sheet. The last parameter is the number of lines the
    // editor already has, from which the numbering of the new ones continues.
    catalog::RezultatImportLista importa(const QString& cale, catalog::ColoaneImportLista coloane, int existente = 0)
    {
        platform::files::Workbook carte(cale);
        return catalog::ImportaLiniiLista(carte.firstSheet(), coloane, kFara, r, existente);
    }
};

TEST_F(PriceListImportDb, ItemsMatchByNameOrByCodeWhenTheNameIsEmpty)
{
    // With the default columns the code is in column 0, the name in 1 and the price in 3. Three of
    // the five rows give a line: the header matches no item, and "Nu exista" is not rescued by its
    // valid code A2.
    const QString cale = foaie({
        {0, 0, "Cod"}, {0, 1, "Denumire"}, {0, 3, "Pret"},            // header: matches nothing
        {1, 0, "zz"}, {1, 1, "surub m8"}, {1, 3, "12,5"},              // by name, any case
        {2, 0, "b1"}, {2, 3, "7"},                                     // empty name: by code
        {3, 0, "A2"}, {3, 1, "Nu exista"}, {3, 3, "9"},                // a name that misses: code not tried
        {4, 0, "A2"}, {4, 1, " Piulita M8 "}, {4, 3, nullptr, 3},      // a number cell, whole
    });
    // Counts the progress calls. There is one for each row read, 5 here, including the two rows
    // that give no line. The import is called directly because the helper above passes no progress
    // function.
    int pasi = 0;
    platform::files::Workbook carte(cale);
    const auto rez = catalog::ImportaLiniiLista(carte.firstSheet(), {}, kFara, r, 2, [&](int) { ++pasi; });
    EXPECT_EQ(pasi, 5);
    EXPECT_TRUE(rez.eroare.isEmpty()) << rez.eroare.toStdString();
    ASSERT_EQ(rez.linii.size(), 3);
    EXPECT_EQ(rez.linii[0].idProd, "A1");
    EXPECT_EQ(rez.linii[0].denumire, "Surub M8");
    EXPECT_EQ(rez.linii[0].um, "buc");
    EXPECT_EQ(*rez.linii[0].pret, 12.5);
    // Two lines are said to exist already, so the first imported one gets 3 and the third gets 5.
    // Skipped rows use up no number.
    EXPECT_EQ(rez.linii[0].pozitia, 3);
    EXPECT_EQ(rez.linii[0].bazaPret, kFara);
    EXPECT_EQ(rez.linii[1].idProd, "B1");
    EXPECT_EQ(*rez.linii[1].pret, 7);
    EXPECT_EQ(rez.linii[2].idProd, "A2");
    EXPECT_EQ(rez.linii[2].pozitia, 5);
}

TEST_F(PriceListImportDb, APriceInTheWrongFormStopsTheRunKeepingTheLinesBefore)
{
    const QString cale = foaie({
        {0, 1, "Surub M8"}, {0, 3, "1,5"},
        {1, 1, "Vopsea alba"}, {1, 3, "12.5"},
        {2, 1, "Piulita M8"}, {2, 3, "2"},
    });
    // The first row is kept, the second stops the run because of the point in "12.5", and the
    // third is never reached although its own price is valid. The caller gets both the lines so
    // far and the error text.
    const auto rez = importa(cale, {});
    ASSERT_EQ(rez.linii.size(), 1);
    EXPECT_EQ(rez.linii[0].idProd, "A1");
    EXPECT_EQ(rez.eroare, "'12.5' nu este o valoare numerica valida");
}

TEST_F(PriceListImportDb, ServicesByNameAndTheNinthColumn)
{
    const QString cale = foaie({
        {0, 1, "TRANSPORT"}, {0, 8, "4,75"},
        {1, 1, "Montaj"}, {1, 8, "1"},
        {2, 1, "Surub M8"}, {2, 8, "1"},
    });
    catalog::ColoaneImportLista coloane;
    // With this set the names are looked up among the services only, so "Surub M8", a valid item,
    // gives no line. "Montaj" is not a known service and is skipped without an error.
    coloane.servicii = true;
    coloane.pret = 8;   // "I"
    const auto rez = importa(cale, coloane);
    ASSERT_EQ(rez.linii.size(), 1);
    EXPECT_TRUE(rez.linii[0].serviciu);
    EXPECT_EQ(rez.linii[0].idServiciu, 71);
    // The name comes back as stored in the database, not as typed in the sheet, where it was
    // "TRANSPORT".
    EXPECT_EQ(rez.linii[0].denumire, "Transport");
    EXPECT_EQ(rez.linii[0].um, "km");
    EXPECT_EQ(*rez.linii[0].pret, 4.75);
}

} // namespace
