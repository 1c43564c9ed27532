/*
 * Holds independent helpers that check a fiscal code, clean up text, convert number lists to and
 * from text, and ask the system for folders, user and computer name. They share no state and need
 * no order of calls. Bad input is answered differently: the code check returns false, while the
 * list reader raises ConversionError.
 */
#include "shell/text/small_routines.h"
#include "shell/text/conversion.h"

#include <QSysInfo>
#include <QStandardPaths>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace shell {

namespace {

// Compares with the ASCII digits because QChar::isDigit also accepts digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool ValideazaCodFiscal(const QString& cif)
{
    const QString cod = cif.trimmed();
    // A code is 2 to 10 digits and never starts with 0: "0" or "00" would
    // otherwise pass the check digit.
    if (cod.size() < 2 || cod.size() > 10 || cod.front() == u'0')
        return false;
    for (QChar c : cod)
        if (!isDigit(c))
            return false;
    const int control = cod.back().digitValue();
    // Left padding lines a short code up with the last weights. For "19" the body is 000000001,
    // the sum 1 * 2 = 2, and 20 % 11 = 9 matches the check digit.
    const QString corp = cod.left(cod.size() - 1).rightJustified(9, u'0');
    static const char ponderi[] = "753217532";
    int suma = 0;
    for (int i = 0; i < 9; ++i)
        suma += corp[i].digitValue() * (ponderi[i] - '0');
    int rest = suma * 10 % 11;
    // A remainder of 10 does not fit in one digit and counts as 0.
    if (rest == 10)
        rest = 0;
    return rest == control;
}

QString EliminaSpatii(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            r += c;
    return r;
}

QString RanduriNoi(const QString& text)
{
    QString t = text;
    // The pairs go first, or each "\r\n" would end up as two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return t;
}

QString FaraDiacritice(const QString& text)
{
    // decomposed, a letter with a diacritic is its base letter and a mark
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

QString ListaNumereInText(const ListaNumere& numere, int numar)
{
    QStringList parti;
    for (int i = 0; i < std::min(numar, ListaNumere::Capacitate); ++i)
        parti << QString::number(numere.valori[i]);
    return parti.join(u',');
}

void TextInListaNumere(ListaNumere& numere, int& numar, const QString& text)
{
    // numar grows with each stored value, so after an error in a later piece it tells how many
    // earlier values were already written to numere.
    numar = 0;
    const QStringList parti = text.split(u',');
    if (parti.size() > ListaNumere::Capacitate)
        throw ConversionError(QStringLiteral("Lista are mai mult de %1 valori").arg(ListaNumere::Capacitate));
    for (const QString& parte : parti) {
        const int v = TextInIntreg(parte);
        if (v < 0 || v > 255)
            throw ConversionError(QStringLiteral("Valoarea %1 nu este intre 0 si 255").arg(v));
        numere.valori[numar++] = static_cast<quint8>(v);
    }
}

QString CaleFolderSpecial(FolderSpecial folder)
{
    switch (folder) {
    case FolderSpecial::Documente:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case FolderSpecial::DateLocale:
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    return {};
}

QString NumeUtilizatorWindows()
{
    // The account database is asked for the effective user first; the environment variable, which
    // anyone can set, is only the fallback.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString CitesteNumeCalculator()
{
    return QSysInfo::machineHostName();
}

} // namespace shell
