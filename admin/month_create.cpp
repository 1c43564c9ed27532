/*
 * Creates the month after the last one in separately committed stages: the id and the month's
 * objects, then its records and the data copied from the previous month, then the switch of the
 * working context. executa holds a lock row for the whole run and creeaza goes through the stages.
 * The row in LUNI_IN_CREARE links the first two: it is committed with the objects and removed with
 * the records, so a run that stopped in between is picked up by the next one. The early checks set
 * names and numbers that later stages read, so the order is fixed.
 */
#include "admin/month_create.h"
#include "admin/month_template.h"

#include "platform/db/kill_point.h"
#include "platform/db/query.h"
#include "platform/db/relation_ids.h"
#include "platform/db/transaction.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"

namespace admin {

namespace {

const QString kTitlu = QStringLiteral("Luna noua");

bool inUse(const std::exception& e)
{
    const auto* d = dynamic_cast<const platform::db::DbError*>(&e);
    return d && (d->hasCode(platform::db::codes::objectInUse) || d->hasCode(platform::db::codes::lockConflict)
                 || d->hasCode(platform::db::codes::deadlock));
}

// Ends a transaction whose work is not wanted; a broken connection has already ended it.
void abandon(platform::db::Transaction& tr)
{
    if (!tr.inTransaction())
        return;
    // Called while a run is ending, so a failing rollback is written to the log and not thrown on.
    try {
        tr.rollback();
    } catch (const std::exception& e) {
        qWarning("Luna noua: %s", e.what());
    }
}

} // namespace

CreareLunaNoua::CreareLunaNoua(platform::db::Database& dgest, shell::WorkingContext& ctx, shell::Mesaje& mesaje)
    : db_(dgest), ctx_(ctx), mesaje_(mesaje)
{
}

// Both callbacks are optional. They also run while a stage's transaction is open, since lines are
// logged between statements.
void CreareLunaNoua::log(const QString& line)
{
    if (jurnal)
        jurnal(line);
    if (proceseazaEvenimente)
        proceseazaEvenimente();
}

void CreareLunaNoua::raporteaza(const std::exception& e)
{
    QString text = shell::MesajEroareBD(e);
    if (inUse(e))
        text = QStringLiteral("Luna noua nu poate fi creata acum: alt utilizator lucreaza cu tabelele firmei. "
                              "Reincercati dupa ce ceilalti utilizatori inchid ferestrele deschise.\n")
             + text;
    mesaje_.eroare(kTitlu, text);
}

// Reads the last month by id and compares it with the working month. It must run first: it also
// sets maximIdLuna_, LunaVeche and AnVechi, from which the id, the new month and its year are
// derived.
bool CreareLunaNoua::verificaPreconditii()
{
    platform::db::Transaction tr(db_);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 idluna, trim(simbol) as simbol, trim(anul) as anul "
                            "from idluna order by idluna desc"));
    q.open();
    if (q.eof()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Eroare !!!! Nu sunt create luni ,contactati administratorul programului !!! "));
        return false;
    }
    const int maxim = q.field("IDLUNA").asInt();
    maximIdLuna_ = maxim;
    LunaVeche = q.field("SIMBOL").asString();
    AnVechi = q.field("ANUL").asString();
    q.close();
    tr.commit();
    // Id, code and year must agree, so a context that went stale after someone else created a
    // month is refused.
    if (maxim != ctx_.IdLunaCurenta || LunaVeche != ctx_.LunaCurenta.trimmed() || AnVechi != ctx_.AnulCurent.trimmed()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Nu sunteti pozitionat pe ultima luna !!! Puteti crea o luna noua numai "
                                              "daca sunteti in ultima luna creata !!!! "));
        return false;
    }
    log(QStringLiteral("Am verificat daca sunteti pozitionat in ultima luna ...."));
    return true;
}

