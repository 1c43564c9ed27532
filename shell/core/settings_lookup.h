#pragma once
// One-value lookups in the company database: settings (CONSTANTE), text
// templates, printed-form codes, logos, column captions, account ids and the
// server's clock. Each runs one statement on the caller's transaction as it
// stands (nothing is restarted or committed), except the two setting writes.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

namespace platform::db { class Database; class Transaction; }

namespace shell {

// First value of `camp` in `tabela` where `campCheie` equals the key; empty
// when there is no such row. The three names are the caller's own fixed
// names (checked before they reach the statement); the key is a parameter.
// Settings: CautaValoare(db, tr, "constante", "valoare", "denumire", name).
QString CautaValoare(platform::db::Database& db, platform::db::Transaction& tr, const QString& tabela, const QString& camp,
                     const QString& campCheie, const QString& valoareCheie);
QString CautaValoareDupaId(platform::db::Database& db, platform::db::Transaction& tr, const QString& camp, const QString& tabela,
                           const QString& campCheie, int valoareCheie);

// A yes/no setting is on only when its value is exactly "Da".
bool ConstantaDa(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire);

// The setting as an integer, 0 when it has no row; a value that is not a
// number raises the database layer's conversion error.
int ConstantaNumerica(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire);
// Update the value of an existing setting (a missing row stays missing):
// restart tr, update, commit retaining; on an error roll back and report
// nothing to the user. Returns whether the value was saved.
bool SalveazaConstantaNumerica(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire, int valoare);
bool SalveazaConstantaText(platform::db::Database& db, platform::db::Transaction& tr, const QString& denumire, const QString& valoare);

// RAPORT.TEXT of the template named denMacheta, empty when none.
QString TextMacheta(platform::db::Database& db, platform::db::Transaction& tr, const QString& denMacheta);
// " " + RAPORT.TEXT of that id (a single blank when none).
QString TextRaport(platform::db::Database& db, platform::db::Transaction& tr, int idRaport);
// " " + COD + " " + REVIZIE of the printed form (two blanks when none).
QString CodRevizieFormular(platform::db::Database& db, platform::db::Transaction& tr, int idFormular);

// The picture bytes of the company logo (SIGLA) and of an invoice logo
// (SIGLAFACT); empty when there is no row.
QByteArray SiglaSocietate(platform::db::Database& db, platform::db::Transaction& tr);
QByteArray SiglaFactura(platform::db::Database& db, platform::db::Transaction& tr, int idSigla);

struct DataOra {
    QDate data;
    QTime ora;
};
// The database server's date and time (not the workstation's).
DataOra DataOraServer(platform::db::Database& db, platform::db::Transaction& tr);

// The user's caption of a configurable grid column; empty when none, and on
// any error.
QString CitesteAtribut(platform::db::Database& db, platform::db::Transaction& tr, const QString& coloana, const QString& modul);

// NCONT.IDCONT of the account symbol, 0 when there is none.
int IdContDupaSimbol(platform::db::Database& db, platform::db::Transaction& tr, const QString& denCont);

} // namespace shell
