// The posting templates as the editor and register keep them: the editor's
// checks, the duplicate rule, positions renumbered, the number box's null on a
// modification, the clone, the mass code change and the centraliser's flags.

#include "ledger/posting_template_store.h"
#include "ledger/tests/month_end_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Saves, changes, clones and deletes posting templates through the store's functions and reads
// SABLOANE and PSABLOANE back to see what was written. The tests start from one valid reception
// template and alter a copy of it. Reads go through rTrans and writes through wTrans, and refusals
// are checked by the text left in mesaje. Two shorter tests cover the account roles of an
// operation and the formula columns offered for sales.
class PostingTemplateStoreDb : public MonthEndFixture {
protected:
    // A template that passes the editor's checks. Its lines repeat 371* and 401* exactly as dest
    // and sursa hold them, which the check on patterns requires. The two lines differ in distinct,
    // faraJurnal and taxDebitCredit so that the stored values can be told apart.
    static SablonContabil receptie()
    {
        SablonContabil s;
        s.codSablon = QStringLiteral("R1");
        s.denumire = QStringLiteral("Receptie marfa");
        s.tipOp = QStringLiteral("Receptie");
        s.idArticol = 1;
        s.idNota = 9;
        s.nrNota = QStringLiteral("9");
        s.sursa = QStringLiteral("401*");
        s.dest = QStringLiteral("371*");
        PozitieSablon baza{QStringLiteral("371*"), QStringLiteral("401*"), QStringLiteral("Valoare fara TVA"), 1};
        baza.faraJurnal = 1;
        PozitieSablon tva{QStringLiteral("4426"), QStringLiteral("401*"), QStringLiteral("Valoare TVA"), 2};
        tva.distinct = true;
        tva.taxDebitCredit = QStringLiteral("Debit");
        s.pozitii = {baza, tva};
        return s;
    }

    // The yes has to be set before the save, which asks its question while it runs. s is not const
    // because a new template gets its id written back. sursa and dest are the accounts as they
    // were before a modification.
    bool salveaza(SablonContabil& s, ModSablon mod, const QString& sursa = {}, const QString& dest = {})
    {
        mesaje.answer(true);
        return SalveazaSablonContabil(s, mod, sursa, dest, *rTrans, *wTrans, ctx, mesaje);
    }
};

