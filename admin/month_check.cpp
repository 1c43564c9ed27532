/*
 * Checks a month's database objects against the template text and can add columns that are
 * lacking. Template statements are parsed into columns or expected key and index data, while the
 * Firebird system tables give the actual state; both sides are brought to the same canonical
 * spelling, so plain string comparison finds the differences. verificaLuna handles tables first
 * and then the other objects, collecting differences without changing anything. completeazaLunile
 * is the writing path: it walks the months, gets ALTER TABLE statements from coloaneDeAdaugat and
 * runs them in one transaction.
 */
#include "admin/month_check.h"
#include "admin/month_template.h"

#include "platform/db/query.h"

#include <QRegularExpression>
#include <map>

namespace admin {

namespace {

const auto kCi = QRegularExpression::CaseInsensitiveOption;

// Splits a list at the commas that are not inside parentheses or quotes.
QStringList splitTopLevel(const QString& text)
{
    QStringList out;
    QString cur;
    int depth = 0;
    bool quoted = false;
    for (QChar c : text) {
        // A doubled quote inside a literal flips the state twice, so the text after it still
        // counts as quoted.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'(')
            ++depth;
        if (!quoted && c == u')')
            --depth;
        // In "A DECIMAL(15,2), B INTEGER" the first comma is at depth 1 and stays in its item; the
        // second is at depth 0 and splits.
        if (!quoted && depth == 0 && c == u',') {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

// Reads one column definition. "valoare decimal(15, 2) default 0 not null" gives name VALOARE,
// type DECIMAL(15,2), default 0, not null true.
ColoanaSablon parseColumn(const QString& def)
{
    // The type and default groups are lazy and the pattern is anchored at the end, so DEFAULT and
    // NOT NULL fall into their own groups instead of being swallowed by the type.
    static const QRegularExpression re(
        QStringLiteral("^\"?(\\w+)\"?\\s+(.+?)(?:\\s+DEFAULT\\s+(.+?))?(\\s+NOT\\s+NULL)?$"),
        kCi | QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(def.trimmed());
    ColoanaSablon c;
    c.nume = m.captured(1).toUpper();
    c.tip = tipCanonic(m.captured(2));
    c.implicit = m.captured(3).trimmed();
    c.notNull = !m.captured(4).isEmpty();
    // Built from the declared type, not the canonical one: a CHARACTER SET clause that tipCanonic
    // drops must survive into ALTER TABLE.
    c.definitie = c.nume + u' ' + m.captured(2).simplified()
                + (c.implicit.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + c.implicit)
                + (c.notNull ? QStringLiteral(" NOT NULL") : QString());
    return c;
}

// The system tables keep the default with its keyword: "DEFAULT 0" becomes "0", the form
// parseColumn stores.
QString canonicalDefault(QString source)
{
    source = source.trimmed();
    static const QRegularExpression re(QStringLiteral("^DEFAULT\\s+"), kCi);
    return source.remove(re).trimmed();
}

// Rebuilds a type's text from the RDB$FIELDS codes in the spelling of tipCanonic, so that
// checkTable can compare the two as strings.
QString dbType(const platform::db::Query& q)
{
    const int type = q.field("FTYPE").asInt();
    const int sub = q.field("FSUB").isNull() ? 0 : q.field("FSUB").asInt();
    const int scale = q.field("FSCALE").isNull() ? 0 : q.field("FSCALE").asInt();
    const int prec = q.field("FPREC").isNull() ? 0 : q.field("FPREC").asInt();
    const int chars = q.field("FCHARS").isNull() ? 0 : q.field("FCHARS").asInt();
    switch (type) {
    case 7:
    case 8:
    case 16:
        // Fixed-point numbers are stored as scaled integers with a negative scale: type 16, sub
        // type 2, precision 15, scale -2 gives DECIMAL(15,2).
        if (sub == 1 || sub == 2 || scale < 0)
            return QStringLiteral("%1(%2,%3)").arg(sub == 1 ? u"NUMERIC" : u"DECIMAL").arg(prec).arg(-scale);
        return type == 7 ? QStringLiteral("SMALLINT") : type == 8 ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    case 10: return QStringLiteral("FLOAT");
    case 27: return QStringLiteral("DOUBLE PRECISION");
    case 12: return QStringLiteral("DATE");
    case 13: return QStringLiteral("TIME");
    case 35: return QStringLiteral("TIMESTAMP");
    case 37: return QStringLiteral("VARCHAR(%1)").arg(chars);
    case 14: return QStringLiteral("CHAR(%1)").arg(chars);
    case 261: return QStringLiteral("BLOB SUB_TYPE %1").arg(sub);
    // An unlisted code still yields text, so the column shows up as a type difference instead of
    // passing unnoticed.
    default: return QStringLiteral("TIP %1").arg(type);
    }
}

// The types whose character set matters; a BLOB SUB_TYPE 0 holds bytes and is left out.
bool isText(const QString& canonicalType)
{
    return canonicalType.startsWith(u"VARCHAR") || canonicalType.startsWith(u"CHAR")
        || canonicalType == u"BLOB SUB_TYPE 1";
}

// The index's column names in key order, joined by commas, so the same columns in another order
// count as different. An index that is not found gives empty text.
QString segments(platform::db::Database& db, platform::db::Transaction& tr, const QString& index)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select rdb$field_name as f from rdb$index_segments where rdb$index_name = :i "
                            "order by rdb$field_position"));
    q.set("i", index);
    QStringList cols;
    for (q.open(); !q.eof(); q.next())
        cols << q.field("F").asString().trimmed();
    return cols.join(u',');
}

// Brings a template list to the form segments returns: "idcont, luna" becomes "IDCONT,LUNA".
QString columnList(const QString& text)
{
    QStringList cols;
    for (const QString& c : text.split(u','))
        cols << c.trimmed().toUpper();
    return cols.join(u',');
}

// What the template asks of a key or index. Fields that do not apply to the statement's kind stay
// empty.
struct Expected {
    QString tip;          // constraint/index kind
    QString table, columns, refTable, refColumns, onDelete, onUpdate;
    bool unique = false;
};

// Pulls the expected values out of the statement's SQL by pattern; for triggers, views and
// procedures just the table is filled.
Expected expectedOf(const MonthStatement& st)
{
    Expected e;
    e.table = st.table.toUpper();
    const QString body = st.sql.simplified();
    QRegularExpressionMatch m;
    if (st.kind == MonthStatement::Kind::PrimaryKey) {
        static const QRegularExpression re(QStringLiteral("PRIMARY\\s+KEY\\s*\\(([^)]*)\\)"), kCi);
        e.columns = columnList(re.match(body).captured(1));
    } else if (st.kind == MonthStatement::Kind::ForeignKey) {
        static const QRegularExpression re(
            QStringLiteral("FOREIGN\\s+KEY\\s*\\(([^)]*)\\)\\s*REFERENCES\\s+(\\w+)\\s*\\(([^)]*)\\)"), kCi);
        m = re.match(body);
        e.columns = columnList(m.captured(1));
        e.refTable = m.captured(2).toUpper();
        e.refColumns = columnList(m.captured(3));
        static const QRegularExpression del(QStringLiteral("ON\\s+DELETE\\s+(CASCADE|NO\\s+ACTION|SET\\s+NULL|SET\\s+DEFAULT)"), kCi);
        static const QRegularExpression upd(QStringLiteral("ON\\s+UPDATE\\s+(CASCADE|NO\\s+ACTION|SET\\s+NULL|SET\\s+DEFAULT)"), kCi);
        const auto d = del.match(body), u = upd.match(body);
        // Without a rule clause Firebird records RESTRICT, so that is what the comparison must
        // expect.
        e.onDelete = d.hasMatch() ? d.captured(1).toUpper().simplified() : QStringLiteral("RESTRICT");
        e.onUpdate = u.hasMatch() ? u.captured(1).toUpper().simplified() : QStringLiteral("RESTRICT");
    } else if (st.kind == MonthStatement::Kind::Index) {
        static const QRegularExpression re(QStringLiteral("^.*?CREATE\\s+(UNIQUE\\s+)?INDEX\\s+\\S+\\s+ON\\s+\\S+\\s*\\(([^)]*)\\)"),
                                           kCi | QRegularExpression::DotMatchesEverythingOption);
        m = re.match(body);
        e.unique = !m.captured(1).isEmpty();
        e.columns = columnList(m.captured(2));
    }
    return e;
}

// Loads the table's actual columns into a map, then compares both ways: template columns against
// the map, and actual names against the template. A column can yield several differences.
void checkTable(platform::db::Database& db, platform::db::Transaction& tr, const TabelaSablon& t, std::vector<Diferenta>& out)
{
    platform::db::Query q(tr);
    // A default set on the column itself wins over the one of its domain.
    q.setSql(QStringLiteral(
        "select trim(rf.rdb$field_name) as nume, rf.rdb$null_flag as nn, "
        "coalesce(rf.rdb$default_source, f.rdb$default_source) as dflt, f.rdb$field_type as ftype, "
        "f.rdb$field_sub_type as fsub, f.rdb$field_scale as fscale, f.rdb$field_precision as fprec, "
        "f.rdb$character_length as fchars, f.rdb$character_set_id as fcs "
        "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
        "where rf.rdb$relation_name = :t order by rf.rdb$field_position"));
    q.set("t", t.nume);
    struct Actual { QString tip, implicit; bool notNull; int cs; int pos; };
    std::map<QString, Actual> actual;
    QStringList order;
    for (q.open(); !q.eof(); q.next()) {
        const QString name = q.field("NUME").asString();
        // The position is counted from the rows read, so gaps in rdb$field_position do not matter;
        // -1 stands for no character set.
        actual[name] = {dbType(q), canonicalDefault(q.field("DFLT").asString()),
                        !q.field("NN").isNull() && q.field("NN").asInt() == 1,
                        q.field("FCS").isNull() ? -1 : q.field("FCS").asInt(), static_cast<int>(order.size())};
        order << name;
    }
    // No columns means no table: one difference is reported instead of one for each column.
    if (order.isEmpty()) {
        out.push_back({t.nume, QStringLiteral("Lipseste tabela %1").arg(t.nume)});
        return;
    }
    for (size_t i = 0; i < t.coloane.size(); ++i) {
        const ColoanaSablon& c = t.coloane[i];
        const QString obj = t.nume + u'.' + c.nume;
        const auto it = actual.find(c.nume);
        if (it == actual.end()) {
            out.push_back({obj, QStringLiteral("Lipseste coloana %1").arg(obj)});
            continue;
        }
        const Actual& a = it->second;
        // Positions count from 0 here and from 1 in the text. An extra column in second place
        // moves the template's second to pos 2 with i = 1, reported as 3 instead of 2, and shifts
        // those after it too.
        if (a.pos != static_cast<int>(i))
            out.push_back({obj, QStringLiteral("Coloana %1 este pe pozitia %2 in loc de %3").arg(obj).arg(a.pos + 1).arg(i + 1)});
        if (a.tip != c.tip)
            out.push_back({obj, QStringLiteral("Coloana %1 are tipul %2 in loc de %3").arg(obj, a.tip, c.tip)});
        // 4 is Firebird's id for UTF8. The template's type decides whether the set is looked at.
        if (isText(c.tip) && a.cs != 4)
            out.push_back({obj, QStringLiteral("Coloana %1 nu are setul de caractere UTF8").arg(obj)});
        if (a.implicit != c.implicit)
            out.push_back({obj, QStringLiteral("Coloana %1 are valoarea implicita [%2] in loc de [%3]")
                                    .arg(obj, a.implicit, c.implicit)});
        if (a.notNull != c.notNull)
            out.push_back({obj, c.notNull ? QStringLiteral("Coloana %1 trebuie sa fie NOT NULL").arg(obj)
                                          : QStringLiteral("Coloana %1 nu trebuie sa fie NOT NULL").arg(obj)});
    }
    for (const QString& name : order) {
        const bool known = std::any_of(t.coloane.begin(), t.coloane.end(),
                                       [&](const ColoanaSablon& c) { return c.nume == name; });
        if (!known)
            out.push_back({t.nume + u'.' + name, QStringLiteral("Coloana %1.%2 nu exista in sablon").arg(t.nume, name)});
    }
}

// Looks one object up by name in the system tables. A missing one gives a single difference and
// ends the check; for a found one, differ adds an entry for each compared property that deviates.
void checkObject(platform::db::Database& db, platform::db::Transaction& tr, const MonthStatement& st, std::vector<Diferenta>& out)
{
    platform::db::Query q(tr);
    // Unquoted names are stored in upper case, and the lookups compare exactly.
    const QString name = st.name.toUpper();
    const Expected e = expectedOf(st);
    auto differ = [&](const QString& what, const QString& actual, const QString& expected) {
        if (actual != expected)
            out.push_back({name, QStringLiteral("%1: %2 este [%3] in loc de [%4]").arg(name, what, actual, expected)});
    };
    switch (st.kind) {
    case MonthStatement::Kind::PrimaryKey:
    case MonthStatement::Kind::ForeignKey: {
        // Left joins, since a primary key has no rdb$ref_constraints row and would otherwise
        // vanish from the result. u is the constraint the foreign key points to, and its index
        // gives the referenced columns.
        q.setSql(QStringLiteral(
            "select trim(rc.rdb$constraint_type) as tip, trim(rc.rdb$relation_name) as tabela, "
            "trim(rc.rdb$index_name) as idx, trim(r.rdb$update_rule) as upd, trim(r.rdb$delete_rule) as del, "
            "trim(u.rdb$relation_name) as reftabela, trim(u.rdb$index_name) as refidx "
            "from rdb$relation_constraints rc "
            "left join rdb$ref_constraints r on r.rdb$constraint_name = rc.rdb$constraint_name "
            "left join rdb$relation_constraints u on u.rdb$constraint_name = r.rdb$const_name_uq "
            "where rc.rdb$constraint_name = :n"));
        q.set("n", name);
        q.open();
        if (q.eof()) {
            out.push_back({name, QStringLiteral("Lipseste cheia %1").arg(name)});
            return;
        }
        const bool pk = st.kind == MonthStatement::Kind::PrimaryKey;
        differ(QStringLiteral("tipul"), q.field("TIP").asString(), pk ? QStringLiteral("PRIMARY KEY") : QStringLiteral("FOREIGN KEY"));
        differ(QStringLiteral("tabela"), q.field("TABELA").asString(), e.table);
        const QString idx = q.field("IDX").asString();
        if (!pk) {
            differ(QStringLiteral("tabela referita"), q.field("REFTABELA").asString(), e.refTable);
            differ(QStringLiteral("regula la stergere"), q.field("DEL").asString(), e.onDelete);
            differ(QStringLiteral("regula la modificare"), q.field("UPD").asString(), e.onUpdate);
            const QString refIdx = q.field("REFIDX").asString();
            q.close();
            differ(QStringLiteral("coloanele referite"), segments(db, tr, refIdx), e.refColumns);
        } else {
            q.close();
        }
        differ(QStringLiteral("coloanele"), segments(db, tr, idx), e.columns);
        return;
    }
    case MonthStatement::Kind::Index: {
        q.setSql(QStringLiteral("select trim(rdb$relation_name) as tabela, coalesce(rdb$unique_flag, 0) as unic "
                                "from rdb$indices where rdb$index_name = :n"));
        q.set("n", name);
        q.open();
        if (q.eof()) {
            out.push_back({name, QStringLiteral("Lipseste indexul %1").arg(name)});
            return;
        }
        differ(QStringLiteral("tabela"), q.field("TABELA").asString(), e.table);
        differ(QStringLiteral("unicitatea"), q.field("UNIC").asInt() == 1 ? QStringLiteral("unic") : QStringLiteral("neunic"),
               e.unique ? QStringLiteral("unic") : QStringLiteral("neunic"));
        q.close();
        differ(QStringLiteral("coloanele"), segments(db, tr, name), e.columns);
        return;
    }
    case MonthStatement::Kind::Trigger: {
        q.setSql(QStringLiteral("select trim(rdb$relation_name) as tabela, rdb$trigger_type as tip, "
                                "rdb$trigger_sequence as pozitia, coalesce(rdb$trigger_inactive, 0) as inactiv "
                                "from rdb$triggers where rdb$trigger_name = :n"));
        q.set("n", name);
        q.open();
        if (q.eof()) {
            out.push_back({name, QStringLiteral("Lipseste trigger-ul %1").arg(name)});
            return;
        }
        differ(QStringLiteral("tabela"), q.field("TABELA").asString(), e.table);
        differ(QStringLiteral("momentul"), q.field("TIP").asString(), QStringLiteral("1"));   // before insert
        differ(QStringLiteral("pozitia"), q.field("POZITIA").asString(), QStringLiteral("0"));
        differ(QStringLiteral("starea"), q.field("INACTIV").asInt() ? QStringLiteral("inactiv") : QStringLiteral("activ"),
               QStringLiteral("activ"));
        return;
    }
    case MonthStatement::Kind::View:
        // Existence is all that is checked, not the view's text; rdb$view_blr is null for a table,
        // so a table of that name does not count.
        q.setSql(QStringLiteral("select 1 as x from rdb$relations where rdb$relation_name = :n and rdb$view_blr is not null"));
        q.set("n", name);
        q.open();
        if (q.eof())
            out.push_back({name, QStringLiteral("Lipseste view-ul %1").arg(name)});
        return;
    case MonthStatement::Kind::Procedure:
        q.setSql(QStringLiteral("select 1 as x from rdb$procedures where rdb$procedure_name = :n"));
        q.set("n", name);
        q.open();
        if (q.eof())
            out.push_back({name, QStringLiteral("Lipseste procedura %1").arg(name)});
        return;
    default:
        return;
    }
}

} // namespace

QString tipCanonic(const QString& declaratie)
{
    QString t = declaratie.simplified().toUpper();
    // Spaces around brackets and commas go first, then the character set: "varchar ( 50 )
    // character set utf8" ends as "VARCHAR(50)".
    t.replace(QRegularExpression(QStringLiteral("\\s*\\(\\s*")), QStringLiteral("("));
    t.replace(QRegularExpression(QStringLiteral("\\s*,\\s*")), QStringLiteral(","));
    t.replace(QRegularExpression(QStringLiteral("\\s*\\)")), QStringLiteral(")"));
    // The set is dropped because checkTable verifies it on its own, by id.
    t.remove(QRegularExpression(QStringLiteral("\\s+CHARACTER\\s+SET\\s+\\w+.*$")));
    // Just the sub type is kept, as a number: "BLOB SUB_TYPE TEXT SEGMENT SIZE 80" gives "BLOB
    // SUB_TYPE 1", the text dbType builds.
    if (t.startsWith(u"BLOB")) {
        static const QRegularExpression sub(QStringLiteral("SUB_TYPE\\s+(\\w+)"));
        const auto m = sub.match(t);
        QString s = m.hasMatch() ? m.captured(1) : QStringLiteral("0");
        if (s == u"TEXT")
            s = QStringLiteral("1");
        else if (s == u"BINARY")
            s = QStringLiteral("0");
        return QStringLiteral("BLOB SUB_TYPE ") + s;
    }
    if (t == u"INT")
        return QStringLiteral("INTEGER");
    return t;
}

std::vector<TabelaSablon> tabeleSablon(const QString& templateText, const QString& sufix)
{
    std::vector<TabelaSablon> out;
    // Just the table statements are used, so no previous month and no January are passed.
    for (const MonthStatement& st : monthStatements(templateText, sufix, QString(), false)) {
        if (st.kind != MonthStatement::Kind::Table)
            continue;
        TabelaSablon t;
        t.nume = st.name.toUpper();
        // Comments must go before the split: a comma, quote or bracket in one would cut the items
        // wrongly.
        static const QRegularExpression comments(QStringLiteral("--[^\\n]*"));
        const QString body = QString(st.sql).remove(comments);
        // The column list runs from the first bracket to the last, so brackets inside types and
        // checks stay within it.
        const qsizetype open = body.indexOf(u'(');
        const qsizetype close = body.lastIndexOf(u')');
        for (const QString& item : splitTopLevel(body.mid(open + 1, close - open - 1))) {
            // Table-level constraints are no columns. The word boundary keeps a column such as
            // UNIQUECOD from being taken for one.
            static const QRegularExpression constraint(QStringLiteral("^(CONSTRAINT|PRIMARY|FOREIGN|UNIQUE)\\b"), kCi);
            if (!constraint.match(item).hasMatch())
                t.coloane.push_back(parseColumn(item));
        }
        out.push_back(std::move(t));
    }
    return out;
}

std::vector<Diferenta> verificaLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& templateText,
                                    const QString& sufix, bool areLunaAnterioara, bool ianuarie)
{
    std::vector<Diferenta> out;
    for (const TabelaSablon& t : tabeleSablon(templateText, sufix))
        checkTable(db, tr, t, out);
    // any valid suffix stands in for the previous month: only the names of this month's objects matter
    const QString anterior = areLunaAnterioara ? sufix : QString();
    for (const MonthStatement& st : monthStatements(templateText, sufix, anterior, ianuarie))
        if (st.kind != MonthStatement::Kind::Table)
            checkObject(db, tr, st, out);
    return out;
}

std::vector<Diferenta> verificaLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& sufix,
                                    bool areLunaAnterioara, bool ianuarie)
{
    return verificaLuna(db, tr, monthTemplateText(), sufix, areLunaAnterioara, ianuarie);
}

