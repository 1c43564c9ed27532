/*
 * Uploads an invoice's XML to ANAF, asks for its processing state and downloads the answer,
 * keeping the progress in the invoice's DOCIES row. The usual order is transmiteEfactura, which
 * stores the upload index, then stareEfactura, which needs that index and stores the download id,
 * then descarcaRaspunsEfactura, which needs the download id and stores the answer XML.
 * EFACTURAINCURS marks an upload whose outcome is unknown and blocks another one. Database changes
 * are committed in short transactions of their own, and requests and answers are also kept as
 * files in the service's folder.
 */
#include "sales/efactura_sending.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/files/zip_extract.h"
#include "platform/net/http.h"
#include "platform/net/net_error.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace sales {

// Returned by transmiteEfactura when the invoice still carries the pending mark of an earlier
// upload.
const char* const kMesajTrimitereInCurs =
    "Factura a fost transmisa catre ANAF fara sa se primeasca raspunsul !!! Verificati lista de mesaje din SPV "
    "inainte de a o transmite din nou !!!";

namespace {

const QString kTitluDosar = QStringLiteral("Dosar facturi emise");
const QString kTitluProgram = QStringLiteral("Korvane");

// What the callers need from an ANAF answer: whether a header element was found, its attributes,
// and an error text.
struct Antet {
    bool gasit = false;
    QXmlStreamAttributes atribute;
    QString eroare;   // errorMessage of the first Errors element
};

// Scans the whole answer for the first header element and the first non-empty error message. Names
// are compared without their namespace prefix. Text that is not XML, or XML without a header,
// leaves gasit false, while a header read before a later syntax error still counts.
Antet citesteAntet(const QByteArray& xml) {
    Antet a;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement) continue;
        if (!a.gasit && r.name() == QLatin1String("header")) {
            a.gasit = true;
            a.atribute = r.attributes();
        } else if (a.eroare.isEmpty() && r.name() == QLatin1String("Errors")) {
            a.eroare = r.attributes().value("errorMessage").toString();
        }
    }
    if (r.hasError() && !a.gasit) a.gasit = false;
    return a;
}

// Replaces an existing file. False when the file cannot be opened or when fewer bytes than given
// were accepted.
bool scrieFisier(const QString& cale, const QByteArray& date) {
    QFile f(cale);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(date) == date.size();
}

// The sending state of an invoice. As written here, stare is 0 after cancelling, 1 uploaded, 2 in
// processing, 3 rejected (nok) and 4 accepted (ok). An index of 0 means there is none.
struct Rand {
    QString nrDoc, seriaDoc;
    int stare = 0, inCurs = 0;
    qint64 incarcare = 0, descarcare = 0;
};

// With blocheaza the row stays locked until the caller's transaction ends. An unknown id returns a
// Rand of zeros and empty texts, the same as an invoice that was never sent.
Rand citesteRand(platform::db::Transaction& tr, int idDoc, bool blocheaza) {
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select NRDOC, SERIADOC, STATUSROFACT, INDEXINCARCARE, INDEXDESCARCARE, EFACTURAINCURS "
                            "from DOCIES where IDDOC = :id") + (blocheaza ? QStringLiteral(" with lock") : QString()));
    q.set("id", idDoc);
    q.open();
    Rand r;
    if (q.eof()) return r;
    r.nrDoc = q.field("NRDOC").asString().trimmed();
    r.seriaDoc = q.field("SERIADOC").asString().trimmed();
    r.stare = q.field("STATUSROFACT").asInt();
    r.incarcare = q.field("INDEXINCARCARE").asInt64();
    r.descarcare = q.field("INDEXDESCARCARE").asInt64();
    r.inCurs = q.field("EFACTURAINCURS").asInt();
    return r;
}

// One committed update of the invoice's row.
void actualizeaza(platform::db::Database& db, int idDoc, const QString& set,
                  const std::function<void(platform::db::Query&)>& valori = {}) {
    platform::db::Transaction w(db);
    platform::db::Query q(w);
    // The set text becomes part of the statement, so callers pass fixed SQL and bind their values
    // through valori. A parameter there must not be called id, which is taken by the row's key.
    q.setSql(QStringLiteral("update DOCIES set ") + set + QStringLiteral(" where IDDOC = :id"));
    q.set("id", idDoc);
    if (valori) valori(q);
    q.execute();
    w.commit();
}

