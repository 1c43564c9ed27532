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

// What is wrong with a database that could not be opened or created; the
// server says "I/O error" alike for most of them, so a file of this machine
// is looked at as well.
enum class ProblemaBD { Lipsa, Folder, NuEsteBazaDeDate, Deteriorata, FaraAcces, NuPotCrea, Alta };
// `cale` is the path that was tried; empty: the file the server's message names.
ProblemaBD ProblemaBazeiDeDate(const std::exception& e, const QString& cale = {});
// The problem told in Romanian, naming the file; Alta gives MesajEroareBD.
QString MesajProblemaBD(const std::exception& e, const QString& cale = {});
// A structure step that failed on the database at `cale` (a damaged file is
// told as MesajProblemaBD tells it).
QString MesajStructuraNeactualizata(const QString& cale, const std::exception& e);

} // namespace shell
