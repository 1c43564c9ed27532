#pragma once
// The checks of a journal note before its save, in their order: the date, the
// working month, at least one line, one currency option, then line by line
// the accounts, the partners of partner accounts, the currency and its rate.
// The first failure is shown (title "Note contabile") and stops the save.

#include "ledger/note_model.h"
#include "shell/core/messages.h"

namespace ledger {

enum class Verificare {
    Trecuta,
    Refuzata,       // a message was shown
    Oprita,         // the user answered "Nu" to the rate question
};

struct RezultatVerificare {
    Verificare stare = Verificare::Trecuta;
    bool laData = false;   // the focus goes back to "Data"
};

// `luna` and `an`: the working month ("MM", "YYYY").
RezultatVerificare VerificaNota(const NotaContabila& nota, const QString& luna, const QString& an, shell::Mesaje& mesaje);

} // namespace ledger
