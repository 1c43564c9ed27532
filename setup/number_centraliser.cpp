/*
 * Keeps the generated document numbers of SERIIGENERATENEW in step with the documents that use
 * them. The user's corrections act on chosen row ids, while reconcile and copyDates walk the
 * document tables described by the Source records and find numbers by their text. Allocation comes
 * first: copyDates considers only numbers already marked 'T', so a document matched for the first
 * time needs reconcile before its date can be copied. Writes go through ScrieInBaza under one
 * shared title.
 */
#include "setup/number_centraliser.h"
#include "setup/list_filter.h"

#include "shell/core/write_pattern.h"

#include <QDateTime>

namespace setup {

namespace {

const QString kTitlu = QStringLiteral("Centralizator serii documente");

// A kind of document whose numbers the centraliser matches.
struct Source {
    // The first four are names pasted into the SQL text, so they must stay fixed identifiers.
    // issued is the text stored in TIPDOCUMENTEMIS, and type is compared with IDINDEXDOC.
    QString table, number, partner, date, issued;
    int type;
};

const Source kInvoices{QStringLiteral("DOCIES"), QStringLiteral("NRDOC"), QStringLiteral("IDCLIENT"), QStringLiteral("DATA"),
                       QStringLiteral("Factura"), 0};
const QList<Source>& noteSources()
{
    static const QList<Source> s{
        {QStringLiteral("TRANSFERURI"), QStringLiteral("NRDOC"), QStringLiteral("IDGESTD"), QStringLiteral("DATA"),
         QStringLiteral("Transfer"), 1},
        {QStringLiteral("AVIZEDEINSOTIRE"), QStringLiteral("NRDOC"), QStringLiteral("IDPARTENER"), QStringLiteral("DATA"),
         QStringLiteral("Aviz fara afectare stoc"), 1},
        {QStringLiteral("DISPLIV"), QStringLiteral("NRAVIZ"), QStringLiteral("IDPARTENER"), QStringLiteral("DATAAVIZ"),
         QStringLiteral("Dispozitie de livrare"), 1},
    };
    return s;
}

void setOperator(platform::db::Query& q, const shell::WorkingContext& ctx)
{
    // The clock is read once, so the date and the time belong to the same moment even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    q.set("OPERATOR", ctx.NumePrenumeUtilizator);
    q.set("DATAOP", now.date());
    q.set("ORAOP", now.time());
}

// Allocates the numbers of `type` matching each document saved under a number
// that is not yet allocated (of `anyType` or of the same type).
void reconcile(platform::db::Transaction& wTrans, const shell::WorkingContext& ctx, const Source& s, bool anyType)
{
    platform::db::Query docs(wTrans);
    // coalesce makes a null ISALOCAT count as not allocated; a bare comparison with null would
    // leave such numbers out. %4 narrows the search to one number type and is empty when anyType
    // is set.
    docs.setSql(QStringLiteral("select d.%1, d.%2, d.CUMPARATOR, d.DATA from %3 d where exists (select 1 from "
                               "SERIIGENERATENEW g where g.NRSERIE = d.%1 and coalesce(g.ISALOCAT, '') <> 'T'%4)")
                    .arg(s.number, s.partner, s.table, anyType ? QString() : QStringLiteral(" and g.IDINDEXDOC = :t")));
    // :t exists in the text only when the type condition was added.
    if (!anyType)
        docs.set("t", s.type);
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("update SERIIGENERATENEW set ISALOCAT = 'T', DATADOC = :DATADOC, IDPARTENER = :IDPARTENER, "
                            "PARTENER = :PARTENER, OPERATOR = :OPERATOR, DATAOP = :DATAOP, ORAOP = :ORAOP "
                            "where IDINDEXDOC = :t and NRSERIE = :nr"));
    for (docs.open(); !docs.eof(); docs.next()) {
        q.setVariant("DATADOC", docs.field(3).value());
        q.setVariant("IDPARTENER", docs.field(1).value());
        q.set("PARTENER", docs.field(2).asString().trimmed());
        setOperator(q, ctx);
        // The update is tied to the source's own type even when the search above accepted any
        // type.
        q.set("t", s.type);
        q.set("nr", docs.field(0).asString());
        q.execute();
        q.close();
    }
}

// The document dates of the allocated numbers of `type`.
void copyDates(platform::db::Transaction& wTrans, const Source& s)
{
    // Numbers that are not allocated are left alone. For DISPLIV the match is on NRAVIZ and the
    // date comes from DATAAVIZ, as its Source record says.
    platform::db::Query docs(wTrans);
    docs.setSql(QStringLiteral("select d.%1, d.%2 from %3 d where exists (select 1 from SERIIGENERATENEW g where "
                               "g.NRSERIE = d.%1 and g.ISALOCAT = 'T' and g.IDINDEXDOC = :t)")
                    .arg(s.number, s.date, s.table));
    docs.set("t", s.type);
    platform::db::Query q(wTrans);
    q.setSql(QStringLiteral("update SERIIGENERATENEW set DATADOC = :DATADOC, TIPDOCUMENTEMIS = :TIP "
                            "where IDINDEXDOC = :t and NRSERIE = :nr"));
    for (docs.open(); !docs.eof(); docs.next()) {
        q.setVariant("DATADOC", docs.field(1).value());
        q.set("TIP", s.issued);
        q.set("t", s.type);
        q.set("nr", docs.field(0).asString());
        q.execute();
        q.close();
    }
}

} // namespace

