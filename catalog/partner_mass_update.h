#pragma once
// The register's mass updates: one or a few columns of every selected partner
// (or bank account) set in one transaction, all or nothing. Each member of the
// family is a PartnerUpdate built by one of the functions below.

#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace catalog {

struct PartnerUpdate {
    QString table;        // PARTENERI by IDPARTENER, PBCONT by ID
    QString assignments;  // "COL = :V, ..." (the program's own text)
    QVariantMap values;   // the parameters of `assignments`
    QString onlyWhere;    // rows skipped unless this holds; empty for all
};

// "Categorie partener SAF-T": TIPPARTSAFT and CODSAFT from the category's code,
// the EU and non-EU VAT payers (1, 2) with ATRIBUT and only where it is set.
PartnerUpdate saftCategoryUpdate(int tipPartSaft);
// One PARTENERI column set to a value (a null QVariant writes null).
PartnerUpdate partnerColumnUpdate(const QString& column, const QVariant& value);
// A whole number of days, halves to the even number (12.5 -> 12, 13.5 -> 14).
PartnerUpdate partnerDaysUpdate(const QString& column, double days);
// "Aplica tip partener Declaratia 394 ...": position in partnerD394RegisterTypes().
PartnerUpdate d394TypeUpdate(int position);
PartnerUpdate countyUpdate(const QString& codJudet, const QString& judet, const QString& codJudetRom);
PartnerUpdate deliveryConditionsUpdate(int position, double limitaCredit);
// The bank accounts' columns: BLOCAT 1/0, OBS.
PartnerUpdate bankAccountUpdate(const QString& column, const QVariant& value);

// The register's D394 list (six types, "Persoane fizice" fifth).
const QStringList& partnerD394RegisterTypes();

// Runs the update for each key in order; throws on the first database error.
void AplicaSelectiei(platform::db::Transaction& wTrans, const QList<int>& keys, const PartnerUpdate& u);

} // namespace catalog
