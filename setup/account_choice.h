#pragma once
// The chart-of-accounts picker's protocol: the caller sets the selection code
// ModAlegerePlanConturi and shows the picker modally; the choice runs the
// code's mode, registered by the caller's area, which writes the account into
// the caller's boxes, grid rows, setters or fields.

#include <QVariant>
#include "setup/picker_modes.h"

#include <QString>
#include <functional>

namespace setup {

// One account of the picker's list, as a choice hands it back.
struct ContAles {
    int id = 0;
    QString simbol;          // DENCONT trimmed
    QString simbolStocat;    // DENCONT as stored (codes that take it untrimmed)
    QString denumire, tip;   // trimmed
    QString altTip;          // trimmed; empty for null
    QString felCont;         // trimmed
    QString sintetic;        // trimmed
    QString simbolMoneda;
    double soldId = 0, soldIc = 0, rulajPd = 0, rulajPc = 0;

    bool esteParinte() const { return felCont == QLatin1String("P"); }
    // The flag rule of the journal-note codes: partner account ("1" or "2"),
    // payment instrument ("7").
    bool contPartener() const { return altTip.contains(QLatin1Char('1')) || altTip.contains(QLatin1Char('2')); }
    bool contEfecte() const { return altTip.contains(QLatin1Char('7')); }
};

// The account of one list row, read column by column (field names of NCONT
// and SIMBOLMONEDA).
ContAles contAles(const std::function<QVariant(const QString& field)>& value);

struct AccountPickerMode {
    // A parent account is refused with "Contul ales are analitice".
    bool refuzaParinte = true;
    // The appended-rows form: every row selected in the picker that is not a
    // parent account, parents skipped without a message; the picker closes
    // even when none was written.
    bool randuriSelectate = false;
    // Writes into the caller; false when nothing was written and the picker
    // stays open.
    std::function<bool(const ContAles&)> scrie;
};

// Kept for the whole run (Services::state): the selection code and the modes.
struct AccountPicker {
    int ModAlegerePlanConturi = 0;
    PickerModes<AccountPickerMode> moduri;
};

} // namespace setup
