// The month re-closing over a fixture month: its refusals, the balance
// carry-over of the same year and of a new year, the fixed-asset and payroll
// roll-over.

#include "ledger/month_end_guard.h"
#include "ledger/month_reclose_payroll.h"
#include "ledger/month_reclose_run.h"
#include "ledger/tests/month_reclose_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

class MonthRecloseDb : public MonthRecloseFixture {
protected:
    // Runs on the fixture's own transactions and context, so the month being re-closed is
    // whichever one the fixture is positioned on at the time of the call.
    RezultatReinchidere reinchide(SectiuniReinchidere s = {})
    {
        return ReinchideLuna(t->db, *wTrans, *rTrans, ctx, mesaje, s);
    }

    static SectiuniReinchidere numai(bool conturi, bool parteneri, bool mf = false, bool salarii = false)
    {
        // The VAT and the income and expense sections are switched off by hand because a default
        // SectiuniReinchidere has them on. The other four are set from the arguments, so a test
        // runs just the sections it names.
        SectiuniReinchidere s;
        s.tva = s.venituriCheltuieli = false;
        s.conturi = conturi;
        s.parteneri = parteneri;
        s.mijloaceFixe = mf;
        s.salarizare = salarii;
        return s;
    }

    // Reads one row of a month's table as a single string. Callers join several columns with '/'
    // to compare them at once; in SQL one null column turns the whole joined value null, so a
    // column that may be null needs coalesce.
    QString rand(const QString& tabela, int idCont, const QString& coloane)
    {
        return scalar(QStringLiteral("select %1 from %2 where IDCONT=%3").arg(coloane, tabela).arg(idCont));
    }
};

// Three refusals in turn, each with its own message. The month after the working one is created
// only after the first check, since without it the later conditions would be hidden behind the
// "last month" refusal.
TEST_F(MonthRecloseDb, RefuzaLunaInchisaUltimaLunaSiORulareInCurs)
{
    // the working month is the last one
    EXPECT_EQ(reinchide().stare, StareReinchidere::Refuzata);
    EXPECT_EQ(mesaje.lastText(),
              QStringLiteral("Nu pot sa reinchid luna pentru ca sunteti pozitonat pe ultima luna. Schimbati luna de lucru."));

    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    {
        // One lock of another kind of closing is enough to refuse the re-closing. The braces
        // matter: the guard gives its lock back at their end, so the next refusal can come only
        // from the closed month.
        GardaInchidere altul(t->db, {blocare::Tva}, QStringLiteral("Alt utilizator"));
        ASSERT_TRUE(altul.obtinuta());
        EXPECT_EQ(reinchide().stare, StareReinchidere::Refuzata);
        EXPECT_EQ(mesaje.lastText(), MesajInchidereInCurs());
    }
    // The month is marked closed in IDLUNA alone, with the context left as it was, so the refusal
    // has to come from the stored state.
    runAll(t->db, {QStringLiteral("update IDLUNA set ISINCHIS='T' where IDLUNA=%1").arg(ctx.IdLunaCurenta)});
    EXPECT_EQ(reinchide().stare, StareReinchidere::Refuzata);
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Luna este inchisa definitiv. Nu mai puteti reinchide luna ."));
    // Refused runs leave no audit row behind.
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI"), 0);
}

