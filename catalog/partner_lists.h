#pragma once
// The fixed lists of the partner card and register: D394 partner types, SAF-T
// partner categories, payment instruments, delivery conditions, partner
// categories and countries, and the SAF-T partner code they compose.

#include <QString>
#include <QStringList>

namespace catalog {

// The card's D394 list; TIPPARTINT is the position from 1 ("Altele" is 5).
const QStringList& partnerD394Types();
// The SAF-T list; TIPPARTSAFT is the position from 0, -1 when none.
const QStringList& partnerSaftTypes();
// The two digits at the end of a SAF-T entry ("09" for position 7); empty for -1.
QString saftTypeCode(int tipPartSaft);
// "Cod partener SAF-T": the type's code, then for the EU and non-EU VAT
// payers (01, 02) the attribute, then the fiscal code as typed.
QString CodPartenerSaft(int tipPartSaft, const QString& atribut, const QString& codFiscal);

const QStringList& paymentInstruments();   // INSTRUMENTPLATA
const QStringList& deliveryConditions();   // CONDPLATA from 0, CONDITIIPLATA
const QStringList& partnerCategories();    // INCADRARE
const QStringList& countries();            // TARA, the box also takes free text

// The register's search columns ("Optiune filtru"), in their order.
enum class PartnerSearch { Denumire, CodFiscal, Localitatea, Judetul, Adresa, ContBancar };
const QStringList& partnerSearchOptions();

} // namespace catalog
