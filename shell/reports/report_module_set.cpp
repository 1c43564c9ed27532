/*
 * Constructs the six modules that add no code of their own: each hands the base class a class
 * name, an instance name and a fixed list of report names. The instance name and a report name
 * together select the embedded layout, so both must match its path. A name left out of the list is
 * refused by Raport even when its layout exists.
 */
#include "shell/reports/report_module_set.h"

namespace shell {

Trp::Trp()
    : ModulRapoarte(QStringLiteral("Trp"), QStringLiteral("rp"),
                    {"rcentamort", "rmflun", "rcentmf", "rnecesar", "rjurnalin", "rfisacost", "rcalculatie",
                     "rcalcsintetica", "rmas"})
{
}

Trp1::Trp1()
    : ModulRapoarte(QStringLiteral("Trp1"), QStringLiteral("rp1"),
                    {"rlistainv", "rcasate", "robinv1", "robinvrep", "rfisaobv", "robvnotain", "rcasare",
                     "robinvretur", "robvnotaies", "rlistainv2", "rcasatemfix", "rlistainvmf"})
{
}

Tj::Tj()
    : ModulRapoarte(QStringLiteral("Tj"), QStringLiteral("j"),
                    {"rcentintrari", "rcenttrans", "rcentbon", "rcentcons", "rcentvinz", "rcentstoc", "rgestper",
                     "rdiv"})
{
}

Trdoc::Trdoc()
    : ModulRapoarte(QStringLiteral("Trdoc"), QStringLiteral("rdoc"),
                    {"rcnc1", "rvalcnc", "rreptot", "rpart", "rserii", "rpartadr", "rop", "ropbrd", "rbrom",
                     "rtrans", "rcentboncons"})
{
}

// rcenttrans and rcentcons are also in Tj; the instance name ("rpn" against "j") keeps the layouts
// apart.
Trpn::Trpn()
    : ModulRapoarte(QStringLiteral("Trpn"), QStringLiteral("rpn"),
                    {"rlista", "rcenttrans", "rcentpred", "rcentcons", "rlista40"})
{
}

Ttipizate::Ttipizate()
    : ModulRapoarte(QStringLiteral("Ttipizate"), QStringLiteral("tipizate"),
                    {"ordindeplasare", "ordindeplasareEng", "chitanta", "rreferat"})
{
}

} // namespace shell
