#pragma once
// One line of a quantitative reception as the window holds it until the save:
// the item, its quantities in the stock and the document's unit, the purchase
// block in lei, euro and per kilogram, the sale-price block, and the marks
// that tie the line to a stored lot, a returned lot, a purchase need, a mobile
// reception or an order. The members keep the names of the grid's cells.

#include <QDate>
#include <QString>

namespace receptions {

struct ReceptionLine {
    // item and units
    QString idprod, denumire, revizie, um, umrecept, bazapret;
    int idum = 0, idumrecept = 0;
    double paritate = 0, greutate = 0, tvap = 0;
    bool isctc = false, isRevizie = false;

    // quantities
    double cantitate = 0, cantumrecept = 0, cantdoc = 0, greutatereala = 0;

    // purchase block
    double pretunit = 0, valftva = 0, tvaunit = 0, valctva = 0, pretachizitie = 0;
    double cursvalutar = 0, pretinvaluta = 0, valinvaluta = 0, pretpekg = 0, pretpekgeuro = 0;

    // sale-price block
    double pretvanzftva = 0, pretvanzctva = 0, valvanzftva = 0, valvanzctva = 0, valadaos = 0, valadaosp = 0;

    // where the lot goes and what it carries
    int idgestcont = 0, idlocatie = 0, idlucrare = 0;
    QString dengestcont, locatia, denlucrare, codbarec, codbarefurn, codbarecom, stare, obs;
    QString atribut1, atribut2, atribut3, tipAchizitie, certcalitate, producator, nrraport, conform, agrement, sarja;
    QDate dataExpirarii, dataCert, dataRap, dataConform, dataAgrement;

    // purchase need
    QString nrfisacent, nrcomcent, respcent;
    int idindexfisA = 0, nrcentA = 0;
    double pretfisaA = 0, cantfisaA = 0;

    // marks
    int idstocuri = 0;          // the stored lot; 0 before the save
    int idindextmp = 0;         // a return line: the lot it returns
    int idunic = 0;             // the line's work row
    int idReceptMobile = 0;     // RECEPTIICODBARE row it came from
    int idComClient = 0, idComProductie = 0, idIndexComProd = 0;
    int idCategCost = 0, idPozDeviz = 0, idPozProiect = 0, idProiect = 0;
    QString codwbs;

    bool isReturn() const { return cantitate < 0; }
};

} // namespace receptions
