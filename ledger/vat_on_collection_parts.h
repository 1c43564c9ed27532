#pragma once
// What the supplier and customer runs of VAT on collection share: the side's
// table and note, clearing a month, the one note written from the month's
// rows, and deleting chosen rows.

#include "ledger/month_end_guard.h"
#include "ledger/vat_on_collection.h"

#include <memory>

namespace ledger::tvaincasare {

struct Latura {
    QString tabela;         // PLATITVAINCASARE / INCASARITVAINCASARE
    QString coloanaTip;     // TIPPLATA / TIPINCASARE
    QString tipDoc;         // "TVP" / "TVI"
    QString explicatii;     // OBSERVATII and TIPDOCSIR of the note
    QString titlu;          // the window's title
    QString blocare;        // the guard row
    int setare = 0;         // CONTARITREZO row
    bool faraTvaZero = false;         // rows with no VAT give no line
    bool pastreazaIndependente = false;   // NOTDELETE 1 rows survive a rerun
    bool eroriServer = false;             // which write family shows errors
};

const Latura& LaturaPlati();
const Latura& LaturaIncasari();

// Runs `lucru` in one transaction of the side's write family, titled "Korvane".
bool Scrie(const MediuInchidere& m, const Latura& l, const std::function<void()>& lucru);
// Refuses a closed month (the windows disable their buttons too).
bool LunaDeschisa(const MediuInchidere& m, const Latura& l);
// The side's accounts; missing ones are told and refuse the run.
bool ConturiCitite(const MediuInchidere& m, const Latura& l, ConturiSetare& conturi);
// The month's rows made by runs and the month's note of the side.
void StergeLuna(const MediuInchidere& m, const Latura& l, platform::db::Transaction& tr);
// The month's note from its rows, all lines or none, then its history copy.
void ScrieNota(const MediuInchidere& m, const Latura& l, int idJurnCont, const ConturiSetare& conturi);
// Chosen rows deleted in one transaction; `conditie` narrows which may go.
bool StergeRanduri(const MediuInchidere& m, const Latura& l, const QVector<int>& ids, const QString& conditie = {});
// The run's guard, or null when refused (and told).
std::unique_ptr<GardaInchidere> Garda(const MediuInchidere& m, const Latura& l);

} // namespace ledger::tvaincasare
