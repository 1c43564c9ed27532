/*
 * Renders the chosen invoices to PDF one after another and attaches each file to its invoice. An
 * invoice passes through preparation, naming, writing and attaching, with a database transaction
 * of its own for the last step. The first naming, writing or attaching failure fills `eroare` and
 * returns at once, with `fisiere` telling how many were finished before it.
 */
#include "sales/batch_pdf.h"

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/files/attachments.h"
#include "sales/efactura_sending.h"
#include "sales/invoice_attachments.h"
#include "shell/core/error_texts.h"

#include <QDir>

namespace sales {

RezultatLotPdf genereazaPdfLot(MediuTiparire& m, platform::db::Database& dbDoc, const QList<int>& facturi, int indexModel,
                               const QString& folder) {
    RezultatLotPdf rezultat;
    for (int idDoc : facturi) {
        std::unique_ptr<FacturaPregatita> f = pregatesteFactura(m, idDoc, indexModel);
        // An invoice that could not be prepared is passed over like an export one: it is not
        // counted and sets no error.
        if (!f || f->date.text("EXPORT") == QLatin1String("T")) continue;
        const QString nume = numeFisierSigur(numeFisierLot(f->date));
        // An empty name must stop here, because filePath would otherwise yield the folder itself
        // as the file to write.
        if (nume.isEmpty()) {
            rezultat.eroare = QStringLiteral("Numarul facturii nu poate fi nume de fisier: ") + f->date.text("NRDOC");
            return rezultat;
        }
        const QString cale = QDir(folder).filePath(nume);
        QString eroare;
        if (!scriePdf(*f, cale, &eroare)) {
            rezultat.eroare = eroare;
            return rezultat;
        }
        // Opened per invoice, so earlier attachments are already committed when a later one fails:
        // if the third of five fails, two stay stored and `fisiere` is 2.
        platform::db::Transaction w(dbDoc);
        try {
            ataseazaFisierFactura(w, idDoc, cale, QStringLiteral("Factura"), m.ctx.NumePrenumeUtilizator);
            w.commit();
        } catch (const platform::files::AttachmentError& e) {
            // The failure may have come at a point where no transaction is active, hence the test
            // before rolling back. This handler stands first so that an attachment failure keeps
            // its own message, while others go through MesajEroareServer.
            if (w.inTransaction()) w.rollback();
            rezultat.eroare = e.message();
            return rezultat;
        } catch (const std::exception& e) {
            if (w.inTransaction()) w.rollback();
            rezultat.eroare = shell::MesajEroareServer(e);
            return rezultat;
        }
        // Reached after the commit, so a file written but not attached is not counted.
        ++rezultat.fisiere;
    }
    return rezultat;
}

}  // namespace sales
