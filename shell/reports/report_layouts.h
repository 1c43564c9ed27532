#pragma once
// The report layouts the program carries, embedded as ":/reports/<module>/<name>.json".

namespace shell {

// Registers the embedded layouts. A static library keeps them only when this is called.
void initReportLayouts();

} // namespace shell
