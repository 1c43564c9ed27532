#include "shell/core/error_texts.h"
#include "platform/db/db_error.h"

#include <map>

namespace shell {

namespace {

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

const std::map<long, QString>& texteBD()
{
    static const std::map<long, QString> t = [] {
        std::map<long, QString> m;
        for (const auto& [code, text] : texteServer())
            m[code] = text + u' ';
        m[335544345] = QStringLiteral("Eroare SQL - Conflict la scrierea in baza de date sau tranzactie in curs! ");
        m[335544349] = QStringLiteral("Unicitate inregistrare!\rArticolul a mai fost adaugat in lista curenta. ");
        m[335544375] = QStringLiteral("Baza de date este inaccesibila!");
        m[335544569] = QStringLiteral("Eroare de sintaxa SQL! \r");
        return m;
    }();
    return t;
}

const platform::db::DbError* asDbError(const std::exception& e)
{
    const auto* db = dynamic_cast<const platform::db::DbError*>(&e);
    return db && db->isDatabaseError() ? db : nullptr;
}

QString messageOf(const std::exception& e)
{
    if (const auto* db = dynamic_cast<const platform::db::DbError*>(&e))
        return db->serverText();
    return QString::fromUtf8(e.what());
}

} // namespace

QString MesajEroareBD(const std::exception& e)
{
    const auto* db = asDbError(e);
    if (!db)
        return messageOf(e);
    const auto it = texteBD().find(db->code());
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
    if (it == texteServer().end())
        return QStringLiteral("Eroare Server cod - %1").arg(db->code());
    return it->second + QStringLiteral("\rMesaj original returnat de server:\r") + db->serverText();
}

} // namespace shell
