#pragma once
// Payment authorisations (ORDONANTARINEW): who is paid, how much and by
// when, on which request, contract and invoices; saved, changed, cloned and
// deleted from their window.

#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

namespace treasury {

struct PaymentAuthorisation {
    int id = 0;                       // 0 for a new one or a clone
    int idPartener = 0;
    QString beneficiar, codFiscal, contBancar, banca, referatNr, departament, nrContract, naturaCheltuielii, listaDocumente;
    QString respAchizitii, respCompSpec, respFinanciar;
    QDate dataEmiterii, termenPlata;  // invalid: NULL
    double suma = 0;
};

// "Introduceti beneficiarul !!!" when the beneficiary is empty.
std::optional<QString> verificaOrdonantare(const PaymentAuthorisation& o);

// The next number of a new authorisation (taken before the save's transaction).
int numarOrdonantareNoua(platform::db::Database& db, platform::db::Transaction& tr);
// Inserts (`nou`) or updates authorisation `o.id`; texts trimmed.
void salveazaOrdonantare(platform::db::Transaction& tr, const PaymentAuthorisation& o, bool nou, const QString& utilizator);
void stergeOrdonantare(platform::db::Transaction& tr, int id);

// InterogareOrdonantari.
void InterogareOrdonantari(platform::db::Query& q);
// The departments of APROVCOMP in the order read.
QStringList departamente(platform::db::Transaction& tr);

// The printed authorisation's named parameters; the company's name, fiscal
// code, address and general director as the company record holds them.
struct FirmaOrdonantare {
    QString denumire, codFiscal, adresa, directorGeneral;
};
QHash<QString, QString> parametriOrdonantare(const PaymentAuthorisation& o, const FirmaOrdonantare& firma);

} // namespace treasury
