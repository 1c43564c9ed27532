/*
 * Prepares a test database for invoices and offers three steps that derived tests run in order:
 * factura() builds the header, adaugaMarfa() finds the item's lots, prices them and appends them
 * as lines, and salveaza() runs the real save on the result. The steps pass one Factura along and
 * share the database behind t and the scripted message box mesaje. Each step opens its own
 * transactions, so none stays open between them. Ids from the seeded rows are repeated as literals
 * in the helpers, so a change in one place has to be made in the other.
 */
#pragma once
// A company in November 2024 with a client, a warehouse, one item in two lots
// (3 at 10.00, received first, and 5 at 12.00), the 19% delivery VAT code, a
// sale template (stock 371 to client 4111) and the invoice series FV with the
// free numbers 101 to 103 (the VAT code's journals are the reference journals 1 and 2); an invoice ready for its lines.

#include "admin/tests/month_fixture.h"
#include "ledger/tests/document_journal_service.h"
#include "ledger/tests/document_posting_service.h"
#include "treasury/tests/open_items_service.h"
#include "sales/invoice_save.h"
#include "sales/line_values.h"
#include "sales/lot_lines.h"
#include "sales/vat_codes.h"

namespace sales::test {

class InvoiceFixture : public admin::test::MonthFixture {
protected:
    void SetUp() override
    {
        MonthFixture::SetUp();
        // Built here and not in a member initializer like partide and jurnal, because it takes the
        // database, which is used only after the base SetUp has run.
        postare = ledger::test::postareDocumente(t->db);
        // The rows refer to one another by id: both lots sit in warehouse 3 on account 30 (371),
        // and the three PSABLOANE rows belong to template 1. In CONTGEST the id and the symbol are
        // easily confused: id 901 carries symbol 921, while symbol 901 has id 902.
        admin::test::runAll(t->db, {
            QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE) values (3, 'Depozit central')"),
            QStringLiteral("insert into GESTIONAR (IDGESTIONAR, DENUMIRE, ARHIVAT) values (3, 'Depozit central', 0)"),
            QStringLiteral("insert into UM (IDUM, DENUMIRE) values (901, 'buc')"),
            QStringLiteral("insert into PRODUSE (IDPROD, DENUMIRE, IDUM) values ('MARFA1', 'Marfa unu', 901)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (30, '371', 'Marfuri', 3, 37, 0, 'F', 0, 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (40, '707', 'Venituri marfuri', 7, 70, 0, 'F', 0, 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (50, '4427', 'TVA colectata', 4, 44, 0, 'F', 0, 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (60, '607', 'Cheltuieli marfuri', 6, 60, 0, 'F', 0, 1)"),
            QStringLiteral("insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, PRETUNITAR, IDGESTCONT, IDUM, "
                           "CODBARE) values (101, 'MARFA1', 1, 3, 3, '2024-10-01', 10, 30, 901, 'L1')"),
            QStringLiteral("insert into INART (ID, IDPROD, IDINDEX, CANTITATE, IDGESTIONAR, DATA, PRETUNITAR, IDGESTCONT, IDUM, "
                           "CODBARE) values (102, 'MARFA1', 2, 5, 3, '2024-10-15', 12, 30, 901, 'L2')"),
            QStringLiteral("insert into TVALIVRARI (ID, CODTAXA, CODSAF, TAXTYPE, CODEFACTURA, COTATVA, IDBAZA, IDTVA) "
                           "values (9001, 'TVA19', '310301', '300', 'S', 19, 1, 2)"),
            QStringLiteral("insert into SABLOANE (IDSABLON, SURSA, DEST, TIPOP, TVALAINCASARE) values (1, '37*', '4111', 'Vinzari', 0)"),
            QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA, TAXDEBITCREDIT) "
                           "values (1, 1, '4111', '707', 'Valoare fara TVA la vinzare', 1, 'Credit')"),
            QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                           "values (1, 2, '4111', '4427', 'Valoare TVA la vinzare', 1)"),
            QStringLiteral("insert into PSABLOANE (IDSABLON, POZITIA, DEBIT, CREDIT, FORMULA, IDNOTA) "
                           "values (1, 3, '607', '37*', 'Valoare fara TVA', 1)"),
            QStringLiteral("insert into NCONT (IDCONT, DENCONT, DENUMIRE, CLASA, GRUPA, PARINTE, FELCONT, NRANALITIC, NIVEL) "
                           "values (70, '5311', 'Casa in lei', 5, 53, 0, 'F', 0, 1)"),
            QStringLiteral("insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (901, '921', 'Costuri neincorporabile')"),
            QStringLiteral("insert into CONTGEST (IDCONT, SIMBOL, DENUMIRE) values (902, '901', 'Decontari interne')"),
            QStringLiteral("insert into SERIIDOCUMENTENEW (ID, SERIA, TIPDOCUMENT, NRCURENT) values (1, 'FV', 'Factura', 100)"),
        });
        // Each string packs the first four values, so the first one expands to (30, '371', 3, 37,
        // 0, 0, 1). Ids and symbols must agree with the NCONT rows above, as this is the table for
        // month 11 of 2024.
        for (const char* cont : {"30, '371', 3, 37", "40, '707', 7, 70", "50, '4427', 4, 44", "60, '607', 6, 60", "70, '5311', 5, 53"})
            t->exec(QStringLiteral("insert into NCONT112024 (IDCONT, DENCONT, CLASA, GRUPA, PARINTE, NRANALITIC, NIVEL) "
                                   "values (%1, 0, 0, 1)").arg(QLatin1String(cont)));
        // i = 0, 1, 2 gives ids 10 to 12 with numbers 101 to 103, which follow NRCURENT 100 of
        // series 1.
        for (int i = 0; i < 3; ++i)
            t->exec(QStringLiteral("insert into SERIIGENERATENEW (ID, ID_SERIE, SERIE, NRSERIE) values (%1, 1, 'FV', '%2')")
                        .arg(10 + i).arg(101 + i));
    }

    // A new invoice to client 1 on 15 November 2024, numbered from the series.
    Factura factura(const QString& tmp = QStringLiteral("T1"))
    {
        Factura f;
        f.idDocTmp = tmp;
        f.idPartener = 1;
        f.client = f.cumparator = QStringLiteral("Alfa SRL");
        f.idContClient = 20;
        f.contClient = QStringLiteral("4111");
        f.idGestiune = 3;
        f.data = f.dataDoc = QDate(2024, 11, 15);
        f.modIncasare = QStringLiteral("Transfer bancar");
        f.idSerieFactura = 1;
        f.nrDinSerie = true;
        // A fixed number: a second invoice from this helper carries 101 again unless the caller
        // changes it.
        f.nrDocument = QStringLiteral("101");
        f.seria = QStringLiteral("FV");
        platform::db::Transaction r(t->db);
        // The code is stored as TVA19 but asked for in lower case with blanks around it, so every
        // invoice built here also relies on the lookup ignoring both.
        f.tvaImplicit = *codTvaLivrare(r, QStringLiteral(" tva19 "));
        return f;
    }

    // The item's lines for `cantitate`, each priced at `pret` lei without VAT.
    void adaugaMarfa(Factura& f, double cantitate, double pret)
    {
        platform::db::Transaction r(t->db), w(t->db);
        // One call can append several lines, because the lots split the quantity: 6 units give 3
        // from lot 101 and 3 of the 5 in lot 102.
        RezultatCautare rez = CautaDupaCodArticol(
            r, w, QStringLiteral("MARFA1"), cantitate, {f.idGestiune, f.idDoc, f.idDocTmp}, int(f.linii.size()),
            [&f] {
                LinieMarfa l;
                l.tva = f.tvaImplicit;
                return l;
            },
            mesaje);
        for (LinieMarfa& l : rez.linii) {
            // For an invoice in another currency `pret` is taken as the price in that currency,
            // not in lei; the rate goes along in both cases.
            if (f.moneda == QLatin1String("RON"))
                editeazaValoare(l, CelulaValoare::PretFaraTva, pret, f.curs);
            else
                editeazaValoare(l, CelulaValoare::PretValuta, pret, f.curs);
            f.linii << l;
        }
        r.commit();
    }

    // The real save with every question answered "Da".
    bool salveaza(Factura& f, platform::db::Database* db = nullptr)
    {
        platform::db::Database& d = db ? *db : t->db;
        // Eight answers are queued without knowing how many questions the save will ask.
        for (int i = 0; i < 8; ++i)
            mesaje.answer(true);
        platform::db::Transaction w(d), r(d);
        // Month 11 and year 2024 have to match the invoice date set in factura(). The last pair
        // holds CONTGEST ids, not symbols.
        MediuSalvare m{d, w, r, mesaje, QStringLiteral("Ion Pop"), QStringLiteral("STATIE"), QStringLiteral("11"),
                       QStringLiteral("2024"), postare, partide, jurnal, {901, 902}};
        const bool ok = salveazaFactura(f, m);
        // Drops the unused answers so that they cannot reply to a later question. Answers queued
        // by the test itself go too, so a test that needs a "Nu" has to call salveazaFactura
        // directly.
        mesaje.answers.clear();
        return ok;
    }

    shell::PostareDocumente postare;
    shell::PartideDeschise partide = treasury::test::partideDeschise();
    shell::JurnalDocumente jurnal = ledger::test::jurnalDocumente();
};

} // namespace sales::test