// The common base of the three kinds of call: address, bearer token, certificate file and timeout.
// The upload adds its own Accept header.
platform::net::Request cerere(const ServiciuAnaf& s, const QString& cale) {
    platform::net::Request r;
    r.url = adresaAnaf(s, cale);
    r.headers = {{"Authorization", "Bearer " + s.token.toUtf8()}};
    r.caFile = s.caFile;
    r.timeoutMs = s.timeoutMs;
    return r;
}

// Prefix "F_", number 123, series AB and suffix ".xml" give F_123_AB.xml in the service's folder.
// The result is empty when the number or series would make a refused name, for example number
// 12/3.
QString fisier(const ServiciuAnaf& s, const QString& prefix, const Rand& r, const QString& sufix) {
    const QString nume = numeFisierSigur(prefix + r.nrDoc + "_" + r.seriaDoc + sufix);
    return nume.isEmpty() ? QString() : QDir(s.folder).filePath(nume);
}

QString mesajToken(const QString& cale) {
    return QStringLiteral("ANAF nu a acceptat autentificarea (tokenul a expirat sau lipseste) !!! Reinnoiti tokenul din "
                          "\"Autentificare ANAF\" si incercati din nou. Raspunsul ANAF este in fisierul ") + cale;
}

}  // namespace

QString adresaAnaf(const ServiciuAnaf& s, const QString& caleSiInterogare) {
    // Trailing slashes are removed because the part added next starts with one.
    QString baza = s.adresa;
    while (baza.endsWith(u'/')) baza.chop(1);
    return baza + (s.mediuTest ? QStringLiteral("/test") : QStringLiteral("/prod")) + caleSiInterogare;
}

QString numeFisierSigur(const QString& nume) {
    const QString n = nume.trimmed();
    // An unusable name is refused whole, not cleaned up. Two dots in a row are refused anywhere,
    // so a..b fails too, as does a null character.
    if (n.isEmpty() || n.contains(u'/') || n.contains(u'\\') || n.contains(QLatin1String("..")) || n.contains(QChar(0)))
        return {};
    return n;
}

// Reads without a lock, so the answer can be out of date a moment later; transmiteEfactura checks
// the mark again under the lock.
bool areTrimitereInCurs(platform::db::Database& db, int idDoc) {
    platform::db::Transaction tr(db);
    return citesteRand(tr, idDoc, false).inCurs != 0;
}

