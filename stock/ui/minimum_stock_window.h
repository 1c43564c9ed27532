#pragma once
// TForm151 "Situatie stoc minim": the items below their minimum stock and how
// much to buy or make to refill them up to their maximum.

#include "stock/ui/level_stock_window.h"

class QAction;

namespace stock {

class TForm151 : public LevelStockWindow {
    Q_OBJECT
public:
    explicit TForm151(shell::Services& services);

    // "Genereaza necesar de achizitii ...": the selected rows to a new purchase need
    void Genereazanecesardeachizitii1Click();

    QAction* Genereazanecesardeachizitii1;
    QAction* Lansezacomenzideproductie1;

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace stock
