/*
 * Sends GET and POST requests and downloads, with a fresh libcurl handle for each call. prepare()
 * checks the address and sets the options; then perform() gathers the answer in memory, while
 * download() writes it to a QSaveFile, and both wait in performWaiting(). postForm() and
 * postJson() choose a content type and go through post(). An error status comes back as a normal
 * Response, which requireSuccess() turns into a NetError, but download() raises it by itself.
 */
#include "platform/net/http.h"
#include "platform/net/curl_transfer.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace platform::net {

namespace {

struct MemorySink {
    QByteArray* body;
    qint64 max;
    bool tooLarge = false;
};

size_t toMemory(char* data, size_t size, size_t count, void* userp)
{
    auto* s = static_cast<MemorySink*>(userp);
    const size_t n = size * count;
    // A body of exactly max bytes is still accepted: with max 10 and 8 bytes held, a block of 2
    // passes and one of 3 stops the transfer.
    if (s->body->size() + qint64(n) > s->max) {
        s->tooLarge = true;
        // libcurl takes a count other than the block's size as a write error and ends the
        // transfer.
        return 0;
    }
    s->body->append(data, qsizetype(n));
    return n;
}

size_t toFile(char* data, size_t size, size_t count, void* userp)
{
    auto* f = static_cast<QSaveFile*>(userp);
    const size_t n = size * count;
    // A short write, as on a full disk, returns 0 and so fails the transfer.
    return f->write(data, qint64(n)) == qint64(n) ? n : 0;
}

void checkAddress(const Request& r)
{
    const QUrl u(r.url);
    const QString scheme = u.scheme().toLower();
    // Tested first, so that plain http on an httpsOnly request reports Insecure; with the flag
    // off, http passes and ftp fails below as Other.
    if (r.httpsOnly && scheme != QLatin1String("https"))
        throw NetError(NetError::Kind::Insecure,
                       QStringLiteral("Adresa serverului trebuie sa foloseasca o conexiune securizata (https)."));
    if (!u.isValid() || u.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        throw NetError(NetError::Kind::Other, QStringLiteral("Adresa serverului nu este valida."));
}

// Options of every HTTP request.
void prepare(EasyHandle& easy, const Request& r)
{
    checkAddress(r);
    applyConnectionOptions(easy, r.url, r.timeoutMs, r.connectTimeoutMs, r.caFile);
    CURL* h = easy.get();
    const char* protocols = r.httpsOnly ? "https" : "http,https";
    curl().easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
    // Without the same limit on redirects, an https request could be sent on to an http address.
    curl().easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl().easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl().easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl().easy_setopt(h, CURLOPT_USERAGENT, r.userAgent.constData());
    QList<QByteArray> lines;
    for (const auto& [name, value] : r.headers)
        lines << name + ": " + value;
    // libcurl keeps only a pointer to the list, so it has to live as long as the handle.
    if (!lines.isEmpty())
        curl().easy_setopt(h, CURLOPT_HTTPHEADER, easy.list(lines));
}

Response perform(EasyHandle& easy, const Request& r)
{
    Response answer;
    MemorySink sink{&answer.body, r.maxAnswerBytes};
    curl().easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &toMemory);
    curl().easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode code = performWaiting(easy, r.allowUserInput, {});
    // Checked before the code, because an oversized answer also ends in a libcurl error and would
    // otherwise get its text from errorFor().
    if (sink.tooLarge)
        throw NetError(NetError::Kind::TooLarge, QStringLiteral("Raspunsul serverului depaseste marimea admisa."));
    if (code != CURLE_OK)
        throw errorFor(code);
    curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

} // namespace

Response post(const Request& r, const QByteArray& contentType, const QByteArray& body)
{
    Request withType = r;
    withType.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    EasyHandle easy;
    prepare(easy, withType);
    // The explicit size lets a body contain zero bytes, where libcurl would otherwise stop
    // measuring. The body is not copied, so it must outlive perform().
    curl().easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl().easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.constData());
    return perform(easy, withType);
}

Response get(const Request& request)
{
    EasyHandle easy;
    prepare(easy, request);
    curl().easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
    return perform(easy, request);
}

Response postForm(const Request& request, const FormFields& fields)
{
    return post(request, "application/x-www-form-urlencoded", formEncoded(fields));
}

Response postJson(const Request& request, const QByteArray& json)
{
    return post(request, "application/json", json);
}

void requireSuccess(const Response& response)
{
    if (!response.succeeded())
        throw NetError(NetError::Kind::Http,
                       QStringLiteral("Serverul a raspuns cu eroarea HTTP %1.").arg(response.status), response.status);
}

QByteArray formEncoded(const FormFields& fields)
{
    QByteArray out;
    for (const auto& [name, value] : fields) {
        // A first field leaves at least '=' in out, so even an empty one is followed by a
        // separator: (a, 1&2) and (b, empty) give a=1%262&b=.
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

void download(const Request& request, const QString& file, const ProgressHandler& progress)
{
    EasyHandle easy;
    prepare(easy, request);
    CURL* h = easy.get();
    curl().easy_setopt(h, CURLOPT_HTTPGET, 1L);
    // Makes libcurl fail on a status of 400 or more, so that an error page is not saved as the
    // file.
    curl().easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // a transfer that stalls for half a minute ends, however long the whole may take
    curl().easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 30L);
    // large blocks: fewer writes and progress reports on big files
    curl().easy_setopt(h, CURLOPT_BUFFERSIZE, 512L * 1024);

    // Opened before the transfer, so that an unwritable place fails without a connection. A throw
    // further down skips commit(), and the destructor then drops the temporary file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw NetError(NetError::Kind::File,
                       QStringLiteral("Fisierul %1 nu poate fi scris.").arg(QFileInfo(file).fileName()));
    curl().easy_setopt(h, CURLOPT_WRITEFUNCTION, &toFile);
    curl().easy_setopt(h, CURLOPT_WRITEDATA, &out);
    const CURLcode code = performWaiting(easy, request.allowUserInput, progress);
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl().easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        throw NetError(NetError::Kind::Http, QStringLiteral("Serverul a raspuns cu eroarea HTTP %1.").arg(status),
                       status);
    }
    if (code != CURLE_OK)
        throw errorFor(code);
    if (!out.commit())
        throw NetError(NetError::Kind::File,
                       QStringLiteral("Fisierul %1 nu poate fi scris.").arg(QFileInfo(file).fileName()));
}

} // namespace platform::net
