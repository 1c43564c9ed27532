#pragma once
// The viewer of the journal lines a document would post ("Note contabile",
// TForm85: its NCTEMP rows under its temporary key), for the document windows
// of every area. The accounting setup gives it when it registers its windows:
//
//   services.state<shell::NoteDocument>().arata = ...;
//
// Until then there is none (keep the command off).

#include <QString>
#include <functional>

namespace shell {

struct NoteDocument {
    // Shows the proposed rows of the document's temporary key, modally.
    std::function<void(const QString& idDocTmp)> arata;
};

} // namespace shell
