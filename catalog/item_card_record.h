#pragma once
// What the item card holds: the item's own fields, the card's state (mode,
// ids kept by its lookups, coding flags, values as loaded) and the rows of its
// grids. The window fills it; the save and the load work on it alone.

#include "catalog/item_card_coding.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <vector>

namespace catalog {

struct RandGrupa {
    int idGrupa = 0;
    QString grupa;
};

struct RandParametruArticol {
    int idParam = 0;
    QString parametru;   // null while never chosen
    QString valoare;
};

struct RandCaracCpv {
    int idCod = 0;
    QString cod, denumire;
};

// The accounting parametrisation of one warehouse: ids and the names shown.
struct RandContare {
    int idGestiune = 0, contReceptie = 0, contConsum = 0, contTransfer = 0, contProductie = 0, contVenit = 0,
        contGestProd = 0, contClasificare = 0, centruCost = 0;
    QString gestiune, denContReceptie, denContConsum, denContTransfer, denContProductie, denContVenit, denContGestProd,
        denClasificare, denCentruCost;
};

struct RandPretFurnizor {
    int idPretCatalog = 0;   // 0: not stored yet
    int idPartener = 0;
    QString furnizor;
    QString implicit = QStringLiteral("F");
    double lei = 0, euro = 0, leiPeKg = 0, euroPeKg = 0;
    QString bazaPret = QStringLiteral("Pret in RON");
    int nrZileLiv = 0;
    double cantMin = 0, cantMax = 0;
    // stamp of the last price change; null values when none
    QVariant operatorPret, dataPret, oraPret;
};

// A row of the supplier or customer codes; a null value is written as NULL.
struct RandCodExtern {
    int idPartener = 0;
    QString partener;
    QVariant denProd, codExtern, um, paritate, idUm, codBare, cantitate;
    static RandCodExtern nou()
    {
        RandCodExtern r;
        r.denProd = r.codExtern = r.um = r.codBare = QString(QLatin1String(""));
        r.paritate = 1.0;
        r.idUm = 0;
        r.cantitate = 0.0;
        return r;
    }
};

struct RandServiciuTerti {
    int idServ = 0;
    QString serviciu, um;
    double valoare = 0;
};

struct FisaArticol {
    int mod = 1;   // 1 new (also clone), 2 modify

    // header and main tab
    QString cod, denumire, denumireEngleza, denTiparibil;
    int idUm = 0, idUmSec = 0, idUmLiv = 0;
    QString umStoc, umLivrari, umSecundara;   // names shown
    double paritate = 1;
    QString atribut1, atribut2, atribut3, atribut4;
    bool calMatObl = false;
    QString observatii, codArtFurn, codArtEan, codIntrastat, codImport, codArticolCorespondent, denArticolCorespondent;
    QString tipArticol;
    std::optional<int> idCodTaxInversa;
    int idCodCpv = 0;
    QString codCpv;
    int idGrupaP = 0;
    QString grupa, grupaMatPrime, descriere;
    bool codBareUnic = false;
    QString codBare;
    bool ctc = false, mediu = false, ofertare = false, isServiciu = false, isRevizie = false, artCompus = false;
    QString revizie;
    double stocMinim = 0, stocSiguranta = 0, stocMaxim = 0, durataAproviz = 0;
    double greutate = 0, masaBruta = 0, masaNetaLung = 0, nrBuc = 0, greutateAmbalaj = 0;
    double lungime = 0, latime = 0, inaltime = 0, diametru = 0, diametruInt = 0, grosime = 0, volum = 0, suprafata = 0;
    QString ambalaj = QStringLiteral("Nespecificat");
    QString umMsNeta = QStringLiteral("kg"), umMsBruta = QStringLiteral("kg"), umMsAmbalaj = QStringLiteral("kg");
    QString umLungime = QStringLiteral("m"), umLatime = QStringLiteral("m"), umInaltime = QStringLiteral("m");
    QString umDiametru = QStringLiteral("mm"), umDiametruI = QStringLiteral("mm"), umGrosime = QStringLiteral("mm");
    QString umVolum = QStringLiteral("m3"), umSuprafata = QStringLiteral("m2");
    QString umMsNetaKg = QStringLiteral("kg"), umMsNetaLg = QStringLiteral("m");

    // prices tab
    double costPrestabilit = 0, costPrestabilitEuro = 0, pretPerKg = 0, pretPerKgEuro = 0, cursValutar = 1;
    double masaNetaPreturi = 0;
    QString bazaPret = QStringLiteral("Pret in RON");
    QString furnizor;
    double costMaterii = 0, costServicii = 0, alteCosturi = 0, costManopera = 0, oreManopera = 0, regiiSectie = 0,
           regiiGenerale = 0, costProductie = 0;
    int idCalculatie = 0, idSablonProd = 0;
    QString numeSablon;

    // switches and coding state
    bool codGeneratAutomat = false, codDinClasa = false, codPeNrOrdine = false;
    bool restrictiiGrupe = false, kgObligatoriu = false, adaugaComercial = false, isClonare = false;
    int idClasa = 0, lungimeClasa = 0, isProdus = 0;
    qint64 contorClasa = 0;
    QString codClasa, denumireClasa, denumireAlternativaClasa, codArticolGenerat;
    bool delimitatPunct = false, dinContorClasa = false;
    double revizieClasa = 0;
    int idProdusComercial = 0;

    // values as loaded (modify)
    QString codInitial, denumireInitiala, revizieInitiala, codBareInitial;
    QDate dataRevizie;

    // grids
    std::vector<RandGenerator> generator;
    std::vector<RandGrupa> grupe;
    std::vector<RandParametruArticol> parametri;
    std::vector<RandCaracCpv> caracCpv;
    std::vector<RandContare> contare;
    std::vector<RandPretFurnizor> preturi;
    std::vector<RandCodExtern> coduriFurnizori, coduriClienti;
    std::vector<RandServiciuTerti> servicii;
};

} // namespace catalog
