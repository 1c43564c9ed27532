/*
 * Decides what the timesheets print for each day and switches report columns between two sources.
 * The timesheet mode has no member of its own: SeteazaPontajOficial writes it into a label of
 * rpontaj, and the day hook reads it back for both timesheets. Set the mode and ZileLibere before
 * printing, since the hook looks at them for each cell.
 */
#include "shell/reports/report_rsal.h"

#include "platform/report/display_format.h"

namespace shell {

Trsal::Trsal()
    : ModulRapoarte(QStringLiteral("Trsal"), QStringLiteral("rsal"),
                    {"rstatplata", "rstatplatatichete", "rstatplatasupl", "rstatplatatichetenew", "rstatplatanew",
                     "rstatplatasuplnew", "statcentraliz", "rstatcentralizsupli", "rstatcentralizsuplinew",
                     "statcentraliznew", "rpontaj", "rpontajf", "rConcedii1", "ravansuri", "ravanscard", "rconcedii",
                     "rco", "rasig", "rintreruperi", "rcentcontributii"})
{
}

QString TextCodAbsenta(int cod)
{
    static const char* const texte[] = {"Co", "Bo", "M", "I", "N", "L", "So", "Cc"};
    // Code 25 is "Co" and 32 is "Cc". The order of the table is the coding, so its length and the
    // range test must change together.
    return cod >= 25 && cod <= 32 ? QLatin1String(texte[cod - 25]) : QString();
}

QString TextZiPontaj(const QVariant& valoare, bool oficial, double norma, bool ziLibera)
{
    // Tested first, so in official mode a non-working day hides even an absence code.
    if (oficial && ziLibera)
        return QStringLiteral("  ");
    if (valoare.isNull() || !valoare.isValid())
        return {};
    const double v = valoare.toDouble();
    // Only whole values can be codes: 26 gives "Bo", while 7.5 goes straight on to the hours.
    if (v == static_cast<int>(v)) {
        const QString cod = TextCodAbsenta(static_cast<int>(v));
        if (!cod.isEmpty())
            return cod;
    }
    // With a norm of 8, 10 hours print as 8 in official mode and as 10 otherwise; values from 24
    // up are not cut.
    if (oficial && v < 24 && v > norma)
        return platform::report::formatNumber(norma, QStringLiteral("#.##"));
    return platform::report::formatNumber(v, QStringLiteral("#.##"));
}

QString TitluPontaj(const QString& luna, const QString& an)
{
    return QStringLiteral("Pontaj luna %1 anul %2").arg(luna, an);
}

void Trsal::SeteazaPontajOficial(bool oficial)
{
    platform::report::Report& pontaj = Raport(QStringLiteral("rpontaj"));
    pontaj.setText(QStringLiteral("ppLabel100"), oficial ? QStringLiteral("1") : QStringLiteral("0"));
    const QString ore = oficial ? QStringLiteral("normaoficiala") : QStringLiteral("totalore");
    pontaj.setField(QStringLiteral("TOTALORE"), ore);
    // An empty field name detaches the overtime column in official mode; full mode attaches it
    // again. The two timesheets name this column differently.
    pontaj.setField(QStringLiteral("ORESUPLIMENTARE"), oficial ? QString() : QStringLiteral("ORESUPLIMENTARE"));
    platform::report::Report& pontajf = Raport(QStringLiteral("rpontajf"));
    pontajf.setField(QStringLiteral("TOTALORE"), ore);
    pontajf.setField(QStringLiteral("ORESUPL100"), oficial ? QString() : QStringLiteral("ORESUPL100"));
}

bool Trsal::PontajOficial()
{
    return Raport(QStringLiteral("rpontaj")).item(QStringLiteral("ppLabel100")).text == QLatin1String("1");
}

void Trsal::ComutaColoanaAcord(platform::report::Report& raport, bool diferenta)
{
    // Items keep their SUMEACORD names whichever field they show, so the switch can be reversed.
    // The column and both its sums must change together to agree.
    const QString camp = diferenta ? QStringLiteral("diferenta") : QStringLiteral("SUMEACORD");
    raport.setField(QStringLiteral("SUMEACORD"), camp);
    raport.setField(QStringLiteral("sg_SUMEACORD"), camp);
    raport.setField(QStringLiteral("st_SUMEACORD"), camp);
    raport.setText(QStringLiteral("lbl_SUMEACORD"), diferenta ? QStringLiteral("Diferenta") : QStringLiteral("Sume acord"));
}

void Trsal::InregistreazaFunctii(platform::report::Report& raport)
{
    if (raport.name() != QLatin1String("rpontaj") && raport.name() != QLatin1String("rpontajf"))
        return;
    raport.registerHook(QStringLiteral("ValoriPontaj"), [this](platform::report::HookContext& c) {
        // For a field without a number toInt gives 0, which is no day of the month.
        const int zi = c.item->field.mid(4).toInt();   // "ziua12"
        const QString text = TextZiPontaj(c.record.value(c.item->field), PontajOficial(),
                                          c.record.value(QStringLiteral("norma")).toDouble(), ZileLibere.contains(zi));
        // the cell prints this text in place of the field's value
        c.item->kind = platform::report::ItemKind::Label;
        // The item's field stays untouched, because the day number and the value are both read
        // through it.
        c.item->text = text;
    });
}

} // namespace shell
