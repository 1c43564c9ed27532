/*
 * Kills the process at the point named in the environment, on the requested passage.
 */
#include "platform/db/kill_point.h"

#include <QByteArray>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace platform::db {

namespace {

struct Target {
    QByteArray name;
    int passage = 1;
    int seen = 0;
};

Target& target()
{
    // The environment is read once, at the first point reached; later changes have no effect.
    static Target t = [] {
        Target r;
        const QByteArray v = qgetenv("KORVANE_KILL_AT");
        const qsizetype hash = v.indexOf('#');
        r.name = hash < 0 ? v : v.left(hash);
        // Text that is not a number gives 0, which never matches, as the count starts at 1.
        if (hash >= 0)
            r.passage = v.mid(hash + 1).toInt();
        return r;
    }();
    return t;
}

} // namespace

void killPoint(const char* name)
{
    Target& t = target();
    if (t.name.isEmpty() || std::strcmp(t.name.constData(), name) != 0)
        return;
    // SIGKILL cannot be caught, so no destructor or exit handler runs.
    if (++t.seen == t.passage)
        ::kill(::getpid(), SIGKILL);
}

} // namespace platform::db