// Inside a year the opening balance stays that of the year and the month's turnovers are added to
// the previous ones. For account 30 the next month gets 1000 + 200 = 1200 on debit and 400 + 580 =
// 980 on credit, where 580 is 50 + 500 + 30 from the postings below.
TEST_F(MonthRecloseDb, InAcelasiAnSoldurileInitialeSiRulajelePrecedenteTrec)
{
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    runAll(t->db, {
        "update NCONT112024 set SOLDID=100, SOLDIC=0, RULAJPD=1000, RULAJPC=400 where IDCONT=30",
        // an account of the working month only, and one of the next month only
        "insert into NCONT112024 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
        "values (95, '6022', 'Cont nou', 'Activ', 6, 60, 0, 0, 1, 'F')",
        "insert into NCONT122024 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
        "values (96, '6023', 'Cont decembrie', 'Activ', 6, 60, 0, 0, 1, 'F')",
        "update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (60, 'EUR') matching (IDCONT)",
        // an entered currency opening row survives
        "insert into SOLDURIVALUTA (IDCONT, SOLDID, SIMBOLMONEDA, IDLUNA, LUNA, ANUL, ISSOLDINI) values (60, 7, 'EUR', 1, 11, 2024, 1)",
    });
    posteaza(30, 40, 200);
    posteaza(40, 30, 50);
    posteaza(60, 30, 500, QStringLiteral("EUR"), 100);
    posteaza(60, 30, 30);   // lei on a currency account: no currency turnover
    // Posted in December, the month carried into: the re-closing has to keep this turnover of 70
    // and count it in that month's final balance.
    posteazaIn(QStringLiteral("122024"), 30, 40, 70);

    const RezultatReinchidere r = reinchide(numai(true, true));
    ASSERT_EQ(r.stare, StareReinchidere::Terminata) << mesaje.lastText().toStdString();
    EXPECT_EQ(r.lunaUrmatoare.simbol, QStringLiteral("12"));
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();

    // The final balance is 100 + 1000 + 200 - 400 - 580 = 320. It returns in December as SOLDFDP,
    // and December's own is 100 + 1200 + 70 - 980 = 390.
    EXPECT_EQ(rand("NCONT112024", 30, "RULAJCD||'/'||RULAJCC||'/'||SOLDFD"), QStringLiteral("200.00/580.00/320.00"));
    // opening balances and previous turnovers of the same year, its own turnovers, the previous final balance
    EXPECT_EQ(rand("NCONT122024", 30, "SOLDID||'/'||RULAJPD||'/'||RULAJPC||'/'||RULAJCD||'/'||SOLDFDP||'/'||SOLDFD"),
              QStringLiteral("100.00/1200.00/980.00/70.00/320.00/390.00"));
    // An account opened only in the working month is added to the next month's plan.
    EXPECT_EQ(rand("NCONT122024", 95, "DENCONT"), QStringLiteral("6022"));
    // An account that exists only in December is kept, and its previous final balance stays null,
    // which coalesce shows as -1.
    EXPECT_EQ(rand("NCONT122024", 96, "coalesce(SOLDFDP, -1)"), QStringLiteral("-1.00"));
    EXPECT_EQ(scalar("select RULAJCD from SOLDURIVALUTA where IDCONT=60 and LUNA=11 and ISSOLDINI=0"), QStringLiteral("100.00"));
    // ISSOLDINI separates entered opening rows (1) from computed turnovers (0); only the computed
    // ones are rebuilt, so the entered row with 7 EUR is still there.
    EXPECT_EQ(count("select count(*) from SOLDURIVALUTA where IDCONT=60 and ISSOLDINI=1"), 1);

    // audit rows of the two sections; the run again changes nothing
    EXPECT_EQ(scalar("select list(REFERIRE, ',') from (select REFERIRE from LOGINREGISTRARI order by ID)"),
              QStringLiteral("Plan conturi,Sold parteneri"));
    EXPECT_EQ(scalar("select first 1 DESCRIERE from LOGINREGISTRARI"), QStringLiteral("De la 11 2024 La 12 2024"));
    // The second run must give the same figures. Adding November's turnovers to what December
    // already holds would make 1200 into 1400.
    ASSERT_EQ(reinchide(numai(true, true)).stare, StareReinchidere::Terminata);
    EXPECT_EQ(rand("NCONT122024", 30, "SOLDID||'/'||RULAJPD||'/'||RULAJPC||'/'||RULAJCD||'/'||SOLDFDP||'/'||SOLDFD"),
              QStringLiteral("100.00/1200.00/980.00/70.00/320.00/390.00"));
    EXPECT_EQ(count("select count(*) from SOLDURIVALUTA where IDCONT=60 and LUNA=11 and ISSOLDINI=0"), 1);
}

