// The e-Factura upload, status and download against a local fake of the
// authority's service: states and indexes written, the answers' files kept,
// a refused upload, an expired token, a lost answer and its pending mark.

#include "platform/db/query.h"
#include "platform/net/testing/local_http_server.h"
#include "sales/efactura_sending.h"
#include "sales/tests/invoice_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace sales::test {
namespace {

using platform::net::testing::LocalHttpServer;
using platform::net::testing::Reply;
using platform::net::testing::SeenRequest;

// Wraps the given attributes in the one-element answer the fake service returns. The raw string
// ends in a space, so the attributes can follow it directly.
QByteArray antet(const QByteArray& atribute) {
    return R"(<?xml version="1.0"?><header xmlns="mfp:anaf:dgti:spv:respUploadFisier:v1" )" + atribute + "/>";
}

// Every test gets its own saved invoice, local server and temporary folder, so requests, states
// and files do not carry over from one test to another.
class EfacturaSendingDb : public InvoiceFixture {
protected:
    // The base SetUp has to come first, as the invoice is saved with what it prepares. The
    // server's address is known only at run time and is therefore copied into the settings here.
    void SetUp() override {
        InvoiceFixture::SetUp();
        Factura f = factura();
        adaugaMarfa(f, 2, 20);
        ASSERT_TRUE(salveaza(f));
        idDoc = f.idDoc;
        serviciu.adresa = server.url();
        serviciu.token = "tok-123";
        serviciu.cifFirma = "18547290";
        serviciu.folder = folder.path();
        serviciu.timeoutMs = 3000;
    }
    TrimitereEfactura trimitere() { return {idDoc, "101", "FV", "<Invoice/>", false, false}; }
    // Puts status, upload index, download index and pending mark into one string, so 1/5001/0/0
    // means status 1, upload 5001, no download index and nothing pending. In SQL a null joined
    // with || makes the whole result null, so a null in one of the four columns would show up as a
    // failed comparison.
    QString stare() {
        return t->scalar(QStringLiteral("select STATUSROFACT || '/' || INDEXINCARCARE || '/' || INDEXDESCARCARE || '/' || "
                                        "EFACTURAINCURS from DOCIES where IDDOC = %1").arg(idDoc));
    }
    bool existaFisier(const QString& nume) { return QFile::exists(QDir(folder.path()).filePath(nume)); }

    LocalHttpServer server;
    QTemporaryDir folder;
    ServiciuAnaf serviciu;
    int idDoc = 0;
};

TEST_F(EfacturaSendingDb, UploadStatusAndResendFollowTheStates) {
    // Counts the uploads that really reach the server and also makes each index different: the
    // first answer carries 5001, the second 5002.
    int incarcari = 0;
    server.route("/prod/FCTEL/rest/upload", [&](const SeenRequest&) {
        return Reply::text(200, antet(R"(ExecutionStatus="0" index_incarcare=")" + QByteArray::number(5000 + ++incarcari) + "\""));
    });
    server.route("/prod/FCTEL/rest/stareMesaj", Reply::text(200, antet(R"(stare="nok" id_descarcare="777")")));

    RezultatAnaf r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_TRUE(r.modificat);
    EXPECT_EQ(r.mesaj, "Factura nr. 101 a fost depusa in SPV si a primit indexul de incarcare 5001");
    EXPECT_EQ(stare(), "1/5001/0/0");
    // Checks the request as the server received it, including the query string and the bearer
    // token.
    const SeenRequest sent = server.requests().last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/prod/FCTEL/rest/upload?standard=UBL&cif=18547290");
    EXPECT_EQ(sent.header("Authorization"), "Bearer tok-123");
    EXPECT_EQ(sent.header("Content-Type"), "application/xml");
    EXPECT_EQ(sent.body, "<Invoice/>");
    // Both the document sent and the answer to it are kept, under names built from the invoice
    // number and series.
    EXPECT_TRUE(existaFisier("F_101_FV.xml"));
    EXPECT_TRUE(existaFisier("F_101_FV_rezultat.xml"));

    // sent: no second upload
    r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_EQ(r.mesaj, "Factura a fost transmisa in spatiu SPV !!! Nu este posibil sa o transmiteti inca odata !!!");
    // The counter is still 1, so the refusal came before any request was made.
    EXPECT_EQ(incarcari, 1);

    r = stareEfactura(t->db, serviciu, idDoc);
    EXPECT_EQ(server.requests().last().target, "/prod/FCTEL/rest/stareMesaj?id_incarcare=5001");
    // The answer "nok" turns status 1 into 3 and stores the download index 777.
    EXPECT_EQ(stare(), "3/5001/777/0");
    EXPECT_TRUE(r.mesaj.startsWith("XML nu este valid"));
    EXPECT_TRUE(existaFisier("Raspuns_101_FV.xml"));

