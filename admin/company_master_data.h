#pragma once
// The company's master data (DATEFIRMA, one row in the business database):
// the rows the "Date firma ..." window shows, their load and their save.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace admin {

enum class TipCampFirma {
    Text,       // empty text = no value (null)
    Numar,      // floating-point number, never empty (null shows 0)
    Intreg,     // integer, never empty (null shows 0)
    BifaTF,     // "T" / "F"
    Bifa01,     // 1 / 0
    Lista,      // one of a fixed list
};

struct CampDateFirma {
    QString coloana;
    QString eticheta;
    TipCampFirma tip = TipCampFirma::Text;
    QString parinte;           // column of the row it hangs under; empty at the top
    int zecimale = 0;          // TipCampFirma::Numar
    QStringList lista;         // TipCampFirma::Lista
};

// The 68 rows, top to bottom.
const QList<CampDateFirma>& CampuriDateFirma();

// The forms of organisation (the new-company list); the master data list adds
// the empty value at its end.
const QStringList& FormeOrganizare();
const QStringList& FormeJuridice();
// What a list shows for a stored form: "Societate cu raspundere limitata (SRL)"
// for "SocietateCuRaspundereLimitata"; an unknown code shows as it is.
QString DenumireForma(const QString& cod);

// Values by column: QString for texts and lists, double for Numar, int for
// Intreg, bool for the two check boxes.
using ValoriDateFirma = QHash<QString, QVariant>;

// The row (texts of null columns empty, numbers of null columns 0); an empty
// table gives empty texts and zeros.
ValoriDateFirma CitesteDateFirma(platform::db::Database& db, platform::db::Transaction& tr);

// The first required row left blank: its message; nullopt when the data may be saved.
std::optional<QString> ValideazaDateFirma(const ValoriDateFirma& v);

// Updates every DATEFIRMA row with the values (no validation; throws DbError).
void SalveazaDateFirma(platform::db::Database& db, platform::db::Transaction& tr, const ValoriDateFirma& v);

} // namespace admin
