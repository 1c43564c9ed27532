#pragma once
// One partner as the partner card holds it: its PARTENERI columns, the card's
// state (mode, id, the fiscal code as loaded, the six account ids) and its five
// lists. A cell the user never filled is an empty optional (null).

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace catalog {

// The six default accounts, in this order everywhere (columns, edits, picker codes 111-116).
enum PartnerAccount { ContFurnizor, ContClient, ContEfectPlata, ContEfectIncasare, ContCasaIncasare, ContCasaPlata };
inline constexpr int kPartnerAccounts = 6;
// IDCONTFURNIZOR … IDCONTCASAPLATA.
const char* partnerAccountColumn(int account);

using Cell = std::optional<QString>;

struct PartnerGroupRow {
    std::optional<int> idGrupa;   // IDGRUPAP
    QString denumire;
};

struct PartnerContactRow {
    Cell persoana, functia, telefon, email, rol;   // PERSCONTACT, FUNCTIA, TELEFON, ADRESAEMAIL, ROL
};

struct PartnerBalanceRow {
    std::optional<int> idCont;
    QString cont;   // the account symbol shown
    std::optional<double> soldId, soldIc, rulajPd, rulajPc;
};

struct PartnerBankRow {
    Cell nrCont, swift, agentia, banca, localitatea, judetul, obs;
    std::optional<int> blocat;
};

struct PartnerAddressRow {
    Cell sediu, adresa, judetul, localitatea, tara, codPostal, telefon, persContact, adresaLiv;
};

struct PartnerCard {
    // card state
    int mode = 0;                 // 0 new partner, 1 modify
    int idPartener = 0;
    QString codFiscalIncarcat;    // CODFISC as the register loaded it
    bool dateAduse = false;       // the card was filled by the company lookup: CODBUN "T" on insert
    std::array<int, kPartnerAccounts> idConturi{};
    std::array<QString, kPartnerAccounts> simboluriConturi;   // shown in the account edits

    // PARTENERI columns, as typed (the save trims them)
    QString codFisc, atribut, denumire, den394, regCom, adresa, localitatea, judet, codJudet, codJudetRom, codPostal,
        tara = QStringLiteral("Romania"), codTara = QStringLiteral("RO"), adresaWeb, email, telFix, fax, mobil, smsPhone;
    double nrZilePlata = 0, nrZileIncasare = 0;
    QString instrumentPlata = QStringLiteral("Ordin de plata");
    bool exclusCashFlow = false;
    double discount = 0;
    bool extern_ = false;
    std::optional<bool> platitorTva;   // neither radio chosen: empty
    bool tvaLaIncasare = false, tvaSplit = false;
    double nrZilePenalitati = 0, procentPenContract = 0, procentPenDefault = 0;
    QString contBancar, banca;
    QString tipD394;                   // the D394 type's text; empty when none chosen
    QString impozitProfit, impozitMicro, dataPlatitorTva, stareSocietate;
    bool radiata = false;
    QString incadrare;
    QString codBare;                   // CODBAREPARTENER
    bool persFizica = false;
    int condPlata = 0;                 // position in the delivery conditions, -1 none
    double limitaCredit = 0;
    int tipPartSaft = -1;              // -1: none chosen
    QString codSaft;
    QString observatii;

    std::vector<PartnerGroupRow> grupe;
    std::vector<PartnerContactRow> contacte;
    std::vector<PartnerBalanceRow> solduri;
    std::vector<PartnerBankRow> banci;
    std::vector<PartnerAddressRow> adrese;
};

} // namespace catalog
