#pragma once
// The item card's price forms and derived sizes: a price is entered in one of
// four forms (its basis) and the other three follow from the euro rate and the
// net mass; masses, surface and volume follow from the sizes typed.

#include <QString>
#include <QStringList>
#include <functional>

namespace catalog {

// How a price converted at 4 decimals rounds an exact half.
enum class ModRotunjire { LaPar, DeparteDeZero };

// x to 4 decimals in double arithmetic, no correction for binary noise:
// LaPar is nearbyint(x*10000)/10000 (halves to the even neighbour).
double RotunjesteLa4(double x, ModRotunjire mod);
inline double r4(double x) { return RotunjesteLa4(x, ModRotunjire::LaPar); }

// "Nr. minim achizitii" as stored: the nearest whole number, halves to even.
double RotunjesteNrBuc(double x);

// "Pret in RON", "Pret in EURO", "Pret in RON/kg", "Pret in EURO/kg" (positions 0..3).
const QStringList& BazePret();
int PozitieBazaPret(const QString& baza);   // -1 for any other text

struct FormePret {
    double lei = 0, euro = 0, leiPeKg = 0, euroPeKg = 0;
};

// Derives the other three forms from the one `baza` names, by rate r and net
// mass m, each step using the ones before. The reference price (grila false)
// sets lei to 0 for "Pret in EURO" with r = 0; a grid row keeps it. Another
// basis changes nothing.
void DerivaPret(FormePret& p, int baza, double r, double m, bool grila);

// The length-conversion factor from one unit to another ("m", "cm", "mm").
using FactorLungime = std::function<double(const QString& din, const QString& in)>;

struct Dimensiuni {
    double masaNeta = 0, greutateAmbalaj = 0, masaBruta = 0, masaNetaLung = 0;
    double lungime = 0, latime = 0, inaltime = 0, volum = 0, suprafata = 0;
    QString umMsBruta, umLungime, umLatime, umInaltime, umVolum, umSuprafata;
};

void CalculeazaMasaBruta(Dimensiuni& d);
void CalculeazaMasaPeLungime(Dimensiuni& d);
void CalculeazaMasaNeta(Dimensiuni& d);
void CalculeazaSuprafata(Dimensiuni& d, const FactorLungime& f);
void CalculeazaVolum(Dimensiuni& d, const FactorLungime& f);

} // namespace catalog
