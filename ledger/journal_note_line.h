/*
 * Holds the values of one journal line as plain public fields, each with a setter that only
 * assigns it. Nothing here checks a value, derives one field from another or signals a change. The
 * code that picks an account, partner or cost centre must therefore set the id and its matching
 * texts together, or the line will show one thing and carry another.
 */
#pragma once
// TNotaContabila: the journal line being composed in the note window. The
// window's edits and the pickers of other areas write into it through its
// setters; "&Adauga" copies it into a new grid line. Readers read the fields.

#include <QString>

namespace ledger {

// A new object has 0 in the int fields and empty text in the others. No method resets it, so a
// value stays until it is overwritten; assigning a fresh object clears them all.
class TNotaContabila {
public:
    int NrJurnal = 0;
    int IdContCreditor = 0;
    int IdComanda = 0;
    int IsContPartenerCreditor = 0;
    int IdContDebitor = 0;
    QString DenumireContGestiune;
    int IsContPartenerDebitor = 0;
    int IdClasificare = 0;
    QString SimbolClasificare;
    QString DenumireCentruCost;
    int IdPartenerCreditor = 0;
    QString CodBare;
    // Text, unlike the other Id fields, so its unset state is an empty string and not 0.
    QString IdProd;
    QString ContCreditor;
    int IdPartenerDebitor = 0;
    int IdJurnal = 0;
    QString ContDebitor;
    QString DenumireClasificare;
    int IsContEfectCreditor = 0;
    int IdContGestiune = 0;
    int IdEfect = 0;
    QString SimbolContGestiune;
    int IdCentruCost = 0;
    QString DenumireArticol;
    QString SimbolCentruCost;
    int IsContEfectDebitor = 0;

    // Each setter touches its own field alone: SeteazaIdContDebitor leaves ContDebitor as it was,
    // so a caller changing the account calls both.
    void SeteazaNrJurnal(int v) { NrJurnal = v; }
    void SeteazaIdContCreditor(int v) { IdContCreditor = v; }
    void SeteazaIdComanda(int v) { IdComanda = v; }
    void SeteazaIsContPartenerCreditor(int v) { IsContPartenerCreditor = v; }
    void SeteazaIdContDebitor(int v) { IdContDebitor = v; }
    void SeteazaDenumireContGestiune(const QString& v) { DenumireContGestiune = v; }
    void SeteazaIsContPartenerDebitor(int v) { IsContPartenerDebitor = v; }
    void SeteazaIdClasificare(int v) { IdClasificare = v; }
    void SeteazaSimbolClasificare(const QString& v) { SimbolClasificare = v; }
    void SeteazaDenumireCentruCost(const QString& v) { DenumireCentruCost = v; }
    void SeteazaIdPartenerCreditor(int v) { IdPartenerCreditor = v; }
    void SeteazaCodBare(const QString& v) { CodBare = v; }
    void SeteazaIdProd(const QString& v) { IdProd = v; }
    void SeteazaContCreditor(const QString& v) { ContCreditor = v; }
    void SeteazaIdPartenerDebitor(int v) { IdPartenerDebitor = v; }
    void SeteazaIdJurnal(int v) { IdJurnal = v; }
    void SeteazaContDebitor(const QString& v) { ContDebitor = v; }
    void SeteazaDenumireClasificare(const QString& v) { DenumireClasificare = v; }
    void SeteazaIsContEfectCreditor(int v) { IsContEfectCreditor = v; }
    void SeteazaIdContGestiune(int v) { IdContGestiune = v; }
    void SeteazaIdEfect(int v) { IdEfect = v; }
    void SeteazaSimbolContGestiune(const QString& v) { SimbolContGestiune = v; }
    void SeteazaIdCentruCost(int v) { IdCentruCost = v; }
    void SeteazaDenumireArticol(const QString& v) { DenumireArticol = v; }
    void SeteazaSimbolCentruCost(const QString& v) { SimbolCentruCost = v; }
    void SeteazaIsContEfectDebitor(int v) { IsContEfectDebitor = v; }
};

} // namespace ledger