std::vector<QString> coloaneDeAdaugat(platform::db::Database& db, platform::db::Transaction& tr, const QString& templateText,
                                      const QString& sufix)
{
    std::vector<QString> out;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select trim(rdb$field_name) as nume from rdb$relation_fields where rdb$relation_name = :t"));
    for (const TabelaSablon& t : tabeleSablon(templateText, sufix)) {
        QStringList existing;
        q.set("t", t.nume);
        for (q.open(); !q.eof(); q.next())
            existing << q.field("NUME").asString();
        q.close();
        if (existing.isEmpty())
            continue;   // a missing table is not mended column by column
        // Just absent columns are handled; one with another type or default is left as it is.
        // ALTER TABLE ADD puts the new column last, so verificaLuna may still report its position.
        for (const ColoanaSablon& c : t.coloane)
            if (!existing.contains(c.nume))
                out.push_back(QStringLiteral("ALTER TABLE %1 ADD %2").arg(t.nume, c.definitie));
    }
    return out;
}

std::vector<QString> completeazaLunile(platform::db::Database& db, const QString& templateText)
{
    // Cached statements can hold metadata locks that would block ALTER TABLE.
    db.clearStatementCache();
    platform::db::Transaction tr(db);
    std::vector<QString> done;
    try {
        // The month list is read in full and its query destroyed before the first ALTER TABLE
        // runs.
        QStringList sufixe;
        {
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("select trim(simbol) as simbol, trim(anul) as anul from idluna order by idluna"));
            for (q.open(); !q.eof(); q.next())
                sufixe << q.field("SIMBOL").asString() + q.field("ANUL").asString();
        }
        platform::db::Query ddl(tr);
        for (const QString& s : sufixe) {
            // Names cannot be bound as parameters, so they go into the statement text; the suffix
            // passes sufixVerificat first.
            for (const QString& stmt : coloaneDeAdaugat(db, tr, templateText, sufixVerificat(s))) {
                ddl.setRawSql(stmt);
                ddl.execute();
                ddl.close();
                done.push_back(stmt);
            }
        }
        // One commit for the whole run: a failure in a later month also takes back the columns
        // added to earlier ones, and the list of statements is not returned.
        tr.commit();
    } catch (...) {
        if (tr.inTransaction())
            tr.rollback();
        throw;
    }
    return done;
}

} // namespace admin
