#pragma once
// The partner picker's modes: one number per caller field or grid column of
// another window, each row saying which window opens it, which area owns that
// window, what the choice writes there and whether the caller's area has
// registered its handler yet ("activ"). A caller's area turns its rows on when
// it registers them (shell pickers, "TForm68"); a test holds the two together.

#include <QString>
#include <vector>

namespace catalog {

struct PartnerPickerModeRow {
    int mod = 0;
    QString fereastra;   // the caller's window class
    QString zona;        // the area folder that owns it
    bool activ = false;  // its handler is registered
    QString apelant;     // its caption and the control that opens the picker
    QString predare;     // what a choice writes into it
};

// The rows of partner_picker_modes.tsv, by mode.
const std::vector<PartnerPickerModeRow>& partnerPickerModes();

} // namespace catalog
