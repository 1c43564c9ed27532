/*
 * Fetches currency rates as JSON, flattens the answer into name and value pairs and stores them in
 * CURSVALNEW. Timer4Timer reads today's EUR rate and calls CautaCursValutar on a miss; that call
 * asks for the day before its date, lets ShowDB fill a copy of raspuns_, then writes the rows.
 * raspuns_ carries the two dates over from one answer to the next, and pending_ keeps timer ticks
 * out while a request waits.
 */
#include "treasury/daily_rates.h"

#include "platform/db/query.h"
#include "platform/net/http.h"
#include "platform/net/online.h"
#include "shell/text/date_text_routines.h"
#include "treasury/exchange_rates.h"
#include "shell/text/json_parser.h"
#include "shell/text/json_scalar.h"
#include "shell/core/write_pattern.h"

#include <QDir>
#include <QLocale>
#include <QSaveFile>

namespace treasury {

namespace {

// CURSVALNEW.SIMBOL holds 10 characters; a longer name is no currency of ours.
constexpr int kLungimeSimbol = 10;

// QSaveFile replaces the target only on commit, so a short write leaves an earlier file for that
// day as it was. Failures are silent: the saved copy is not needed for storing the rates.
void saveAnswer(const QString& file, const QByteArray& body)
{
    QSaveFile f(file);
    if (f.open(QIODevice::WriteOnly) && f.write(body) == body.size())
        f.commit();
}

} // namespace

void ShowDB(const QString& Nume, const shell::TJson& Valoare, RaspunsCursuri& raspuns)
{
    if (auto* a = dynamic_cast<const shell::TJsonArray*>(&Valoare)) {
        // Array items get an empty name, so a bare scalar in an array is dropped below while
        // objects in it still give their members: [5, {"EUR": 4.97}] yields EUR alone.
        for (int i = 0; i < a->GetCount(); ++i)
            ShowDB(QString(), *a->GetItem(i), raspuns);
        return;
    }
    if (auto* o = dynamic_cast<const shell::TJsonObject*>(&Valoare)) {
        for (int i = 0; i < o->Count(); ++i)
            ShowDB(o->GetName(i), *o->GetValue(i), raspuns);
        return;
    }
    if (Nume.isEmpty())
        return;
    const QString text = shell::TextScalarJson(Valoare);
    if (Nume == QLatin1String("query_date"))
        raspuns.DataInterogarii = shell::DataDinTextIso(text);
    else if (Nume == QLatin1String("date"))
        raspuns.DataBNR = shell::DataDinTextIso(text);
    else
        raspuns.CursuriPrimite.append({Nume, text});
}

std::optional<double> CursDinText(const QString& valoare)
{
    QString t = valoare.trimmed();
    // The C locale reads a dot as the decimal sign whatever the user's regional settings. A
    // grouped number such as "1.234,5" turns into "1.234.5" and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

CursuriZilei::CursuriZilei(platform::db::Database& dgest, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                           const shell::WorkingContext& ctx, shell::NetworkSettings settings)
    : dgest_(dgest), wTrans_(wTrans), rTrans_(rTrans), ctx_(ctx), settings_(std::move(settings))
{
}

void CursuriZilei::CautaCursValutar(const QDate& Data)
{
    const QString cheie = ctx_.DataFirma.CheieApi;
    // Tomorrow still passes, because the service is asked for the day before Data, which is then
    // today.
    if (!platform::net::isOnline() || Data > QDate::currentDate().addDays(1) || cheie.isEmpty() ||
        settings_.ratesService.isEmpty())
        return;
    const QString dataText = Data.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));

    platform::net::Request r;
    r.url = settings_.ratesService + QStringLiteral("/api/exchange/all?date=") + dataText;
    r.headers.append(qMakePair(QByteArray("x-api-key"), cheie.toUtf8()));
    r.caFile = settings_.caFile;
    r.timeoutMs = 20000;
    platform::net::Response answer;
    {
        // timers keep firing while the request waits; Timer4 must not start another
        struct Pending {
            bool& flag;
            // The destructor clears the flag when the request throws too; otherwise Timer4Timer
            // would stay blocked for good.
            ~Pending() { flag = false; }
        } pending{pending_ = true};
        answer = platform::net::get(r);
    }
    platform::net::requireSuccess(answer);
    if (!ctx_.CaleJsonXMLFile.isEmpty())
        saveAnswer(QDir(ctx_.CaleJsonXMLFile).filePath(dataText + QStringLiteral(".json")), answer.body);

    shell::TJsonParser parser;
    const shell::TJsonPtr tree = parser.ParseUtf8(answer.body);
    // Filled as a copy, so a ConversionError in ShowDB leaves raspuns_ whole. The dates carry over
    // while the currencies start empty, or the last answer's would be stored again.
    RaspunsCursuri raspuns = raspuns_;
    raspuns.CursuriPrimite.clear();
    ShowDB(QString(), *tree, raspuns);
    raspuns_ = raspuns;

    shell::ScrieInBazaTacut(wTrans_, [&] {
        platform::db::Query q(wTrans_);
        q.setSql(QStringLiteral(
            " update or insert into CURSVALNEW (DATABNR,DATACURS,CURS,SIMBOL,OPERATOR,DATAOP,ORAOP,DATAINTEROGARII) "
            "values (:DATABNR,:DATACURS,:CURS,:SIMBOL,:OPERATOR,:DATAOP,:ORAOP,:DATAINTEROGARII)  "
            "matching(SIMBOL,DATACURS) "));
        const QDateTime acum = QDateTime::currentDateTime();
        for (const CursVal& c : raspuns_.CursuriPrimite) {
            const std::optional<double> curs = CursDinText(c.Valoare);
            // one unreadable rate or over-long name costs that currency, not the answer
            if (!curs || c.Simbol.size() > kLungimeSimbol)
                continue;
            // before the first answer that names them the two dates are unknown
            if (raspuns_.DataBNR.isValid())
                q.set(QStringLiteral("DATABNR"), raspuns_.DataBNR);
            else
                q.setNull(QStringLiteral("DATABNR"));
            // The row goes under the requested date, not the day asked of the service; with
            // matching(SIMBOL,DATACURS) a second fetch for the same date updates the row.
            q.set(QStringLiteral("DATACURS"), Data);
            q.set(QStringLiteral("CURS"), *curs);
            q.set(QStringLiteral("SIMBOL"), c.Simbol);
            q.set(QStringLiteral("OPERATOR"), ctx_.NumePrenumeUtilizator);
            q.set(QStringLiteral("DATAOP"), acum.date());
            q.set(QStringLiteral("ORAOP"), acum.time());
            if (raspuns_.DataInterogarii.isValid())
                q.set(QStringLiteral("DATAINTEROGARII"), QDateTime(raspuns_.DataInterogarii, QTime(0, 0)));
            else
                q.setNull(QStringLiteral("DATAINTEROGARII"));
            q.execute();
        }
    });
}

void CursuriZilei::Timer4Timer()
{
    if (pending_ || !platform::net::isOnline() || ctx_.AccesWeb)
        return;
    bool gasit = false;
    double curs = 0;
    // The default {} leaves the rate unraised; only gasit matters here, since curs is 1 on a miss
    // and could pass for a rate.
    CursValutar(dgest_, rTrans_, QStringLiteral("EUR"), QDate::currentDate(), gasit, curs, {});
    if (!gasit)
        CautaCursValutar(QDate::currentDate());
}

} // namespace treasury
