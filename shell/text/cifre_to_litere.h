#pragma once
// Money amount written in Romanian words, the way invoices, receipts and payment
// orders print it: all words run together, e.g. unamiedouasutetreizecisipatruleisi...

#include <QString>
#include <functional>

namespace shell {

class TCifreToLitere {
public:
    enum ch { ecNormal, ecLowerCase, ecUpperCase, ecFirstUpper };
    enum Mo {
        moNone, moRON, moUSD, moEUR, moGBP, moCHF, moDKK, moSEK, moNOK, moCAD, moAUD, moJPY, moHUF, moCZK, moPLN
    };
    enum Zec { noFara, noCuZecimaleLitere, noCuZecimaleCifre };
    using TNotifyEvent = std::function<void(TCifreToLitere* Sender)>;

    TCifreToLitere();

    ch CharCase() const { return CharCase_; }
    void SetCharCase(ch Value) { CharCase_ = Value; }
    Mo Moneda() const { return Moneda_; }
    void SeteazaMoneda(Mo Value) { Moneda_ = Value; }
    Zec Zecimale() const { return Zecimale_; }
    void SetZecimale(Zec Value) { Zecimale_ = Value; }
    int WrapTextAt() const { return WrapTextAt_; }
    void SetWrapTextAt(int Value);
    bool WrapTextEgal() const { return WrapTextEgal_; }
    void SetWrapTextEgal(bool Value);
    bool PuneAcronimul() const { return PuneAcronimul_; }
    void SetPuneAcronimul(bool Value) { PuneAcronimul_ = Value; }

    TNotifyEvent OnBeforeConvert;
    TNotifyEvent OnAfterConvert;

    // Amounts carry at most two decimals (more are rounded to cents). An amount that
    // cannot be spelled (not finite, 10^15 or more) leaves Text untouched.
    void Convert(QString& Text, double Suma);
    QString Acronim() const;

private:
    bool PregatesteText(double Suma);
    QString NumarInLitere(qint64 X);
    void GrupInLitere(int G, bool Feminin);
    QString FinalizeazaText(const QString& W, const QString& C);

    ch CharCase_ = ecNormal;
    Mo Moneda_ = moRON;
    Zec Zecimale_ = noCuZecimaleLitere;
    int WrapTextAt_ = 0;
    bool WrapTextEgal_ = false;
    bool PuneAcronimul_ = false;

    // working state of one conversion
    QString TextNumeric;
    bool SumaNenula = false;
    QString Litere;
    int Grup = 0, Sute = 0, Zeci = 0, Unitati = 0;
    bool GrupSuperior = false;
};

} // namespace shell
