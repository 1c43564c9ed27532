/*
 * Splits text into words and replaces text, with a set of separator characters deciding where
 * words begin and end. Both public replace methods copy the source into the result and let
 * Inlocuiri rewrite that copy; they differ in the options they pass and in where the scan starts.
 * Positions exchanged with callers are 1-based, while the scan itself is 0-based.
 */
#include "shell/text/rezumator.h"

namespace shell {

TSetCaractere::TSetCaractere(std::initializer_list<std::pair<char, char>> Ranges)
{
    for (const auto& [From, To] : Ranges)
        Include(static_cast<unsigned char>(From), static_cast<unsigned char>(To));
}

void TSetCaractere::Include(unsigned char From, unsigned char To)
{
    // C is wider than a byte: an unsigned char could never pass a To of 255, and the loop would
    // not end.
    for (unsigned C = From; C <= To; ++C)
        Bits.set(C);
}

const TSetCaractere& SeparatoriCuvinte()
{
    // Digits and ASCII letters lie in the gaps between the ranges. '-' and '.' fall in the first
    // range, so "a-b" splits into two words.
    static const TSetCaractere Set{{'\x01', '/'}, {':', '@'}, {'[', '_'}, {'{', '~'}};
    return Set;
}

void TRezumator::SetTextInitial(const QString& Value)
{
    if (Value != TextInitial_)
        TextInitial_ = Value;
}

void TRezumator::ImparteInCuvinte(const QString& Text, QStringList& Lista, const TSetCaractere& Separatori) const
{
    qsizetype Start = -1;
    // The index runs one past the end, which counts as a separator, so a word ending the text is
    // also added. In "ab, c" words start at 0 and 4, and the adjacent separators yield no empty
    // entry.
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        const bool Separator = i == Text.size() || Separatori.Contains(Text[i]);
        if (!Separator && Start < 0)
            Start = i;
        else if (Separator && Start >= 0) {
            Lista.append(Text.mid(Start, i - Start));
            Start = -1;
        }
    }
}

QStringList TRezumator::ImparteInCuvinte(const QString& Text, const TSetCaractere& Separatori) const
{
    QStringList Lista;
    ImparteInCuvinte(Text, Lista, Separatori);
    return Lista;
}

void TRezumator::Inlocuieste(const QString& Cauta, const QString& Inlocuire, const QString& Sursa, int& Pozitie,
                             bool IgnoraMajusculele, bool CuvantIntreg, bool PastreazaMajusculele,
                             const TSetCaractere& Separatori, QString& Rezultat) const
{
    Rezultat = Sursa;
    Inlocuiri(Cauta, Inlocuire, Rezultat, Pozitie, {IgnoraMajusculele, CuvantIntreg, PastreazaMajusculele, true},
              Separatori);
}

void TRezumator::InlocuiesteTot(const QString& Cauta, const QString& Inlocuire, const QString& Sursa,
                                bool IgnoraMajusculele, bool PastreazaMajusculele,
                                const TSetCaractere& Separatori, QString& Rezultat) const
{
    Rezultat = Sursa;
    int Pozitie = 1;
    Inlocuiri(Cauta, Inlocuire, Rezultat, Pozitie, {IgnoraMajusculele, true, PastreazaMajusculele, false},
              Separatori);
}

// The text is rebuilt left to right: what is already in Iesire is never scanned again,
// and its last character is the one before the current position.
int TRezumator::Inlocuiri(const QString& Cauta, const QString& Inlocuire, QString& Text, int& Pozitie,
                          const Optiuni& Opt, const TSetCaractere& Separatori)
{
    const qsizetype L = Text.size();
    const qsizetype S = Cauta.size();
    // The last usable 1-based start is L - S + 1: with L = 5 and S = 2, position 4 still fits and
    // 5 does not.
    if (L == 0 || S == 0 || L + 1 < Pozitie + S) {
        Pozitie = 0;
        return 0;
    }
    // An empty set offers no boundaries to test, so matches inside words count as well.
    const bool CuvantIntreg = Opt.CuvantIntreg && !Separatori.IsEmpty();
    const Qt::CaseSensitivity Caz = Opt.IgnoraMajusculele ? Qt::CaseInsensitive : Qt::CaseSensitive;
    qsizetype i = std::max(Pozitie, 1) - 1; // 0-based scan index into Text
    QString Iesire = Text.left(i);
    int Numar = 0;
    Pozitie = 0;
    while (i <= L - S) {
        // Either end of the text also counts as a boundary. Searching for "an" in "an anual"
        // accepts the first match and refuses the second, which is followed by 'u'.
        const bool Gasit = QStringView(Text).mid(i, S).compare(Cauta, Caz) == 0
                           && (!CuvantIntreg
                               || ((Iesire.isEmpty() || Separatori.Contains(Iesire.back()))
                                   && (i + S == L || Separatori.Contains(Text[i + S]))));
        if (!Gasit) {
            Iesire.append(Text[i++]);
            continue;
        }
        QString Nou = Inlocuire;
        if (Opt.PastreazaMajusculele) {
            // Case is copied position by position up to the shorter length: "Ab" replaced with
            // "xyz" gives "Xyz", the last letter keeping its own case.
            for (qsizetype k = 0; k < std::min(S, Nou.size()); ++k)
                Nou[k] = Text[i + k].isUpper() ? Nou[k].toUpper() : Nou[k].toLower();
        }
        Pozitie = int(Iesire.size() + 1);
        Iesire += Nou;
        i += S;
        ++Numar;
        if (Opt.OSinguraData)
            break;
    }
    Iesire += QStringView(Text).mid(i);
    Text = Iesire;
    return Numar;
}

} // namespace shell
