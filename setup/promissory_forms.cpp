/*
 * Keeps the numbered forms in SERIIBO through their states, and the files attached to them. New
 * forms pass checkNewForms and are then inserted by createForms, which does not repeat the checks.
 * Later changes go through eachForm, which runs one statement per chosen id in a single write
 * transaction; rules about the current state sit in the where clause of that statement.
 * Attachments live in another database, so those functions take its own transaction or query.
 */
#include "setup/promissory_forms.h"
#include "setup/list_filter.h"
#include "setup/row_delete.h"

#include "shell/core/write_pattern.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace setup {

namespace {

const QString kDosar = QStringLiteral("Dosar serii");
const QString kAlocare = QStringLiteral("Alocare serii");

// The statement must name OPERATOR, DATAOP and ORAOP. The clock is read once, so date and time
// belong to the same instant; two readings around midnight could pair the old date with the new
// time.
void setOperator(platform::db::Query& q, const shell::WorkingContext& ctx)
{
    const QDateTime now = QDateTime::currentDateTime();
    q.set("OPERATOR", ctx.NumePrenumeUtilizator);
    q.set("DATAOP", now.date());
    q.set("ORAOP", now.time());
}

// `bind` sets the parameters other than ID, anew before every execution, and may be empty when the
// statement has no others, as for the delete. An id whose form fails the statement's state
// condition simply changes no row, and the loop goes on with the next.
bool eachForm(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QString& sql, const QList<int>& ids,
              const std::function<void(platform::db::Query&)>& bind)
{
    return shell::ScrieInBaza(wTrans, messages, kDosar, [&] {
        platform::db::Query q(wTrans);
        q.setSql(sql);
        for (int id : ids) {
            if (bind)
                bind(q);
            q.set("ID", id);
            q.execute();
            q.close();
        }
    });
}

} // namespace

void openForms(platform::db::Query& q, int option, const QString& filter, bool all)
{
    static const QStringList columns{QStringLiteral("SERIA"), QStringLiteral("NR"), QStringLiteral("BANCA"),
                                     QStringLiteral("BENEFICIAR")};
    // The case has no else, so a state outside 0 to 4 shows a null STARE. Forms with STATUS -1
    // stay out even when `all` is set. An unknown option filters by SERIA.
    q.setSql(QStringLiteral("select b.*, case b.STATUS when 0 then 'Nealocata' when 1 then 'Alocata' when 2 then 'Anulata' "
                            "when 3 then 'Rezervata' when 4 then 'Anulata si trimisa la banca' end as STARE "
                            "from SERIIBO b where lower(b.%1) like :f and b.%2 order by b.ID")
                 .arg(columns.value(option, columns.first()),
                      all ? QStringLiteral("STATUS <> -1") : QStringLiteral("STATUS = 0")));
    q.set("f", likePrefix(filter));
    q.open();
}

// The checks run in a fixed order and stop at the first failure, naming the field that should get
// the focus. Texts are trimmed before the test, so blanks count as empty.
FormsRefusal checkNewForms(const NewForms& f)
{
    if (f.seria.trimmed().isEmpty())
        return {QStringLiteral("Introduceti seria"), FormField::Seria};
    if (f.dela.trimmed().isEmpty())
        return {QStringLiteral("Introduceti primul numar!"), FormField::Dela};
    if (f.pinala.trimmed().isEmpty())
        return {QStringLiteral("Introduceti ultimul numar!"), FormField::Pinala};
    // Compared as numbers, not as text: 9 to 10 passes although "10" sorts before "9". Equal ends
    // pass too and make a single form. The refusal concerns two fields, so it names none for the
    // focus.
    if (f.pinala.trimmed().toLongLong() < f.dela.trimmed().toLongLong())
        return {QStringLiteral("Ultimul numar este mai mic decit primul numar.Corectati eroarea."), FormField::None};
    if (f.banca.trimmed().isEmpty())
        return {QStringLiteral("Selectati banca!"), FormField::Banca};
    return {};
}

bool createForms(platform::db::Transaction& wTrans, shell::Mesaje& messages, const NewForms& f)
{
    // The typed text is kept beside its number because its length sets the padding. From "0098" to
    // "101" the forms are 0098, 0099, 0100 and 0101; from "98" to "101" they are 98, 99, 100 and
    // 101, since rightJustified leaves longer numbers whole.
    const QString first = f.dela.trimmed();
    const qint64 from = first.toLongLong(), to = f.pinala.trimmed().toLongLong();
    return shell::ScrieInBaza(wTrans, messages, kDosar, [&] {
        platform::db::Query q(wTrans);
        // STATUS is not among the columns, so the database decides the state a new form starts in;
        // the signature state starts as 'Nesemnat'.
        q.setSql(QStringLiteral("insert into SERIIBO (SERIA, NR, BANCA, STATUSSEMN, TIPINSTRUMENT, NRCEREREELIB) "
                                "values (:SERIA, :NR, :BANCA, 'Nesemnat', :TIP, :NRCERERE)"));
        for (qint64 n = from; n <= to; ++n) {
            q.set("SERIA", f.seria.trimmed());
            q.set("NR", QString::number(n).rightJustified(first.size(), u'0'));
            q.set("BANCA", f.banca);
            q.set("TIP", f.tipInstrument);
            q.set("NRCERERE", f.nrCerere.trimmed());
            q.execute();
            q.close();
        }
    });
}

