#pragma once
// A sales invoice as the window holds it: the working values its setters
// store, the header fields as typed, the goods lines and the immediate
// receipt panel. The checks and the save read it; the save writes back the
// number and the ids it gives.

#include "sales/invoice_line.h"
#include "sales/invoice_services_line.h"

#include <QDate>
#include <QList>
#include <QString>

namespace sales {

// How the window was opened.
enum class ModDeschidere { Nou = 0, Modificare = 1, Pregatit = 2 };

struct IncasareImediata {
    bool activa = false;                 // "Incasare factura"
    int idContIncasare = 0;              // "Cont casa /banca"
    QString contIncasare;
    int idNota = 0;
    int idCategorie = 0;
    QString nrDocument, seria;
    QDate data;                          // "din data"
    double sumaRon = 0, sumaValuta = 0;
    QString explicatii;
    int idNrGenerat = 0;                 // the user's pre-generated receipt number
    int idSerieIncasare = 0, idNrSerieIncasare = 0;   // a number chosen from a receipt range
    bool nrDinSerie = false;
    int nrNota = 0;                      // "Nr. nota contabila"
    int idDoc = 0, idJurnCont = 0;       // given by the save
};

// A payment received before the invoice that the invoice settles (a row of the grid `plati`).
struct PlataAnterioara {
    QString tipDocument;                 // "Tip plata", as the payment's register writes it
    QString nrDoc;
    QDate data;
    double totalDoc = 0;
    double suma = 0, sumaValuta = 0;     // "Operatiunea curenta" in lei and in the payment's currency
    double curs = 1;
    QString simbolMoneda = QStringLiteral("RON");
    int idPartener = 0;
    int idDocTrezorerie = 0, idJurnCont = 0;
    QString contDebit, contCredit;
};

// The good-execution guarantee of the receipt tab: two phases, amounts in lei.
struct GarantieFaza {
    double procent = 0, valoare = 0;
    int nrZile = 0;
    QDate scadenta;
    int idDoc = 0;                       // its GARANTIINEW document, 0 when none
};

struct Garantie {
    bool activa = false;                 // "Garantie de buna executie"
    bool scrisoare = false;              // "SGB /Polita asigurare"
    QDate dataExpirare;                  // "Data expirarii SGB /Polita"
    GarantieFaza faza1, faza2;
    QString explicatii;
    int idDocVechi = 0;                  // a single document of the older form (IDDOCGARANTIE)
    double total() const { return faza1.valoare + faza2.valoare; }
};

struct Factura {
    ModDeschidere mod = ModDeschidere::Nou;
    int idDoc = 0;
    QString idDocTmp;
    QString nrDocInitial;
    int idJurnCont = 0;
    bool areNotaContabila = false;
    int idDocument = 0;                  // the receivable

    int idPartener = 0;
    QString client;                      // "Client" as shown
    int idContClient = 0;
    QString contClient;
    int idContract = 0;
    QString nrContract;
    bool contractObligatoriu = false;
    int idLucrare = 0, idCentruVenit = 0, idOportunitate = 0;
    QString codSablon;

    int idGestiune = 0;
    bool facturaInvizibila = false;
    int idListaPret = 0;                 // "Lista de preturi"; 0: the default list

    CodTva tvaImplicit;                  // the header's default VAT code
    int idJurnalBazaFactura = 0, idJurnalTvaFactura = 0;

    int idNrGenerat = 0;                 // the user's pre-generated invoice number
    int idSerieFactura = 0;
    bool nrDinSerie = false;
    int idNrSerieFactura = 0;

    QString nrDocument, seria;
    QDate data, dataDoc, scadenta;       // "Data inregistrarii", "Data document", "Scadenta"
    int termenZile = 0;
    QString moneda = QStringLiteral("RON");
    QString denumireMoneda = QStringLiteral("RON");
    double curs = 1;
    bool export_ = false;
    bool taxareInversa = false;
    QString tipTaxareInversa;
    bool tvaLaIncasare = false;
    bool regularizareTva = false;
    bool efactura = false;
    bool avans = false;
    bool notaContabila = true;           // "Da" beside "&Validare nota cont."
    QString tipFactura = QStringLiteral("Factura"), codFactura = QStringLiteral("380");
    QString modIncasare, codIncasare;
    QString incadrare, agent, zona, detaliiSaft, obs;
    double penalitati = 0;
    // destination tab, client row
    QString cumparator, codFiscal, nrInmatriculare, sediu, judetul, codJudet, localitate;
    QString contBancar, banca, swift, telefon, email;
    QString adresaLivrare;
    bool livrareLaSediu = false;         // "Adresa de livrare la sediu"
    QString judetLivrare, codJudetLivrare;

    double corectieRon = 0, corectieValuta = 0;
    QList<LinieMarfa> linii;
    QList<LinieServiciu> servicii;
    bool inchideCantitate = false;       // "Inchide cantitatea in dosar comenzi clienti"
    QList<PlataAnterioara> plati;
    IncasareImediata incasare;
    QString monedaCom = QStringLiteral("RON");   // "Moneda op.  in comercial"
    Garantie garantie;
};

} // namespace sales
