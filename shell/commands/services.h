#pragma once
// Services: the one object start-up makes and passes by reference to every area
// and window: the data module, the working context, the messages, the file
// dialogs, the rights check, the company choice, the command registry and the
// report modules. Areas also hang their own work on the main window here (steps
// of its show sequence, timers), so that the shell names no area.

#include "shell/core/company_choice.h"
#include "shell/core/data_module.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/login.h"
#include "shell/core/messages.h"
#include "shell/core/working_context.h"
#include "shell/commands/pickers.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class QTimer;

namespace shell {

class CommandRegistry;
struct ModuleRapoarte;

class Services {
public:
    // Everything passed in outlives the services.
    Services(WorkingContext& context, Tg& tg, Mesaje& messages, FileDialogs& files);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    WorkingContext& context() { return context_; }
    Tg& tg() { return tg_; }
    Mesaje& messages() { return messages_; }
    FileDialogs& files() { return files_; }
    AlegereSocietate& companyChoice() { return companyChoice_; }

    // The rights check of every command: VerificaDrept for the logged-in user,
    // unless a test replaces it.
    bool hasRight(int operation);
    void setRightsCheck(std::function<bool(int operation)> check);

    // The registry made over these services; it attaches itself when it is built.
    CommandRegistry& commands();
    void attachCommands(CommandRegistry* registry) { commands_ = registry; }
    void detachCommands(CommandRegistry* registry)
    {
        if (commands_ == registry)
            commands_ = nullptr;
    }

    // The pickers of every area by name (see pickers.h).
    Pickers& pickers() { return pickers_; }

    // The report modules made at start-up; null before.
    ModuleRapoarte* reports() const { return reports_; }
    void setReports(ModuleRapoarte* reports) { reports_ = reports; }

    // The login's forced password change, given by the area that owns the operator
    // window; true when a new password was saved.
    void setPasswordChange(std::function<bool(const DateUtilizator&)> change) { passwordChange_ = std::move(change); }
    bool canChangePassword() const { return static_cast<bool>(passwordChange_); }
    bool changePassword(const DateUtilizator& user) { return passwordChange_ && passwordChange_(user); }

    // A step of the main window's show sequence, run (in the order added) once the
    // company database is connected.
    void addShowStep(std::function<void()> step) { showSteps_.push_back(std::move(step)); }
    void runShowSteps();
    // A timer the main window's show starts; its first error stops it for the rest
    // of the run, without a message.
    void addTimer(int intervalMs, std::function<void()> tick);
    void startTimers();

    // State an area keeps for the whole run: one object per type, made on first use.
    template <typename T>
    T& state()
    {
        std::shared_ptr<void>& p = state_[std::type_index(typeid(T))];
        if (!p)
            p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }

private:
    struct Timer {
        int intervalMs;
        std::function<void()> tick;
        std::unique_ptr<QTimer> timer;
    };

    WorkingContext& context_;
    Tg& tg_;
    Mesaje& messages_;
    FileDialogs& files_;
    AlegereSocietate companyChoice_;
    std::function<bool(int)> rights_;
    CommandRegistry* commands_ = nullptr;
    Pickers pickers_;
    ModuleRapoarte* reports_ = nullptr;
    std::function<bool(const DateUtilizator&)> passwordChange_;
    std::vector<std::function<void()>> showSteps_;
    std::vector<Timer> timers_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
};

} // namespace shell
