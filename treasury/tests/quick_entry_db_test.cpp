// The quick entries of the cash and bank register: the order row and journal
// lines of each kind, the commission's category split and management line,
// the numbering series, the refusals, and the amounts kept in step.

#include "ledger/tests/document_journal_service.h"
#include "shell/core/write_pattern.h"
#include "treasury/quick_entry.h"
#include "treasury/tests/cash_register_fixture.h"

using namespace treasury;

namespace {

// Saves quick entries to a test database and compares the resulting rows as short strings. A test
// builds a valid entry with intrare, changes the fields its case is about, passes it to salveaza,
// and uses the ids returned there to read the order row through ordin and the journal lines
// through liniileNotei. The checks on refusals and on amounts call the functions directly and save
// nothing. Account ids recur throughout: 90 is the bank's register account 5124 and 95 is the
// transfer account 581.
class QuickEntryDb : public test::CashRegisterFixture {
protected:
    void SetUp() override
    {
        CashRegisterFixture::SetUp();
        // Account 581 goes into both the general chart and the one for November 2024, the month in
        // which the entries are dated.
        runAll(t->db, {
            "insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, IDCONTCONTABIL, IDNOTA, NRNOTA) "
            "values (5, 'BT', 'RO49BTRL', 'Banca T', 90, 2, 2)",
            "insert into CATEGORIITREZ (ID, CODCATEG, DENCATEG, APLICABIL) values (3, 'COM', 'Comisioane', 'Plati')",
            "insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
            "values (95, '581', 'Viramente', 5, 58, 0, 0, 1)",
            "insert into NCONT112024 (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
            "values (95, '581', 'Viramente', 5, 58, 0, 0, 1)",
        });
        ctx.DataFirma.centrudecontare = 0;
    }

    // An entry of kind `fel` on the bank's register (5124), the counter account `pereche`.
    IntrareRapida intrare(FelIntrare fel, int pereche, const QString& contPereche, double suma)
    {
        IntrareRapida e;
        e.fel = fel;
        // This number only makes the entry complete: supplier payments and client receipts are
        // saved under a number drawn from their series unless nrManual is set.
        e.nrDoc = QStringLiteral("1");
        e.data = QDate(2024, 11, 14);
        // The surrounding spaces are deliberate; the journal lines are expected to hold the
        // trimmed text.
        e.explicatii = QStringLiteral(" explicatie ");
        // The currency is the leu, so both amounts are equal.
        e.sumaRon = e.sumaValuta = suma;
        e.numeMoneda = QStringLiteral("Leul romanesc");
        e.idCont = 90;
        e.contRegistru = QStringLiteral("5124");
        e.idContBancar = 5;
        e.contPlata = QStringLiteral("RO49BTRL");
        e.banca = QStringLiteral("Banca T");
        e.idNota = 2;
        e.nrNota = 2;
        e.idContPereche = pereche;
        e.contPereche = contPereche;
        return e;
    }

