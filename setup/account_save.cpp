/*
 * Saves an account of the chart, new or changed, in the master chart and in every month's chart.
 * saveAccount checks the fields, reads what it needs, settles on one of four cases, asks for
 * confirmation and then writes everything in one transaction. The helpers above it each handle one
 * table, so the same call serves NCONT and a month. The hardest case is the conversion, where a
 * leaf chosen as parent becomes the analytic account and a new row takes over its old symbol.
 */
#include "setup/account_save.h"
#include "setup/month_charts.h"
#include "shell/core/read_scope.h"

#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"
#include "shell/text/date_text_routines.h"

#include <QDate>
#include <QTime>
#include <optional>
#include <stdexcept>

namespace setup {

namespace {

using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

const QString kTitlu = QStringLiteral("Planul de conturi");
// Differs from kTitlu only by the trailing blank; the two are distinct window titles, and the
// audit entry uses kTitlu.
const QString kTitluSp = QStringLiteral("Planul de conturi ");

// What a conversion copies from the account that becomes an analytic one.
struct AccountRow {
    QString denumire, tipCont, altTip, felCont;
    // Kept as variants so that a null in the old row can be told from a value and reach the copy
    // as null.
    QVariant sintetic, contInchidSold, relatieCont;
    int clasa = 0, grupa = 0, nivel = 0, parinte = 0;
    QString soldId, soldIc, rulajPd, rulajPc;   // exact decimal text
};

// Gives nullopt when the table has no row with this id; saveAccount treats that as no parent
// chosen in the master chart and as an error in a month's chart.
std::optional<AccountRow> readAccount(Database& db, Transaction& tr, const QString& table, int id)
{
    Query q(tr);
    q.setSql(QStringLiteral("select * from %1 where IDCONT = :IDCONT").arg(table));
    q.set(QStringLiteral("IDCONT"), id);
    q.open();
    if (q.eof())
        return std::nullopt;
    AccountRow r;
    r.denumire = q.field(QStringLiteral("DENUMIRE")).asString();
    r.tipCont = q.field(QStringLiteral("TIPCONT")).asString();
    r.altTip = q.field(QStringLiteral("ALTTIP")).asString();
    // Trimmed because saveAccount compares it with "F" exactly; with padding left on, a leaf would
    // be taken for a parent and not be converted.
    r.felCont = q.field(QStringLiteral("FELCONT")).asString().trimmed();
    r.sintetic = q.field(QStringLiteral("SINTETIC")).value();
    r.contInchidSold = q.field(QStringLiteral("CONTINCHIDSOLD")).value();
    r.relatieCont = q.field(QStringLiteral("RELATIECONT")).value();
    r.clasa = q.field(QStringLiteral("CLASA")).asInt();
    r.grupa = q.field(QStringLiteral("GRUPA")).asInt();
    r.nivel = q.field(QStringLiteral("NIVEL")).asInt();
    r.parinte = q.field(QStringLiteral("PARINTE")).asInt();
    // Amounts travel as text so that copying a balance does not round it through a double; null
    // becomes "0".
    const auto amount = [&](const char* c) {
        const platform::db::Field v = q.field(QString::fromLatin1(c));
        return v.isNull() ? QStringLiteral("0") : v.asString();
    };
    r.soldId = amount("SOLDID");
    r.soldIc = amount("SOLDIC");
    r.rulajPd = amount("RULAJPD");
    r.rulajPc = amount("RULAJPC");
    return r;
}

// The values of one inserted chart row.
struct NewRow {
    // The defaults describe a root account with no balances: parent 0, level 0 and zero amounts.
    // Only parentCopy replaces the amounts.
    int idCont = 0;
    QString dencont, denumire, tipCont, felCont, altTip;
    int clasa = 0, grupa = 0, parinte = 0, nivel = 0;
    QString soldId = QStringLiteral("0"), soldIc = QStringLiteral("0"), rulajPd = QStringLiteral("0"),
            rulajPc = QStringLiteral("0");
    QVariant contInchidSold, relatieCont, sintetic;
    int isSaft = 0;
};

// Taken once for each save, so the rows stamped by it share the same operator, date and time.
struct Audit {
    QString operatorName;
    QDate data;
    QTime ora;
};

void insertRow(Database& db, Transaction& tr, const QString& table, const NewRow& r, const Audit& a)
{
    Query q(tr);
    // NRANALITIC is written as a literal 0, so it has no parameter to bind.
    q.setSql(QStringLiteral("insert into %1 (IDCONT, DENCONT, DENUMIRE, TIPCONT, CLASA, GRUPA, PARINTE, NRANALITIC, "
                            "FELCONT, NIVEL, ALTTIP, SOLDID, SOLDIC, RULAJPD, RULAJPC, CONTINCHIDSOLD, RELATIECONT, "
                            "SINTETIC, OPERATOR, DATAOP, ORAOP, CODSAFT, ISSAFT) values (:IDCONT, :DENCONT, :DENUMIRE, "
                            ":TIPCONT, :CLASA, :GRUPA, :PARINTE, 0, :FELCONT, :NIVEL, :ALTTIP, :SOLDID, :SOLDIC, "
                            ":RULAJPD, :RULAJPC, :CONTINCHIDSOLD, :RELATIECONT, :SINTETIC, :OPERATOR, :DATAOP, :ORAOP, "
                            ":CODSAFT, :ISSAFT)")
                 .arg(table));
    q.set(QStringLiteral("IDCONT"), r.idCont);
    q.set(QStringLiteral("DENCONT"), r.dencont);
    q.set(QStringLiteral("DENUMIRE"), r.denumire);
    q.set(QStringLiteral("TIPCONT"), r.tipCont);
    q.set(QStringLiteral("CLASA"), r.clasa);
    q.set(QStringLiteral("GRUPA"), r.grupa);
    q.set(QStringLiteral("PARINTE"), r.parinte);
    q.set(QStringLiteral("FELCONT"), r.felCont);
    q.set(QStringLiteral("NIVEL"), r.nivel);
    q.set(QStringLiteral("ALTTIP"), r.altTip);
    q.set(QStringLiteral("SOLDID"), r.soldId);
    q.set(QStringLiteral("SOLDIC"), r.soldIc);
    q.set(QStringLiteral("RULAJPD"), r.rulajPd);
    q.set(QStringLiteral("RULAJPC"), r.rulajPc);
    q.setVariant(QStringLiteral("CONTINCHIDSOLD"), r.contInchidSold);
    q.setVariant(QStringLiteral("RELATIECONT"), r.relatieCont);
    q.setVariant(QStringLiteral("SINTETIC"), r.sintetic);
    q.set(QStringLiteral("OPERATOR"), a.operatorName);
    q.set(QStringLiteral("DATAOP"), a.data);
    q.set(QStringLiteral("ORAOP"), a.ora);
    // Derived from the symbol of the row being inserted, so in a conversion the parent's code
    // comes from the old symbol and not from the new one.
    q.set(QStringLiteral("CODSAFT"), shell::DoarCifre(r.dencont));
    q.set(QStringLiteral("ISSAFT"), r.isSaft);
    q.execute();
}

// The definition columns a change and a conversion write.
struct Definition {
    QString dencont, denumire, tipCont, altTip;
    int contInchidSold = 0, relatieCont = 0, isSaft = 0;
    QVariant sintetic;
};

// Binds the nine parameters shared by updateDefinition and convertRow; a column added here has to
// appear in both SQL texts.
void bindDefinition(Query& q, const Definition& d)
{
    q.set(QStringLiteral("DENCONT"), d.dencont);
    q.set(QStringLiteral("CONTINCHIDSOLD"), d.contInchidSold);
    q.set(QStringLiteral("RELATIECONT"), d.relatieCont);
    q.setVariant(QStringLiteral("SINTETIC"), d.sintetic);
    q.set(QStringLiteral("ALTTIP"), d.altTip);
    q.set(QStringLiteral("TIPCONT"), d.tipCont);
    q.set(QStringLiteral("DENUMIRE"), d.denumire);
    q.set(QStringLiteral("CODSAFT"), shell::DoarCifre(d.dencont));
    q.set(QStringLiteral("ISSAFT"), d.isSaft);
}

// Leaves the parent, level, leaf mark and balances alone, so a change cannot move the account in
// the tree.
void updateDefinition(Database& db, Transaction& tr, const QString& table, int id, const Definition& d)
{
    Query q(tr);
    q.setSql(QStringLiteral("update %1 set DENCONT = :DENCONT, CONTINCHIDSOLD = :CONTINCHIDSOLD, "
                            "RELATIECONT = :RELATIECONT, SINTETIC = :SINTETIC, ALTTIP = :ALTTIP, TIPCONT = :TIPCONT, "
                            "DENUMIRE = :DENUMIRE, CODSAFT = :CODSAFT, ISSAFT = :ISSAFT where IDCONT = :IDCONT")
                 .arg(table));
    bindDefinition(q, d);
    q.set(QStringLiteral("IDCONT"), id);
    q.execute();
}

// The account that becomes analytic: its new symbol and definition, one level
// lower, below its new parent; the master row also takes the audit values.
void convertRow(Database& db, Transaction& tr, const QString& table, int id, int nivel, int idParinteNou,
                const Definition& d, const Audit* a)
{
    Query q(tr);
    // The %2 at the end takes the three audit assignments or nothing, which is why the matching
    // values are bound only when a is given. FELCONT is fixed to 'F', since the converted account
    // stays a leaf.
    q.setSql(QStringLiteral("update %1 set DENCONT = :DENCONT, NIVEL = :NIVEL, CONTINCHIDSOLD = :CONTINCHIDSOLD, "
                            "RELATIECONT = :RELATIECONT, FELCONT = 'F', CODSAFT = :CODSAFT, ISSAFT = :ISSAFT, "
                            "SINTETIC = :SINTETIC, ALTTIP = :ALTTIP, TIPCONT = :TIPCONT, DENUMIRE = :DENUMIRE, "
                            "PARINTE = :PARINTE%2 where IDCONT = :IDCONT")
                 .arg(table, a ? QStringLiteral(", OPERATOR = :OPERATOR, DATAOP = :DATAOP, ORAOP = :ORAOP") : QString()));
    bindDefinition(q, d);
    q.set(QStringLiteral("NIVEL"), nivel);
    q.set(QStringLiteral("PARINTE"), idParinteNou);
    q.set(QStringLiteral("IDCONT"), id);
    if (a) {
        q.set(QStringLiteral("OPERATOR"), a->operatorName);
        q.set(QStringLiteral("DATAOP"), a->data);
        q.set(QStringLiteral("ORAOP"), a->ora);
    }
    q.execute();
}

// The new parent carries the old symbol and a copy of the old row.
NewRow parentCopy(int idParinteNou, const QString& simbolVechi, const AccountRow& x, int isSaft)
{
    // Balances, class, group and level come from the old row, so the parent stands exactly where
    // the account stood before. Only the id, the parent mark and the SAF-T flag differ.
    NewRow p;
    p.idCont = idParinteNou;
    p.dencont = simbolVechi;
    p.denumire = x.denumire;
    p.tipCont = x.tipCont;
    p.clasa = x.clasa;
    p.grupa = x.grupa;
    p.nivel = x.nivel;
    p.altTip = x.altTip;
    p.soldId = x.soldId;
    p.soldIc = x.soldIc;
    p.rulajPd = x.rulajPd;
    p.rulajPc = x.rulajPc;
    p.contInchidSold = x.contInchidSold;
    p.relatieCont = x.relatieCont;
    // Whatever non-null value the old row held is written as "T".
    p.sintetic = x.sintetic.isNull() ? QVariant() : QVariant(QStringLiteral("T"));
    p.parinte = x.parinte;
    p.felCont = QStringLiteral("P");
    p.isSaft = isSaft;
    return p;
}

// The posting templates name accounts by symbol: the old symbol now belongs to
// the analytic account.
void renameInTemplates(Database& db, Transaction& tr, const QString& vechi, const QString& nou)
{
    Query q(tr);
    // Four columns in two tables hold symbols. The match is on the whole value, so a template
    // naming "401" is changed while one naming "4011" is not.
    for (const auto& [table, column] : {std::pair{"SABLOANE", "SURSA"}, std::pair{"SABLOANE", "DEST"},
                                        std::pair{"PSABLOANE", "DEBIT"}, std::pair{"PSABLOANE", "CREDIT"}}) {
        q.setSql(QStringLiteral("update %1 set %2 = :NOU where %2 = :VECHI").arg(QLatin1String(table), QLatin1String(column)));
        q.set(QStringLiteral("NOU"), nou);
        q.set(QStringLiteral("VECHI"), vechi);
        q.execute();
    }
}

bool symbolExists(Database& db, Transaction& tr, const QString& table, const QString& simbol)
{
    // Compares the symbol exactly as passed; one row is enough to answer.
    Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDCONT from %1 where DENCONT = :DENCONT").arg(table));
    q.set(QStringLiteral("DENCONT"), simbol);
    q.open();
    return !q.eof();
}

// Reads the first digits of a symbol as a number: "401" gives 4 for length 1 and 40 for length 2.
// A symbol shorter than the length, such as "4" for length 2, or one with a letter there throws,
// and saveAccount then rolls the save back.
int leadingNumber(const QString& simbol, int length)
{
    bool ok = false;
    const int v = simbol.left(length).toInt(&ok);
    if (!ok || simbol.size() < length)
        throw std::runtime_error(QStringLiteral("'%1' nu este un numar intreg valid").arg(simbol.left(length)).toStdString());
    return v;
}

// Change edits an existing account; the others create one: Synthetic at the root, Analytic under
// an account that is already a parent, Conversion under one that was still a leaf.
enum class Case { Change, Synthetic, Analytic, Conversion };

} // namespace

// Joins the flags in a fixed order: partners and instruments give "127", all three give "1267",
// none gives an empty string. ContAles finds them again by looking for the single digits.
QString AccountFields::altTip() const
{
    return QString(soldPeParteneri ? QStringLiteral("12") : QString()) + (mijloaceFixe ? QStringLiteral("6") : QString())
           + (efecte ? QStringLiteral("7") : QString());
}

// An item outside 0 to 2 gives an empty text, which saveAccount uses to detect that no function
// was chosen.
QString functiuneText(int item)
{
    static const QString texts[] = {QStringLiteral("Activ"), QStringLiteral("Pasiv"), QStringLiteral("Bifunctional")};
    return item >= 0 && item < 3 ? texts[item] : QString();
}

// The inverse of functiuneText; blanks around the stored text are ignored, and an unknown or empty
// text gives -1.
int functiuneItem(const QString& tipCont)
{
    for (int i = 0; i < 3; ++i)
        if (functiuneText(i) == tipCont.trimmed())
            return i;
    return -1;
}

// Returns a failure with the field to focus for a refused value. For every case but Change,
// f.idCont is overwritten with the id drawn from the generator, so the caller's object changes.
AccountSaveResult saveAccount(Database& db, Transaction& rTr, Transaction& wTr, shell::Mesaje& mesaje,
                              const shell::WorkingContext& ctx, AccountFields& f)
{
    const QString simbol = f.simbol();
    const QString prefix = f.prefix.trimmed();
    const auto refuse = [&](const QString& title, const QString& text, AccountField focus) {
        mesaje.eroare(title, text);
        return AccountSaveResult{false, focus};
    };
    if (f.analitic.trimmed().isEmpty())
        return refuse(kTitluSp, QStringLiteral("Introduceti simbolul contului !!!"), AccountField::Analitic);
    if (f.denumire.trimmed().isEmpty())
        return refuse(kTitluSp, QStringLiteral("Introduceti denumirea contului !!!"), AccountField::Denumire);
    if (functiuneText(f.functiune).isEmpty())
        return refuse(kTitluSp, QStringLiteral("Selectati functiunea contului !!!"), AccountField::Functiune);

    Case kind = Case::Change;
    std::optional<AccountRow> parinte;
    bool found = false;
    const bool read = shell::readScoped(rTr, mesaje, kTitluSp, [&] {
        // The search is skipped when an edited account keeps its symbol, because it would find the
        // account itself and refuse the save.
        if (f.modificare == 0 || simbol != f.simbolInitial) {
            found = symbolExists(db, rTr, QStringLiteral("NCONT"), simbol);
            // Month charts are searched too, as a symbol may stand in one of them without being in
            // NCONT; the short circuit stops the queries after the first match.
            for (const QString& s : monthSuffixes(db, rTr))
                found = found || symbolExists(db, rTr, monthChart(s), simbol);
        }
        // With no parent id the optional stays empty, and the test below turns that into the
        // message asking for a parent.
        if (f.modificare == 0 && !f.sintetic && f.idContParinte != 0)
            parinte = readAccount(db, rTr, QStringLiteral("NCONT"), f.idContParinte);
    });
    if (!read)
        return {};
    if (found)
        return refuse(kTitlu,
                      QStringLiteral("Contul \"%1\" exista in planul de conturi . Nu pot continua salvarea contului in "
                                     "baza de date !!!! ")
                          .arg(simbol),
                      AccountField::Analitic);
    if (f.modificare == 0 && f.sintetic) {
        kind = Case::Synthetic;
    } else if (f.modificare == 0) {
        if (!parinte)
            return refuse(kTitluSp, QStringLiteral("Selectati contul parinte !!!"), AccountField::Parinte);
        // A parent marked "F" has had no accounts below it so far, so it must first be turned into
        // a parent.
        kind = parinte->felCont == QLatin1String("F") ? Case::Conversion : Case::Analytic;
    }

    // A conversion asks twice, first about the transformation and then about the save; declining
    // either returns before the write transaction is restarted.
    if (kind == Case::Conversion
        && !mesaje.confirma(kTitlu,
                            QStringLiteral("Atentie !!! Contul ") + f.textParinte
                                + QStringLiteral("  se va transforma in cont parinte !!! Soldurile si operatiunile "
                                                 "efectuate in contabilitate vor fi mutate pe contul analitic nou creat ")
                                + simbol + QStringLiteral("!!! Continuati modificarile ???? ")))
        return {};
    if (!mesaje.confirma(kTitlu, QStringLiteral("Sigur salvez contul ") + simbol))
        return {};

    const Audit audit{ctx.NumePrenumeUtilizator, QDate::currentDate(), QTime::currentTime()};
    Definition d;
    d.dencont = simbol;
    d.denumire = f.denumire.trimmed();
    d.tipCont = functiuneText(f.functiune);
    d.altTip = f.altTip();
    d.contInchidSold = f.idContInchidere;
    d.relatieCont = f.idContRelatie;
    d.isSaft = f.raportatSaft ? 1 : 0;
    // A cleared mark is stored as null, as in saveReattach.
    d.sintetic = f.vizibilSintetic ? QVariant(QStringLiteral("T")) : QVariant();

    try {
        shell::RestartTranzactie(wTr);
        // Listed within the write transaction and used by all the cases, so the master and the
        // months receive the same set of changes.
        const QStringList luni = lockedMonthSuffixes(db, wTr);
        if (kind == Case::Change) {
            updateDefinition(db, wTr, QStringLiteral("NCONT"), f.idCont, d);
            for (const QString& s : luni)
                updateDefinition(db, wTr, monthChart(s), f.idCont, d);
        } else {
            // Drawn before any row is written, because a conversion stores this id as the parent
            // of the existing row.
            f.idCont = shell::ValoareGenerator(QStringLiteral("idcont"), db, wTr, 1);
        }
        if (kind == Case::Synthetic || kind == Case::Analytic) {
            NewRow r;
            r.idCont = f.idCont;
            r.dencont = simbol;
            r.denumire = d.denumire;
            r.tipCont = d.tipCont;
            r.felCont = QStringLiteral("F");
            r.altTip = d.altTip;
            r.contInchidSold = d.contInchidSold;
            r.relatieCont = d.relatieCont;
            r.sintetic = d.sintetic;
            r.isSaft = d.isSaft;
            if (kind == Case::Synthetic) {
                // Only a root account takes its class and group from its own symbol; an analytic
                // one inherits both from its parent.
                r.clasa = leadingNumber(simbol, 1);
                r.grupa = leadingNumber(simbol, 2);
            } else {
                r.clasa = parinte->clasa;
                r.grupa = parinte->grupa;
                r.parinte = f.idContParinte;
                r.nivel = parinte->nivel + 1;
            }
            insertRow(db, wTr, QStringLiteral("NCONT"), r, audit);
            for (const QString& s : luni)
                insertRow(db, wTr, monthChart(s), r, audit);
        }
        // The existing row keeps its id, so whatever refers to the account by id now points to the
        // analytic one. Say "401" has id 50 and level 0, the new symbol is "401.01" and the
        // generator gives 900: row 50 becomes "401.01" with level 1 and parent 900, and row 900 is
        // inserted as "401" with level 0 and mark "P".
        if (kind == Case::Conversion) {
            const int x = f.idContParinte;
            const AccountRow master = *parinte;
            // Runs before the insert, so the two rows do not carry the old symbol at the same
            // time. Here prefix must hold that old symbol, since it names the new parent and is
            // what the templates are searched for.
            convertRow(db, wTr, QStringLiteral("NCONT"), x, master.nivel + 1, f.idCont, d, &audit);
            renameInTemplates(db, wTr, prefix, simbol);
            insertRow(db, wTr, QStringLiteral("NCONT"), parentCopy(f.idCont, prefix, master, d.isSaft), audit);
            for (const QString& s : luni) {
                const QString table = monthChart(s);
                // Read before convertRow changes the row, because the parent's copy needs that
                // month's own name and balances, not those of the master.
                const std::optional<AccountRow> inLuna = readAccount(db, wTr, table, x);
                // Throwing here undoes the master row and the months already converted, so a
                // conversion is complete or absent.
                if (!inLuna)
                    throw platform::db::DbError(0, QStringLiteral("Contul %1 lipseste din %2").arg(prefix, table));
                convertRow(db, wTr, table, x, master.nivel + 1, f.idCont, d, nullptr);
                NewRow p = parentCopy(f.idCont, prefix, *inLuna, d.isSaft);
                // The link upwards comes from the master chart, overriding the month's own value
                // copied by parentCopy.
                p.parinte = master.parinte;
                insertRow(db, wTr, table, p, audit);
            }
        }
        Query q(wTr);
        // Matching on IDCONT overwrites the account's currency row when there is one, so saving
        // again does not add a second.
        q.setSql(QStringLiteral("update or insert into CONTURIVALUTA (IDCONT, SIMBOLMONEDA) values (:IDCONT, :SIMBOLMONEDA) "
                                "matching (IDCONT)"));
        q.set(QStringLiteral("IDCONT"), f.idCont);
        q.set(QStringLiteral("SIMBOLMONEDA"), f.moneda.trimmed());
        q.execute();
        q.close();
        shell::ConfirmaTranzactie(wTr);
    } catch (const std::exception& e) {
        // Rolled back before the message is shown, so the transaction does not stay open while the
        // user reads it.
        shell::AnuleazaTranzactie(wTr);
        mesaje.eroare(kTitluSp, shell::MesajEroareBD(e));
        return {};
    }

    // Reached only after the commit, so a failed save leaves no entry; a conversion is logged as
    // an addition, like the other new accounts.
    shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, kTitlu, simbol,
                          f.denumire + QStringLiteral(" Cont parinte ") + f.textParinte,
                          f.modificare == 0 ? QStringLiteral("Adaugare") : QStringLiteral("Modificare"), db, wTr);
    return {true, AccountField::None};
}

} // namespace setup
