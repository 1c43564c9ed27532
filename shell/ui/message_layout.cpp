/*
 * Arranges widgets the caller has already created, so each dialog keeps only its own texts and
 * button handlers.
 */
#include "shell/ui/message_layout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

void AsazaFereastraMesaj(QDialog* fereastra, QLabel* imagine, QLabel* text, const QList<QPushButton*>& butoane)
{
    fereastra->setWindowTitle(QStringLiteral("Korvane"));
    fereastra->setMinimumWidth(420);
    auto* top = new QHBoxLayout;
    top->addWidget(imagine);
    top->addWidget(text, 1);
    auto* randButoane = new QHBoxLayout;
    randButoane->addStretch();
    for (QPushButton* b : butoane)
        randButoane->addWidget(b);
    // Nesting the two rows in the dialog's own layout makes the dialog parent and owner of every
    // widget placed in them.
    auto* layout = new QVBoxLayout(fereastra);
    layout->addLayout(top, 1);
    layout->addLayout(randButoane);
}

} // namespace shell
