#pragma once
// A journal note as the note window holds it: the header, the lines of its
// grid and the planned payments and receipts it closes. The loaders of the
// registers fill it, the save writes it. Column names are the grid's.

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

namespace ledger {

// One row of the note's line grid.
struct LinieNota {
    int pozitia = 0;
    QString contdebitor, denpartd, contcreditor, denpartc;
    double valoare = 0;                 // lei; an empty cell is 0
    double valinvaluta = 0;             // currency amount; an empty cell is 0
    std::optional<double> cursval;      // rate; an empty cell is written as 1
    QString moneda = QStringLiteral("RON");   // currency symbol
    QString mon;                        // currency name as shown
    int nrjurnal = 0;
    QString denjurnal;
    QString explicatii;
    int idjurn = 0;                     // ID of the stored line it came from; 0 for a new one
    int idcontd = 0, idcontc = 0;
    int iscontPartd = 0, iscontpartc = 0, iscontefectd = 0, iscontefectc = 0;
    int idefect = 0;
    QString nrefect;
    int idpartd = 0, idpartc = 0;
    int idjurnal = 0;
    QString referinta;
    int idcont = 0;                     // management account
    QString simbolcont, dencont;
    int idclasif = 0;
    QString simbolclasif, denclasif;
    int idgest = 0;                     // cost centre
    QString simbolgest, dengest;
    int idcomanda = 0;
    QString codbare, idprod, denprod;
    QString taxcode, taxtype;
    double taxamount = 0, cotataxa = 0;
    QString debitcredit;
};

// One row of the planned-debt grid ("Inchide datorii planificate").
struct DatoriePlanificata {
    QString dpDatorie, dpGrupare, dpDescriere, dpMoneda;
    QDate dpDataScad;
    double dpTotal = 0, dpRezolvata = 0, dpRamas = 0;
    double dpcurent = 0;                // amount this note closes
    int idBuget = 0, dpIdindexbuget = 0;
};

enum class ModNota { Noua = 1, Modificare = 3 };

struct NotaContabila {
    int mod = 1;                        // 1 new, 3 modify; anything else saves nothing
    int idJurnCont = 0;                 // the note being modified; set by the save of a new note
    int idNota = 0;                     // note type (NOMNOTE.IDNOTA); 0 none
    QString nrNota;                     // the note-type number as shown
    QString nrDoc;
    QDate data;                         // invalid when the box holds no date
    bool inregistreazaInProductie = false;
    bool parteneriFacultativ = false;
    bool numaiRon = false;
    bool numaiValuta = false;
    QVector<LinieNota> linii;
    QVector<DatoriePlanificata> datorii;
};

} // namespace ledger
