#include "shell/core/download_file.h"

#include "platform/net/http.h"
#include "platform/net/net_error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace shell {

bool DescarcaFisier(const QString& Url, const QString& Fisier, const QString& caFile)
{
    platform::net::Request r;
    r.url = Url;
    r.userAgent = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    r.timeoutMs = 0;   // a slow but moving transfer goes on; a stalled one ends
    r.caFile = caFile;
    try {
        platform::net::download(r, Fisier);
        return true;
    } catch (const platform::net::NetError&) {
        return false;
    }
}

} // namespace shell
