#pragma once
// The printed cash and bank registers ("RegCasa", "RegCasaVal" of the document-layout holder), carried by this area.

namespace treasury {

// Makes the layouts reachable under ":/reports/"; call once before printing.
void IncarcaMachetele();

} // namespace treasury
