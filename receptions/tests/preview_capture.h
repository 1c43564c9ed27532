#pragma once
// While it lives: the report modules on the services, and instead of the
// preview window the page count and title of every report that reaches it.

#include "shell/commands/services.h"
#include "shell/reports/report_module_set.h"
#include "shell/reports/report_modules.h"
#include "shell/ui/grid_lists.h"
#include "shell/ui/print_preview_window.h"

#include <QStringList>

namespace receptions::test {

class PreviewCapture {
public:
    explicit PreviewCapture(shell::Services& s)
        : services_(s), modules_(shell::CreeazaModuleRapoarte()), previous_(shell::ArataPrevizualizarea())
    {
        s.setReports(modules_.get());
        shell::ArataPrevizualizarea() = [this](shell::TForm56& f) {
            seen << QString::number(f.Pagini().pageCount()) + u' ' + f.Pagini().title();
        };
    }
    ~PreviewCapture()
    {
        shell::ArataPrevizualizarea() = previous_;
        services_.setReports(nullptr);
    }
    PreviewCapture(const PreviewCapture&) = delete;
    PreviewCapture& operator=(const PreviewCapture&) = delete;

    QStringList seen;

private:
    shell::Services& services_;
    std::unique_ptr<shell::ModuleRapoarte> modules_;
    std::function<void(shell::TForm56&)> previous_;
};

} // namespace receptions::test