bool applyToForms(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                  FormAction action, const QList<int>& ids)
{
    // Builds the update for one target state and stamps the operator on each form. `condition` is
    // appended directly after :ID, so it must be empty or begin with a space.
    const auto status = [&](int value, const QString& condition) {
        return eachForm(wTrans, messages,
                        QStringLiteral("update SERIIBO set STATUS = %1, OPERATOR = :OPERATOR, DATAOP = :DATAOP, "
                                       "ORAOP = :ORAOP where ID = :ID%2")
                            .arg(value)
                            .arg(condition),
                        ids, [&ctx](platform::db::Query& q) { setOperator(q, ctx); });
    };
    switch (action) {
    case FormAction::Unallocated:
        return status(0, QString());
    case FormAction::Allocated:
        return status(1, QString());
    case FormAction::Cancelled:
        return status(2, QString());
    case FormAction::Reserved:
        // The state is tested by the update itself, at the moment of writing, so a form that left
        // state 0 after the list was read is not reserved.
        return status(3, QStringLiteral(" and STATUS = 0"));
    case FormAction::Delete:
        return eachForm(wTrans, messages, QStringLiteral("delete from SERIIBO where ID = :ID and STATUS = 0"), ids, {});
    }
    // Reached only with a value that is none of the enumerators; nothing is written then.
    return false;
}

bool returnFormsToBank(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids,
                       const QString& nrProcesVerbal, const QDate& data)
{
    // Only state 2 may become 4, so forms must first be cancelled through applyToForms. Unlike the
    // other state changes, this one leaves OPERATOR, DATAOP and ORAOP as they were.
    return eachForm(wTrans, messages,
                    QStringLiteral("update SERIIBO set STATUS = 4, NRPROCESVERB = :NRPV, DATAPRED = :DATAPRED "
                                   "where ID = :ID and STATUS = 2"),
                    ids, [&](platform::db::Query& q) {
                        q.set("NRPV", nrProcesVerbal.trimmed());
                        // An invalid date is passed as an empty QVariant.
                        q.setVariant("DATAPRED", data.isValid() ? QVariant(data) : QVariant());
                    });
}

bool setFormsSignature(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                       const QList<int>& ids, const QString& status)
{
    return eachForm(wTrans, messages,
                    QStringLiteral("update SERIIBO set STATUSSEMN = :S, OPERATOR = :OPERATOR, DATAOP = :DATAOP, "
                                   "ORAOP = :ORAOP where ID = :ID"),
                    ids, [&](platform::db::Query& q) {
                        q.set("S", status);
                        setOperator(q, ctx);
                    });
}

bool setFormsInstrument(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids,
                        const QString& tip)
{
    return eachForm(wTrans, messages, QStringLiteral("update SERIIBO set TIPINSTRUMENT = :T where ID = :ID"), ids,
                    [&](platform::db::Query& q) { q.set("T", tip); });
}

bool attachFormsFile(platform::db::Transaction& docTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                     const QString& path, const QString& obs)
{
    if (path.trimmed().isEmpty()) {
        messages.eroare(kAlocare, QStringLiteral("Selectati fisierul!"));
        return false;
    }
    // The file is opened and read whole before the write begins, so a refusal here never touches
    // the database. A file that exists but cannot be opened gets the same message as a missing
    // one.
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        messages.eroare(kAlocare, QStringLiteral("Fisierul nu exista!"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QFileInfo info(path);
    return shell::ScrieInBaza(docTrans, messages, kAlocare, [&] {
        platform::db::Query q(docTrans);
        q.setSql(QStringLiteral("insert into LEG_BOSERII (NUMEFISIER, EXTENSIE, OBS, OPERATOR, DOCUMENT, DATAOP, ORAOP) "
                                "values (:NUMEFISIER, :EXTENSIE, :OBS, :OPERATOR, :DOCUMENT, :DATAOP, :ORAOP)"));
        q.set("NUMEFISIER", info.fileName());
        // The extension is stored with its dot, and only the last part counts: "act.tar.gz" gives
        // ".gz". A name without a suffix stores an empty text, not a lone dot.
        q.set("EXTENSIE", info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix());
        q.set("OBS", obs.trimmed());
        q.setBlob("DOCUMENT", bytes);
        setOperator(q, ctx);
        q.execute();
    });
}

bool deleteFormsFiles(platform::db::Transaction& docTrans, shell::Mesaje& messages, const QList<int>& ids)
{
    return deleteRows(docTrans, messages, kAlocare, QStringLiteral("LEG_BOSERII"), QStringLiteral("ID"), ids);
}

void openInstrumentFiles(platform::db::Transaction& rTrans, platform::db::Query& q, int idSerie)
{
    // The two tables are in different databases and cannot be joined, so the document id is
    // carried over in a variable. Without an instrument it stays -1, and `q` is still opened, so
    // the caller gets an open query either way.
    int idDoc = -1;
    {
        platform::db::Query e(rTrans);
        e.setSql(QStringLiteral("select first 1 IDDOC from EFECTE where IDSERIA = :id"));
        e.set("id", idSerie);
        e.open();
        if (!e.eof())
            idDoc = e.field(0).asInt();
    }
    q.setSql(QStringLiteral("select ID, NUMEFISIER, EXTENSIE, OBS, OPERATOR, DATAOP, ORAOP from LEG_TREZ where IDDOC = :d"));
    q.set("d", idDoc);
    q.open();
}

} // namespace setup
