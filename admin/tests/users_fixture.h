/*
 * Builds test data in the order the links need: the id returned by profil goes into the list given
 * to rol, and the id returned by rol goes to utilizator. Each of these writes commits before it
 * returns, so another connection can read the row at once.
 */
#pragma once
// A users database with a role, a profile granting one operation and helpers
// to write through the administration operations in committed transactions.

#include "admin/profiles.h"
#include "admin/roles.h"
#include "admin/users.h"
#include "platform/db/query.h"
#include "platform/testing/test_databases.h"

#include <functional>

namespace admin::test {

struct UsersDb {
    platform::testing::TestDb t{QStringLiteral("users")};

    // Commits after the callback, so the callback must not commit itself and must return a value.
    // If it throws, the commit is not reached.
    template <typename F>
    auto scrie(F&& f)
    {
        platform::db::Transaction tr(t.db);
        auto r = f(tr);
        tr.commit();
        return r;
    }
    int profil(const QString& denumire, const QList<int>& operatii)
    {
        return scrie([&](platform::db::Transaction& tr) {
            return admin::SalveazaProfil(t.db, tr, admin::ModProfil::Nou, {0, denumire, QString(), operatii});
        });
    }
    int rol(const QString& denumire, int parinte, const QList<int>& profile)
    {
        return scrie([&](platform::db::Transaction& tr) {
            return admin::SalveazaRol(t.db, tr, admin::ModRol::Nou, {0, parinte, denumire, QString(), profile});
        });
    }
    // The display name comes from the login, so 'ion' becomes 'Nume ion'.
    int utilizator(const QString& login, const QString& parola, int idRol, bool schimba = false)
    {
        admin::DateUtilizatorCard d;
        d.numePren = QStringLiteral("Nume ") + login;
        d.username = login;
        d.parola = parola;
        d.idRol = idRol;
        d.schimbaParola = schimba;
        return scrie([&](platform::db::Transaction& tr) { return admin::SalveazaUtilizator(t.db, tr, admin::ModCard::Nou, d); });
    }
    QString s(const QString& sql) { return t.scalar(sql); }
};

} // namespace admin::test
