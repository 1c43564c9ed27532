// The journal note's save: a new note and its modification, the rows it writes
// beside its lines, the checks that refuse it and the failures that leave nothing.

#include "ledger/journal_writer.h"
#include "ledger/note_checks.h"
#include "ledger/note_load.h"
#include "ledger/tests/journal_fixture.h"

#include <atomic>
#include <thread>

using namespace ledger;
using namespace ledger::test;

namespace {

// Follows a journal note from the checks to the rows its save leaves, including the saves that
// fail. The save asks for confirmation, writes the lines with their management, post-calculation
// and instrument rows, and after the commit adds the audit row, the history version and the state
// debts; the tests read these tables back with SQL. A new note comes out of the save with its id
// and mode 3, so that a later save rewrites it. The closing tests go below this, to ScriitorJurnal
// and the range of line ids.
class NoteSaveDb : public JournalFixture {
protected:
    // Three lines: cash paid to a supplier, an expense on a production order, a
    // bank payment by promissory note in euro on a VAT journal.
    NotaContabila treiLinii()
    {
        LinieNota plata = linie(10, "401", 30, "5311", 250, "Plata furnizor");
        // Marks the debit account as one that needs a partner; the checks refuse such a line when
        // the partner id is 0.
        plata.iscontPartd = 1;
        plata.idpartd = 3;
        plata.denpartd = "Alfa Trading SRL";
        LinieNota cheltuiala = linie(40, "628", 10, "401", 80.5, "Transport");
        cheltuiala.iscontpartc = 1;
        cheltuiala.idpartc = 1;
        // The cost details from here to idgest go to the management row, and the production order
        // also calls for a post-calculation row.
        cheltuiala.idcont = 7;
        cheltuiala.idcomanda = 9;
        cheltuiala.codbare = "cmd-100";
        cheltuiala.idprod = "MASA";
        cheltuiala.idclasif = 4;
        cheltuiala.idgest = 5;
        LinieNota efect = linie(10, "401", 60, "5113", 497.68, "Bilet la ordin");
        efect.iscontPartd = 1;
        efect.idpartd = 2;
        efect.iscontefectc = 1;
        // Instrument 70 is settled by the save: its row in EFECTE becomes final and takes the
        // note's date, number and operator.
        efect.idefect = 70;
        efect.nrefect = "CEC 12";
        efect.moneda = "EUR";
        efect.mon = "Euro";
        efect.valinvaluta = 100;
        // 100 euro at this rate make the 497.68 lei of the line.
        efect.cursval = 4.9768;
        efect.idjurnal = 4;
        efect.nrjurnal = 4;
        efect.referinta = "REF-1";
        efect.taxtype = "300";
        efect.taxcode = "301";
        efect.taxamount = 12.5;
        efect.cotataxa = 19;
        efect.debitcredit = "Debit";
        return nota({plata, cheltuiala, efect});
    }

