/*
 * Checks a partner card, then writes it and its lists to the database as a new or changed partner.
 * Control runs in a fixed order: field checks, row checks, search for duplicates, confirmation,
 * and only then the write, which relies on those checks because it reads optional values without
 * testing them. The partner row is inserted or updated in place, while its list tables are emptied
 * for that partner and filled again from the card. A mode of 0 means a new partner, any other
 * value a change.
 */
#include "catalog/partner_save.h"
#include "catalog/partner_lists.h"

#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QDate>
#include <QTime>
#include <functional>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Parteneri");
const QString kTitluNou = QStringLiteral("Partener nou");

// text is what the user sees; focus names the control to return to and stays empty where there is
// none to point at.
struct Refusal {
    QString text, focus;
};

// No trimming here, so a cell holding only blanks counts as filled, unlike the card's own fields,
// which are trimmed before the test.
bool has(const Cell& c) { return c && !c->isEmpty(); }

// The checks of the partner's own fields, in the card's order.
std::optional<Refusal> fieldProblem(const PartnerCard& c)
{
    const auto empty = [](const QString& s) { return s.trimmed().isEmpty(); };
    if (empty(c.denumire))
        return Refusal{QStringLiteral("Introduceti denumirea partenerului !!!"), QStringLiteral("Edit2")};
    if (empty(c.den394))
        return Refusal{QStringLiteral("Introduceti Denumire partener Declaratia 394 !"), QStringLiteral("cxTextEdit1")};
    if (empty(c.codFisc))
        return Refusal{QStringLiteral("Introduceti codul unic de inregistrare !!!"), QStringLiteral("Edit1")};
    if (empty(c.tipD394))
        return Refusal{QStringLiteral("Selectati Tip partener Declaratia 394  !!!"), QStringLiteral("cxComboBox2")};
    // The last entry of partnerD394Types() may not be combined with persFizica, so this test
    // depends on the order of that list.
    if (c.persFizica && c.tipD394.trimmed() == partnerD394Types().constLast())
        return Refusal{QStringLiteral("Selectati Tip partener Declaratia 394 este gresita !!!"), QStringLiteral("cxComboBox2")};
    if (empty(c.adresa))
        return Refusal{QStringLiteral("Introduceti  adresa !!!"), QStringLiteral("dxEdit2")};
    if (!c.extern_) {
        if (empty(c.localitatea))
            return Refusal{QStringLiteral("Introduceti  localitatea !!!"), QStringLiteral("dxEdit3")};
        if (empty(c.judet))
            return Refusal{QStringLiteral("Selectati judetul !!!"), QStringLiteral("dxEdit4")};
        if (empty(c.codJudet))
            return Refusal{QStringLiteral("Introduceti cod judet pentru E-Factura !!! Exemplu IS daca judetul este Iasi !!"),
                           QStringLiteral("cxTextEdit8")};
        if (empty(c.codJudetRom))
            return Refusal{QStringLiteral("Introduceti Initiala Judet !!! Exemplu 22 daca judetul este Iasi !!"),
                           QStringLiteral("cxTextEdit10")};
    }
    if (empty(c.tara))
        return Refusal{QStringLiteral("Selectati tara  !!!"), QStringLiteral("cxComboBox3")};
    if (empty(c.codTara))
        return Refusal{QStringLiteral("Introduceti cod tara !!!"), QStringLiteral("cxTextEdit9")};
    if (c.tipPartSaft < 0)
        return Refusal{QStringLiteral("Introduceti tip partener SAF-T !!!"), QStringLiteral("cxComboBox6")};
    // platitorTva has three states: unset, false and true. Unset is refused here, which also makes
    // the dereference in the next test valid.
    if (!c.platitorTva)
        return Refusal{QStringLiteral("Nu ati selectat daca partenerul este platitor sau neplatitor de TVA !!! Nu pot "
                                      "continua salvarile !!! "),
                       {}};
    if (*c.platitorTva && empty(c.atribut))
        return Refusal{QStringLiteral("Introduceti atributul pentru  partenerul inregistrat in scopuri de TVA  !!!!"), {}};
    return std::nullopt;
}

