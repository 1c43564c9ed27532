/*
 * Builds the SQL statements that create one month, in the template's order. The template text is
 * split and each statement is labelled from its comment lines and opening SQL words while {S} and
 * {P} are still in it. The month's list then leaves out the statements that do not apply and fills
 * in the markers. No SQL runs here; callers receive finished text.
 */
#include "admin/month_template.h"

#include "platform/db/db_error.h"
#include "platform/db/identifiers.h"
#include "platform/db/script.h"

#include <QFile>
#include <QRegularExpression>

namespace admin {

namespace {

const QString kS = QStringLiteral("{S}");
const QString kP = QStringLiteral("{P}");

// Takes the first "-- key: value" line of the statement. The key enters the pattern unescaped, so
// it must be plain letters; a missing line gives an empty string.
QString commentValue(const QString& stmt, const QString& key)
{
    const QRegularExpression re(QStringLiteral("^--\\s*%1:\\s?(.*)$").arg(key),
                                QRegularExpression::MultilineOption);
    const auto m = re.match(stmt);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Drops whole comment lines so that the patterns in classify, anchored at the start, meet the
// CREATE or ALTER itself. A comment following SQL on the same line stays.
QString withoutLineComments(const QString& stmt)
{
    static const QRegularExpression re(QStringLiteral("^\\s*--[^\\n]*\\n?"), QRegularExpression::MultilineOption);
    return QString(stmt).remove(re).trimmed();
}

// Runs before the markers are filled in, which is why the name patterns admit braces: "CREATE
// TABLE NCONT{S} (" gives the name NCONT{S}. A statement that fits no pattern keeps Kind::Other
// and empty names.
void classify(MonthStatement& st)
{
    const QString body = withoutLineComments(st.sql);
    const auto opt = QRegularExpression::CaseInsensitiveOption;
    static const QRegularExpression table(QStringLiteral("^CREATE\\s+TABLE\\s+([\\w{}$]+)"), opt);
    static const QRegularExpression trigger(QStringLiteral("^CREATE\\s+TRIGGER\\s+([\\w{}$]+)\\s+FOR\\s+([\\w{}$]+)"), opt);
    static const QRegularExpression constraint(
        QStringLiteral("^ALTER\\s+TABLE\\s+([\\w{}$]+)\\s+ADD\\s+CONSTRAINT\\s+([\\w{}$]+)\\s+(PRIMARY|FOREIGN)"), opt);
    static const QRegularExpression index(QStringLiteral("^CREATE\\s+(?:UNIQUE\\s+)?INDEX\\s+([\\w{}$]+)\\s+ON\\s+([\\w{}$]+)"), opt);
    static const QRegularExpression view(QStringLiteral("^CREATE\\s+(?:OR\\s+ALTER\\s+)?VIEW\\s+([\\w{}$]+)"), opt);
    static const QRegularExpression proc(QStringLiteral("^CREATE\\s+(?:OR\\s+ALTER\\s+)?PROCEDURE\\s+([\\w{}$]+)"), opt);
    QRegularExpressionMatch m;
    if ((m = table.match(body)).hasMatch()) {
        st.kind = MonthStatement::Kind::Table;
        st.name = st.table = m.captured(1);
    } else if ((m = trigger.match(body)).hasMatch()) {
        st.kind = MonthStatement::Kind::Trigger;
        st.name = m.captured(1);
        st.table = m.captured(2);
    } else if ((m = constraint.match(body)).hasMatch()) {
        st.kind = m.captured(3).toUpper() == u"PRIMARY" ? MonthStatement::Kind::PrimaryKey
                                                         : MonthStatement::Kind::ForeignKey;
        st.table = m.captured(1);
        st.name = m.captured(2);
    } else if ((m = index.match(body)).hasMatch()) {
        st.kind = MonthStatement::Kind::Index;
        st.name = m.captured(1);
        st.table = m.captured(2);
    } else if ((m = view.match(body)).hasMatch()) {
        st.kind = MonthStatement::Kind::View;
        st.name = m.captured(1);
    } else if ((m = proc.match(body)).hasMatch()) {
        st.kind = MonthStatement::Kind::Procedure;
        st.name = m.captured(1);
    }
}

QString fill(QString text, const QString& s, const QString& p)
{
    text.replace(kS, s);
    // With no previous month {P} is left as it is. monthStatements has by then dropped the
    // statements whose SQL names it, so it can remain only in comment lines and the progres text
    // taken from them.
    if (!p.isEmpty())
        text.replace(kP, p);
    return text;
}

} // namespace

const QStringList& tabeleLunare()
{
    static const QStringList t = {
        QStringLiteral("BAZACALCSAL"), QStringLiteral("CONTRIBUTII"), QStringLiteral("INTRETINUTI"),
        QStringLiteral("JURNCONT"),    QStringLiteral("JURNGEST"),    QStringLiteral("NCONT"),
        QStringLiteral("MIFIX"),       QStringLiteral("PONTAJ"),      QStringLiteral("PONTAJTIP"),
        QStringLiteral("RETINERI"),    QStringLiteral("SALARIATI"),   QStringLiteral("SALARII"),
        QStringLiteral("NOTECONTABILESAL"), QStringLiteral("SP"),     QStringLiteral("SPORSALARIATI")};
    return t;
}

QString sufixLuna(int luna, int an)
{
    if (luna < 1 || luna > 12 || an < 1900 || an > 9999)
        throw platform::db::DbError(0, QStringLiteral("Luna %1 din anul %2 nu este valida").arg(luna).arg(an));
    return QStringLiteral("%1%2").arg(luna, 2, 10, QLatin1Char('0')).arg(an);
}

// Suffixes end up inside object names, which SQL cannot take as bound parameters, so the text is
// checked before it is spliced in. Returns the caller's own string by reference, so that string
// must outlive the result.
const QString& sufixVerificat(const QString& sufix)
{
    static const QRegularExpression re(QStringLiteral("^(0[1-9]|1[0-2])\\d{4}$"));
    if (!re.match(sufix).hasMatch())
        throw platform::db::DbError(0, QStringLiteral("Sufix de luna nepermis: '%1'").arg(sufix));
    // Tried as part of a real table name, because a bare suffix starts with a digit and an
    // unquoted SQL identifier cannot.
    platform::db::checkedIdentifier(QStringLiteral("NCONT") + sufix);
    return sufix;
}

QString monthTemplateText()
{
    QFile f(QStringLiteral(":/db/month/month.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw platform::db::DbError(0, QStringLiteral("Lipseste sablonul lunii (:/db/month/month.sql)"));
    return QString::fromUtf8(f.readAll());
}

std::vector<MonthStatement> templateStatements(const QString& templateText)
{
    std::vector<MonthStatement> out;
    for (const QString& stmt : platform::db::splitScript(templateText)) {
        MonthStatement st;
        st.sql = stmt;
        st.progres = commentValue(stmt, QStringLiteral("progres"));
        st.januaryOnly = commentValue(stmt, QStringLiteral("doar")).compare(u"ianuarie", Qt::CaseInsensitive) == 0;
        // {P} counts only in the SQL itself, so a progress line that mentions the previous month
        // does not make the statement depend on it.
        st.needsPrevious = withoutLineComments(stmt).contains(kP);
        classify(st);
        out.push_back(std::move(st));
    }
    return out;
}

std::vector<MonthStatement> monthStatements(const QString& templateText, const QString& sufix,
                                            const QString& sufixAnterior, bool ianuarie)
{
    sufixVerificat(sufix);
    if (!sufixAnterior.isEmpty())
        sufixVerificat(sufixAnterior);
    std::vector<MonthStatement> out;
    for (MonthStatement st : templateStatements(templateText)) {
        // A first month opened in January loses the statements naming {P} but keeps January-only
        // ones without it; 022024 after 012024 keeps those naming {P} and loses every January-only
        // one.
        if ((st.needsPrevious && sufixAnterior.isEmpty()) || (st.januaryOnly && !ianuarie))
            continue;
        st.sql = fill(st.sql, sufix, sufixAnterior);
        st.progres = fill(st.progres, sufix, sufixAnterior);
        st.name = fill(st.name, sufix, sufixAnterior);
        st.table = fill(st.table, sufix, sufixAnterior);
        out.push_back(std::move(st));
    }
    return out;
}

std::vector<MonthStatement> monthStatements(const QString& sufix, const QString& sufixAnterior, bool ianuarie)
{
    return monthStatements(monthTemplateText(), sufix, sufixAnterior, ianuarie);
}

} // namespace admin