// Across a year end the final balance becomes the opening balance and the previous turnovers start
// again from zero. Partner balances carry over only where something is still owed.
TEST_F(MonthRecloseDb, AnNouSoldurileFinaleDevinInitialeSiParteneriiFaraSoldDispar)
{
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    lunaNoua(QStringLiteral("01"), QStringLiteral("2025"), QStringLiteral("122024"), true);
    // Two months are created after November, so the work has to be moved to December, the month
    // re-closed here; January 2025 is the one it carries into.
    peLuna(QStringLiteral("12"), QStringLiteral("2024"));
    runAll(t->db, {
        "update NCONT122024 set SOLDID=100, RULAJPD=1000, RULAJPC=400 where IDCONT=30",
        // partner 1 owes 300 from before; partner 2 only moved in December and settled
        "insert into SP122024 (IDCONT, IDPART, POZITIA, SOLDID) values (20, 1, 1, 300)",
    });
    posteazaIn(QStringLiteral("122024"), 30, 40, 70);
    {
        // The transaction is limited to this block and committed before the re-closing, which
        // reads through other transactions and would not see uncommitted lines.
        platform::db::Transaction tr(t->db);
        ScriitorJurnal s(tr, QStringLiteral("122024"), {QStringLiteral("NCD"), QStringLiteral("Nota"), QStringLiteral("T")});
        LinieJurnal a = LinieInLei(9, QStringLiteral("F1"), QDate(2024, 12, 5), 20, 30, 40, QString());
        // Partner 2 is debited with 40 on account 20 here and credited with 40 by the second line.
        // The balance is 40 - 40 = 0, so no row for this partner may reach January.
        a.idPartD = 2;
        LinieJurnal b = LinieInLei(9, QStringLiteral("I1"), QDate(2024, 12, 6), 30, 20, 40, QString());
        b.idPartC = 2;
        const int id = s.notaNoua();
        s.adauga(id, 0, a, Audit{QStringLiteral("Ion Pop")});
        s.adauga(id, 1, b, Audit{QStringLiteral("Ion Pop")});
        tr.commit();
    }
    ASSERT_EQ(reinchide(numai(true, true)).stare, StareReinchidere::Terminata) << mesaje.lastText().toStdString();
    // 100 + 1000 - 400 + 70 = 770. January opens with this amount, not with the 100 December
    // opened with.
    EXPECT_EQ(rand("NCONT122024", 30, "SOLDFD"), QStringLiteral("770.00"));
    EXPECT_EQ(rand("NCONT012025", 30, "SOLDID||'/'||SOLDIC||'/'||RULAJPD||'/'||RULAJPC"), QStringLiteral("770.00/0.00/0.00/0.00"));
    EXPECT_EQ(scalar("select list(IDPART||':'||SOLDID, ' ') from SP012025 where IDCONT=20"), QStringLiteral("1:300.00"));
}