// Stops at the first row whose check returns text and reports its place counted from 1: a problem
// in rows[2] reads "La pozitia 3" followed by the text, which is why the row messages start with a
// blank.
template <typename Row>
QString firstBadRow(const std::vector<Row>& rows, const std::function<QString(const Row&)>& problem)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString p = problem(rows[i]);
        if (!p.isEmpty())
            return QStringLiteral("La pozitia ") + QString::number(i + 1) + p;
    }
    return {};
}

// Another partner with this value in `column`, letter case ignored.
bool usedElsewhere(platform::db::Transaction& rTrans, const QString& column, const QString& value, int ownId)
{
    platform::db::Query q(rTrans);
    // One hit is enough, hence first 1. The id test leaves out the partner being changed; a new
    // one has no row yet and comes with ownId -1.
    q.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where lower(%1) = :v and IDPARTENER <> :id")
                 .arg(platform::db::checkedIdentifier(column)));
    q.set("v", value.toLower());
    q.set("id", ownId);
    q.open();
    return !q.eof();
}

// Text of blanks only is stored as NULL and other text without its outer blanks. bindCell differs:
// it keeps the blanks and turns only an unset or empty cell into NULL.
void bindText(platform::db::Query& q, const char* column, const QString& value)
{
    const QString t = value.trimmed();
    if (t.isEmpty())
        q.setNull(column);
    else
        q.set(column, t);
}

void bindCell(platform::db::Query& q, const char* column, const Cell& value)
{
    if (has(value))
        q.set(column, *value);
    else
        q.setNull(column);
}

// Serves both the insert and the update, and each name is also the name of its parameter, so a
// column added here needs a matching bind in writePartner. The list is split at commas and must
// hold no blanks. IDPARTENER and CODBUN stay out because the two statements use them differently.
const QString kColumns = QStringLiteral(
    "CODFISC,ATRIBUT,DENUMIRE,DEN394,REGISTRUCOMERTULUI,ADRESA,LOCALITATEA,JUDET,CODJUDET,CODJUDETROM,CODPOSTAL,TARA,"
    "CODTARA,ADRESAWEB,ADRESAEMAIL,TELFIX,FAX,MOBIL,SMSPHONE,NRZILEPLATA,NRZILEINCASARE,INSTRUMENTPLATA,CASHFLOW,"
    "DISCOUNT,IDCONTFURNIZOR,IDCONTCLIENT,IDCONTEFECTPLATA,IDCONTEFECTINCASARE,IDCONTCASAINCASARE,IDCONTCASAPLATA,"
    "ISEXTERN,TVA,TVALAINCASARE,TVASPLIT,NRZILEPENALITATI,PROCENTPENCONTRACT,PROCENTPENDEFAULT,CONTBANCAR,BANCA,"
    "TIPPARTINT,TIPPARTSIR,IMPOZITPROFIT,IMPOZITMICRO,DATAPLATITORTVA,STARESOCIETATE,RADIATA,INCADRARE,"
    "CODBAREPARTENER,PERSFIZICA,CONDPLATA,CONDITIIPLATA,LIMITACREDIT,CODSAFT,TIPPARTSAFT,OBSERVATII,OPERATOR,DATA,ORA");

// A list of CODFISC,ATRIBUT becomes the values :CODFISC,:ATRIBUT for an insert and
// CODFISC=:CODFISC,ATRIBUT=:ATRIBUT for an update. CODBUN appears only in the insert, so a later
// change leaves the stored mark as it was.
QString partnerStatement(bool insert)
{
    const QStringList cols = kColumns.split(u',');
    QStringList params;
    for (const QString& c : cols)
        params << u':' + c;
    if (insert)
        return QStringLiteral("insert into PARTENERI (IDPARTENER,CODBUN,%1) values (:IDPARTENER,:CODBUN,%2)")
            .arg(kColumns, params.join(u','));
    QStringList sets;
    for (const QString& c : cols)
        sets << c + QStringLiteral("=:") + c;
    return QStringLiteral("update PARTENERI set %1 where IDPARTENER=:IDPARTENER").arg(sets.join(u','));
}

