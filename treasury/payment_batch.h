#pragma once
// Payment batches: orders of one currency paid from one bank account, saved
// together, approved, rejected one by one, closed and transmitted; their
// list and their orders as the register shows them.

#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace treasury {

extern const QString kPropusInBorderou;   // "Propus in borderou"

// One row of the entry window's order grid.
struct BatchOrder {
    int idDoc = 0;
    QString nrOp, furnizor, lucrare;
    QDate data;
    double suma = 0;          // in the batch currency
    QVariant obs;             // "Alte observatii"; null leaves the column null
};

struct PaymentBatch {
    int modificare = 0;       // SeteazaModificare
    int idBorderou = 0;       // SeteazaIdBorderou
    QString dataText;         // the date box as typed
    QDate data;
    QVariant moneda;          // null when none is chosen
    int idContBancar = 0;
    QList<BatchOrder> ordine;
};

enum class CampBorderou { Nimic, Data, ContBancar, Moneda };

// The save's checks in order: the message and where the focus goes.
std::optional<std::pair<QString, CampBorderou>> verificaBorderou(const PaymentBatch& b);

// The proposed number of a new batch: the generator's value plus one, nothing taken.
int propunereNrBorderou(platform::db::Database& db, platform::db::Transaction& tr);

// TForm984's save in the caller's transaction; a new batch takes its number.
// An order already put in another batch stops the save (DbError with the reason).
void salveazaBorderou(platform::db::Database& db, platform::db::Transaction& tr, PaymentBatch& b, const QString& utilizator,
                      int* ultimulOrdin = nullptr);

// The register's refusals of "&Modifica" and "&Sterge" for a batch in that state.
std::optional<QString> refuzModificareBorderou(bool inchis, bool aprobat);
std::optional<QString> refuzStergereBorderou(bool inchis, bool aprobat);

void stergeBorderou(platform::db::Transaction& tr, int idBorderou);
void inchideBorderou(platform::db::Transaction& tr, int idBorderou, bool inchis);
// "Borderou aprobat ...": the batch and its orders not rejected, one log row each.
void aprobaBorderou(platform::db::Transaction& tr, int idBorderou, const QString& utilizator);
void dezaprobaBorderou(platform::db::Transaction& tr, int idBorderou);
// The batch closed and transmitted, after its spreadsheet was made.
void marcheazaTransmis(platform::db::Transaction& tr, int idBorderou);

// An order of a batch as "Respinge OP" and "Revoca respingere OP" log it.
struct BatchOrderStatus {
    int idDoc = 0;
    QString beneficiar, moneda;
    double suma = 0;
};
// New status `status` ("Respins", "Propus in borderou") and its log row for each order.
void schimbaStatusOrdine(platform::db::Transaction& tr, int idBorderou, const QList<BatchOrderStatus>& ordine,
                         const QString& status, const QString& utilizator);

enum class OptiuneFiltruBorderou { CodBorderou, CodContBancar, Banca };
// TForm985.InterogareBorderou and InterogarePozBorderou.
void InterogareBorderou(platform::db::Query& q, OptiuneFiltruBorderou optiune, const QString& filtru);
void InterogarePozBorderou(platform::db::Query& q, int idBorderou);

// An order's amount in its batch: the currency amount unless it is in lei.
double sumaInBorderou(const QString& simbolMoneda, double valoare, double valInValuta);

} // namespace treasury
