#pragma once
// Taltrap (instance altrap): the general journal register with its carried-forward
// line, debtors and unpaid suppliers, recipes, posting templates, sales by item.

#include "shell/reports/report_modules.h"

namespace shell {

class Taltrap : public ModulRapoarte {
public:
    Taltrap();

protected:
    void InregistreazaFunctii(platform::report::Report& raport) override;

private:
    bool sumarTiparit_ = false;
};

// "Report pagina 3:" on page 4: the page whose total is carried forward.
QString CaptieReport(int pagina);

} // namespace shell
