/*
 * Checks a payment order before its save and returns the first failure as a title and a text, or
 * nothing when the order passes. The header checks shared with incoming orders run first, then the
 * single fields, then the invoice lines and last the category split. That sequence decides which
 * message the user sees when several things are wrong. Nothing is changed or read from the
 * database here.
 */
#include "treasury/payment_order_checks.h"


namespace treasury {

namespace {

const QString kTitlu = QStringLiteral("Ordin de plata");

EroareOrdin eroare(const QString& text)
{
    return {kTitlu, text};
}

QString pozitia(int n)
{
    return QStringLiteral("La pozitia  ") + QString::number(n);
}

std::optional<EroareOrdin> verificaFacturile(const PaymentOrder& o)
{
    for (int i = 0; i < o.facturi.size(); ++i) {
        const AllocationLine& l = o.facturi[i];
        const int n = i + 1;
        if (l.curent == 0)
            return eroare(pozitia(n) + QStringLiteral(" nu ati introdus nici o suma curenta !!!!"));
        if (l.curentval == 0)
            return eroare(pozitia(n) + QStringLiteral(" nu ati introdus nici o operatiune in valuta curenta !!!!"));
        // At a rate other than 1 the two amounts must differ: with a rate of 4.97, a line of 100
        // in lei and 100 in currency is refused. At rate 1 equal amounts are expected.
        if (o.curs != 1 && l.curent == l.curentval)
            return eroare(pozitia(n)
                          + QStringLiteral(" suma in valuta si suma in ron este acceasi  !!! Nu pot continua salvarea !!! "));
        // Only later lines are compared, so each pair is looked at once. The same document on the
        // second and fifth lines is found at i = 1, j = 4 and reported as positions 2 and 5.
        for (int j = i + 1; j < o.facturi.size(); ++j)
            if (o.facturi[j].iddocfact == l.iddocfact)
                return eroare(QStringLiteral("La pozitiile  ") + QString::number(n) + QStringLiteral("si ")
                              + QString::number(j + 1) + QStringLiteral(" este introdus acelasi document !!!! "));
    }
    return std::nullopt;
}

std::optional<EroareOrdin> verificaCategoriile(const PaymentOrder& o)
{
    // The currency is judged by its symbol here, while the invoice lines go by the rate.
    const bool valuta = o.simbolMoneda != QStringLiteral("RON");
    double suma = 0, sumaVal = 0;
    for (int i = 0; i < o.categorii.size(); ++i) {
        const CategoryLine& l = o.categorii[i];
        const QString p = pozitia(i + 1);
        if (l.idCategorie == 0)
            return eroare(p + QStringLiteral(" nu ati introdus nu ati introdus categoria !!!"));
        if (l.suma == 0)
            return eroare(p + QStringLiteral(" nu ati introdus nu ati suma !!!"));
        if (valuta && l.sumaVal == 0)
            return eroare(p + QStringLiteral(" nu ati introdus nu ati suma in valuta !!!"));
        suma += l.suma;
        sumaVal += l.sumaVal;
    }
    // The split over categories is optional: an order without category lines passes, and the
    // totals are compared only when there is at least one.
    if (o.categorii.isEmpty())
        return std::nullopt;
    // exact comparisons, as the order's amounts are typed with two decimals
    if (o.sumaRon != suma)
        return eroare(QStringLiteral("Suma in RON repartizata pe categorii nu corespunde cu suma documentului"));
    if (valuta && o.sumaValuta != sumaVal)
        return eroare(QStringLiteral("Suma in valuta repartizata pe categorii nu corespunde cu suma documentului"));
    return std::nullopt;
}

} // namespace

std::optional<EroareOrdin> verificaOrdinPlata(const PaymentOrder& o, const QString& luna, const QString& an)
{
    if (auto e = verificaAntetulOrdinului(o, luna, an))
        return e;
    // The commission account is asked for only when a commission was entered.
    if (o.comision != 0 && o.idContComision == 0)
        return eroare(QStringLiteral("Ati introdus o suma pentru comisionul bancar , dar nu ati introdus contul !!! "));
    if (o.contBancar.trimmed().isEmpty())
        return eroare(QStringLiteral("Este obligatoriu de introdus contul bancar    "));
    if (o.obiectivObligatoriu && o.idLucrare == 0)
        return eroare(QStringLiteral("Introduceti obiectivul "));
    if (o.idContDebit == o.idContCredit)
        return eroare(QStringLiteral("Conturile sunt identice "));
    if (auto e = verificaFacturile(o))
        return e;
    return verificaCategoriile(o);
}

} // namespace treasury
