/*
 * Checks a journal note before it is saved and stops at the first fault. VerificaNota tests the
 * note as a whole, then has greseala look at each line in turn, and shows whatever text comes back
 * with the line's position.
 */
#include "ledger/note_checks.h"

#include "shell/text/month_dates.h"

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Note contabile");

// The message of the line's first fault, empty when it has none.
QString greseala(const LinieNota& l, bool parteneriFacultativ)
{
    // An id of 0 stands for nothing chosen, for accounts and partners alike. The order of the
    // tests decides which fault is reported when a line has several.
    if (l.idcontd == 0)
        return QStringLiteral(" nu ati introdus  contul debitor !!!!");
    if (l.idcontc == 0)
        return QStringLiteral(" nu ati introdus  contul creditor !!!!");
    if (!parteneriFacultativ && l.iscontPartd == 1 && l.idpartd == 0)
        return QStringLiteral(" nu ati introdus  partenerul pe debit !!!!");
    if (!parteneriFacultativ && l.iscontpartc == 1 && l.idpartc == 0)
        return QStringLiteral(" nu ati introdus  partenerul pe credit !!!!");
    if (l.valinvaluta != 0 && l.mon.isEmpty())
        return QStringLiteral(" nu ati  introdus moneda  !!!");
    // A line with 100 in currency needs both a currency name and a rate; a rate that is missing or
    // 0 is refused. With a currency amount of 0 neither is asked for.
    if (l.valinvaluta != 0 && (!l.cursval || *l.cursval == 0))
        return QStringLiteral(" nu ati introdus cursul valutar  !!!");
    return {};
}

} // namespace

RezultatVerificare VerificaNota(const NotaContabila& nota, const QString& luna, const QString& an, shell::Mesaje& mesaje)
{
    // Shows the message and builds the result in one go, so that each refusal is a single return.
    // Only the two date checks set laData.
    const auto refuz = [&](const QString& text, bool laData = false) {
        mesaje.eroare(kTitlu, text);
        return RezultatVerificare{Verificare::Refuzata, laData};
    };
    if (!nota.data.isValid())
        return refuz(QStringLiteral("Data este necorespunzatoare"), true);
    if (!shell::DataInLuna(luna, an, nota.data))
        return refuz(QStringLiteral("Trebuie introdus luna si anul curent"), true);
    if (nota.linii.isEmpty())
        return refuz(QStringLiteral("Nota contabila nu contine nici o operatie contabila !!! Nu am ce salva !!!"));
    if (nota.numaiRon && nota.numaiValuta)
        return refuz(QStringLiteral("Ati pus bife pe ambele optiuni \"Numai operatiuni in RON si in valuta\". "
                                    "Alegeti doar o singura optiuni !!! "));
    for (int i = 0; i < nota.linii.size(); ++i) {
        const LinieNota& l = nota.linii[i];
        const QString pozitia = QStringLiteral("La pozitia ") + QString::number(i + 1);
        if (const QString g = greseala(l, nota.parteneriFacultativ); !g.isEmpty())
            return refuz(pozitia + g);
        // A rate of 1 on a foreign currency is a doubt and not a fault, so the user decides. The
        // question comes up for each such line; a yes moves on to the next line, and a no ends the
        // check without a further message.
        if (l.moneda != QLatin1String("RON") && l.cursval && *l.cursval == 1
            && !mesaje.confirma(QStringLiteral("Korvane"),
                                pozitia + QStringLiteral(" Moneda nu este RON, dar cursul valutar este 1 !!! Continuati ???")))
            return {Verificare::Oprita, false};
    }
    return {};
}

} // namespace ledger