void writePartner(platform::db::Transaction& wTrans, const PartnerCard& c, int id, const QString& operatorName)
{
    platform::db::Query q(wTrans);
    q.setSql(partnerStatement(c.mode == 0));
    q.set("IDPARTENER", id);
    // The update statement has no CODBUN parameter, so it may be bound only under the same
    // condition that chose the insert.
    if (c.mode == 0) {
        if (c.dateAduse)
            q.set("CODBUN", "T");
        else
            q.setNull("CODBUN");
    }
    bindText(q, "CODFISC", c.codFisc);
    bindText(q, "ATRIBUT", c.atribut);
    bindText(q, "DENUMIRE", c.denumire);
    bindText(q, "DEN394", c.den394);
    bindText(q, "REGISTRUCOMERTULUI", c.regCom);
    bindText(q, "ADRESA", c.adresa);
    bindText(q, "LOCALITATEA", c.localitatea);
    bindText(q, "JUDET", c.judet);
    bindText(q, "CODJUDET", c.codJudet);
    bindText(q, "CODJUDETROM", c.codJudetRom);
    bindText(q, "CODPOSTAL", c.codPostal);
    bindText(q, "TARA", c.tara);
    bindText(q, "CODTARA", c.codTara);
    bindText(q, "ADRESAWEB", c.adresaWeb);
    bindText(q, "ADRESAEMAIL", c.email);
    bindText(q, "TELFIX", c.telFix);
    bindText(q, "FAX", c.fax);
    bindText(q, "MOBIL", c.mobil);
    bindText(q, "SMSPHONE", c.smsPhone);
    // The day counts are rounded to whole numbers: 30.4 is stored as 30 and 30.5 as 31.
    q.set("NRZILEPLATA", qRound(c.nrZilePlata));
    q.set("NRZILEINCASARE", qRound(c.nrZileIncasare));
    bindText(q, "INSTRUMENTPLATA", c.instrumentPlata);
    if (c.exclusCashFlow)
        q.set("CASHFLOW", "T");
    else
        q.setNull("CASHFLOW");
    q.set("DISCOUNT", c.discount);
    for (int a = 0; a < kPartnerAccounts; ++a)
        q.set(partnerAccountColumn(a), c.idConturi[static_cast<std::size_t>(a)]);
    if (c.extern_)
        q.set("ISEXTERN", "T");
    else
        q.setNull("ISEXTERN");
    // Stored as T or NULL, whereas TVALAINCASARE, TVASPLIT, RADIATA and PERSFIZICA are stored as 1
    // or 0; a query must test each in its own form.
    if (c.platitorTva.value_or(false))
        q.set("TVA", "T");
    else
        q.setNull("TVA");
    q.set("TVALAINCASARE", c.tvaLaIncasare ? 1 : 0);
    q.set("TVASPLIT", c.tvaSplit ? 1 : 0);
    q.set("NRZILEPENALITATI", qRound(c.nrZilePenalitati));
    q.set("PROCENTPENCONTRACT", c.procentPenContract);
    q.set("PROCENTPENDEFAULT", c.procentPenDefault);
    bindText(q, "CONTBANCAR", c.contBancar);
    bindText(q, "BANCA", c.banca);
    // Stored as the position counted from 1: the first type gives 1, and text not in the list
    // gives indexOf -1 and so 0. The text itself goes beside it into TIPPARTSIR.
    q.set("TIPPARTINT", static_cast<int>(partnerD394Types().indexOf(c.tipD394.trimmed())) + 1);
    bindText(q, "TIPPARTSIR", c.tipD394);
    bindText(q, "IMPOZITPROFIT", c.impozitProfit);
    bindText(q, "IMPOZITMICRO", c.impozitMicro);
    bindText(q, "DATAPLATITORTVA", c.dataPlatitorTva);
    bindText(q, "STARESOCIETATE", c.stareSocietate);
    q.set("RADIATA", c.radiata ? 1 : 0);
    bindText(q, "INCADRARE", c.incadrare);
    bindText(q, "CODBAREPARTENER", c.codBare);
    q.set("PERSFIZICA", c.persFizica ? 1 : 0);
    // Number and text are written as a pair taken from the same index, or both as NULL when the
    // index is outside the list, such as -1.
    if (c.condPlata >= 0 && c.condPlata < deliveryConditions().size()) {
        q.set("CONDPLATA", c.condPlata);
        q.set("CONDITIIPLATA", deliveryConditions().at(c.condPlata));
    } else {
        q.setNull("CONDPLATA");
        q.setNull("CONDITIIPLATA");
    }
    q.set("LIMITACREDIT", c.limitaCredit);
    bindText(q, "CODSAFT", c.codSaft);
    q.set("TIPPARTSAFT", c.tipPartSaft);
    // Not trimmed like the other texts, so leading blanks and line ends in the remarks survive.
    if (c.observatii.isEmpty())
        q.setNull("OBSERVATII");
    else
        q.set("OBSERVATII", c.observatii);
    q.set("OPERATOR", operatorName);
    q.set("DATA", QDate::currentDate());
    q.set("ORA", QTime::currentTime());
    q.execute();
}

