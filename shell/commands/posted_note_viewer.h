#pragma once
// The viewer of a posted journal note ("Note contabile", TForm149) for the
// windows of every area that show what a document posted. The journal area
// gives it when it registers its windows:
//
//   services.state<shell::VizualizareNote>().arata = ...;
//
// Until then there is no viewer (`disponibila` false: keep the button off).

#include <QDate>
#include <QString>
#include <functional>

namespace shell {

struct VizualizareNote {
    // Shows note `idJurnCont` of the journal of the date's month under `titlu`.
    std::function<void(int idJurnCont, const QDate& data, const QString& titlu)> arata;
    // Whether the viewer is on screen: registers keep it following their row.
    std::function<bool()> deschisa;

    bool disponibila() const { return static_cast<bool>(arata); }
    bool peEcran() const { return deschisa && deschisa(); }
};

} // namespace shell
