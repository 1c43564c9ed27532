/*
 * Fills a ContAles through a callback that returns one column's value, so the reader does not
 * depend on where the row comes from.
 */
#include "setup/account_choice.h"

namespace setup {

ContAles contAles(const std::function<QVariant(const QString& field)>& value)
{
    const auto text = [&](const char* c) { return value(QString::fromLatin1(c)).toString(); };
    const auto number = [&](const char* c) { return value(QString::fromLatin1(c)).toDouble(); };
    ContAles c;
    c.id = value(QStringLiteral("IDCONT")).toInt();
    // Both forms are kept: a stored "401  " stays as it is in simbolStocat and becomes "401" in
    // simbol.
    c.simbolStocat = text("DENCONT");
    c.simbol = c.simbolStocat.trimmed();
    c.denumire = text("DENUMIRE").trimmed();
    c.tip = text("TIPCONT").trimmed();
    c.altTip = text("ALTTIP").trimmed();
    c.felCont = text("FELCONT").trimmed();
    c.sintetic = text("SINTETIC").trimmed();
    c.simbolMoneda = text("SIMBOLMONEDA").trimmed();
    // A null amount converts to 0.
    c.soldId = number("SOLDID");
    c.soldIc = number("SOLDIC");
    c.rulajPd = number("RULAJPD");
    c.rulajPc = number("RULAJPC");
    return c;
}

} // namespace setup