// The statement must have :id as its only parameter, as nothing else is bound.
void run(platform::db::Transaction& tr, const QString& sql, int id)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("id", id);
    q.execute();
}

// Each list is replaced as a whole: a changed partner's rows are deleted and the card's rows
// inserted, so a row removed on the card disappears without any comparison. A new partner has no
// rows yet and skips the deletes. This must share a transaction with writePartner, or a failure
// could leave a list emptied.
void writeLists(platform::db::Transaction& wTrans, const PartnerCard& c, int id, bool modify, const QString& tabelaSolduri)
{
    platform::db::Query q(wTrans);
    if (modify)
        run(wTrans, QStringLiteral("delete from GRUPAPART where IDPARTENER = :id"), id);
    q.setSql(QStringLiteral("insert into GRUPAPART (IDGRUPAP, IDPARTENER) values (:IDGRUPAP, :IDPARTENER)"));
    for (const PartnerGroupRow& g : c.grupe) {
        // idGrupa is optional; partnerRowProblem has refused rows without it, so the dereference
        // holds.
        q.set("IDGRUPAP", *g.idGrupa);
        q.set("IDPARTENER", id);
        q.execute();
    }

    if (modify)
        run(wTrans, QStringLiteral("delete from PERSCONTACTPART where IDPARTENER = :id"), id);
    q.setSql(QStringLiteral("insert into PERSCONTACTPART (IDPARTENER, POZITIA, PERSCONTACT, FUNCTIA, TELEFON, "
                            "ADRESAEMAIL, ROL) values (:IDPARTENER, :POZITIA, :PERSCONTACT, :FUNCTIA, :TELEFON, "
                            ":ADRESAEMAIL, :ROL)"));
    for (std::size_t i = 0; i < c.contacte.size(); ++i) {
        const PartnerContactRow& p = c.contacte[i];
        q.set("IDPARTENER", id);
        // Numbered again from 1 in card order, so removing the first of three contacts leaves
        // positions 1 and 2, not 2 and 3.
        q.set("POZITIA", static_cast<int>(i + 1));
        bindCell(q, "PERSCONTACT", p.persoana);
        bindCell(q, "FUNCTIA", p.functia);
        bindCell(q, "TELEFON", p.telefon);
        bindCell(q, "ADRESAEMAIL", p.email);
        bindCell(q, "ROL", p.rol);
        q.execute();
    }

    // The table name is empty outside the first month; the stored balances are then left alone,
    // with neither delete nor insert.
    if (!tabelaSolduri.isEmpty()) {
        const QString t = platform::db::checkedIdentifier(tabelaSolduri);
        if (modify)
            run(wTrans, QStringLiteral("delete from %1 where IDPART = :id").arg(t), id);
        q.setSql(QStringLiteral("insert into %1 (IDCONT, IDPART, POZITIA, SOLDID, SOLDIC, RULAJPD, RULAJPC) values "
                                "(:IDCONT, :IDPART, :POZITIA, :SOLDID, :SOLDIC, :RULAJPD, :RULAJPC)")
                     .arg(t));
        for (std::size_t i = 0; i < c.solduri.size(); ++i) {
            const PartnerBalanceRow& s = c.solduri[i];
            // Valid because the caller gives a table name under the same flag, EstePrimaLuna, that
            // makes partnerRowProblem check idCont.
            q.set("IDCONT", *s.idCont);
            q.set("IDPART", id);
            q.set("POZITIA", static_cast<int>(i + 1));
            // Amounts left out become 0: a row with only soldId 100 is stored as 100, 0, 0, 0.
            q.set("SOLDID", s.soldId.value_or(0));
            q.set("SOLDIC", s.soldIc.value_or(0));
            q.set("RULAJPD", s.rulajPd.value_or(0));
            q.set("RULAJPC", s.rulajPc.value_or(0));
            q.execute();
        }
    }

    if (modify)
        run(wTrans, QStringLiteral("delete from PBCONT where IDPART = :id"), id);
    q.setSql(QStringLiteral("insert into PBCONT (NRCONT, IDPART, AGENTIA, OBS, BANCA, LOCALITATEA, JUDETUL, BLOCAT, SWIFT) "
                            "values (:NRCONT, :IDPART, :AGENTIA, :OBS, :BANCA, :LOCALITATEA, :JUDETUL, :BLOCAT, :SWIFT)"));
    for (const PartnerBankRow& b : c.banci) {
        bindCell(q, "NRCONT", b.nrCont);
        q.set("IDPART", id);
        bindCell(q, "AGENTIA", b.agentia);
        bindCell(q, "OBS", b.obs);
        bindCell(q, "BANCA", b.banca);
        bindCell(q, "LOCALITATEA", b.localitatea);
        bindCell(q, "JUDETUL", b.judetul);
        q.set("BLOCAT", b.blocat.value_or(0));
        bindCell(q, "SWIFT", b.swift);
        q.execute();
    }

    if (modify)
        run(wTrans, QStringLiteral("delete from SEDIIPART where IDPART = :id"), id);
    q.setSql(QStringLiteral("insert into SEDIIPART (IDPART, SEDIU, ADRESA, LOCALITATEA, JUDETUL, CODPOSTAL, TELEFON, TARA, "
                            "PERSCONTACT, ADRESALIV) values (:IDPART, :SEDIU, :ADRESA, :LOCALITATEA, :JUDETUL, "
                            ":CODPOSTAL, :TELEFON, :TARA, :PERSCONTACT, :ADRESALIV)"));
    for (const PartnerAddressRow& a : c.adrese) {
        q.set("IDPART", id);
        bindCell(q, "SEDIU", a.sediu);
        bindCell(q, "ADRESA", a.adresa);
        bindCell(q, "LOCALITATEA", a.localitatea);
        bindCell(q, "JUDETUL", a.judetul);
        bindCell(q, "CODPOSTAL", a.codPostal);
        bindCell(q, "TELEFON", a.telefon);
        bindCell(q, "TARA", a.tara);
        bindCell(q, "PERSCONTACT", a.persContact);
        bindCell(q, "ADRESALIV", a.adresaLiv);
        q.execute();
    }
}

} // namespace

