#include "platform/devices/fiscal_printer.h"

namespace platform::devices {

namespace {

class NoFiscalPrinter : public FiscalPrinter {
public:
    void Connect() override { throw FiscalPrinterError(QStringLiteral("Serverul casei de marcat nu este instalat")); }
    int SetNetworkAddress(const QString&, quint16) override { return -1; }
    int SetLinkKind(int) override { return -1; }
    int OpenConnection() override { return -1; }
    bool IsConnected() override { return false; }
    int RunCommand(int, const QString&, QString& answer) override {
        // Emptied so that the caller cannot take an earlier reply for this command's.
        answer.clear();
        return -1;
    }
    QString LastErrorText() override { return QStringLiteral("Serverul casei de marcat nu este instalat"); }
    // Closing reports success, so cleanup code can run although nothing was opened.
    int CloseConnection() override { return 0; }
};

}  // namespace

std::unique_ptr<FiscalPrinter> noFiscalPrinter() { return std::make_unique<NoFiscalPrinter>(); }

}  // namespace platform::devices
