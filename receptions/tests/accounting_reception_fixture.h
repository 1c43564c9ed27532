/*
 * Seeds a month database with just enough rows for an accounting reception to be saved, and builds
 * the in-memory reception that the tests then alter. SetUp runs the SQL first and only then opens
 * the two transactions and the environment m that the save and load functions work on. A test
 * usually takes receptie(), changes what it needs, passes it to salveaza() and compares the stored
 * rows through randuri(). The ids in the seed rows (accounts 71 to 76, journals 6, 7, 12 and 13)
 * are repeated in the line builders and in the tests' expected strings, so they have to change
 * together.
 */
#pragma once
// A company in November 2024 with a supplier (Alfa SRL, registered for VAT)
// on 401, a warehouse, two items, the accounts of goods, VAT, services,
// processing and cash, the posting templates of goods, services and
// processing, and a reception with two goods lines and a services line ready
// to save through the real save, journal and open items.

#include "admin/tests/month_fixture.h"
#include "ledger/tests/document_posting_service.h"
#include "receptions/accounting_reception_save.h"
#include "receptions/accounting_reception_values.h"
#include "treasury/tests/open_items_service.h"

namespace receptions::test {

class AccountingReceptionFixture : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        // The base SetUp must come first: the rest of this method works on the database in t.
        MonthFixture::SetUp();
        QStringList sql;
        // Accounts go into the general table and into the one for November 2024, under the same
        // ids. A test that needs a further account has to insert it in both.
        for (const char* tabela : {"NCONT", "NCONT112024"})
            for (const auto& [id, simbol] : {std::pair{71, "371"}, {72, "4426"}, {73, "628"}, {74, "5311"}, {76, "3511"}})
                sql << QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL, FELCONT) "
                                      "values (%2, '%3', '%3', 3, 37, 0, 0, 1, 'F')")
                           .arg(QLatin1String(tabela)).arg(id).arg(QLatin1String(simbol));
        sql << QStringLiteral("update PARTENERI set TIPPARTINT=1 where IDPARTENER=1")
            << QStringLiteral("update or insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Depozit') matching (IDPARTENER)")
            << QStringLiteral("update or insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (3, 'Depozit', 0) matching (IDGESTIONAR)")
            << QStringLiteral("update or insert into PRODUSE (IDPROD, DENUMIRE, IDUM, ISCODBAREUNIC) values ('A1', 'Surub', 0, 'F') matching (IDPROD)")
            << QStringLiteral("update or insert into PRODUSE (IDPROD, DENUMIRE, IDUM, ISCODBAREUNIC, CODBARE) values ('A2', 'Piulita', 0, 'T', '594001') matching (IDPROD)")
            << QStringLiteral("update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE, ISACTIV) values (6, 6, 'Baza 19', 1) matching (IDJURNAL)")
            << QStringLiteral("update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE, ISACTIV) values (7, 7, 'TVA 19', 1) matching (IDJURNAL)")
            << QStringLiteral("update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE, ISACTIV) values (12, 12, 'Import baza', 1) matching (IDJURNAL)")
            << QStringLiteral("update or insert into NOMJURNALE (IDJURNAL, NRJURNAL, DENUMIRE, ISACTIV) values (13, 13, 'Import TVA', 1) matching (IDJURNAL)");
        // goods 401 -> 371 and services 401 -> 628: value and VAT; processing 3511 -> 371: value
        const auto sablon = [&](int id, const char* sursa, const char* dest, const char* tip) {
            sql << QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, IDNOTA, TVALAINCASARE, TAXAREINVERSA) values (%1, '%2', '%3', '%4', 1, 0, 0)")
                       .arg(id).arg(QLatin1String(sursa), QLatin1String(dest), QLatin1String(tip));
        };
        // The position's key is the template id times ten plus the position, so position 2 of
        // template 1 gets 12; this stays unique while positions are below ten. A null taxdc is
        // written as SQL null, any other value as a quoted string.
        const auto pozitie = [&](int id, int poz, const char* debit, const char* credit, const char* formula, const char* taxdc) {
            sql << QStringLiteral("insert into PSABLOANE (ID, IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT) "
                                  "values (%1, %2, %3, '%4', '%5', '%6', 1, %7)")
                       .arg(id * 10 + poz).arg(id).arg(poz).arg(QLatin1String(debit), QLatin1String(credit), QLatin1String(formula),
                                                                taxdc ? QStringLiteral("'%1'").arg(QLatin1String(taxdc)) : QStringLiteral("null"));
        };
        sablon(1, "401", "371", "Receptie");
        pozitie(1, 1, "371", "401", "Valoare fara TVA", "Debit");
        pozitie(1, 2, "4426", "401", "Valoare TVA", nullptr);
        sablon(2, "401", "628", "Servicii");
        pozitie(2, 1, "628", "401", "Valoare fara TVA", "Debit");
        pozitie(2, 2, "4426", "401", "Valoare TVA", nullptr);
        // Processing has a value position and no VAT position, so a discharge of 10 with 1.90 VAT
        // posts just 10.00 on 371 against 3511.
        sablon(3, "3511", "371", "Receptie");
        pozitie(3, 1, "371", "3511", "Valoare fara TVA", nullptr);
        admin::test::runAll(t->db, sql);

        // Both transactions are created after the seed rows are in, and m is built from them, so
        // they have to exist before it.
        w = std::make_unique<platform::db::Transaction>(t->db);
        r = std::make_unique<platform::db::Transaction>(t->db);
        m = std::make_unique<MediuReceptie>(MediuReceptie{t->db, *w, *r, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("PC1"),
                                                          QStringLiteral("11"), QStringLiteral("2024")});
        m->partide = treasury::test::partideDeschise();
        m->postare = ledger::test::postareDocumente(t->db);
    }

    // The 19% deductible VAT code shared by goods and services lines: the base goes to journal 6
    // and the VAT to journal 7, the ids seeded in NOMJURNALE.
    static CodTvaLinie tva19()
    {
        CodTvaLinie t;
        t.tipLista = QStringLiteral("Deducere 100%");
        t.codLista = QStringLiteral("A19");
        t.codSaft = QStringLiteral("301101");
        t.taxType = QStringLiteral("300");
        t.cota = 19;
        t.idLista = 1;
        t.idJurnalBaza = 6;
        t.idJurnalTva = 7;
        t.nrJurnalBaza = QStringLiteral("6");
        t.nrJurnalTva = QStringLiteral("7");
        return t;
    }

    // The price goes in last, through the same cell edit the tests use, when quantity and VAT rate
    // are already on the line. The rate of 1 means lei; a line in foreign currency starts with
    // price 0 and gets its currency price by a second edit.
    static LinieMarfa marfa(const char* idprod, double cantitate, double pret)
    {
        LinieMarfa l;
        l.idprod = QLatin1String(idprod);
        l.denumirearticol = l.idprod;
        l.um = QStringLiteral("buc");
        l.idcontd = 71;
        l.gestcont = QStringLiteral("371");
        l.tva = tva19();
        l.cantitate = cantitate;
        editeazaMarfa(l, CelulaMarfa::Pretinregum, pret, 1);
        return l;
    }

    // F-100 of Alfa SRL: 10 x 10 and 4 x 25.50 of goods, transport of 50 on 628.
    ReceptieContabila receptie()
    {
        ReceptieContabila x;
        // The counter gives each reception of a test its own temporary key: T1, then T2.
        // redeschide() in the save tests draws from the same counter.
        x.idDocTmp = QStringLiteral("T%1").arg(++cheie);
        x.nrdoc = QStringLiteral("F-100");
        x.dataDoc = x.dataInreg = x.dataReceptie = QDate(2024, 11, 8);
        x.dataScadenta = QDate(2024, 11, 23);   // a Saturday
        x.nrnir = QStringLiteral("7");
        x.idFurnizor = 1;
        x.tipPartInt = 1;
        x.furnizor = QStringLiteral("Alfa SRL");
        x.idContFurnizor = 10;
        x.contFurnizor = QStringLiteral("401");
        x.idGestionar = 3;
        x.cotaTva = 19;
        x.tvaImplicit = tva19();
        // The goods come to 100 + 102 = 202 and the transport adds 50, so the reception is worth
        // 252 without VAT and carries 19 + 19.38 + 9.50 = 47.88 VAT.
        x.marfuri << marfa("A1", 10, 10) << marfa("A2", 4, 25.5);
        LinieServiciu s;
        s.serviciu = QStringLiteral("Transport");
        s.um = QStringLiteral("buc");
        s.cantitate = 1;
        s.pretunitar = 50;
        s.contconsum = QStringLiteral("628");
        s.idcontconsum = 73;
        s.tva = tva19();
        calculServiciu(s, 1);
        x.servicii << s;
        return x;
    }

    // Saves with "Da" to every question.
    RezultatSalvare salveaza(ReceptieContabila& x)
    {
        // Five answers are queued, which is the most questions one save may ask here. Those left
        // over are cleared afterwards so that they can't answer a question of a later save; the
        // message texts stay readable through lastText().
        for (int i = 0; i < 5; ++i)
            mesaje.answer(true);
        const RezultatSalvare rez = salveazaReceptia(x, *m);
        mesaje.answers.clear();
        return rez;
    }

    // Flattens a result into one string, with ':' between columns and '|' between rows, so that a
    // whole table can be compared at once; no rows give an empty string. It reads in a transaction
    // of its own, apart from w and r. A query that can return several rows needs an order by, or
    // the comparison depends on the order they arrive in.
    QString randuri(const QString& sql)
    {
        platform::db::Transaction tr(t->db);
        platform::db::Query q(tr);
        q.setSql(sql);
        QStringList linii;
        for (q.open(); !q.eof(); q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << q.field(i).asString().trimmed();
            linii << c.join(u':');
        }
        return linii.join(u'|');
    }

    // Declared before m so that they are destroyed after it, since m is built from them.
    std::unique_ptr<platform::db::Transaction> w, r;
    std::unique_ptr<MediuReceptie> m;
    int cheie = 0;
};

} // namespace receptions::test