    QString liniile(int idJurnCont)
    {
        // The inner query fixes the order, so list joins the lines by position. One entry reads
        // position, debit/credit account, amount, debit/credit partner and text, as in
        // "1:10/30:250.00:3/0:Plata furnizor".
        return scalar(QStringLiteral(
                          "select list(POZITIA||':'||IDCONTD||'/'||IDCONTC||':'||VALOARE||':'||IDPARTD||'/'||IDPARTC||':'"
                          "||OBSERVATII, ' | ') from (select * from JURNCONT112024 where IDJURNCONT=%1 order by POZITIA)")
                          .arg(idJurnCont));
    }
};

TEST_F(NoteSaveDb, ANewNoteIsWrittenWithItsSideRowsAndReopensAsSaved)
{
    NotaContabila n = treiLinii();
    ASSERT_EQ(salveaza(n), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    ASSERT_EQ(mesaje.log.size(), 1u);   // only the question
    EXPECT_EQ(mesaje.log[0].text, "Sigur salvez nota contabila in baza de date");
    ASSERT_GT(n.idJurnCont, 0);
    EXPECT_EQ(n.mod, 3);   // saving again rewrites this note

    EXPECT_EQ(liniile(n.idJurnCont), "1:10/30:250.00:3/0:Plata furnizor | 2:40/10:80.50:0/1:Transport | "
                                     "3:10/60:497.68:2/0:Bilet la ordin");
    // With distinct, the three lines give a single text only if they agree on the header columns.
    // The result begins with the type NCD, the marks ISDELL and UPG, both T, and the number NC-7.
    EXPECT_EQ(scalar(QStringLiteral("select list(distinct TIPDOC||ISDELL||UPG||NRDOC||'|'||IDNOTA||'|'||TIPDOCSIR||'|'||"
                                    "DATA||'|'||DATADOC||'|'||OPERATOR||'|'||IDCONTARE) from JURNCONT112024 where "
                                    "IDJURNCONT=%1").arg(n.idJurnCont)),
              "NCDTTNC-7|9|Nota contabila|2024-11-15|2024-11-15|Ion Pop|0");
    // Mind the crossed names: MONEDA holds the currency's name, which the line keeps in mon, and
    // SIMBOLMONEDA its symbol, which the line keeps in moneda.
    EXPECT_EQ(scalar(QStringLiteral("select MONEDA||'|'||SIMBOLMONEDA||'|'||VALINVALUTA||'|'||CURSVAL||'|'||IDJURNAL||'|'||"
                                    "IDEFECT||'|'||REFERINTA||'|'||TAXTYPE||'|'||TAXCODE||'|'||COTATVA||'|'||TAXAMOUNT||'|'||"
                                    "DEBITCREDITINDICATOR||'|'||coalesce(DECLARATIE,'null') from JURNCONT112024 where "
                                    "IDJURNCONT=%1 and POZITIA=3").arg(n.idJurnCont)),
              "Euro|EUR|100.0000|4.9768|4|70|REF-1|300|301|19.00|12.50|Debit|null");
    EXPECT_EQ(count(QStringLiteral("select count(distinct ID) from JURNCONT112024 where IDJURNCONT=%1").arg(n.idJurnCont)), 3);

    // the expense line alone has a management row, under its own ID, with its post-calculation
    EXPECT_EQ(scalar(QStringLiteral("select list(g.ID||':'||g.VALOARE||':'||g.IDCONTD||'/'||g.IDCLASIFD||'/'||g.IDGESTD||'/'||"
                                    "g.IDPRODD||':'||g.CODBARE||':'||g.IDCONTC||':'||g.ISCONTA||':'||g.TIPDOCUMENT||':'||"
                                    "g.CODDOC||':'||g.IDCONTDEBIT||'/'||g.IDCONTCREDIT) from JURNGEST112024 g "
                                    "where g.IDJURNCONT=%1").arg(n.idJurnCont)),
              scalar(QStringLiteral("select ID from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=2").arg(n.idJurnCont))
                  + ":80.5000:7/4/5/MASA:cmd-100:0:F:Note contabile:2:40/10");
    // A single row is expected, from the one line that has a production order; it repeats the
    // amount of 80.50 and keeps year and month as 2024/11.
    EXPECT_EQ(scalar("select IDCOMANDA||':'||NRDOC||':'||SUMAREPARTIZATA||':'||ANUL||'/'||LUNA||':'||EXPLICATII||':'||"
                     "IDCONTCHELTNEINCLUSE from POSTCALCULSUMEN"),
              "9:NC-7:80.50:2024/11:Transport:7");

    // the promissory note is settled by the note
    EXPECT_EQ(scalar("select ISFINAL||'|'||DATADECONTARII||'|'||STATUSEFECT||'|'||OPERATORDECONTARE||'|'||NRDOCDECONT "
                     "from EFECTE where IDDOC=70"),
              "T|2024-11-15|Decontat|Ion Pop|NC-7");

    // after the commit: the audit row and the first version in the history
    EXPECT_EQ(scalar("select MODUL||'|'||REFERIRE||'|'||DESCRIERE||'|'||OPERATIE from LOGINREGISTRARI"),
              "Note contabile| NC-7 |401 5311 Plata furnizor|Adaugare");
    // History keeps a row for each line, so a note of three lines gives three rows, which share
    // version 1.
    EXPECT_EQ(scalar(QStringLiteral("select count(*)||':'||max(NRVERSIUNE) from ISTORICJURNAL where IDJURNCONT=%1")
                         .arg(n.idJurnCont)),
              "3:1");

    // reopened for modification it comes back as it was saved
    const NotaContabila inapoi = incarca(n.idJurnCont, {FelIncarcare::Modificare});
    EXPECT_EQ(inapoi.mod, 3);
    EXPECT_EQ(inapoi.idJurnCont, n.idJurnCont);
    EXPECT_EQ(inapoi.nrDoc, "NC-7");
    EXPECT_EQ(inapoi.data, QDate(2024, 11, 15));
    EXPECT_EQ(inapoi.idNota, 9);
    ASSERT_EQ(inapoi.linii.size(), 3);
    const LinieNota& e = inapoi.linii[2];
    EXPECT_EQ(e.pozitia, 3);
    EXPECT_EQ(e.contdebitor, "401");
    EXPECT_EQ(e.contcreditor, "5113");
    // The sample line gave only the partner id 2 and no name, so this one was looked up at
    // loading.
    EXPECT_EQ(e.denpartd, "Beta SA");
    EXPECT_DOUBLE_EQ(e.valoare, 497.68);
    EXPECT_EQ(e.moneda, "EUR");
    EXPECT_EQ(e.mon, "Euro");
    EXPECT_DOUBLE_EQ(e.valinvaluta, 100);
    EXPECT_DOUBLE_EQ(*e.cursval, 4.9768);
    EXPECT_EQ(e.idefect, 70);
    EXPECT_EQ(e.nrefect, "CEC 12");
    EXPECT_EQ(e.iscontPartd, 1);
    EXPECT_EQ(e.iscontefectc, 1);
    EXPECT_EQ(e.iscontpartc, 1);   // "127" is a partner account too
    // The number is taken from the list of VAT journals by id, so the test reads it there instead
    // of assuming a value.
    EXPECT_EQ(e.nrjurnal, scalar("select NRJURNAL from NOMJURNALE where IDJURNAL=4").toInt());
    EXPECT_EQ(e.referinta, "REF-1");
    EXPECT_EQ(e.taxcode, "301");
    EXPECT_DOUBLE_EQ(e.taxamount, 12.5);
    const LinieNota& c = inapoi.linii[1];
    // The symbols and the product name were not set in the note that was saved; the load resolves
    // them from the ids.
    EXPECT_EQ(c.simbolcont, "CG7");
    EXPECT_EQ(c.simbolclasif, "CL4");
    EXPECT_EQ(c.simbolgest, "CC5");
    EXPECT_EQ(c.denprod, "Masa stejar");
    EXPECT_EQ(c.codbare, "cmd-100");
    EXPECT_EQ(c.idcomanda, 9);
    EXPECT_EQ(inapoi.linii[0].denjurnal, " ");   // no VAT journal
}

TEST_F(NoteSaveDb, AModifiedNoteKeepsItsIdsRenumbersAndResettlesItsInstruments)
{
    NotaContabila n = treiLinii();
    ASSERT_EQ(salveaza(n), RezultatSalvare::Salvata);
    const int id = n.idJurnCont;
    // Line ids are noted before the change, since positions alone cannot show whether a row was
    // kept or written anew.
    const QString idPrima = scalar(QStringLiteral("select ID from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=1").arg(id));
    const QString idATreia = scalar(QStringLiteral("select ID from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=3").arg(id));

    NotaContabila m = incarca(id, {FelIncarcare::Modificare});
    // Removing index 1 moves the promissory note up from index 2, so linii[1] below is that line
    // and not the expense.
    m.linii.remove(1);                 // the expense line goes
    m.linii[0].valoare = 300;
    m.linii[1].idefect = 71;           // another instrument
    m.linii << linie(40, "628", 30, "5311", 15, "Taxa");
    mesaje.log.clear();
    mesaje.answer(true);
    ASSERT_EQ(SalveazaNota(m, mediu()), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    EXPECT_EQ(mesaje.log[0].text, "Sigur modific nota contabila ");
    EXPECT_EQ(mesaje.log[0].icoana, 3);

    EXPECT_EQ(liniile(id), "1:10/30:300.00:3/0:Plata furnizor | 2:10/60:497.68:2/0:Bilet la ordin | 3:40/30:15.00:0/0:Taxa");
    EXPECT_EQ(scalar(QStringLiteral("select ID from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=1").arg(id)), idPrima);
    // The third line moved to position 2 and kept its ID, so the save follows lines by id and
    // renumbers them without a gap.
    EXPECT_EQ(scalar(QStringLiteral("select ID from JURNCONT112024 where IDJURNCONT=%1 and POZITIA=2").arg(id)), idATreia);
    EXPECT_EQ(scalar(QStringLiteral("select OPERATORM||'|'||OPERATOR||'|'||ISDELL from JURNCONT112024 where ID=%1").arg(idPrima)),
              "Ion Pop|Ion Pop|T");
    // The appended line gets a modifying operator as well, though it is new to the note.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNCONT112024 where IDJURNCONT=%1 and OPERATORM is not null")
                        .arg(id)),
              3);
    // the old instrument is issued again, the new one settled; the old management and post-calculation rows went
    EXPECT_EQ(scalar("select list(IDDOC||':'||STATUSEFECT||':'||coalesce(ISFINAL,'-'), ' ') from (select * from EFECTE order by IDDOC)"),
              "70:Emis:- 71:Decontat:T");
    EXPECT_EQ(count("select count(*) from POSTCALCULSUMEN"), 0);
    // The new 628 line gets a management row, but it has no production order, so nothing was
    // written to POSTCALCULSUMEN for it.
    EXPECT_EQ(scalar(QStringLiteral("select list(VALOARE) from JURNGEST112024 where IDJURNCONT=%1").arg(id)), "15.0000");
    EXPECT_EQ(scalar(QStringLiteral("select max(NRVERSIUNE) from ISTORICJURNAL where IDJURNCONT=%1").arg(id)), "2");
    EXPECT_EQ(scalar("select list(OPERATIE) from LOGINREGISTRARI"), "Adaugare,Modificare");
}

TEST_F(NoteSaveDb, CurrencyOptionsZeroTheOtherAmountEverywhere)
{
    // Each pass turns on one option, as the checks refuse both together. The line is 16 EUR at 5,
    // that is 80 lei: currency only leaves 16 and zeroes the lei amount in all three tables, lei
    // only leaves 80 and zeroes the 16.
    for (const bool numaiValuta : {true, false}) {
        SCOPED_TRACE(numaiValuta);
        LinieNota l = linie(40, "628", 10, "401", 80, "Transport");
        l.idpartc = 1;
        l.idcont = 7;
        l.idcomanda = 9;
        l.moneda = "EUR";
        l.mon = "Euro";
        l.valinvaluta = 16;
        l.cursval = 5;
        NotaContabila n = nota({l});
        n.numaiValuta = numaiValuta;
        n.numaiRon = !numaiValuta;
        mesaje.answer(true);   // the line is in EUR at a rate other than 1: no question
        ASSERT_EQ(salveaza(n), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
        // The management row shares the ID of its line, while post-calculation is joined by note,
        // which works because this note has one line.
        EXPECT_EQ(scalar(QStringLiteral("select a.VALOARE||'|'||a.VALINVALUTA||'|'||g.VALOARE||'|'||p.SUMAREPARTIZATA from "
                                        "JURNCONT112024 a join JURNGEST112024 g on g.ID=a.ID join POSTCALCULSUMEN p on "
                                        "p.IDJURNCONT=a.IDJURNCONT where a.IDJURNCONT=%1").arg(n.idJurnCont)),
                  numaiValuta ? "0.00|16.0000|0.0000|0.00" : "80.00|0.0000|80.0000|80.00");
    }
}

TEST_F(NoteSaveDb, ProductionJournalOptionWritesEveryLineAndPlannedDebtsAreClosedByDate)
{
    runAll(t->db, {"insert into BUGETCHELT (ID, DATORIE) values (1, 'Chirie')",
                   "insert into PBUGETCHELT (ID, IDBUGET, SUMARON, MONEDA, GRUPARE, DATA) values (11, 1, 1000, 'RON', 'Lunar', '2024-11-30')"});
    NotaContabila n = nota({linie(10, "401", 30, "5311", 100), linie(20, "4111", 30, "5311", 5)}, QDate(2024, 11, 15));
    n.linii[0].idpartd = 1;
    n.linii[1].idpartd = 1;
    // Neither line touches the expense account 628, which gives management rows in the other
    // tests, so the two rows counted below come from this option.
    n.inregistreazaInProductie = true;
    DatoriePlanificata d;
    d.idBuget = 1;
    d.dpIdindexbuget = 11;
    d.dpcurent = 400;
    d.dpDescriere = "Chirie noiembrie";
    // An amount of 0 closes nothing: this second entry must leave no row, nor come back when the
    // note is reopened.
    DatoriePlanificata zero = d;
    zero.dpcurent = 0;
    n.datorii = {d, zero};
    ASSERT_EQ(salveaza(n), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from JURNGEST112024 where IDJURNCONT=%1").arg(n.idJurnCont)), 2);
    // SAPTAMINA holds the day of the year: 15 November 2024 is 305 days through October plus 15,
    // that is 320. The quarter is 4.
    EXPECT_EQ(scalar("select IDBUGET||':'||IDBUGETINDEX||':'||cast(SUMA as integer)||':'||NRDOC||':'||DESCRIERE||':'||ZI||'/'||LUNA||'/'||ANUL"
                     "||':'||SAPTAMINA||':'||TRIMESTRU from CLOSEDATORII"),
              "1:11:400:NC-7:Chirie noiembrie:15/11/2024:320:4");
    // 31 + 28 + 15 = 74, and one more in a leap year.
    EXPECT_EQ(ZiuaDinAn(QDate(2023, 3, 15)), 74);
    EXPECT_EQ(ZiuaDinAn(QDate(2024, 3, 15)), 75);
    EXPECT_EQ(Trimestrul(QDate(2024, 3, 15)), 1);
    EXPECT_EQ(Trimestrul(QDate(2024, 7, 1)), 3);

    // reopened, the closing shows the plan as it stood before this note
    const NotaContabila inapoi = incarca(n.idJurnCont, {FelIncarcare::Modificare});
    ASSERT_EQ(inapoi.datorii.size(), 1);
    EXPECT_EQ(inapoi.datorii[0].dpDatorie, "Chirie");
    // The note's own 400 is left out of the figures; counted in, they would read 400 resolved and
    // 600 remaining.
    EXPECT_DOUBLE_EQ(inapoi.datorii[0].dpRezolvata, 0);
    EXPECT_DOUBLE_EQ(inapoi.datorii[0].dpRamas, 1000);
    EXPECT_DOUBLE_EQ(inapoi.datorii[0].dpcurent, 400);
}

TEST_F(NoteSaveDb, ChecksRefuseTheFirstBadLineWithItsMessage)
{
    const auto cu = [this](const std::function<void(NotaContabila&)>& schimba) {
        // The starting note is valid, with a partner on its supplier line, so each case below
        // fails because of its own change alone.
        NotaContabila n = nota({linie(40, "628", 30, "5311", 10), linie(10, "401", 30, "5311", 20)});
        n.linii[1].iscontPartd = 1;
        n.linii[1].idpartd = 1;
        schimba(n);
        return n;
    };
    const struct {
        const char* caz;
        std::function<void(NotaContabila&)> schimba;
        const char* mesaj;
        // True when the date is at fault; the other refusals concern lines or options.
        bool laData;
    } cazuri[] = {
        {"no date", [](NotaContabila& n) { n.data = QDate(); }, "Data este necorespunzatoare", true},
        {"another month", [](NotaContabila& n) { n.data = QDate(2024, 12, 1); }, "Trebuie introdus luna si anul curent", true},
        {"no lines", [](NotaContabila& n) { n.linii.clear(); },
         "Nota contabila nu contine nici o operatie contabila !!! Nu am ce salva !!!", false},
        {"both options", [](NotaContabila& n) { n.numaiRon = n.numaiValuta = true; },
         "Ati pus bife pe ambele optiuni \"Numai operatiuni in RON si in valuta\". Alegeti doar o singura optiuni !!! ", false},
        {"no debit", [](NotaContabila& n) { n.linii[1].idcontd = 0; }, "La pozitia 2 nu ati introdus  contul debitor !!!!", false},
        {"no credit", [](NotaContabila& n) { n.linii[0].idcontc = 0; }, "La pozitia 1 nu ati introdus  contul creditor !!!!", false},
        {"no debit partner", [](NotaContabila& n) { n.linii[1].idpartd = 0; },
         "La pozitia 2 nu ati introdus  partenerul pe debit !!!!", false},
        {"no credit partner", [](NotaContabila& n) { n.linii[0].iscontpartc = 1; },
         "La pozitia 1 nu ati introdus  partenerul pe credit !!!!", false},
        {"currency without its name", [](NotaContabila& n) { n.linii[0].valoare = 0; n.linii[0].valinvaluta = 10; n.linii[0].mon.clear(); },
         "La pozitia 1 nu ati  introdus moneda  !!!", false},
        {"currency without its rate", [](NotaContabila& n) { n.linii[0].valinvaluta = 10; n.linii[0].cursval = 0; },
         "La pozitia 1 nu ati introdus cursul valutar  !!!", false},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.caz);
        mesaje.log.clear();
        const RezultatVerificare r = VerificaNota(cu(c.schimba), "11", "2024", mesaje);
        EXPECT_EQ(r.stare, Verificare::Refuzata);
        EXPECT_EQ(r.laData, c.laData);
        // The checks stop at the first fault with one message. Lines are counted from 1 in it, so
        // linii[1] is reported as position 2.
        ASSERT_EQ(mesaje.log.size(), 1u);
        EXPECT_EQ(mesaje.last().titlu, "Note contabile");
        EXPECT_EQ(mesaje.last().text, c.mesaj);
    }

    // optional partners let a partner account go without one
    mesaje.log.clear();
    NotaContabila faraPartener = cu([](NotaContabila& n) { n.linii[1].idpartd = 0; n.parteneriFacultativ = true; });
    EXPECT_EQ(VerificaNota(faraPartener, "11", "2024", mesaje).stare, Verificare::Trecuta);
    EXPECT_TRUE(mesaje.empty());
}

TEST_F(NoteSaveDb, ACurrencyAtRateOneAsksAndNoStopsTheSave)
{
    NotaContabila n = nota({linie(40, "628", 30, "5311", 10), linie(40, "628", 30, "5311", 20)});
    n.linii[1].moneda = "EUR";
    n.linii[1].cursval = 1;
    mesaje.answer(false);
    // Oprita means that the user answered no, as against Refuzata, where the note breaks a rule
    // and there is no choice.
    EXPECT_EQ(VerificaNota(n, "11", "2024", mesaje).stare, Verificare::Oprita);
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.last().titlu, "Korvane");
    EXPECT_EQ(mesaje.last().text, "La pozitia 2 Moneda nu este RON, dar cursul valutar este 1 !!! Continuati ???");
    mesaje.answer(true);
    EXPECT_EQ(VerificaNota(n, "11", "2024", mesaje).stare, Verificare::Trecuta);

    // a lei line at rate 1, or a currency line without a rate, asks nothing
    n.linii[1].moneda = "RON";
    mesaje.log.clear();
    EXPECT_EQ(VerificaNota(n, "11", "2024", mesaje).stare, Verificare::Trecuta);
    EXPECT_TRUE(mesaje.empty());
}

TEST_F(NoteSaveDb, AFailedSaveLeavesNothingAndTellsTheServersWords)
{
    // The first line is valid and could be inserted, so the empty tables below show that the whole
    // note is rolled back.
    NotaContabila n = nota({linie(40, "628", 30, "5311", 10), linie(40, "628", 30, "5311", 20)});
    n.linii[1].idpartc = 999;   // no such partner: the journal's foreign key refuses it
    EXPECT_EQ(salveaza(n), RezultatSalvare::Esuata);
    ASSERT_EQ(mesaje.log.size(), 2u);
    EXPECT_EQ(mesaje.last().titlu, "Note contabile");
    EXPECT_TRUE(mesaje.last().text.contains("Mesaj original returnat de server:") ||
                mesaje.last().text.startsWith("Eroare Server cod - "))
        << mesaje.lastText().toStdString();
    // The note stays in mode 1, so it can be corrected and saved again as a new one.
    EXPECT_EQ(n.mod, 1);
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 0);
    EXPECT_EQ(count("select count(*) from JURNGEST112024"), 0);
    EXPECT_EQ(count("select count(*) from ISTORICJURNAL"), 0);