    IntrareScrisa salveaza(const IntrareRapida& e)
    {
        const shell::JurnalDocumente jurnal = ledger::test::jurnalDocumente();
        const ContextIntrare c{t->db, *wTrans, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"), 0, jurnal};
        IntrareScrisa s;
        // The write runs inside the application's own save wrapper. If it fails, the last message
        // shown to the user is added to the test output and a default result is returned, so the
        // caller's checks go on and fail as well.
        EXPECT_TRUE(shell::ScrieInBazaServer(*wTrans, mesaje, QString(), [&] { s = ScrieIntrarea(e, c); }))
            << mesaje.lastText().toStdString();
        return s;
    }

    QString ordin(int idDoc, const char* coloane)
    {
        // The text in coloane is placed in the query as an SQL expression, so a caller can join
        // several columns into one string. A null column makes the whole joined result null, hence
        // the coalesce in callers where a column may be empty.
        return scalar(QStringLiteral("select %1 from ORDINEDEPLATA where IDDOC=%2").arg(QLatin1String(coloane)).arg(idDoc));
    }

    QString liniileNotei(int idJurnCont)
    {
        return scalar(QStringLiteral("select list(POZITIA||':'||IDCONTD||'/'||IDCONTC||' '||TIPDOC||' '||IDPARTD||'/'||IDPARTC"
                                     "||' '||OBSERVATII||' '||REFERINTA, ' | ') from (select * from JURNCONT112024 "
                                     "where IDJURNCONT=%1 order by POZITIA)").arg(idJurnCont));
    }
};

TEST_F(QuickEntryDb, ACommissionOnAnExpenseAccountWritesItsSplitAndManagementLine)
{
    // The negative amount must keep its sign everywhere: the order, the journal line and the
    // category split are all expected to show -10.00.
    IntrareRapida e = intrare(FelIntrare::Comision, 40, QStringLiteral("628"), -10);
    e.idCategorie = 3;
    const IntrareScrisa s = salveaza(e);
    // The coalesce tells an empty SUMAINLITERE from a null one: the expected "1//40" means an
    // empty string was stored, since a null would show the word "null".
    EXPECT_EQ(ordin(s.idDoc, "TIPORDIN||'/'||STATUSORDIN||'/'||ISOPERAT||'/'||coalesce(SUMAINLITERE,'null')||'/'||IDCONTD||'/'||"
                             "IDCONTC||'/'||VALOARE||'/'||IDJURNCONT||'/'||NROP||'/'||ORDONATOR||'/'||CONTPLATA||'/'||IDCATEGCOMISION"),
              QStringLiteral("Ordin de plata emis/Autorizat/1//40/90/-10.00/%1/%2/Ion Pop/RO49BTRL/3").arg(s.idJurnCont).arg(s.nrDoc));
    EXPECT_EQ(liniileNotei(s.idJurnCont), QStringLiteral("1:40/90 OPP 0/0 explicatie Referinta 628"));
    EXPECT_EQ(scalar(QStringLiteral("select TIPDOCSIR||'/'||VALOARE||'/'||IDDOC from JURNCONT112024 where IDJURNCONT=%1").arg(s.idJurnCont)),
              QStringLiteral("Ordin de plata/-10.00/%1").arg(s.idDoc));
    EXPECT_EQ(scalar(QStringLiteral("select SUMADOC||'/'||CURENT||'/'||INCADRARE||'/'||TIPOPERATIUNE from TREZORERIEPOZ "
                                    "where IDDOCTREZ=%1").arg(s.idDoc)),
              QStringLiteral("-10.00/-10.00/Comision/Plati"));
    // With a count of 1, each min simply returns the value of that single line.
    EXPECT_EQ(scalar(QStringLiteral("select count(*)||' '||min(IDCONTD)||'/'||min(IDCONTDEBIT)||'/'||min(TIPDOCUMENT) from "
                                    "JURNGEST112024 where IDJURNCONT=%1").arg(s.idJurnCont)),
              QStringLiteral("1 0/40/Comision bancar"));
    // no settlement of any invoice
    EXPECT_EQ(count("select count(*) from PTREZORERIE"), 0);

    // on another account and without a category: neither split nor management line
    const IntrareScrisa t2 = salveaza(intrare(FelIntrare::Comision, 95, QStringLiteral("581"), 5));
    EXPECT_EQ(count(QStringLiteral("select count(*) from TREZORERIEPOZ where IDDOCTREZ=%1").arg(t2.idDoc)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT=%1").arg(t2.idJurnCont)), 0);
}

TEST_F(QuickEntryDb, AdvancesAndTransfersGoThroughTheInternalTransferAccount)
{
    // an advance without explanation takes the partner's name
    IntrareRapida a = intrare(FelIntrare::Avans, 20, QStringLiteral("4111"), 200);
    // With the explanation empty, "Alfa SRL" is expected both in the order and in the two journal
    // lines.
    a.explicatii.clear();
    a.idPartener = 1;
    a.numePartener = QStringLiteral("Alfa SRL");
    a.idContViramente = 95;
    const IntrareScrisa sa = salveaza(a);
    // The advance is posted as 20/95 and then 95/90, so account 95 cancels out and the net effect
    // is 20/90. Each line's reference names the account at the far end: 5124 on the first, 4111 on
    // the second.
    EXPECT_EQ(liniileNotei(sa.idJurnCont),
              QStringLiteral("1:20/95 OPP 1/1 Alfa SRL Referinta 5124 | 2:95/90 OPP 1/1 Alfa SRL Referinta 4111"));
    // For an advance the partner is stored in IDPARTCORESP while IDPART stays 0.
    EXPECT_EQ(ordin(sa.idDoc, "EXPLICATII||'/'||IDPART||'/'||IDPARTCORESP||'/'||IDCONTVIRAMENTE||'/'||coalesce(ORDONATOR,'')"),
              QStringLiteral("Alfa SRL/0/1/95/"));

    struct Caz {
        const char* tip;
        int viramente;
        const char* linii;
        const char* tipOrdin;
    };
    // A transfer account of 0 gives one direct line, and 95 gives two lines passing through it. A
    // receipt swaps the sides of a payment, 90/30 instead of 30/90, and changes the type from OPP
    // to OPI.
    const Caz cazuri[] = {
        {"Plata", 0, "1:30/90 OPP 0/0 explicatie Referinta 5311", "Ordin de plata emis"},
        {"Incasare", 0, "1:90/30 OPI 0/0 explicatie Referinta 5311", "Ordin de plata de incasat"},
        {"Incasare", 95, "1:95/30 OPI 0/0 explicatie Referinta 5124 | 2:90/95 OPI 0/0 explicatie Referinta 5311",
         "Ordin de plata de incasat"},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.tip)).arg(k.viramente).toStdString());
        IntrareRapida e = intrare(FelIntrare::Transfer, 30, QStringLiteral("5311"), 1000);
        e.tipTransfer = QString::fromLatin1(k.tip);
        e.idContViramente = k.viramente;
        const IntrareScrisa s = salveaza(e);
        EXPECT_EQ(liniileNotei(s.idJurnCont), QString::fromUtf8(k.linii));
        EXPECT_EQ(ordin(s.idDoc, "TIPORDIN"), QString::fromUtf8(k.tipOrdin));
    }
}

TEST_F(QuickEntryDb, SupplierPaymentsAndClientReceiptsKeepTheirOwnNumbers)
{
    // A step of 0 reads a generator without advancing it. The expected numbers are then counted
    // from these starting values, so the test does not depend on where the series stand.
    const int nrordin = count("select gen_id(NRORDIN, 0) from RDB$DATABASE");
    const int nrordinop = count("select gen_id(NRORDINOP, 0) from RDB$DATABASE");

    // a supplier payment without a supplier
    const IntrareScrisa p = salveaza(intrare(FelIntrare::PlataFurnizor, 10, QStringLiteral("401"), 150));
    EXPECT_EQ(p.nrDoc, QString::number(nrordin + 1));
    EXPECT_EQ(ordin(p.idDoc, "IDPART||'/'||coalesce(BENEFICIAR,'')||'/'||TIPORDIN"), QStringLiteral("0//Ordin de plata emis"));
    EXPECT_EQ(liniileNotei(p.idJurnCont), QStringLiteral("1:10/90 OPP 0/0 explicatie Referinta 401"));

    IntrareRapida c = intrare(FelIntrare::IncasareClient, 20, QStringLiteral("4111"), 80);
    c.idPartener = 2;
    c.numePartener = QStringLiteral(" Beta SA ");
    const IntrareScrisa sc = salveaza(c);
    EXPECT_EQ(sc.nrDoc, QString::number(nrordinop + 1));
    // The receipt drew from NRORDINOP, so NRORDIN must still show only the one number taken by the
    // payment.
    EXPECT_EQ(count("select gen_id(NRORDIN, 0) from RDB$DATABASE"), nrordin + 1);
    EXPECT_EQ(ordin(sc.idDoc, "IDPART||'/'||BENEFICIAR||'/'||IDCONTD||'/'||IDCONTC"), QStringLiteral("2/Beta SA/90/20"));
    // On a receipt the bank account 90 comes first and the client's account 20 second, with the
    // partner recorded on the client's side only, as 0/2.
    EXPECT_EQ(liniileNotei(sc.idJurnCont), QStringLiteral("1:90/20 OPI 0/2 explicatie Referinta 4111"));

    // a number typed by hand is saved as typed and draws nothing
    IntrareRapida m = intrare(FelIntrare::PlataFurnizor, 10, QStringLiteral("401"), 1);
    m.nrManual = true;
    m.nrDoc = QStringLiteral(" M-7 ");
    EXPECT_EQ(salveaza(m).nrDoc, QStringLiteral("M-7"));
    EXPECT_EQ(count("select gen_id(NRORDIN, 0) from RDB$DATABASE"), nrordin + 1);
}

TEST_F(QuickEntryDb, AnEntryIsRefusedInTheOrderOfItsChecks)
{
    // Each case damages an otherwise valid supplier payment through strica, then names the message
    // and the field expected for it.
    struct Caz {
        const char* nume;
        std::function<void(IntrareRapida&)> strica;
        const char* mesaj;
        CampIntrare camp;
    };
    // Some cases break two things to fix the priority: a missing number is reported before a zero
    // amount, a transfer without a kind is refused for its kind even with no number, and an
    // advance without partner or counter account is refused for the partner. "Same accounts" sets
    // the counter account to 90, the register's own id.
    const Caz cazuri[] = {
        {"no number", [](IntrareRapida& e) { e.nrDoc = QStringLiteral("  "); e.sumaRon = 0; }, "Introduceti nr. doc ", CampIntrare::NrDoc},
        {"no date", [](IntrareRapida& e) { e.data = {}; }, "Introduceti data operatiunii ", CampIntrare::Data},
        {"another month", [](IntrareRapida& e) { e.data = QDate(2024, 12, 1); }, "Trebuie introdusa luna si anul curent ! ", CampIntrare::Data},
        {"no amount", [](IntrareRapida& e) { e.sumaRon = 0; }, "Introduceti suma !!! ", CampIntrare::Suma},
        {"no bank account", [](IntrareRapida& e) { e.idContBancar = 0; }, "Selectati contul bancar pentru care faceti operatiunile !!!", CampIntrare::CodContBancar},
        {"no supplier account", [](IntrareRapida& e) { e.idContPereche = 0; }, "Introduceti contul contabil privind furnizorul ", CampIntrare::ContPereche},
        {"no register account", [](IntrareRapida& e) { e.idCont = 0; }, "Selectati contul bancar", CampIntrare::CodContBancar},
        {"same accounts", [](IntrareRapida& e) { e.idContPereche = 90; }, "Conturile sunt identice ! Nu are sens operatiunea !!! ", CampIntrare::ContPereche},
        {"transfer without kind", [](IntrareRapida& e) { e.fel = FelIntrare::Transfer; e.nrDoc.clear(); }, "Selectati tip transfer", CampIntrare::TipTransfer},
        {"advance without partner", [](IntrareRapida& e) { e.fel = FelIntrare::Avans; e.idContPereche = 0; }, "Selectati partenerul  !!!", CampIntrare::Partener},
        {"commission of 0", [](IntrareRapida& e) { e.fel = FelIntrare::Comision; e.sumaRon = 0; }, "Introduceti comisionul !!! ", CampIntrare::Suma},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        IntrareRapida e = intrare(FelIntrare::PlataFurnizor, 10, QStringLiteral("401"), 5);
        k.strica(e);
        const auto r = VerificaIntrarea(e, QStringLiteral("11"), QStringLiteral("2024"));
        // The result is dereferenced next, so an entry wrongly accepted has to end the test here.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mesaj, QString::fromUtf8(k.mesaj));
        EXPECT_EQ(r->camp, k.camp);
    }
    // An empty result means the entry is accepted. The amount of -5 shows that only zero counts as
    // missing, not a negative value.
    EXPECT_FALSE(VerificaIntrarea(intrare(FelIntrare::PlataFurnizor, 10, QStringLiteral("401"), -5), QStringLiteral("11"),
                                  QStringLiteral("2024")));
}

// Converted amounts are rounded to two decimals: 500 / 4.9775 is about 100.452 and gives 100.45. A
// manual rate is lei divided by currency, 1000 / 200 = 5; with no currency amount the previous
// 4.97 is kept, and with no lei the rate becomes 1 and not 0.
TEST(QuickEntryAmounts, TheAmountsAndTheRateFollowEachOther)
{
    EXPECT_DOUBLE_EQ(ValutaDinLei(100, 1), 100);
    EXPECT_DOUBLE_EQ(LeiDinValuta(100, 4.9775), 497.75);
    EXPECT_DOUBLE_EQ(ValutaDinLei(500, 4.9775), 100.45);
    EXPECT_DOUBLE_EQ(CursManual(1000, 200, 4.97), 5);
    EXPECT_DOUBLE_EQ(CursManual(1000, 0, 4.97), 4.97);
    EXPECT_DOUBLE_EQ(CursManual(0, 200, 4.97), 1);
    EXPECT_DOUBLE_EQ(CursValid(0), 1);
}

} // namespace
