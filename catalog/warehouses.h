#pragma once
// Warehouses (GESTIONAR). A warehouse is a partner: its key IDGESTIONAR is the
// IDPARTENER of the partner chosen in the partner register, never a number of
// its own, so the stock journal and the transfers use it as a partner id.
// Row 0 stands for "no warehouse" and is never listed, changed or deleted; an
// archived warehouse is listed only when archived ones are asked for. A user
// sees the warehouses granted to him in PERMISIUNI_GESTIUNI, unless he holds
// the right to see them all (operation 1215).

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QList>
#include <QString>
#include <optional>

namespace catalog {

// The operation of the right to every warehouse.
inline constexpr int kToateGestiunile = 1215;

// The fields of "Depozit/gestiune noua" (TForm173).
struct WarehouseFields {
    int idGestionar = 0;          // the partner's id; 0 while none is chosen
    QString denumire;
    QString cod;
    bool stocSocietate = false;   // ISGEST "T"
    bool arhivat = false;
};

struct WarehouseList {
    QString search;                   // the name starts with it (any case); "%" and "_" work as in LIKE
    bool arhivate = false;            // archived warehouses too
    std::optional<int> doarAleUserului;   // only the warehouses granted to this user
};

// Every column of the warehouses of the list, by name, and STOCSOCIETATE (1 when ISGEST is "T").
void openWarehouseList(platform::db::Query& q, const WarehouseList& list);

// The save of TForm173: a new warehouse (modificare 0) or a change of the
// warehouse idGestionar. The checks are shown under "Depozit/gestiune noua";
// nothing is written unless it returns true.
bool SalveazaGestiune(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int modificare, const WarehouseFields& f);

// Asks, then deletes the warehouse with its grants; one that other rows use
// (stock, documents, accounts) is refused and stays. True when deleted.
bool StergeGestiune(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idGestionar, const QString& denumire);

// Grants `gestiuni` to the user `idUser` (-1: none chosen; his name kept beside); those granted
// already stay as they are. True when written.
bool AcordaGestiuni(platform::db::Transaction& wTr, shell::Mesaje& mesaje, int idUser, const QString& numeOperator,
                    const QList<int>& gestiuni);

} // namespace catalog