// The month must not exist yet, and the previous one must be whole: its chart
// and contributions are copied from.
bool CreareLunaNoua::verificaDisponibilitate()
{
    platform::db::Transaction tr(db_);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select count(*) as n from idluna where trim(simbol) = :simbol and trim(anul) = :anul"));
    q.set("simbol", LunaNoua);
    q.set("anul", AnNouText);
    q.open();
    bool exista = q.field("N").asInt() > 0;
    q.close();
    q.setSql(QStringLiteral("select count(*) as n from rdb$relations where rdb$relation_name = :t"));
    // One leftover table is enough to refuse the month, even without an idluna row, because its
    // creation would collide.
    for (const QString& t : tabeleLunare()) {
        q.set("t", t + sufixNou());
        q.open();
        exista = exista || q.field("N").asInt() > 0;
        q.close();
    }
    QStringList lipsa;
    for (const QString& t : tabeleLunare()) {
        q.set("t", t + sufixVechi());
        q.open();
        if (q.field("N").asInt() == 0)
            lipsa << t + sufixVechi();
        q.close();
    }
    tr.commit();
    if (exista) {
        mesaje_.eroare(kTitlu, QStringLiteral("Luna %1 din anul %2 exista deja in baza de date !!! Nu a fost creat nimic.")
                                   .arg(LunaStrNoua, AnNouText));
        return false;
    }
    if (!lipsa.isEmpty()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Luna anterioara (%1) nu este completa: lipsesc tabelele %2. "
                                              "Nu a fost creat nimic.")
                                   .arg(sufixVechi(), lipsa.join(QStringLiteral(", "))));
        return false;
    }
    return true;
}

// The month's row in LUNI_IN_CREARE when an earlier run committed its objects
// but not its records: its reserved id; 0 when there is none.
int CreareLunaNoua::lunaInCreare()
{
    platform::db::Transaction tr(db_);
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select idluna from luni_in_creare where sufix = :sufix"));
    q.set("sufix", sufixNou());
    q.open();
    const int id = q.eof() ? 0 : q.field("IDLUNA").asInt();
    q.close();
    tr.commit();
    return id;
}

