/*
 * Reads single values from the company database and updates settings in it. Lookups by a named
 * column share lookupSql and firstValue; those that need a number, bytes or several columns open
 * the query and test eof themselves. The two setting writers share saveSetting, which unlike the
 * lookups restarts and ends the transaction it is given, so it must not be handed one with edits
 * still pending.
 */
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"

namespace shell {

namespace {

// Expects the SQL and parameters to be set already. A missing row gives the same empty string as a
// stored empty text, so callers cannot tell the two apart.
QString firstValue(platform::db::Query& q, const QString& camp)
{
    q.open();
    return q.eof() ? QString() : q.field(camp).asString();
}

// Column and table names cannot be bound as parameters, so they are placed in the text itself,
// each after checkedIdentifier. With constante, valoare and denumire the result is "select first 1
// valoare from constante where denumire=:param"; the caller still has to set param.
QString lookupSql(const QString& tabela, const QString& camp, const QString& campCheie)
{
    return QStringLiteral("select first 1 %1 from %2 where %3=:param")
        .arg(platform::db::checkedIdentifier(camp), platform::db::checkedIdentifier(tabela), platform::db::checkedIdentifier(campCheie));
}

// V is int or QString, as the two public writers pass it; the statement is the same and only the
// bound type differs.
template <typename V>
bool saveSetting(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire, const V& valoare)
{
    try {
        RestartTranzactie(tr);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("update constante set valoare=:param1 where denumire=:param2"));
        q.set("param1", valoare);
        q.set("param2", denumire);
        q.execute();
        ConfirmaTranzactie(tr);
        return true;
    } catch (const std::exception&) {
        // The rollback has its own try so that its failure also ends in false instead of an
        // exception leaving the function.
        try {
            AnuleazaTranzactie(tr);
        } catch (const std::exception&) {
            // the connection itself is gone; nothing left to undo
        }
        return false;
    }
}

} // namespace

QString CautaValoare(platform::db::Database& db, platform::db::Transaction& tr, const QString& tabela, const QString& camp,
                     const QString& campCheie, const QString& valoareCheie)
{
    platform::db::Query q(tr);
    q.setSql(lookupSql(tabela, camp, campCheie));
    q.set("param", valoareCheie);
    return firstValue(q, camp);
}

// Takes camp before tabela, the reverse of CautaValoare; both are QString, so swapped arguments
// still compile.
QString CautaValoareDupaId(platform::db::Database& db, platform::db::Transaction& tr, const QString& camp, const QString& tabela,
                           const QString& campCheie, int valoareCheie)
{
    platform::db::Query q(tr);
    q.setSql(lookupSql(tabela, camp, campCheie));
    q.set("param", valoareCheie);
    return firstValue(q, camp);
}

// The comparison is case-sensitive: "da" and "DA" count as off, and so does a missing setting,
// which reads as empty text.
bool ConstantaDa(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire)
{
    return CautaValoare(db, tr, QStringLiteral("constante"), QStringLiteral("valoare"), QStringLiteral("denumire"),
                        denumire) == u"Da";
}

// A result of 0 can mean a stored 0 or no such setting.
int ConstantaNumerica(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from constante where denumire=:param1"));
    q.set("param1", denumire);
    q.open();
    return q.eof() ? 0 : q.field("VALOARE").asInt();
}

bool SalveazaConstantaNumerica(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire, int valoare)
{
    return saveSetting(db, tr, denumire, valoare);
}

bool SalveazaConstantaText(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire, const QString& valoare)
{
    return saveSetting(db, tr, denumire, valoare);
}

QString TextMacheta(platform::db::Database& db, platform::db::Transaction& tr, const QString& denMacheta)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select a.TEXT from raport a where a.DEN_MACHETA=:param"));
    q.set("param", denMacheta);
    return firstValue(q, QStringLiteral("TEXT"));
}

// The leading blank is added in either case, so the result is never empty and isEmpty() cannot
// reveal a missing row; TextMacheta does return an empty text then.
QString TextRaport(platform::db::Database& db, platform::db::Transaction& tr, int idRaport)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from raport a where id=:param"));
    q.set("param", idRaport);
    return u' ' + firstValue(q, QStringLiteral("TEXT"));
}

QString CodRevizieFormular(platform::db::Database& db, platform::db::Transaction& tr, int idFormular)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 a.cod,a.revizie from formularekorvane a where id=:param"));
    q.set("param", idFormular);
    q.open();
    // The blanks match what a row with empty COD and REVIZIE would give. With COD "F-12" and
    // REVIZIE "3" the result is " F-12 3".
    if (q.eof())
        return QStringLiteral("  ");
    return u' ' + q.field("COD").asString() + u' ' + q.field("REVIZIE").asString();
}

QByteArray SiglaSocietate(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 SIGLA from sigla"));
    q.open();
    return q.eof() ? QByteArray() : q.field("SIGLA").asBytes();
}

QByteArray SiglaFactura(platform::db::Database& db, platform::db::Transaction& tr, int idSigla)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select SIGLA from siglafact where id=:param"));
    q.set("param", idSigla);
    q.open();
    return q.eof() ? QByteArray() : q.field("SIGLA").asBytes();
}

DataOra DataOraServer(platform::db::Database& db, platform::db::Transaction& tr)
{
    platform::db::Query q(tr);
    // rdb$database is Firebird's system table with exactly one row, so no eof test is needed.
    // Asking for both values in one statement keeps them from the same moment; two statements
    // could fall on either side of midnight.
    q.setSql(QStringLiteral("select current_date as data, current_time as ora from rdb$database"));
    q.open();
    return {q.field("DATA").asDate(), q.field("ORA").asTime()};
}

QString CitesteAtribut(platform::db::Database& db, platform::db::Transaction& tr, const QString& coloana, const QString& modul)
{
    try {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select VALOARE from atribute where coloana=:coloana and modul=:modul"));
        q.set("coloana", coloana);
        q.set("modul", modul);
        return firstValue(q, QStringLiteral("VALOARE"));
    } catch (const std::exception&) {
        return {};  // a caption is optional: the grid keeps its own
    }
}

// Callers have to test for 0 before using the result as an account id.
int IdContDupaSimbol(platform::db::Database& db, platform::db::Transaction& tr, const QString& denCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select idcont from NCONT where dencont=:param"));
    q.set("param", denCont);
    q.open();
    return q.eof() ? 0 : q.field("IDCONT").asInt();
}

} // namespace shell
