/*
 * Writes three kinds of trace rows: operations, saved versions of journal entries and comments on
 * orders. Each function restarts the transaction it is given, runs one parameterised insert and
 * commits; an exception on that path goes to rollbackQuietly, so the user's own work continues
 * without the trace. Because the transaction is restarted, callers must have finished their own
 * work on it before they call.
 */
#include "shell/core/audit.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/transactions.h"

#include <QDateTime>

namespace shell {

namespace {

// Called from catch blocks, where a second exception from the rollback would leave the function
// and reach the caller, so it is swallowed here.
void rollbackQuietly(platform::db::Transaction& tr)
{
    try {
        AnuleazaTranzactie(tr);
    } catch (const std::exception&) {
    }
}

} // namespace

void JurnalOperatie(const QString& utilizator, const QString& statieDeLucru, const QString& modul,
                    const QString& referire, const QString& descriere, const QString& operatie,
                    platform::db::Database& db, platform::db::Transaction& tr)
{
    try {
        platform::db::Query q(tr);
        RestartTranzactie(tr);
        q.setSql(QStringLiteral("insert into LOGINREGISTRARI(UTILIZATOR,DATAOP,ORAOP,STATIADELUCRU,MODUL,REFERIRE,"
                                "DESCRIERE,OPERATIE) values (:UTILIZATOR,:DATAOP,:ORAOP,:STATIADELUCRU,:MODUL,"
                                ":REFERIRE,:DESCRIERE,:OPERATIE) "));
        // The clock is read once for both columns; two readings around midnight could pair the old
        // date with the new time.
        const QDateTime acum = QDateTime::currentDateTime();
        q.set(QStringLiteral("UTILIZATOR"), utilizator);
        q.set(QStringLiteral("DATAOP"), acum.date());
        q.set(QStringLiteral("ORAOP"), acum.time());
        q.set(QStringLiteral("STATIADELUCRU"), statieDeLucru);
        q.set(QStringLiteral("MODUL"), modul);
        q.set(QStringLiteral("REFERIRE"), referire);
        q.set(QStringLiteral("DESCRIERE"), descriere);
        q.set(QStringLiteral("OPERATIE"), operatie);
        q.execute();
        ConfirmaTranzactie(tr);
    } catch (const std::exception&) {
        rollbackQuietly(tr);
    }
}

void IstoricJurnal(int idJurnCont, const QString& tabelaJurnal, platform::db::Database& db,
                   platform::db::Transaction& trScriere, platform::db::Transaction& trCitire)
{
    if (idJurnCont == 0 || idJurnCont == -1)
        return;
    int versiuni = 0;
    {
        // The count runs on the reading transaction and outside the try below, which is why its
        // errors are not swallowed. With distinct, a version saved as several rows counts once.
        platform::db::Query q(trCitire);
        q.setSql(QStringLiteral("select count(distinct nrversiune) as nrversiune  from istoricjurnal "
                                "where idjurncont=:idjurncont "));
        q.set(QStringLiteral("idjurncont"), idJurnCont);
        q.open();
        versiuni = q.field(QStringLiteral("NRVERSIUNE")).asInt();
    }
    try {
        // A table name cannot be a bound parameter, so it is placed in the SQL text by arg() and
        // has to pass this check first. Inside the try, a rejected name ends like any other
        // copying error.
        const QString& tabela = platform::db::checkedIdentifier(tabelaJurnal);
        platform::db::Query q(trScriere);
        RestartTranzactie(trScriere);
        // Account, partner, note and journal names are copied as text, so a later rename does not
        // alter a saved version. EFECTE is a left join, which keeps entries without such a
        // document; the other joins are inner, so an entry lacking its note, journal, or either
        // account or partner inserts no row and raises no error.
        q.setSql(QStringLiteral(
                     "insert into ISTORICJURNAL (ID,IDJURNCONT,IDCONTD,IDCONTC,IDPARTD,IDPARTC,IDDOC,IDNOTA,IDEFECT,"
                     "REFERINTA,NREFECT,TIPDOC,NRDOC,VALOARE,VALINVALUTA,SIMBOLMONEDA,CURSVAL,DATA,OBSERVATII,"
                     "TIPDOCSIR,DEBIT,CREDIT,NRNOTA,NRJURNAL,DENUMIRE,OPERATOR,DATAOP,ORAOP,OPERATORM,DATAOPM,ORAOPM,"
                     "PARTD,PARTC,TAXTYPE,TAXCODE,COTATVA,TAXAMOUNT,DEBITCREDITINDICATOR,NRVERSIUNE) "
                     "select a.ID,a.IDJURNCONT,a.IDCONTD,a.IDCONTC,a.IDPARTD,a.IDPARTC,a.IDDOC,a.IDNOTA,a.IDEFECT,"
                     "a.REFERINTA,a1.NRDOC,a.TIPDOC,a.NRDOC,a.VALOARE,a.VALINVALUTA,a.SIMBOLMONEDA,a.CURSVAL,a.DATA,"
                     "a.OBSERVATII,a.TIPDOCSIR,b.DENCONT,c.DENCONT,d.NRNOTA,e.NRJURNAL,e.DENUMIRE,a.OPERATOR,a.DATAOP,"
                     "a.ORAOP,a.OPERATORM,a.DATAOPM,a.ORAOPM,p1.DENUMIRE,p2.DENUMIRE,a.TAXTYPE,a.TAXCODE,a.COTATVA,"
                     "a.TAXAMOUNT,a.DEBITCREDITINDICATOR,:nrversiune "
                     "from %1 a left join EFECTE a1 on a.IDEFECT=a1.IDDOC "
                     "join NOMJURNALE e on a.IDJURNAL=e.IDJURNAL "
                     "join NCONT b on a.IDCONTD=b.IDCONT join NCONT c on a.IDCONTC=c.IDCONT "
                     "join NOMNOTE d on a.IDNOTA=d.IDNOTA "
                     "join PARTENERI p1 on a.IDPARTD=p1.IDPARTENER join PARTENERI p2 on a.IDPARTC=p2.IDPARTENER "
                     "where a.IDJURNCONT=:idjurncont")
                     .arg(tabela));
        // No saved version gives 0 + 1 = 1, and versions 1 and 2 give 3. The number is new as long
        // as the stored versions run from 1 without gaps.
        q.set(QStringLiteral("nrversiune"), versiuni + 1);
        q.set(QStringLiteral("idjurncont"), idJurnCont);
        q.execute();
        trScriere.commit();
    } catch (const std::exception&) {
        rollbackQuietly(trScriere);
    }
}

void AdaugaComentariuComanda(const QString& comentariu, const QString& referinta, int idIndexCom,
                             const QString& operatorNume, platform::db::Database& db, platform::db::Transaction& tr)
{
    try {
        platform::db::Query q(tr);
        RestartTranzactie(tr);
        q.setSql(QStringLiteral("insert into COMENZICLIENTICOMENT(IDINDEX_COM,COMENTARIU,REFERINTA,OPERATOR,DATAOP,"
                                "ORAOP) values (:IDINDEX_COM,:COMENTARIU,:REFERINTA,:OPERATOR,:DATAOP,:ORAOP) "));
        // One reading of the clock serves DATAOP and ORAOP, as in JurnalOperatie.
        const QDateTime acum = QDateTime::currentDateTime();
        q.set(QStringLiteral("IDINDEX_COM"), idIndexCom);
        q.set(QStringLiteral("COMENTARIU"), comentariu);
        q.set(QStringLiteral("REFERINTA"), referinta);
        q.set(QStringLiteral("OPERATOR"), operatorNume);
        q.set(QStringLiteral("DATAOP"), acum.date());
        q.set(QStringLiteral("ORAOP"), acum.time());
        q.execute();
        ConfirmaTranzactie(tr);
    } catch (const std::exception&) {
        rollbackQuietly(tr);
    }
}

} // namespace shell
