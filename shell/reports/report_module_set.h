#pragma once
// The report modules the program creates at start-up, by class and instance name.

#include "shell/reports/report_altrap.h"
#include "shell/reports/report_aprov.h"
#include "shell/reports/report_bl.h"
#include "shell/reports/report_modules.h"
#include "shell/reports/report_r.h"
#include "shell/reports/report_rsal.h"
#include "shell/reports/report_rv.h"

#include <array>

namespace shell {

// Modules whose only code is the row numbering every layout does by itself.
class Trp : public ModulRapoarte {
public:
    Trp();
};
class Trp1 : public ModulRapoarte {
public:
    Trp1();
};
class Tj : public ModulRapoarte {
public:
    Tj();
};
class Trdoc : public ModulRapoarte {
public:
    Trdoc();
};
class Trpn : public ModulRapoarte {
public:
    Trpn();
};
class Ttipizate : public ModulRapoarte {
public:
    Ttipizate();
};

struct ModuleRapoarte {
    Tr r;
    Tbl bl;
    Trp rp;
    Trp1 rp1;
    Tj j;
    Taltrap altrap;
    Trdoc rdoc;
    Taprov aprov;
    Trpn rpn;
    Ttipizate tipizate;
    Trsal rsal;
    Trv rv;

    std::array<ModulRapoarte*, 12> Toate()
    {
        return {&r, &bl, &rp, &rp1, &j, &altrap, &rdoc, &aprov, &rpn, &tipizate, &rsal, &rv};
    }
};

} // namespace shell
