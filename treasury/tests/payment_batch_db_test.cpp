// Payment batches: the save moving orders into a batch (never from another
// one), the change releasing dropped orders, approval, rejection and deletion.

#include "shell/core/transactions.h"
#include "treasury/payment_batch.h"
#include "treasury/tests/order_fixture.h"

#include <gtest/gtest.h>

namespace treasury::test {
namespace {

// Runs the batch functions against the fixture database, with three free orders of 100, 200 and
// 300 lei, and reads the tables back as short strings. An order's batch number and status live in
// its own ORDINEDEPLATA row, while LOGOP collects the history of statuses, so the tests compare
// both after each step. The first test follows one batch through its life, each step relying on
// the state left by the one before. The second sets two transactions against each other over the
// same orders.
class PaymentBatchDb : public OrderFixture {
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        QStringList sql;
        // IDBORDEROU 0 means that the order is in no batch. The number and the value follow from
        // the id, so order 2 has number '2' and 200 lei.
        for (int id = 1; id <= 3; ++id)
            sql << QStringLiteral("insert into ORDINEDEPLATA (IDDOC, NROP, TIPORDIN, DATA, VALOARE, VALINVALUTA, SIMBOLMONEDA, IDPART, "
                                  "IDCONTD, IDCONTC, IDLUCRARE, STATUSORDIN, BENEFICIAR, IDBORDEROU) values (%1, '%1', 'Ordin de plata', "
                                  "'2024-11-10', %2, 0, 'RON', 2, 10, 30, 0, 'In curs de autorizare', 'Beta SA', 0)")
                       .arg(id).arg(id * 100);
        admin::test::runAll(t->db, sql);
    }

    static BatchOrder ordin(int id)
    {
        BatchOrder o;
        o.idDoc = id;
        o.nrOp = QString::number(id);
        o.furnizor = QStringLiteral("Beta SA");
        // The same id * 100 as in the inserted row, so the batch total can be worked out from the
        // ids alone.
        o.suma = id * 100;
        o.obs = QString();
        return o;
    }

    PaymentBatch borderou(QList<int> ids)
    {
        // idBorderou is left unset: the save gives the batch its number and writes it back into
        // the structure, which is why the batch is passed by reference.
        PaymentBatch b;
        b.dataText = QStringLiteral("20.11.2024");
        b.data = QDate(2024, 11, 20);
        b.moneda = QStringLiteral("RON");
        b.idContBancar = 5;
        for (int id : ids)
            b.ordine << ordin(id);
        return b;
    }

    // The transaction is a parameter so that a test can play two users. The result is false when
    // the save is refused, and the reason is then in mesaje.
    bool salveaza(platform::db::Transaction& tr, PaymentBatch& b)
    {
        return shell::ScrieInBaza(tr, mesaje, QString(), [&] { salveazaBorderou(t->db, tr, b, QStringLiteral("Ion Pop")); });
    }

