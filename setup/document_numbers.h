#pragma once
// How a document takes its number from a series, in two calls: proposeNumber
// when the document opens (nothing written) and takeNumber inside its save.
//
// A company-wide range: the number shown is only a proposal; at save the
// first free number of the range is marked in a short transaction of its own,
// committed ahead of the document's writes (a save that fails afterwards
// leaves that number allocated: a hole, never a duplicate). A per-user
// number is marked among the document's own writes.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

namespace setup {

struct DocumentNumber {
    int id = 0;               // SERIIGENERATENEW.ID
    int idSerie = 0;          // its range
    QString serie, numar;     // prefix and number text
    bool companyWide = false;
};

// Who takes the number: the document's partner and the user's full name.
struct NumberTaker {
    int idPartener = 0;
    QString partener;
    QString operatorName;
};

// A company-wide range a document of this type may take numbers from.
struct OpenRange {
    int id = 0;
    QString seria, dela, pinala;
};

// The ranges of a document type with IDUSER 0, NRCURENT below NRPINALA and not archived.
QList<OpenRange> companyRanges(platform::db::Database& db, platform::db::Transaction& tr, int idIndexDoc);

// The first free number of a company-wide range; none when it has none left.
std::optional<DocumentNumber> proposeNumber(platform::db::Database& db, platform::db::Transaction& tr, int idSerie);
// The user's first free number of the document type, whatever its range; none
// when the user has none (the document's boxes then stay editable).
std::optional<DocumentNumber> proposeUserNumber(platform::db::Database& db, platform::db::Transaction& tr, int idUser,
                                                int idIndexDoc);

// The save was refused: the range has no free number left, or the number
// taken at opening was allocated meanwhile.
class NumberRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Marks the number the document saves with. Company-wide: the range's first
// free number at this moment (it may differ from the one proposed, and
// replaces it), and the range's NRCURENT; committed at once in a transaction
// of its own on `db`. Per user: the proposed number, in `documentTr`, which
// the document commits or rolls back. Throws NumberRefused or DbError.
DocumentNumber takeNumber(platform::db::Database& db, platform::db::Transaction& documentTr,
                          const DocumentNumber& proposed, const NumberTaker& taker);

} // namespace setup
