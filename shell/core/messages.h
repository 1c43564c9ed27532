#pragma once
// The program's own message and confirmation windows, behind one interface:
// real dialogs (Teroare, Tconf) in the program, a scripted answerer in tests.

#include <QString>

namespace shell {

class Mesaje {
public:
    virtual ~Mesaje() = default;
    // Teroare: text, title, show modally.
    virtual void eroare(const QString& titlu, const QString& text) = 0;
    // Tconf: the question with picture `icoana` (0..5); true for "&Da".
    virtual bool confirma(const QString& titlu, const QString& text, int icoana = 0) = 0;
};

// The question before a window that holds unsaved edits closes; true to close it.
inline bool confirmaRenuntarea(Mesaje& mesaje, const QString& titlu)
{
    return mesaje.confirma(titlu, QStringLiteral("Sigur renuntati la modificarile nesalvate ? "), 3);
}

} // namespace shell
