/*
 * Seeds a sales database with invoices ready to print and gives the print tests two helpers. SetUp
 * runs the base fixture first, then inserts headers, goods lines built by linie and one service
 * row. The header totals are typed in by hand to match those rows, so a changed quantity or price
 * needs its header changed too. A test passes mediu an open transaction to get the printing
 * environment, and reads the finished document back with texte.
 */
#pragma once
// Two issued invoices of client Alfa (1) written straight into the tables: 101
// (series FV) with MARFA1 from two lots at one price and a service line, and 102
// (no series) with one goods line; a documents database for the attachments.

#include "platform/report/report.h"
#include "sales/invoice_print.h"
#include "sales/tests/invoice_fixture.h"

#include <QTemporaryDir>

namespace sales::test {

class InvoicePrintFixture : public InvoiceFixture {
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        // Invoice 501 has 2 + 3 units at 20 lei, which is 100, plus the service at 120, so VALFTVA
        // is 220; VAT is 19 + 22.8 = 41.8 and the total 261.8. Invoice 502 has 2 units: 40, 7.6
        // and 47.6. The client card holds another account than header 501, so a test can tell
        // which one was printed.
        admin::test::runAll(t->db, {
            QStringLiteral("update PRODUSE set DENTIPARIBIL = 'Marfa unu', DENUMIREENGLEZA = 'Goods one' where IDPROD = 'MARFA1'"),
            QStringLiteral("update PARTENERI set ATRIBUT = 'RO', CODFISC = '123456', ADRESAEMAIL = 'alfa@example.ro', "
                           "CONTBANCAR = 'RO11BBBB', BANCA = 'Banca Y' where IDPARTENER = 1"),
            QStringLiteral("insert into DOCIES (IDDOC, NRDOC, SERIADOC, IDCLIENT, CUMPARATOR, DATA, DATADOC, SEDIU, CONTUL, "
                           "BANCA, CODFISCAL, MONEDA, CURSVAL, COTATVA, VALFTVA, VALTVA, VALCTVA, OBS, OPERATOR) values "
                           "(501, '101', 'FV', 1, 'Alfa SRL', '2024-11-15', '2024-11-15', 'Str. Lunga 1', 'RO49AAAA', "
                           "'Banca X', '123456', 'RON', 1, 19, 220, 41.8, 261.8, 'Livrare', 'Ion Pop')"),
            QStringLiteral("insert into DOCIES (IDDOC, NRDOC, IDCLIENT, CUMPARATOR, DATA, DATADOC, MONEDA, CURSVAL, COTATVA, "
                           "VALFTVA, VALTVA, VALCTVA, EXPORT) values (502, '102', 1, 'Alfa SRL', '2024-11-16', '2024-11-16', "
                           "'RON', 1, 19, 40, 7.6, 47.6, 'F')"),
            linie(601, 101, 501, 2, "L1"),
            linie(602, 102, 501, 3, "L2"),
            linie(603, 102, 502, 2, "L2"),
            QStringLiteral("insert into IESSERVICII (ID, IDDOC, DENUMIRE, UM, CANTITATE, PRETUNITAR, VALOARE, VALTVA, VALCTVA, "
                           "IDINDEXCOMCLIENT) values (701, 501, 'Transport', 'km', 1, 120, 120, 22.8, 142.8, 0)"),
        });
        ctx.DataFirma.denumire = QStringLiteral("Firma Mea SRL");
        ctx.DataFirma.capitals = 200;
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
    }

    // A goods line of `cantitate` at 20.00 lei without VAT.
    static QString linie(int id, int lot, int idDoc, double cantitate, const char* codBare)
    {
        // The amounts follow from the quantity at 19% VAT: 2 units give 40 net, 7.6 VAT and 47.6
        // in all. The unit price is written as a literal in the SQL, so it must change together
        // with the three factors.
        return QStringLiteral("insert into OUTART (ID, IDINDEX, IDDOC, IDPROD, CANTITATE, PREVINZFTVA, VALOAREVINZ, "
                              "VALTVAVINZ, VALCTVAVINZ, CODBARE, IDGESTIONAR) values (%1, %2, %3, 'MARFA1', %4, 20, %5, %6, %7, "
                              "'%8', 3)")
            .arg(id).arg(lot).arg(idDoc).arg(cantitate).arg(20 * cantitate).arg(3.8 * cantitate).arg(23.8 * cantitate)
            .arg(QLatin1String(codBare));
    }

    MediuTiparire mediu(platform::db::Transaction& tr, const OptiuniTiparire& o = {})
    {
        // The time is fixed at 10:00, so what is printed from it does not depend on when the test
        // runs.
        return MediuTiparire{tr, ctx, o, {QColor(0xea, 0xea, 0xea), QFont()}, nullptr, QTime(10, 0)};
    }
};

// Texts printed by an item, page after page.
inline QStringList texte(const platform::report::Document& doc, const QString& item)
{
    // An item that printed nothing gives an empty list, and one printed several times gives one
    // entry for each time.
    QStringList out;
    for (const auto& page : doc.pages)
        for (const auto& op : page.ops)
            if (op.kind == platform::report::DrawOp::Text && op.item == item) out << op.text;
    return out;
}

} // namespace sales::test