    // "Nu" to the question writes nothing either
    mesaje.answer(false);
    // With the partner put right the note could be saved, so it is the answer alone that stops it
    // here.
    n.linii[1].idpartc = 0;
    EXPECT_EQ(SalveazaNota(n, mediu()), RezultatSalvare::Nimic);
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 0);
}

TEST_F(NoteSaveDb, AStateDebtFailureAfterTheCommitLeavesTheNoteSaved)
{
    // Account 30, the credit side of the note below, is tied to a state debt, which makes the save
    // write to DATORIISTAT and hit the trigger.
    runAll(t->db, {"insert into CREANTESTAT (ID, DENUMIRE) values (1, 'TVA de plata')",
                   "insert into CREANTESTATP (IDCREANTA, IDCONT, DEBIT, CREDIT, NEGATIV) values (1, 30, 'Plata', 'Creanta', 0)"});
    // Created before the trigger that names it.
    t->exec("create exception E_TEST 'refuzat'");
    t->exec("create trigger T_TEST for DATORIISTAT before insert as begin exception E_TEST; end");
    NotaContabila n = nota({linie(40, "628", 30, "5311", 10)});
    EXPECT_EQ(salveaza(n), RezultatSalvare::SalvataCuErori);
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 1);
    // Mode 3 even after the late error: another save modifies this note instead of writing it
    // twice.
    EXPECT_EQ(n.mod, 3);
    EXPECT_EQ(count("select count(*) from ISTORICJURNAL"), 1);
}

