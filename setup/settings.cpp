/*
 * Lists, adds and changes the settings kept in CONSTANTE, where CONSTTIP tells the kind of each.
 * Adding first looks for the name on the read transaction and inserts on the write transaction
 * only if it is free.
 */
#include "setup/settings.h"
#include "shell/core/read_scope.h"

#include "shell/core/write_pattern.h"

namespace setup {

const QList<std::pair<int, QString>>& settingKinds()
{
    static const QList<std::pair<int, QString>> kinds{
        {1, QStringLiteral("Alfa-numeric")}, {3, QStringLiteral("Numeric")}, {6, QStringLiteral("Da/Nu")}};
    return kinds;
}

void openSettings(platform::db::Query& q, int constTip)
{
    q.setSql(QStringLiteral("select * from CONSTANTE where CONSTTIP = :T order by ID"));
    q.set(QStringLiteral("T"), constTip);
    q.open();
}

bool addSetting(platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                shell::Mesaje& mesaje, const QString& title, const QString& denumire, int constTip)
{
    // The trimmed name is what gets compared, reported and stored. An empty one returns false
    // without a message.
    const QString name = denumire.trimmed();
    if (name.isEmpty())
        return false;
    bool exists = false;
    // A failed read must stop here, because `exists` would still be false and the insert would go
    // ahead.
    if (!shell::readScoped(rTr, mesaje, title, [&] {
            platform::db::Query q(rTr);
            // Case is ignored and the kind is not part of the test, so "Cota" of kind 1 also
            // blocks "COTA" of kind 3.
            q.setSql(QStringLiteral("select first 1 DENUMIRE from CONSTANTE where lower(DENUMIRE) = :PARAM"));
            q.set(QStringLiteral("PARAM"), name.toLower());
            q.open();
            exists = !q.eof();
        }))
        return false;
    if (exists) {
        mesaje.eroare(title, QStringLiteral("Constanta \"%1\" exista deja !!!").arg(name));
        return false;
    }
    return shell::ScrieInBaza(wTr, mesaje, title, [&] {
        platform::db::Query q(wTr);
        // Only name and kind are written; the value comes later through saveSettingValue.
        q.setSql(QStringLiteral("insert into CONSTANTE (DENUMIRE, CONSTTIP) values (:DENUMIRE, :CONSTTIP)"));
        q.set(QStringLiteral("DENUMIRE"), name);
        q.set(QStringLiteral("CONSTTIP"), constTip);
        q.execute();
    });
}

bool saveSettingValue(platform::db::Database& db, platform::db::Transaction& wTr, shell::Mesaje& mesaje,
                      const QString& title, int id, const QString& valoare)
{
    return shell::ScrieInBaza(wTr, mesaje, title, [&] {
        platform::db::Query q(wTr);
        // The value is bound as text whatever the kind, and an id without a row changes nothing.
        q.setSql(QStringLiteral("update CONSTANTE set VALOARE = :VALOARE where ID = :ID"));
        q.set(QStringLiteral("VALOARE"), valoare);
        q.set(QStringLiteral("ID"), id);
        q.execute();
    });
}

} // namespace setup