TEST_F(PostingTemplateStoreDb, VerificarileEditorului)
{
    // A case spoils one thing in a fresh valid template, so the message it gets can come from that
    // one check.
    struct Caz {
        std::function<void(SablonContabil&)> strica;
        const char* mesaj;
    };
    const Caz cazuri[] = {
        {[](SablonContabil& s) { s.dest = QStringLiteral(" "); }, "Selectati conturile !!! "},
        {[](SablonContabil& s) { s.tipOp.clear(); }, "Selectati tipul la care se aplica sablonul !!!"},
        {[](SablonContabil& s) { s.pozitii.clear(); }, "Nu sunt introduse linii pentru sablon !!! Nu am ce salva"},
        {[](SablonContabil& s) { s.pozitii[1].credit.clear(); }, "Introduceti contul creditor pentru pozitia 2"},
        {[](SablonContabil& s) { s.pozitii[0].formula.clear(); }, "Introduceti formula pentru pozitia 1"},
        // the pattern must be one of the boxes' texts as typed
        {[](SablonContabil& s) { s.dest = QStringLiteral("37*"); },
         "La pozitia 1 semnul *  aplicat la contul debitor este incorect !!! Nu pot continua salvarea !!! "},
    };
    for (const Caz& c : cazuri) {
        SablonContabil s = receptie();
        c.strica(s);
        EXPECT_FALSE(SalveazaSablonContabil(s, ModSablon::Nou, {}, {}, *rTrans, *wTrans, ctx, mesaje)) << c.mesaj;
        EXPECT_EQ(mesaje.lastText(), QLatin1String(c.mesaj));
    }
    // The refused saves must leave nothing behind, not even a header without lines.
    EXPECT_EQ(count("select count(*) from SABLOANE"), 0);
    // A pattern is judged by its class of accounts, so 40* passes and 9* does not. A plain account
    // is refused when it has analytic accounts below it, as 371 has.
    EXPECT_FALSE(ValidareCont(*rTrans, QStringLiteral("9*"), mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Clasa de conturi introdusa nu este valida"));
    EXPECT_TRUE(ValidareCont(*rTrans, QStringLiteral("40*"), mesaje));
    EXPECT_FALSE(ValidareCont(*rTrans, QStringLiteral("371"), mesaje));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Contul introdus are analitice !!! Sablonul introdus nu poate fi folosit !!!"));
}

// One template is followed through its whole life, and each step relies on the rows the step
// before left.
TEST_F(PostingTemplateStoreDb, SalvareDuplicatModificareSiClona)
{
    SablonContabil s = receptie();
    ASSERT_TRUE(salveaza(s, ModSablon::Nou));
    const int id = s.idSablon;
    EXPECT_EQ(count(QStringLiteral("select count(*) from SABLOANE where IDSABLON=%1 and NRNOTA=9 and IDNOTA=9 and "
                                   "OPERATOR='Ion Pop' and TVALAINCASARE=0").arg(id)), 1);
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||coalesce(ISDISTINCT,'-')||coalesce(FARAJURNAL,'n')||"
                                    "TAXDEBITCREDIT, ' ') from (select * from PSABLOANE where IDSABLON=%1 order by POZITIA)").arg(id)),
              QStringLiteral("1:-1 2:T0Debit"));
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI where OPERATIE='Adaugare' and MODUL='Sablon contabil'"), 1);

    SablonContabil dublu = receptie();
    EXPECT_FALSE(salveaza(dublu, ModSablon::Nou));
    EXPECT_EQ(mesaje.lastText(), QStringLiteral("Sablonul exista in baza de date"));

    // only the name changed and the number box emptied: no duplicate check, NRNOTA null
    SablonContabil m = IncarcaSablonContabil(*rTrans, id);
    // Ends the read before the changed template is written through the other transaction.
    rTrans->commit();
    ASSERT_EQ(m.pozitii.size(), 2);
    m.denumire = QStringLiteral("Receptie noua");
    m.nrNota.clear();
    // The line that stays was position 2 and is saved as position 1, which the 1:4426 below
    // confirms.
    m.pozitii.removeFirst();
    // The old accounts passed here equal the present ones, so the template is not taken for a
    // duplicate of itself.
    ASSERT_TRUE(salveaza(m, ModSablon::Modificare, m.sursa, m.dest));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SABLOANE where IDSABLON=%1 and NRNOTA is null and "
                                   "DENUMIRESABLON='Receptie noua' and OPERATORMOD='Ion Pop'").arg(id)), 1);
    EXPECT_EQ(scalar(QStringLiteral("select list(POZITIA||':'||DEBIT, ' ') from PSABLOANE where IDSABLON=%1").arg(id)),
              QStringLiteral("1:4426"));

    // The copy gets its own id and its own lines. FARAJURNAL is null in the copied line, although
    // the first save wrote 0 for it.
    const int clona = CloneazaSablon(id, *wTrans, ctx, mesaje);
    ASSERT_GT(clona, id);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PSABLOANE where IDSABLON=%1 and FARAJURNAL is null").arg(clona)), 1);
    // The code is trimmed before it is stored, so the query finds R9 without the spaces.
    ASSERT_TRUE(AplicaCodSablon({id, clona}, QStringLiteral(" R9 "), *wTrans, mesaje));
    EXPECT_EQ(count("select count(*) from SABLOANE where CODSABLON='R9'"), 2);

    const QList<int> pozitii = {scalar(QStringLiteral("select ID from PSABLOANE where IDSABLON=%1").arg(clona)).toInt()};
    ASSERT_TRUE(AplicaFaraJurnal(pozitii, 1, *wTrans, mesaje));
    // An empty choice is stored as an empty text and not as null; with null the comparison
    // TAXDEBITCREDIT='' below would not hold.
    ASSERT_TRUE(AplicaRaportareTaxe(pozitii, QString(), *wTrans, mesaje));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PSABLOANE where IDSABLON=%1 and FARAJURNAL=1 and TAXDEBITCREDIT=''")
                        .arg(clona)), 1);

    // Deleting the template takes its lines along. The one header left is the clone.
    ASSERT_TRUE(StergeSabloane({{id, QStringLiteral("Receptie"), m.sursa, m.dest, QStringLiteral("R9")}}, *wTrans, ctx, mesaje));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PSABLOANE where IDSABLON=%1").arg(id)), 0);
    EXPECT_EQ(count("select count(*) from SABLOANE"), 1);
}

// first names the role of the source account and second that of the destination. An unknown
// operation gives no pair, so callers have to test the result before they dereference it.
TEST(PostingTemplateStore, RolurileConturilorDupaOperatie)
{
    EXPECT_EQ(RoluriConturi(QStringLiteral("Receptie"))->first, QStringLiteral("Cont furnizor"));
    EXPECT_EQ(RoluriConturi(QStringLiteral("Vinzari"))->second, QStringLiteral("Cont client"));
    EXPECT_FALSE(RoluriConturi(QStringLiteral("Altceva")));
}

TEST_F(PostingTemplateStoreDb, DateleDeBazaAleOperatiilor)
{
    EXPECT_EQ(count("select count(*) from TIPURIARTICOLECONTABILE"), 16);
    const int vinzari = IdArticolContabil(*rTrans, QStringLiteral("Vinzari"));
    QStringList coloane;
    for (const ArticolContabil& c : ColoaneFormula(*rTrans, vinzari))
        coloane << c.denumire;
    // The two spaces inside the name belong to the stored text and must match.
    EXPECT_TRUE(coloane.contains(QStringLiteral("Valoare  cu TVA la vinzare")));
    EXPECT_EQ(coloane.size(), 8);
}

} // namespace
