#pragma once
// What a print of one issued invoice reads: its header with the client's
// partner columns, the open item's VAT-on-collection mark, the supplier-block
// templates, the client's bank account from its partner card, the delivery
// notes, the cash receipt and the currency totals of its goods and services.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace platform::db { class Transaction; }

namespace sales {

struct AvizFactura {
    QString nrAviz;
    QDate dataAviz;
};

struct DateFactura {
    QVariantMap antet;                 // column names in upper case
    bool tvaLaIncasare = false;        // the open item is on collection
    bool taxareInversa = false;        // TAXAINVERSA set, whatever its value
    QString antetGeneral, antetInvoice;   // RAPORT "Antet general", "Antet invoice"
    bool arePartener = false;
    QString contBancarPartener, bancaPartener;
    QList<AvizFactura> avize;
    std::optional<QVariantMap> chitanta;   // the cash operation of the invoice, with the partner's columns
    double valutaMarfuri = 0, valutaServicii = 0;

    QString text(const char* coloana) const;      // as the dataset shows it; empty for null
    QString trim(const char* coloana) const { return text(coloana).trimmed(); }
    double numar(const char* coloana) const;
    bool areValoare(const char* coloana) const;   // not null
};

// The register's invoice row restricted to one invoice; empty when it does not exist.
QVariantMap citesteAntetFactura(platform::db::Transaction& tr, int idDoc);
DateFactura citesteDateFactura(platform::db::Transaction& tr, int idDoc);

// The shortest decimal text of a value with the decimal comma ("4,9765").
QString numarCuVirgula(double v);
// ",0.00": thousands and two decimals.
QString bani(double v);
// The list of delivery notes: "12/01.11.2024;13/02.11.2024;".
QString listaAvize(const QList<AvizFactura>& avize);

}  // namespace sales
