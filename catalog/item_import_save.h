#pragma once
// "&Salveaza" of the item import. Two modes: insert and update of all columns
// (new items get automatic codes when asked), or an update of the chosen columns
// of existing items only. Each row is one committed transaction: a failing row
// is rolled back, its error shown (empty title), marked "Esec", and the rows
// after it are still tried. Automatic codes are taken from the shared counters,
// each advance committed at once, so a number is used up even when its row fails.

#include "catalog/item_import_row.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

#include <QStringList>
#include <QTime>
#include <array>
#include <vector>

namespace catalog {

// The options of "Optiune coloane", in the order their assignments are built.
enum class ColoanaActualizata {
    Denumire, Um, CodIntern, Calitate, TipArticol, Producator, Furnizor, PretPrestabilit, DataPret, Grupa,
    GrupaSecundara, CodBare, Durata, StocMinim, StocMaxim, StocSiguranta, DenumireEngleza, MasaNetaLungime,
    GreutateAmbalaj, NrMinim, CodIntrastat, CodEan, Revizie, Descriere, Lungime, Masa, CodFurnizor
};
inline constexpr int kColoaneActualizate = 27;
// Their captions; the internal code and quality are captioned by the caller.
const QStringList& TitluriColoaneActualizate();

struct OptiuniSalvareArticole {
    bool doarColoaneAlese = false;   // "Actualizare doar pentru coloanele selectate"
    std::array<bool, kColoaneActualizate> coloane{};
    bool codAutomat = false;         // "Genereaza cod articol automat"
    bool peBazaDeClasa = false;      // "Genereaza cod articol pe baza de clasa"
    bool preturiFurnizor = false;    // "Salveaza preturi implicite furn."
    bool comercial = false;          // "Actualizeaza si articolele din comercial"
    double curs = 1;
    QString operatorNume;
    QDate azi;
    QTime ora;
};

struct VerificareSalvare {
    QString mesaj;            // the refusal (title "Import Excel"); empty when the save may go on
    bool faraUm = false;      // some row's unit is not in UM: ask before saving
};

// The checks before anything is written, in the order the user sees them.
VerificareSalvare VerificaSalvareArticole(const std::vector<RandImportArticol>& randuri, const OptiuniSalvareArticole& o,
                                          platform::db::Transaction& rTr);

// Writes every row and sets its status. `trCod` advances the code counters (it
// should wait for locks); `wTr` writes the rows.
void SalveazaArticole(std::vector<RandImportArticol>& randuri, const OptiuniSalvareArticole& o,
                      platform::db::Database& db, platform::db::Transaction& rTr, platform::db::Transaction& wTr,
                      platform::db::Transaction& trCod, shell::Mesaje& mesaje);

} // namespace catalog
