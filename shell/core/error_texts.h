#pragma once
// Database errors as Romanian messages, by Firebird status code.

#include <QString>
#include <exception>

namespace shell {

// family 1: the known text followed directly by the server's message;
// for other codes the server's message alone.
QString MesajEroareBD(const std::exception& e);
// family 2: the known text, "Mesaj original returnat de server:" and the
// server's message; for other codes "Eroare Server cod - " and the code.
QString MesajEroareServer(const std::exception& e);

} // namespace shell