// Marks the invoice, saves the XML, posts it, then stores the upload index or clears the mark.
// Each return after the mark is committed has cleared it, except the one for a lost answer.
RezultatAnaf transmiteEfactura(platform::db::Database& db, const ServiciuAnaf& s, const TrimitereEfactura& t) {
    Rand rand;
    {
        // re-read under a row lock and mark the upload before it leaves
        platform::db::Transaction w(db);
        // The lock prevents two senders from both reading a clear mark and both uploading the
        // invoice.
        rand = citesteRand(w, t.idDoc, true);
        if (rand.inCurs) return {false, kTitluDosar, QString::fromUtf8(kMesajTrimitereInCurs)};
        // An invoice with an upload index may go again only in state 3, rejected. With index 5001,
        // state 3 passes while 1, 2 and 4 are refused.
        if (rand.incarcare != 0 && rand.stare != 3)
            return {false, kTitluDosar,
                    QStringLiteral("Factura a fost transmisa in spatiu SPV !!! Nu este posibil sa o transmiteti inca odata !!!")};
        platform::db::Query q(w);
        q.setSql(QStringLiteral("update DOCIES set EFACTURAINCURS = 1 where IDDOC = :id"));
        q.set("id", t.idDoc);
        q.execute();
        // The commit makes the mark outlast a crash during the upload. It also ends the row lock
        // before the network call, which can wait as long as timeoutMs.
        w.commit();
    }
    // For endings where the invoice is to be free for sending again.
    const auto renunta = [&] { actualizeaza(db, t.idDoc, QStringLiteral("EFACTURAINCURS = 0")); };
    const QString trimis = fisier(s, "F_", rand, ".xml");
    const QString raspuns = fisier(s, "F_", rand, "_rezultat.xml");
    // Both names are checked before the upload, because afterwards the answer must have a file to
    // go to.
    if (trimis.isEmpty() || raspuns.isEmpty()) {
        renunta();
        return {false, kTitluDosar, QStringLiteral("Numarul sau seria facturii nu pot forma un nume de fisier !!!")};
    }
    // The XML is posted only once a copy of it is on disk.
    if (!scrieFisier(trimis, t.xml)) {
        renunta();
        return {false, kTitluDosar, QStringLiteral("Nu pot scrie fisierul ") + trimis};
    }
    // Invoices to private persons go to a separate upload address; the rest of the query is the
    // same.
    QString cale = (t.persoanaFizica ? QStringLiteral("/FCTEL/rest/uploadb2c?standard=UBL&cif=")
                                     : QStringLiteral("/FCTEL/rest/upload?standard=UBL&cif=")) + s.cifFirma.trimmed();
    if (t.externi) cale += QStringLiteral("&extern=DA");
    platform::net::Request r = cerere(s, cale);
    r.headers << qMakePair(QByteArray("Accept"), QByteArray("*/*"));
    platform::net::Response ans;
    try {
        ans = platform::net::post(r, "application/xml", t.xml);
    } catch (const platform::net::NetError&) {
        // the upload may have arrived: the mark stays until the user checks
        return {false, kTitluDosar,
                QStringLiteral("Nu s-a primit raspunsul ANAF la transmiterea facturii !!! Verificati lista de mesaje din SPV "
                               "inainte de a o transmite din nou !!!")};
    }
    // Saved before it is examined, since the messages for a refused token or an unreadable answer
    // send the user to this file.
    scrieFisier(raspuns, ans.body);
    const Antet a = citesteAntet(ans.body);
    if (ans.status == 401 || ans.status == 403 || !a.gasit) {
        renunta();
        return {false, kTitluDosar,
                ans.status == 401 || ans.status == 403
                    ? mesajToken(raspuns)
                    : QStringLiteral("Raspunsul ANAF nu poate fi citit !!! Factura nu a fost inregistrata ca transmisa. "
                                     "Raspunsul este in fisierul ") + raspuns};
    }
    // ANAF refused the upload, so there is no index to store and the invoice is released.
    if (a.atribute.value("ExecutionStatus") == QLatin1String("1")) {
        renunta();
        return {false, QString(), QStringLiteral("Nu aveti dreptul in SPV pentru RO E-factura sau fisierul contine erori !!!")};
    }
    const qint64 index = a.atribute.value("index_incarcare").toLongLong();
    // Index, state and mark change in one update. Clearing the mark separately would leave a
    // moment in which the invoice looks unsent and could be uploaded twice.
    actualizeaza(db, t.idDoc, QStringLiteral("INDEXINCARCARE = :idx, STATUSROFACT = 1, EFACTURAINCURS = 0"),
                 [&](platform::db::Query& q) { q.set("idx", index); });
    return {true, QStringLiteral("Ro Factura"),
            "Factura nr. " + rand.nrDoc + " a fost depusa in SPV si a primit indexul de incarcare " + QString::number(index),
            index};
}

