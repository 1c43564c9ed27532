#pragma once
// A fiscal printer as the program drives it: a link opened to the printer's
// server, then numbered printer commands whose parameters are text fields.
// What runs behind it (the vendor's automation server, a network bridge, a
// simulator) is the implementation's business; a failure to reach the server
// is an exception, a refused command a non-zero result of RunCommand.

#include <QString>

#include <memory>
#include <stdexcept>

namespace platform::devices {

class FiscalPrinterError : public std::runtime_error {
public:
    explicit FiscalPrinterError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

class FiscalPrinter {
public:
    virtual ~FiscalPrinter() = default;
    // Attaches to the printer's server; throws FiscalPrinterError when it cannot be reached.
    virtual void Connect() = 0;
    // Kept by the server for later openings of the link.
    virtual int SetNetworkAddress(const QString& address, quint16 port) = 0;
    virtual int SetLinkKind(int kind) = 0;
    virtual int OpenConnection() = 0;
    virtual bool IsConnected() = 0;
    // 0 when the printer carried the command out; `answer` holds its reply,
    // fields separated by TAB characters.
    virtual int RunCommand(int command, const QString& data, QString& answer) = 0;
    // Readable text of the last refusal.
    virtual QString LastErrorText() = 0;
    virtual int CloseConnection() = 0;
};

// The printer of a workstation that has no fiscal-printer server: Connect
// always fails, so every command reports the printer missing.
std::unique_ptr<FiscalPrinter> noFiscalPrinter();

}  // namespace platform::devices
