#pragma once
// The promissory-note and cheque forms received from the bank (SERIIBO), one
// row per form number, with their states: 0 unallocated, 1 allocated, 2
// cancelled, 3 reserved, 4 cancelled and returned to the bank; and the files
// attached to the forms in general (LEG_BOSERII, documents database).

#include "platform/db/query.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QList>

namespace setup {

// Every column of the forms with the text of their state (STARE). Filter
// options: 0 "Seria", 1 "Numarul", 2 "Banca", 3 "Beneficiar"; `all` lists
// every state, otherwise only the unallocated forms.
void openForms(platform::db::Query& q, int option, const QString& filter, bool all);

struct NewForms {
    QString seria, dela, pinala, banca, tipInstrument, nrCerere;
};

enum class FormField { None, Seria, Dela, Pinala, Banca };

struct FormsRefusal {
    QString text;   // empty when the forms can be made
    FormField focus = FormField::None;
};

// The checks of "&Salveaza" (titled "Alocare serii").
FormsRefusal checkNewForms(const NewForms& f);
// One form per number from the first to the last, each padded with "0" to the
// length of the typed first number; all or none (errors titled "Dosar serii").
bool createForms(platform::db::Transaction& wTrans, shell::Mesaje& messages, const NewForms& f);

enum class FormAction {
    Unallocated,   // STATUS 0
    Allocated,     // 1
    Cancelled,     // 2
    Reserved,      // 3, only forms in state 0
    Delete,        // only forms in state 0
};
bool applyToForms(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                  FormAction action, const QList<int>& ids);
// STATUS 4 with the minutes' number and date, only on cancelled forms.
bool returnFormsToBank(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids,
                       const QString& nrProcesVerbal, const QDate& data);
bool setFormsSignature(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                       const QList<int>& ids, const QString& status);
bool setFormsInstrument(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids,
                        const QString& tip);

// A file attached to the forms in general (titled "Alocare serii").
bool attachFormsFile(platform::db::Transaction& docTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                     const QString& path, const QString& obs);
bool deleteFormsFiles(platform::db::Transaction& docTrans, shell::Mesaje& messages, const QList<int>& ids);
// The attachments of the instrument that used the form: the LEG_TREZ rows of
// the first EFECTE row whose IDSERIA is the form (none when no instrument did);
// `q` runs on the documents database.
void openInstrumentFiles(platform::db::Transaction& rTrans, platform::db::Query& q, int idSerie);

} // namespace setup
