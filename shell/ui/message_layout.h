#pragma once
// The frame the message window and the yes/no window share.

#include <QList>

class QDialog;
class QLabel;
class QPushButton;

namespace shell {

// Program title and width; the picture left of the text, the buttons at the
// bottom right in the order given.
void AsazaFereastraMesaj(QDialog* fereastra, QLabel* imagine, QLabel* text, const QList<QPushButton*>& butoane);

} // namespace shell
