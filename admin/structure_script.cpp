/*
 * Applies administrator SQL to one or many databases, a transaction for each statement.
 * ActualizeazaSocietatile picks the databases, opens each in turn and hands it either to
 * RuleazaScript, for a whole script, or to actualizeazaLunile, which builds one statement per
 * month through InstructiuneLunara. Statement errors go to the caller's log and the run continues,
 * while a failure to open a database leaves by exception. SocietatiDeActualizat prepares the
 * company list, read from the users database.
 */
#include "admin/structure_script.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "platform/db/script.h"
#include "shell/core/error_texts.h"

#include <stdexcept>

namespace admin {

namespace {

QString trim(const platform::db::Query& q, const char* coloana)
{
    return q.field(QLatin1String(coloana)).asString().trimmed();
}

// Every month of the company: the statement on the base's table of that month.
void actualizeazaLunile(platform::db::Database& db, const CerereActualizare& c, const JurnalScript& jurnal)
{
    // The months are copied to memory and the reading transaction ends with the block, before the
    // first statement changes a table.
    QVector<std::pair<QString, QString>> luni;
    {
        platform::db::Transaction tr(db);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select * from idluna order by idluna "));
        for (q.open(); !q.eof(); q.next())
            luni.push_back({trim(q, "SIMBOL"), trim(q, "ANUL")});
    }
    for (const auto& [simbol, an] : luni) {
        platform::db::Transaction tr(db);
        try {
            tr.start();
            platform::db::Query q(tr);
            // Built inside the try, so a refused table name is logged like a database error and
            // the loop goes on to the next month.
            q.setRawSql(InstructiuneLunara(c.inainte, c.baza, simbol, an, c.dupa));
            q.execute();
            tr.commit();
        } catch (const std::exception& e) {
            tr.rollBackOrDrop();
            jurnal(shell::MesajEroareBD(e));
        }
        jurnal(QStringLiteral("Actualizez luna ") + simbol + QLatin1Char(' ') + an);
    }
}

} // namespace

const QStringList& BazeTabeleLunare()
{
    static const QStringList baze = {
        QStringLiteral("BAZACALCSAL"), QStringLiteral("CONTRIBUTII"),      QStringLiteral("INTRETINUTI"),
        QStringLiteral("JURNCONT"),    QStringLiteral("JURNGEST"),         QStringLiteral("MIFIX"),
        QStringLiteral("NCONT"),       QStringLiteral("NOTECONTABILESAL"), QStringLiteral("PONTAJ"),
        QStringLiteral("PONTAJTIP"),   QStringLiteral("RETINERI"),         QStringLiteral("SALARIATI"),
        QStringLiteral("SALARII"),     QStringLiteral("SP"),               QStringLiteral("SPORSALARIATI")};
    return baze;
}

void RuleazaScript(platform::db::Database& db, const QString& script, const JurnalScript& jurnal)
{
    for (const QString& instructiune : platform::db::splitScript(script)) {
        // A transaction per statement lets an insert use the table created just before it, and
        // limits a rollback to the statement that failed.
        platform::db::Transaction tr(db);
        try {
            tr.start();
            platform::db::Query q(tr);
            q.setRawSql(instructiune);
            q.execute();
            q.close();
            tr.commit();
        } catch (const std::exception& e) {
            tr.rollBackOrDrop();
            jurnal(shell::MesajEroareBD(e));
        }
    }
}

QString InstructiuneLunara(const QString& inainte, const QString& baza, const QString& simbol, const QString& an,
                           const QString& dupa)
{
    // the table name is ours: one of the offered bases and the month's own suffix
    if (!BazeTabeleLunare().contains(baza))
        throw std::invalid_argument("Tabela lunara necunoscuta.");
    return inainte + QLatin1Char(' ') + platform::db::checkedIdentifier(baza + simbol + an) + QLatin1Char(' ') + dupa;
}

QVector<SocietateDeActualizat> SocietatiDeActualizat(platform::db::Transaction& useri, bool accesWeb)
{
    QVector<SocietateDeActualizat> out;
    platform::db::Query q(useri);
    // A row counts as unblocked just when blocat is null; any stored value, 0 included, leaves the
    // company out.
    q.setSql(QStringLiteral("select b.* from  firmenew b where  b.blocat is null  order by b.id"));
    for (q.open(); !q.eof(); q.next()) {
        SocietateDeActualizat s;
        s.denumire = trim(q, "DENUMIRE");
        // Each part is trimmed before joining, so padding in the first column cannot end up in the
        // middle of the path.
        s.caleServer = trim(q, "CALESERVER") + trim(q, "CODSERVER");
        s.caleFirma = accesWeb ? trim(q, "CALEWEB") + trim(q, "CODSERVER") : s.caleServer;
        s.caleDocumente = (accesWeb ? trim(q, "SERVERDOCWEB") : trim(q, "SERVERDOCLOCAL")) + trim(q, "SERVERDOC");
        out.push_back(s);
    }
    return out;
}

bool ActualizeazaSocietatile(const CerereActualizare& c, const QVector<SocietateDeActualizat>& societati,
                             const platform::db::Credentials& credentiale, const JurnalScript& jurnal)
{
    // Opens a connection of its own for each path. When open throws, the exception leaves the
    // whole run, so the companies after it are not touched.
    const auto peBaza = [&](const QString& cale, const std::function<void(platform::db::Database&)>& lucru) {
        platform::db::Database db(cale, credentiale);
        db.open();
        lucru(db);
        db.close();
    };
    if (c.numaiServerulCurent) {
        peBaza(c.caleBazaCurenta, [&](platform::db::Database& db) {
            if (c.tabeleLunare)
                actualizeazaLunile(db, c, jurnal);
            else
                RuleazaScript(db, c.script, jurnal);
        });
        jurnal(QStringLiteral("Actualizez firma ") + c.caleBazaCurenta);
        // In this mode `societati` is not read. The result is true for the monthly run and false
        // for a script, whereas the company loop below returns true for both.
        return c.tabeleLunare;
    }
    for (const SocietateDeActualizat& s : societati) {
        // the per-month tables live in the business database, whatever the boxes say
        const QString cale = c.tabeleLunare ? s.caleServer : c.serverDocumente ? s.caleDocumente : s.caleFirma;
        peBaza(cale, [&](platform::db::Database& db) {
            if (c.tabeleLunare)
                actualizeazaLunile(db, c, jurnal);
            else
                RuleazaScript(db, c.script, jurnal);
        });
        jurnal(QStringLiteral("Actualizez firma ") + s.denumire);
    }
    return true;
}

} // namespace admin

namespace admin {

void ActualizeazaBazaUtilizatori(const QString& cale, const platform::db::Credentials& credentiale, const QString& script,
                                 const JurnalScript& jurnal)
{
    platform::db::Database db(cale, credentiale);
    db.open();
    // Failing statements are logged inside and do not stop the script, so the closing line below
    // marks the end of the run.
    RuleazaScript(db, script, jurnal);
    db.close();
    jurnal(QStringLiteral("Actualizare cu succes"));
}

} // namespace admin
