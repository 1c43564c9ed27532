#include "platform/process/quit.h"

#include <cstdio>
#include <cstdlib>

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
        if (quitAction()) {
            try {
                quitAction()();
            } catch (...) {
            }
        }
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace platform
