/*
 * Lets receipt code run without a device. Tests set the public fields first, pass the object as a
 * FiscalPrinter and then read back what was sent. The two power flags decide whether Connect
 * throws or OpenConnection returns 1, and the answer map decides how RunCommand ends for each
 * command number.
 */
#pragma once
// A fiscal printer for tests: answers each command number as told (carry it
// out, refuse it with a text, or fail at the server) and keeps what it got.

#include "platform/devices/fiscal_printer.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace sales::test {

class FiscalPrinterSimulator : public platform::devices::FiscalPrinter {
public:
    enum class Raspuns { Executa, Refuza, Exceptie };

    void Connect() override {
        if (!serverPornit) throw platform::devices::FiscalPrinterError(QStringLiteral("server oprit"));
    }
    int SetNetworkAddress(const QString& a, quint16 p) override {
        adresa = a;
        port = p;
        return 0;
    }
    int SetLinkKind(int k) override {
        felLegatura = k;
        return 0;
    }
    int OpenConnection() override {
        deschis = imprimantaPornita;
        return deschis ? 0 : 1;
    }
    bool IsConnected() override { return deschis; }
    int RunCommand(int comanda, const QString& date, QString& raspuns) override {
        // Kept before the answer is chosen, so refused and failing commands are in the list too.
        trimise << qMakePair(comanda, date);
        // A number that is not in the map is carried out, so tests name only the commands that go
        // wrong.
        switch (raspunsuri.value(comanda, Raspuns::Executa)) {
        case Raspuns::Exceptie: throw platform::devices::FiscalPrinterError(QStringLiteral("eroare COM la %1").arg(comanda));
        case Raspuns::Refuza:
            ultimaEroare = QStringLiteral("Comanda %1 refuzata").arg(comanda);
            return 1;
        case Raspuns::Executa: break;
        }
        // Only 48 answers with a receipt number, in the third field. After a refusal the reply is
        // left untouched.
        raspuns = comanda == 48 ? raspuns48 : QStringLiteral("0\t");
        return 0;
    }
    QString LastErrorText() override { return ultimaEroare; }
    int CloseConnection() override {
        deschis = false;
        ++inchideri;
        return 0;
    }

    QList<int> comenzi() const {
        QList<int> c;
        for (const auto& t : trimise) c << t.first;
        return c;
    }

    bool serverPornit = true, imprimantaPornita = true, deschis = false;
    QMap<int, Raspuns> raspunsuri;
    QString raspuns48 = QStringLiteral("0\t\t1234\t");
    QList<QPair<int, QString>> trimise;
    QString adresa, ultimaEroare;
    int port = 0, felLegatura = 0, inchideri = 0;
};

}  // namespace sales::test
