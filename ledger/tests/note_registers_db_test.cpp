// The journal registers: deleting a note with what other areas keep of it,
// the general register's filter, the cumulated journal and its columns.

#include "ledger/cumulated_journal.h"
#include "ledger/journal_registers.h"
#include "ledger/note_delete.h"
#include "ledger/tests/journal_fixture.h"

using namespace ledger;
using namespace ledger::test;

namespace {

// Exercises the operations behind the journal registers on a month of saved notes: deleting a
// note, filtering the general register, and rebuilding and listing the cumulated journal. SetUp
// enters a sample area in altele with two functions, one that can refuse a delete and one that
// removes the area's own rows; stergere hands them to the delete along with the transactions and
// messages. Register rows are built by hand with rand, so a test can vary the fields on which the
// delete decides without saving another note.
class NoteRegistersDb : public JournalFixture {
protected:
    void SetUp() override
    {
        JournalFixture::SetUp();
        // an area that keeps an open item per note, refuses while it is settled, and
        // takes the allocations of an exchange-difference note
        altele.add({"open items",
                    [](platform::db::Transaction& tr, const shell::NotaDeSters& n) {
                        platform::db::Query q(tr);
                        // A document of the note that a treasury row points to counts as settled.
                        // The text returned then refuses the delete; an empty one lets it go on.
                        q.setSql("select count(*) from DOCUMENTE d join PTREZORERIE p on p.IDDOCFACT = d.IDDOC "
                                 "where d.IDJURNCONT = :ID");
                        q.set("ID", n.idJurnCont);
                        q.open();
                        return q.field(0).asInt() > 0 ? QStringLiteral("Documentul este implicat in trezorerie") : QString();
                    },
                    [](platform::db::Transaction& tr, const shell::NotaDeSters& n) {
                        platform::db::Query q(tr);
                        q.setSql("delete from DOCUMENTE where IDJURNCONT = :ID");
                        q.set("ID", n.idJurnCont);
                        q.execute();
                        // Allocations are found by IDJURNCONTNEW, which holds the note's id, and
                        // not through the documents the guard looks at.
                        if (n.tipDoc == "DIF") {
                            q.setSql("delete from PTREZORERIE where IDJURNCONTNEW = :ID");
                            q.set("ID", n.idJurnCont);
                            q.execute();
                        }
                    }});
    }

    int salveazaNota(const QString& nrDoc, QVector<LinieNota> linii)
    {
        NotaContabila n = nota(std::move(linii));
        n.nrDoc = nrDoc;
        EXPECT_EQ(salveaza(n), RezultatSalvare::Salvata) << mesaje.lastText().toStdString();
        mesaje.log.clear();
        return n.idJurnCont;
    }

    RandNota rand(int idJurnCont, const QString& isDell = "T", double valoare = 10)
    {
        // These values need not match the stored note: the delete goes by the row for the origin
        // mark, the amount and the log text. The note N1 below has lines of 10 and 20, yet it is
        // deleted as a row of 0.4.
        return {idJurnCont, "NCD", isDell, valoare, "N1", QDate(2024, 11, 15), "Explicatie", "628 5311"};
    }

    MediuStergere stergere() { return {t->db, *wTrans, *rTrans, ctx, mesaje, altele, "Note contabile"}; }

    // rows derived from the note in every table a delete empties
    void randuriDerivate(int id)
    {
        // IDDOC gets the same number as the note, which lets a test settle the document by
        // inserting a treasury row with the note's id as IDDOCFACT.
        runAll(t->db, {QStringLiteral("insert into JURNALTVA (IDJURNCONT, VALOARE) values (%1, 1)").arg(id),
                       QStringLiteral("insert into DATORIISTAT (IDJURNCONT, DEPLATA) values (%1, 1)").arg(id),
                       QStringLiteral("insert into CLOSEDATORII (IDJURNCONT, SUMA) values (%1, 1)").arg(id),
                       QStringLiteral("insert into POSTCALCULSUMEN (IDJURNCONT, SUMAREPARTIZATA) values (%1, 1)").arg(id),
                       QStringLiteral("insert into DOCUMENTE (IDDOC, IDJURNCONT) values (%1, %1)").arg(id)});
    }

    QString ramase(int id)
    {
        // The counts come in the order of the table list: "2 2 1 1 1 1 1" means two journal lines,
        // two management rows and one row in each other table.
        QStringList out;
        for (const char* t : {"JURNCONT112024", "JURNGEST112024", "JURNALTVA", "DATORIISTAT", "CLOSEDATORII",
                              "POSTCALCULSUMEN", "DOCUMENTE"})
            out << QString::number(count(QStringLiteral("select count(*) from %1 where IDJURNCONT=%2").arg(t).arg(id)));
        return out.join(' ');
    }