void openGeneratedNumbers(platform::db::Query& q, int option, const QString& filter)
{
    // The position in this list is the filter option. The column comes from here and not from the
    // user; an option outside 0 to 4 falls back to NRSERIE.
    static const QStringList columns{QStringLiteral("g.NRSERIE"), QStringLiteral("g.SERIE"), QStringLiteral("g.UTILIZATOR"),
                                     QStringLiteral("g.PARTENER"), QStringLiteral("g.TIPDOCUMENT")};
    // The inner join leaves out a number whose ID_SERIE has no range row. The iif calls turn null
    // flags into 0, so both ticks hold 0 or 1.
    q.setSql(QStringLiteral("select g.*, s.DELA, s.PINALA, s.RESPONSABIL, iif(g.ISALOCAT = 'T', 1, 0) as ALOCATA, "
                            "iif(g.ISANULAT = 1, 1, 0) as ANULATA from SERIIGENERATENEW g "
                            "join SERIIDOCUMENTENEW s on s.ID = g.ID_SERIE where lower(%1) like :f")
                 .arg(columns.value(option, columns.first())));
    // The typed text travels as a parameter: " Ab " becomes "ab%", matching the lower-cased
    // column.
    q.set("f", likePrefix(filter));
    q.open();
}

bool applyToNumbers(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx,
                    NumberAction action, const QList<int>& ids)
{
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        platform::db::Query q(wTrans);
        switch (action) {
        case NumberAction::Cancel:
            // A cancelled number is also marked allocated, which keeps it out of reconcile's
            // search and out of reallocateNumbers.
            q.setSql(QStringLiteral("update SERIIGENERATENEW set ISANULAT = 1, ISALOCAT = 'T', OPERATOR = :OPERATOR, "
                                    "DATAOP = :DATAOP, ORAOP = :ORAOP where ID = :ID"));
            break;
        case NumberAction::Revalidate:
            // ISALOCAT is untouched, so a number that was cancelled and then revalidated still
            // counts as allocated.
            q.setSql(QStringLiteral("update SERIIGENERATENEW set ISANULAT = null where ID = :ID"));
            break;
        case NumberAction::Free:
            // Clearing both flags makes the number eligible again for reallocateNumbers and for
            // reconciliation.
            q.setSql(QStringLiteral("update SERIIGENERATENEW set ISANULAT = null, ISALOCAT = null where ID = :ID"));
            break;
        }
        for (int id : ids) {
            // Only the Cancel statement has the operator, date and time parameters.
            if (action == NumberAction::Cancel)
                setOperator(q, ctx);
            q.set("ID", id);
            q.execute();
            q.close();
        }
    });
}

bool reallocateNumbers(platform::db::Transaction& wTrans, shell::Mesaje& messages, const QList<int>& ids, int idUser,
                       const QString& user)
{
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        platform::db::Query q(wTrans);
        // The test for a free number is part of the update itself, so an allocated or cancelled id
        // changes no row and raises no error. ISANULAT has to be null; a stored 0 does not pass.
        q.setSql(QStringLiteral("update SERIIGENERATENEW set IDUSER = :IDUSER, UTILIZATOR = :UTILIZATOR where ID = :ID "
                                "and coalesce(ISALOCAT, '') = '' and ISANULAT is null"));
        for (int id : ids) {
            q.set("IDUSER", idUser);
            q.set("UTILIZATOR", user);
            q.set("ID", id);
            q.execute();
            q.close();
        }
    });
}

bool reconcileInvoices(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx)
{
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] { reconcile(wTrans, ctx, kInvoices, true); });
}

bool reconcileNotes(platform::db::Transaction& wTrans, shell::Mesaje& messages, const shell::WorkingContext& ctx)
{
    // All three sources share one transaction, so an error in the last also undoes the first two.
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] {
        for (const Source& s : noteSources())
            reconcile(wTrans, ctx, s, false);
    });
}

bool copyNoteDates(platform::db::Transaction& wTrans, shell::Mesaje& messages, const std::function<void()>& beforePass)
{
    bool ok = true;
    for (const Source& s : noteSources()) {
        // The callback is empty by default, and calling an empty std::function throws.
        if (beforePass)
            beforePass();
        // The pass stands to the left of &&, so it runs even after an earlier one failed. Results
        // false, true, true return false, with the second and third passes kept.
        ok = shell::ScrieInBaza(wTrans, messages, kTitlu, [&] { copyDates(wTrans, s); }) && ok;
    }
    return ok;
}

bool copyInvoiceDates(platform::db::Transaction& wTrans, shell::Mesaje& messages)
{
    return shell::ScrieInBaza(wTrans, messages, kTitlu, [&] { copyDates(wTrans, kInvoices); });
}

} // namespace setup
