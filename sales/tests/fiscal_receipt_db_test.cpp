/*
 * Checks how an invoice becomes a fiscal receipt, first on plain values and then on a test
 * database. comenziBon turns the lines, total and payment mode into numbered printer commands,
 * tiparesteBon sends them to the simulated printer and brings back the receipt number, and
 * inregistreazaIncasareBon stores the payment under such a number. The database tests do not
 * print: they pass the number in by hand. They start from one saved invoice of 300, so the amounts
 * they expect follow from that total and its rate of 5.
 */
#include "sales/fiscal_receipt.h"
#include "sales/tests/invoice_exchange_test_rows.h"
#include "sales/tests/fiscal_receipt_simulator.h"
#include "sales/tests/invoice_fixture.h"

namespace sales::test {
namespace {

using Raspuns = FiscalPrinterSimulator::Raspuns;

// Joins number and data as "53:0[\t][\t]", so one list comparison covers the order of the commands
// and their content.
QStringList date(const QList<ComandaBon>& c) {
    QStringList out;
    for (const ComandaBon& x : c) out << QString::number(x.comanda) + u':' + x.date;
    return out;
}

TEST(FiscalReceiptCommands, ItemsRoundingAndPayments)
{
    // 119 - 50 = 69 is exactly the total passed below, so no rounding line is added. The unit
    // price is the value divided by the quantity: 50 / 2 = 25 for the return.
    const QList<LinieBon> exact{{QStringLiteral("Marfa"), 1, 119, QStringLiteral("buc")},
                                {QStringLiteral("Retur"), -2, -50, QString()}};
    // a negative line: price negative, quantity positive, lowers the sum; no unit gives "NA"
    EXPECT_EQ(date(comenziBon(exact, 69, ModIncasare::Numerar, 0, false, QStringLiteral("0001"))),
              QStringList({"48:1[\\t]0001[\\t]1[\\t][\\t][\\t]", "49:Marfa[\\t]1[\\t]119[\\t]1[\\t][\\t][\\t]0[\\t]buc[\\t]",
                           "49:Retur[\\t]1[\\t]-25[\\t]2[\\t][\\t][\\t]0[\\t]NA[\\t]", "53:0[\\t][\\t]", "56:", "44:1[\\t]"}));
    struct Caz { double valoare, cantitate, total; const char* rotunjire; };
    // The unit price is rounded to two decimals before the printer multiplies it back. 10 / 3
    // gives 3.33, and 3 x 3.33 = 9.99 is 0.01 short of the total; 20 / 3 gives 6.67, and 3 x 6.67
    // = 20.01 is 0.01 over, hence the negative difference.
    for (const Caz& c : {Caz{10, 3, 10, "0.01"}, Caz{20, 3, 20, "-0.01"}}) {
        const auto cmd = comenziBon({{QStringLiteral("X"), c.cantitate, c.valoare, QStringLiteral("h")}}, c.total,
                                    ModIncasare::Card, 0, false, QString());
        // Opening, item, rounding line, payment, 56 and 44. The size must hold before the indexes
        // below are used, so this is an ASSERT.
        ASSERT_EQ(cmd.size(), 6);
        EXPECT_EQ(cmd[2].date, QStringLiteral("Dif. rotunjire val cu TVA[\\t]1[\\t]%1[\\t]1[\\t][\\t][\\t]0[\\t]LEI[\\t]")
                                   .arg(QLatin1String(c.rotunjire)));
        EXPECT_EQ(cmd[3].date, QStringLiteral("1[\\t][\\t]"));
    }
    // A mixed payment becomes two commands 53: the card part first with its amount, then cash with
    // an empty amount for what is left. The true flag puts command 60 where the other receipts
    // have 56. The name of 100 letters is cut to 72.
    const auto mixt = comenziBon({{QString(100, u'a'), 1, 300, QStringLiteral("buc")}}, 300, ModIncasare::NumerarSiCard,
                                 100.1234, true, QString());
    EXPECT_TRUE(mixt[1].date.startsWith(QString(72, u'a') + QStringLiteral("[\\t]1[\\t]")));
    EXPECT_EQ(date(mixt.mid(2)), QStringList({"53:1[\\t]100.1234[\\t]", "53:0[\\t][\\t]", "60:", "44:1[\\t]"}));
    // The receipt number is the third tab-separated field of the reply. Replies carry real tabs,
    // while the command data above holds the four characters [\t] as text. A reply with too few
    // fields gives an empty number.
    EXPECT_EQ(numarBonDinRaspuns(QStringLiteral("0\t\t1234\t\t")), QStringLiteral("1234"));
    EXPECT_EQ(numarBonDinRaspuns(QStringLiteral("0")), QString());
}

TEST(FiscalReceiptCommands, LinkTestMessages)
{
    SetariCasaMarcat s;
    FiscalPrinterSimulator p;
    EXPECT_EQ(conecteazaCasaMarcat(p, s), QStringLiteral(" Introduceti IP casei de marcat !!!"));
    s.ip = QStringLiteral("10.0.0.5");
    EXPECT_EQ(conecteazaCasaMarcat(p, s), QStringLiteral(" Introduceti Portul casei de marcat !!!"));
    s.port = 4999;
    // An empty text means the link works. The address is tested before the port, so each call
    // above stops at the first setting that is missing.
    EXPECT_EQ(conecteazaCasaMarcat(p, s), QString());
    EXPECT_EQ(p.adresa + u':' + QString::number(p.port) + u'/' + QString::number(p.felLegatura), QStringLiteral("10.0.0.5:4999/2"));
    // The link test closes the connection it opened, and the two calls stopped by the settings
    // never got as far as closing one.
    EXPECT_EQ(p.inchideri, 1);
    // The server still answers here but OpenConnection returns 1, which has its own message. With
    // the server down, Connect throws instead, and the exception must come back as a text.
    p.imprimantaPornita = false;
    EXPECT_EQ(conecteazaCasaMarcat(p, s), QStringLiteral("Casa de marcat nu este conectata !!! "));
    p.serverPornit = false;
    EXPECT_EQ(conecteazaCasaMarcat(p, s), QStringLiteral(" Nu exista o casa de marcat conectata !!!"));
    EXPECT_EQ(conecteazaCasaMarcat(*platform::devices::noFiscalPrinter(), s), QStringLiteral(" Nu exista o casa de marcat conectata !!!"));
}

TEST(FiscalReceiptCommands, RefusalsAreShownAndTheSequenceGoesOn)
{
    FiscalPrinterSimulator p;
    p.raspunsuri = {{49, Raspuns::Refuza}, {53, Raspuns::Refuza}, {56, Raspuns::Refuza}};
    QStringList aratate;
    const auto cmd = comenziBon({{QStringLiteral("A"), 1, 10, QStringLiteral("buc")}, {QStringLiteral("B"), 1, 5, QString()}}, 15,
                                ModIncasare::NumerarSiCard, 5, false, QString());
    // The receipt number comes from the reply to command 48, so the refusals after it do not lose
    // it. The callback collects the texts in the order in which they would be shown.
    const RezultatBon r = tiparesteBon(p, cmd, [&](const QString& t) { aratate << t; });
    EXPECT_EQ(r.nrBon, QStringLiteral("1234"));
    EXPECT_EQ(p.comenzi(), QList<int>({48, 49, 49, 53, 53, 56, 44}));
    // a refused item line is not reported; each refused payment and the close are
    EXPECT_EQ(aratate, QStringList({"Comanda 53 refuzata", "Comanda 53 refuzata", "Comanda 56 refuzata"}));
    EXPECT_EQ(p.inchideri, 1);

    FiscalPrinterSimulator q;
    // A refused 48 leaves no receipt number, yet the remaining commands are still sent. The
    // exception thrown for each 49 is caught inside tiparesteBon and, like a refused item line, is
    // not shown; only the text for 48 arrives.
    q.raspunsuri = {{48, Raspuns::Refuza}, {49, Raspuns::Exceptie}};
    aratate.clear();
    EXPECT_EQ(tiparesteBon(q, cmd, [&](const QString& t) { aratate << t; }).nrBon, QString());
    EXPECT_EQ(q.comenzi(), QList<int>({48, 49, 49, 53, 53, 56, 44}));
    EXPECT_EQ(aratate, QStringList({"Comanda 48 refuzata"}));
}

// A saved invoice with the accounts and settings that the recording needs. The cash account 5311
// is found as id 70, the card account 5125 is added here as id 71, and the port is a text that is
// no number.
class FiscalReceiptDb : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        admin::test::runAll(t->db, {
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (71, '5125', 'Sume in curs', 5, 51, 0, 'F', 0, 1)"),
            QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) values (71, '5125', 5, 51, 0, 0, 1)"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (910, 'Cont casa pentru casa de marcat', '5311')"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (911, 'Cont casa pentru POS - card', '5125')"),
            QStringLiteral("insert into CONSTANTE (ID, DENUMIRE, VALOARE) values (912, 'PORT casa de marcat', 'abc')"),
        });
        Factura f = factura();
        adaugaMarfa(f, 2, 100);
        ASSERT_TRUE(salveaza(f));
        idDoc = f.idDoc;
        // The header is set by hand to round figures that agree with each other: 60 in currency x
        // 5 = 300. The lines keep their own value of 238, so a test can tell which of the two was
        // read.
        t->exec(QStringLiteral("update DOCIES set VALCTVA = 300, VALINVALUTA = 60, CURSVAL = 5, MONEDA = 'RON', OBS = 'Livrare' "
                               "where IDDOC = %1").arg(idDoc));
    }

    // Opens a transaction of its own for each call, so it shows what the database holds now and
    // not what an earlier read saw.
    std::optional<FacturaBon> facturaBon()
    {
        platform::db::Transaction r(t->db);
        return citesteFacturaBon(r, idDoc);
    }
    SetariCasaMarcat setari()
    {
        platform::db::Transaction r(t->db);
        return citesteSetariCasaMarcat(t->db, r);
    }
    // Reads the invoice and settings anew each time, so an update made just before the call takes
    // effect. The fixed date supplies the 20.11.2024 expected in the explanations, and "112024"
    // selects the journal table of that month. The invoice must exist, since the optional is
    // dereferenced unchecked.
    void inregistreaza(ModIncasare mod, double card, const QString& nrBon)
    {
        platform::db::Transaction w(t->db);
        MediuInregistrareBon m{t->db, w, jurnal, QStringLiteral("112024"), QStringLiteral("Ion Pop"),
                               QDateTime(QDate(2024, 11, 20), QTime(10, 0))};
        inregistreazaIncasareBon(m, *facturaBon(), setari(), mod, card, nrBon);
    }
    int idDoc = 0;
};