    shell::StergeriNote altele;
};

TEST_F(NoteRegistersDb, DeletingANoteTakesEveryDerivedRowAfterItsGuards)
{
    const int id = salveazaNota("N1", {linie(40, "628", 30, "5311", 10), linie(40, "628", 30, "5311", 20)});
    const int alta = salveazaNota("N2", {linie(40, "628", 30, "5311", 5)});
    randuriDerivate(id);
    randuriDerivate(alta);
    EXPECT_EQ(ramase(id), "2 2 1 1 1 1 1");

    // a document's line with a value is not the register's to delete, silently
    EXPECT_EQ(StergeNota(rand(id, " F ", 1.2), stergere()), RezultatStergere::Nimic);
    // Nothing was asked either. The origin mark counts despite the spaces around it, and 1.2
    // rounds to 1, so the exception for values of 0 does not apply.
    EXPECT_TRUE(mesaje.empty());
    // "Nu" keeps it
    EXPECT_EQ(StergeNota(rand(id), stergere()), RezultatStergere::Nimic);
    EXPECT_EQ(mesaje.last().text, "Sigur sterg nota contabila selectata ? ");
    EXPECT_EQ(mesaje.last().icoana, 1);
    EXPECT_EQ(ramase(id), "2 2 1 1 1 1 1");

    mesaje.answer(true);
    // a document's line whose value rounds to 0 goes with its note
    EXPECT_EQ(StergeNota(rand(id, "F", 0.4), stergere()), RezultatStergere::Stearsa);
    EXPECT_EQ(ramase(id), "0 0 0 0 0 0 0");
    EXPECT_EQ(ramase(alta), "1 1 1 1 1 1 1");
    // The log is filtered by operation because the saves above leave rows of their own. Its text
    // comes from the register row: accounts as reference, then number, date and explanation.
    EXPECT_EQ(scalar("select REFERIRE||'|'||DESCRIERE||'|'||OPERATIE from LOGINREGISTRARI where OPERATIE='Stergere'"),
              "628 5311|N1 15.11.2024 Explicatii Explicatie|Stergere");

    // an open item settled in the treasury refuses the delete
    t->exec(QStringLiteral("insert into PTREZORERIE (IDDOCFACT) values (%1)").arg(alta));
    mesaje.log.clear();
    EXPECT_EQ(StergeNota(rand(alta), stergere()), RezultatStergere::Refuzata);
    // One message only: the guard refuses before the question is asked.
    ASSERT_EQ(mesaje.log.size(), 1u);
    EXPECT_EQ(mesaje.last().titlu, "Note contabile");
    EXPECT_EQ(ramase(alta), "1 1 1 1 1 1 1");

    // without restrictions: the journal's own rows only, the open item and the VAT journal stay
    EXPECT_TRUE(StergeNoteFaraRestrictii({rand(alta), rand(alta)}, stergere()));
    EXPECT_EQ(ramase(alta), "0 0 1 0 0 0 1");
    // One delete earlier plus two here: the same row given twice is logged twice, and the refused
    // delete logged nothing.
    EXPECT_EQ(count("select count(*) from LOGINREGISTRARI where OPERATIE='Stergere'"), 3);

    // an exchange-difference note takes the allocations that produced it
    const int dif = salveazaNota("D1", {linie(40, "628", 30, "5311", 7)});
    t->exec(QStringLiteral("insert into PTREZORERIE (IDDOCFACT, IDJURNCONTNEW) values (0, %1)").arg(dif));
    RandNota r = rand(dif);
    // The type is set on the row alone, as the note was stored with the ordinary one; the row's
    // type reaches the area's function and makes it drop the allocations.
    r.tipDoc = "DIF";
    mesaje.answer(true);
    EXPECT_EQ(StergeNota(r, stergere()), RezultatStergere::Stearsa);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PTREZORERIE where IDJURNCONTNEW=%1").arg(dif)), 0);
    EXPECT_EQ(count("select count(*) from PTREZORERIE"), 1);
}

TEST_F(NoteRegistersDb, TheGeneralRegisterFiltersTheBeginningOfTheChosenField)
{
    salveazaNota("FACT-10", {linie(40, "628", 30, "5311", 10, "Transport marfa")});
    salveazaNota("fact-2", {linie(10, "401", 30, "5311", 20, "Plata")});
    salveazaNota("Z-1", {linie(30, "5311", 20, "4111", 30, "Incasare factura")});
    const auto gasite = [this](int optiune, const QString& filtru) {
        shell::ReadScope scope(*rTrans);
        platform::db::Query q(*rTrans);
        DeschideRegistrulJurnal(q, "112024", optiune, filtru);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field("NRDOC").asString();
        // The sort is case-sensitive, which puts capitals first: Z-1 comes before fact-2 in the
        // results.
        out.sort();
        return out.join(',');
    };
    EXPECT_EQ(gasite(0, ""), "FACT-10,Z-1,fact-2");
    EXPECT_EQ(gasite(0, " Fact"), "FACT-10,fact-2");
    EXPECT_EQ(gasite(1, "factura"), "");                 // the beginning only
    EXPECT_EQ(gasite(1, "%factura"), "Z-1");             // "%" is a wildcard
    // Options 2 and 3 look at the debit and the credit account: 401 is debited in fact-2 alone,
    // while 5311 is credited in FACT-10 and fact-2 but debited in Z-1.
    EXPECT_EQ(gasite(2, "40"), "fact-2");
    EXPECT_EQ(gasite(3, "53"), "FACT-10,fact-2");
    EXPECT_EQ(gasite(4, "9"), "FACT-10,Z-1,fact-2");
    EXPECT_EQ(gasite(5, "0"), "FACT-10,Z-1,fact-2");     // no journal: the "none" row 0
    EXPECT_EQ(gasite(6, "nota"), "FACT-10,Z-1,fact-2");
    EXPECT_EQ(gasite(7, "-"), "FACT-10,Z-1,fact-2");     // no partner: the "none" row
}

// JURNCONTCUMULAT is filled by "select *" of the month journals: its columns
// must be the month journal's, in the same order with the same types.
TEST_F(NoteRegistersDb, TheCumulatedTableHasTheMonthJournalsColumnsInOrder)
{
    const auto coloane = [this](const QString& tabela) {
        // The inner query sorts by position so the list keeps column order. Without the coalesce
        // calls a NULL, such as the flag of a nullable column, would make the whole text NULL, and
        // the column would drop out of the list unnoticed.
        return scalar(QStringLiteral(
                          "select list(trim(r.RDB$FIELD_NAME)||':'||f.RDB$FIELD_TYPE||':'||coalesce(f.RDB$FIELD_LENGTH,0)||':'"
                          "||coalesce(f.RDB$FIELD_SCALE,0)||':'||coalesce(r.RDB$NULL_FLAG,0), ' ') from (select * from "
                          "RDB$RELATION_FIELDS where RDB$RELATION_NAME='%1' order by RDB$FIELD_POSITION) r join RDB$FIELDS f "
                          "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE")
                          .arg(tabela));
    };
    const QString lunar = coloane("JURNCONT112024");
    // Rules out two empty lists comparing equal. The sample reads as type 8 (INTEGER), length 4,
    // scale 0 and NOT NULL.
    EXPECT_TRUE(lunar.startsWith("IDJURNCONT:8:4:0:1 POZITIA")) << lunar.toStdString();
    EXPECT_EQ(coloane("JURNCONTCUMULAT"), lunar);
}

TEST_F(NoteRegistersDb, TheCumulatedJournalIsRebuiltMonthByMonthAndListedByYear)
{
    salveazaNota("N1", {linie(40, "628", 30, "5311", 10, "Chirie")});
    salveazaNota("N2", {linie(40, "628", 30, "5311", 20, "Transport")});
    PrelucreazaLunaCumulata(*wTrans, mesaje, "11", "2024");
    // The second pass must replace the month's rows, not add to them: two lines stay two, not
    // four.
    PrelucreazaLunaCumulata(*wTrans, mesaje, "11", "2024");
    EXPECT_TRUE(mesaje.empty()) << mesaje.lastText().toStdString();
    EXPECT_EQ(count("select count(*) from JURNCONTCUMULAT"), 2);

    ActualizeazaToateLunile(*wTrans, *rTrans, mesaje);
    EXPECT_EQ(count("select count(*) from JURNCONTCUMULAT"), 2);

    const auto liniile = [this](SursaCumulat s, int an, QVector<QPair<QString, QString>> filtre = {}) {
        shell::ReadScope scope(*rTrans);
        platform::db::Query q(*rTrans);
        DeschideJurnalulCumulat(q, s, an, filtre);
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.field("NRDOC").asString() + ':' + q.field("DEBIT").asString().trimmed() + '/'
                       + q.field("CREDIT").asString().trimmed() + ':' + q.field("LUNA").asString();
        out.sort();
        return out.join(',');
    };
    EXPECT_EQ(liniile(SursaCumulat::TotiAnii, 0), "N1:628/5311:11,N2:628/5311:11");
    EXPECT_EQ(liniile(SursaCumulat::AnulCurent, 2024), "N1:628/5311:11,N2:628/5311:11");
    EXPECT_EQ(liniile(SursaCumulat::AnulCurent, 2023), "");
    // PanaLaAnulCurent also takes the years before the given one, while AnulCurent takes that year
    // alone.
    EXPECT_EQ(liniile(SursaCumulat::PanaLaAnulCurent, 2025), "N1:628/5311:11,N2:628/5311:11");
    // a filter text travels as a parameter, quotes and all
    EXPECT_EQ(liniile(SursaCumulat::TotiAnii, 0, {{"OBSERVATII", "TRANS"}}), "N2:628/5311:11");
    EXPECT_EQ(liniile(SursaCumulat::TotiAnii, 0, {{"OBSERVATII", "x' or '1'='1"}}), "");
}

} // namespace