// Two workstations saving at the same time: every note and every line keeps an id of its own.
TEST_F(NoteSaveDb, ConcurrentSavesFromTwoConnectionsKeepEveryLineWithItsOwnIds)
{
    constexpr int kNote = 15, kLinii = 4;
    const auto statie = [this](std::atomic<int>* esecuri) {
        // Each thread opens its own connection, with its own transactions and messages; failures
        // go to an atomic counter shared by both and are checked after the join.
        platform::db::Database db(t->path);
        db.open();
        platform::db::Transaction r(db), w(db);
        shell::ScriptedMessages m;
        for (int i = 0; i < kNote; ++i) {
            NotaContabila n = nota(QVector<LinieNota>(kLinii, linie(40, "628", 30, "5311", i + 1)));
            m.answer(true);
            if (SalveazaNota(n, {db, w, r, ctx, m}) != RezultatSalvare::Salvata)
                ++*esecuri;
        }
    };
    std::atomic<int> esecuri = 0;
    std::thread a(statie, &esecuri), b(statie, &esecuri);
    a.join();
    b.join();
    EXPECT_EQ(esecuri, 0);
    // Two stations with 15 notes of 4 lines give "120:120:30": a line id used twice would lower
    // the second number, a shared note id the third.
    EXPECT_EQ(scalar("select count(*)||':'||count(distinct ID)||':'||count(distinct IDJURNCONT) from JURNCONT112024"),
              QStringLiteral("%1:%1:%2").arg(2 * kNote * kLinii).arg(2 * kNote));
    // Looks for notes whose lines got mixed: each must have 4 lines, numbered from 1 to 4.
    EXPECT_EQ(count("select count(*) from (select IDJURNCONT from JURNCONT112024 group by IDJURNCONT "
                    "having count(*) <> 4 or min(POZITIA) <> 1 or max(POZITIA) <> 4)"), 0);
}

} // namespace