// Asks ANAF about the stored upload index and moves the row to state 2, 3 or 4. Without an index
// there is nothing to ask. Failed calls and unreadable answers leave the row as it was.
RezultatAnaf stareEfactura(platform::db::Database& db, const ServiciuAnaf& s, int idDoc) {
    Rand rand;
    {
        platform::db::Transaction tr(db);
        rand = citesteRand(tr, idDoc, false);
    }
    if (rand.incarcare == 0) return {false, kTitluProgram, QStringLiteral("Nu ati transmis XML catre ANAF !!! Nu am ce verifica !!!")};
    const QString raspuns = fisier(s, "Raspuns_", rand, ".xml");
    platform::net::Response ans;
    try {
        ans = platform::net::get(cerere(s, "/FCTEL/rest/stareMesaj?id_incarcare=" + QString::number(rand.incarcare)));
    } catch (const platform::net::NetError& e) {
        return {false, kTitluProgram, QStringLiteral("ANAF nu a raspuns: ") + e.text()};
    }
    // An unusable file name only skips the saved copy here; the state is still evaluated.
    if (!raspuns.isEmpty()) scrieFisier(raspuns, ans.body);
    const Antet a = citesteAntet(ans.body);
    if (ans.status == 401 || ans.status == 403) return {false, kTitluProgram, mesajToken(raspuns)};
    if (!a.gasit) return {false, kTitluProgram, QStringLiteral("Raspunsul ANAF nu poate fi citit. Raspunsul este in fisierul ") + raspuns};
    // A header without stare is an error answer, so ANAF's own message is shown if there is one.
    if (!a.atribute.hasAttribute("stare"))
        return {false, kTitluProgram,
                a.eroare.isEmpty() ? QStringLiteral("Raspunsul ANAF nu poate fi citit. Raspunsul este in fisierul ") + raspuns
                                   : a.eroare};
    const QString stare = a.atribute.value("stare").toString();
    const qint64 descarcare = a.atribute.value("id_descarcare").toLongLong();
    if (stare == QLatin1String("in prelucrare")) {
        actualizeaza(db, idDoc, QStringLiteral("STATUSROFACT = 2"));
        return {true, kTitluProgram, QStringLiteral("XML  este in prelucrare!!!")};
    }
    if (stare == QLatin1String("ok") || stare == QLatin1String("nok")) {
        const bool ok = stare == QLatin1String("ok");
        // The download id is stored for a rejected invoice as well, because the archive behind it
        // holds the validation errors.
        actualizeaza(db, idDoc, QStringLiteral("INDEXDESCARCARE = :d, STATUSROFACT = :s"), [&](platform::db::Query& q) {
            q.set("d", descarcare);
            q.set("s", ok ? 4 : 3);
        });
        return {true, kTitluProgram,
                ok ? QString()
                   : QStringLiteral("XML nu este valid !!! Descarcati raspunsul pentru a vizualiza erorile de validare !!!")};
    }
    // Any other stare value leaves the row unchanged and gives an empty message, so nothing is
    // shown.
    return {};
}

// Fetches the archive by its download id, unpacks it into the Zip subfolder and stores the
// invoice's answer in XMLRASPUNS. It depends on stareEfactura having stored the download id first.
RezultatAnaf descarcaRaspunsEfactura(platform::db::Database& db, const ServiciuAnaf& s, int idDoc) {
    Rand rand;
    {
        platform::db::Transaction tr(db);
        rand = citesteRand(tr, idDoc, false);
    }
    if (rand.descarcare == 0)
        return {false, kTitluProgram, QStringLiteral("Nu aveti un index de descarcare !!! Nu am ce verifica !!!")};
    const QString arhiva = fisier(s, "RaspunsDesc_", rand, ".zip");
    if (arhiva.isEmpty()) return {false, kTitluProgram, QStringLiteral("Numarul sau seria facturii nu pot forma un nume de fisier !!!")};
    try {
        platform::net::download(cerere(s, "/FCTEL/rest/descarcare?id=" + QString::number(rand.descarcare)), arhiva);
    } catch (const platform::net::NetError& e) {
        if (e.kind() == platform::net::NetError::Kind::Http && e.status() == 401) return {false, kTitluProgram, mesajToken(arhiva)};
        return {false, kTitluProgram, QStringLiteral("Raspunsul ANAF nu a putut fi descarcat: ") + e.text()};
    }
    const QString zip = QDir(s.folder).filePath(QStringLiteral("Zip"));
    try {
        platform::files::extractZipByBaseName(arhiva, zip);
    } catch (const std::exception& e) {
        return {false, kTitluProgram, QStringLiteral("Arhiva ANAF nu poate fi deschisa: ") + QString::fromUtf8(e.what())};
    }
    // The wanted entry is named after the upload index, not the download id: for upload 5001 it is
    // 5001.xml. If it cannot be opened, the row stays unchanged and no message is given.
    QFile f(QDir(zip).filePath(QString::number(rand.incarcare) + ".xml"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray xml = f.readAll();
    actualizeaza(db, idDoc, QStringLiteral("XMLRASPUNS = :x"), [&](platform::db::Query& q) { q.setBlob("x", xml); });
    return {true, QString(), QString()};
}

// With the index at 0, transmiteEfactura accepts the invoice again. The pending mark is not
// touched, so an upload without an answer still blocks it.
void anuleazaStareEfactura(platform::db::Database& db, int idDoc) {
    actualizeaza(db, idDoc, QStringLiteral("INDEXINCARCARE = 0, STATUSROFACT = 0"));
}

// Clears only the mark; the upload index and the state keep their values.
void renuntaLaTrimitereaInCurs(platform::db::Database& db, int idDoc) {
    actualizeaza(db, idDoc, QStringLiteral("EFACTURAINCURS = 0"));
}

}  // namespace sales
