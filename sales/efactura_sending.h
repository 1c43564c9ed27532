#pragma once
// Sending an issued invoice to the tax authority's e-invoice service and
// following it: upload, status, download of the answer, cancelling the state.
// Before an upload the invoice gets a pending mark in a committed transaction;
// an answer that never arrives leaves it, and the invoice is not sent again
// (nor deleted or cancelled) until the user has checked the message list.

#include <QByteArray>
#include <QString>

namespace platform::db { class Database; }

namespace sales {

struct ServiciuAnaf {
    QString adresa;        // scheme and host of the service
    bool mediuTest = false;
    QString token;
    QString cifFirma;      // without the VAT prefix
    QString folder;        // FolderDocumente
    QString caFile;        // tests: the local server's certificate
    int timeoutMs = 60000;
};

QString adresaAnaf(const ServiciuAnaf& s, const QString& caleSiInterogare);

// A name taken from user data as a file name inside its folder: empty when it
// holds a path separator or "..".
QString numeFisierSigur(const QString& nume);

struct RezultatAnaf {
    bool modificat = false;   // the invoice's row changed: re-query the register
    QString titlu, mesaj;     // empty mesaj: nothing to show
    qint64 index = 0;
};

struct TrimitereEfactura {
    int idDoc = 0;
    QString nrDoc, seriaDoc;
    QByteArray xml;
    bool persoanaFizica = false;   // "uploadb2c"
    bool externi = false;          // "&extern=DA"
};

RezultatAnaf transmiteEfactura(platform::db::Database& db, const ServiciuAnaf& s, const TrimitereEfactura& t);
RezultatAnaf stareEfactura(platform::db::Database& db, const ServiciuAnaf& s, int idDoc);
RezultatAnaf descarcaRaspunsEfactura(platform::db::Database& db, const ServiciuAnaf& s, int idDoc);
// State back to 0 and no upload index (the download id and the answer stay).
void anuleazaStareEfactura(platform::db::Database& db, int idDoc);
// The user checked the message list: the pending mark goes.
void renuntaLaTrimitereaInCurs(platform::db::Database& db, int idDoc);
bool areTrimitereInCurs(platform::db::Database& db, int idDoc);

extern const char* const kMesajTrimitereInCurs;

}  // namespace sales