// Only the first problem is returned, as a later list is checked only while p is empty. Balance
// rows are checked only with primaLuna set, since only then are they written. An empty result
// means the lists may be written.
QString partnerRowProblem(const PartnerCard& card, bool primaLuna)
{
    QString p = firstBadRow<PartnerGroupRow>(card.grupe, [](const PartnerGroupRow& r) {
        return r.idGrupa ? QString() : QStringLiteral(" nu este introdus gruparea partenerului !!! ");
    });
    if (p.isEmpty())
        p = firstBadRow<PartnerContactRow>(card.contacte, [](const PartnerContactRow& r) {
            return has(r.persoana) ? QString() : QStringLiteral(" nu este introdusa persoana de contact !!! ");
        });
    if (p.isEmpty() && primaLuna)
        p = firstBadRow<PartnerBalanceRow>(card.solduri, [](const PartnerBalanceRow& r) {
            if (!r.idCont)
                return QStringLiteral(" nu este contul contabil !!! ");
            // The test is for a value being present, so an entered 0 is accepted and four unset
            // amounts are refused.
            if (!r.soldId && !r.soldIc && !r.rulajPd && !r.rulajPc)
                return QStringLiteral(" nu ati introdus nici un sold  !!! ");
            return QString();
        });
    if (p.isEmpty())
        p = firstBadRow<PartnerBankRow>(card.banci, [](const PartnerBankRow& r) {
            return has(r.nrCont) ? QString() : QStringLiteral(" nu este introdus contul bancar !!! ");
        });
    if (p.isEmpty())
        p = firstBadRow<PartnerAddressRow>(card.adrese, [](const PartnerAddressRow& r) {
            if (!has(r.adresa))
                return QStringLiteral(" nu este introdus adresa !!! ");
            if (!has(r.sediu))
                return QStringLiteral(" nu este introdusa denumirea sediului !!! ");
            return QString();
        });
    return p;
}

