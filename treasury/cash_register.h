#pragma once
// The cash and bank registers (in lei and in currency): the journal lines of
// one ledger account copied, month by month, into a work table under the
// window's key (REGCASA, REGCASAVAL), the opening balance of the first month
// and the listing day by day, each day opening with the balance carried from
// the day before and closing with its totals.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/commands/currency_turnovers.h"
#include "shell/core/messages.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace treasury {

// One listed row: a balance ("Sold precedent ", "Sold final "), an entry or a day's totals.
struct RandRegistru {
    enum Fel { Sold, Inregistrare, TotalZi };
    Fel fel = Inregistrare;
    QString nrDoc;
    int nrNota = 0;
    QDate data;
    QString explicatii;
    double incasari = 0, plati = 0;
    double cursVal = 0, incasariVal = 0, platiVal = 0;   // the register in currency
    QString simbolMoneda;
    QString contCoresp, partener, referinta;
    int idDoc = 0;
    QString tipDocSir;
};

struct CerereRegistru {
    int idCont = 0;              // the register account; 0: none chosen
    QString cheie;               // the window's instance key (IDDOCGEN)
    bool numaiPerioada = false;  // "Numai perioada"; else the working month
    QDate deLa, pinaLa;          // null while the edit is empty
    QString lunaCurenta, anulCurent;
    int idLunaCurenta = 0;
};

struct RegistruCalculat {
    QList<RandRegistru> randuri;
    double sold = 0, soldVal = 0;   // final balances in lei and in currency
    QDate deLa, pinaLa;             // the period's dates as the rebuild corrected them
};

struct MediuRegistru {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    shell::Mesaje& mesaje;
};

// TForm107.RegistruCasa without the grid. Null when a message stopped it (the
// window keeps what it showed); an account 0 gives an empty listing.
std::optional<RegistruCalculat> RegistruCasa(const MediuRegistru& m, CerereRegistru c);

// TForm198.RegistruCasaVal without the grid: first the currency turnovers of
// the months (SOLDURIVALUTA, under the month-end lock that keeps the runs
// sharing RULAJECONT apart), then the rows with both amounts and balances.
std::optional<RegistruCalculat> RegistruCasaVal(const MediuRegistru& m, CerereRegistru c,
                                                const shell::RulajeValutare& rulaje, const QString& operatorNume);

// The window's rows of the work table `tabela` ("REGCASA", "REGCASAVAL") go.
void StergeRandurileRegistrului(platform::db::Transaction& wTrans, const QString& tabela, const QString& cheie);

// The opening balance of an account of type `tipCont` from its month's chart.
double SoldDeschidere(const QString& tipCont, double soldId, double soldIc, double rulajPd, double rulajPc);
// The balance after receipts and payments: "Activ" adds receipts, every other type subtracts them.
double RuleazaSold(const QString& tipCont, double sold, double incasari, double plati);
// A balance as the register shows it: ",0.00;-,0.00".
QString FormatSold(double sold);

} // namespace treasury
