/*
 * Plain value types that carry one invoice from reading to writing. citesteEfactura fills an
 * EfacturaInput from the company data, the options and the query rows; efacturaCheck and
 * writeEfactura then take it by const reference. Numbers and flags start at zero or false, so an
 * invoice that was not found shows as a blank header and client.
 */
#pragma once
// What the e-Factura writer reads of one issued invoice, gathered from the
// database beforehand so the writer itself is a pure function.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

namespace sales {

struct EfacturaCompany {
    QString denumire, codfiscal, atribut, comert, adresa, judetul, codpostal, codJudet, cont, telefon, email;
    double capitals = 0;
};

struct EfacturaClient {
    QString atribut, codFisc, judet, codJudetRom, codTara, codPostal;
    bool persFizica = false;
};

struct EfacturaHeader {
    int idDoc = 0;
    QString nrDoc, seriaDoc;
    QDate data, scadenta, dataLiv;
    QString codFactura, nrComanda, nrContract, operatorName, cumparator, sediu, judetul, nrInmatriculare;
    QString numeDelgat, telClient, emailClient, adresaLivrare, judClientLiv, codJudetLiv, codTaraLiv;
    QString codIncasare, avizPlata;
    bool tvaLaIncasare = false;
    int idContract = 0;
    double valFTva = 0, valTva = 0, valCTva = 0;
    bool hasOpenItem = false;  // a DOCUMENTE row points to the invoice
    QString openItemObs;
};

// One VAT subtotal. citesteEfactura fills it by position, so the order of the fields matters.
struct EfacturaVatGroup {
    double baza = 0, tva = 0, cotaTva = 0;
    QString codEfactura, motivScutire;
};

// Values are signed as stored; the writer turns the sign for a credit note.
struct EfacturaLine {
    QString codUmEfactura;
    double cantitate = 0, valFTva = 0, pretFTva = 0, cotaTva = 0;
    QString denumire, nota, idProd, codCpv, codIntrastat, codEfactura;
};

struct EfacturaAttachment {
    QString numeFisier, obs;
    QByteArray content;
};

struct EfacturaOptions {
    bool transmiteSerie = false, transmiteContract = false, persoanaFizicaFaraCnp = false;
    bool ataseazaFisiere = false;
};

// The Writer keeps a reference to this, so it must outlive the writing.
struct EfacturaInput {
    EfacturaCompany company;
    EfacturaClient client;
    EfacturaHeader header;
    QVector<EfacturaVatGroup> vatGroups;
    QVector<EfacturaLine> lines;
    QVector<EfacturaAttachment> attachments;
    EfacturaOptions options;
};

}  // namespace sales
