#pragma once
// Text services used by many windows: splitting a text into words at separator
// characters and replacing one or every occurrence of a text, optionally ignoring
// case, only at word boundaries and carrying the case over to the replacement.

#include <QString>
#include <QStringList>
#include <bitset>

namespace shell {

// A set of single-byte characters; characters beyond U+00FF are never members.
class TSetCaractere {
public:
    TSetCaractere() = default;
    TSetCaractere(std::initializer_list<std::pair<char, char>> Ranges);

    void Include(unsigned char From, unsigned char To);
    bool Contains(QChar Ch) const { return Ch.unicode() < 256 && Bits.test(Ch.unicode()); }
    bool IsEmpty() const { return Bits.none(); }

private:
    std::bitset<256> Bits;
};

// Every blank, control and ASCII punctuation character except #0: the set all windows pass.
const TSetCaractere& SeparatoriCuvinte();

class TRezumator {
public:
    const QString& TextInitial() const { return TextInitial_; }
    void SetTextInitial(const QString& Value);

    // Appends each maximal run of non-separators to Lista.
    void ImparteInCuvinte(const QString& Text, QStringList& Lista, const TSetCaractere& Separatori) const;
    QStringList ImparteInCuvinte(const QString& Text, const TSetCaractere& Separatori) const;

    // Replaces the first occurrence of Cauta starting at Pozitie (1-based) or later.
    // Pozitie comes back as the position of the replacement, 0 when none was made.
    void Inlocuieste(const QString& Cauta, const QString& Inlocuire, const QString& Sursa, int& Pozitie,
                     bool IgnoraMajusculele, bool CuvantIntreg, bool PastreazaMajusculele,
                     const TSetCaractere& Separatori, QString& Rezultat) const;

    // Replaces every occurrence; only whole words when Separatori is not empty.
    void InlocuiesteTot(const QString& Cauta, const QString& Inlocuire, const QString& Sursa,
                        bool IgnoraMajusculele, bool PastreazaMajusculele, const TSetCaractere& Separatori,
                        QString& Rezultat) const;

private:
    struct Optiuni {
        bool IgnoraMajusculele = false;
        bool CuvantIntreg = false;
        bool PastreazaMajusculele = false;
        bool OSinguraData = false;
    };
    static int Inlocuiri(const QString& Cauta, const QString& Inlocuire, QString& Text, int& Pozitie,
                         const Optiuni& Opt, const TSetCaractere& Separatori);

    QString TextInitial_;
};

} // namespace shell
