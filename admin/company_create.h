#pragma once
// A new company: its business and documents databases copied from the
// templates, its rows in the users database, its company data, its first
// month with the national chart of accounts, the calendar of the year, and
// the switch of the working context to it.
//
// The company is written down in FIRME_IN_CREARE first, its databases are
// built under temporary names and renamed once complete, and only then does it
// get its FIRMENEW row: a creation stopped at any instant leaves no company
// that can be chosen, and the next creation finishes or removes it.

#include "shell/core/company_choice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace admin {

// The fields of the new-company window.
struct DateSocietateNoua {
    QString denumire;
    int an = 2025;
    int indexLuna = 0;                 // 0 = January
    QString atribut, codFiscal, nrRegCom, administrator;
    double capital = 0.0;
    QString codCaen;                   // the chosen activity code; empty: none chosen
    QString adresa, localitate, judet;
    QString cont, banca, locBanca;
    QString telefon, fax, mobil, email, site;
    QString numeDeclarant, prenumeDeclarant, functieDeclarant;
    QString casaSanatate;
    double ziPlata = 0.0;
    QString dirGeneral, dirEconomic, dirTehnic, dirComercial, dirProductie;
    std::array<QString, 6> conturi, banci;
    QString folder;                    // receives the two database files
    QString fisierServer, fisierDocumente, folderLocal;
    QString formaOrganizare = QStringLiteral("SocietateCuRaspundereLimitata");
    QString formaJuridica = QStringLiteral("PersoanaJuridica");
    bool platitorTva = false, tvaLaIncasare = false;
};

// Upper case, every space removed.
QString EliminSpatii(const QString& text);

struct NumePropuse {
    QString fisierServer, folderLocal, fisierDocumente;
};
// File and folder names proposed from the company name; empty name: nothing.
std::optional<NumePropuse> PropuneNume(const QString& denumire);

// File names of the two templates in the template folder.
extern const QString kSablonServer;      // "SERVER.FDB"
extern const QString kSablonDocumente;   // "documente.FDB"

// Builds the template databases in `folder` from the structure steps where
// they are missing, and brings existing ones up to date.
void PregatesteSabloane(const QString& folder, const platform::db::Credentials& credentiale = {});

// Finishes the creations a stopped run left in the users database: registers
// those whose databases were complete, removes the others with their files.
void TerminaCreariIntrerupte(platform::db::Database& useri);

class CreareSocietate {
public:
    explicit CreareSocietate(shell::AlegereSocietate& alegere);

    std::function<void(const QString&)> jurnal;
    std::function<void()> proceseazaEvenimente;
    // Runs once the user has confirmed, before anything is written.
    std::function<void()> confirmat;

    // The first failing check: its focus control (may be empty) after its
    // message was shown; nullopt when everything is filled in.
    std::optional<QString> Valideaza(const DateSocietateNoua& d);

    // The whole action: checks, confirmation, creation. True when the company
    // exists and is the working company.
    bool Executa(const DateSocietateNoua& d);

    int IdFirmaNoua = 0, IdLunaNoua = 0;
    QString CaleServer, CaleDocumente;

private:
    void log(const QString& linie);
    bool construieste(const DateSocietateNoua& d, const QString& server, const QString& documente);

    shell::AlegereSocietate& a_;
};

} // namespace admin

namespace admin {

struct SocietateDemo {
    int idFirma = 0;
    QStringList mesaje;   // of the creation; empty when the company existed
};

// The demo installation's company: created in <folder>/date with the current
// month when the users database has no company yet (an interrupted creation is
// finished or started again). Throws DbError when the creation fails.
SocietateDemo CreeazaSocietateDemo(const QString& folderInstalare, const QString& caleUseri);

} // namespace admin
