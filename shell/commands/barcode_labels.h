#pragma once
// The barcode label window ("TForm169", receptions) for goods another area
// lists: the caller hands its rows, the receptions area shows the window
// modally. Empty until that area registers it.

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace shell {

struct RandEticheta {
    QString idprod, denumire, codbare, furnizor, depozit;
    double cantitate = 0;
};

struct EticheteCodBare {
    std::function<void(QWidget* parinte, const QList<RandEticheta>& randuri)> arata;
};

} // namespace shell
