#pragma once
// One goods line of a sales invoice: a portion of one stock lot with its sale
// prices and values in lei and in the invoice currency, its cost and its VAT
// code. The window keeps the lines; the grid `lc` only shows them.

#include <QString>

namespace sales {

// The eleven VAT-code cells a delivery VAT code (TVALIVRARI) gives a line.
struct CodTva {
    int idLista = 0;
    int idJurnBaza = 0, idJurnTva = 0;
    QString nrJurnBaza, nrJurnTva;
    QString codLista;
    double cota = 0;          // percent
    QString codEfact, motivExceptie, codSaft, taxType;
};

struct LinieMarfa {
    int pozitia = 0;
    // the lot
    int idStocIn = 0;
    int idGestiune = 0;
    int idContGest = 0;
    QString contGest;
    int idLocatie = 0;
    QString locatia;
    QString codArticol, denumire, um, codBare;
    int idUm = 0;
    int idArtCom = 0;
    double pretUnitar = 0;    // cost of the lot
    double cantitate = 0;
    // cost values
    double valoareFtva = 0, valoareTva = 0, valoareCtva = 0;
    // sale (11.103 symbols in comments)
    double pretInValuta = 0;  // PV
    double valInValuta = 0;   // VV
    double tvaValuta = 0;     // TV
    double pretVinz = 0;      // PF
    double pretVinzCtva = 0;  // PC
    double valVinzFtva = 0;   // VF
    double valVinzTva = 0;    // VT
    double valVinzCtva = 0;   // VC
    double adaos = 0;         // AD
    CodTva tva;
    QString observatii, seria, atribut2;
    int idIndexOut = 0;       // saved issue row of a reopened invoice
    int idIesTmp = 0;         // the line's work row
    int nrComClient = 0, idIndexComClient = 0, idRezCom = 0;
    bool stornoVanzare = false;  // gives back an earlier sale: bounded by it at save
    // a line taken over from a delivery disposition: its issue row already exists
    bool isDisp = false;
    int idDisp = 0;
    int idIndexDisp = 0;
    QString codCpv, codIntrastat;
};

} // namespace sales
