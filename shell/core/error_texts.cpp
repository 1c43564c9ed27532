/*
 * Turns exceptions from database work into Romanian messages for the user. MesajEroareBD and
 * MesajEroareServer translate by server error code, each with its own table and its own way of
 * adding the server's text. ProblemaBazeiDeDate instead finds out why a database file cannot be
 * used, looking at the disk when the path is local and at the error codes otherwise.
 * MesajProblemaBD words that finding and falls back to MesajEroareBD for Alta;
 * MesajStructuraNeactualizata asks for the finding first, then uses its own text. Errors that are
 * not the server's keep their own message.
 */
#include "shell/core/error_texts.h"
#include "platform/db/db_error.h"
#include "platform/db/file_check.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace shell {

namespace {

// Shared by two codes of the table below, so both read alike.
const QString kConexiune = QStringLiteral(
    "Conexiunea cu serverul a fost intrerupta!\rInchideti programul, restabiliti conexiunea cu serverul si "
    "reporniti programul!");

// Texts of family 2 (no trailing blanks); family 1 adds a blank except where noted.
const std::map<long, QString>& texteServer()
{
    static const std::map<long, QString> t = {
        {335544321, QStringLiteral("Eroare SQL - Exceptie aritmetica!")},
        {335544324, kConexiune},
        {335544334, QStringLiteral("Eroare de conversie!")},
        {335544335, QStringLiteral("Eroare SQL - Baza de date este Corupta!")},
        {335544336, QStringLiteral("Eroare SQL - Inregistrare blocata de alt utilizator!")},
        {335544344, QStringLiteral("Baza de date inexistenta!")},
        {335544347, QStringLiteral("Camp de date obligatoriu!\rIntroduceti valoarea si continuati.")},
        {335544349, QStringLiteral("Inregistrare existenta!\rArticolul a mai fost adaugat in lista curenta.")},
        {335544375, QStringLiteral("Baza de date este inaccesibila!")},
        {335544466, QStringLiteral("Campul din tabela curenta este referit si in alte tabele si nu poate fi "
                                   "sters!\rEroare tip - Foreign Key.")},
        {335544472, QStringLiteral("Numele de utilizator sau parola pentru conectare la server sunt incorecte!")},
        {335544569, QStringLiteral("Eroare de sintaxa SQL!")},
        {335544652, QStringLiteral("Eroare SQL - Inregistrare multiplicata in loc de una singura!")},
        {335544665, QStringLiteral("Inregistrare existenta!\rArticolul violeaza cheia primara sau unica a tabelei.")},
        {335544721, kConexiune},
        {335544779, QStringLiteral("Numar intreg prea mare (int32)!")},
    };
    return t;
}

// Family 1: a copy of texteServer with a blank after each text, because MesajEroareBD joins the
// server's text directly to it.
const std::map<long, QString>& texteBD()
{
    static const std::map<long, QString> t = [] {
        std::map<long, QString> m;
        for (const auto& [code, text] : texteServer())
            m[code] = text + u' ';
        // These assignments must follow the loop, which would otherwise overwrite them. Code
        // 335544345 exists just in this table, so for it MesajEroareServer answers "Eroare Server
        // cod - 335544345".
        m[335544345] = QStringLiteral("Eroare SQL - Conflict la scrierea in baza de date sau tranzactie in curs! ");
        m[335544349] = QStringLiteral("Unicitate inregistrare!\rArticolul a mai fost adaugat in lista curenta. ");
        m[335544375] = QStringLiteral("Baza de date este inaccesibila!");
        // Ends in a carriage return, so the server's text starts on a line of its own.
        m[335544569] = QStringLiteral("Eroare de sintaxa SQL! \r");
        return m;
    }();
    return t;
}

// Null both for exceptions of other types and for a DbError that did not come from the server. The
// pointer refers to e itself and must not outlive it.
const platform::db::DbError* asDbError(const std::exception& e)
{
    const auto* db = dynamic_cast<const platform::db::DbError*>(&e);
    return db && db->isDatabaseError() ? db : nullptr;
}

// A DbError gives its serverText even when asDbError turns it down; what() of other exceptions is
// taken as UTF-8.
QString messageOf(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const platform::db::DbError*>(&e))
        return db->serverText();
    return QString::fromUtf8(e.what());
}

// The file named by the server's message, empty when it names none.
QString fisierDinMesaj(const QString& text)
{
    // The first pattern takes the path between quotes, the second the words between "file" and "is
    // not a valid database": "file /data/a.fdb is not a valid database" gives /data/a.fdb. They
    // are tried in this order and the first match wins.
    static const QRegularExpression forFile(QStringLiteral("for file \"([^\"]+)\""));
    static const QRegularExpression notValid(QStringLiteral("file (.+) is not a valid database"));
    for (const QRegularExpression* re : {&forFile, &notValid}) {
        const auto m = re->match(text);
        if (m.hasMatch())
            return m.captured(1);
    }
    return {};
}

