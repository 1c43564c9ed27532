/*
 * Spells a sum of money in run-together Romanian words. Convert() rounds it to a two-decimal text
 * in TextNumeric, spells the whole part through NumarInLitere() and hands the words to
 * FinalizeazaText(), which adds the bani, swaps in the currency's words and applies case and line
 * breaks. "Lei" and "Bani" serve as markers that later steps cut off or replace, so their spelling
 * and capitals matter. TextNumeric and SumaNenula carry state between the methods, so
 * PregatesteText() must run before the others.
 */
#include "shell/text/cifre_to_litere.h"

#include <cmath>

namespace shell {

namespace {

// Ten five-character slots; the padding blanks are removed after each number.
const QString Cifre = QStringLiteral("zero unu  doua trei patrucincisase sapteopt  noua ");

QString Cifra(int D)
{
    return Cifre.mid(5 * D, 5);
}

struct CuvinteMoneda {
    const char* Leu;
    const char* Lei;
    const char* Bani;
    const char* Ban;
    const char* Cod;
};

// Indexed by TCifreToLitere::Mo; the moNone words are removed, moRON keeps its own.
const CuvinteMoneda Monede[] = {
    {"", "", "", "", ""},
    {"Leu", "Lei", "Bani", "Ban", " (RON)"},
    {"Dolar", "Dolari", "Centi", "Cent", " (USD)"},
    {"Euro", "Euro", "EuroCenti", "EuroCent", " (EUR)"},
    {"Lira", "Lire", "Pence", "Peny", " (GBP)"},
    {"Franc", "Franci", "Centimi", "Centima", " (CHF)"},
    {"Krona", "Krone", "Ore", "Ora", " (DKK)"},
    {"Krona", "Krone", "Ore", "Ora", " (SEK)"},
    {"Krona", "Krone", "Ore", "Ora", " (NOK)"},
    {"Dolar", "Dolari", "Centi", "Cent", " (CAD)"},
    {"Dolar", "Dolari", "Centi", "Cent", " (AUD)"},
    {"Yen", "Yeni", "Ceni", "Cen", " (JPY)"},
    {"Forint", "Forinti", "Filleri", "Filler", " (HUF)"},
    {"Koruna", "Korune", "Haleri", "Haler", " (CZK)"},
    {"Zlot", "Zloti", "Groszi", "Grosz", " (PLN)"},
};

const QString TextZero = QStringLiteral("zeroleisizerobani");
// One leu and one ban take the singular; a sum below one leu still names its lei.
const QString UnLeu = QStringLiteral("unLeu");
const QString UnBan = QStringLiteral("unBan");
const QString ZeroLei = QStringLiteral("zeroLei");
constexpr qint64 Miliard = 1'000'000'000;
constexpr qint64 Milion = 1'000'000;
constexpr double Limita = 1e15; // beyond it a double no longer holds every leu

QString PrimaMajuscula(QString S)
{
    if (!S.isEmpty())
        S[0] = S[0].toUpper();
    return S;
}

// Pozitie counts from 1 and is clamped, so a position outside the text puts the break at an end
// instead of failing.
void InsereazaRand(QString& S, qsizetype Pozitie)
{
    S.insert(std::clamp<qsizetype>(Pozitie - 1, 0, S.size()), QStringLiteral("\r\n"));
}

} // namespace

TCifreToLitere::TCifreToLitere() = default;

// The two ways of wrapping exclude each other: a positive width turns the halving off, and 0 or
// less turns it on.
void TCifreToLitere::SetWrapTextAt(int Value)
{
    WrapTextAt_ = Value;
    WrapTextEgal_ = Value <= 0;
}

void TCifreToLitere::SetWrapTextEgal(bool Value)
{
    WrapTextEgal_ = Value;
    if (Value)
        WrapTextAt_ = 0;
}

QString TCifreToLitere::Acronim() const
{
    return QString::fromLatin1(Monede[Moneda_].Cod);
}

bool TCifreToLitere::PregatesteText(double Suma)
{
    if (!std::isfinite(Suma) || Suma >= Limita)
        return false;
    double Lei = std::trunc(Suma);
    long long Bani = std::llround((Suma - Lei) * 100);
    // Rounding can fill a whole leu: 12.999 gives 12 and 100 bani, which becomes 13.00.
    if (Bani == 100) {
        Lei += 1;
        Bani = 0;
    }
    if (Lei >= Limita)
        return false;
    // Always two digits after the point (7.05); Convert() relies on it when it cuts the last three
    // characters.
    TextNumeric = QString::number(qint64(Lei)) + QLatin1Char('.') + QStringLiteral("%1").arg(Bani, 2, 10, QLatin1Char('0'));
    SumaNenula = Lei > 0 || Bani > 0;
    return true;
}

// Appends one group of 0 to 999 to Litere. Feminin matters only for 12; a 2 in the units comes out
// as "doua", and NumarInLitere() turns the last one masculine.
void TCifreToLitere::GrupInLitere(int G, bool Feminin)
{
    Grup = G;
    Sute = G / 100;
    Zeci = G % 100 / 10;
    Unitati = G % 10;
    if (Sute == 1)
        Litere += QStringLiteral("unasuta");
    else if (Sute >= 2)
        Litere += Cifra(Sute) + QStringLiteral("sute");

    if (Zeci == 0 && Unitati != 0) {
        Litere += Cifra(Unitati);
    } else if (Zeci == 1) {
        switch (Unitati) {
        case 0: Litere += QStringLiteral("zece"); break;
        case 1: Litere += QStringLiteral("unsprezece"); break;
        // thousands and millions count feminine: douasprezeceMii
        case 2: Litere += Feminin ? QStringLiteral("douasprezece") : QStringLiteral("doisprezece"); break;
        default: Litere += Cifra(Unitati) + QStringLiteral("sprezece"); break;
        }
    } else if (Zeci >= 2) {
        // 60 is irregular: "sa" + "izeci", not "sasezeci".
        Litere += Zeci == 6 ? Cifra(6).left(2) + QStringLiteral("izeci") : Cifra(Zeci) + QStringLiteral("zeci");
        if (Unitati != 0)
            Litere += QStringLiteral("si") + Cifra(Unitati);
    }
}

QString TCifreToLitere::NumarInLitere(qint64 X)
{
    Litere.clear();
    GrupSuperior = false;
    // A zero part of a non-zero sum is left unspoken: for 5.00 the bani yield nothing.
    if (SumaNenula && X == 0)
        return QString();
    if (X == 0)
        return TextZero;

    struct Ordin {
        qint64 Marime;
        const char* Unu;
        const char* Multe;
    };
    static const Ordin Ordine[] = {
        {Miliard, "unMiliard", "Miliarde"}, {Milion, "unMilion", "Milioane"}, {1000, "unaMie", "Mii"}};
    // Largest first, each step taking off what it has spelled: 2350000 gives douaMilioane, then
    // 350 gives treisutecincizeciMii.
    for (const Ordin& O : Ordine) {
        if (X < O.Marime)
            continue;
        const qint64 G = X / O.Marime;
        if (G == 1) {
            Litere += QLatin1String(O.Unu);
        } else {
            GrupInLitere(int(G), true);
            Litere += QLatin1String(O.Multe);
        }
        X -= G * O.Marime;
        GrupSuperior = true;
    }

    if (X != 0 || !GrupSuperior) {
        if (X == 1 && !GrupSuperior) {
            Litere += QStringLiteral("unu");
        } else {
            GrupInLitere(int(X), false);
            // the units count masculine: doilei, douazecisidoilei
            if (X % 10 == 2 && X != 12 && !Litere.endsWith(QLatin1String("zece"))
                && !Litere.endsWith(QLatin1String("ZECE"))) {
                // Cifra(2) ends in a blank, so cutting three characters from "doua " leaves "do",
                // and the i makes "doi".
                Litere.chop(3);
                Litere += QLatin1Char('i');
            }
        }
    }
    // Callers count on these last three characters and chop them to put Bani or Miliarde in their
    // place.
    if (!Litere.contains(QLatin1String("Lei")) && !Litere.contains(QLatin1String("Leu")))
        Litere += QStringLiteral("Lei");
    Litere.remove(QLatin1Char(' '));
    return Litere;
}

QString TCifreToLitere::FinalizeazaText(const QString& W, const QString& C)
{
    QString T = W;
    if (Zecimale_ == noCuZecimaleLitere) {
        const int Bani = C.toInt();
        QString Z = NumarInLitere(Bani);
        // The spelled zero already names its bani; adding Z would say them twice.
        if (TextNumeric == QLatin1String("0.00"))
            Z.clear();
        if (Bani == 1)
            T = W + QStringLiteral("si") + UnBan;
        else if (!Z.isEmpty())
            T = W + QStringLiteral("si") + Z.chopped(3) + QStringLiteral("Bani");
    } else if (Zecimale_ == noCuZecimaleCifre) {
        T = W + QStringLiteral("si, ") + C;
    }

    // Must come before the case change, as the search is case-sensitive, and Bani before Ban, or
    // for GBP "Bani" would become "Penyi".
    if (Moneda_ != moRON) {
        const CuvinteMoneda& M = Monede[Moneda_];
        T.replace(QLatin1String("Leu"), QLatin1String(M.Leu));
        T.replace(QLatin1String("Lei"), QLatin1String(M.Lei));
        T.replace(QLatin1String("Bani"), QLatin1String(M.Bani));
        T.replace(QLatin1String("Ban"), QLatin1String(M.Ban));
    }

    switch (CharCase_) {
    case ecNormal: break;
    case ecLowerCase: T = T.toLower(); break;
    case ecUpperCase: T = T.toUpper(); break;
    case ecFirstUpper: T = PrimaMajuscula(T.toLower()); break;
    }

    if (WrapTextEgal_)
        InsereazaRand(T, T.size() / 2);
    if (WrapTextAt_ > 0) {
        // Counted before the loop, since each break adds two characters to T.
        const qsizetype Randuri = T.size() / WrapTextAt_;
        for (qsizetype k = 1; k <= Randuri; ++k)
            InsereazaRand(T, k * WrapTextAt_);
    }
    // Added last, so the code keeps its capitals and is not split by the wrapping.
    if (PuneAcronimul_)
        T += Acronim();
    return T;
}

void TCifreToLitere::Convert(QString& Text, double Suma)
{
    if (OnBeforeConvert)
        OnBeforeConvert(this);
    // NaN, infinity or a sum from 1e15 up leaves Text as it was, though OnAfterConvert still runs.
    if (!PregatesteText(std::fabs(Suma))) {
        if (OnAfterConvert)
            OnAfterConvert(this);
        return;
    }

    const QString Intregi = TextNumeric.chopped(3);
    QString W;
    if (Intregi.size() <= 9) {
        const qint64 Lei = Intregi.toLongLong();
        if (Lei == 1)
            W = UnLeu;
        else if (Lei == 0 && SumaNenula)
            W = ZeroLei;
        else
            W = NumarInLitere(Lei);
    } else {
        // Billions are spelled apart and count feminine: douaMiliarde, douasprezeceMiliarde.
        const qint64 B = Intregi.chopped(9).toLongLong();
        const qint64 R = Intregi.right(9).toLongLong();
        if (B == 1) {
            W = QStringLiteral("unMiliard");
        } else {
            // For B = 2, "doiLei" loses its Lei and becomes "doiMiliarde", which the replacement
            // below turns into "douaMiliarde".
            W = NumarInLitere(B).chopped(3) + QStringLiteral("Miliarde");
            const qsizetype Doi = W.toUpper().indexOf(QLatin1String("DOI"));
            if (Doi >= 0)
                W.replace(Doi, 3, QStringLiteral("doua"));
        }
        // NumarInLitere(0) would return nothing here, so round billions get their Lei directly.
        W += R > 0 ? NumarInLitere(R) : QStringLiteral("Lei");
    }
    W = PrimaMajuscula(W);

    const QString Rezultat = FinalizeazaText(W, TextNumeric.right(2));
    // The sign depends on the rounded sum too: -0.001 gives no minus.
    Text = (Suma < 0 && SumaNenula ? QStringLiteral("-") : QString()) + Rezultat;
    if (OnAfterConvert)
        OnAfterConvert(this);
}

} // namespace shell