TEST_F(FiscalReceiptDb, ChecksBeforeThePanelOpens)
{
    const SetariCasaMarcat s = setari();
    EXPECT_EQ(s.idContCasa, 70);
    EXPECT_EQ(s.idContPos, 71);
    EXPECT_EQ(s.port, 0);   // not a number
    const FacturaBon f = *facturaBon();
    const QDate azi(2024, 11, 20);
    EXPECT_EQ(verificaDeschidereBon(f, s, QStringLiteral("11"), QStringLiteral("2024"), azi), std::nullopt);
    // The working month is November 2024, so the first day of December is already refused.
    EXPECT_EQ(verificaDeschidereBon(f, s, QStringLiteral("11"), QStringLiteral("2024"), QDate(2024, 12, 1)),
              QStringLiteral("Nu sunteti in luna curenta"));
    struct Caz { std::function<void(FacturaBon&, SetariCasaMarcat&)> schimba; const char* mesaj; };
    // Each case spoils one thing on a copy of data that passes, so the message can come only from
    // that change.
    const Caz cazuri[] = {
        {[](FacturaBon&, SetariCasaMarcat& x) { x.idContCasa = x.idContPos = 0; },
         "Nu sunt configurate conturile contabile de casa !!! Nu pot continua generarea bonului de casa !!!"},
        {[](FacturaBon& x, SetariCasaMarcat&) { x.idContClient = 0; }, "Introduceti la factura contul contabil pentru client Exemplu(4111) !!!"},
        {[](FacturaBon& x, SetariCasaMarcat&) { x.valFtva = -1; }, "Factura este de storno si nu se poate emite un bon fiscal !!!"},
        {[](FacturaBon& x, SetariCasaMarcat&) { x.nrBonFiscal = 12; }, "Exista un bon fiscal emis !!!"},
    };
    for (const Caz& c : cazuri) {
        FacturaBon x = f;
        SetariCasaMarcat y = s;
        c.schimba(x, y);
        EXPECT_EQ(verificaDeschidereBon(x, y, QStringLiteral("11"), QStringLiteral("2024"), azi), QString::fromUtf8(c.mesaj));
    }
    SetariCasaMarcat doarPos = s;
    // One configured account is enough: the check on accounts refuses only when both are 0, as in
    // the first case above.
    doarPos.idContCasa = 0;
    EXPECT_EQ(verificaDeschidereBon(f, doarPos, QStringLiteral("11"), QStringLiteral("2024"), azi), std::nullopt);
}

