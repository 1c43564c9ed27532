#pragma once
// Alerts and restrictions of partners (ATENTIONAREPARTENERI), written by the
// partner register for every selected partner at once. An alert is a plain
// insert (a partner may hold several for one place); a restriction is one row
// per partner and code. Every writer marks the partner "X" in ISCOMENTARIU.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace catalog {

// The places of an alert, CODAPLICATIE 0 ("Toate") to 10.
const QStringList& alertPlaces();

// One alert per partner for the place at `loc`; for "Toate" (0) one for every
// place, "Toate" included. Throws on a database error.
void SalveazaAtentionari(platform::db::Transaction& wTrans, const QList<int>& parteneri, int loc, const QString& text,
                         const QString& operatorName);

struct PartnerRestrictions {
    bool receptieCantitativa = false;   // code 11
    bool receptieContabila = false;     // code 12
    bool plafonVanzari = false;         // code 13, sumaVanzari
    bool plafonAchizitii = false;       // code 14, sumaAchizitii
    double sumaVanzari = 0;
    double sumaAchizitii = 0;
};

// The refusal of a ceiling without an amount; empty when the ticks may be saved.
QString restrictionRefusal(const PartnerRestrictions& r);
// Each ticked restriction written (update or insert on partner, restriction,
// code); an unticked one stays as it was. Throws on a database error.
void SalveazaRestrictii(platform::db::Transaction& wTrans, const QList<int>& parteneri, const PartnerRestrictions& r,
                        const QString& operatorName);

} // namespace catalog
