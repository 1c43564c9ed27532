#pragma once
// The register of incoming payment orders: its list, the hand-over of one
// order to the entry window (modify, clone, reversal) and the delete.

#include "platform/db/query.h"
#include "treasury/incoming_order.h"
#include "treasury/incoming_order_checks.h"

namespace treasury {

// "Optiune filtru", in the combo's order.
enum class OptiuneFiltruOP { NrOrdin, Partener, Banca, ContBeneficiar, BancaBeneficiar, Explicatii, Saptamina };

struct FiltruOPuri {
    OptiuneFiltruOP optiune = OptiuneFiltruOP::NrOrdin;
    QString text;
    bool toateLunile = false;
    QString luna, an;   // the working month
    QString tipOrdin = kTipOrdinIncasare;   // the kind of order listed
    QString simbolMonedaBorderou;           // when set: only orders in this currency in no batch
};

// interogareOPuri: the orders, one row each, by their id.
void interogareOPuri(platform::db::Query& q, const FiltruOPuri& f);

// The register's list for one order (the hand-over's source row).
void randulOrdinului(platform::db::Query& q, int idDoc);

enum class Predare { Modificare, Clonare, Stornare };

// The order `idDoc` as the entry window receives it.
IncomingOrder incarcaOrdinIncasare(platform::db::Transaction& tr, int idDoc, Predare varianta);

// The allocations of a treasury document with the other documents' settled
// amounts on the same open items, in line order.
QList<AllocationLine> alocarileOrdinului(platform::db::Transaction& tr, int idDoc);

// The works of the settled invoices' positions with the largest value without
// VAT; 0 when there is none.
int obiectivulDinFacturi(platform::db::Transaction& tr, int idDoc);
void seteazaObiectivul(platform::db::Transaction& tr, int idDoc, int idLucrare);

// The block family of the register: each selected order stamped with the
// user, today and now.
enum class Stampila { Blocare, Deblocare, Verificare, AnulareVerificare };
void stampileazaOrdine(platform::db::Transaction& tr, const QList<int>& idDocs, Stampila stampila, const QString& utilizator);

// One row of the register's percentage split over treasury categories.
struct ProcentCategorie {
    int idCategorie = 0;
    QString cod, denumire;
    double procent = 0;
};

// The split's checks, the first failure's title and text. The percentages
// must total 100 to the hundredth: a sum of doubles is rarely exactly 100.
std::optional<EroareOrdin> verificaProcente(const QList<ProcentCategorie>& procente);
// Replaces the whole split of each order (its commission row too) by the
// percentages, each share rounded by itself; the rows record the order's kind
// and the operation (receipts or payments).
void aplicaRepartizareProcentuala(platform::db::Transaction& tr, const QList<IncomingOrder>& ordine,
                                  const QList<ProcentCategorie>& procente, const QString& utilizator,
                                  const QString& tipOrdin = kTipOrdinIncasare,
                                  const QString& tipOperatiune = QStringLiteral("Incasari"));

// "Verifica repartizarea pe categorii....": the codes of the order's split,
// each followed by ";".
QString codurileRepartizarii(platform::db::Transaction& tr, int idDoc);

// "&Sterge": the order and everything its save wrote, on `tr` (the caller commits).
void stergeOrdinIncasare(platform::db::Transaction& tr, const QString& sufixLuna, int idDoc, int idJurnCont, bool dividend);

} // namespace treasury
