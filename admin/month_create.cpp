#include "admin/month_create.h"
#include "admin/month_template.h"

#include "platform/db/query.h"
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

} // namespace

CreareLunaNoua::CreareLunaNoua(platform::db::Database& dgest, shell::WorkingContext& ctx, shell::Mesaje& mesaje)
    : db_(dgest), ctx_(ctx), mesaje_(mesaje)
{
}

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

bool CreareLunaNoua::verificaPreconditii()
{
    platform::db::Transaction tr(db_);
    platform::db::Query q(db_, tr);
    q.setSql(QStringLiteral("select first 1 idluna, trim(simbol) as simbol, trim(anul) as anul "
                            "from idluna order by idluna desc"));
    q.open();
    if (q.eof()) {
        mesaje_.eroare(kTitlu, QStringLiteral("Eroare !!!! Nu sunt create luni ,contactati administratorul programului !!! "));
        return false;
    }
    const int maxim = q.field("IDLUNA").asInt();
    LunaVeche = q.field("SIMBOL").asString();
    AnVechi = q.field("ANUL").asString();
    q.close();
    tr.commit();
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
    platform::db::Query q(db_, tr);
    q.setSql(QStringLiteral("select count(*) as n from idluna where trim(simbol) = :simbol and trim(anul) = :anul"));
    q.set("simbol", LunaNoua);
    q.set("anul", AnNouText);
    q.open();
    bool exista = q.field("N").asInt() > 0;
    q.close();
    q.setSql(QStringLiteral("select count(*) as n from rdb$relations where rdb$relation_name = :t"));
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

void CreareLunaNoua::creeazaStructura()
{
    // cached statements hold metadata locks on the tables the new keys reference
    db_.clearStatementCache();
    platform::db::Transaction tr(db_);
    try {
        platform::db::Query q(db_, tr);
        for (const MonthStatement& st : monthStatements(sufixNou(), sufixVechi(), EstePrima)) {
            q.setSql(st.sql, true);
            q.execute();
            q.close();
            log(st.progres);
        }
        tr.commit();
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
        platform::db::Query q(db_, tr);
        // a change to the chart of accounts takes the same lock: the chart copied
        // below then misses no account saved meanwhile
        q.setSql(QStringLiteral("select idluna from idluna with lock"));
        for (q.open(); !q.eof(); q.next()) {
        }
        q.setSql(QStringLiteral("update constfirm set valnumar=:valnumar,valstr1=:valstr1,valstr=:valstr where denumire=:param"));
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
        q.setSql(QStringLiteral("insert into contributii%1 select * from contributii%2").arg(s, p), true);
        q.execute();

        log(QStringLiteral("Actualizez planul de conturi ..."));
        q.setSql(QStringLiteral("insert into ncont%1 select * from ncont%2").arg(s, p), true);
        q.execute();
        q.setSql(QStringLiteral("update ncont%1 set RULAJPD=0,RULAJPC=0,RULAJCD=0,RULAJCC=0,TOTRULD=0,TOTRULC=0,"
                                "TOTSUMED=0,TOTSUMEC=0,SOLDFD=0,SOLDFC=0 ").arg(s), true);
        q.execute();
        tr.commit();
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
        platform::db::Query q(db_, tr);
        auto statements = monthStatements(sufixNou(), sufixVechi(), EstePrima);
        // procedures and views first, then the tables that reference others
        for (auto it = statements.rbegin(); it != statements.rend(); ++it) {
            if (it->kind == MonthStatement::Kind::Procedure)
                q.setSql(QStringLiteral("drop procedure ") + it->name, true);
            else if (it->kind == MonthStatement::Kind::View)
                q.setSql(QStringLiteral("drop view ") + it->name, true);
            else if (it->kind == MonthStatement::Kind::ForeignKey)
                q.setSql(QStringLiteral("alter table %1 drop constraint %2").arg(it->table, it->name), true);
            else
                continue;
            q.execute();
            q.close();
        }
        for (auto it = statements.rbegin(); it != statements.rend(); ++it) {
            if (it->kind != MonthStatement::Kind::Table)
                continue;
            q.setSql(QStringLiteral("drop table ") + it->name, true);
            q.execute();
            q.close();
        }
        tr.commit();
    } catch (...) {
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
}

void CreareLunaNoua::anuleazaIdLuna()
{
    try {
        platform::db::Transaction tr(db_);
        IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, -1);
        tr.commit();
    } catch (const std::exception&) {
        // the id is lost; months only need ids that grow
    }
}

bool CreareLunaNoua::executa()
{
    try {
        if (!verificaPreconditii())
            return false;
        AnNou = AnVechi.toInt();
        const int lunaVeche = LunaVeche.toInt();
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
        sufixLuna(IndexLuna + 1, AnNou);   // refuses a year out of range
        log(QStringLiteral("Verific daca luna %1 din anul %2 este disponibila ...").arg(LunaStrNoua).arg(AnNou));
        if (!verificaDisponibilitate())
            return false;
    } catch (const std::exception& e) {
        raporteaza(e);
        return false;
    }

    // stage 1: the month's objects, all or nothing
    try {
        platform::db::Transaction tr(db_);
        IdLunaNoua = shell::ValoareGenerator(QStringLiteral("GIDLUNA"), db_, tr, 1);
        tr.commit();
        creeazaStructura();
    } catch (const std::exception& e) {
        anuleazaIdLuna();
        raporteaza(e);
        return false;
    }

    if (EstePrima && genereazaCalendarAn) {
        try {
            platform::db::Transaction tr(db_);
            platform::db::Query q(db_, tr);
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
    // structure goes too, so no half month stays behind
    try {
        copiazaDate();
    } catch (const std::exception& e) {
        QString extra;
        try {
            stergeStructura();
        } catch (const std::exception& e2) {
            extra = QStringLiteral("\nTabelele lunii %1 nu au putut fi sterse: %2").arg(sufixNou(), shell::MesajEroareBD(e2));
        }
        anuleazaIdLuna();
        mesaje_.eroare(kTitlu, shell::MesajEroareBD(e) + extra);
        return false;
    }

    // stage 3: the new month becomes the working month
    ctx_.LunaCurenta = LunaNoua;
    ctx_.AnulCurent = AnNouText;
    ctx_.LunaStr = LunaStrNoua;
    ctx_.IdLunaCurenta = IdLunaNoua;
    ctx_.EstePrimaLuna = ctx_.IdLunaCurenta == 1;
    ctx_.LunaInchisa = false;
    ctx_.SalarizareInchisa = false;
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
