/*
 * Decides whether an incoming payment order may be saved, returning the title and text of the
 * first failed check or nullopt. The full check runs the header checks first, then the bank
 * details, the invoice lines and the split over categories, whose totals it compares with the
 * order's amounts at the end. Nothing is changed or stored, and the rate of 1 in a foreign
 * currency is a separate question for the caller.
 */
#include "treasury/incoming_order_checks.h"

#include "shell/text/month_dates.h"

#include <cmath>

namespace treasury {

namespace {

const QString kTitlu = QStringLiteral("Ordin de plata");

QString laPozitia(int i, const QString& text)
{
    return QStringLiteral("La pozitia  ") + QString::number(i + 1) + text;
}

// The split's sum against the order's amount, to the hundredth: the sum of
// doubles is never exactly the typed amount.
bool diferaLaSutimi(double a, double b)
{
    // Both amounts are taken to whole hundredths: 0.1 + 0.2 and 0.3 both give 30 and agree, while
    // 99.99 and 100 give 9999 and 10000 and differ.
    return std::llround(a * 100) != std::llround(b * 100);
}

} // namespace

std::optional<EroareOrdin> verificaAntetulOrdinului(const IncomingOrder& o, const QString& luna, const QString& an)
{
    const auto eroare = [](const QString& text) { return std::optional<EroareOrdin>(EroareOrdin{kTitlu, text}); };
    if (o.nrDoc.trimmed().isEmpty())
        return eroare(QStringLiteral("Introduceti nr. OP "));
    if (!o.data.isValid())
        return eroare(QStringLiteral("Introduceti data OP "));
    if (!shell::DataInLuna(luna, an, o.data))
        return EroareOrdin{QStringLiteral("Ordine de plata"), QStringLiteral("Trebuie introdusa luna si anul curent")};
    if (o.sumaRon == 0)
        return eroare(QStringLiteral("Introduceti suma OP -ului"));
    if (o.idContDebit == 0)
        return eroare(QStringLiteral("Introduceti Cont debitor"));
    if (o.idContCredit == 0)
        return eroare(QStringLiteral("Introduceti Cont creditor"));
    return std::nullopt;
}

std::optional<EroareOrdin> verificaOrdinIncasare(const IncomingOrder& o, const QString& luna, const QString& an)
{
    const auto eroare = [](const QString& text) { return std::optional<EroareOrdin>(EroareOrdin{kTitlu, text}); };
    const bool lei = o.simbolMoneda == QStringLiteral("RON");
    if (auto e = verificaAntetulOrdinului(o, luna, an))
        return e;
    if (o.codFiscal.trimmed().isEmpty())
        return eroare(QStringLiteral("Este obligatoriu de introdus codul fiscal "));
    if (o.contBancar.trimmed().isEmpty())
        return eroare(QStringLiteral("Este obligatoriu de introdus contul bancar    "));
    // Both accounts are known to be set here, so equality can't come from two zeros.
    if (o.idContDebit == o.idContCredit)
        return eroare(QStringLiteral("Conturile sunt identice "));
    for (int i = 0; i < o.facturi.size(); ++i) {
        const AllocationLine& l = o.facturi[i];
        if (l.curent == 0)
            return eroare(laPozitia(i, QStringLiteral(" nu ati introdus nici o suma curenta !!!!")));
        if (l.curentval == 0)
            return eroare(laPozitia(i, QStringLiteral(" nu ati introdus nici o operatiune in valuta curenta !!!!")));
        // At a rate other than 1, equal amounts show that no conversion took place: at 5, 100 lei
        // against 100 is refused and 500 against 100 passes.
        if (o.curs != 1 && l.curent == l.curentval)
            return eroare(laPozitia(
                i, QStringLiteral(" suma in valuta si suma in ron este acceasi  !!! Nu pot continua salvarea !!! ")));
        // Looks only at later lines, so each pair is met once; positions in the message count from
        // 1.
        for (int m = i + 1; m < o.facturi.size(); ++m)
            if (o.facturi[m].iddocfact == l.iddocfact)
                return eroare(QStringLiteral("La pozitiile  ") + QString::number(i + 1) + QStringLiteral("si ")
                              + QString::number(m + 1) + QStringLiteral(" este introdus acelasi document !!!! "));
    }
    double suma = 0, sumaVal = 0;
    for (int i = 0; i < o.categorii.size(); ++i) {
        const CategoryLine& c = o.categorii[i];
        if (c.idCategorie == 0)
            return eroare(laPozitia(i, QStringLiteral(" nu ati introdus nu ati introdus categoria !!!!")));
        if (c.suma == 0)
            return eroare(laPozitia(i, QStringLiteral(" nu ati introdus nu ati suma !!!!")));
        // An order in lei may leave the currency amounts of its split at zero, and their total is
        // then not compared either.
        if (!lei && c.sumaVal == 0)
            return eroare(laPozitia(i, QStringLiteral(" nu ati introdus nu ati suma in valuta !!!!")));
        suma += c.suma;
        sumaVal += c.sumaVal;
    }
    // The split is optional, but once it has a line it must cover the whole amount: 60.10 and
    // 39.90 fit an order of 100.
    if (!o.categorii.isEmpty()) {
        if (diferaLaSutimi(suma, o.sumaRon))
            return eroare(QStringLiteral("Suma in RON repartizata pe categorii nu corespunde cu suma documentului"));
        if (!lei && diferaLaSutimi(sumaVal, o.sumaValuta))
            return eroare(QStringLiteral("Suma in valuta repartizata pe categorii nu corespunde cu suma documentului"));
    }
    return std::nullopt;
}

bool cursUnuInValuta(const IncomingOrder& o)
{
    return o.simbolMoneda != QStringLiteral("RON") && o.curs == 1;
}

} // namespace treasury
