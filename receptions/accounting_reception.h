#pragma once
// One accounting reception (a supplier invoice with the goods it brought into
// stock, its services, the stock discharged at a processor and its payments)
// as the window TForm30 holds it until the save. Members keep the names of the
// window's grid cells and setters.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace receptions {

// How the window was opened (TForm30.SeteazaModificare).
enum class ModReceptie { Clona = 0, Nou = 1, Modificare = 2 };

// The purchase VAT code of a line (list type, code, rate, SAF-T data, journals).
struct CodTvaLinie {
    QString tipLista, codLista, codSaft, taxType;
    std::optional<int> cota;           // whole percent; empty: not set
    std::optional<int> idLista;
    int idJurnalBaza = 0, idJurnalTva = 0;
    QString nrJurnalBaza, nrJurnalTva;
    double fractie() const { return cota.value_or(0) / 100.0; }
};

// A line of the goods grid `receptii`.
struct LinieMarfa {
    int idcontd = 0;
    QString gestcont;
    QString idprod, denumirearticol, um;
    int taxinversa = 0, idcodtaxinversa = 0;
    bool isctc = false;
    double cantitate = 0, pretinregum = 0, valftva = 0, valtva = 0, valctva = 0;
    double pretinvaluta = 0, valoareinvaluta = 0;
    double pretvanzftva = 0, Pretvanzctva = 0, valvanzftva = 0, valvanzctva = 0, valadaos = 0, valadaosp = 0;
    // the prices and values before costs were incorporated; 0 while none were
    double pretinregumv = 0, pretinvalutav = 0, valftvav = 0, valtvav = 0, valctvav = 0, valoareinvalutav = 0;
    CodTvaLinie tva;
    int idlocatie = 0;
    QString locatia, atr1, atr2, serie, stare, obs, certcalitate, serielot;
    QDate expirare, dataReceptie;
    int idstoc = 0;       // the lot (INART.ID); 0 before the save
    int idindextmp = 0;   // the quantitative reception's line it came from, or the lot a reversal returns
    int idUnic = 0;       // the work row of a reversal line
};

// A line of the services grid `lav`.
struct LinieServiciu {
    QString idprod, serviciu, um, umSaft;
    double cantitate = 0, pretunitar = 0, valftva = 0, valtva = 0, valctva = 0;
    double pretvaluta = 0, valvaluta = 0;
    QString contconsum;
    int idcontconsum = 0;
    int idcontgest = 0, idclasificare = 0, idcentrucost = 0;
    QString contgest, clasificare, centrucost;          // their symbols
    int idcomanda = 0;
    QString codbare, articolprod, obs;
    double tvaRand = 0;                                 // the hidden `tva`
    QString avans = QStringLiteral("Nespecificat");     // "Nespecificat", "Avans" or "Storno avans"
    QString posAvans;                                   // the advance invoice a reversal closes
    int idPozStornoAvans = 0;
    int valIncorporata = 0;
    CodTvaLinie tva;
    int idunic = 0;        // PSERVICIIFACTNIR.IDUNIC; 0 before the save
    int idAvansStocat = 0; // its AVANSURICONTABILE row; 0 when none
    bool esteAvans() const { return avans == QLatin1String("Avans") || avans == QLatin1String("Storno avans"); }
    bool esteStorno() const { return avans == QLatin1String("Storno avans"); }
};

// A line of the discharge grid `descarca`: stock held at the processor.
struct LinieDescarcare {
    QString idprod, denart, um, codbare;
    double cantitate = 0, pretunitar = 0, valoare = 0, valtva = 0;
    int idstocSursa = 0;      // dsIDSTOC: the lot issued from
    int idcontsursa = 0;
    QString gestsursa, nrdoctrans;
    int idcontdest = 0;
    QString dest, obs;
    int taxinversa = 0;
    CodTvaLinie tva;
    int idunicRezervare = 0;  // its IESTMP row
    int idindexout = 0;       // OUTART.ID; 0 before the save
};

