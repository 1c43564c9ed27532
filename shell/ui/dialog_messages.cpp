/*
 * Passes each message to one of two windows held by reference, which must outlive this object;
 * everything is set before Execute, which shows it.
 */
#include "shell/ui/dialog_messages.h"
#include "shell/ui/confirm_window.h"
#include "shell/ui/message_window.h"

namespace shell {

void DialogMesaje::eroare(const QString& titlu, const QString& text)
{
    teroare_.text(text);
    teroare_.titlu(titlu);
    teroare_.Execute();
}

bool DialogMesaje::confirma(const QString& titlu, const QString& text, int icoana)
{
    conf_.text(text);
    conf_.titlu(titlu);
    conf_.IndexIcoana = icoana;
    return conf_.Execute();
}

} // namespace shell
