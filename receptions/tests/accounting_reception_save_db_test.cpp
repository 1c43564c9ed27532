// The save of an accounting reception against hand-computed rows: lots,
// discharge, journal and VAT journal, services and the management ledger,
// the payable with an immediate payment; the modification that keeps the
// lots; the refusals; the customs VAT of an import; and a quantitative
// reception that two accounting receptions try to take.

#include "receptions/accounting_reception_default_accounts.h"
#include "receptions/accounting_reception_load.h"
#include "receptions/accounting_reception_quantitative.h"
#include "receptions/tests/accounting_reception_fixture.h"

namespace receptions::test {
namespace {

// Adds to the common reception a discharge and a cash payment, and the two steps the tests repeat:
// reading a posting from the journal and opening a saved reception for modification.
class AccountingReceptionDb : public AccountingReceptionFixture {
protected:
    // F-100 with a discharge of 2 x 5 from the lot 900 held by the supplier and paid 100 in cash.
    ReceptieContabila completa()
    {
        // The lot sits with holder 1, the same number as the supplier, on account 76 (3511), with
        // 20 pieces at 5. Its id is fixed, so a second call in the same test would insert lot 900
        // again.
        admin::test::runAll(t->db, {QStringLiteral(
            "insert into INART (ID, IDPROD, CANTITATE, PRETUNITAR, IDGESTIONAR, IDGESTCONT, IDDOC) values (900, 'A1', 20, 5, 1, 76, 0)")});
        ReceptieContabila x = receptie();
        LinieDescarcare d;
        d.idprod = QStringLiteral("A1");
        d.um = QStringLiteral("buc");
        d.cantitate = 2;
        d.pretunitar = 5;
        d.tva.cota = 19;   // no VAT journal of its own
        d.idstocSursa = 900;
        d.idcontsursa = 76;
        d.gestsursa = QStringLiteral("3511");
        d.idcontdest = 71;
        d.dest = QStringLiteral("371");
        // Calculated once quantity, price and VAT rate are set: 2 x 5 = 10 without VAT and 11.90
        // with it. The reception's totals go down by these amounts.
        calculDescarcare(d);
        x.descarcari << d;
        plataInNumerar(x);
        return x;
    }

    // C1 of 100 paid from the cash account 5311.
    static void plataInNumerar(ReceptieContabila& x)
    {
        // The amount in currency equals the one in lei because the payment is in lei. Account 74
        // is the seeded 5311; an active payment without a treasury account is refused by the save.
        x.plata.activa = true;
        x.plata.nrdoc = QStringLiteral("C1");
        x.plata.data = QDate(2024, 11, 8);
        x.plata.sumaRon = x.plata.sumaValuta = 100;
        x.plata.idContTrezorerie = 74;
        x.plata.contTrezorerie = QStringLiteral("5311");
        x.plata.idPartener = 1;
        x.plata.idNota = 1;
    }

    // Gives one posting as debit, credit, value, VAT journal, tax amount and document type.
    // Accounts appear by symbol, not id, and are sorted as text, so 371:3511 comes before 371:401.
    // The inner joins leave out a row whose account is missing from NCONT, so a test with new
    // accounts has to insert them there too.
    QString jurnal(int idJurnCont)
    {
        return randuri(QStringLiteral("select c.DENCONT, k.DENCONT, j.VALOARE, j.IDJURNAL, j.TAXAMOUNT, j.TIPDOC from JURNCONT112024 j "
                                      "join NCONT c on c.IDCONT=j.IDCONTD join NCONT k on k.IDCONT=j.IDCONTC "
                                      "where j.IDJURNCONT=%1 order by 1, 2").arg(idJurnCont));
    }

