#include "platform/process/quit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

namespace platform {

namespace {

std::function<void()>& quitAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace

void setQuitAction(std::function<void()> action)
{
    quitAction() = std::move(action);
}

void quitNow()
{
    static bool quitting = false;
    // a second request (a signal during the first quit) must not run the action twice
    if (!quitting) {
        quitting = true;
        // the quit action ends with detaches inside the database engine; should one of
        // them never return, the process still ends (the data work comes before them)
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::fputs("korvane: the session end did not finish in 10 s; ending now\n", stderr);
            std::fflush(nullptr);
            std::_Exit(0);
        }).detach();
        if (quitAction()) {
            try {
                quitAction()();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "korvane: session end: %s\n", e.what());
            } catch (...) {
                std::fputs("korvane: session end failed\n", stderr);
            }
        }
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace platform