// VECHI decides what happens to rows already in December: a carried one ('V') is rebuilt from
// November, while one entered there ('N') stays as it is. Assets taken over from November arrive
// marked 'V', even number 2, which was 'N' there.
TEST_F(MonthRecloseDb, MijloaceleFixeTrecCuAmortizareaLunii)
{
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    // Chained arg calls fill the lowest marker left: the month suffix, the asset, VECHI,
    // CHECKAMORT, AMORTCUR, VALAMORTIZ and VALRAMASA, in that order.
    const QString mf = QStringLiteral(
        "insert into MIFIX%1 (IDMIJLFIX, IDCONTMF, IDCONTAMO, IDCLASIF, VECHI, CHECKAMORT, AMORTCUR, VALAMORTIZ, VALRAMASA, "
        "VALOAREINI, AMORTIZLUN) values (%2, null, null, null, '%3', '%4', %5, %6, %7, 6000, 100)");
    runAll(t->db, {
        mf.arg("112024").arg(1).arg("V", "T").arg(100).arg(1000).arg(5000),    // depreciated in the month
        mf.arg("112024").arg(2).arg("N", "F").arg(0).arg(0).arg(3000),         // not depreciated: copied as it is
        mf.arg("112024").arg(3).arg("V", "T").arg(50).arg(500).arg(800),       // scrapped in November
        mf.arg("112024").arg(4).arg("V", "T").arg(10).arg(10).arg(90),         // revalued from December
        mf.arg("122024").arg(1).arg("V", "T").arg(0).arg(0).arg(0),            // an earlier carried copy
        mf.arg("122024").arg(5).arg("N", "T").arg(0).arg(0).arg(700),          // entered in December
        "insert into ISTORICMIFIX (IDMIJLFIX, CASAT, DATAIES) values (1, 0, null)",
        "insert into ISTORICMIFIX (IDMIJLFIX, CASAT, DATAIES) values (3, 1, '2024-11-20')",
        "insert into REEVALUARIMF (ID, IDMIJFIX, LUNANEX, ANULNEXT, ISREEVAL, METODA, VALCONTBRUTANEW, VALCONTNETANEW, "
        "AMORTIZAREANEW, AMORTPRECREEVAL, NOUADURATARAM) values (1, 4, 12, 2024, 0, 'Alta metoda', 0, 1200, 10.125, 0, 24)",
        "insert into AMORTIZARI (IDMIJLFIX, LUNA, ANUL, VALOARE) values (1, 12, 2024, 100)",
    });
    {
        platform::db::Transaction tr(t->db);
        // A depreciation note already posted in December. The re-closing removes it together with
        // December's AMORTIZARI row, as both rest on values that are being replaced.
        ScriitorJurnal s(tr, QStringLiteral("122024"), {QStringLiteral("MF"), QStringLiteral("Amortizare"), QStringLiteral("T")});
        s.adauga(s.notaNoua(), 0, LinieInLei(9, QStringLiteral("MF"), QDate(2024, 12, 31), 40, 30, 100, QString()),
                 Audit{QStringLiteral("Ion Pop")});
        tr.commit();
    }
    ASSERT_EQ(reinchide(numai(false, false, true)).stare, StareReinchidere::Terminata) << mesaje.lastText().toStdString();
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
    // Asset 1 takes over the month's 100: 1000 + 100 = 1100 depreciated, 5000 - 100 = 4900
    // remaining, with 100 as AMORTPREC and AMORTCUR back at 0. Asset 3, scrapped on 20 November,
    // is missing. Asset 4 starts again from its revalued net amount, 1200, with nothing
    // depreciated.
    EXPECT_EQ(scalar("select list(IDMIJLFIX||':'||VECHI||'/'||VALAMORTIZ||'/'||AMORTPREC||'/'||VALRAMASA||'/'||AMORTCUR, ' ') "
                     "from (select * from MIFIX122024 order by IDMIJLFIX)"),
              QStringLiteral("1:V/1100.00/100.00/4900.00/0.00 2:V/0.00/0.00/3000.00/0.00 "
                             "4:V/0.00/0.00/1200.00/0.00 5:N/0.00/0.00/700.00/0.00"));
    // The revaluation also replaces the monthly depreciation, the remaining duration and the
    // initial value; 10.125 is held as 10.12 in this column.
    EXPECT_EQ(scalar("select AMORTIZLUN||'/'||DURATARAM||'/'||VALOAREINI from MIFIX122024 where IDMIJLFIX=4"),
              QStringLiteral("10.12/24/1200.00"));
    EXPECT_EQ(count("select count(*) from JURNCONT122024 where TIPDOC='MF'"), 0);
    EXPECT_EQ(count("select count(*) from AMORTIZARI"), 0);
    EXPECT_EQ(count("select count(*) from MIFIX"), 0);
    EXPECT_EQ(scalar("select VALAMORTIZ||'/'||VECHI from ISTORICMIFIX where IDMIJLFIX=1"), QStringLiteral("1100.00/V"));
}

