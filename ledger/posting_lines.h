#pragma once
// A found posting template applied to one document line: its lines become the
// document's proposed journal rows (NCTEMP). Which amount each formula name
// means is the document's own: it hands a formula provider with the line.

#include "ledger/posting_search.h"
#include "shell/commands/document_posting.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace ledger {

// The formula names the documents recognise.
namespace formula {
using namespace shell::formula;
} // namespace formula

// The VAT data of a document line (documents with VAT only).
struct TvaLinie {
    int idJurnalBaza = 0;
    QString denJurnalBaza;
    int idJurnalTva = 0;
    QString denJurnalTva;
    QString taxType, taxCode;
    double cota = 0;
    double tva = 0;        // the line's VAT, the tax amount of a base line
};

// One line of a document as the template sees it.
struct LinieDocument {
    QString sursa, dest;   // the line's actual accounts for the kind's two roles
    // The amount a formula name means for this line; nullopt when the document
    // does not recognise the name (the amount is then 0).
    std::function<std::optional<double>(const QString& formula)> suma;
    // The amounts whose sign NEGATIV turns.
    QStringList negative = {formula::FaraTva, formula::Tva, formula::Dif};
    std::optional<TvaLinie> tva;
    // The reception's currency: the line's own currency value (0: none) and
    // the document's rate.
    std::optional<double> valInValuta;
    double curs = 0;
    // The formulas that carry the base and the VAT journal (a sale names its own).
    QString formulaBaza = formula::FaraTva, formulaTva = formula::Tva;
};

// One line of a template with its note type's number.
struct LinieSablon {
    int pozitia = 0;
    QString debit, credit, formula;
    bool distinct = false, negativ = false;
    int idNota = 0, nrNota = 0;
    QString taxDebitCredit;
    int faraJurnal = 0;    // null counts as 0
};

// One proposed journal row (a row of NCTEMP).
struct RandPropus {
    QString debit, credit;
    double valoare = 0;
    int idContD = 0, idContC = 0;
    int idJurnal = 0;
    QString denJurnal;
    bool distinct = false;
    int idNota = 0, nrNota = 0;
    double valInValuta = 0, cursValutar = 0;
    QString taxType, taxCode;
    double cotaTva = 0, taxAmount = 0;
    QString taxDebitCredit;
};

class AplicareSablon {
public:
    explicit AplicareSablon(platform::db::Transaction& tr);

    // The template's lines whose note type exists in NOMNOTE (a template
    // without a note type has none); read once per template.
    const QVector<LinieSablon>& Liniile(int idSablon);

    // EfectuareNotaContabilaPeLinie without the write: one row per template
    // line whose amount is not 0. `idNotaDocument` not 0 replaces the
    // template's note type (a reception with its own note type).
    QVector<RandPropus> EfectuareNotaContabilaPeLinie(const SablonGasit& sablon, const LinieDocument& linie,
                                                     int idNotaDocument = 0, int nrNotaDocument = 0);

private:
    int idCont(const QString& simbol);

    platform::db::Transaction& tr_;
    QHash<int, QVector<LinieSablon>> linii_;
    QHash<QString, int> conturi_;
};

// The document's proposed rows: its own deleted first ("delete from nctemp
// where iddoc=:param"), then the new ones, on the caller's transaction.
void StergeNcTemp(platform::db::Transaction& tr, const QString& idDoc);
void ScrieNcTemp(platform::db::Transaction& tr, const QString& idDoc, const QVector<RandPropus>& randuri);

} // namespace ledger