TEST_F(FiscalReceiptDb, MixedPaymentRecordsTwoParts)
{
    // The card takes 100 and cash the remaining 300 - 100 = 200. Each part is converted at the
    // rate of 5, giving 20 and 40 in currency. The card part is recorded first, on account 71,
    // then cash on account 70.
    inregistreaza(ModIncasare::NumerarSiCard, 100, QStringLiteral("1234"));
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral("select VALOARE, IDCONTD, IDCONTC, VALINVALUTA, NRDOC, SERIA, TIPOPERATIE, EXPLICATII "
                                                   "from OPERATIUNICASA order by IDDOC")),
              QList<QStringList>({{"VALOARE=100", "IDCONTD=71", "IDCONTC=20", "VALINVALUTA=20", "NRDOC=1234", "SERIA=BF",
                                   "TIPOPERATIE=Incasare prin casa", "EXPLICATII=Bon fiscal 1234"},
                                  {"VALOARE=200", "IDCONTD=70", "IDCONTC=20", "VALINVALUTA=40", "NRDOC=1234", "SERIA=BF",
                                   "TIPOPERATIE=Incasare prin casa", "EXPLICATII=Bon fiscal 1234"}}));
    // PARTIDA is the difference between the document the payment refers to and the invoice's row
    // in DOCUMENTE; 0 means they are the same. TOTALDOC stays the full 300 on both parts.
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral("select p.SUMA, p.CONTDEBIT, p.CONTCREDIT, p.EXPLICATII, p.TOTALDOC, "
                                                   "p.IDDOCFACT - d.IDDOC as PARTIDA from PTREZORERIE p, DOCUMENTE d "
                                                   "where d.IDDOCFACT = %1 order by p.IDDOCTREZ").arg(idDoc)),
              QList<QStringList>({{"SUMA=100", "CONTDEBIT=5125", "CONTCREDIT=4111", "EXPLICATII=Bon fiscal 1234/20.11.2024",
                                   "TOTALDOC=300", "PARTIDA=0"},
                                  {"SUMA=200", "CONTDEBIT=5311", "CONTCREDIT=4111", "EXPLICATII=Bon fiscal 1234/20.11.2024",
                                   "TOTALDOC=300", "PARTIDA=0"}}));
    // The join goes through IDJURNCONT, so it also proves that each cash operation points to its
    // own journal line.
    EXPECT_EQ(citesteRanduri(t->db, QStringLiteral("select j.VALOARE, j.IDCONTD, j.TIPDOC, j.TIPDOCSIR, j.OBSERVATII from JURNCONT112024 j "
                                                   "join OPERATIUNICASA o on o.IDJURNCONT = j.IDJURNCONT order by o.IDDOC")),
              QList<QStringList>({{"VALOARE=100", "IDCONTD=71", "TIPDOC=CS", "TIPDOCSIR=Incasari prin casa",
                                   "OBSERVATII=Incasare prin bon fiscal nr. 1234"},
                                  {"VALOARE=200", "IDCONTD=70", "TIPDOC=CS", "TIPDOCSIR=Incasari prin casa",
                                   "OBSERVATII=Incasare prin bon fiscal nr. 1234"}}));
    EXPECT_EQ(facturaBon()->nrBonFiscal, 1234);
    // The note is appended to the existing text after a carriage return, so "Livrare" must
    // survive.
    EXPECT_EQ(t->scalar(QStringLiteral("select OBS from DOCIES where IDDOC = %1").arg(idDoc)),
              QStringLiteral("Livrare\rIncasat cu bonul fiscal nr.1234"));
}

