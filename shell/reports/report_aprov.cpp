/*
 * Supplies the price-difference figures of the rpreturi report. One hook writes the formatted
 * amount into the printed item and the other hands over the plain number; both go through the same
 * line calculation, so they cannot drift apart.
 */
#include "shell/reports/report_aprov.h"

#include "platform/report/display_format.h"

namespace shell {

namespace {

double diferentaLinie(const platform::report::Record& r)
{
    return ValoareDiferentaPret(r.value(QStringLiteral("cantitate")).toDouble(),
                                r.value(QStringLiteral("pretvechi")).toDouble(),
                                r.value(QStringLiteral("pretnou")).toDouble());
}

} // namespace

Taprov::Taprov()
    : ModulRapoarte(QStringLiteral("Taprov"), QStringLiteral("aprov"),
                    {"rcentin", "rcentout", "rserii", "rprodcom", "rpreturi", "rcodb", "rcodb40", "rcodb10", "rjust",
                     "rjustnew"})
{
}

// Negative when the price drops: 10 pieces going from 5.00 to 4.50 give -5.00.
double ValoareDiferentaPret(double cantitate, double pretVechi, double pretNou)
{
    return cantitate * (pretNou - pretVechi);
}

void Taprov::InregistreazaFunctii(platform::report::Report& raport)
{
    if (raport.name() != QLatin1String("rpreturi"))
        return;
    raport.registerHook(QStringLiteral("valoareDiferenta"), [](platform::report::HookContext& c) {
        c.item->text = platform::report::formatNumber(diferentaLinie(c.record), QStringLiteral("#,0.00;-#,0.00"));
    });
    // Passes the unformatted number, so a sum over it is not affected by the two-decimal display.
    raport.registerHook(QStringLiteral("valoareDiferentaSuma"),
                        [](platform::report::HookContext& c) { c.value = diferentaLinie(c.record); });
}

} // namespace shell
