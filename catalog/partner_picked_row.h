#pragma once
// What a partner choice hands to the caller's mode (shell pickers, "TForm68"):
//
//   every PARTENERI column by its name (IDPARTENER, DENUMIRE, CODFISC, ATRIBUT,
//     REGISTRUCOMERTULUI, ADRESA, JUDET, LOCALITATEA, CODPOSTAL, CODJUDET,
//     CODJUDETROM, CODTARA, TARA, ADRESAEMAIL, TELFIX, MOBIL, FAX, PERS1,
//     PERSFIZICA, ISEXTERN, NRZILEPLATA, NRZILEINCASARE, TIPPARTINT,
//     TVALAINCASARE, DISCOUNT, INSTRUMENTPLATA, the IDCONT… accounts and the
//     rest), as stored: PickedRow::text() trims, value() gives it untouched and
//     null for NULL;
//   CONTFURNIZOR, CONTCLIENT, CONTPLATA (of IDCONTCASAPLATA), CONTEFECTPLATA,
//     CONTEFECTINCASARE: the symbol (DENCONT of the master chart) of each
//     account, absent when its id is 0;
//   PBCONT.NRCONT, PBCONT.BANCA, PBCONT.AGENTIA, PBCONT.LOCALITATEA,
//     PBCONT.JUDETUL, PBCONT.SWIFT, PBCONT.BLOCAT, PBCONT.ID: the bank account
//     current in the register when it is one of this partner's, else the
//     partner's first; read again at the choice; absent when it has none;
//   SEDIIPART.ADRESALIV: its first branch's delivery address, absent when none;
//   PERSCONTACTPART.PERSCONTACT, .FUNCTIA, .TELEFON, .ADRESAEMAIL, .ROL: its
//     first contact person, absent when none.

#include "platform/db/transaction.h"
#include "shell/commands/pickers.h"

namespace catalog {

// The chosen partner's row; `idContBancar` is the bank account current in the
// register (0 when none). An empty row when the partner no longer exists.
shell::PickedRow partnerPickedRow(platform::db::Transaction& tr, int idPartener, int idContBancar);

} // namespace catalog
