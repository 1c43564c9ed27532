#pragma once
// The quick-search menu entries as the menu editor lists and saves them.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace admin {

struct IntrareMeniuKorvane {
    int id = 0;
    QString descriere, categorie, cuvinteCheie;
};

// The categories the edit panel offers (the ribbon tabs), in order.
extern const QStringList kCategoriiMeniu;
// The texts of "Optiune filtru", in order.
extern const QStringList kOptiuniFiltruMeniu;

enum class ColoanaFiltruMeniu { Denumire, Categorie, CuvinteCheie };
// The column an option text filters on; any unknown text filters on the name.
ColoanaFiltruMeniu ColoanaFiltru(const QString& optiune);

// Entries whose lowercased column begins with the lowercased, trimmed filter
// ("%" and "_" act as wildcards); a null column never matches. Ordered by ID.
QList<IntrareMeniuKorvane> InterogareMeniuKorvane(platform::db::Database& useri, platform::db::Transaction& tr,
                                                  ColoanaFiltruMeniu coloana, const QString& filtru);

enum class ModMeniu { Nou = 1, Modificare = 2 };
enum class CampMeniu { Denumire, Categorie };

struct EroareMeniu {
    QString mesaj;
    CampMeniu camp;
};

std::optional<EroareMeniu> ValidareMeniu(const IntrareMeniuKorvane& e);
// A new entry takes the next GEN_MENIUKORVANE_ID value; a modified one keeps its id.
// Texts are trimmed. Returns the entry's id; throws platform::db::DbError.
int SalveazaMeniu(platform::db::Database& useri, platform::db::Transaction& tr, ModMeniu mod, const IntrareMeniuKorvane& e);

extern const QString kMesajFaraDenumireMeniu;
extern const QString kMesajFaraCategorieMeniu;

} // namespace admin
