// Compensations: the pairing of payables with receivables, the save's checks,
// what a save in lei and in currency leaves open on both sides, and the
// register's deletion.

#include "treasury/compensation.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// An empty felii means that the pairing must be refused. A Felie is written as payable index,
// receivable index and amount, both indexes counted from 0.
struct PairingCase {
    const char* name;
    QList<double> plati, incasari;
    std::optional<QList<Felie>> felii;
};

TEST(CompensationPairing, SlicesFollowBothListsInOrder)
{
    // In the first case 30 of the first payable covers the first receivable, its other 70 goes to
    // the second, and the 50 still missing there comes from the second payable. In both refused
    // cases the totals of the two sides are equal, so it is the negative line that prevents the
    // pairing.
    const PairingCase cases[] = {
        {"two against two", {100, 50}, {30, 120}, QList<Felie>{{0, 0, 30}, {0, 1, 70}, {1, 1, 50}}},
        {"two against one", {100, 50}, {150}, QList<Felie>{{0, 0, 100}, {1, 0, 50}}},
        {"equal single", {80}, {80}, QList<Felie>{{0, 0, 80}}},
        {"compared rounded", {30.004}, {30.00}, QList<Felie>{{0, 0, 30.00}}},
        {"negative line leaves a payable unpaired", {100, -20}, {80}, std::nullopt},
        {"negative receivable", {150}, {200, -50}, std::nullopt},
    };
    for (const PairingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto felii = imperecheaza(c.plati, c.incasari);
        // This must stop the test on a mismatch, because the code below reads through both
        // optionals.
        ASSERT_EQ(felii.has_value(), c.felii.has_value());
        if (!felii)
            continue;
        // A difference in length ends the test here, before the loop indexes the expected list.
        ASSERT_EQ(felii->size(), c.felii->size());
        for (int i = 0; i < felii->size(); ++i) {
            EXPECT_EQ((*felii)[i].plata, (*c.felii)[i].plata);
            EXPECT_EQ((*felii)[i].incasare, (*c.felii)[i].incasare);
            EXPECT_DOUBLE_EQ((*felii)[i].suma, (*c.felii)[i].suma);
        }
    }
}

// Adds payables of partner 2 to the base fixture's open items and runs the save in the two steps
// it consists of, the write and the work after it.
class CompensationDb : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        // Beta SA's payables on 401: 100 and 50 lei, and 100 / 50 EUR
        admin::test::runAll(t->db, {datorie(401, "P1", 100, 100, "RON"), datorie(402, "P2", 50, 50, "RON"),
                                    datorie(403, "E1", 497.5, 100, "EUR"), datorie(404, "E2", 248.75, 50, "EUR")});
    }

    // Partner 2 and account 10 are fixed in the text because compensare() uses the same pair as
    // supplier and debit account. The lei total and the currency value are separate, so 497.5 with
    // 100 EUR gives a rate of 4.975.
    static QString datorie(int id, const char* nr, double total, double val, const char* moneda)
    {
        return QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, "
                              "IDPARTENER, IDCONT) values (%1, '%2', '2024-11-03', %3, %4, '%5', 'De plata', 2, 10)")
            .arg(id).arg(QLatin1String(nr)).arg(total).arg(val).arg(QLatin1String(moneda));
    }

    // The currency amount defaults to 0 for compensations in lei. Those in currency pass 0 lei
    // instead and leave that amount to recalculeazaCompensare.
    static CompensationLine linie(int id, const char* nr, double curent, double curentVal = 0)
    {
        CompensationLine l;
        l.idDocument = id;
        l.nrDoc = QLatin1String(nr);
        l.data = QDate(2024, 11, 3);
        l.curent = curent;
        l.curentVal = curentVal;
        return l;
    }

    // Beta's payables (supplier) against Alfa's receivable 1001 (client) in lei.
    Compensation compensare()
    {
        // The three amounts agree: sumaRon is 150, the payables are 100 + 50 and the receivable is
        // 150. Tests that need a refusal start from here and break one thing.
        Compensation c;
        c.nrDoc = QStringLiteral("C1");
        c.data = QDate(2024, 11, 20);
        c.dataText = QStringLiteral("20.11.2024");
        c.sumaRon = 150;
        c.idFurnizor = 2;
        c.furnizor = QStringLiteral("Beta SA");
        c.idClient = 1;
        c.client = QStringLiteral("Alfa SRL");
        c.idContDebit = 10;
        c.contDebit = QStringLiteral("401");
        c.idContCredit = 20;
        c.contCredit = QStringLiteral("4111");
        c.idNota = 1;
        c.plati = {linie(401, "P1", 100), linie(402, "P2", 50)};
        c.incasari = {linie(101, "1001", 150)};
        return c;
    }

    ContextSalvare context() { return {t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                                       QStringLiteral("statie"), 0, jurnal, mesaje}; }

    // Takes the compensation by reference because the save fills in idDoc and idJurnCont, which
    // the tests then use in their queries. It does not call verificaCompensare, so a test that
    // wants the checks runs them itself.
    bool salveaza(Compensation& c)
    {
        const ContextSalvare ctx = context();
        // The write runs inside ScrieInBaza, and a false result skips the step that belongs after
        // a successful save.
        if (!shell::ScrieInBaza(*w, mesaje, QStringLiteral("Note contabile"), [&] { scrieCompensare(c, ctx); }))
            return false;
        dupaSalvareCompensare(c, ctx);
        return true;
    }

    QString count(const QString& tabela, const QString& conditie)
    {
        return scalar(QStringLiteral("select count(*) from %1 where %2").arg(tabela, conditie));
    }
};

