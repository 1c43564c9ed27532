/*
 * Turns spreadsheet rows into invoice records and ties the records to the database. citesteFoaie
 * fills the list row by row, with dataCelula and faraAtributRo cleaning the cells;
 * marcheazaRanduri then adds the invoice and partner ids by read queries. adaugaClientFoaie serves
 * a record still without a partner after that marking, and is the one function here that writes to
 * the database. The list is the shared state: an idPart or idDoc of 0 means nothing was found.
 */
#include "sales/invoice_sheet_import_read.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "platform/files/workbook.h"
#include "sales/invoice_exchange_common.h"
#include "sales/invoice_exchange_numbers.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"

#include <QDateTime>

namespace sales {

QDate dataCelula(const QString& text) {
    const QString t = text.trimmed();
    // Whatever follows the first space is cut off, so "2024-11-15 00:00:00" is read as
    // "2024-11-15". The first pattern that gives a valid date wins.
    for (const char* f : {"yyyy-MM-dd", "d.M.yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t.left(t.indexOf(u' ') < 0 ? t.size() : t.indexOf(u' ')), QLatin1String(f));
        if (d.isValid()) return d;
    }
    return {};
}

QString faraAtributRo(const QString& cod) {
    // The first "ro" is removed wherever it stands, not just at the start: "RO123" gives "123",
    // and "RO 123" gives " 123" with the space kept.
    const int i = cod.indexOf(QLatin1String("ro"), 0, Qt::CaseInsensitive);
    return i < 0 ? cod : QString(cod).remove(i, 2);
}

void citesteFoaie(platform::files::Worksheet& foaie, const ColoaneFoaie& c, int primulRand, QList<RandFacturaFoaie>& out,
                  const std::function<void()>& dupaRand) {
    // a cell the row does not reach: empty, where the value is optional
    auto optional = [&](int r, int col) {
        try {
            return foaie.cell(r, col).trimmed();
        } catch (const platform::files::SpreadsheetError&) {
            return QString();
        }
    };
    // primulRand counts from 1 and the sheet rows from 0, so 2 starts at index 1; the max keeps 0
    // from turning into a negative index.
    for (int r = std::max(0, primulRand - 1); r < foaie.rowCount(); ++r) {
        RandFacturaFoaie f;
        // Numbering goes on from the last record, so a list that ends at 7 gets 8 next, even when
        // earlier records were deleted.
        f.nr = out.isEmpty() ? 1 : out.last().nr + 1;
        f.nrDoc = foaie.cell(r, c.nrDoc).trimmed();
        f.data = dataCelula(optional(r, c.data));
        f.client = optional(r, c.client);
        f.codFiscal = faraAtributRo(optional(r, c.codFiscal));
        f.articol = foaie.cell(r, c.articol).trimmed();
        f.um = foaie.cell(r, c.um).trimmed();
        f.serieDoc = optional(r, c.serie);
        f.obs = optional(r, c.obs);
        f.cant = citesteNumarSchimb(optional(r, c.cantitate));
        f.pret = citesteNumarSchimb(optional(r, c.pret));
        f.valFtva = citesteNumarSchimb(optional(r, c.valFtva));
        f.tva = citesteNumarSchimb(optional(r, c.valTva));
        f.gest = optional(r, c.gestiune);
        // Appended once the whole row is read: a row whose required cell raises an error leaves no
        // half-filled record.
        out << f;
        dupaRand();
    }
}

void marcheazaRanduri(platform::db::Transaction& rTr, QList<RandFacturaFoaie>& randuri, const std::function<void(int)>& dupaRand) {
    platform::db::Query q(rTr);
    QString nrAnterior, clientAnterior;
    bool factura = false, gasit = false;
    int idDoc = 0, idPart = 0;
    for (int i = 0; i < randuri.size(); ++i) {
        RandFacturaFoaie& r = randuri[i];
        // The i == 0 test forces the first lookup, since an empty number would compare equal to
        // the still empty nrAnterior.
        if (i == 0 || r.nrDoc != nrAnterior) {
            q.setSql(QStringLiteral("select first 1 IDDOC from DOCIES where lower(NRDOC) = :nr"));
            q.set("nr", r.nrDoc.trimmed().toLower());
            q.open();
            factura = !q.eof();
            idDoc = factura ? q["IDDOC"].asInt() : 0;
            q.close();
        }
        if (i == 0 || r.client != clientAnterior) {
            const QString cod = r.codFiscal.trimmed();
            gasit = false;
            idPart = 0;
            if (!cod.isEmpty()) {   // an empty code would match any partner
                q.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where CODFISC containing :cod"));
                q.set("cod", cod);
                q.open();
                gasit = !q.eof();
                idPart = gasit ? q["IDPARTENER"].asInt() : 0;
                q.close();
            }
        }
        r.isFactura = factura;
        r.idDoc = idDoc;
        r.isGasit = gasit;
        r.idPart = idPart;
        nrAnterior = r.nrDoc;
        clientAnterior = r.client;
        dupaRand(i);
    }
}

int adaugaClientFoaie(platform::db::Database& db, platform::db::Transaction& wTr, const QString& utilizator,
                      QList<RandFacturaFoaie>& randuri, int rand) {
    const RandFacturaFoaie r = randuri.at(rand);
    const QDateTime acum = QDateTime::currentDateTime();
    int id = 0;
    try {
        shell::IncepeTranzactie(wTr, true);
        id = shell::UrmatoareaValoareGenerator(QStringLiteral("GIDPARTENER"), db, wTr, 1);
        platform::db::ColumnValues v{
            {"IDPARTENER", id}, {"CODFISC", r.codFiscal}, {"DENUMIRE", r.client}, {"DEN394", r.client}, {"PERSFIZICA", 0},
            {"TIPPARTINT", 2}, {"TIPPARTSIR", QStringLiteral("Neinregistrate in scopuri de TVA in Romania")},
            {"INCADRARE", QStringLiteral("Import")}, {"OPERATOR", utilizator}, {"DATA", acum.date()}, {"ORA", acum.time()}};
        for (const char* c : {"LOCALITATEA", "JUDET", "REGISTRUCOMERTULUI", "ADRESA", "CODJUDET", "ATRIBUT", "CONTBANCAR", "BANCA"})
            v << std::pair{QString::fromLatin1(c), QVariant(QString(""))};
        platform::db::insertRow(wTr, QStringLiteral("PARTENERI"), v + coloaneClientNou());
        shell::CommitTranzactie(wTr, false);
    } catch (...) {
        // The error may come before the transaction has started or after it has ended, hence the
        // test. The rethrow skips the marking below.
        if (wTr.inTransaction()) shell::RollbackTranzactie(wTr, false);
        throw;
    }
    // Reached only after the commit, so no record points to a partner that was rolled back.
    for (RandFacturaFoaie& x : randuri)
        if (x.codFiscal == r.codFiscal) {
            x.isGasit = true;
            x.idPart = id;
        }
    return id;
}

}  // namespace sales
