#pragma once
// What the month-end runs share: the working month's tables, the setting
// rows that give their note types, the note line every run writes in lei,
// the recomputation of the month's turnovers and balances, and the rounding
// of amounts to hundredths with halves to the even neighbour.

#include "ledger/journal_writer.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ledger {

// A month as its turnovers are rebuilt: table suffix, IDLUNA id, month and year.
struct LunaContabila {
    QString sufix;
    int idLuna = 0;
    int luna = 0, anul = 0;
};

LunaContabila LunaDeLucru(const shell::WorkingContext& ctx);

// What a run works with: the company database, the window's transactions,
// the working context and the messages; `progres` (position, maximum) may be empty.
struct MediuInchidere {
    platform::db::Database& db;
    platform::db::Transaction& wTrans;
    platform::db::Transaction& rTrans;
    const shell::WorkingContext& ctx;
    shell::Mesaje& mesaje;
    std::function<void(int pozitie, int maxim)> progres = {};
    // The caller (the month re-closing) already holds the guard of every kind.
    bool gardaTinuta = false;

    QString sufix() const { return ctx.sufixLuna(); }
    QString tabela(const QString& baza) const;   // checked name: base + month + year
    QDate ultimaZi() const;                      // last day of the working month
    LunaContabila luna() const;                  // the working month
    void avans(int pozitie, int maxim) const
    {
        if (progres)
            progres(pozitie, maxim);
    }
};

// The note type of a CONTARITREZO row (16: income and expense closing, 17:
// VAT closing); 0 when the row is missing.
int TipNotaSetare(platform::db::Transaction& tr, int idSetare);

// A journal line in lei as the month-end runs write it: one account pair, the
// value also as the currency value, rate 1, "Leul romanesc" / "RON".
LinieJurnal LinieInLei(int idNota, const QString& nrDoc, const QDate& data, int idContD, int idContC, double valoare,
                       const QString& observatii);

// x rounded to hundredths, an exact half to the even neighbour; noise below
// the sixth decimal does not make a half.
double RotunjireParaLaSutimi(double x);

// The month's account turnovers from its journal, one step at a time on the
// caller's transaction: every account's RULAJCD and RULAJCC to 0, then the
// debit sums of the accounts debited, then the credit sums.
enum class PasRulaje { Zero, Debit, Credit };
void RecalculeazaRulajeleLunii(platform::db::Transaction& tr, const QString& sufix, PasRulaje pas);
// The month's currency turnovers per account (accounts kept in a currency,
// not followed per partner), then per account and partner (accounts with
// ALTTIP "12", lines naming a partner), from lines in a currency; the month's
// computed rows are replaced, opening and new-year rows stay.
void RulajeValutaConturi(platform::db::Transaction& tr, const LunaContabila& luna);
void RulajeValutaParteneri(platform::db::Transaction& tr, const LunaContabila& luna);
// The month's turnovers per account and partner (SP) from its journal, for the
// accounts followed per partner (ALTTIP holding 1 or 2).
void RulajeParteneriLunii(platform::db::Transaction& tr, const QString& sufix);
// Runs a per-month procedure (base + month) without a result.
void ExecutaProceduraLunii(platform::db::Transaction& tr, const QString& baza, const QString& sufix);

// The note of a kind in the month's journal: the id of its first line, -1 when none.
int PrimaNotaDeTip(platform::db::Transaction& tr, const QString& tabela, const QString& tipDoc);

} // namespace ledger
