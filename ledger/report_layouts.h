#pragma once
// The journal's own printed layouts (the account sheet, "FisaCont" of the
// document-layout holder), carried by this area.

namespace ledger {

// Makes the layouts reachable under ":/reports/"; call once before printing.
void IncarcaMachetele();

} // namespace ledger
