#pragma once
// Small routines without a database: the fiscal-code check, blank removal,
// the number-list codec of the salary formula editor, and what the system
// tells about folders, user and computer.

#include <QString>
#include <array>

namespace shell {

// Romanian fiscal code (CIF): 2 to 10 digits, no leading zero, the last one the
// check digit.
// Never raises: anything that is not such a code answers false.
bool ValideazaCodFiscal(const QString& cif);

// Text without any blank (spaces, tabs, non-breaking spaces, line breaks).
QString EliminaSpatii(const QString& text);

// The message texts use a lone carriage return as line break: "\r\n" and "\r"
// become "\n".
QString RanduriNoi(const QString& text);

// Letters with diacritics as their plain letters ("Ș" -> "S", "ă" -> "a"),
// for names that must stay ASCII such as file names.
QString FaraDiacritice(const QString& text);

// Up to 50 small numbers (0 to 255); position 1 is valori[0].
struct ListaNumere {
    static constexpr int Capacitate = 50;
    std::array<quint8, Capacitate> valori{};
};

// The first `numar` values separated by ",", empty when numar < 1.
QString ListaNumereInText(const ListaNumere& numere, int numar);
// Reads "3,17,250" into numere and numar. ConversionError on an empty text,
// an empty piece (a trailing ","), a piece that is not a number from 0 to
// 255, or more than 50 values.
void TextInListaNumere(ListaNumere& numere, int& numar, const QString& text);

enum class FolderSpecial {
    Documente,        // the user's documents folder
    DateLocale,       // the user's local application-data folder
};
QString CaleFolderSpecial(FolderSpecial folder);

// The name of the system user running the program.
QString NumeUtilizatorWindows();
// The computer's network name, empty when the system cannot tell it.
QString CitesteNumeCalculator();

} // namespace shell
