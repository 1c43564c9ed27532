#pragma once
// The real answerer of shell::Mesaje: the program's Teroare and Tconf.

#include "shell/core/messages.h"

class Teroare;
class Tconf;

namespace shell {

class DialogMesaje : public Mesaje {
public:
    DialogMesaje(Teroare& teroare, Tconf& conf) : teroare_(teroare), conf_(conf) {}
    void eroare(const QString& titlu, const QString& text) override;
    bool confirma(const QString& titlu, const QString& text, int icoana) override;

private:
    Teroare& teroare_;
    Tconf& conf_;
};

} // namespace shell
