/*
 * Builds a throwaway installation on disk. SetUp() copies the users database into the temporary
 * folder and opens it; firma() then adds a company file, its documents file and the FIRMENEW row
 * that points to them, utilizator() adds a user, and drept() ties the two by their ids. The rows
 * are written through run(), which commits at once, so the code under test can read them from its
 * own transactions.
 */
#pragma once
// An installation for tests: a users database in a temporary folder and
// companies made from the company steps, registered in FIRMENEW.

#include "platform/db/query.h"
#include "platform/testing/test_databases.h"
#include "shell/core/data_module.h"
#include "shell/testing/scripted_messages.h"
#include "shell/core/working_context.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace shell::test {

inline void run(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    q.close();
    tr.commit();
}

// An empty result also stands for no row at all. Nothing is committed here, so statements that
// change data go through run().
inline QString scalar(platform::db::Database& db, const QString& sql)
{
    platform::db::Transaction tr(db);
    platform::db::Query q(tr);
    q.setRawSql(sql);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString();
}

class Instalare : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fatal on purpose: without a folder SetUp stops here and the test body does not run.
        ASSERT_TRUE(dir.isValid());
        tg = std::make_unique<shell::Tg>();
        tg->useri.setPath(platform::testing::copyDatabase(QStringLiteral("users"), dir, QStringLiteral("useri.fdb")));
        tg->useri.open();
        ctx.CaleIni = dir.filePath(QStringLiteral("korvane.ini"));
        ctx.NumePrenumeUtilizator = QStringLiteral("Ion Pop");
        ctx.NumeCalculator = QStringLiteral("statia1");
    }

    void utilizator(int id, const QString& login)
    {
        run(tg->useri, QStringLiteral("insert into UTILIZATORI (ID, NUMEPREN, USERNAME, ACTIV) values (%1, '%2', '%2', 1)")
                           .arg(id)
                           .arg(login));
    }

    // A company with its own databases in the folder and the month in IDLUNA.
    QString firma(int id, const QString& nume, const QString& luna = QStringLiteral("03"),
                  const QString& an = QStringLiteral("2026"), const QString& lunaStr = QStringLiteral("Martie"))
    {
        // The id in the file names keeps several companies apart in one folder: id 7 gives
        // firma7.fdb and doc7.fdb.
        const QString fisier = QStringLiteral("firma%1.fdb").arg(id), doc = QStringLiteral("doc%1.fdb").arg(id);
        const QString cale = platform::testing::copyDatabase(QStringLiteral("company"), dir, fisier);
        platform::testing::copyDatabase(QStringLiteral("documents"), dir, doc);
        platform::db::Database db(cale);
        db.open();
        // LUNA takes the month's name and SIMBOL its number: 'Martie', '03', '2026'.
        run(db, QStringLiteral("insert into IDLUNA (IDLUNA, LUNA, SIMBOL, ANUL, ISPRIMA) values (1, '%1', '%2', '%3', 'T')")
                    .arg(lunaStr, luna, an));
        run(db, QStringLiteral("insert into DATEFIRMA (IDFIRMA, DENUMIRE, CODFISCAL) values (%1, '%2', '123%1')").arg(id).arg(nume));
        db.close();
        // The id fills both %1 marks first, then the seven texts take %2 to %8 in one pass, so a
        // percent sign in the folder path is left alone.
        run(tg->useri, QStringLiteral("insert into FIRMENEW (ID, DENUMIRE, CODSERVER, CALESERVER, CALEWEB, SERVERDOC, "
                                      "SERVERDOCLOCAL, SERVERDOCWEB, FOLDER, LUNACUR, ANULCUR, LUNASTR) values "
                                      "(%1, '%2', '%3', '%4/', '%4/', '%5', '%4/', '%4/', 'F%1', '%6', '%7', '%8')")
                           .arg(id)
                           .arg(nume, fisier, dir.path(), doc, luna, an, lunaStr));
        return cale;
    }

    void drept(int idFirma, int idUser, const QString& luna = QStringLiteral("03"), const QString& an = QStringLiteral("2026"),
               const QString& lunaStr = QStringLiteral("Martie"))
    {
        run(tg->useri, QStringLiteral("insert into DREPTURIFIRME (IDFIRMA, IDUSER, POZITIA, LUNACUR, ANULCUR, LUNASTR) "
                                      "values (%1, %2, 1, '%3', '%4', '%5')")
                           .arg(idFirma)
                           .arg(idUser)
                           .arg(luna, an, lunaStr));
    }

    // Declared first so that it is destroyed last: the connections in tg go away before the folder
    // is removed.
    QTemporaryDir dir;
    std::unique_ptr<shell::Tg> tg;
    shell::WorkingContext ctx;
    shell::ScriptedMessages mesaje;
};

} // namespace shell::test
