/*
 * Maps a reception and its lines to column names and values for the header, stock lot, stock exit,
 * service and advance rows. The functions run no SQL: they only build lists, which the caller
 * writes. Ids such as r.idDoc and r.idJurnCont are copied as they stand, so they must be assigned
 * beforehand. The small helpers at the top decide when a missing value is stored as NULL, and
 * adaugaTva gives lots and exits the same VAT columns.
 */
#include "receptions/accounting_reception_rows.h"

#include "receptions/accounting_reception_texts.h"

#include <QTime>

namespace receptions {

namespace {

// Text of blanks alone is stored as NULL, other text without its outer blanks. Columns that are
// filled with a plain trimmed() keep an empty string instead.
QVariant text(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// An unset or impossible date becomes NULL.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// NULL stands for no value at all, while 0 is stored as 0; a VAT rate of zero thus stays distinct
// from a code without a rate.
QVariant intreg(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// A flag is stored as T or NULL, so a query for the unset state has to test for NULL and not for
// F.
QVariant tNul(bool b)
{
    return b ? QVariant(QStringLiteral("T")) : QVariant();
}

// Appends the VAT code's columns to a list already begun. The reverse charge mark is passed
// separately, since it belongs to the line and not to the code, and is stored as text: 1 becomes
// the string "1".
void adaugaTva(ColumnValues& c, const CodTvaLinie& t, int taxareInversa)
{
    c << std::pair{QStringLiteral("IDLISTA"), intreg(t.idLista)}
      << std::pair{QStringLiteral("COTATVA"), intreg(t.cota)}
      << std::pair{QStringLiteral("TIPLISTA"), text(t.tipLista)}
      << std::pair{QStringLiteral("CODSAFT"), text(t.codSaft)}
      << std::pair{QStringLiteral("TAXTYPE"), text(t.taxType)}
      << std::pair{QStringLiteral("CODTAXA"), text(t.codLista)}
      << std::pair{QStringLiteral("TAXAREINVERSA"), QVariant(QString::number(taxareInversa))};
}

// Takes the earlier value unless it is 0, which counts as not recorded: 100 before and 90 now give
// 100, while 0 before and 90 now give 90.
double sauCurent(double inainte, double acum)
{
    return inainte != 0 ? inainte : acum;
}

} // namespace

// Builds the header row. IDDOC is not among the columns, so the key has to come from the caller.
// Reverse charge is a parameter because it is decided for the reception as a whole, outside this
// function. Flags come in two forms: DECONT, IMPORT and ISTAXAREINVERSA are T or NULL,
// TVALAINCASARE and TREZORERIE are 1 or 0, and readers depend on the form of each column.
ColumnValues coloaneAntet(const ReceptieContabila& r, bool taxareInversa, const QString& user)
{
    // The payment term falls back to the registration date, the same rule the payable follows. The
    // reverse charge accounts and amount are written as NULL on purpose: on an update this clears
    // whatever the row held.
    return {
        {QStringLiteral("NRDOC"), r.nrdoc.trimmed()},
        {QStringLiteral("DATA"), data(r.dataInreg)},
        {QStringLiteral("IDFURN"), r.idFurnizor},
        {QStringLiteral("IDCONTFURN"), r.idContFurnizor},
        {QStringLiteral("VALFTVA"), r.totalFaraTva},
        {QStringLiteral("VALTVA"), r.totalTva},
        {QStringLiteral("VALCTVA"), r.totalCuTva},
        {QStringLiteral("DELEGAT"), r.delegat.trimmed()},
        {QStringLiteral("CARTEIDEN"), r.ci.trimmed()},
        {QStringLiteral("MIJLTRANS"), r.mijlocTransport.trimmed()},
        {QStringLiteral("NRAUTO"), r.nrAuto.trimmed()},
        {QStringLiteral("NRNIR"), r.nrnir.trimmed()},
        {QStringLiteral("COM1"), r.com[0].trimmed()},
        {QStringLiteral("COM2"), r.com[1].trimmed()},
        {QStringLiteral("COM3"), r.com[2].trimmed()},
        {QStringLiteral("COM4"), r.com[3].trimmed()},
        {QStringLiteral("GEST1"), r.gest[0].trimmed()},
        {QStringLiteral("GEST2"), r.gest[1].trimmed()},
        {QStringLiteral("GEST3"), r.gest[2].trimmed()},
        {QStringLiteral("TERMPLATA"), data(r.dataScadenta.isValid() ? r.dataScadenta : r.dataInreg)},
        {QStringLiteral("VALDISCOUNT"), 0},
        {QStringLiteral("IDNOTA"), r.idNota},
        {QStringLiteral("IDGESTIUNE"), r.idGestionar},
        {QStringLiteral("DECONT"), tNul(r.docDecontare)},
        {QStringLiteral("IMPORT"), tNul(r.import)},
        {QStringLiteral("CURSVALUTAR"), r.curs},
        {QStringLiteral("VALINVALUTA"), r.totalValuta},
        {QStringLiteral("MONEDA"), r.simbolMoneda},
        {QStringLiteral("COTATVA"), r.cotaTva},
        {QStringLiteral("INCADRARE"), r.incadrare},
        {QStringLiteral("DATADOC"), data(r.dataDoc)},
        {QStringLiteral("IDJURNALBAZATVA"), r.idJurnalBazaTva},
        {QStringLiteral("IDJURNALTVA"), r.idJurnalTva},
        {QStringLiteral("IDCONTDEBITTX"), QVariant()},
        {QStringLiteral("IDCONTCREDITTX"), QVariant()},
        {QStringLiteral("SUMATAXINV"), QVariant()},
        {QStringLiteral("ISTAXAREINVERSA"), tNul(taxareInversa)},
        {QStringLiteral("TVALAINCASARE"), r.tvaLaIncasare ? 1 : 0},
        {QStringLiteral("IDCONTRACT"), r.idContract},
        {QStringLiteral("CORECTIEVAL"), r.corectieValuta},
        {QStringLiteral("TREZORERIE"), r.adaugaInFacturi ? 1 : 0},
        {QStringLiteral("TIPTAXAREINVERSA"), r.tipAchizitie394},
        // only a supplier not registered for VAT carries a D394 purchase type
        {QStringLiteral("IDTIPACHIZITIETAXAREINVERSA"), r.tipPartInt == 2 ? r.idTipAchizitieTaxareInversa : 0},
        {QStringLiteral("TIPDOCUMENT"), r.tipDocument},
        {QStringLiteral("CORECTIERON"), r.corectieRon},
        {QStringLiteral("CODSABLON"), r.codSablon},
        {QStringLiteral("OPERATOR"), user},
        {QStringLiteral("DATAOP"), QDate::currentDate()},
        {QStringLiteral("ORAOP"), QTime::currentTime()},
        {QStringLiteral("IDLISTA"), intreg(r.tvaImplicit.idLista)},
        {QStringLiteral("CODTAXA"), r.tvaImplicit.codLista},
        {QStringLiteral("TIPLISTA"), r.tvaImplicit.tipLista},
        {QStringLiteral("TIPDOCDECONT"), r.tipDecont},
        {QStringLiteral("IDDOCDECONT"), r.idDocDecont},
    };
}

// Builds a stock lot's row in three variants that share a common block and the VAT columns. A
// quantitative lot adds only IDDOC, a new lot adds everything, and a lot already stored by this
// reception adds the item data but neither IDDOC nor the starting quantities.
ColumnValues coloaneLot(const ReceptieContabila& r, const LinieMarfa& l, int pozitia, ScriereLot fel, const QString& user)
{
    const bool nou = fel == ScriereLot::Nou;
    const bool cantitativ = fel == ScriereLot::Cantitativ;
    // The registration date is stored whole and split: 15 March 2024 also gives ANUL 2024, LUNA 3
    // and ZI 15. The quantity goes to three columns alike. For the reception date, a stored lot of
    // 3 May under a header of 7 May keeps 3 May, while a new lot, or a stored one without a valid
    // date, takes 7 May. The columns ending in FTAXE hold the earlier values when there are any,
    // otherwise the current ones.
    ColumnValues c = {
        {QStringLiteral("NRDOC"), r.nrdoc.trimmed()},
        {QStringLiteral("POZITIA"), pozitia},
        {QStringLiteral("TIPDOC"), 0},
        {QStringLiteral("TIPDOCSIR"), texte::kTipDocStoc},
        {QStringLiteral("DATA"), data(r.dataInreg)},
        {QStringLiteral("ANUL"), r.dataInreg.year()},
        {QStringLiteral("LUNA"), r.dataInreg.month()},
        {QStringLiteral("ZI"), r.dataInreg.day()},
        {QStringLiteral("IDUMRECEPT"), 0},
        {QStringLiteral("UMRECEPT"), QString()},
        {QStringLiteral("CANTUMRECEPT"), l.cantitate},
        {QStringLiteral("CANTITATE"), l.cantitate},
        {QStringLiteral("CANTDOC"), l.cantitate},
        {QStringLiteral("PRETUNITAR"), l.pretinregum},
        {QStringLiteral("PRETINVALUTA"), l.pretinvaluta},
        {QStringLiteral("CURSVALUTAR"), r.curs},
        {QStringLiteral("VALINVALUTA"), l.valoareinvaluta},
        {QStringLiteral("PRETVINZFTVAINVALUTA"), l.pretinvaluta},
        {QStringLiteral("PREVINZFTVA"), l.pretvanzftva},
        {QStringLiteral("PRETVINZCTVA"), l.Pretvanzctva},
        {QStringLiteral("VALOAREADAOS"), l.valadaos},
        {QStringLiteral("ADOASPROCENTUAL"), l.valadaosp},
        {QStringLiteral("PRETACHIZITIE"), l.pretinregum},
        {QStringLiteral("VALOARE"), l.valftva},
        {QStringLiteral("VALTVA"), l.valtva},
        {QStringLiteral("VALCTVA"), l.valctva},
        {QStringLiteral("IDFURNIZOR"), r.idFurnizor},
        {QStringLiteral("IDLOCATIE"), l.idlocatie},
        {QStringLiteral("LOCATIA"), text(l.locatia)},
        {QStringLiteral("IDCONTFURN"), r.idContFurnizor},
        {QStringLiteral("IDGESTCONT"), l.idcontd},
        {QStringLiteral("ATRIBUT1"), text(l.atr1)},
        {QStringLiteral("ATRIBUT2"), text(l.atr2)},
        {QStringLiteral("ATRIBUT3"), text(l.serie)},
        {QStringLiteral("STARE"), text(l.stare)},
        {QStringLiteral("OBS"), text(l.obs)},
        {QStringLiteral("CERTCALITATE"), text(l.certcalitate)},
        {QStringLiteral("OPERATORCONTAB"), user},
        {QStringLiteral("DATAOPCONT"), QDate::currentDate()},
        {QStringLiteral("ORAOPCONT"), QTime::currentTime()},
        {QStringLiteral("IDJURNCONT"), r.idJurnCont},
        {QStringLiteral("DATAEXPIRARII"), data(l.expirare)},
        {QStringLiteral("IDJURNBAZA"), l.tva.idJurnalBaza},
        {QStringLiteral("IDJURNTVA"), l.tva.idJurnalTva},
        // a new lot takes the header's reception date, a stored one its own
        {QStringLiteral("DATARECEPTIEI"), data(nou || !l.dataReceptie.isValid() ? r.dataReceptie : l.dataReceptie)},
        {QStringLiteral("PRETFTAXE"), sauCurent(l.pretinregumv, l.pretinregum)},
        {QStringLiteral("PRETVALFTAXE"), sauCurent(l.pretinvalutav, l.pretinvaluta)},
        {QStringLiteral("VALVALUTAFTAXE"), sauCurent(l.valoareinvalutav, l.valoareinvaluta)},
        {QStringLiteral("VALFTAXE"), sauCurent(l.valftvav, l.valftva)},
        {QStringLiteral("VALTVAFTAXE"), sauCurent(l.valtvav, l.valtva)},
        {QStringLiteral("VALCTVAFTAXE"), sauCurent(l.valctvav, l.valctva)},
    };
    // This comes before the early return below so that quantitative lots get their VAT columns
    // too.
    adaugaTva(c, l.tva, l.taxinversa);
    // Writing IDDOC attaches the existing quantitative lot to this accounting reception. Returning
    // here keeps the columns below out of the update.
    if (cantitativ) {
        c << std::pair{QStringLiteral("IDDOC"), QVariant(r.idDoc)};
        return c;
    }
    // the item, unit, warehouse and index a quantitative lot keeps as it wrote them
    c << std::pair{QStringLiteral("IDPROD"), QVariant(l.idprod)}
      << std::pair{QStringLiteral("IDUM"), QVariant(0)}
      << std::pair{QStringLiteral("UM"), QVariant(l.um.trimmed())}
      << std::pair{QStringLiteral("IDGESTIONAR"), QVariant(r.idGestionar)}
      << std::pair{QStringLiteral("IDINDEX"), QVariant(l.idindextmp)};
    // These columns are set once, when the lot is created. CANTIES and CANTTEMP start at 0, and
    // leaving them out for a stored lot means that saving the reception again does not reset them.
    if (nou) {
        // VIZACTC is written as T or F, unlike the T or NULL flags of the header. An empty CODBARE
        // becomes NULL.
        c << std::pair{QStringLiteral("IDDOC"), QVariant(r.idDoc)}
          << std::pair{QStringLiteral("CANTIES"), QVariant(0)}
          << std::pair{QStringLiteral("CANTTEMP"), QVariant(0)}
          << std::pair{QStringLiteral("REBUT"), QVariant(0)}
          << std::pair{QStringLiteral("VIZACTC"), QVariant(l.isctc ? QStringLiteral("T") : QStringLiteral("F"))}
          << std::pair{QStringLiteral("CODBARE"), l.serielot.isEmpty() ? QVariant() : QVariant(l.serielot)}
          << std::pair{QStringLiteral("DENLUCRARE"), QVariant(QString())};
    }
    return c;
}

// Builds the exit row of a discharge line. IDINDEX points to the lot the quantity leaves,
// IDGESTCONT is the account it leaves and IDCONTCLIENT the account it goes to, with IDCLIENT left
// at 0. The total with VAT is summed here from the line: 100 plus 19 gives 119.
ColumnValues coloaneIesire(const ReceptieContabila& r, const LinieDescarcare& l, int pozitia, const QString& user)
{
    // Read once, so that the operator's stamp and the accounting stamp on the row are identical.
    const QDate azi = QDate::currentDate();
    const QTime acum = QTime::currentTime();
    ColumnValues c = {
        {QStringLiteral("IDINDEX"), l.idstocSursa},
        {QStringLiteral("NRDOC"), r.nrdoc.trimmed()},
        {QStringLiteral("TIPDOC"), 0},
        {QStringLiteral("TIPDOCSIR"), texte::kTipDocStoc},
        {QStringLiteral("POZITIA"), pozitia},
        {QStringLiteral("DATA"), data(r.dataInreg)},
        {QStringLiteral("ANUL"), r.dataInreg.year()},
        {QStringLiteral("LUNA"), r.dataInreg.month()},
        {QStringLiteral("ZI"), r.dataInreg.day()},
        {QStringLiteral("IDPROD"), l.idprod},
        {QStringLiteral("IDUM"), 0},
        {QStringLiteral("UM"), l.um.trimmed()},
        {QStringLiteral("CODBARE"), l.codbare},
        {QStringLiteral("CANTITATE"), l.cantitate},
        {QStringLiteral("PRETUNITAR"), l.pretunitar},
        {QStringLiteral("VALOARE"), l.valoare},
        {QStringLiteral("VALTVA"), l.valtva},
        {QStringLiteral("VALCTVA"), l.valoare + l.valtva},
        {QStringLiteral("IDGESTIONAR"), r.idFurnizor},
        {QStringLiteral("IDGESTCONT"), l.idcontsursa},
        {QStringLiteral("IDCLIENT"), 0},
        {QStringLiteral("IDCONTCLIENT"), l.idcontdest},
        {QStringLiteral("IDLOCATIE"), 0},
        {QStringLiteral("OBS"), l.obs.trimmed()},
        {QStringLiteral("OPERATOR"), user},
        {QStringLiteral("OPERATORCONTAB"), user},
        {QStringLiteral("DATAOP"), azi},
        {QStringLiteral("DATAOPCONT"), azi},
        {QStringLiteral("ORAOP"), acum},
        {QStringLiteral("ORAOPCONT"), acum},
        {QStringLiteral("IDJURNCONT"), r.idJurnCont},
        {QStringLiteral("IDJURNBAZA"), l.tva.idJurnalBaza},
        {QStringLiteral("IDJURNTVA"), l.tva.idJurnalTva},
    };
    adaugaTva(c, l.tva, l.taxinversa);
    // These columns are named with NULL and not left out, so that no default of the table can fill
    // them on an insert and no old value stays on an update.
    for (const char* nul : {"PRETINVALUTA", "CURSVALUTAR", "VALINVALUTA", "PRETUNITARCTVA", "DISCOUNT", "PREVINZFTVA",
                            "PRETVINZCTVA", "PRETVINZFTVAINVALUTA", "VALOAREVINZ", "VALCTVAVINZ", "CODDESEN", "IDCOMANDA",
                            "IDINDEXCOM", "IDLUCRARE", "DENLUCRARE", "DESTINATIE"})
        c << std::pair{QString::fromLatin1(nul), QVariant()};
    return c;
}

// Builds a services row. IDINDEX holds the reception's own id here, while in an exit row it is the
// id of a lot. The caller passes idAvans, the value for IDAVANS.
ColumnValues coloaneServiciu(const ReceptieContabila& r, const LinieServiciu& l, int idAvans)
{
    // Missing values are not all stored alike: an empty item becomes NULL, but an empty production
    // item becomes a dash. The VAT code's columns are listed here one by one because this row has
    // no TAXAREINVERSA, which adaugaTva would add. TVA takes the line's own value, COTATVA the
    // rate of its VAT code, or NULL when there is none.
    ColumnValues c = {
        {QStringLiteral("IDINDEX"), r.idDoc},
        {QStringLiteral("IDPROD"), l.idprod.isEmpty() ? QVariant() : QVariant(l.idprod)},
        {QStringLiteral("IDPARTENER"), r.idFurnizor},
        {QStringLiteral("IDCONTCONSUM"), l.idcontconsum},
        {QStringLiteral("PRETUNITAR"), l.pretunitar},
        {QStringLiteral("CANT"), l.cantitate},
        {QStringLiteral("VALFTVA"), l.valftva},
        {QStringLiteral("VALTVA"), l.valtva},
        {QStringLiteral("VALCTVA"), l.valctva},
        {QStringLiteral("OBS"), l.obs},
        {QStringLiteral("SERVICIU"), l.serviciu},
        {QStringLiteral("TVA"), l.tvaRand},
        {QStringLiteral("UM"), l.um},
        {QStringLiteral("IDCONTGEST"), l.idcontgest},
        {QStringLiteral("IDCLASIF"), l.idclasificare},
        {QStringLiteral("IDGEST"), l.idcentrucost},
        {QStringLiteral("IDPRODGEST"), l.articolprod.isEmpty() ? QStringLiteral("-") : l.articolprod},
        {QStringLiteral("IDCOMANDA"), l.idcomanda},
        {QStringLiteral("CODBARE"), l.codbare},
        {QStringLiteral("IDJURNBAZA"), l.tva.idJurnalBaza},
        {QStringLiteral("IDJURNTVA"), l.tva.idJurnalTva},
        {QStringLiteral("PRETINVALUTA"), l.pretvaluta},
        {QStringLiteral("VALINVALUTA"), l.valvaluta},
        {QStringLiteral("CURSVAL"), r.curs},
        {QStringLiteral("IDAVANS"), idAvans},
        {QStringLiteral("VALINCORP"), l.valIncorporata},
        {QStringLiteral("IDLISTA"), intreg(l.tva.idLista)},
        {QStringLiteral("COTATVA"), intreg(l.tva.cota)},
        {QStringLiteral("TIPLISTA"), text(l.tva.tipLista)},
        {QStringLiteral("CODSAFT"), text(l.tva.codSaft)},
        {QStringLiteral("TAXTYPE"), text(l.tva.taxType)},
        {QStringLiteral("CODTAXA"), text(l.tva.codLista)},
        {QStringLiteral("CODUMSAFT"), text(l.umSaft)},
    };
    return c;
}

// Builds the advance row that belongs to a services line; idUnic goes into IDINDEXDINFACTURA. The
// advance is recorded without VAT: a line of 1000 plus 190 gives SUMAAVANS 1000. Its account is
// the line's consumption account.
ColumnValues coloaneAvans(const ReceptieContabila& r, const LinieServiciu& l, int idUnic, const QString& user)
{
    // A reversal refers back to the advance it cancels: IDAVANS takes idPozStornoAvans, ISSTORNO
    // is 1 and DOCSTORNO names the position when one is given. An ordinary advance has 0, 0 and
    // NULL in the same columns.
    return {
        {QStringLiteral("NRDOC"), r.nrdoc.trimmed()},
        {QStringLiteral("IDDOC"), r.idDoc},
        {QStringLiteral("IDINDEXDINFACTURA"), idUnic},
        {QStringLiteral("TIPDOC"), QStringLiteral("Factura")},
        {QStringLiteral("PRETUNITAR"), l.pretunitar},
        {QStringLiteral("PRETINVALUTA"), l.pretvaluta},
        {QStringLiteral("CANTITATE"), l.cantitate},
        {QStringLiteral("DATA"), data(r.dataInreg)},
        {QStringLiteral("IDPARTENER"), r.idFurnizor},
        {QStringLiteral("EXPLICATII"), l.serviciu},
        {QStringLiteral("IDCONTCONTABIL"), l.idcontconsum},
        {QStringLiteral("MONEDA"), r.simbolMoneda.trimmed()},
        {QStringLiteral("SUMAAVANS"), l.valftva},
        {QStringLiteral("CURSVAL"), r.curs},
        {QStringLiteral("SUMAAVANSVALUTA"), l.valvaluta},
        {QStringLiteral("TIPAVANS"), texte::kPlatit},
        {QStringLiteral("OPERATOR"), user},
        {QStringLiteral("DATAOP"), QDate::currentDate()},
        {QStringLiteral("ORAOP"), QTime::currentTime()},
        {QStringLiteral("IDAVANS"), l.esteStorno() ? l.idPozStornoAvans : 0},
        {QStringLiteral("ISSTORNO"), l.esteStorno() ? 1 : 0},
        {QStringLiteral("DOCSTORNO"), l.esteStorno() && !l.posAvans.isEmpty() ? QVariant(l.posAvans) : QVariant()},
    };
}

} // namespace receptions