TEST_F(CompensationDb, InLeiSettlesBothSidesAndDeletesEverything)
{
    Compensation c = compensare();
    ASSERT_EQ(verificaCompensare(c, QStringLiteral("11"), QStringLiteral("2024")), std::nullopt);
    ASSERT_TRUE(salveaza(c));
    // One row for each document taking part: two payables and one receivable.
    EXPECT_EQ(count(QStringLiteral("PCOMPENSARI"), QStringLiteral("IDDOC = %1").arg(c.idDoc)), QStringLiteral("3"));
    // The journal gets a single line for the whole 150, with the supplier, 2, on the debit side
    // and the client, 1, on the credit side.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ' ' || sum(VALOARE) || ' ' || max(TIPDOC) || ' ' || max(IDPARTD) || ' ' || "
                                    "max(IDPARTC) from JURNCONT112024 where IDJURNCONT = %1").arg(c.idJurnCont)),
              QStringLiteral("1 150.00 CM 2 1"));
    // The pairing gives two slices, 100 and 50, and each is stored once for the payable and once
    // for the receivable.
    EXPECT_EQ(count(QStringLiteral("PTREZORERIE"), QStringLiteral("IDDOCTREZ = %1 and FELDOC = 'Compensare'").arg(c.idDoc)),
              QStringLiteral("4"));
    // rest() gives the open lei amount followed by the open currency amount.
    EXPECT_EQ(rest(401), QStringLiteral("0.00 100.00"));   // lei compensations leave currency amounts alone
    EXPECT_EQ(rest(402), QStringLiteral("0.00 50.00"));
    // Document 101 stood at 1000 lei, so 150 compensated leaves 850.
    EXPECT_EQ(rest(101), QStringLiteral("850.00 200.00"));

    // a modification without P2 settles it no more
    c.modificare = 1;
    c.plati = {linie(401, "P1", 100)};
    c.incasari = {linie(101, "1001", 100)};
    c.sumaRon = 100;
    ASSERT_TRUE(salveaza(c));
    EXPECT_EQ(rest(402), QStringLiteral("50.00 50.00"));
    // 1000 - 100 = 900. Had the first settlement not been taken back before the new one was
    // applied, this would be 750.
    EXPECT_EQ(rest(101), QStringLiteral("900.00 200.00"));
    EXPECT_EQ(count(QStringLiteral("JURNCONT112024"), QStringLiteral("IDJURNCONT = %1").arg(c.idJurnCont)), QStringLiteral("1"));

    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] {
        stergeCompensare(*w, QStringLiteral("11"), QStringLiteral("2024"), c.idDoc, c.idJurnCont);
    }));
    // The allocations name the document in IDDOCTREZ, the other two tables in IDDOC, hence the
    // pairs.
    for (const auto& [tabela, conditie] : {std::pair{"COMPENSARI", "IDDOC"}, {"PCOMPENSARI", "IDDOC"}, {"PTREZORERIE", "IDDOCTREZ"}})
        EXPECT_EQ(count(QLatin1String(tabela), QStringLiteral("%1 = %2").arg(QLatin1String(conditie)).arg(c.idDoc)), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("JURNCONT112024"), QStringLiteral("IDJURNCONT = %1").arg(c.idJurnCont)), QStringLiteral("0"));
    EXPECT_EQ(rest(401), QStringLiteral("100.00 100.00"));
}

