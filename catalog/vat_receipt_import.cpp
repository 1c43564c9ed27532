/*
 * Loads the register's text files into their tables, a whole file or nothing. Each import function
 * hands load its SQL, a line parser and a binder; load reads and decodes the file, then parses,
 * binds and executes line by line. Parsers report a bad line with std::invalid_argument and know
 * nothing of their position; load adds the line number. Rows are matched on their key, so loading
 * a file again updates them instead of adding duplicates.
 */
#include "catalog/vat_receipt_import.h"

#include "platform/db/query.h"

#include <QFile>
#include <QStringDecoder>

namespace catalog {

namespace {

// YYYYMMDD read digit by digit: the format parser costs more than the insert.
QDate registerDate(QStringView field)
{
    if (field.size() != 8)
        throw std::invalid_argument("bad date");
    int v[8];
    for (int i = 0; i < 8; ++i) {
        const char16_t c = field[i].unicode();
        if (c < u'0' || c > u'9')
            throw std::invalid_argument("bad date");
        v[i] = c - u'0';
    }
    // 20240229 gives 2024, 2 and 29. 20230229 also passes the digit test, and is refused only by
    // the validity check below.
    const QDate d(v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3], v[4] * 10 + v[5], v[6] * 10 + v[7]);
    if (!d.isValid())
        throw std::invalid_argument("bad date");
    return d;
}

std::optional<QDate> optionalDate(QStringView field)
{
    // Only a truly empty field means no date; a single space goes on to registerDate and is
    // refused.
    if (field.isEmpty())
        return std::nullopt;
    return registerDate(field);
}

QStringList lines(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Fisierul nu poate fi citit: " + file).toStdString());
    QStringList l = decodeRegisterText(f.readAll()).split(u'\n');
    // A file ending in a newline splits into one empty piece too many: "a\nb\n" gives a, b and an
    // empty string. Only that last piece goes; an empty line further up stays, so line numbers
    // remain right and the parser refuses it.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    // Files with CRLF line ends keep the carriage return after the split, and it would end up in
    // the last field.
    for (QString& s : l)
        if (s.endsWith(u'\r'))
            s.chop(1);
    return l;
}

template <typename Parse, typename Bind>
int load(platform::db::Transaction& wTrans, const QString& file, const QString& sql, Parse parse, Bind bind,
         const LineProgress& progress)
{
    // The file is read before the transaction is touched, so an unreadable file leaves pending
    // work alone. After that, pending work is rolled back, so the commit below covers this file
    // only.
    const QStringList text = lines(file);
    if (wTrans.inTransaction())
        wTrans.rollback();
    wTrans.start();
    try {
        platform::db::Query q(wTrans);
        q.setSql(sql);
        const int max = static_cast<int>(text.size()) - 1;
        for (int i = 0; i < text.size(); ++i) {
            try {
                bind(q, parse(text[i]));
            } catch (const std::invalid_argument& e) {
                throw VatReceiptLineError(i + 1, QString::fromLatin1(e.what()));
            }
            q.execute();
            if (progress)
                progress(i, max);
        }
        wTrans.commit();
    } catch (...) {
        // The transaction may already have ended when the error arrives, hence the test. The bare
        // throw keeps the exception's type for the caller.
        if (wTrans.inTransaction())
            wTrans.rollback();
        throw;
    }
    return static_cast<int>(text.size());
}

// One query serves all lines, so a missing date is bound as null explicitly instead of being
// skipped and relying on what the previous line bound.
void setDate(platform::db::Query& q, const QString& name, const std::optional<QDate>& d)
{
    if (d)
        q.set(name, *d);
    else
        q.setNull(name);
}

} // namespace

VatReceiptLineError::VatReceiptLineError(int line, const QString& why)
    : std::runtime_error(why.toStdString()),
      text_(QStringLiteral("Linia %1 nu poate fi citita (%2)").arg(line).arg(why))
{
}

AgentLine parseAgentLine(const QString& line)
{
    const QStringList f = line.split(u'#');
    // The code must be present, while the name may be empty. Further fields are ignored:
    // "12#Nume#x" gives 12 and Nume.
    if (f.size() < 2 || f[0].isEmpty())
        throw std::invalid_argument("missing field");
    return {f[0], f[1]};
}

IstoricLine parseIstoricLine(const QString& line)
{
    const QList<QStringView> f = QStringView(line).split(u'#');
    // Optional fields may be empty, but their separators must be there: "7#123#20240101####" has
    // exactly seven fields and loads with no further dates and no operation type.
    if (f.size() < 7)
        throw std::invalid_argument("missing field");
    IstoricLine r;
    bool ok = false;
    r.id = f[0].toInt(&ok);
    if (!ok)
        throw std::invalid_argument("bad id");
    r.codFiscal = f[1].toString();
    r.inceput = registerDate(f[2]);
    r.sfarsit = optionalDate(f[3]);
    r.publicare = optionalDate(f[4]);
    r.prelucrare = optionalDate(f[5]);
    r.tipOperatie = f[6].toString();
    return r;
}

QString decodeRegisterText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. The conversion runs on assignment to the QString, so hasError must be asked after
    // it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (!utf8.hasError())
        return s;
    return QString::fromLatin1(bytes);
}

int ImportAgenti(platform::db::Transaction& wTrans, const QString& file, const LineProgress& progress)
{
    return load(
        wTrans, file,
        QStringLiteral("update or insert into AGENTI_TAB (COD_FISCAL, DENUMIRE) values (:C, :D) matching (COD_FISCAL)"),
        parseAgentLine,
        [](platform::db::Query& q, const AgentLine& a) {
            q.set(QStringLiteral("C"), a.codFiscal);
            q.set(QStringLiteral("D"), a.denumire);
        },
        progress);
}

int ImportIstoric(platform::db::Transaction& wTrans, const QString& file, const LineProgress& progress)
{
    return load(
        wTrans, file,
        QStringLiteral("update or insert into ISTORIC_TAB (ID, COD_FISCAL, DATA_INCEPUT, DATA_SFARSIT, DATA_PUBLICARE, "
                       "DATA_PRELUCRARE, TIP_OPERATIE) values (:ID, :C, :I, :S, :P, :PR, :T) matching (ID)"),
        parseIstoricLine,
        [](platform::db::Query& q, const IstoricLine& l) {
            q.set(QStringLiteral("ID"), l.id);
            q.set(QStringLiteral("C"), l.codFiscal);
            q.set(QStringLiteral("I"), l.inceput);
            setDate(q, QStringLiteral("S"), l.sfarsit);
            setDate(q, QStringLiteral("P"), l.publicare);
            setDate(q, QStringLiteral("PR"), l.prelucrare);
            if (l.tipOperatie.isEmpty())
                q.setNull(QStringLiteral("T"));
            else
                q.set(QStringLiteral("T"), l.tipOperatie);
        },
        progress);
}

QString vatReceiptArchiveName(bool whole, const QDate& day)
{
    // For 5 March 2024 this gives 20240305.zip, or ultim_20240305.zip for the whole register.
    return (whole ? QStringLiteral("ultim_") : QString()) + day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".zip");
}

} // namespace catalog