// The caller's path wins; the server's message is searched just when that path is empty.
QString caleBD(const std::exception& e, const QString& cale)
{
    return cale.isEmpty() ? fisierDinMesaj(messageOf(e)) : cale;
}

} // namespace

QString MesajEroareBD(const std::exception& e)
{
    const auto* db = asDbError(e);
    if (!db)
        return messageOf(e);
    const auto it = texteBD().find(db->code());
    // An unknown code still shows the server's text, without a translated opening.
    if (it == texteBD().end())
        return db->serverText();
    return it->second + db->serverText();
}

QString MesajEroareServer(const std::exception& e)
{
    const auto* db = asDbError(e);
    if (!db)
        return messageOf(e);
    const auto it = texteServer().find(db->code());
    // Here an unknown code shows its number alone, without the server's text.
    if (it == texteServer().end())
        return QStringLiteral("Eroare Server cod - %1").arg(db->code());
    return it->second + QStringLiteral("\rMesaj original returnat de server:\r") + db->serverText();
}

ProblemaBD ProblemaBazeiDeDate(const std::exception& e, const QString& cale)
{
    const auto* db = asDbError(e);
    // A client-side failure says nothing about the file, so the disk is not examined and the
    // caller can keep the error's own text.
    if (!db)
        return ProblemaBD::Alta;
    // Tested before the disk, since a database that could not be created usually has no file and
    // would be reported as missing.
    if (db->hasCode(platform::db::codes::createFailed))
        return ProblemaBD::NuPotCrea;
    const QString p = caleBD(e, cale);
    // For a local path the state of the disk decides first, and each test relies on the one
    // before: the file exists, is not a folder, can be read, and only then is its content
    // examined.
    if (!p.isEmpty() && platform::db::isLocalPath(p)) {
        const QFileInfo fi(p);
        if (!fi.exists())
            return ProblemaBD::Lipsa;
        if (fi.isDir())
            return ProblemaBD::Folder;
        if (!fi.isReadable())
            return ProblemaBD::FaraAcces;
        if (!platform::db::looksLikeDatabase(p) || db->hasCode(platform::db::codes::badDatabaseFormat))
            return ProblemaBD::NuEsteBazaDeDate;
        if (db->hasCode(platform::db::codes::fileTooShort))
            return ProblemaBD::Deteriorata;
        // The file is there, readable and looks like a database, yet the server could not open it,
        // so access is blamed. The same code for a server's path means Lipsa below.
        if (db->hasCode(platform::db::codes::openFailed))
            return ProblemaBD::FaraAcces;
        return ProblemaBD::Alta;
    }
    // a server's file: only the codes tell
    if (db->hasCode(platform::db::codes::openFailed))
        return ProblemaBD::Lipsa;
    if (db->hasCode(platform::db::codes::badDatabaseFormat))
        return ProblemaBD::NuEsteBazaDeDate;
    if (db->hasCode(platform::db::codes::fileTooShort))
        return ProblemaBD::Deteriorata;
    return ProblemaBD::Alta;
}

QString MesajProblemaBD(const std::exception& e, const QString& cale)
{
    // Resolved as in ProblemaBazeiDeDate, so the path shown is the one that was classified, with
    // the platform's separators.
    const QString f = QDir::toNativeSeparators(caleBD(e, cale));
    switch (ProblemaBazeiDeDate(e, cale)) {
    case ProblemaBD::Lipsa: return QStringLiteral("Baza de date \"%1\" nu exista !!! ").arg(f);
    case ProblemaBD::Folder: return QStringLiteral("Calea \"%1\" este un folder, nu o baza de date !!! ").arg(f);
    case ProblemaBD::NuEsteBazaDeDate: return QStringLiteral("Fisierul \"%1\" nu este o baza de date !!! ").arg(f);
    case ProblemaBD::Deteriorata:
        return QStringLiteral("Baza de date \"%1\" este deteriorata: fisierul este incomplet !!! Restaurati baza de "
                              "date dintr-o copie de siguranta. ")
            .arg(f);
    case ProblemaBD::FaraAcces: return QStringLiteral("Nu am drept de acces la baza de date \"%1\" !!! ").arg(f);
    case ProblemaBD::NuPotCrea:
        return QStringLiteral("Nu pot crea baza de date \"%1\" !!! Verificati ca folderul exista si ca programul "
                              "poate scrie in el. ")
            .arg(f);
    // No file problem was recognised, so the translation by error code after the switch answers.
    case ProblemaBD::Alta: break;
    }
    return MesajEroareBD(e);
}

QString MesajStructuraNeactualizata(const QString& cale, const std::exception& e)
{
    // a step may be the first to read a damaged part of the file
    if (ProblemaBazeiDeDate(e, cale) != ProblemaBD::Alta)
        return MesajProblemaBD(e, cale);
    return QStringLiteral("Nu pot aduce baza de date \"%1\" la structura acestei versiuni a programului !!! \r")
               .arg(QDir::toNativeSeparators(cale)) +
           MesajEroareBD(e);
}

} // namespace shell