// card changes only on success, when it receives the partner's id. A refused field or a duplicate
// may name the control to focus; the other failures return none.
PartnerSaveOutcome SalveazaPartener(PartnerCard& card, const shell::WorkingContext& ctx, platform::db::Database& db,
                                    platform::db::Transaction& rTrans, platform::db::Transaction& wTrans,
                                    shell::Mesaje& mesaje)
{
    if (const auto r = fieldProblem(card)) {
        mesaje.eroare(kTitlu, r->text);
        return {false, r->focus};
    }
    if (const QString p = partnerRowProblem(card, ctx.EstePrimaLuna); !p.isEmpty()) {
        mesaje.eroare(kTitlu, p);
        return {};
    }

    const QString cod = card.codFisc.trimmed(), codBare = card.codBare.trimmed(), nume = card.denumire.trimmed();
    const bool modify = card.mode != 0;
    // on a modified partner its own row is no duplicate (a change of letter case only)
    const int own = modify ? card.idPartener : -1;
    bool dupCod = false, dupBare = false;
    const bool citit = shell::readScoped(rTrans, mesaje, kTitlu, [&] {
        // A changed partner whose code is still the loaded one is not searched for it again. The
        // bar code search is skipped when the bar code is blank or the fiscal code already hit,
        // since only one refusal is shown.
        dupCod = (!modify || cod != card.codFiscalIncarcat) && usedElsewhere(rTrans, QStringLiteral("CODFISC"), cod, own);
        dupBare = !dupCod && !codBare.isEmpty() && usedElsewhere(rTrans, QStringLiteral("CODBAREPARTENER"), codBare, own);
    });
    if (!citit)
        return {};
    if (dupCod) {
        mesaje.eroare(kTitluNou, QStringLiteral("Codul fiscal \"%1\" este in baza de date").arg(cod));
        return {false, QStringLiteral("Edit1")};
    }
    if (dupBare) {
        mesaje.eroare(kTitluNou, QStringLiteral("Codul de bare \"%1\" este in baza de date").arg(codBare));
        return {false, QStringLiteral("cxTextEdit7")};
    }

    const bool da = modify ? mesaje.confirma(kTitluNou,
                                             QStringLiteral("Sigur modific partenerul %1 cu codul fiscal %2 ?").arg(nume, cod), 3)
                           : mesaje.confirma(kTitluNou,
                                             QStringLiteral("Sigur salvez partenerul %1 cu codul fiscal %2 ?").arg(nume, cod), 0);
    if (!da)
        return {};

    // Only in the first month is there a balance table to write: a suffix of AB24 gives SPAB24.
    const QString tabelaSolduri = ctx.EstePrimaLuna ? QStringLiteral("SP") + ctx.sufixLuna() : QString();
    int id = card.idPartener;
    const bool scris = shell::ScrieInBaza(wTrans, mesaje, kTitlu, [&] {
        // The id is drawn after the confirmation, so a declined save uses up no number. It stays
        // in a local variable until the write has succeeded.
        if (!modify)
            id = shell::ValoareGenerator(QStringLiteral("GIDPARTENER"), db, wTrans, 1);
        // The partner row goes first because the list rows carry its id.
        writePartner(wTrans, card, id, ctx.NumePrenumeUtilizator);
        writeLists(wTrans, card, id, modify, tabelaSolduri);
    });
    if (!scris)
        return {};
    card.idPartener = id;
    return {true, {}};
}

} // namespace catalog