void CreareLunaNoua::creeazaStructura()
{
    platform::db::skipLeftoverRelationIds(db_);
    // cached statements hold metadata locks on the tables the new keys reference
    db_.clearStatementCache();
    platform::db::Transaction tr(db_);
    try {
        platform::db::Query q(tr);
        // Statements run in template order, so a key must come after the tables it refers to. One
        // transaction covers them, and a failure takes back what was created.
        for (const MonthStatement& st : monthStatements(sufixNou(), sufixVechi(), EstePrima)) {
            q.setRawSql(st.sql);
            q.execute();
            q.close();
            platform::db::killPoint("month.structure.statement");
            log(st.progres);
        }
        // committed with the objects or not at all
        q.setSql(QStringLiteral("insert into luni_in_creare (sufix, idluna) values (:sufix, :idluna)"));
        // The id is stored with the suffix so that a later run completes the month under the same
        // id.
        q.set("sufix", sufixNou());
        q.set("idluna", IdLunaNoua);
        q.execute();
        q.close();
        platform::db::killPoint("month.structure.before-commit");
        tr.commit();
        platform::db::killPoint("month.structure.committed");
    } catch (...) {
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
}

void CreareLunaNoua::copiazaDate()
{
    platform::db::Transaction tr(db_);
    try {
        platform::db::Query q(tr);
        // a change to the chart of accounts takes the same lock: the chart copied
        // below then misses no account saved meanwhile
        q.setSql(QStringLiteral("select idluna from idluna with lock"));
        // The empty loop is needed: rows are locked as they are fetched, not when the query opens.
        for (q.open(); !q.eof(); q.next()) {
        }
        q.setSql(QStringLiteral("update constfirm set valnumar=:valnumar,valstr1=:valstr1,valstr=:valstr where denumire=:param"));
        // IndexLuna counts from 0, the stored number from 1: January is 0 and gives 1.
        q.set("valnumar", IndexLuna + 1);
        q.set("valstr1", AnNouText);
        q.set("valstr", LunaStrNoua);
        q.set("param", "ultima");
        q.execute();
        log(QStringLiteral("Setez parametrii pentru luna %1 din anul %2 ...").arg(LunaStrNoua).arg(AnNou));

        q.setSql(QStringLiteral("insert into idluna(luna,simbol,anul,idluna,isprima,seria) "
                                "values (:luna,:simbol,:anul,:idluna,:isprima,:seria) "));
        q.set("luna", LunaStrNoua);
        q.set("simbol", LunaNoua);
        q.set("anul", AnNouText);
        q.set("idluna", IdLunaNoua);
        if (EstePrima)
            q.set("isprima", "T");
        else
            q.setNull("isprima");
        q.set("seria", 20000);
        q.execute();
        log(QStringLiteral("Adaug  luna %1 din anul %2 ...").arg(LunaStrNoua).arg(AnNou));

        q.setSql(QStringLiteral("update datefirma set lunacur=:lunacur,anulcur=:anulcur,lunastr=:lunastr where idfirma=:param"));
        q.set("lunacur", LunaNoua);
        q.set("anulcur", AnNouText);
        q.set("lunastr", LunaStrNoua);
        q.set("param", ctx_.IdFirma);
        q.execute();

        const QString s = sufixVerificat(sufixNou()), p = sufixVerificat(sufixVechi());
        // select * without a column list copies by position, so both months' tables need the same
        // columns in the same order; the same holds for ncont below.
        q.setRawSql(QStringLiteral("insert into contributii%1 select * from contributii%2").arg(s, p));
        q.execute();

        log(QStringLiteral("Actualizez planul de conturi ..."));
        q.setRawSql(QStringLiteral("insert into ncont%1 select * from ncont%2").arg(s, p));
        q.execute();
        // The ten listed columns restart at 0 in the new month; the others keep the values copied
        // from the previous one.
        q.setRawSql(QStringLiteral("update ncont%1 set RULAJPD=0,RULAJPC=0,RULAJCD=0,RULAJCC=0,TOTRULD=0,TOTRULC=0,"
                                   "TOTSUMED=0,TOTSUMEC=0,SOLDFD=0,SOLDFC=0 ").arg(s));
        q.execute();
        // Removed in the transaction that writes the records: either both are committed or the row
        // stays and the next run resumes.
        q.setSql(QStringLiteral("delete from luni_in_creare where sufix = :sufix"));
        q.set("sufix", sufixNou());
        q.execute();
        platform::db::killPoint("month.records.before-commit");
        tr.commit();
        platform::db::killPoint("month.records.committed");
    } catch (...) {
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
}

// Undoes a committed structure whose data could not be written.
void CreareLunaNoua::stergeStructura()
{
    db_.clearStatementCache();
    platform::db::Transaction tr(db_);
    try {
        platform::db::Query q(tr);
        // The same list that built the month, walked backwards, so dependent objects go before
        // those they rely on.
        auto statements = monthStatements(sufixNou(), sufixVechi(), EstePrima);
        // procedures and views first, then the tables that reference others
        for (auto it = statements.rbegin(); it != statements.rend(); ++it) {
            if (it->kind == MonthStatement::Kind::Procedure)
                q.setRawSql(QStringLiteral("drop procedure ") + it->name);
            else if (it->kind == MonthStatement::Kind::View)
                q.setRawSql(QStringLiteral("drop view ") + it->name);
            else if (it->kind == MonthStatement::Kind::ForeignKey)
                q.setRawSql(QStringLiteral("alter table %1 drop constraint %2").arg(it->table, it->name));
            else
                continue;
            q.execute();
            q.close();
        }
        // By now none of the month's foreign keys is left to stop a table from being dropped.
        // Primary keys, indexes and triggers have no step of their own, as Firebird drops them
        // with their table.
        for (auto it = statements.rbegin(); it != statements.rend(); ++it) {
            if (it->kind != MonthStatement::Kind::Table)
                continue;
            q.setRawSql(QStringLiteral("drop table ") + it->name);
            q.execute();
            q.close();
        }
        q.setSql(QStringLiteral("delete from luni_in_creare where sufix = :sufix"));
        q.set("sufix", sufixNou());
        q.execute();
        tr.commit();
    } catch (...) {
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
}

// Under the creation lock nobody else moves GIDLUNA. A generator found behind
// the last month is moved past it: an id is never handed out twice.
void CreareLunaNoua::rezervaIdLuna()
{
    platform::db::Transaction tr(db_);
    // With the generator at 17 and the last id 20: step 1 gives 18, which is not past 20, so a
    // second step of 20 + 1 - 18 = 3 gives 21.
    IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, 1);
    // The value before the first step, 17 in that case, is what anuleazaIdLuna goes back to.
    generatorInainte_ = IdLunaNoua - 1;
    if (IdLunaNoua <= maximIdLuna_)
        IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, maximIdLuna_ + 1 - IdLunaNoua);
    tr.commit();
}

// Gives the id back while the lock is still held, unless a later one was taken.
void CreareLunaNoua::anuleazaIdLuna()
{
    try {
        platform::db::Transaction tr(db_);
        // Step 0 reads without moving. If it still stands at 21, a step of 17 - 21 = -4 restores
        // 17; another value means an id has been taken since, and the generator is left alone.
        if (shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, 0) == IdLunaNoua)
            IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, generatorInainte_ - IdLunaNoua);
        tr.commit();
    } catch (const std::exception& e) {
        // the id is lost; months only need ids that grow
        qWarning("GIDLUNA: %s", e.what());
    }
}

