// The network layer against libcurl used directly, over servers on 127.0.0.1:
// a 100 MB download with its progress shown and the event loop running (goal
// within 1.1x of curl_easy_perform, the longest event-loop stall under 50 ms),
// and a message with a 10 MB attachment over SMTP (goal within 1.2x).
#include "platform/net/http.h"
#include "platform/net/smtp.h"
#include "platform/net/testing/local_http_server.h"
#include "platform/net/testing/smtp_sink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <cstdio>

namespace {

// Compares downloads and mail sent through the network layer with the same transfers made by plain
// libcurl calls. Both sides of a pair talk to one local server, started on first use and kept
// until the program ends, and share a temporary directory for the files they read or write.
// Addresses, ports and the attachment are prepared ahead of the measured loops, so only the
// transfers are timed. The download through the layer also records how long the waiting thread
// went without serving its timer.
constexpr qint64 kDownloadBytes = 100LL * 1024 * 1024;
constexpr qint64 kAttachmentBytes = 10LL * 1024 * 1024;

platform::net::testing::LocalHttpServer& httpServer()
{
    static platform::net::testing::LocalHttpServer server;
    static bool routed = false;
    // The route is added once, though both download benchmarks call this function.
    if (!routed) {
        server.route("/mare", platform::net::testing::Reply{200, {}, {}, kDownloadBytes});
        routed = true;
    }
    return server;
}

platform::net::testing::SmtpSink& smtpSink()
{
    static platform::net::testing::SmtpSink sink({false, false, QStringLiteral("u"), QStringLiteral("p"), {}});
    return sink;
}

QTemporaryDir& work()
{
    static QTemporaryDir dir;
    return dir;
}

// Writes the file on the first call and returns the same path afterwards. Both mail benchmarks
// call it before their loops, so making the file is not timed.
QString attachment()
{
    const QString path = work().filePath(QStringLiteral("anexa.bin"));
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, '\0');
        // Gives the block a pattern that repeats every 251 bytes: index 1 gives 31, index 8 gives
        // 248, index 9 gives 279 % 251 = 28. The largest product, 1048575 * 31, still fits an int.
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 31 % 251);
        // 10485760 / 1048576 = 10 blocks. The file is closed by the QFile destructor at the end of
        // this scope, before a reader gets the path.
        for (int i = 0; i < kAttachmentBytes / block.size(); ++i)
            f.write(block);
    }
    return path;
}

// libcurl calls this with size 1, so the item count returned by fwrite is also the byte count.
// Returning fewer bytes than were offered makes libcurl abort the transfer with an error.
size_t toFile(char* data, size_t size, size_t count, void* f)
{
    return std::fwrite(data, size, count, static_cast<FILE*>(f));
}

void CurlDownload(benchmark::State& state)
{
    const QByteArray url = httpServer().url(QStringLiteral("/mare")).toUtf8();
    const QByteArray file = work().filePath(QStringLiteral("curl.bin")).toLocal8Bit();
    for (auto _ : state) {
        FILE* f = std::fopen(file.constData(), "wb");
        CURL* h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        // An empty proxy string turns proxies off even when the environment names one, so the
        // request goes straight to the local server.
        curl_easy_setopt(h, CURLOPT_PROXY, "");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &toFile);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, f);
        if (curl_easy_perform(h) != CURLE_OK)
            state.SkipWithError("curl_easy_perform");
        curl_easy_cleanup(h);
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * kDownloadBytes);
}

void NetDownload(benchmark::State& state)
{
    platform::net::Request r;
    r.url = httpServer().url(QStringLiteral("/mare"));
    const QString file = work().filePath(QStringLiteral("net.bin"));
    // Declared outside the loop, so the counter reports the worst gap of the whole run and not of
    // the last pass.
    double longestStall = 0;
    for (auto _ : state) {
        // a 5 ms timer on the waiting thread: the widest gap between its ticks is the stall
        QElapsedTimer since;
        // restart returns the milliseconds since the last start and sets the clock to zero. If
        // ticks come at 5 and 23 ms, the gaps are 5 and 18, and 18 is kept. A smooth run therefore
        // shows about 5, the timer's own interval, and not 0.
        since.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, double(since.restart()));
        });
        tick.start(5);
        qint64 shown = 0;
        // Ticks are delivered only while this thread runs its event loop, so the figure depends on
        // the download doing that as it waits. The callback keeps the last count reported, and the
        // pass is marked as failed unless it ends at 104857600.
        platform::net::download(r, file, [&](const platform::net::Progress& p) {
            shown = p.received;
            return true;
        });
        tick.stop();
        if (shown != kDownloadBytes)
            state.SkipWithError("progress did not reach the end");
    }
    state.SetBytesProcessed(state.iterations() * kDownloadBytes);
    state.counters["longest_stall_ms"] = longestStall;
}

size_t fromFile(char* buffer, size_t size, size_t count, void* f)
{
    return std::fread(buffer, size, count, static_cast<FILE*>(f));
}

void CurlSmtp(benchmark::State& state)
{
    // libcurl takes the path part of an smtp address as the host name it announces in its
    // greeting.
    const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1/localhost").arg(smtpSink().port()).toUtf8();
    const QByteArray path = attachment().toLocal8Bit();
    for (auto _ : state) {
        CURL* h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, "<a@firma.ro>");
        curl_slist* rcpt = curl_slist_append(nullptr, "<b@client.ro>");
        // libcurl keeps a pointer to this list and does not copy it, so the list must outlive
        // curl_easy_perform. The same holds for the headers, and they are freed after the
        // transfer.
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
        curl_slist* headers = curl_slist_append(nullptr, "Subject: anexa");
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        curl_mime* mime = curl_mime_init(h);
        curl_mimepart* text = curl_mime_addpart(mime);
        curl_mime_data(text, "text", CURL_ZERO_TERMINATED);
        curl_mimepart* file = curl_mime_addpart(mime);
        curl_mime_filedata(file, path.constData());
        // Base64 turns 3 bytes into 4, so the 10 MB file travels as at least 13.3 MB. The reported
        // rate counts the 10 MB before encoding, on both sides.
        curl_mime_encoder(file, "base64");
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime);
        if (curl_easy_perform(h) != CURLE_OK)
            state.SkipWithError("curl_easy_perform");
        curl_mime_free(mime);
        curl_slist_free_all(rcpt);
        curl_slist_free_all(headers);
        curl_easy_cleanup(h);
    }
    state.SetBytesProcessed(state.iterations() * kAttachmentBytes);
}

void NetSmtp(benchmark::State& state)
{
    platform::net::SmtpAccount a;
    a.server = QStringLiteral("127.0.0.1");
    a.port = smtpSink().port();
    // No login and no encryption, as on the libcurl side, which sets neither a user nor TLS.
    a.authenticate = false;
    a.security = platform::net::SmtpSecurity::None;
    platform::net::MailMessage m;
    m.from = QStringLiteral("a@firma.ro");
    m.to = {QStringLiteral("b@client.ro")};
    m.subject = QStringLiteral("anexa");
    m.text = QStringLiteral("text");
    m.attachments = {{attachment(), {}, {}}};
    for (auto _ : state)
        platform::net::sendMail(a, m);
    state.SetBytesProcessed(state.iterations() * kAttachmentBytes);
}

} // namespace

// Wall time is used because much of a transfer is spent waiting for the socket, which the thread's
// CPU time leaves out.
BENCHMARK(CurlDownload)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(NetDownload)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(CurlSmtp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(NetSmtp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must run while no other thread uses libcurl. The servers start later, on first use inside a
    // benchmark.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
