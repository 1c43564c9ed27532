/*
 * Reprices the goods lines of an invoice in memory from one known price: without VAT, with VAT or
 * in currency. The price comes from a price list, the last sale to the client, a client order or
 * the line itself, and the helper for that kind of price derives the remaining cells. The order of
 * derivation matters because each step starts from an already rounded result.
 */
#include "sales/invoice_prices.h"

#include "platform/db/query.h"
#include "shell/text/rounding.h"

namespace sales {

namespace {

double r2(double x) { return shell::RotunjireZecimale(2, x); }
double r4(double x) { return shell::RotunjireZecimale(4, x); }
// A zero divisor gives 0, so a missing rate leaves a currency price of 0 instead of infinity.
double cat(double a, double b) { return b == 0 ? 0 : a / b; }
double cota(const LinieMarfa& l) { return l.tva.cota / 100; }

// PF known: VF (order prices keep 4 decimals), VT, VC and the mark-up
void valoriDinPf(LinieMarfa& l, int zecimaleVf = 2)
{
    // At 12.3456 for 3 pieces and 19%, the net value is 37.04, the VAT 7.04 and the gross 44.08;
    // with 4 decimals the net stays 37.0368. Adding the rounded parts keeps net plus VAT equal to
    // gross.
    l.valVinzFtva = shell::RotunjireZecimale(zecimaleVf, l.pretVinz * l.cantitate);
    l.valVinzTva = r2(l.valVinzFtva * cota(l));
    l.valVinzCtva = l.valVinzFtva + l.valVinzTva;
    l.adaos = l.valVinzFtva - l.valoareFtva;
}

void valutaDinPf(LinieMarfa& l, double R)
{
    l.pretInValuta = r4(cat(l.pretVinz, R));
    // Multiplies the rounded price: 100 at rate 4.97 is 20.1207, and 3 pieces give 60.3621, not
    // the 60.3622 of 300 / 4.97.
    l.valInValuta = r4(l.pretInValuta * l.cantitate);
}

void dinPf(LinieMarfa& l, double R, int zecimaleVf = 2)
{
    l.pretVinzCtva = r4(l.pretVinz * (1 + cota(l)));
    valoriDinPf(l, zecimaleVf);
    valutaDinPf(l, R);
}

// PV known: the lei cells follow at the rate; VV stays
void leiDinPv(LinieMarfa& l, double R, int zecimaleVf = 2)
{
    l.pretVinz = r4(l.pretInValuta * R);
    l.pretVinzCtva = r4(l.pretVinz * (1 + cota(l)));
    valoriDinPf(l, zecimaleVf);
}

void dinPv(LinieMarfa& l, double R, int zecimaleVf = 2)
{
    leiDinPv(l, R, zecimaleVf);
    l.valInValuta = r4(l.pretInValuta * l.cantitate);
}

// PC known: the value with VAT is rounded first and the price without VAT
// derived again from the value without VAT
void dinPc(LinieMarfa& l, double R)
{
    const double t = cota(l);
    // For a price of 10 with 19% VAT and 3 pieces, the first net price is 8.4034 and the gross
    // value 30.00. That gives a net value of 25.21, VAT of 4.79 by difference and a final net
    // price of 8.4033. The currency cells keep the first price, and a zero quantity leaves it in
    // place.
    l.pretVinz = r4(l.pretVinzCtva / (1 + t));
    valutaDinPf(l, R);
    l.valVinzCtva = r2(l.pretVinzCtva * l.cantitate);
    l.valVinzFtva = r2(l.valVinzCtva / (1 + t));
    l.valVinzTva = l.valVinzCtva - l.valVinzFtva;
    l.adaos = l.valVinzFtva - l.valoareFtva;
    if (l.cantitate != 0)
        l.pretVinz = r4(l.valVinzFtva / l.cantitate);
}

} // namespace

// List 0 means the default list. An article without a price returns an empty PretLista.
PretLista CautaPretVanzare(platform::db::Transaction& r, int idLista, const QString& codArticol)
{
    platform::db::Query q(r);
    if (idLista != 0) {
        q.setSql(QStringLiteral("select first 1 PRET, BAZAPRET from LISTEPRETURI(:l) where IDPROD = :p"));
        q.set("l", idLista);
    } else {
        q.setSql(QStringLiteral("select first 1 PRET, BAZAPRET from LISTEPRETURI1 where IDPROD = :p and IMPLICITA = 1"));
    }
    q.set("p", codArticol);
    q.open();
    if (q.eof())
        return {};
    return {q.field("PRET").asDouble(), q.field("BAZAPRET").asString()};
}

// The basis text must match exactly. A zero price or another basis returns false and leaves the
// line untouched.
bool aplicaPretLista(LinieMarfa& l, const PretLista& p, double R)
{
    if (p.pret == 0)
        return false;
    if (p.baza == QLatin1String("Pret fara TVA (RON)")) {
        l.pretVinz = p.pret;
        dinPf(l, R);
    } else if (p.baza == QLatin1String("Pret cu TVA (RON)")) {
        l.pretVinzCtva = p.pret;
        dinPc(l, R);
    } else if (p.baza == QLatin1String("Pret in Euro fara tva")) {
        l.pretInValuta = p.pret;
        dinPv(l, R);
    } else {
        return false;
    }
    return true;
}

void aplicaUltimulPret(LinieMarfa& l, UltimulPret fel, double pret, double R)
{
    switch (fel) {
    case UltimulPret::FaraTva:
        l.pretVinz = pret;
        dinPf(l, R);
        break;
    case UltimulPret::CuTva:
        // unlike a list price with VAT, the values follow from the derived price
        l.pretVinzCtva = pret;
        // At 1 with 19% VAT and 1000 pieces the net price is 0.8403, so the gross value becomes
        // 999.96, where dinPc would keep 1000.00.
        l.pretVinz = r4(pret / (1 + cota(l)));
        valoriDinPf(l);
        valutaDinPf(l, R);
        break;
    case UltimulPret::Valuta:
        l.pretInValuta = pret;
        dinPv(l, R);
        break;
    }
}

void aplicaPretComanda(LinieMarfa& l, PretComanda fel, double pret, double R)
{
    if (fel == PretComanda::Lei) {
        l.pretVinz = pret;
        // Four decimals keep small order values: 0.0125 for 3 pieces stays 0.0375 instead of 0.04.
        dinPf(l, R, 4);
    } else {
        l.pretInValuta = pret;
        dinPv(l, R, 4);
    }
}

void reconstruiestePret(LinieMarfa& l, Reconstruire fel, double R)
{
    switch (fel) {
    case Reconstruire::RonDinValuta:
        // Leaves the currency value as it is, unlike dinPv.
        leiDinPv(l, R);
        break;
    case Reconstruire::ValutaDinRonFaraTva:
        valutaDinPf(l, R);
        break;
    case Reconstruire::ValutaDinRonCuTva:
        dinPc(l, R);
        break;
    }
}

void tragePreturiDinLista(platform::db::Transaction& r, Factura& f, int idLista)
{
    for (LinieMarfa& l : f.linii)
        aplicaPretLista(l, CautaPretVanzare(r, idLista, l.codArticol), f.curs);
}

bool trageUltimulPret(platform::db::Transaction& r, Factura& f, UltimulPret fel)
{
    // Only a new invoice may be repriced this way; false tells the caller that nothing was done.
    if (f.mod != ModDeschidere::Nou)
        return false;
    // Indexed by the value of UltimulPret, so the order must follow that enum.
    static const char* const coloane[] = {"PREVINZFTVA", "PRETVINZCTVA", "PRETINVALUTA"};
    const char* coloana = coloane[static_cast<int>(fel)];
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select first 1 %1 from OUTART where IDPROD = :p and IDCLIENT = :c order by DATA desc")
                 .arg(QLatin1String(coloana)));
    for (LinieMarfa& l : f.linii) {
        q.set("p", l.codArticol);
        q.set("c", f.idPartener);
        q.open();
        // A client who has not bought the article before leaves the line's price unchanged.
        if (!q.eof())
            aplicaUltimulPret(l, fel, q.field(coloana).asDouble(), f.curs);
        q.close();
    }
    return true;
}

void tragePretComanda(platform::db::Transaction& r, Factura& f, PretComanda fel)
{
    const char* coloana = fel == PretComanda::Lei ? "PRETINLEI" : "PRETINEURO";
    platform::db::Query q(r);
    q.setSql(QStringLiteral("select %1 from COMENZICLIENTI where ID = :id").arg(QLatin1String(coloana)));
    for (LinieMarfa& l : f.linii) {
        // A line that does not come from a client order keeps its price.
        if (l.idIndexComClient == 0)
            continue;
        q.set("id", l.idIndexComClient);
        q.open();
        if (!q.eof())
            aplicaPretComanda(l, fel, q.field(coloana).asDouble(), f.curs);
        q.close();
    }
}

void reconstruiestePreturi(Factura& f, Reconstruire fel)
{
    for (LinieMarfa& l : f.linii)
        reconstruiestePret(l, fel, f.curs);
}

} // namespace sales
