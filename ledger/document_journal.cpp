/*
 * Copies each row handed over by the shell into a ledger journal line and adds it under one
 * idJurnCont through a single writer, inside the caller's transaction.
 */
#include "ledger/document_journal.h"

#include "ledger/journal_writer.h"

namespace ledger {

void scrieJurnalDocument(platform::db::Transaction& scriere, const QString& sufixLuna, const QString& tipDoc,
                         const QString& tipDocSir, int idJurnCont, const QList<shell::RandJurnalDocument>& linii,
                         const QString& utilizator)
{
    ScriitorJurnal scriitor(scriere, sufixLuna, {tipDoc, tipDocSir, QStringLiteral("F"), NumerotarePozitii::DeLaUnu});
    for (const shell::RandJurnalDocument& r : linii) {
        LinieJurnal l;
        l.idNota = r.idNota;
        l.nrDoc = r.nrDoc;
        l.data = r.data;
        // The row has one date, which serves as both posting and document date.
        l.dataDoc = r.data;
        l.idContD = r.idContD;
        l.idContC = r.idContC;
        l.valoare = r.valoare;
        l.idPartD = r.idPartD;
        l.idPartC = r.idPartC;
        l.observatii = r.observatii;
        l.moneda = r.moneda;
        l.simbolMoneda = r.simbolMoneda;
        l.valInValuta = r.valInValuta;
        l.cursVal = r.cursVal;
        l.referinta = r.referinta;
        l.idDoc = r.idDoc;
        Audit audit;
        audit.utilizator = utilizator;
        // Rows count positions from 1 while the writer takes an index from 0, so position 3 goes
        // in as 2.
        scriitor.adauga(idJurnCont, r.pozitia - 1, l, audit);
    }
}

} // namespace ledger
