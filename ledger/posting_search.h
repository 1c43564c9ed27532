#pragma once
// Finding the posting template (SABLOANE) of a document line: by its two
// actual accounts, the operation kind and the keys the document adds. A
// document looks in its own cache of choices (CACHESABLOANE) first, then
// searches the templates in one of two orders, and may record what it found.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

namespace ledger {

// The keys a document adds to every template query and to its cache query.
struct CheiSablon {
    std::optional<int> tvaLaIncasare;   // the document's "TVA la incasare" (1/0)
    std::optional<int> taxareInversa;   // the line's reverse charge (reception only)
    QString codSablon;                  // the code the document asked for; empty: none
};

enum class OrdineCautare {
    AmbeleConturi,   // exact, first-character check, destination first, source first
    SursaIntai,      // the source alone first, then the destination with it
};

struct SablonGasit {
    int idSablon = 0;
    QString vSursa, vDest;   // the template's SURSA and DEST that matched (patterns included)
};

// One step of the ladder: a trailing "*" comes off, then the last character
// becomes "*". 371.01 gives 371.0*, then 371.*, ... 3*, "*" and the empty text.
QString GeneralizeazaCont(const QString& cont);

// The failure every document shows when no template serves its line.
void MesajFaraSablon(shell::Mesaje& mesaje);

class CautareSablon {
public:
    // `tipOp` is the operation kind's name ("Receptie", "Vinzari", ...).
    CautareSablon(platform::db::Transaction& tr, const QString& tipOp, CheiSablon chei);
    ~CautareSablon();

    // CautaInBazaDeDate: the document's earlier choice for these two accounts,
    // known already in this search or read from CACHESABLOANE.
    std::optional<SablonGasit> CautaInBazaDeDate(const QString& sursa, const QString& dest, const QString& idDoc);
    // A choice the document records: known at once to this search, written
    // to CACHESABLOANE by SalveazaAlegerile.
    void Inregistreaza(const QString& idDoc, const QString& sursa, const QString& dest, const SablonGasit& s);
    // The recorded choices not yet written, as SalveazaCacheSablon writes a
    // row, all in one transaction on `trCache` (a commit per line would cost
    // more than the search it saves). False when the write failed (rolled back).
    bool SalveazaAlegerile(platform::db::Transaction& trCache);
    // CautaSablon without its message: the template the search order finds.
    std::optional<SablonGasit> CautaSablon(const QString& sursa, const QString& dest, OrdineCautare ordine);

    // How many template queries the last search ran (for tests).
    int interogari() const { return interogari_; }

private:
    bool sabloane(std::unique_ptr<platform::db::Query>& q, const QString& conditie, const QString& sursa,
                  const std::optional<QString>& dest);
    std::optional<SablonGasit> exact(const QString& s, const QString& d);
    bool existaSursa(const QString& s);
    bool preVerificare(const QString& sursa, const QString& dest);
    std::optional<SablonGasit> ambeleConturi(const QString& sursa, const QString& dest);
    std::optional<SablonGasit> sursaIntai(const QString& sursa, const QString& dest);
    void legaCheile(platform::db::Query& q) const;
    QString conditiiChei() const;

    platform::db::Transaction& tr_;
    QString tipOp_;
    CheiSablon chei_;
    std::unique_ptr<platform::db::Query> exact_, sursa_, pre_, cache_;
    int interogari_ = 0;
    struct Alegere {
        QString idDoc, sursa, dest;
        SablonGasit sablon;
    };
    static QString cheie(const QString& idDoc, const QString& sursa, const QString& dest);
    QHash<QString, SablonGasit> alese_;
    QVector<Alegere> deScris_;
};

// A document's whole lookup for one line: its cache, then the search; when
// nothing is found the failure message is shown. With `inregistreaza` a found
// template is recorded (Inregistreaza; the document then writes its choices
// with SalveazaAlegerile); the reception looks in the cache but records nothing.
struct CerereSablon {
    QString idDoc;                 // the document's temporary key
    QString sursa, dest;           // the line's actual accounts
    OrdineCautare ordine = OrdineCautare::AmbeleConturi;
    bool inregistreaza = true;
};
std::optional<SablonGasit> GasesteSablon(CautareSablon& cautare, const CerereSablon& cerere, shell::Mesaje& mesaje);

// "delete from cachesabloane where iddoc=:param": when the document closes
// or before a batch generation.
void StergeCacheSabloane(platform::db::Transaction& tr, const QString& idDoc);

} // namespace ledger
