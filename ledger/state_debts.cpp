/*
 * Rebuilds the DATORIISTAT rows of one journal entry from its lines and the account settings in
 * CREANTESTATP. The old rows are deleted first, so running it again for the same entry does not
 * double them. The treceri table then drives four passes, each matching one side of the line with
 * one kind of setting and filling one amount column. Lines are read through trCitire and rows
 * written through trScriere, so the entry must already be visible to the reading transaction.
 */
#include "ledger/state_debts.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>

namespace ledger {

namespace {

// One pass of the rebuild. The first two names go into the SQL text as they are, so they have to
// be column names fixed in the code, not user input.
struct Trecere {
    const char* latura;      // side of the journal line matched
    const char* coloana;     // CREANTESTATP column
    const char* valoare;     // its value
    const char* suma;        // amount column written
};

// Credit side first, then debit; debts before payments on each side.
const Trecere treceri[] = {
    {"idcontc", "CREDIT", "Creanta", "DEPLATA"},
    {"idcontc", "CREDIT", "Plata", "ACHITAT"},
    {"idcontd", "DEBIT", "Creanta", "DEPLATA"},
    {"idcontd", "DEBIT", "Plata", "ACHITAT"},
};

} // namespace

bool ActualizeazaDatoriiStat(int IdJurnCont, const QString& TipCreanta, const QString& Luna, const QString& An,
                             platform::db::Database& db, platform::db::Transaction& trCitire, platform::db::Transaction& trScriere,
                             const QString& operatorNume, shell::Mesaje& mesaje)
{
    ScrieInBaza(trScriere, mesaje, QString(), [&] {
        platform::db::Query q(trScriere);
        q.setSql(QStringLiteral("DELETE FROM DATORIISTAT  where idjurncont=:idjurncont "));
        q.set(QStringLiteral("idjurncont"), IdJurnCont);
        q.execute();
    });

    return ScrieInBaza(trScriere, mesaje, QString(), [&] {
        // Luna and An only select the journal table: 11 and 2024 give JURNCONT112024.
        const QString tabela = platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + Luna + An);
        platform::db::Query ins(trScriere);
        ins.setSql(QStringLiteral(
            "insert into DATORIISTAT (IDCREANTA, NRDOC, DATA, IDCONT, DEPLATA, ACHITAT, IDJURNCONT, TIPCREANTA, LUNA, ANUL, "
            "EXPLICATII, OPERATOR, DATAOP, ORAOP, ISSOLDINI) values (:IDCREANTA, :NRDOC, :DATA, :IDCONT, :DEPLATA, :ACHITAT, "
            ":IDJURNCONT, :TIPCREANTA, :LUNA, :ANUL, :EXPLICATII, :OPERATOR, :DATAOP, :ORAOP, 0)"));
        // A line yields one row per matching setting, so one whose debit and credit accounts are
        // both configured produces rows from both sides.
        for (const Trecere& t : treceri) {
            const QString latura = QString::fromLatin1(t.latura);
            const QString coloana = QString::fromLatin1(t.coloana);
            platform::db::Query q(trCitire);
            // The column name doubles as the parameter name, which is why the same string is used
            // to bind the value below.
            q.setSql(QStringLiteral(" select a.*,b.id as idcreanta,c.negativ from ") + tabela
                     + QStringLiteral(" a,CREANTESTAT b,CREANTESTATP c  where b.id=c.IDCREANTA and a.") + latura
                     + QStringLiteral("=c.idcont and c.") + coloana + QStringLiteral("=:") + coloana
                     + QStringLiteral(" and a.idjurncont=:idjurncont "));
            q.set(coloana, QString::fromLatin1(t.valoare));
            q.set(QStringLiteral("idjurncont"), IdJurnCont);
            for (q.open(); !q.eof(); q.next()) {
                const double valoare = q.field(QStringLiteral("VALOARE")).asDouble();
                const platform::db::Field negativ = q.field(QStringLiteral("negativ"));
                // The sign comes from the setting, and a null counts as not inverted. A line of
                // 500 matched as Creanta writes DEPLATA 500, or -500 when negativ is 1.
                const bool inversat = !negativ.isNull() && negativ.asInt() != 0;
                const QDate data = q.field(QStringLiteral("DATA")).asDate();
                ins.set(QStringLiteral("IDCREANTA"), q.field(QStringLiteral("idcreanta")).asInt());
                ins.set(QStringLiteral("NRDOC"), q.field(QStringLiteral("NRDOC")).asString());
                ins.set(QStringLiteral("DATA"), data);
                // Takes the account from the side this pass matched, idcontc or idcontd.
                ins.set(QStringLiteral("IDCONT"), q.field(latura).asInt());
                const bool deplata = qstrcmp(t.suma, "DEPLATA") == 0;
                ins.set(deplata ? QStringLiteral("DEPLATA") : QStringLiteral("ACHITAT"), inversat ? -valoare : valoare);
                // The same insert serves every row, so the other amount is set to null each time;
                // otherwise a value bound in an earlier pass could remain.
                ins.setNull(deplata ? QStringLiteral("ACHITAT") : QStringLiteral("DEPLATA"));
                ins.set(QStringLiteral("IDJURNCONT"), q.field(QStringLiteral("IDJURNCONT")).asInt());
                ins.set(QStringLiteral("TIPCREANTA"), TipCreanta);
                // Month and year come from the line's own date, not from the Luna and An
                // arguments.
                ins.set(QStringLiteral("LUNA"), data.month());
                ins.set(QStringLiteral("ANUL"), data.year());
                const platform::db::Field obs = q.field(QStringLiteral("OBSERVATII"));
                // A missing remark stays null instead of turning into an empty text.
                if (obs.isNull())
                    ins.setNull(QStringLiteral("EXPLICATII"));
                else
                    ins.set(QStringLiteral("EXPLICATII"), obs.asString());
                ins.set(QStringLiteral("OPERATOR"), operatorNume);
                ins.set(QStringLiteral("DATAOP"), QDate::currentDate());
                ins.set(QStringLiteral("ORAOP"), QTime::currentTime());
                ins.execute();
            }
        }
    });
}

} // namespace ledger
