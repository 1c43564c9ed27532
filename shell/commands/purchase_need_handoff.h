#pragma once
// Where the minimum-stock window (TForm151, stock) hands the lines of a new
// purchase need: the area that owns the need window (TForm209) fills the
// function when it registers its windows,
//
//   services.state<shell::NecesarDinStocMinim>().deschideNecesarNou = ...;
//
// and until then the command stays disabled. The need window (created or
// reused) is set up as a new need with the rate, appends the lines in order,
// filling each line's acquisition type and available stock itself, and shows.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace shell {

struct LinieNecesarStocMinim {
    QString pozitia;   // the row's place in the selection, from "1"
    QString idprod, denumire, codintern, um, calitatematerial;
    double cantitate = 0;
    // the item's default supplier price; without one the prices stay 0 and the supplier empty
    bool pretImplicit = false;
    double pretunitar = 0, preteuro = 0, pretperkg = 0, preteuroperkg = 0, pretimplicit = 0;
    int idfurnizor = 0;
    QString furnizor;
    std::optional<double> discount;
    std::optional<int> termenPlata;
    QString instrumentPlata;
    bool pretCuOperator = false;   // a non-zero unit price: the user and the time go with it
    std::optional<double> valoare, valeuro;
};

struct NecesarDinStocMinim {
    std::function<void(double cursEuro, const QList<LinieNecesarStocMinim>& linii)> deschideNecesarNou;
};

} // namespace shell
