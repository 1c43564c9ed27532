#pragma once
// One service line of a sales invoice (grid `sv`): a service, a product billed
// before delivery, an advance or the reversal of an advance billed earlier.
// It leaves no stock; its values are typed or follow from its price.

#include "sales/invoice_line.h"

#include <QString>

namespace sales {

inline const QString kNespecificat = QStringLiteral("Nespecificat");
inline const QString kAvans = QStringLiteral("Avans");
inline const QString kStornoAvans = QStringLiteral("Storno avans");

struct LinieServiciu {
    int pozitia = 0;
    int idServiciu = 0;          // 0: the save creates the service
    QString codArticol, denumire, um, codUmEfact, descriere;
    double cantitate = 0;        // Q
    double pretUnitar = 0;       // PU
    double pretInValuta = 0;     // PV
    double valInValuta = 0;      // VV
    double tvaValuta = 0;        // TV
    double valFtva = 0;          // VF
    double valTva = 0;           // VT
    double valCtva = 0;          // VC
    CodTva tva;
    int idContCoresp = 0;
    QString contCoresp;
    int idComanda = 0;
    QString codBareComanda;
    int idIndexComClient = 0, nrComClient = 0, idRezFact = 0;
    QString codIntrastat, codCpv;
    int marcatSaft = 0;
    QString avans = kNespecificat;
    int idPozStornoAvans = 0;    // the advance row reversed
    QString stornoAvans;         // the number of the invoice that billed it
    int idIndex = 0;             // saved IESSERVICII row
    int idAvans = 0;             // the line's own AVANSURICONTABILE row

    bool esteAvans() const { return avans == kAvans || avans == kStornoAvans; }
};

} // namespace sales
