#pragma once
// The posting proposal of a document and the rebuild of its VAT-journal rows,
// for the areas whose documents post through the posting templates without
// including the journal's own area. The journal's area fills it when it
// registers its windows:
//
//   services.state<shell::PostareDocumente>() = ledger::postareDocumente(...);

#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace shell {

// The template formula names, as the template register stores them.
namespace formula {
inline const QString FaraTva = QStringLiteral("Valoare fara TVA");
inline const QString Tva = QStringLiteral("Valoare TVA");
inline const QString CuTva = QStringLiteral("Valoare cu TVA");
inline const QString Adaos = QStringLiteral("Valoare Adaos");
inline const QString TvaNeexigibil = QStringLiteral("Valoare TVA Neexigibil");
inline const QString FaraTvaVinzare = QStringLiteral("Valoare fara TVA la vinzare");
inline const QString TvaVinzare = QStringLiteral("Valoare TVA la vinzare");
inline const QString CuTvaVinzare = QStringLiteral("Valoare  cu TVA la vinzare");   // two blanks, as stored
inline const QString Dif = QStringLiteral("Valoare dif.");
inline const QString Doc = QStringLiteral("Valoare doc.");
} // namespace formula

// One line of a document as the templates see it.
struct LiniePostare {
    QString tipOp;                 // the operation kind ("Receptie", "Servicii", ...)
    QString sursa, dest;           // the line's actual accounts
    int taxareInversa = 0;
    QHash<QString, double> sume;   // the amount of each formula name the document knows
    QStringList negative;          // the formulas whose sign the template's NEGATIV turns
    // VAT data; a line without it writes no journal column.
    bool areTva = false;
    int idJurnalBaza = 0, idJurnalTva = 0;
    QString denJurnalBaza, denJurnalTva, taxType, taxCode;
    double cota = 0, tva = 0;
    // The line's own currency value (0: computed from the amount at the rate,
    // to even cents when `valutaLaPar`); nullopt: no currency on the rows.
    std::optional<double> valInValuta;
    bool valutaLaPar = false;
    // The formulas that carry the base and the VAT journal; empty: "Valoare
    // fara TVA" and "Valoare TVA" (a sale names its own).
    QString formulaBaza, formulaTva;
    // Currency values by formula: a row of a formula listed takes that value
    // (signed as its amount), the others their amount at the rate. When set
    // it replaces `valInValuta`.
    QHash<QString, double> valute;
};

struct CererePostare {
    QString idDoc;                 // the document's temporary key (NCTEMP.IDDOC)
    QString codSablon;             // empty: any template
    std::optional<int> tvaLaIncasare = 0;   // nullopt: templates of either kind
    double curs = 1;
    int idNota = 0, nrNota = 0;    // the document's note type; 0: the template's first
    // Each line keeps its own template's note type (else the first serves all).
    bool notaPeLinie = false;
    // The templates found are recorded in the document's cache (CACHESABLOANE).
    bool inregistreazaSabloane = false;
};

struct RezultatPostare {
    bool reusit = false;           // rows proposed and none on a parent account
    int idNota = 0, nrNota = 0;    // the note type the rows took
};

// What every journal line of a posted proposal takes from the document.
struct AntetPostare {
    QString tipDoc, tipDocSir;
    QString nrDoc;
    QDate data, dataDoc;
    int idPartD = 0, idPartC = 0;
    QString observatii, referinta;
    QString moneda, simbolMoneda;
    int idDoc = 0;
    QString utilizator;
    bool pozitiaUnu = false;       // POZITIA 1 on every line instead of 1, 2, 3 ...
};

// One journal line written from the proposal, with its accounts' symbols.
struct LiniePostata {
    QString debit, credit;
    int idContD = 0, idContC = 0;
    double valoare = 0;
};

struct ArgumenteTva {
    QString tipJurnal, luna, an;
    QDate dataDoc;
    int idJurnCont = 0, idDoc = 0, idDocFact = 0, idPartener = 0;
    int tvaLaIncasare = 0, regularizare = 0, decl394 = 0;
    double cota = 0;
    int tipAchizitie = 0;
    QString tipDecl394;
    int codTipDoc = 0;
    QString tipDoc;
};

struct PostareDocumente {
    using Tr = platform::db::Transaction;
    // Replaces the document's NCTEMP rows with a fresh proposal, committed on
    // `scriere`; lines with no template stop it with the search's message.
    std::function<RezultatPostare(Tr& scriere, Tr& citire, const CererePostare&, const QList<LiniePostare>&, Mesaje&)>
        propune;
    // The proposal of `idDoc` as note `idJurnCont` of month `sufixLuna`
    // ("MMYYYY") on the caller's transaction: rows alike summed, lines
    // numbered from 1; errors reach the caller.
    std::function<QList<LiniePostata>(Tr& scriere, const QString& sufixLuna, const QString& idDoc, int idJurnCont,
                                      const AntetPostare& antet)>
        posteaza;
    // The posting's VAT-journal rows (not the customs ones) rebuilt from its journal lines.
    std::function<void(const ArgumenteTva&, Tr& citire, Tr& scriere, const QString& utilizator, Mesaje&)>
        reconstruiesteJurnalTva;
};

} // namespace shell