    // Loads the reception back from the database under a new temporary key, so a test modifies
    // what was stored and not the object it saved. If loading fails, the expectation records it
    // and an empty reception is returned, letting the test run on to its own checks.
    ReceptieContabila redeschide(int idDoc)
    {
        std::optional<ReceptieContabila> x = incarcaReceptia(*m, idDoc, ModReceptie::Modificare, QStringLiteral("M%1").arg(++cheie));
        EXPECT_TRUE(x);
        return x.value_or(ReceptieContabila{});
    }
};

// The save writes the ids it draws back into x (document, posting, payment posting and payable),
// and the queries below use them to find the rows.
TEST_F(AccountingReceptionDb, ANewReceptionWritesItsRowsTableByTable)
{
    // The values to expect are 252 of goods and services less the discharge of 10, and 47.88 VAT
    // less 1.90, which makes 287.98 in all.
    ReceptieContabila x = completa();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    const QString id = QString::number(x.idDoc);

    // totals: 100 + 102 + 50 - 10 without VAT, 19 + 19.38 + 9.50 - 1.90 VAT
    EXPECT_EQ(randuri("select NRDOC, FELDOC, VALFTVA, VALTVA, VALCTVA, TREZORERIE, DATAR, IDJURNCONT from INDOC where IDDOC=" + id),
              QStringLiteral("F-100:F:242.00:45.98:287.98:1:2024-11-08:%1").arg(x.idJurnCont));
    // lots under the reception's posting, barcodes: a new number for A1, the item's own for A2
    EXPECT_EQ(randuri("select POZITIA, IDPROD, CANTITATE, PRETUNITAR, VALOARE, VALTVA, COTATVA, TIPDOCSIR, IDGESTIONAR from INART "
                      "where IDDOC=" + id + " order by POZITIA"),
              "1:A1:10.0000:10.0000:100.0000:19.0000:19:Factura fiscala:3|2:A2:4.0000:25.5000:102.0000:19.3800:19:Factura fiscala:3");
    EXPECT_EQ(scalar("select CODBARE from INART where IDDOC=" + id + " and IDPROD='A2'"), "594001");
    EXPECT_FALSE(scalar("select CODBARE from INART where IDDOC=" + id + " and IDPROD='A1'").isEmpty());
    // The discharge row points to the source lot 900 and keeps its holder 1, while the client
    // account is the destination, 71.
    EXPECT_EQ(randuri("select IDINDEX, CANTITATE, VALOARE, VALCTVA, IDGESTIONAR, IDCONTCLIENT from OUTART where IDDOC=" + id),
              "900:2.0000:10.0000:11.9000:1:71");

    // the journal: goods and services grouped by accounts and VAT journal, the discharge, the cash payment
    EXPECT_EQ(jurnal(x.idJurnCont),
              "371:3511:10.00:0:0.00:IF|371:401:202.00:6:38.38:IF|4426:401:47.88:7:0.00:IF|628:401:50.00:6:9.50:IF");
    // The payment has a posting of its own, so it doesn't show among the reception's rows above.
    EXPECT_EQ(jurnal(x.plata.idJurnCont), "401:5311:100.00:0:0.00:CS");
    // Journal 6 gets the base of goods and services together, 202 + 50, and journal 7 their VAT.
    // The discharge adds nothing because its line names no VAT journal.
    EXPECT_EQ(randuri("select IDJURNAL, VALOARE from JURNALTVA where IDJURNCONT=" + QString::number(x.idJurnCont)
                      + " and DVI=0 order by IDJURNAL"),
              "6:252.00|7:47.88");

    // the services row and its management-ledger row
    EXPECT_EQ(randuri("select SERVICIU, CANT, VALFTVA, IDCONTCONSUM, IDPRODGEST from PSERVICIIFACTNIR where IDINDEX=" + id),
              "Transport:1.0000:50.00:73:-");
    // A single row is expected: the transport reaches this ledger, debit 73 and credit 10, while
    // the goods lines do not.
    EXPECT_EQ(randuri("select VALOARE, IDCONTDEBIT, IDCONTCREDIT, IDPRODD, IDPRODC, CODDOC, TIPDOCUMENT, IDDOC from JURNGEST112024 "
                      "where IDJURNCONT=" + QString::number(x.idJurnCont)),
              "50.0000:73:10:-:-:1:Receptie gestiune:" + id);

    // the payable, due on a Saturday and planned for the Monday, settled by the cash payment
    EXPECT_EQ(randuri("select TOTAL, VALINVALUTA, FELDOCUMENT, NRZILE, DATASCADENTEI, DATAPROGRAM, OBS, TIPDOCUMENT, IDDOCFACT "
                      "from DOCUMENTE where IDDOC=" + QString::number(x.idDocDinDocumente)),
              "287.98:287.98:De plata:15:2024-11-23:2024-11-25:Intrari de la furnizori:1:" + id);
    // What is left of the payable at the end of the month is 287.98 less the 100 paid in cash.
    const shell::Remainder rest = m->partide.rest(*r, x.idDocDinDocumente, QDate(2024, 11, 30));
    EXPECT_DOUBLE_EQ(rest.lei, 187.98);
    EXPECT_EQ(randuri("select VALOARE, TIPOPERATIE, IDJURNCONT from OPERATIUNICASA"),
              QStringLiteral("100.00:Plata prin casa:%1").arg(x.plata.idJurnCont));
    EXPECT_EQ(scalar("select RAMASDEREZOLVAT from CASA_REZ"), "0.00");
}

// A card payment passes from the cash account to the card, directly or
// through the internal-transfer account; the payable and the cash operation say so.
TEST_F(AccountingReceptionDb, ACardPaymentPostsThroughTheCardAndTransferAccounts)
{
    // Each entry fills two columns at once, the account's id and its symbol, which is why the
    // statement has one placeholder fewer than it seems to need.
    QStringList conturi;
    for (const char* tabela : {"NCONT", "NCONT112024"})
        for (const char* cont : {"77, '5125'", "78, '581'"})
            conturi << QStringLiteral("insert into %1 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                                      "values (%2, 5, 51, 0, 0, 1, 'F')").arg(QLatin1String(tabela), QLatin1String(cont));
    admin::test::runAll(t->db, conturi);
    // Without a transfer account (0) the 100 goes from 5311 straight to 5125, giving two rows.
    // With account 78 it passes through 581, giving three rows of 100 each.
    const struct {
        int idViramente;
        const char* note;
    } cazuri[] = {
        {0, "401:5311:100.00:0:0.00:CS|5311:5125:100.00:0:0.00:CS"},
        {78, "401:5311:100.00:0:0.00:CS|5311:581:100.00:0:0.00:CS|581:5125:100.00:0:0.00:CS"},
    };
    for (const auto& c : cazuri) {
        ReceptieContabila x = receptie();
        // Both receptions end up in the same database, so each gets its own number, F-0 and F-78,
        // and the second is not taken for a duplicate of the first.
        x.nrdoc = QStringLiteral("F-%1").arg(c.idViramente);
        // The cash payment is filled in first and the card is added on top: 5311 stays the
        // treasury account, which is why the supplier is still debited against it.
        plataInNumerar(x);
        x.plata.cuCard = x.cuCard = true;
        x.plata.idContCard = 77;
        x.plata.contCard = QStringLiteral("5125");
        x.plata.idContViramente = c.idViramente;
        ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
        EXPECT_EQ(jurnal(x.plata.idJurnCont), QLatin1String(c.note));
        EXPECT_EQ(randuri(QStringLiteral("select ISPLATACARD, IDCONTCARD, IDCONTVIRAMENTE from OPERATIUNICASA where IDJURNCONT=%1")
                              .arg(x.plata.idJurnCont)),
                  QStringLiteral("1:77:%1").arg(c.idViramente));
        EXPECT_EQ(scalar("select PLATACARD from DOCUMENTE where IDDOC=" + QString::number(x.idDocDinDocumente)), "1");
    }
}

// Changes one lot, adds one and drops the services line, then checks that the document, its
// posting and its payable keep their ids while their amounts follow the new lines.
TEST_F(AccountingReceptionDb, AModifiedReceptionKeepsItsLotsAndRewritesItsRows)
{
    ReceptieContabila x = completa();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    const QString id = QString::number(x.idDoc);
    // Read before the modification, to show later that positions 1 and 2 kept the very same lots
    // and weren't deleted and inserted again.
    const QString loturi = randuri("select ID from INART where IDDOC=" + id + " order by POZITIA");

    ReceptieContabila y = redeschide(x.idDoc);
    ASSERT_EQ(y.marfuri.size(), 2);
    ASSERT_EQ(y.plati.size(), 1);   // the earlier cash payment comes back as a settlement
    // The edit recalculates the line as well as setting the quantity: 12 x 10 = 120, with 22.80
    // VAT.
    ASSERT_TRUE(editeazaMarfa(y.marfuri[0], CelulaMarfa::Cantitate, 12.0, 1));
    y.servicii.clear();
    y.marfuri << marfa("A1", 1, 7);
    ASSERT_EQ(salveaza(y), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();

    // Position 3 is left out because its lot is new and its id can't be known beforehand.
    EXPECT_EQ(randuri("select ID from INART where IDDOC=" + id + " and POZITIA<=2 order by POZITIA"), loturi);
    EXPECT_EQ(randuri("select POZITIA, CANTITATE, VALOARE, UPG from INART where IDDOC=" + id + " order by POZITIA"),
              "1:12.0000:120.0000:T|2:4.0000:102.0000:T|3:1.0000:7.0000:T");
    EXPECT_EQ(scalar("select count(*) from PSERVICIIFACTNIR where IDINDEX=" + id), "0");
    // The dropped transport was the one line with a row in the management ledger, so the table
    // must now be empty.
    EXPECT_EQ(scalar("select count(*) from JURNGEST112024"), "0");
    // Read under the posting id of the first save. The goods are 120 + 102 + 7 = 229 and their VAT
    // is 22.80 + 19.38 + 1.33 = 43.51; the services row is gone.
    EXPECT_EQ(jurnal(x.idJurnCont), "371:3511:10.00:0:0.00:IF|371:401:229.00:6:43.51:IF|4426:401:43.51:7:0.00:IF");
    // 229 - 10 + 43.51 - 1.90, paid 100; the plan date stays
    EXPECT_EQ(randuri("select IDDOC, TOTAL, DATAPROGRAM from DOCUMENTE where IDDOCFACT=" + id),
              QStringLiteral("%1:260.61:2024-11-25").arg(x.idDocDinDocumente));
    // The cash payment counts once: 260.61 - 100 = 160.61. Had the settlement been lost or written
    // twice, the remainder would be 260.61 or 60.61.
    EXPECT_DOUBLE_EQ(m->partide.rest(*r, x.idDocDinDocumente, QDate(2024, 11, 30)).lei, 160.61);
    EXPECT_EQ(scalar("select AUTORIZARE from INDOC where IDDOC=" + id), "0");
}

// A modification rewrites the settlements it loaded, so it has to leave alone those that merely
// look related, through document id 0 or partner 0.
TEST_F(AccountingReceptionDb, AModificationTouchesNoSettlementItDidNotLoad)
{
    // a settlement of another document on item 0 and one of this payable without a partner
    ReceptieContabila x = receptie();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // Row 990 points to payable 0 and row 991 to this reception's payable, both with partner 0.
    // Just 991 belongs to the reception and should be loaded.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into PTREZORERIE (IDDOC, IDDOCFACT, IDPARTENER, SUMA, IDDOCTREZ, FELDOC, DATA) "
                       "values (-1, 0, 0, 15, 990, 'Plata', '2024-11-09')"),
        QStringLiteral("insert into PTREZORERIE (IDDOC, IDDOCFACT, IDPARTENER, SUMA, IDDOCTREZ, FELDOC, DATA) "
                       "values (-1, %1, 0, 20, 991, 'Plata', '2024-11-09')").arg(x.idDocDinDocumente),
    });
    ReceptieContabila y = redeschide(x.idDoc);
    ASSERT_EQ(y.plati.size(), 1);   // the one without a partner comes back too
    ASSERT_EQ(salveaza(y), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // After the save, 990 is still on document 0 with 15 and 991 still on the payable with 20.
    EXPECT_EQ(randuri("select IDDOCFACT, SUMA from PTREZORERIE where IDDOCTREZ in (990, 991) order by IDDOCTREZ"),
              QStringLiteral("0:15.00|%1:20.00").arg(x.idDocDinDocumente));

    // a reception saved without a payable gets an id of its own for its settlements
    ReceptieContabila z = receptie();
    z.nrdoc = QStringLiteral("F-300");
    // Without a payable the reopened reception has document id 0, the same value row 990 carries.
    // A save that matched settlements on that 0 would take or delete the other document's row.
    z.adaugaInFacturi = false;
    ASSERT_EQ(salveaza(z), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    ReceptieContabila w2 = redeschide(z.idDoc);
    EXPECT_EQ(w2.idDocDinDocumente, 0);
    ASSERT_EQ(salveaza(w2), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar("select SUMA from PTREZORERIE where IDDOCTREZ=990"), "15.00");
    // Getting an id for the settlements must not create the payable the user chose to leave out.
    EXPECT_EQ(scalar("select count(*) from DOCUMENTE where IDDOCFACT=" + QString::number(z.idDoc)), "0");
}

// Both refusals start from a freshly loaded reception, because the failed attempt has already
// changed the one in memory.
TEST_F(AccountingReceptionDb, LotsOthersIssuedFromCannotBeRemovedOrCutBelowTheIssues)
{
    ReceptieContabila x = receptie();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    const QString id = QString::number(x.idDoc);
    // The save has put the id of the new lot into the line.
    const int lotA2 = x.marfuri[1].idstoc;
    // An issue of 3 out of the 4 pieces. Its document id is 0, so it doesn't belong to this
    // reception.
    admin::test::runAll(t->db, {QStringLiteral("insert into OUTART (ID, IDINDEX, IDDOC, IDPROD, CANTITATE) values (950, %1, 0, 'A2', 3)")
                                    .arg(lotA2)});

    ReceptieContabila y = redeschide(x.idDoc);
    y.marfuri.removeAt(1);
    EXPECT_EQ(salveaza(y), RezultatSalvare::Nesalvat);
    EXPECT_EQ(mesaje.lastText(), "Articolul Piulita de la pozitia 2 nu poate fi sters din receptie: din lotul lui s-au facut iesiri !!!");

    ReceptieContabila z = redeschide(x.idDoc);
    // The quantity is set directly, so the line's values have to be recalculated by hand for the
    // line to agree with itself when the save checks it.
    z.marfuri[1].cantitate = 2;   // 3 were issued
    CalculValoriIntrari(z.marfuri[1]);
    EXPECT_EQ(salveaza(z), RezultatSalvare::Nesalvat);
    EXPECT_TRUE(mesaje.lastText().startsWith(QStringLiteral("La pozitia 2 cantitatea este mai mica")));
    // Neither attempt may leave a trace: both lots are still there with their first quantities.
    EXPECT_EQ(randuri("select POZITIA, CANTITATE from INART where IDDOC=" + id + " order by POZITIA"), "1:10.0000|2:4.0000");
}

// The goods are 10 x 20 EUR = 200 EUR, or 994 lei at 4.97, and carry no VAT on the reception
// itself. The VAT comes separately from the customs registration.
TEST_F(AccountingReceptionDb, AnExtraEuImportRegistersItsCustomsVatAndAForeignPayable)
{
    ReceptieContabila x = receptie();
    x.servicii.clear();
    x.import = true;
    x.tipPartInt = 3;
    x.simbolMoneda = QStringLiteral("EUR");
    x.moneda = QStringLiteral("Euro");
    x.curs = 4.97;
    x.cotaTva = 0;
    x.marfuri.clear();
    LinieMarfa l = marfa("A1", 10, 0);
    // The rate goes to 0 before the currency price is entered, so the values calculated by that
    // edit contain no VAT.
    l.tva.cota = 0;
    ASSERT_TRUE(editeazaMarfa(l, CelulaMarfa::Pretinvaluta, 20.0, x.curs));
    x.marfuri << l;
    // The registration has its own partner (2), its own journals (12 for the base, 13 for the VAT)
    // and its own amounts; the base of 1000 is given here, not derived from the 994 of goods. No
    // date is given, and the stored row carries the reception's.
    x.vama = {true, QString(), QDate(), 2, 12, 13, 1000, 190};
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    const QString id = QString::number(x.idDoc);
    EXPECT_EQ(randuri("select NRDOC, DATA, IDPARTENER, BAZATVA, TVA from INTRARITVADVI where IDDOC=" + id),
              "F-100:2024-11-08:2:1000.00:190.00");
    // Both rows show 19%, the ratio of 190 to 1000, although the reception's own rate is 0.
    EXPECT_EQ(randuri("select IDJURNAL, VALOARE, COTA, TIPJURNAL from JURNALTVA where DVI=1 order by IDJURNAL"),
              "12:1000.00:19.00:Cumparari|13:190.00:19.00:Cumparari");
    // The supplier is owed the goods alone: 994 lei, or 200 EUR, without the 190 of customs VAT.
    EXPECT_EQ(randuri("select TOTAL, VALINVALUTA, ISEXTERN, SIMBOLMONEDA, OBS from DOCUMENTE where IDDOCFACT=" + id),
              "994.00:200.00:T:EUR:200 EUR*4.97-Alfa SRL /Nir 7 /Data 08.11.2024");
    // the value without VAT carries the line's own currency value
    EXPECT_EQ(randuri("select VALOARE, VALINVALUTA, CURSVAL, MONEDA from JURNCONT112024 where IDJURNCONT=" + QString::number(x.idJurnCont)),
              "994.00:200.0000:4.9700:Euro");

    // unticking the registration on a modification removes it
    ReceptieContabila y = redeschide(x.idDoc);
    // The tick has to come back from the stored registration; otherwise clearing it below would
    // prove nothing.
    EXPECT_TRUE(y.vama.inregistrare);
    y.vama.inregistrare = false;
    ASSERT_EQ(salveaza(y), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    EXPECT_EQ(scalar("select count(*) from INTRARITVADVI"), "0");
    EXPECT_EQ(scalar("select count(*) from JURNALTVA where DVI=1"), "0");
}

// Two receptions are prepared from the same quantitative reception 50 before either is saved. The
// first save takes it and the second must be refused.
TEST_F(AccountingReceptionDb, AQuantitativeReceptionGoesIntoOneAccountingReceptionOnly)
{
    // Both temporary keys, T1 and T2, are linked to document 50, as if two users had picked it at
    // the same time.
    admin::test::runAll(t->db, {
        QStringLiteral("insert into INDOCTMP (IDDOCTMP, NRDOC, IDPART) values (50, 'Q1', 1)"),
        QStringLiteral("insert into INART (ID, IDPROD, CANTITATE, PRETUNITAR, IDGESTIONAR, IDDOCTMP) values (910, 'A1', 10, 10, 3, 50)"),
        QStringLiteral("insert into DOCTEMPPREL (IDDOC, IDDOCTMP, NRDOCTMP) values ('T1', 50, 'Q1')"),
        QStringLiteral("insert into DOCTEMPPREL (IDDOC, IDDOCTMP, NRDOCTMP) values ('T2', 50, 'Q1')"),
    });
    // Leaves one goods line of 10 x 10, the same as lot 910, and gives it that lot's id so that
    // the save takes over the existing lot. The temporary key is set by hand because it must match
    // the links inserted above.
    const auto dinCantitativ = [&](const char* cheieTmp) {
        ReceptieContabila x = receptie();
        x.idDocTmp = QLatin1String(cheieTmp);
        x.servicii.clear();
        x.marfuri.removeLast();
        x.marfuri[0].idstoc = 910;
        x.dinReceptiiCantitative = true;
        return x;
    };
    // a second workstation with its own connection
    platform::db::Database alta;
    alta.setPath(t->path);
    alta.open();
    // The second environment gets transactions and a posting service on its own connection. The
    // message recorder is shared, so the refusal can be read from mesaje.
    platform::db::Transaction w2(alta), r2(alta);
    MediuReceptie m2{alta, w2, r2, mesaje, QStringLiteral("Ana Pop"), QStringLiteral("PC2"), QStringLiteral("11"), QStringLiteral("2024")};
    m2.partide = m->partide;
    m2.postare = ledger::test::postareDocumente(alta);

    ReceptieContabila prima = dinCantitativ("T1");
    ASSERT_EQ(salveaza(prima), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    ReceptieContabila aDoua = dinCantitativ("T2");
    // salveaza() always works on m, so the answers are queued here by hand. With yes to the
    // questions, it is the check on the quantitative reception that stops the save, as the message
    // confirms.
    for (int i = 0; i < 5; ++i)
        mesaje.answer(true);
    EXPECT_EQ(salveazaReceptia(aDoua, m2), RezultatSalvare::Nesalvat);
    EXPECT_EQ(mesaje.lastText(), "Receptia cantitativa nr. Q1 a fost deja prelucrata intr-o alta receptie contabila !!! Nu pot salva "
                                 "receptia !!!");
    EXPECT_EQ(scalar("select count(*) from INDOC"), "1");
    // Document 50 and its lot stay with the first reception; the refused one changed neither.
    EXPECT_EQ(randuri("select IDDOC, ISPREL from INDOCTMP where IDDOCTMP=50"), QStringLiteral("%1:T").arg(prima.idDoc));
    EXPECT_EQ(scalar("select IDDOC from INART where ID=910"), QString::number(prima.idDoc));
}

// Here the reception is filled by the loader from the quantitative document, not by receptie(), so
// the supplier, due date and lines checked below come from the database.
TEST_F(AccountingReceptionDb, AQuantitativeReceptionBecomesAnAccountingReceptionWithItsLots)
{
    // The supplier gets account 10 and a payment term of 30 days, which takes the due date from 5
    // November to 5 December. The lots are 6 x 4.5 and 2 x 10, inserted without VAT figures.
    admin::test::runAll(t->db, {
        QStringLiteral("update PARTENERI set IDCONTFURNIZOR=10, NRZILEPLATA=30 where IDPARTENER=1"),
        QStringLiteral("insert into INDOCTMP (IDDOCTMP, NRDOC, DATA, DATAR, IDPART, NRNIR, IDGESTIUNE) "
                       "values (60, 'Q9', '2024-11-05', '2024-11-05', 1, '31', 3)"),
        QStringLiteral("insert into INART (ID, IDPROD, UM, CANTITATE, PRETUNITAR, IDGESTIONAR, IDGESTCONT, IDDOCTMP, POZITIADOCTEMP) "
                       "values (920, 'A1', 'buc', 6, 4.5, 3, 71, 60, 1)"),
        QStringLiteral("insert into INART (ID, IDPROD, UM, CANTITATE, PRETUNITAR, IDGESTIONAR, IDGESTCONT, IDDOCTMP, POZITIADOCTEMP) "
                       "values (921, 'A2', 'buc', 2, 10, 3, 71, 60, 2)"),
    });
    ReceptieContabila x;
    x.idDocTmp = QStringLiteral("G1");
    // The default VAT is set before loading because the lots have none stored: the 5.13 on the
    // first line is 19% of 27.
    x.tvaImplicit = tva19();
    x.cotaTva = 19;
    incarcaReceptieCantitativa(*m, x, 60);
    EXPECT_EQ(x.furnizor, "Alfa SRL");
    EXPECT_EQ(x.contFurnizor, "401");
    EXPECT_EQ(x.dataScadenta, QDate(2024, 12, 5));
    ASSERT_EQ(x.marfuri.size(), 2);
    EXPECT_EQ(x.marfuri[0].idstoc, 920);
    EXPECT_DOUBLE_EQ(x.marfuri[0].valctva, 32.13);   // 27 + 5.13
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    // The lots keep ids 920 and 921 and gain the document, the position, the value and the posting
    // of the accounting reception.
    EXPECT_EQ(randuri("select ID, IDDOC, POZITIA, VALOARE, IDJURNCONT from INART where IDDOCTMP=60 order by ID"),
              QStringLiteral("920:%1:1:27.0000:%2|921:%1:2:20.0000:%2").arg(x.idDoc).arg(x.idJurnCont));
    EXPECT_EQ(randuri("select IDDOC, ISPREL from INDOCTMP where IDDOCTMP=60"), QStringLiteral("%1:T").arg(x.idDoc));
    EXPECT_EQ(scalar("select count(*) from INART where IDDOC=" + QString::number(x.idDoc)), "2");   // no new lot
}

// Each case spoils one thing in a reception that would otherwise be saved, so the message expected
// is the one for that thing.
TEST_F(AccountingReceptionDb, TheChecksStopInTheirOrderAndWriteNothing)
{
    // The change to make, then the title and the text of the message that must come last.
    struct Caz {
        std::function<void(ReceptieContabila&)> strica;
        const char* titlu;
        const char* text;
    };
    // A number made of spaces counts as missing, and 31 October falls outside the working month,
    // November 2024. Positions in the messages count from 1, so a fault in marfuri[1] is reported
    // at position 2.
    const Caz cazuri[] = {
        {[](ReceptieContabila& x) { x.nrdoc = QStringLiteral("  "); }, "Receptie furnizori", "Introduceti nr. documentului !!!"},
        {[](ReceptieContabila& x) { x.dataInreg = QDate(2024, 10, 31); }, "Receptie furnizori", "Trebuie introdus luna si anul corect"},
        {[](ReceptieContabila& x) { x.idFurnizor = 0; }, "Receptii", "Selectati furnizorul "},
        {[](ReceptieContabila& x) { x.codTipDocument = 6; x.tipDocument = QStringLiteral("Alte documente"); }, "Receptii",
         "Tipul de document selectat este incorect pentru un partener inregistrat in scopuri de TVA !!!"},
        {[](ReceptieContabila& x) { x.idGestionar = 0; }, "Receptie furnizori", "Selectati gestiunea depozitul !!!"},
        {[](ReceptieContabila& x) { x.marfuri[1].idcontd = 0; }, "Intrare Aviz de insotire /Factura ",
         "Introduceti contul de gestiune la pozitia 2"},
        {[](ReceptieContabila& x) { x.servicii[0].idcontconsum = 0; }, "Receptie intrari ",
         "La pozitia 1  nu este contul de consum pentru prestarile de serviciu !!!"},
        {[](ReceptieContabila& x) { x.plata.activa = true; }, "Receptie intrari ", "Introduceti cont  trezorerie pentru plata !!!"},
    };
    for (const Caz& c : cazuri) {
        // Built anew for each case, so that one case's damage doesn't carry over to the next.
        ReceptieContabila x = receptie();
        c.strica(x);
        EXPECT_EQ(salveaza(x), RezultatSalvare::Nesalvat);
        EXPECT_EQ(mesaje.last().titlu, QLatin1String(c.titlu));
        EXPECT_EQ(mesaje.lastText(), QLatin1String(c.text));
    }
    EXPECT_EQ(scalar("select count(*) from INDOC"), "0");
}

// The number is compared without regard to case or outer spaces: " f-100" matches the stored
// F-100.
TEST_F(AccountingReceptionDb, ANumberTheSupplierAlreadyHasIsAskedAbout)
{
    ReceptieContabila x = receptie();
    ASSERT_EQ(salveaza(x), RezultatSalvare::Salvat) << mesaje.lastText().toStdString();
    ReceptieContabila y = receptie();
    y.nrdoc = QStringLiteral(" f-100");
    // "Nu" to the duplicate question
    mesaje.answers = {false};
    // Called directly because salveaza() would answer yes and let the duplicate through.
    EXPECT_EQ(salveazaReceptia(y, *m), RezultatSalvare::Nesalvat);
    // The message quotes the number as typed, leading space included, which explains the two
    // spaces after "nr.".
    EXPECT_EQ(mesaje.lastText(), "Documentul cu nr.  f-100 pentru partenerul Alfa SRL exista deja in baza de date!!! Continuati ??? ");
    EXPECT_EQ(scalar("select count(*) from INDOC"), "1");
}

// The default is kept per item and warehouse. The second call changes A1 in warehouse 3 from 71 to
// 76, and the third writes a separate row under warehouse 0 without touching that one.
TEST_F(AccountingReceptionDb, AGoodsLinesAccountBecomesTheItemsDefaultInTheWarehouse)
{
    platform::db::Transaction tr(t->db);
    salveazaConturiImplicite(tr, {{QStringLiteral("A1"), 71}}, 3);
    salveazaConturiImplicite(tr, {{QStringLiteral("A1"), 76}, {QStringLiteral("A2"), 71}}, 3);   // replaces, does not add
    salveazaConturiImplicite(tr, {{QStringLiteral("A1"), 71}}, 0);                               // no warehouse chosen
    // Committed before the check because randuri() reads in another transaction.
    tr.commit();
    EXPECT_EQ(randuri("select IDPROD, IDGESTIUNE, CONTRECEPTIE from CONTARIPRODUSE order by IDPROD, IDGESTIUNE"),
              "A1:0:71|A1:3:76|A2:3:71");
}

} // namespace
} // namespace receptions::test
