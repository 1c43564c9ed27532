/*
 * Holds the parameters in memory as pairs of an id and a text, with one setter for each half. Code
 * that handles parameters in general does not name these members but reaches them through the
 * member pointers in the catalogue. Loading fills both halves through the setters, while saving
 * reads the ids alone, so a changed text without its id is not stored. Nothing here links the two
 * halves: whoever sets one must set the other.
 */
#pragma once
// ParamConturi: the accounting parameters window's record. For each of the 63
// parameters, the id of the record last accepted (0 when none) and the text
// last accepted in its box (an account symbol, a management-account, cost-centre
// or classification symbol, a note number, a warehouse name). The window reads
// the fields; it and the pickers write them through the setters, which store
// the value as it is.

#include <QString>

namespace setup {

// A new object means nothing is set: ids are 0 and texts empty. The members must stay public and
// keep their names, because the CONT and NOTA macros build IdContX, ContX, SeteazaIdContX and
// SeteazaContX from one role name and take their addresses.
class ParamConturi {
public:
    // Stored as the credit account of CONTARITREZO row 13, facing IdContReevaluare on the debit
    // side. The halves of a pair are not neighbours in this list; the name joins them.
    int IdContAmortizareReevaluare = 0;
    QString NrNotaPlatiCasa;
    int IdContCreditCompensari = 0;
    // Key of CONTGESTIUNI, where the key column is called IDGESTIUNE. It is not interchangeable
    // with IdGestiune, which is a key of GESTIONAR.
    int IdCentruCost = 0;
    // Partner default for payments by cash, box 5. The accounts of the cash payment operation are
    // ContDebitPlatiCasa and ContCreditPlatiCasa.
    QString ContCasaPlata;
    int IdContCasaIncasare = 0;
    // Takes its text from SIMBOLC of CONTCLASIFICARE, so it is not an account symbol in spite of
    // the prefix.
    QString ContClasificare;
    // Symbol of a CONTGEST record whose id is kept in DATEFIRMA under CENTRUDECONTARE, a column
    // name that does not resemble this one.
    QString ContGestiuneCreditor;
    int IdNotaGirari = 0;
    int IdContDebitGirari = 0;
    // Note type of operation 1, written to IDNOTA of that row next to the debit and credit
    // accounts of the same role.
    int IdNotaEfectePlata = 0;
    int IdContDebitEfectePlata = 0;
    // Belongs to box 9, captioned "Cont gestiune la predare". The box captioned "Cont productie"
    // is 11 and uses ContGestProd.
    QString ContProductie;
    // One id for two rows: saving writes it to both 13 and 14, and loading keeps the value of row
    // 14 when they differ.
    int IdNotaReevaluari = 0;
    QString ContCreditRetineriNepermanente;
    int IdContCreditRetineriPermanente = 0;
    int IdContCreditEfecteIncasare = 0;
    // Partner default of box 3, which accepts any account but a parent. Operation 2 has its own
    // pair in ContDebitEfecteIncasare and ContCreditEfecteIncasare.
    QString ContEfectIncasare;
    // Credit account of operation 10. The similar name ending in TvaIncasarePlati is operation 9,
    // so check the last word when copying either.
    int IdContCreditTvaIncasareIncasari = 0;
    QString ContCreditTvaIncasarePlati;
    // Filled from CONTVENIT of the item row. The income account of revaluations is a separate
    // parameter, IdContVenituriReevaluare.
    int IdContVenit = 0;
    QString ContTransfer;
    QString ContCreditIncasariCasa;
    QString ContDebitOrdineIncasare;
    int IdContCreditOrdinePlata = 0;
    QString ContClient;
    QString ContConsum;
    QString ContReevaluare;
    int IdContCreditPlatiCasa = 0;
    int IdNotaOrdineIncasare = 0;
    int IdNotaCompensari = 0;
    int IdContDebitCompensari = 0;
    // Debit side of row 14; the credit side is ContVenituriReevaluare. Row 13 holds the other two
    // revaluation accounts.
    QString ContCheltuieliReevaluare;
    QString ContCreditGirari;
    QString ContCreditEfectePlata;
    int IdContReceptie = 0;
    // Note type of row 15. That row has no account parameters, so this id is its one value that
    // can be set from the window.
    int IdNotaAmortizari = 0;
    QString ContDebitRetineriNepermanente;
    int IdNotaRetineriPermanente = 0;
    int IdContDebitRetineriPermanente = 0;
    int IdNotaEfecteIncasare = 0;
    int IdContDebitEfecteIncasare = 0;
    // Key of CONTGEST, although its column CONTGESTPROD lies in the same item row as accounts of
    // the master chart. Looking it up in NCONT would find an unrelated record.
    int IdContGestProd = 0;
    QString ContReceptie;
    int IdContVenituriReevaluare = 0;
    int IdNotaTvaIncasareIncasari = 0;
    int IdContDebitTvaIncasareIncasari = 0;
    QString ContDebitTvaIncasarePlati;
    QString NrNotaRetineriNepermanente;
    QString ContDebitIncasariCasa;
    // Default account of the partner row, box 2, and separate from the debit and credit accounts
    // of operation 1.
    int IdContEfectPlata = 0;
    QString ContFurnizor;
    QString NrNotaTvaIncasarePlati;
    int IdContDebitOrdinePlata = 0;
    QString ContAmortizareReevaluare;
    int IdNotaPlatiCasa = 0;
    int IdContDebitPlatiCasa = 0;
    QString NrNotaIncasariCasa;
    QString ContCreditCompensari;
    int IdContCreditOrdineIncasare = 0;
    QString NrNotaOrdinePlata;
    // Text is SIMBOL of the CONTGESTIUNI record, matched to IdCentruCost.
    QString CentruCost;
    // Key of GESTIONAR, kept in the column IDGESTIUNE of the item row.
    int IdGestiune = 0;
    QString ContCasaIncasare;
    QString ContDebitGirari;
    QString ContDebitEfectePlata;
    // The note number for both revaluation rows. A load can set it twice, first from row 13 and
    // then from row 14.
    QString NrNotaReevaluari;
    QString ContCreditRetineriPermanente;
    QString ContCreditEfecteIncasare;
    int IdContCasaPlata = 0;
    // Key IDCLASIF of CONTCLASIFICARE, not an account id.
    int IdContClasificare = 0;
    int IdContGestiuneCreditor = 0;
    QString ContCreditTvaIncasareIncasari;
    QString NrNotaGirari;
    QString NrNotaEfectePlata;
    int IdContProductie = 0;
    QString ContVenit;
    int IdContCreditRetineriNepermanente = 0;
    int IdContEfectIncasare = 0;
    int IdContCreditTvaIncasarePlati = 0;
    QString ContCreditOrdinePlata;
    int IdContTransfer = 0;
    QString ContCreditPlatiCasa;
    int IdContCreditIncasariCasa = 0;
    QString ContDebitCompensari;
    int IdContDebitOrdineIncasare = 0;
    int IdContClient = 0;
    int IdContConsum = 0;
    int IdContReevaluare = 0;
    QString NrNotaOrdineIncasare;
    QString NrNotaCompensari;
    // Shown in box 57 and taken from NRNOTA of the record that IdNotaAmortizari names.
    QString NrNotaAmortizari;
    int IdContCheltuieliReevaluare = 0;
    QString ContDebitRetineriPermanente;
    int IdContCreditGirari = 0;
    QString ContDebitEfecteIncasare;
    int IdContCreditEfectePlata = 0;
    // Symbol from CONTGEST, shown in box 11.
    QString ContGestProd;
    QString ContVenituriReevaluare;
    QString ContDebitTvaIncasareIncasari;
    int IdNotaRetineriNepermanente = 0;
    int IdContDebitRetineriNepermanente = 0;
    QString NrNotaRetineriPermanente;
    QString NrNotaEfecteIncasare;
    QString ContEfectPlata;
    QString NrNotaTvaIncasareIncasari;
    int IdNotaTvaIncasarePlati = 0;
    int IdContDebitTvaIncasarePlati = 0;
    QString ContDebitOrdinePlata;
    QString ContDebitPlatiCasa;
    int IdNotaIncasariCasa = 0;
    int IdContDebitIncasariCasa = 0;
    QString ContCreditOrdineIncasare;
    int IdNotaOrdinePlata = 0;
    int IdContFurnizor = 0;
    // The warehouse name, DENUMIRE in GESTIONAR. With no Cont prefix the macros cannot reach it,
    // so the catalogue names this field and its setter in full.
    QString Gestiune;
    // One of four ids kept in DATEFIRMA, with IdContGestiuneCreditor, IdContDirecte and
    // IdContLohn. All four are keys of CONTGEST.
    int IdContNeincluse = 0;
    QString ContNeincluse;
    // Note type of CONTARITREZO row 16, which like row 15 has no account parameters.
    int IdNotaInchidereVenituriCheltuieli = 0;
    QString NrNotaInchidereTVA;
    QString NrNotaInchidereVenituriCheltuieli;
    // Note type of row 17, the last operation.
    int IdNotaInchidereTVA = 0;
    int IdContLohn = 0;
    QString ContDirecte;
    QString ContLohn;
    int IdContDirecte = 0;

