#pragma once
// The one writer of journal lines (JURNCONT of a month). Every writer of the
// journal uses it: the note window, the note from a template, the month-end
// runs, the documents. What differs between writers is given as options: the
// kind of entry and its long name, the origin mark, how lines are numbered,
// and whether the line carries the save mark UPG (the note window only).
//
// Note ids come from generator GIDJURNCONT, line ids from generator
// IDJURNCONT (the column of the same name holds the note id, another thing);
// both are 32-bit columns, so a generator beyond 32 bits is an error.
// Statements run on the caller's write transaction; errors reach the caller.

#include "platform/db/query.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <memory>

namespace ledger {

enum class NumerotarePozitii {
    DeLaUnu,    // 1, 2, 3 ... in the writer's order
    DeLaZero,   // 0, 1, 2 ...
    Unu,        // 1 on every line
};

struct OptiuniJurnal {
    QString tipDoc;                 // TIPDOC, three letters
    QString tipDocSir;              // TIPDOCSIR
    QString isDell = QStringLiteral("F");
    NumerotarePozitii pozitii = NumerotarePozitii::DeLaUnu;
    bool scrieUpg = false;          // UPG "T" on every written line
};

// The values of one journal line. "None" is 0 in the id columns.
struct LinieJurnal {
    int idNota = 0;
    int idJurnal = 0;
    QString nrDoc;
    QDate data;
    QDate dataDoc;
    int idContD = 0, idContC = 0;
    double valoare = 0;
    int idPartD = 0, idPartC = 0;
    QString observatii;
    int idEfect = 0;
    QString moneda;                 // as shown: the currency name (the symbol for some writers)
    QString simbolMoneda = QStringLiteral("RON");
    double valInValuta = 0;
    double cursVal = 1;
    QString referinta;
    QString taxType, taxCode;
    double cotaTva = 0, taxAmount = 0;
    QString debitCreditIndicator;
    int idDoc = 0;
};

struct Audit {
    QString utilizator;
    QDate data = QDate::currentDate();
    QTime ora = QTime::currentTime();
};

class ScriitorJurnal {
public:
    // `sufixLuna` names the month's table ("MMYYYY").
    ScriitorJurnal(platform::db::Transaction& tr, const QString& sufixLuna, OptiuniJurnal optiuni);
    ~ScriitorJurnal();

    // A new note id (GIDJURNCONT).
    int notaNoua();
    // A new line of note `idJurnCont`, the `index`-th of the writer (0 first);
    // its ID from IDJURNCONT is returned. With `modificat` the line also
    // carries the modification audit (a line added to a note being modified).
    int adauga(int idJurnCont, int index, const LinieJurnal& linie, const Audit& audit, bool modificat = false);
    // Rewrites the stored line `id` in place: its ID, origin mark, creation
    // audit and IDCONTARE stay.
    void rescrie(int id, int index, const LinieJurnal& linie, const Audit& audit);

    const QString& tabela() const { return tabela_; }

private:
    int pozitia(int index) const;
    void legaValorile(platform::db::Query& q, int index, const LinieJurnal& l);

    platform::db::Transaction& tr_;
    QString tabela_;
    OptiuniJurnal opt_;
    std::unique_ptr<platform::db::Query> insert_, insertModificat_, update_;
};

} // namespace ledger
