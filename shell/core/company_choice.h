#pragma once
// Choosing the company and the working month: the company's databases open
// through the data module, the working context describes the choice, and the
// user's (or the company's) stored month remembers it.

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace shell {

class Tg;

// What the main window shows of the working company and month.
struct TexteLunaDeLucru {
    QString lunaSiAnul;       // ribbon item "Luna si anul:"
    QString societatea;       // ribbon item "Societatea :" (empty: unchanged)
    QString fisaContului;     // caption of the current-month account-sheet button
    QString titluFereastra;   // main window caption
};

// Windows that hold data of the current company and month: while one is open
// the company cannot change. The month cannot change either, nor while the
// trial balance is open.
const QStringList& FerestreBlocanteSocietate();
const QStringList& FerestreBlocanteLuna();

// A month of IDLUNA as the month window lists it.
struct RandLuna {
    int idluna = 0;
    QString luna, simbol, anul;
    bool inchisa = false, salarizareInchisa = false, prima = false;
};

// A company the user may open.
struct RandSocietate {
    int id = 0;
    QString denumire;
};

class AlegereSocietate {
public:
    AlegereSocietate(WorkingContext& ctx, Tg& tg, Mesaje& mesaje);

    // Shows the working month and company in the main window.
    std::function<void(const TexteLunaDeLucru&)> afiseaza;
    // Class names of the windows open now (the open-window guard).
    std::function<QStringList()> ferestreDeschise;

    // Opens company IdFirma for IdUser with the user's month in it (user 0:
    // the company's own month). True when its business database is open.
    // A company the user may not open, a blocked one, one without a business
    // database path or whose database cannot be opened changes nothing: the
    // previous company stays open.
    bool AlegeSocietateaSiLuna(int idFirma, int idUser);
    // Why the last choice left the company closed when its database could not
    // be used (damaged, missing, no access, structure not brought up to
    // date); empty when it opened or was refused for want of a row or a path.
    const QString& lastFailure() const { return lastFailure_; }

    // The choice that follows a login. A company database that cannot be used
    // is reported, and so is a user left without any company to open; a
    // remembered company the user may no longer open stays silent.
    void chooseAtLogin(int idFirma, int idUser);

    // True while a window of the guard is open (month: the trial balance too).
    bool SchimbareBlocata(bool schimbaLuna) const;

    // The month change of the month window: the month's flags, its VAT rate,
    // the display and the user's stored month (through `trUseri`).
    void SchimbaLuna(const RandLuna& luna, platform::db::Transaction& trUseri);

    void AfiseazaLunaDeLucru();
    // The working month stored as the user's month in the company (nothing for user 0).
    void SalveazaLunaUtilizator(int idFirma, platform::db::Database& db, platform::db::Transaction& tr);
    // The working month stored as the company's own month.
    void SalveazaLunaFirma(int idFirma, platform::db::Database& db, platform::db::Transaction& tr);
    // Remembers the company in korvane.ini; a message when it cannot.
    bool SalveazaFirmaInIni(int idFirma);

    WorkingContext& ctx() { return ctx_; }
    Tg& tg() { return tg_; }
    Mesaje& mesaje() { return mesaje_; }

private:
    WorkingContext& ctx_;
    Tg& tg_;
    Mesaje& mesaje_;
    QString lastFailure_;
};

// The login opened no company because the user has none to open.
extern const QString kMesajFaraSocietati;          // a user other than 0
extern const QString kMesajNicioSocietateDeblocata;   // user 0

// Companies offered to the user (user 0: every unblocked company), by id.
std::vector<RandSocietate> SocietatiPermise(platform::db::Database& useri, platform::db::Transaction& tr, int idUser);

// The company's months in IDLUNA order.
std::vector<RandLuna> LunileFirmei(platform::db::Database& dgest, platform::db::Transaction& tr);

// Locks and unlocks of months, one transaction and one audit row per month;
// a failing month is reported and the others still run.
enum class BlocareLuna { BlocheazaLuna, DeblocheazaLuna, BlocheazaSalarizarea, DeblocheazaSalarizarea };
void BlocheazaLuni(BlocareLuna operatie, const std::vector<RandLuna>& luni, const WorkingContext& ctx,
                   platform::db::Database& dgest, platform::db::Transaction& wTrans, Mesaje& mesaje);

// IDLUNA.SERIA of the month, 0 when the month does not exist.
int SeriaLunii(int idLuna, platform::db::Database& db, platform::db::Transaction& tr);
// Stores the counter; errors are rolled back silently.
void SalveazaSeriaLunii(int idLuna, int seria, platform::db::Database& db, platform::db::Transaction& tr);

} // namespace shell
