#pragma once
// A journal note made from a journal-note template: the template's lines, the
// values their formulas take from one typed amount, the checks of the save
// and the note written into the working month's journal (kind "NCD").

#include "ledger/note_template_store.h"
#include "platform/db/database.h"
#include "shell/core/working_context.h"

#include <QDate>

namespace ledger {

struct LinieNotaSablon {
    QString rand;                      // the template line's RINDURI
    int idContD = 0, idContC = 0;
    QString contD, contC;
    int idPartD = 0, idPartC = 0;
    QString partD, partC;
    int isPartD = 0, isPartC = 0;      // 1: the side's account is followed per partner
    int idJurnal = 0;
    QString jurnal;
    QString formula;
    double valoare = 0;
    QString observatii;
};

// ALTTIP holds "1" or "2": the account is followed per partner.
int ContCuPartener(const QString& altTip);

// The template's lines as the note's rows (formula kept, values 0).
QVector<LinieNotaSablon> LiniiDinSablon(platform::db::Transaction& tr, int idSabNote);

// The values of the header's amount: from the value without VAT (`cuTva`
// false) or with VAT, at rate `cota` (a fraction). Rows with another formula
// keep their value. A zero amount changes nothing.
void CompleteazaValorile(QVector<LinieNotaSablon>& linii, double suma, bool cuTva, double cota);

// TForm157.TestCont on the working month's chart: 0 no account, 1 the account
// has analytics, 2 found (with its id and partner flag).
struct RezultatTestCont {
    int rezultat = 0;
    int idCont = 0;
    int contCuPartener = 0;
};
RezultatTestCont TestCont(platform::db::Transaction& tr, const QString& sufix, const QString& simbol);

struct NotaDinSablon {
    QString nrDoc;
    QDate data;                        // invalid when empty
    int idNota = 0;
    QVector<LinieNotaSablon> linii;
};

enum class RezultatNotaSablon { Refuzata, Renuntat, Salvata, Eroare };
// "&Salveaza": the checks in order (the first failing one told, title "Nota
// contabila pe baza de sablon"), the question, then one new note.
// `laData` is set when the refusal is about the date.
RezultatNotaSablon SalveazaNotaDinSablon(const NotaDinSablon& n, platform::db::Database& db,
                                        platform::db::Transaction& wTrans, const shell::WorkingContext& ctx,
                                        shell::Mesaje& mesaje, bool* laData = nullptr);

} // namespace ledger