    // errors found: it may go again, with a new index
    transmiteEfactura(t->db, serviciu, trimitere());
    // The new upload replaces the upload index only; 777 from the earlier answer remains until
    // another status answer brings a new one.
    EXPECT_EQ(stare(), "1/5002/777/0");

    anuleazaStareEfactura(t->db, idDoc);
    // Cancelling resets the status and the upload index but leaves the download index. With no
    // upload index, the status question is then answered without ANAF.
    EXPECT_EQ(stare(), "0/0/777/0");
    EXPECT_EQ(stareEfactura(t->db, serviciu, idDoc).mesaj, "Nu ati transmis XML catre ANAF !!! Nu am ce verifica !!!");
}

// The rows run in order on the same invoice, so each starts from the state left by the one before;
// moving a row changes what the later ones must expect.
TEST_F(EfacturaSendingDb, StatusAnswersTable) {
    // Writes the state of a sent invoice directly, so no upload is needed.
    t->exec(QStringLiteral("update DOCIES set STATUSROFACT = 1, INDEXINCARCARE = 42 where IDDOC = %1").arg(idDoc));
    const struct {
        QByteArray body;
        int status;
        const char* after;
        const char* message;
    } cases[] = {
        {antet(R"(stare="in prelucrare")"), 200, "2/42/0/0", "XML  este in prelucrare!!!"},
        {antet(R"(stare="ok" id_descarcare="9")"), 200, "4/42/9/0", ""},
        {antet(R"(stare="OK" id_descarcare="10")"), 200, "4/42/9/0", ""},
        {R"(<header xmlns="x"><Errors errorMessage="Nu exista factura cu id_incarcare=42"/></header>)", 200, "4/42/9/0",
         "Nu exista factura cu id_incarcare=42"},
        {"Unauthorized", 401, "4/42/9/0", nullptr},
    };
    // The third row answers "OK" in capitals with index 10 and the stored 9 stays. The error text
    // and the 401 leave the state alone as well. A null message marks the row where only the hint
    // to authenticate is looked for.
    for (const auto& c : cases) {
        server.route("/prod/FCTEL/rest/stareMesaj", Reply::text(c.status, c.body));
        const RezultatAnaf r = stareEfactura(t->db, serviciu, idDoc);
        EXPECT_EQ(stare(), c.after) << c.body.constData();
        if (c.message)
            EXPECT_EQ(r.mesaj, c.message) << c.body.constData();
        else
            EXPECT_TRUE(r.mesaj.contains("\"Autentificare ANAF\"")) << qPrintable(r.mesaj);
    }
}

TEST_F(EfacturaSendingDb, RefusedUploadAndExpiredTokenChangeNothing) {
    // A refusal comes with HTTP 200 too; only the ExecutionStatus of 1 tells it from an accepted
    // upload.
    server.route("/prod/FCTEL/rest/upload", Reply::text(200, antet(R"(ExecutionStatus="1")")));
    RezultatAnaf r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_EQ(r.mesaj, "Nu aveti dreptul in SPV pentru RO E-factura sau fisierul contine erori !!!");
    EXPECT_TRUE(r.titlu.isEmpty());
    // The pending mark is back to 0, since a refusal is still a definite answer.
    EXPECT_EQ(stare(), "0/0/0/0");

    server.route("/prod/FCTEL/rest/upload", Reply::text(401, R"({"error":"invalid_token"})"));
    r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_FALSE(r.modificat);
    EXPECT_TRUE(r.mesaj.contains("\"Autentificare ANAF\"")) << qPrintable(r.mesaj);
    EXPECT_EQ(stare(), "0/0/0/0");
    QFile answer(QDir(folder.path()).filePath("F_101_FV_rezultat.xml"));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    // The body of the 401 is stored as received, under the name already used for the first answer,
    // which it replaces.
    EXPECT_EQ(answer.readAll(), R"({"error":"invalid_token"})");
}

