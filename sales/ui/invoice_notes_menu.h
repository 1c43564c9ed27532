#pragma once
// The register's commands on the journal notes of the selected invoices, and
// what the register's other follow-up commands share: the selected invoices
// and a progress bar over them.

#include "shell/commands/services.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QProgressDialog;

namespace sales {

class TForm51;

// "Genereaza notele contabile ...", "Sterge notele contabile generate ..." and
// "Valideaza gestiunea si pretul de inregistrare ..." on the register's menu.
void adaugaComenziNote(TForm51& w, shell::Services& s, QMenu* meniu);

// The ids of the invoices selected in the register, in the grid's order.
QList<int> facturiSelectate(const TForm51& w);

// A progress bar over `n` invoices, shown from the first one done until it goes.
class ProgresFacturi {
public:
    ProgresFacturi(TForm51& w, int n);
    ~ProgresFacturi();
    // After invoice `i`: the bar moves and the window repaints.
    void operator()(int i);

private:
    TForm51& w_;
    int n_;
    std::unique_ptr<QProgressDialog> bara_;
};

} // namespace sales
