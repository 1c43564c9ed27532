#pragma once
// A company in November 2024 with a bank account on 5121, the customers'
// account 4111, a commission account 627, a transfer account 581, an expense
// account 658, and open receivables of partner 1 (Alfa SRL) with partial
// payments: the ground of the incoming payment orders' tests.

#include "admin/tests/month_fixture.h"
#include "ledger/tests/document_journal_service.h"
#include "shell/core/write_pattern.h"
#include "treasury/incoming_order_save.h"

namespace treasury::test {

class OrderFixture : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        w = std::make_unique<platform::db::Transaction>(t->db);
        r = std::make_unique<platform::db::Transaction>(t->db);
        // the accounts in the chart and in the month's chart the journal points to
        const auto cont = [](const char* tabela, int id, const char* simbol) {
            return QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                                  "values (%2, '%3', '%3', 5, 51, 0, 0, 1)").arg(QLatin1String(tabela)).arg(id).arg(QLatin1String(simbol));
        };
        QStringList conturi;
        for (const char* tabela : {"NCONT", "NCONT112024"})
            for (const auto& [id, simbol] : {std::pair{30, "5121"}, {40, "627"}, {50, "581"}, {60, "658"}})
                conturi << cont(tabela, id, simbol);
        admin::test::runAll(t->db, conturi);
        admin::test::runAll(t->db, {
            QStringLiteral("update or insert into CONTCLASIFICARE (IDCLASIF, SIMBOLC) values (0, '-') matching (IDCLASIF)"),
            QStringLiteral("update or insert into CONTGESTIUNI (IDGESTIUNE, SIMBOL) values (0, '-') matching (IDGESTIUNE)"),
            QStringLiteral("insert into CONTURIBANCARE (IDCONT, CODBANCA, CONT, BANCA, IDCONTCONTABIL, PLATA, INCASARE, IDNOTA, NRNOTA) "
                           "values (5, 'BT', 'RO49BTRL0000', 'Banca Transilvania', 30, 'Credit', 'Debit', 1, 1)"),
            // open receivables of Alfa SRL: 1001 and 1002 untouched, 1003 half paid, 1004 settled, 1005 a credit note
            factura(101, "1001", "2024-11-02", "2024-11-20", 1000),
            factura(102, "1002", "2024-11-01", "2024-11-10", 500),
            factura(103, "1003", "2024-11-03", "2024-11-30", 800),
            factura(104, "1004", "2024-11-04", "2024-11-30", 300),
            factura(105, "1005", "2024-11-05", "2024-11-30", -50),
            plata(103, 400, 0), plata(104, 300, 0),
            // in EUR: 1201 of 200 EUR (995.28 lei)
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, TOTAL, VALINVALUTA, CURSVALUTAR, "
                           "SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, IDCONT) values "
                           "(201, '1201', '2024-11-02', '2024-11-25', 995.28, 200, 4.9764, 'EUR', 'De incasat', 1, 20)"),
            // another partner's item and a payable of Alfa: never offered to Alfa's receipts
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, "
                           "IDCONT) values (301, '1001', '2024-11-02', 700, 140, 'RON', 'De incasat', 2, 20)"),
            QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, TOTAL, VALINVALUTA, SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, "
                           "IDCONT) values (302, '9001', '2024-11-02', 700, 140, 'RON', 'De plata', 1, 10)"),
        });
    }

    static QString factura(int id, const char* nr, const char* data, const char* scadenta, double total)
    {
        return QStringLiteral("insert into DOCUMENTE (IDDOC, NRDOC, DATA, DATASCADENTEI, TOTAL, VALINVALUTA, CURSVALUTAR, "
                              "SIMBOLMONEDA, FELDOCUMENT, IDPARTENER, IDCONT) values (%1, '%2', '%3', '%4', %5, %6, 5, 'RON', "
                              "'De incasat', 1, 20)")
            .arg(id).arg(QLatin1String(nr), QLatin1String(data), QLatin1String(scadenta))
            .arg(total).arg(total / 5);
    }

    // An earlier settlement by another treasury document (id 900).
    static QString plata(int iddocfact, double suma, double valuta)
    {
        return QStringLiteral("insert into PTREZORERIE (IDDOC, IDDOCFACT, IDPARTENER, SUMA, VALINVALUTA, IDDOCTREZ, DATA, "
                              "TIPDOC, FELDOC) values (-1, %1, 1, %2, %3, 900, '2024-11-05', 'Ordin de plata de incasat', "
                              "'Incasare')").arg(iddocfact).arg(suma).arg(valuta);
    }

    // A new order of Alfa SRL in lei on 5121 / 4111, ready to save.
    IncomingOrder ordinNou(double suma)
    {
        IncomingOrder o;
        o.nrDoc = QStringLiteral("77");
        o.data = QDate(2024, 11, 15);
        o.sumaRon = suma;
        o.sumaValuta = suma;
        o.idPartener = 1;
        o.platitor = QStringLiteral("Alfa SRL");
        o.codFiscal = QStringLiteral("RO1");
        o.contBancar = QStringLiteral("RO49BTRL0000");
        o.banca = QStringLiteral("Banca Transilvania");
        o.idContBancar = 5;
        o.idNota = 1;
        o.idContDebit = 30;
        o.contDebit = QStringLiteral("5121");
        o.idContCredit = 20;
        o.contCredit = QStringLiteral("4111");
        o.numeMoneda = QStringLiteral("Lei");
        o.reprezentand = QStringLiteral("contravaloare facturi");
        o.genereazaNota = true;
        return o;
    }

    AllocationLine linie(int iddocfact, double curent, double curentval = 0)
    {
        AllocationLine l;
        l.iddocfact = iddocfact;
        l.idpart = 1;
        l.nrdoc = QString::number(iddocfact);
        l.datadoc = QDate(2024, 11, 2);
        l.factCont = QStringLiteral("4111");
        l.curent = curent;
        l.curentval = curentval != 0 ? curentval : curent;
        return l;
    }

    // The save as the window runs it: one transaction, then the steps after it.
    bool salveaza(IncomingOrder& o)
    {
        ContextSalvare c{t->db, *w, *r, QStringLiteral("11"), QStringLiteral("2024"), QStringLiteral("Ion Pop"),
                         QStringLiteral("statie"), 0, jurnal, mesaje};
        if (!shell::ScrieInBazaServer(*w, mesaje, QStringLiteral("Ordine de plata/incasare"), [&] { scrieOrdinIncasare(o, c); }))
            return false;
        dupaSalvareOrdinIncasare(o, c);
        return true;
    }

    // An open item's lei and currency remainders today.
    QString rest(int iddoc)
    {
        return scalar(QStringLiteral("select (TOTALDOCUMENT - TOTALINCASATPLATIT) || ' ' || (TOTALDOCVAL - REZOLVATVAL) "
                                     "from INTEROGARE_TREZORERIE1(current_date) where IDDOC = %1").arg(iddoc));
    }

    std::unique_ptr<platform::db::Transaction> w, r;
    shell::JurnalDocumente jurnal = ledger::test::jurnalDocumente();
};

} // namespace treasury::test
