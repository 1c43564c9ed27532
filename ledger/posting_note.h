#pragma once
// A document's proposed rows (NCTEMP) become its note in the month's journal:
// rows alike in accounts, VAT journal, note type, the distinct mark, rate and
// tax columns are summed, groups summing to 0 are dropped, and each group is
// one journal line written through the journal writer. What every line of the
// note shares (number, dates, partners, kind of entry...) is the document's.

#include "ledger/journal_writer.h"

#include <QString>
#include <QVector>

namespace ledger {

struct AntetNotaDocument {
    OptiuniJurnal optiuni;   // the document's kind of entry
    // The columns every line takes from the document; the accounts, value,
    // VAT journal, note type and tax columns come from the groups.
    LinieJurnal antet;
    bool cuValuta = false;   // the document's rows carry a currency amount and rate
};

// A group as written: its accounts and summed value.
struct GrupNota {
    QString debit, credit;
    int idContD = 0, idContC = 0;
    double valoare = 0;
};

// Writes the document's note on the caller's transaction into the month
// `sufixLuna`; `idJurnCont` 0 takes a new note id. Returns the note id (0 when
// no group was left, and then no id is taken).
int ScrieNotaDocument(platform::db::Transaction& tr, const QString& sufixLuna, const QString& idDoc,
                      const AntetNotaDocument& antet, const Audit& audit, int idJurnCont = 0,
                      QVector<GrupNota>* grupuri = nullptr);

} // namespace ledger
