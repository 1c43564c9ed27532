#pragma once
// The item register's openers of the item card: "&Articol nou", "Cloneaza
// articolul ..." and "&Modifica".

namespace shell { class Services; }

namespace catalog {

class TForm67;

void ConecteazaFisaArticol(TForm67& registru, shell::Services& services);

} // namespace catalog
