#pragma once
// The system's font configuration (fontconfig's files and caches, a few
// milliseconds) loaded on a helper thread while the program builds its
// application object and reads its configuration; the first window with text
// then finds it ready instead of loading it on the way to its first paint.

#include <thread>

namespace app {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the configuration; call before the first text is laid out, else
    // both threads would load it.
    void wait();

private:
    std::thread thread_;
};

} // namespace app