// The lock row, in its own nowait transaction held until the run ends: a
// second creator is told at once and never reaches the month's objects.
bool CreareLunaNoua::blocheaza(platform::db::Transaction& blocare)
{
    try {
        platform::db::Query q(blocare);
        q.setSql(QStringLiteral("select id from blocare_luna_noua where id = 1 with lock"));
        q.open();
        const bool gasit = !q.eof();
        q.close();
        if (!gasit) {
            // Two users who both find no row collide on this insert, which is why the unique-key
            // errors below also mean another creator.
            q.setSql(QStringLiteral("insert into blocare_luna_noua (id) values (1)"));
            q.execute();
        }
        return true;
    } catch (const std::exception& e) {
        abandon(blocare);
        const auto* d = dynamic_cast<const platform::db::DbError*>(&e);
        if (d && (d->hasCode(platform::db::codes::lockConflict) || d->hasCode(platform::db::codes::deadlock)
                  || d->hasCode(platform::db::codes::uniqueKey) || d->hasCode(platform::db::codes::noDuplicate))) {
            mesaje_.eroare(kTitlu, QStringLiteral("Alt utilizator creeaza chiar acum o luna noua. Reincercati dupa ce "
                                                  "acesta termina. Nu a fost creat nimic."));
        } else {
            raporteaza(e);
        }
        return false;
    }
}

bool CreareLunaNoua::executa()
{
    platform::db::Transaction blocare(db_);
    if (!blocheaza(blocare))
        return false;
    // creeaza uses transactions of its own; this one stays open just for the lock, and the
    // rollback after it releases the row.
    const bool creata = creeaza();
    abandon(blocare);
    return creata;
}

