/*
 * Turns a termination signal into a byte on a pipe, so the quit work runs as ordinary event-loop
 * code instead of inside a signal handler. The second function needs the application object,
 * because the notifier is parented to it.
 */
#include "platform/process/termination_signals.h"
#include "platform/process/quit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

int selfPipe[2] = {-1, -1};

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

void blockTerminationSignals()
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void quitOnTerminationSignals()
{
    // A read end that is already open means an earlier call did the set-up.
    if (selfPipe[0] >= 0)
        return;
    if (::pipe2(selfPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    blockTerminationSignals();
    auto* notifier = new QSocketNotifier(selfPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // The byte stays unread in the pipe, so an enabled notifier would fire again if the quit
        // action ran an event loop.
        notifier->setEnabled(false);
        quitNow();
    });
    // One thread takes the signals, so none interrupts a database engine thread
    // in the middle of its waits (that left the quit's detaches spinning).
    std::thread([] {
        // sigwait needs these signals blocked; this thread inherited that mask from its creator.
        const sigset_t set = terminationSignals();
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0)
                continue;
            const char byte = static_cast<char>(sig);
            [[maybe_unused]] const ssize_t n = ::write(selfPipe[1], &byte, 1);
        }
    }).detach();
}

} // namespace platform
