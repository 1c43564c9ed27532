/*
 * Runs a libcurl transfer and waits for it, handling the caller's events meanwhile if its thread
 * has an event dispatcher. An EasyHandle owns the handle and its lists, applyConnectionOptions()
 * sets it up, and performWaiting() carries out the transfer, on a worker thread in the case with
 * events. Progress goes from libcurl through onProgress() into a Watch shared by both threads, and
 * a refusal by the handler comes back as its cancel flag. errorFor() turns a failed code into a
 * NetError.
 */
#include "platform/net/curl_transfer.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <thread>

namespace platform::net {

namespace {

bool isLoopback(const QString& host)
{
    const QString h = host.toLower();
    return h == QLatin1String("localhost") || h.startsWith(QLatin1String("127.")) || h == QLatin1String("::1") ||
           h == QLatin1String("[::1]");
}

// Progress shared between the transfer's thread and the waiting one.
struct Watch {
    std::atomic<qint64> received{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> posted{false};
    std::atomic<qint64> lastReportMs{0};
    QElapsedTimer clock;
    const ProgressHandler* handler = nullptr;
    QObject* receiver = nullptr;   // null: call the handler right away (same thread)

    Progress snapshot() const
    {
        Progress p;
        p.received = received;
        p.total = total;
        p.elapsedSeconds = clock.elapsed() / 1000.0;
        // The average since the start, not the current speed; zero before the clock has moved.
        p.bytesPerSecond = p.elapsedSeconds > 0 ? p.received / p.elapsedSeconds : 0;
        return p;
    }

    // Needs a non-empty handler. A false from it just sets the flag; a running transfer stops when
    // onProgress() next sees it.
    void report()
    {
        if (!(*handler)(snapshot()))
            cancel = true;
    }
};

// libcurl calls this in the thread that runs the transfer; a result other than 0 makes it abort.
int onProgress(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* w = static_cast<Watch*>(clientp);
    // Upload counts are used while there is an upload size and no download size yet.
    const bool upload = ultotal > 0 && dltotal == 0;
    const qint64 now = upload ? ulnow : dlnow;
    const bool moved = now != w->received;
    w->received = now;
    w->total = upload ? ultotal : dltotal;
    if (w->cancel)
        return 1;
    // a stalled transfer still reports now and then, so that a cancel gets through
    const qint64 ms = w->clock.elapsed();
    // Changed counts are passed on at once. Without a change, a report at 1000 ms is followed by
    // the next no earlier than 1250 ms.
    if (!w->handler || !*w->handler || (!moved && ms - w->lastReportMs < 250))
        return 0;
    w->lastReportMs = ms;
    if (!w->receiver) {
        w->report();
    } else if (!w->posted.exchange(true)) {
        // one report waits at a time; it reads the newest counts when it runs
        QMetaObject::invokeMethod(
            w->receiver,
            [w] {
                // Cleared before the handler runs, so counts that change meanwhile can queue
                // another report.
                w->posted = false;
                w->report();
            },
            Qt::QueuedConnection);
    }
    return w->cancel ? 1 : 0;
}

} // namespace

EasyHandle::EasyHandle()
{
    h_ = curl().easy_init();
    if (!h_)
        throw NetError(NetError::Kind::Other, QStringLiteral("Biblioteca de comunicatie nu a putut fi pornita."));
    curl().easy_setopt(h_, CURLOPT_ERRORBUFFER, error_);
    // Keeps libcurl from using signals, which matters because transfers may run on a worker
    // thread.
    curl().easy_setopt(h_, CURLOPT_NOSIGNAL, 1L);
}

// The handle goes first because it may still point to the lists, which libcurl does not copy.
EasyHandle::~EasyHandle()
{
    curl().easy_cleanup(h_);
    for (curl_slist* l : lists_)
        curl().slist_free_all(l);
}

// The EasyHandle keeps the list until its destruction, so the caller must not free it. No items
// give a null list.
curl_slist* EasyHandle::list(const QList<QByteArray>& items)
{
    curl_slist* l = nullptr;
    for (const QByteArray& i : items)
        l = curl().slist_append(l, i.constData());
    lists_.push_back(l);
    return l;
}

void applyConnectionOptions(EasyHandle& easy, const QString& url, int timeoutMs, int connectTimeoutMs,
                            const QString& caFile)
{
    CURL* h = easy.get();
    curl().easy_setopt(h, CURLOPT_URL, url.toUtf8().constData());
    curl().easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl().easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
    // Sets the lowest version accepted, not a fixed one.
    curl().easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl().easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The 2 requires the certificate to match the host name.
    curl().easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl().easy_setopt(h, CURLOPT_CAINFO, caFile.toLocal8Bit().constData());
    if (isLoopback(QUrl(url).host()))
        curl().easy_setopt(h, CURLOPT_PROXY, "");
}

CURLcode performWaiting(EasyHandle& easy, bool allowUserInput, const ProgressHandler& progress)
{
    Watch watch;
    watch.clock.start();
    watch.handler = &progress;
    curl().easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl().easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &watch);
    curl().easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);

    CURLcode code = CURLE_OK;
    if (!QAbstractEventDispatcher::instance(QThread::currentThread())) {
        code = curl().easy_perform(easy.get());
    } else {
        // Declared after watch and so destroyed first, which drops reports still queued for it
        // before the Watch they point to is gone.
        QEventLoop loop;
        watch.receiver = &loop;
        std::thread worker([&] {
            code = curl().easy_perform(easy.get());
            // Queued, so a quit sent before exec() starts is kept until the loop runs.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec(allowUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        // After the join the worker no longer touches code or watch, so both can be used here.
        worker.join();
        watch.receiver = nullptr;
    }
    if (code == CURLE_OK && progress)
        watch.report();   // the last count, whatever the reports skipped
    if (code == CURLE_OK && watch.cancel)
        return CURLE_ABORTED_BY_CALLBACK;   // stopped as the last block came in: still a stop
    return code;
}

// Meant for a failed transfer: CURLE_OK would fall to the default and read as a failure. The
// messages end in the curl number, such as " (cod 28)" for a timeout, except for a cancel.
NetError errorFor(CURLcode code)
{
    using K = NetError::Kind;
    const QString cod = QStringLiteral(" (cod %1)").arg(int(code));
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return NetError(K::Offline, QStringLiteral("Serverul nu a putut fi gasit. Verificati conexiunea la internet.") + cod);
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return NetError(K::Connection, QStringLiteral("Conexiunea cu serverul nu a putut fi realizata sau a fost intrerupta.") + cod);
    case CURLE_OPERATION_TIMEDOUT:
        return NetError(K::Timeout, QStringLiteral("Serverul nu a raspuns in timpul stabilit.") + cod);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
        return NetError(K::Tls, QStringLiteral("Conexiunea securizata cu serverul a esuat (certificatul serverului nu a putut fi verificat).") + cod);
    case CURLE_ABORTED_BY_CALLBACK:
        return NetError(K::Cancelled, QStringLiteral("Transferul a fost oprit."));
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
        return NetError(K::File, QStringLiteral("Datele primite nu au putut fi scrise.") + cod);
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return NetError(K::Other, QStringLiteral("Adresa serverului nu este valida.") + cod);
    case CURLE_LOGIN_DENIED:
        return NetError(K::Mail, QStringLiteral("Serverul a refuzat autentificarea.") + cod);
    default:
        return NetError(K::Other, QStringLiteral("Comunicatia cu serverul a esuat.") + cod);
    }
}

} // namespace platform::net