bool CreareLunaNoua::creeaza()
{
    int reluata = 0;
    try {
        if (!verificaPreconditii())
            return false;
        AnNou = AnVechi.toInt();
        const int lunaVeche = LunaVeche.toInt();
        // A December moves on to index 0 of the next year: 12 and 2024 give January 2025.
        // Otherwise the old number, counted from 1, is already the new index counted from 0: 3
        // gives index 3, the fourth month.
        if (lunaVeche == 12) {
            IndexLuna = 0;
            AnNou += 1;
            EstePrima = true;
        } else {
            IndexLuna = lunaVeche;
            EstePrima = false;
        }
        LunaNoua = shell::LuniCod[IndexLuna];
        LunaStrNoua = shell::LuniNume[IndexLuna];
        AnNouText = QString::number(AnNou);
        // Called for the exception it raises; the result is not used.
        sufixLuna(IndexLuna + 1, AnNou);   // refuses a year out of range
        log(QStringLiteral("Verific daca luna %1 din anul %2 este disponibila ...").arg(LunaStrNoua).arg(AnNou));
        reluata = lunaInCreare();
        // A month being resumed has its tables already, so the availability check would refuse it.
        if (!reluata && !verificaDisponibilitate())
            return false;
    } catch (const std::exception& e) {
        raporteaza(e);
        return false;
    }

    if (reluata) {
        // an earlier run committed the objects and stopped before the records
        IdLunaNoua = reluata;
        // Lets anuleazaIdLuna step back by one if this month has to be undone.
        generatorInainte_ = reluata - 1;
        log(QStringLiteral("Tabelele lunii %1 din anul %2 exista deja, completez luna ...").arg(LunaStrNoua).arg(AnNou));
    } else {
        // stage 1: the month's objects, all or nothing
        try {
            rezervaIdLuna();
            platform::db::killPoint("month.id-reserved");
            creeazaStructura();
        } catch (const std::exception& e) {
            // creeazaStructura has rolled its objects back, but a generator keeps its value
            // through a rollback, so the id needs returning by hand.
            anuleazaIdLuna();
            raporteaza(e);
            return false;
        }
    }

    // The calendar is looked at for a January and generated just when zile_an has no days for that
    // year, so existing days are not generated twice.
    if (EstePrima && genereazaCalendarAn) {
        try {
            platform::db::Transaction tr(db_);
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("select count(*) as nrzile  from zile_an where  an=:param1 "));
            q.set("param1", AnNou);
            q.open();
            const bool gol = q.field("NRZILE").asInt() == 0;
            q.close();
            tr.commit();
            if (gol)
                genereazaCalendarAn(AnNou);
        } catch (const std::exception& e) {
            // the calendar reports its own errors and does not stop the month
            mesaje_.eroare(kTitlu, shell::MesajEroareBD(e));
        }
    }

    // stage 2: the month's records and what it carries over; on failure the
    // structure goes too, so no half month stays behind (when it cannot go,
    // its LUNI_IN_CREARE row stays and the next run tries stage 2 again)
    try {
        copiazaDate();
    } catch (const std::exception& e) {
        QString extra;
        try {
            // The order matters: if the structure cannot be dropped, the id is not given back,
            // since the LUNI_IN_CREARE row still holds it for the next run.
            stergeStructura();
            anuleazaIdLuna();
        } catch (const std::exception& e2) {
            extra = QStringLiteral("\nTabelele lunii %1 nu au putut fi sterse: %2").arg(sufixNou(), shell::MesajEroareBD(e2));
        }
        mesaje_.eroare(kTitlu, shell::MesajEroareBD(e) + extra);
        return false;
    }

    // stage 3: the new month becomes the working month
    ctx_.LunaCurenta = LunaNoua;
    // The context changes after the records are committed, so a run that failed earlier leaves the
    // user in the old month.
    ctx_.AnulCurent = AnNouText;
    ctx_.LunaStr = LunaStrNoua;
    ctx_.IdLunaCurenta = IdLunaNoua;
    // Not the same as EstePrima: this is the very first month, id 1, while EstePrima marks a
    // January.
    ctx_.EstePrimaLuna = ctx_.IdLunaCurenta == 1;
    ctx_.LunaInchisa = false;
    ctx_.SalarizareInchisa = false;
    // The month is committed by now; an error in the callback is reported and gives false but
    // undoes nothing.
    try {
        if (comutaLunaDeLucru)
            comutaLunaDeLucru();
    } catch (const std::exception& e) {
        raporteaza(e);
        return false;
    }
    mesaje_.eroare(kTitlu, QStringLiteral("Luna a fost creata  !!! "));
    return true;
}

} // namespace admin