    // The rows are sorted in an inner select because LIST joins them in the order in which it
    // reads them.
    QString ordine() { return scalar(QStringLiteral("select list(IDDOC || ':' || IDBORDEROU || ':' || STATUSORDIN, ', ') from "
                                                    "(select * from ORDINEDEPLATA order by IDDOC)")); }
    QString loguri(int idDoc) { return scalar(QStringLiteral("select list(STATUS || '@' || CODBORDEROU, ', ') from (select * from LOGOP "
                                                             "where IDDOC = %1 order by ID)").arg(idDoc)); }
};

TEST_F(PaymentBatchDb, SaveChangeApproveRejectAndDelete)
{
    EXPECT_EQ(verificaBorderou(borderou({}))->first, QStringLiteral("Introduceti op in borderou "));
    PaymentBatch b = borderou({1, 2});
    ASSERT_TRUE(salveaza(*w, b));
    EXPECT_EQ(b.idBorderou, 1);
    // Two orders, 100 + 200 = 300.00 lei, status 0, and an APROBAT that is still null, shown as
    // -1.
    EXPECT_EQ(scalar(QStringLiteral("select NROP || ' ' || SUMA || ' ' || STATUSBORDEOU || ' ' || coalesce(APROBAT, -1) from BORDEROUPLATI")),
              QStringLiteral("2 300.00 0 -1"));
    EXPECT_EQ(ordine(), QStringLiteral("1:1:Propus in borderou, 2:1:Propus in borderou, 3:0:In curs de autorizare"));

    // the change drops order 2 (released, no log) and keeps order 1 (logged again)
    b.modificare = 1;
    b.ordine = {ordin(1)};
    ASSERT_TRUE(salveaza(*w, b));
    EXPECT_EQ(ordine(), QStringLiteral("1:1:Propus in borderou, 2:0:In curs de autorizare, 3:0:In curs de autorizare"));
    EXPECT_EQ(loguri(2), QStringLiteral("Propus in borderou@1"));
    EXPECT_EQ(loguri(1), QStringLiteral("Propus in borderou@1, Propus in borderou@1"));

    b.ordine = {ordin(1), ordin(3)};
    ASSERT_TRUE(salveaza(*w, b));
    // The rejection comes before the approval in the same transaction: approving authorises order
    // 1 but must leave order 3 as Respins.
    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] {
        schimbaStatusOrdine(*w, 1, {{3, QStringLiteral("Beta SA"), QStringLiteral("RON"), 300}}, QStringLiteral("Respins"),
                            QStringLiteral("Ion Pop"));
        aprobaBorderou(*w, 1, QStringLiteral("Ion Pop"));
    }));
    EXPECT_EQ(ordine(), QStringLiteral("1:1:Autorizat la plata, 2:0:In curs de autorizare, 3:1:Respins"));
    EXPECT_EQ(loguri(3), QStringLiteral("Propus in borderou@1, Respins@1"));
    EXPECT_EQ(scalar(QStringLiteral("select APROBAT || OPERATORAPROB from ORDINEDEPLATA where IDDOC = 1")), QStringLiteral("TIon Pop"));
    EXPECT_EQ(refuzStergereBorderou(false, true), QStringLiteral("Borderoul este aprobat si nu poate fi sters"));
    // withdrawing the approval leaves the orders authorised; the spreadsheet closes and marks the batch
    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] {
        dezaprobaBorderou(*w, 1);
        marcheazaTransmis(*w, 1);
    }));
    EXPECT_EQ(scalar(QStringLiteral("select STATUSBORDEOU || ISTRANSMIS || APROBAT from BORDEROUPLATI")), QStringLiteral("110"));
    EXPECT_EQ(scalar(QStringLiteral("select STATUSORDIN from ORDINEDEPLATA where IDDOC = 1")), QStringLiteral("Autorizat la plata"));

    // Deleting the batch only sets the orders free and keeps their statuses, unlike dropping an
    // order from a batch, which puts it back to In curs de autorizare.
    ASSERT_TRUE(shell::ScrieInBaza(*w, mesaje, QString(), [&] { stergeBorderou(*w, 1); }));
    EXPECT_EQ(ordine(), QStringLiteral("1:0:Autorizat la plata, 2:0:In curs de autorizare, 3:0:Respins"));
}

TEST_F(PaymentBatchDb, TwoUsersNeverPutOneOrderInTwoBatches)
{
    PaymentBatch a = borderou({1, 2});
    ASSERT_TRUE(salveaza(*w, a));

    // the second user had listed order 2 while it was still free
    platform::db::Transaction w2(t->db);
    PaymentBatch b = borderou({3, 2});
    // Order 3 is free and stands first in the list, yet it must stay free too: the refusal over
    // order 2 undoes the whole save, the new batch row included.
    EXPECT_FALSE(salveaza(w2, b));
    EXPECT_TRUE(mesaje.lastText().contains(QStringLiteral("Ordinul de plata nr. 2 a fost pus intre timp in alt borderou")));
    EXPECT_EQ(ordine(), QStringLiteral("1:1:Propus in borderou, 2:1:Propus in borderou, 3:0:In curs de autorizare"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from BORDEROUPLATI")), QStringLiteral("1"));

    // while the first user's save is still open, the second one is refused too
    PaymentBatch c = borderou({3});
    shell::RestartTranzactie(*w);
    // Called directly, without shell::ScrieInBaza, so the change stays uncommitted until
    // w->commit() and the second save meets it while it is pending.
    salveazaBorderou(t->db, *w, c, QStringLiteral("Ion Pop"));
    PaymentBatch d = borderou({3});
    EXPECT_FALSE(salveaza(w2, d));
    w->commit();
    EXPECT_EQ(ordine(), QStringLiteral("1:1:Propus in borderou, 2:1:Propus in borderou, 3:%1:Propus in borderou").arg(c.idBorderou));
}

} // namespace
} // namespace treasury::test
