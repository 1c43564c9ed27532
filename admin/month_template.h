#pragma once
// The per-month objects (tables, keys, indexes, triggers, views, procedures)
// come from one template, ":/db/month/month.sql", with {S} for the month's
// suffix and {P} for the previous month's. Every code path that creates or
// checks a month reads it through here.

#include <QString>
#include <QStringList>
#include <vector>

namespace admin {

// The fifteen per-month tables, in the order they are created.
const QStringList& tabeleLunare();

// "MM" + "YYYY": 1, 2024 -> "012024". Throws DbError for a month outside 1..12
// or a year outside 1900..9999.
QString sufixLuna(int luna, int an);
// Throws DbError unless the text is a well-formed month suffix.
const QString& sufixVerificat(const QString& sufix);

struct MonthStatement {
    enum class Kind { Table, Trigger, PrimaryKey, ForeignKey, Index, View, Procedure, Other };
    Kind kind = Kind::Other;
    QString sql;       // suffixes filled in, ready to run raw
    QString progres;   // the progress-log line
    QString name;      // object name (suffix filled in)
    QString table;     // table it belongs to (keys, indexes, triggers)
    bool needsPrevious = false;   // names the previous month's objects
    bool januaryOnly = false;
};

// The template text as embedded in the program.
QString monthTemplateText();

// Template statements with placeholders left in (for the checks).
std::vector<MonthStatement> templateStatements(const QString& templateText);

// Statements that create month `sufix`. `sufixAnterior` empty: there is no
// previous month and the carry-over procedures are left out; `ianuarie` false
// leaves out the January-only ones.
std::vector<MonthStatement> monthStatements(const QString& sufix, const QString& sufixAnterior, bool ianuarie);
std::vector<MonthStatement> monthStatements(const QString& templateText, const QString& sufix,
                                            const QString& sufixAnterior, bool ianuarie);

} // namespace admin
