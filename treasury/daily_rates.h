#pragma once
// The exchange rates of the day: asked from the rate service for the day
// before a date and stored in CURSVALNEW under that date.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/text/json_value.h"
#include "shell/core/network_settings.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QList>
#include <QString>

namespace treasury {

struct CursVal {
    QString Simbol;
    QString Valoare;
};

// What the answers gave: the currencies of the last one, in the order met, and
// the two dates, which keep their values when an answer lacks them.
struct RaspunsCursuri {
    QList<CursVal> CursuriPrimite;
    QDate DataBNR;
    QDate DataInterogarii;
};

// The walk over an answer: every named scalar at any depth is a currency,
// except "date" and "query_date" (ConversionError when they hold no date).
void ShowDB(const QString& Nume, const shell::TJson& Valoare, RaspunsCursuri& raspuns);

// The rate as stored: "4,9768" and "4.9768" both give 4.9768; nullopt when the
// text is no number.
std::optional<double> CursDinText(const QString& valoare);

class CursuriZilei {
public:
    // The databases and the context outlive the object. The main window's
    // write transaction stores; its read transaction looks up.
    CursuriZilei(platform::db::Database& dgest, platform::db::Transaction& wTrans, platform::db::Transaction& rTrans,
                 const shell::WorkingContext& ctx, shell::NetworkSettings settings);

    // TForm1.CautaCursValutar: fetches and stores the rates for Data. Nothing
    // happens offline, after tomorrow, without an API key or without the
    // service's address. Request and answer errors (NetError, EJsonError,
    // ConversionError) reach the caller; a database error only drops the answer.
    void CautaCursValutar(const QDate& Data);

    // TForm1.Timer4Timer: fetches today's rates while today's EUR rate is
    // missing. An error leaves it (the caller's timer stops). A tick that comes
    // while a request is under way does nothing.
    void Timer4Timer();

    const RaspunsCursuri& raspuns() const { return raspuns_; }
    bool cererInCurs() const { return pending_; }

private:
    platform::db::Database& dgest_;
    platform::db::Transaction& wTrans_;
    platform::db::Transaction& rTrans_;
    const shell::WorkingContext& ctx_;
    shell::NetworkSettings settings_;
    RaspunsCursuri raspuns_;
    bool pending_ = false;
};

} // namespace treasury