// Active employees are carried into the next month with one more month of seniority; one who has
// left is removed there and gets a row in PERIOADEANGAJARE.
TEST_F(MonthRecloseDb, SalarizareaTreceAngajatiiActiviSiVechimeaOData)
{
    lunaNoua(QStringLiteral("12"), QStringLiteral("2024"), QStringLiteral("112024"), false);
    // Marker 2 stands twice, so one argument fills both ID and MARCA. Seniority in the company is
    // fixed at 3 years and 5 months for every row; only the work seniority varies.
    const QString sal = QStringLiteral(
        "insert into SALARIATI%1 (ID, MARCA, IDCOMPARTIMENT, IDPARTENER, ACTIV, DATAANGAJARES, DATAINCETARII, "
        "VECHIMEINMUNCAANI, VECHIMEINMUNCALUNI, VECHIMEINFIRMAANI, VECHIMEINFIRMALUNI, IDCODCOR) values (%2, %2, 1, 0, '%3', "
        "'2020-01-01', %4, %5, %6, 3, 5, null)");
    runAll(t->db, {
        "update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (0, 'Fara partener') matching (IDPARTENER)",
        "update or insert into COMPARTIMENTE (ID) values (1) matching (ID)",
        sal.arg("112024").arg(1).arg("T", "null").arg(4).arg(11),
        sal.arg("112024").arg(2).arg("F", "'2024-11-15'").arg(1).arg(2),
        // copied while still active by an earlier re-closing
        sal.arg("122024").arg(2).arg("T", "null").arg(1).arg(3),
        "insert into SALARII112024 (ID, MARCA, PROCENTPREMII) values (1, 1, 12.5)",
        "insert into NEWSPORSALARIATI (IDSPOR, IDANGAJAT, POZITIA, ISORE, LUNA, ANUL) values (3, 1, 1, 0, 11, 2024)",
        "insert into NEWSPORSALARIATI (IDSPOR, IDANGAJAT, POZITIA, ISORE, LUNA, ANUL) values (3, 2, 1, 0, 12, 2024)",
    });
    // The second pass checks that nothing piles up. The new seniority has to come from November's
    // values, since a month added to December's own would give 5/1 for employee 1 instead of 5/0.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(reinchide(numai(false, false, false, true)).stare, StareReinchidere::Terminata)
            << mesaje.lastText().toStdString();
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
    // the one who left is gone; twice re-closed, the seniority grew once
    EXPECT_EQ(scalar("select list(ID||':'||VECHIMEINMUNCAANI||'/'||VECHIMEINMUNCALUNI||'/'||VECHIMEINFIRMAANI||'/'||"
                     "VECHIMEINFIRMALUNI, ' ') from SALARIATI122024"),
              QStringLiteral("1:5/0/3/6"));
    EXPECT_EQ(scalar("select PROCENTPREMII from SALARII122024 where ID=1"), QStringLiteral("12.5000"));
    // One timesheet row per table after two runs, so the second pass did not add another.
    EXPECT_EQ(count("select count(*) from PONTAJ122024 where IDANGAJAT=1"), 1);
    EXPECT_EQ(count("select count(*) from PONTAJTIP122024 where IDANGAJAT=1"), 1);
    // the next month had employees already: no list copied, the leaver's rows dropped
    EXPECT_EQ(count("select count(*) from NEWSPORSALARIATI where LUNA=12"), 0);
    // The departure is recorded once although the re-closing ran twice; a second row would appear
    // as a second entry in this list.
    EXPECT_EQ(scalar("select list(IDANGAJAT||':'||DATAINCETARII, ',') from PERIOADEANGAJARE"), QStringLiteral("2:2024-11-15"));
}

// Months stay between 0 and 11: the twelfth becomes a year, so 4 years and 11 months turn into 5
// years and 0 months, while 3 and 5 simply become 3 and 6.
TEST(VechimeTest, OLunaInPlus)
{
    const struct {
        Vechime inainte, dupa;
    } cazuri[] = {{{4, 11}, {5, 0}}, {{3, 5}, {3, 6}}, {{0, 0}, {0, 1}}};
    for (const auto& c : cazuri) {
        const Vechime v = OLunaInPlus(c.inainte);
        EXPECT_EQ(v.ani, c.dupa.ani);
        EXPECT_EQ(v.luni, c.dupa.luni);
    }
}

} // namespace