TEST_F(FiscalReceiptDb, AFailedRecordLeavesNothing)
{
    // no receipt number from the printer, then a mixed payment without a rate
    EXPECT_THROW(inregistreaza(ModIncasare::Numerar, 0, QString()), std::exception);
    // The currency value of each part is found through the rate, so a mixed payment cannot be
    // split when it is 0.
    t->exec(QStringLiteral("update DOCIES set CURSVAL = 0 where IDDOC = %1").arg(idDoc));
    EXPECT_THROW(inregistreaza(ModIncasare::NumerarSiCard, 100, QStringLiteral("77")), std::exception);
    // a database error halfway: the second part's journal line cannot be written
    t->exec(QStringLiteral("update DOCIES set CURSVAL = 5 where IDDOC = %1").arg(idDoc));
    // The counter lives in the lambda and lasts from one call to the next. The first journal line
    // is really written through the ledger, and the second call throws, so there is work to undo.
    jurnal.scrie = [n = 0](platform::db::Transaction& w, const QString& s, const QString& a, const QString& b, int id,
                           const QList<shell::RandJurnalDocument>& l, const QString& u) mutable {
        if (++n == 2) throw platform::db::DbError(335544665, QStringLiteral("test"));
        ledger::scrieJurnalDocument(w, s, a, b, id, l, u);
    };
    EXPECT_THROW(inregistreaza(ModIncasare::NumerarSiCard, 100, QStringLiteral("78")), std::exception);
    // The third entry brings its own condition, as the text is simply appended after "from". It
    // counts only cash journal lines, because saving the invoice may write others.
    for (const char* tabela : {"OPERATIUNICASA", "PTREZORERIE", "JURNCONT112024 where TIPDOC = 'CS'"})
        EXPECT_EQ(t->scalar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), QStringLiteral("0")) << tabela;
    EXPECT_EQ(facturaBon()->nrBonFiscal, 0);
}

TEST_F(FiscalReceiptDb, LinesOfTheReceipt)
{
    t->exec(QStringLiteral("insert into IESSERVICII (ID, IDDOC, POZITIA, DENUMIRE, UM, CANTITATE, VALCTVA, IDCLIENT) "
                           "values (950, %1, 1, 'Montaj', null, 1, 59.5, 1)").arg(idDoc));
    platform::db::Transaction r(t->db);
    const QList<LinieBon> l = liniiBon(r, idDoc);
    ASSERT_EQ(l.size(), 2);
    // 2 x 100 = 200 plus 19% VAT is 238. The value comes from the goods line, not from the 300 set
    // in the header.
    EXPECT_EQ(l[0].text + u'|' + QString::number(l[0].cantitate) + u'|' + QString::number(l[0].valCtva) + u'|' + l[0].um,
              QStringLiteral("Marfa unu|2|238|buc"));
    // A null unit is read as an empty text, which comenziBon prints as "NA".
    EXPECT_EQ(l[1].text + u'|' + l[1].um, QStringLiteral("Montaj|"));
}

}  // namespace
}  // namespace sales::test