TEST_F(CompensationDb, InCurrencyDerivesLeiFromTheRate)
{
    // Brings the receivable 201 to the currency of the payables E1 and E2 and of the compensation
    // itself.
    admin::test::runAll(t->db, {QStringLiteral("update DOCUMENTE set SIMBOLMONEDA = 'EUR' where IDDOC = 201")});
    Compensation c = compensare();
    c.inValuta = true;
    c.simbolMoneda = QStringLiteral("EUR");
    c.numeMoneda = QStringLiteral("Euro");
    c.curs = 4.975;
    c.sumaValuta = 150;
    c.plati = {linie(403, "E1", 0, 100), linie(404, "E2", 0, 50)};
    c.incasari = {linie(201, "1201", 0, 150)};
    recalculeazaCompensare(c);
    EXPECT_DOUBLE_EQ(c.sumaRon, 746.25);
    EXPECT_DOUBLE_EQ(c.plati[0].curent, 497.5);
    ASSERT_EQ(verificaCompensare(c, QStringLiteral("11"), QStringLiteral("2024")), std::nullopt);
    ASSERT_TRUE(salveaza(c));
    // Ordered by ID, the rows show the slices one after the other, each as two equal rows for its
    // two sides: 100 EUR at 497.50 lei, then 50 EUR at 248.75.
    EXPECT_EQ(scalar(QStringLiteral("select list(SUMA || '/' || VALINVALUTA, ' ') from (select SUMA, VALINVALUTA from PTREZORERIE "
                                    "where IDDOCTREZ = %1 order by ID)").arg(c.idDoc)),
              QStringLiteral("497.50/100.00 497.50/100.00 248.75/50.00 248.75/50.00"));
    // The payable was entered at the same 4.975, so lei and currency run out together.
    EXPECT_EQ(rest(403), QStringLiteral("0.00 0.00"));
    // The receivable was entered at another rate, 200 EUR for 995.28 lei. Taking off 746.25 lei
    // and 150 EUR leaves 249.03 lei for 50 EUR.
    EXPECT_EQ(rest(201), QStringLiteral("249.03 50.00"));
    EXPECT_EQ(scalar(QStringLiteral("select VALOARE || ' ' || VALINVALUTA || ' ' || SIMBOLMONEDA from JURNCONT112024 "
                                    "where IDJURNCONT = %1").arg(c.idJurnCont)),
              QStringLiteral("746.25 150.0000 EUR"));
}

// Runs only verificaCompensare, without a save, on a valid compensation changed in one respect per
// case.
TEST_F(CompensationDb, ChecksRefuseBeforeAnythingIsWritten)
{
    struct Case {
        const char* name;
        std::function<void(Compensation&)> change;
        QString message;
    };
    // In the case where the amount differs, both sides still add up to 150 and agree with each
    // other, so the refusal comes from the comparison with sumaRon.
    const Case cases[] = {
        {"outside the month", [](Compensation& c) { c.data = QDate(2024, 12, 1); }, QStringLiteral("Nu sunteti in luna curenta")},
        {"same payable twice", [](Compensation& c) { c.plati[1].idDocument = 401; },
         QStringLiteral("Factura  de plata cu nr. P2 este dublata!!!")},
        {"zero receivable", [](Compensation& c) { c.incasari[0].curent = 0; },
         QStringLiteral("Factura  de incasat cu nr. 1001 are la operatiunea curenta in RON valoare zero !!!")},
        {"sides differ", [](Compensation& c) { c.incasari[0].curent = 140; },
         QStringLiteral("Sumele din operatiunile curente in RON nu sunt egale !!! Nu pot continua prelucrarile !!!")},
        {"amount differs", [](Compensation& c) { c.sumaRon = 160; },
         QStringLiteral("Sumele din operatiunile curente in RON nu sunt egale cu suma propusa pentru compensare !!!")},
        {"mixed signs", [](Compensation& c) {
             // 170 - 20 is still 150, so the line amounts pass both sum checks and the refusal has
             // to come from the pairing.
             c.plati = {linie(401, "P1", 170), linie(402, "P2", -20)};
         }, QString()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Compensation c = compensare();
        k.change(c);
        const auto m = verificaCompensare(c, QStringLiteral("11"), QStringLiteral("2024"));
        ASSERT_TRUE(m.has_value());
        // An empty message in the table means that just the beginning of the refusal is compared.
        if (!k.message.isEmpty())
            EXPECT_EQ(*m, k.message);
        else
            EXPECT_TRUE(m->startsWith(QStringLiteral("Facturile de plata si de incasat nu se pot compensa")));
    }
}

} // namespace
} // namespace treasury::test
