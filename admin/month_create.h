#pragma once
// Opening the month that follows the company's last month: the month's
// objects from the template in one transaction, then in a second one its
// IDLUNA row, the company's month settings and the contributions and chart of
// accounts carried over from the previous month, then the switch of the
// working month. A failure leaves no part of the new month behind.
//
// One user creates at a time: the run holds the lock row of BLOCARE_LUNA_NOUA
// from start to end. The first transaction also writes the month's row in
// LUNI_IN_CREARE and the second removes it, so a run stopped between the two
// (the process killed) is finished by the next one.

#include "platform/db/database.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"

#include <QString>
#include <functional>

namespace admin {

class CreareLunaNoua {
public:
    CreareLunaNoua(platform::db::Database& dgest, shell::WorkingContext& ctx, shell::Mesaje& mesaje);

    // One line of the progress log.
    std::function<void(const QString&)> jurnal;
    // Runs between statements so that the log is painted during a long run.
    std::function<void()> proceseazaEvenimente;
    // Fills the calendar of a new year that has none (a January is opened).
    std::function<void(int an)> genereazaCalendarAn;
    // Stores and shows the new working month (user's and company's month).
    std::function<void()> comutaLunaDeLucru;

    // Shows its own messages; true when the month was created.
    bool executa();

    // State of the last run.
    QString LunaNoua, LunaStrNoua, AnNouText, LunaVeche, AnVechi;
    int AnNou = 0, IndexLuna = 0, IdLunaNoua = 0;
    bool EstePrima = false;

    QString sufixNou() const { return LunaNoua + AnNouText; }
    QString sufixVechi() const { return LunaVeche + AnVechi; }

private:
    bool blocheaza(platform::db::Transaction& blocare);
    bool creeaza();
    void log(const QString& line);
    bool verificaPreconditii();
    int lunaInCreare();
    bool verificaDisponibilitate();
    void creeazaStructura();
    void copiazaDate();
    void stergeStructura();
    void rezervaIdLuna();
    void anuleazaIdLuna();
    void raporteaza(const std::exception& e);

    int maximIdLuna_ = 0, generatorInainte_ = 0;
    platform::db::Database& db_;
    shell::WorkingContext& ctx_;
    shell::Mesaje& mesaje_;
};

} // namespace admin
