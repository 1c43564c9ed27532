#pragma once
// The sale-price commands of the invoice's goods grid and its "Lista de
// preturi" field, chosen through the price-list picker.

#include "shell/commands/services.h"

class QLineEdit;

namespace sales {

class TForm41;

QLineEdit* campListaPreturi(TForm41& w, shell::Services& s);
void meniuPreturi(TForm41& w);
// The price-list picker's choice into the open invoice.
void inregistreazaAlegereaListei(shell::Services& services);

} // namespace sales
