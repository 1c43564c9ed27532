#pragma once
// The invoice's and the immediate receipt's numbers as the window proposes
// and chooses them: the open ranges of a series list, the first free number
// of a range, the first free pre-generated number. Nothing is reserved here:
// the save checks the number is still free and marks it allocated.

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "sales/invoice.h"

#include <optional>

namespace sales {

// IDINDEXDOC of the series
enum class DocSerie { Factura = 0, Incasare = 2 };

struct NumarLiber {
    int id = 0;
    QString nr, seria;   // trimmed
};

// The ranges the series list offers (every column of SERIIDOCUMENTENEW).
void interogareSerii(platform::db::Query& q, DocSerie fel);
std::optional<NumarLiber> primulNumarLiber(platform::db::Transaction& r, int idSerie);
// The first free pre-generated number of `fel`: the user's, or anyone's without a user.
std::optional<NumarLiber> primulNumarGenerat(platform::db::Transaction& r, DocSerie fel, std::optional<int> idUser);

// ValideazaAlegereaSerie / ValideazaAlegereaSerieCasa: the number of the chosen
// range into the invoice; false (nothing changed) when the range has none free.
bool alegeSerieFactura(platform::db::Transaction& r, Factura& f, int idSerie);
bool alegeSerieIncasare(platform::db::Transaction& r, Factura& f, int idSerie);
// Genereaza nr document: only on a new invoice.
bool genereazaNumarDocument(platform::db::Transaction& r, Factura& f);

// Checking "Incasare factura": false (the box stays unchecked) while the total
// with VAT is 0; otherwise the amounts, the date, the explanation, the user's
// receipt number and the cash account of the treasury rule 7.
bool pregatesteIncasare(platform::db::Transaction& r, Factura& f, double totalCuTva, double totalValuta, int idUtilizator,
                        const QDate& azi);

// "Suma in valuta" into "Suma in RON": x100 rounded half to even (the other
// way is valoareInValutaCreanta).
double sumaIncasareInRon(double valuta, double curs);

// The receipt number chosen from a range, marked allocated inside the save's unit.
void marcheazaNumarIncasareDinSerie(platform::db::Transaction& tr, const Factura& f, const QString& utilizator);

} // namespace sales

namespace sales {

// "Cont casa /banca" left with a new symbol: an analytic account of the
// working month's chart becomes the receipt's account; otherwise the message
// to show (the caller puts the previous symbol back). An empty text clears it.
std::optional<QString> schimbaContIncasare(platform::db::Transaction& r, const QString& tabelaConturi, Factura& f,
                                           const QString& simbol);
// "Nr. nota contabila" left with a value: the note type of that number, or 0 and 0.
void schimbaNotaIncasare(platform::db::Transaction& r, Factura& f, double nr);
// "Cod categorie": a receipts category by its code (case ignored); its code
// and name, or empty ones and id 0.
std::pair<QString, QString> schimbaCategorieIncasare(platform::db::Transaction& r, Factura& f, const QString& cod);

} // namespace sales