// A row of "Plati efectuate": a treasury document that pays the invoice.
struct RandPlata {
    QString tipdocument, nrdoc;
    QDate data;
    double totaldoc = 0, opercurenta = 0, valinvaluta = 0, curs = 1;
    double justificat = 0, ramasdejustificat = 0;   // settled elsewhere and left when it was picked
    QString simbolMoneda = QStringLiteral("RON");
    QString debit, credit, beneficiar;
    int iddocPlata = 0, idPartener = 0, idjurncont = 0;
    int idDecontare = 0;   // the PTREZORERIE row it was loaded from; 0 when added
};

// "Plata receptie": the invoice paid at once in cash.
struct PlataImediata {
    bool activa = false;
    QString nrdoc;
    QDate data;
    double sumaRon = 0, sumaValuta = 0;
    int idContTrezorerie = 0, idContCard = 0, idContViramente = 0;
    QString contTrezorerie, contCard, contViramente;   // the symbols as last validated
    bool cuCard = false;
    int idPartener = 0, idCategorie = 0, idNota = 0, nrNota = 0;
    QString partener, codCategorie, denCategorie;      // as last validated
    QString explicatii;
    int idJurnCont = 0;   // drawn by the save
};

// The customs VAT of an extra-EU import.
struct TvaVama {
    bool inregistrare = false;
    QString nrdoc;
    QDate data;
    int idPartener = 0, idJurnalBaza = 0, idJurnalTva = 0;
    double baza = 0, tva = 0;
};

struct ReceptieContabila {
    ModReceptie mod = ModReceptie::Nou;
    QString idDocTmp;                // the window's temporary key
    int idDoc = 0, idJurnCont = 0, idDocDinDocumente = 0;
    int trezorerieIncarcata = 0;     // payable flag as loaded

    QString nrdoc, tipDocument = QStringLiteral("Factura normala");
    int codTipDocument = 0;          // the index of "Tip document"
    QDate dataDoc, dataInreg, dataScadenta, dataReceptie;
    QString nrnir;
    int idFurnizor = 0, tipPartInt = 0;
    QString furnizor;
    int idContFurnizor = 0;
    QString contFurnizor;
    int idGestionar = 0;
    QString gestiune;
    int idContract = 0;
    QString contract;
    double penalitati = 0;
    QString incadrare;
    int idTipAchizitieTaxareInversa = 0;
    QString tipAchizitie394;
    int idNota = 0, nrNota = 0;
    QString tipDecont = QStringLiteral("Nespecificat");
    int idDocDecont = 0;
    CodTvaLinie tvaImplicit;         // the header's default code ("Cota TVA" as a decimal in cotaTva)
    double cotaTva = 0;
    int idJurnalBazaTva = 0, idJurnalTva = 0;
    QString codSablon;
    QString simbolMoneda = QStringLiteral("RON"), moneda = QStringLiteral("Lei");
    double curs = 1;
    bool import = false, tvaLaIncasare = false, regularizare = false, declaratia394 = false;
    bool adaugaInFacturi = true, docDecontare = false, cuCard = false;
    bool dinReceptiiCantitative = false, numerotareAutomata = false, pretObligatoriu = false;
    QString delegat, ci, mijlocTransport = QStringLiteral("AUTO"), nrAuto;
    QString com[4], gest[3];
    double corectieRon = 0, corectieValuta = 0;
    // header totals (CalculSume); "TVA" may be typed over
    double totalFaraTva = 0, totalTva = 0, totalCuTva = 0, totalValuta = 0;

    QList<LinieMarfa> marfuri;
    QList<LinieServiciu> servicii;
    QList<LinieDescarcare> descarcari;
    QList<RandPlata> plati;
    QList<int> decontariIncarcate;   // the settlement rows loaded with a modified reception
    PlataImediata plata;
    TvaVama vama;
};

} // namespace receptions