// Without an answer nobody knows whether the upload arrived. The mark therefore stays at 1 and
// blocks another sending, which could deposit the same invoice twice.
TEST_F(EfacturaSendingDb, ALostAnswerKeepsThePendingMarkUntilTheUserChecks) {
    Reply pierdut;
    pierdut.drop = true;
    server.route("/prod/FCTEL/rest/upload", pierdut);
    RezultatAnaf r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_TRUE(r.mesaj.startsWith("Nu s-a primit raspunsul ANAF")) << qPrintable(r.mesaj);
    EXPECT_EQ(stare(), "0/0/0/1");
    EXPECT_TRUE(areTrimitereInCurs(t->db, idDoc));

    server.route("/prod/FCTEL/rest/upload", Reply::text(200, antet(R"(ExecutionStatus="0" index_incarcare="61")")));
    // An unchanged request count shows that the second attempt stopped before the network,
    // although the server would now accept it.
    const int inainte = server.requests().size();
    r = transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_EQ(r.mesaj, QString::fromUtf8(kMesajTrimitereInCurs));
    EXPECT_EQ(server.requests().size(), inainte);

    // Giving up the pending sending clears the mark, and the next upload goes through and gets
    // index 61.
    renuntaLaTrimitereaInCurs(t->db, idDoc);
    transmiteEfactura(t->db, serviciu, trimitere());
    EXPECT_EQ(stare(), "1/61/0/0");
}

TEST_F(EfacturaSendingDb, AddressesForEnvironmentAndClientKind) {
    // Only the address for the test environment and private persons is served, so a request built
    // for another path would not get this answer.
    server.route("/test/FCTEL/rest/uploadb2c", Reply::text(200, antet(R"(ExecutionStatus="0" index_incarcare="3")")));
    serviciu.mediuTest = true;
    TrimitereEfactura tr = trimitere();
    tr.persoanaFizica = true;
    tr.externi = true;
    transmiteEfactura(t->db, serviciu, tr);
    EXPECT_EQ(server.requests().last().target, "/test/FCTEL/rest/uploadb2c?standard=UBL&cif=18547290&extern=DA");
    // The slash at the end of the base address is not doubled.
    EXPECT_EQ(adresaAnaf({"https://api.example/", false}, "/FCTEL/rest/x"), "https://api.example/prod/FCTEL/rest/x");

    // A name with a slash or backslash is refused as a whole and gives an empty result, while
    // outer spaces are just trimmed.
    const QList<QPair<QString, QString>> names = {{"F_1_A.xml", "F_1_A.xml"}, {"F_1_../x.xml", ""}, {"F_1_a/b.xml", ""},
                                                  {"F_1_a\\b.xml", ""}, {" Factura12.pdf ", "Factura12.pdf"}};
    for (const auto& [in, out] : names) EXPECT_EQ(numeFisierSigur(in), out) << qPrintable(in);
}

TEST_F(EfacturaSendingDb, DownloadStoresTheAnswerNamedByTheUploadIndex) {
    // The two indexes differ on purpose of the check: the download asks for 77, but the answer
    // inside the archive is named after upload 42.
    t->exec(QStringLiteral("update DOCIES set STATUSROFACT = 3, INDEXINCARCARE = 42, INDEXDESCARCARE = 77 where IDDOC = %1").arg(idDoc));
    const QString arhiva = QDir(folder.path()).filePath("sursa.zip");
    {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        // The last argument 0 tells libzip not to free the buffers, and it reads them only at
        // zip_close, so they must live until then. The size minus 1 leaves out the closing zero
        // byte.
        static const char raspuns[] = "<Errors>linia 3</Errors>";
        static const char semnatura[] = "<Signature/>";
        zip_file_add(z, "42.xml", zip_source_buffer(z, raspuns, sizeof raspuns - 1, 0), 0);
        // The entry name points outside the folder; it has to end up under Zip by its bare name,
        // and the last check of the test makes sure nothing was written one level up.
        zip_file_add(z, "../semnatura_42.xml", zip_source_buffer(z, semnatura, sizeof semnatura - 1, 0), 0);
        // The archive is written to disk here, so it cannot be read back any earlier.
        zip_close(z);
    }
    QFile f(arhiva);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    server.route("/prod/FCTEL/rest/descarcare", Reply::text(200, f.readAll()));
    const RezultatAnaf r = descarcaRaspunsEfactura(t->db, serviciu, idDoc);
    EXPECT_TRUE(r.modificat);
    EXPECT_EQ(server.requests().last().target, "/prod/FCTEL/rest/descarcare?id=77");
    EXPECT_EQ(t->scalar(QStringLiteral("select XMLRASPUNS from DOCIES where IDDOC = %1").arg(idDoc)),
              "<Errors>linia 3</Errors>");
    // Downloading the answer stores its text but leaves status and indexes alone.
    EXPECT_EQ(stare(), "3/42/77/0");
    EXPECT_TRUE(existaFisier("RaspunsDesc_101_FV.zip"));
    EXPECT_TRUE(existaFisier("Zip/semnatura_42.xml"));
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("semnatura_42.xml")));
}

}  // namespace
}  // namespace sales::test