namespace {

// What differs between the writers of the journal: their kind of entry, origin
// mark, numbering of the lines and the save mark.
TEST_F(NoteSaveDb, EveryWriterNumbersAndMarksItsLinesItsOwnWay)
{
    const struct {
        NumerotarePozitii pozitii;
        bool upg;
        const char* asteptat;
    } cazuri[] = {
        {NumerotarePozitii::DeLaUnu, true, "1:T 2:T 3:T"},
        {NumerotarePozitii::DeLaZero, false, "0:- 1:- 2:-"},
        {NumerotarePozitii::Unu, false, "1:- 1:- 1:-"},
    };
    for (const auto& c : cazuri) {
        platform::db::Transaction tr(t->db);
        ScriitorJurnal jurnal(tr, "112024", {"DIF", "Diferente de curs valutar", "T", c.pozitii, c.upg});
        const int nota = jurnal.notaNoua();
        LinieJurnal l;
        l.data = QDate(2024, 11, 30);
        l.idContD = 40;
        l.idContC = 30;
        l.moneda = "EUR";
        l.simbolMoneda = "EUR";
        // The writer gets the index i and turns it into the position: i + 1, i itself, or 1 for
        // each line.
        for (int i = 0; i < 3; ++i)
            jurnal.adauga(nota, i, l, {"Ion Pop"});
        tr.commit();
        // Ordered by ID and not by position, because in the last case all positions are 1. A
        // writer without the save mark stores NULL, shown as "-".
        EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||coalesce(UPG,'-'), ' ') from (select * from JURNCONT112024 "
                                        "where IDJURNCONT=%1 order by ID)").arg(nota)),
                  c.asteptat);
        EXPECT_EQ(scalar(QStringLiteral("select distinct TIPDOC||'|'||TIPDOCSIR||'|'||ISDELL||'|'||MONEDA from JURNCONT112024 "
                                        "where IDJURNCONT=%1").arg(nota)),
                  "DIF|Diferente de curs valutar|T|EUR");
    }
}

// A line id beyond 32 bits is refused, never cut: the note is not written.
TEST_F(NoteSaveDb, ALineIdBeyond32BitsFailsTheSave)
{
    // 2147483647 is the largest signed 32-bit integer, so one line is enough to go past it. Cut to
    // 32 bits, the next id, 2147483648, would turn into a negative number.
    t->exec("alter sequence IDJURNCONT restart with 2147483647");
    NotaContabila n = nota({linie(40, "628", 30, "5311", 10)});
    EXPECT_EQ(salveaza(n), RezultatSalvare::Esuata);
    EXPECT_EQ(count("select count(*) from JURNCONT112024"), 0);
}

} // namespace