    // Setters for ids share one signature, as do those for texts, so that the setId and setText
    // pointers of ParamEntry can hold them. Loading passes 0 here when the column is null.
    void SeteazaIdContAmortizareReevaluare(int Id) { IdContAmortizareReevaluare = Id; }
    // Text is kept as passed. Loading trims it before the call, so another caller that wants no
    // trailing blanks must trim it first.
    void SeteazaNrNotaPlatiCasa(const QString& Text) { NrNotaPlatiCasa = Text; }
    void SeteazaIdContCreditCompensari(int Id) { IdContCreditCompensari = Id; }
    // Expects a CONTGESTIUNI key; passing a warehouse id would still be accepted, since both are
    // plain integers.
    void SeteazaIdCentruCost(int Id) { IdCentruCost = Id; }
    void SeteazaContCasaPlata(const QString& Text) { ContCasaPlata = Text; }
    void SeteazaIdContCasaIncasare(int Id) { IdContCasaIncasare = Id; }
    void SeteazaContClasificare(const QString& Text) { ContClasificare = Text; }
    void SeteazaContGestiuneCreditor(const QString& Text) { ContGestiuneCreditor = Text; }
    void SeteazaIdNotaGirari(int Id) { IdNotaGirari = Id; }
    void SeteazaIdContDebitGirari(int Id) { IdContDebitGirari = Id; }
    void SeteazaIdNotaEfectePlata(int Id) { IdNotaEfectePlata = Id; }
    void SeteazaIdContDebitEfectePlata(int Id) { IdContDebitEfectePlata = Id; }
    void SeteazaContProductie(const QString& Text) { ContProductie = Text; }
    // Saving spreads this one value over rows 13 and 14, so there is no second setter for row 14.
    void SeteazaIdNotaReevaluari(int Id) { IdNotaReevaluari = Id; }
    void SeteazaContCreditRetineriNepermanente(const QString& Text) { ContCreditRetineriNepermanente = Text; }
    void SeteazaIdContCreditRetineriPermanente(int Id) { IdContCreditRetineriPermanente = Id; }
    void SeteazaIdContCreditEfecteIncasare(int Id) { IdContCreditEfecteIncasare = Id; }
    void SeteazaContEfectIncasare(const QString& Text) { ContEfectIncasare = Text; }
    void SeteazaIdContCreditTvaIncasareIncasari(int Id) { IdContCreditTvaIncasareIncasari = Id; }
    void SeteazaContCreditTvaIncasarePlati(const QString& Text) { ContCreditTvaIncasarePlati = Text; }
    void SeteazaIdContVenit(int Id) { IdContVenit = Id; }
    void SeteazaContTransfer(const QString& Text) { ContTransfer = Text; }
    void SeteazaContCreditIncasariCasa(const QString& Text) { ContCreditIncasariCasa = Text; }
    void SeteazaContDebitOrdineIncasare(const QString& Text) { ContDebitOrdineIncasare = Text; }
    void SeteazaIdContCreditOrdinePlata(int Id) { IdContCreditOrdinePlata = Id; }
    void SeteazaContClient(const QString& Text) { ContClient = Text; }
    void SeteazaContConsum(const QString& Text) { ContConsum = Text; }
    void SeteazaContReevaluare(const QString& Text) { ContReevaluare = Text; }
    void SeteazaIdContCreditPlatiCasa(int Id) { IdContCreditPlatiCasa = Id; }
    void SeteazaIdNotaOrdineIncasare(int Id) { IdNotaOrdineIncasare = Id; }
    void SeteazaIdNotaCompensari(int Id) { IdNotaCompensari = Id; }
    void SeteazaIdContDebitCompensari(int Id) { IdContDebitCompensari = Id; }
    void SeteazaContCheltuieliReevaluare(const QString& Text) { ContCheltuieliReevaluare = Text; }
    void SeteazaContCreditGirari(const QString& Text) { ContCreditGirari = Text; }
    void SeteazaContCreditEfectePlata(const QString& Text) { ContCreditEfectePlata = Text; }
    void SeteazaIdContReceptie(int Id) { IdContReceptie = Id; }
    void SeteazaIdNotaAmortizari(int Id) { IdNotaAmortizari = Id; }
    void SeteazaContDebitRetineriNepermanente(const QString& Text) { ContDebitRetineriNepermanente = Text; }
    void SeteazaIdNotaRetineriPermanente(int Id) { IdNotaRetineriPermanente = Id; }
    void SeteazaIdContDebitRetineriPermanente(int Id) { IdContDebitRetineriPermanente = Id; }
    void SeteazaIdNotaEfecteIncasare(int Id) { IdNotaEfecteIncasare = Id; }
    void SeteazaIdContDebitEfecteIncasare(int Id) { IdContDebitEfecteIncasare = Id; }
    void SeteazaIdContGestProd(int Id) { IdContGestProd = Id; }
    void SeteazaContReceptie(const QString& Text) { ContReceptie = Text; }
    void SeteazaIdContVenituriReevaluare(int Id) { IdContVenituriReevaluare = Id; }
    void SeteazaIdNotaTvaIncasareIncasari(int Id) { IdNotaTvaIncasareIncasari = Id; }
    void SeteazaIdContDebitTvaIncasareIncasari(int Id) { IdContDebitTvaIncasareIncasari = Id; }
    void SeteazaContDebitTvaIncasarePlati(const QString& Text) { ContDebitTvaIncasarePlati = Text; }
    void SeteazaNrNotaRetineriNepermanente(const QString& Text) { NrNotaRetineriNepermanente = Text; }
    void SeteazaContDebitIncasariCasa(const QString& Text) { ContDebitIncasariCasa = Text; }
    void SeteazaIdContEfectPlata(int Id) { IdContEfectPlata = Id; }
    void SeteazaContFurnizor(const QString& Text) { ContFurnizor = Text; }
    void SeteazaNrNotaTvaIncasarePlati(const QString& Text) { NrNotaTvaIncasarePlati = Text; }
    void SeteazaIdContDebitOrdinePlata(int Id) { IdContDebitOrdinePlata = Id; }
    void SeteazaContAmortizareReevaluare(const QString& Text) { ContAmortizareReevaluare = Text; }
    void SeteazaIdNotaPlatiCasa(int Id) { IdNotaPlatiCasa = Id; }
    void SeteazaIdContDebitPlatiCasa(int Id) { IdContDebitPlatiCasa = Id; }
    void SeteazaNrNotaIncasariCasa(const QString& Text) { NrNotaIncasariCasa = Text; }
    void SeteazaContCreditCompensari(const QString& Text) { ContCreditCompensari = Text; }
    void SeteazaIdContCreditOrdineIncasare(int Id) { IdContCreditOrdineIncasare = Id; }
    void SeteazaNrNotaOrdinePlata(const QString& Text) { NrNotaOrdinePlata = Text; }
    void SeteazaCentruCost(const QString& Text) { CentruCost = Text; }
    // Does not refresh Gestiune, so a new warehouse needs SeteazaGestiune as well.
    void SeteazaIdGestiune(int Id) { IdGestiune = Id; }
    void SeteazaContCasaIncasare(const QString& Text) { ContCasaIncasare = Text; }
    void SeteazaContDebitGirari(const QString& Text) { ContDebitGirari = Text; }
    void SeteazaContDebitEfectePlata(const QString& Text) { ContDebitEfectePlata = Text; }
    void SeteazaNrNotaReevaluari(const QString& Text) { NrNotaReevaluari = Text; }
    void SeteazaContCreditRetineriPermanente(const QString& Text) { ContCreditRetineriPermanente = Text; }
    void SeteazaContCreditEfecteIncasare(const QString& Text) { ContCreditEfecteIncasare = Text; }
    void SeteazaIdContCasaPlata(int Id) { IdContCasaPlata = Id; }
    void SeteazaIdContClasificare(int Id) { IdContClasificare = Id; }
    // Receives 0 on load when DATEFIRMA holds no id or the id has no record in CONTGEST. The same
    // holds for the other three company parameters.
    void SeteazaIdContGestiuneCreditor(int Id) { IdContGestiuneCreditor = Id; }
    void SeteazaContCreditTvaIncasareIncasari(const QString& Text) { ContCreditTvaIncasareIncasari = Text; }
    void SeteazaNrNotaGirari(const QString& Text) { NrNotaGirari = Text; }
    void SeteazaNrNotaEfectePlata(const QString& Text) { NrNotaEfectePlata = Text; }
    // Sets the account of box 9, stored in CONTPRODUCTIE; the management account of box 11 goes
    // through SeteazaIdContGestProd.
    void SeteazaIdContProductie(int Id) { IdContProductie = Id; }
    void SeteazaContVenit(const QString& Text) { ContVenit = Text; }
    void SeteazaIdContCreditRetineriNepermanente(int Id) { IdContCreditRetineriNepermanente = Id; }
    void SeteazaIdContEfectIncasare(int Id) { IdContEfectIncasare = Id; }
    void SeteazaIdContCreditTvaIncasarePlati(int Id) { IdContCreditTvaIncasarePlati = Id; }
    void SeteazaContCreditOrdinePlata(const QString& Text) { ContCreditOrdinePlata = Text; }
    void SeteazaIdContTransfer(int Id) { IdContTransfer = Id; }
    void SeteazaContCreditPlatiCasa(const QString& Text) { ContCreditPlatiCasa = Text; }
    void SeteazaIdContCreditIncasariCasa(int Id) { IdContCreditIncasariCasa = Id; }
    void SeteazaContDebitCompensari(const QString& Text) { ContDebitCompensari = Text; }
    void SeteazaIdContDebitOrdineIncasare(int Id) { IdContDebitOrdineIncasare = Id; }
    void SeteazaIdContClient(int Id) { IdContClient = Id; }
    void SeteazaIdContConsum(int Id) { IdContConsum = Id; }
    void SeteazaIdContReevaluare(int Id) { IdContReevaluare = Id; }
    void SeteazaNrNotaOrdineIncasare(const QString& Text) { NrNotaOrdineIncasare = Text; }
    void SeteazaNrNotaCompensari(const QString& Text) { NrNotaCompensari = Text; }
    void SeteazaNrNotaAmortizari(const QString& Text) { NrNotaAmortizari = Text; }
    void SeteazaIdContCheltuieliReevaluare(int Id) { IdContCheltuieliReevaluare = Id; }
    void SeteazaContDebitRetineriPermanente(const QString& Text) { ContDebitRetineriPermanente = Text; }
    void SeteazaIdContCreditGirari(int Id) { IdContCreditGirari = Id; }
    void SeteazaContDebitEfecteIncasare(const QString& Text) { ContDebitEfecteIncasare = Text; }
    void SeteazaIdContCreditEfectePlata(int Id) { IdContCreditEfectePlata = Id; }
    void SeteazaContGestProd(const QString& Text) { ContGestProd = Text; }
    void SeteazaContVenituriReevaluare(const QString& Text) { ContVenituriReevaluare = Text; }
    void SeteazaContDebitTvaIncasareIncasari(const QString& Text) { ContDebitTvaIncasareIncasari = Text; }
    void SeteazaIdNotaRetineriNepermanente(int Id) { IdNotaRetineriNepermanente = Id; }
    void SeteazaIdContDebitRetineriNepermanente(int Id) { IdContDebitRetineriNepermanente = Id; }
    void SeteazaNrNotaRetineriPermanente(const QString& Text) { NrNotaRetineriPermanente = Text; }
    void SeteazaNrNotaEfecteIncasare(const QString& Text) { NrNotaEfecteIncasare = Text; }
    void SeteazaContEfectPlata(const QString& Text) { ContEfectPlata = Text; }
    void SeteazaNrNotaTvaIncasareIncasari(const QString& Text) { NrNotaTvaIncasareIncasari = Text; }
    void SeteazaIdNotaTvaIncasarePlati(int Id) { IdNotaTvaIncasarePlati = Id; }
    // For operation 9; operation 10 has the setter ending in TvaIncasareIncasari.
    void SeteazaIdContDebitTvaIncasarePlati(int Id) { IdContDebitTvaIncasarePlati = Id; }
    void SeteazaContDebitOrdinePlata(const QString& Text) { ContDebitOrdinePlata = Text; }
    void SeteazaContDebitPlatiCasa(const QString& Text) { ContDebitPlatiCasa = Text; }
    void SeteazaIdNotaIncasariCasa(int Id) { IdNotaIncasariCasa = Id; }
    void SeteazaIdContDebitIncasariCasa(int Id) { IdContDebitIncasariCasa = Id; }
    void SeteazaContCreditOrdineIncasare(const QString& Text) { ContCreditOrdineIncasare = Text; }
    void SeteazaIdNotaOrdinePlata(int Id) { IdNotaOrdinePlata = Id; }
    void SeteazaIdContFurnizor(int Id) { IdContFurnizor = Id; }
    void SeteazaGestiune(const QString& Text) { Gestiune = Text; }
    void SeteazaIdContNeincluse(int Id) { IdContNeincluse = Id; }
    // Gets an empty text on load whenever its id is loaded as 0, which keeps the pair consistent.
    void SeteazaContNeincluse(const QString& Text) { ContNeincluse = Text; }
    void SeteazaIdNotaInchidereVenituriCheltuieli(int Id) { IdNotaInchidereVenituriCheltuieli = Id; }
    void SeteazaNrNotaInchidereTVA(const QString& Text) { NrNotaInchidereTVA = Text; }
    void SeteazaNrNotaInchidereVenituriCheltuieli(const QString& Text) { NrNotaInchidereVenituriCheltuieli = Text; }
    void SeteazaIdNotaInchidereTVA(int Id) { IdNotaInchidereTVA = Id; }
    void SeteazaIdContLohn(int Id) { IdContLohn = Id; }
    void SeteazaContDirecte(const QString& Text) { ContDirecte = Text; }
    void SeteazaContLohn(const QString& Text) { ContLohn = Text; }
    // Writing 0 unsets the parameter, and saving stores that 0 in IDCONTDIRECTE.
    void SeteazaIdContDirecte(int Id) { IdContDirecte = Id; }
};

} // namespace setup
