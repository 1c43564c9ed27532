#pragma once
// Two plain carriers shared by many windows: an item's stock and reserved
// quantity, and a document's management-accounting choice.

#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <QString>
#include <memory>

namespace shell {

class TValStoc {
public:
    double Stoc = 0.0;
    double Rezervat = 0.0;

    void SeteazaStoc(double valoare) { Stoc = valoare; }
    void SeteazaRezervat(double valoare) { Rezervat = valoare; }

    // The item's stock for procurement (INTEROGARESTOCURIAPROVIZ2); 0 when the
    // procedure returns no row. Database errors reach the caller.
    static std::unique_ptr<TValStoc> InterogareStoc(platform::db::Database& db, platform::db::Transaction& tr, const QString& idProd);
};

// Filled by the cost-centre, classification and management-account pickers;
// read by the document when it builds its lines.
class TContGestiune {
public:
    QString DenCont;
    int IdClasif = 0;
    QString SimbolClasif;
    QString DenGest;
    QString IdProd;
    QString Clasificare;
    int IdCont = 0;
    QString SimbolCont;
    int IdGest = 0;
    QString DenProdus;
    QString SimbolGest;

    void SeteazaDenCont(const QString& v) { DenCont = v; }
    void SeteazaIdClasif(int v) { IdClasif = v; }
    void SeteazaSimbolClasif(const QString& v) { SimbolClasif = v; }
    void SeteazaDenGest(const QString& v) { DenGest = v; }
    void SeteazaIdProd(const QString& v) { IdProd = v; }
    void SeteazaClasificare(const QString& v) { Clasificare = v; }
    void SeteazaIdCont(int v) { IdCont = v; }
    void SeteazaSimbolCont(const QString& v) { SimbolCont = v; }
    void SeteazaIdGest(int v) { IdGest = v; }
    void SeteazaDenProdus(const QString& v) { DenProdus = v; }
    void SeteazaSimbolGest(const QString& v) { SimbolGest = v; }
};

} // namespace shell
