#pragma once
// An incoming payment order as its window holds it: the header, the open
// invoices it settles, its split over treasury categories and the cash-flow
// plan positions it closes. The window fills it; the operations check, save,
// load and delete it.

#include <QDate>
#include <QList>
#include <QString>

namespace treasury {

extern const QString kTipOrdinIncasare;   // "Ordin de plata de incasat"

// One line of "Operatiuni trezorerie facturi".
struct AllocationLine {
    int id = 0;          // the PTREZORERIE row; 0 for a line added since the order was loaded
    int iddocfact = 0;   // the open item (DOCUMENTE.IDDOC)
    int idpart = 0;
    QString factCont, nrdoc, partener;
    QDate datadoc;
    double totdoc = 0, plinc = 0, rest = 0;
    double totdocval = 0, plincval = 0, restval = 0;
    double curent = 0, curentval = 0;
};

// One line of "Repartizarea pe categorii definite".
struct CategoryLine {
    int idCategorie = 0;
    QString cod, denumire;
    double suma = 0, sumaVal = 0;
};

// One line of "Inchide planificari in cash flow".
struct PlanLine {
    QString datorie, grupare, moneda, descriere;
    QDate dataScadentei;
    double total = 0, rezolvata = 0, ramas = 0, curent = 0;
    int idBuget = 0, idIndexBuget = 0;
};

struct IncomingOrder {
    int modificare = 0;              // SeteazaModificare: 0 new, 1 modify
    int idDoc = 0;                   // SeteazaIdDoc
    int idJurnCont = 0;              // SeteazaIdJurnCont
    bool areNotaContabila = false;   // SeteazaAreNotaContabila
    int nrOrdin = 0;                 // SeteazaNrOrdin
    int idPartener = 0, idPartenerCorespondent = 0;
    int idContBancar = 0, idNota = 0;
    int idContDebit = 0, idContCredit = 0, idContViramente = 0, idContComision = 0;
    int idCategComision = 0, idContGest = 0, idClasificare = 0, idCentruCost = 0;
    int idLucrare = 0, idContract = 0;
    int proformaTag = 0;             // what the proforma register wrote into the chosen proformas

    QString nrDoc;                   // "Nr. doc." as typed
    QDate data;
    QString simbolMoneda = QStringLiteral("RON");
    QString numeMoneda;              // the currency's name as "Moneda" shows it
    double curs = 1;
    double sumaRon = 0, sumaValuta = 0, comision = 0, comisionVal = 0;
    QString sumaInLitere, contBancar, banca, platitor, codFiscal, dinContul, deLaBanca, swift;
    QString contDebit, contCredit, contViramente, contComision;   // symbols as shown
    QString codBanca, codCategComision, denCategComision, contGest, clasificare, centruCost;
    QString partenerCorespondent, lucrare, nrContract;
    QString reprezentand, ordonator;
    int nrNota = 0;
    bool nrGeneratManual = true, genereazaNota = false, surseProprii = false;
    bool aprobat = false;

    QList<AllocationLine> facturi;
    QList<CategoryLine> categorii;
    QList<PlanLine> planuri;
};

} // namespace treasury
