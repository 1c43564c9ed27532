#pragma once
// Where the partner item-code import (TForm577, catalog) hands its rows when a
// price calculation or a purchase need opened it: the area that owns each of
// those windows fills its function when it registers its windows,
//
//   services.state<shell::PredareImportCoduri>().catreCalculatie = ...;
//
// and until then "Salveaza" of those kinds does nothing.

#include <QList>
#include <QString>
#include <functional>

namespace shell {

struct RandPredareImportCoduri {
    QString idProd, denumire, um, codIntern, calitate, furnizor, grupa, bazaPret;
    double cantitate = 0, pretRon = 0, pretEur = 0, pretRonKg = 0, pretEurKg = 0, valRon = 0, valEur = 0, masa = 0;
    int idFurnizor = 0;
};

struct PredareImportCoduri {
    // kind 1: the price calculation's materials, replaced; `client` is the import's "Client" text
    std::function<void(const QString& client, double curs, const QList<RandPredareImportCoduri>& randuri)> catreCalculatie;
    // kind 2: the purchase need's lines, appended
    std::function<void(const QList<RandPredareImportCoduri>& randuri)> catreNecesar;
};

} // namespace shell
