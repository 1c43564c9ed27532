/*
 * Edits stock lots, chiefly INART rows picked by ID, inside the caller's transaction; nothing here
 * commits. The setters go through the update helper, which binds the lot and lets a lambda add the
 * rest, and blocking, archiving and status changes follow with addLotEvent so that the edit and
 * its log entry stand or fall together. The arithmetic for sale prices and unit conversions sits
 * in functions that touch no database. Edits that also concern issues or derived lots reach them
 * through IDINDEX.
 */
#include "stock/lot_maintenance.h"
#include "platform/db/query.h"
#include "shell/core/generator_values.h"

#include <QDateTime>

#include <cmath>
#include <functional>

namespace stock {

using platform::db::Query;

namespace {

QString lotStatus(platform::db::Transaction& tr, int lotId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select STATUSSTOC from INART where ID = :ID"));
    q.set("ID", lotId);
    q.execute();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

// The statement must use :ID for the lot. Lambdas passed as bind capture locals by reference,
// which holds because bind runs before this returns. An id without a row changes nothing and
// raises no error.
void update(platform::db::Transaction& tr, const QString& sql, int lotId, const std::function<void(Query&)>& bind = {})
{
    Query q(tr);
    q.setSql(sql);
    q.set("ID", lotId);
    if (bind)
        bind(q);
    q.execute();
}

} // namespace

// Stores both texts as given, with no trimming, cutting or null for an empty one, unlike
// addLotEvents.
void addLotEvent(platform::db::Transaction& tr, int lotId, const QString& motivatie, const QString& responsabil,
                 const QString& userFullName)
{
    const QDateTime now = QDateTime::currentDateTime();
    Query q(tr);
    q.setSql(QStringLiteral("insert into INARTMOTIV (IDSTOC, MOTIVATIE, RESPONSABIL, DATAOP, ORAOP, OPERATOR) "
                            "values (:IDSTOC, :MOTIVATIE, :RESPONSABIL, :DATAOP, :ORAOP, :OPERATOR)"));
    q.set("IDSTOC", lotId).set("MOTIVATIE", motivatie).set("RESPONSABIL", responsabil);
    q.set("DATAOP", now.date()).set("ORAOP", now.time()).set("OPERATOR", userFullName);
    q.execute();
}

// Blocking leaves OPER_DEBLOC and its date and time alone, so they keep telling of the last
// unblocking. The event names the user both as responsible person and as operator.
void setLotBlocked(platform::db::Transaction& tr, int lotId, bool blocked, const QString& userFullName)
{
    if (blocked) {
        update(tr, QStringLiteral("update INART set BLOCAT = 1 where ID = :ID"), lotId);
    } else {
        const QDateTime now = QDateTime::currentDateTime();
        update(tr, QStringLiteral("update INART set BLOCAT = 0, OPER_DEBLOC = :OPER, DATA_DEBLOC = :DATA, "
                                  "ORA_DEBLOC = :ORA where ID = :ID"),
               lotId, [&](Query& q) { q.set("OPER", userFullName).set("DATA", now.date()).set("ORA", now.time()); });
    }
    addLotEvent(tr, lotId, blocked ? QStringLiteral("Stoc blocat") : QStringLiteral("Stoc deblocat"), userFullName,
                userFullName);
}

void setLotText(platform::db::Transaction& tr, int lotId, int mode, const QString& text)
{
    static const char* columns[] = {"OBS", "ATRIBUT1", "ATRIBUT2", "ATRIBUT3", "REVIZIE"};
    // Guards the array index: mode 1 reads columns[0], OBS, and mode 5 reads columns[4], REVIZIE.
    // The list and this range have to change together.
    if (mode < 1 || mode > 5)
        return;
    // the column comes from the fixed list above
    update(tr, QStringLiteral("update INART set %1 = :T where ID = :ID").arg(QString::fromLatin1(columns[mode - 1])),
           lotId, [&](Query& q) { q.set("T", text.trimmed()); });
}

// A null arhivat is an empty optional, which equals neither 1 nor 0, so such a lot qualifies in
// neither direction. The stock test is exact: a stock of 0 passes, 0.001 left does not.
bool archivable(const ShownLot& lot, bool archive)
{
    if (!archive)
        return lot.arhivat == 1;
    return lot.intrari > 0 && lot.stoc == 0 && lot.arhivat == 0;
}

// Archiving stores the issued quantity shown in the window in CANTIES; un-archiving leaves that
// column as it is. The archivable test is not repeated here, so callers filter first.
void setLotArchived(platform::db::Transaction& tr, const ShownLot& lot, bool archive, const QString& userFullName)
{
    if (archive)
        update(tr, QStringLiteral("update INART set ARHIVAT = 1, CANTIES = :IES where ID = :ID"), lot.id,
               [&](Query& q) { q.set("IES", lot.iesiri); });
    else
        update(tr, QStringLiteral("update INART set ARHIVAT = 0 where ID = :ID"), lot.id);
    addLotEvent(tr, lot.id, archive ? QStringLiteral("Pozitie arhivata") : QStringLiteral("Pozitie dezarhivata"),
                QString(), userFullName);
}

void setLotMarked(platform::db::Transaction& tr, const ShownLot& lot, bool marked)
{
    update(tr, QStringLiteral("update INART set MARKAJ = :M, CANTTEMP = :C where ID = :ID"), lot.id,
           [&](Query& q) { q.set("M", marked ? 1 : 0).set("C", marked ? lot.stoc : 0.0); });
}

const QStringList& lotStatuses()
{
    // Built once on first use, so the returned reference stays valid for the life of the program.
    static const QStringList s = {QStringLiteral("Fara documentatie"), QStringLiteral("Documentatie partiala"),
                                  QStringLiteral("Documentatie completa"), QStringLiteral("Nu necesita documentatie")};
    return s;
}

void setLotStatus(platform::db::Transaction& tr, int lotId, const QString& status, const QString& userFullName)
{
    // Read before the update, or the event would name the new status. A lot that had no status
    // gets the general text instead.
    const QString before = lotStatus(tr, lotId);
    update(tr, QStringLiteral("update INART set STATUSSTOC = :S where ID = :ID"), lotId,
           [&](Query& q) { q.set("S", status.trimmed()); });
    addLotEvent(tr, lotId,
                before.isEmpty() ? QStringLiteral("Schimbare status stoc") : QStringLiteral("Status anterior ") + before,
                userFullName, userFullName);
}

void setLotExpiry(platform::db::Transaction& tr, int lotId, const std::optional<QDate>& expiry)
{
    // An empty optional writes null, which removes a date set earlier.
    update(tr, QStringLiteral("update INART set DATAEXPIRARII = :D where ID = :ID"), lotId, [&](Query& q) {
        if (expiry)
            q.set("D", *expiry);
        else
            q.setNull("D");
    });
}

void setLotQualityWarning(platform::db::Transaction& tr, int lotId, int nrRnc)
{
    // One number drives both columns, so they agree: 15 writes 'T' and 15, while 0 writes 'F' and
    // 0.
    update(tr, QStringLiteral("update INART set USECTC = :U, NRRNC = :N where ID = :ID"), lotId,
           [&](Query& q) { q.set("U", nrRnc != 0 ? QStringLiteral("T") : QStringLiteral("F")).set("N", nrRnc); });
}

// With cost 10, 5 received and VAT 20, a markup of 25 in mode 5 gives 12.5 without VAT, 15 with
// it, and a markup value of 12.5 for the whole lot. Typing 15 in mode 4 leads back to 12.5 and 25
// percent.
SalePrices salePrices(int mode, double value, double vatRate, std::optional<double> cost,
                      std::optional<double> received)
{
    SalePrices p;
    const double vat = vatRate / 100 + 1;
    const double c = cost.value_or(0);
    if (mode == 3) {
        p.pretFaraTva = value;
        p.pretCuTva = value * vat;
    } else if (mode == 4) {
        p.pretCuTva = value;
        p.pretFaraTva = value / vat;
    } else if (mode == 5) {
        p.adaosProcentual = value;
        // Without a cost there is nothing to mark up, so the price becomes 0.
        p.pretFaraTva = cost ? c * (value / 100 + 1) : 0;
        p.pretCuTva = p.pretFaraTva * vat;
    }
    p.valoareAdaos = received ? (p.pretFaraTva - c) * *received : 0;
    // Mode 5 keeps the percentage as typed; otherwise it is derived from the price without VAT,
    // with 0 when the cost is missing or zero and cannot be divided by.
    if (mode != 5)
        p.adaosProcentual = cost && c != 0 ? (p.pretFaraTva - c) / c * 100 : 0;
    return p;
}

void setLotSalePrices(platform::db::Transaction& tr, int lotId, int mode, double value, double vatRate)
{
    Query r(tr);
    r.setSql(QStringLiteral("select PRETUNITAR, CANTITATE from INART where ID = :ID"));
    r.set("ID", lotId);
    r.execute();
    if (r.eof())
        return;
    // Passes a null column on as an empty optional, the form salePrices expects. It reads the open
    // row, so both calls come before the close.
    auto optional = [&](int f) { return r.field(f).isNull() ? std::nullopt : std::optional<double>(r.field(f).asDouble()); };
    const SalePrices p = salePrices(mode, value, vatRate, optional(0), optional(1));
    r.close();
    update(tr, QStringLiteral("update INART set PREVINZFTVA = :P, PRETVINZCTVA = :PV, VALOAREADAOS = :MV, "
                              "ADOASPROCENTUAL = :MP where ID = :ID"),
           lotId, [&](Query& q) {
               q.set("P", p.pretFaraTva).set("PV", p.pretCuTva).set("MV", p.valoareAdaos).set("MP", p.adaosProcentual);
           });
}

// In mode 2 the value is worked out from :V, not from PRETUNITAR, because right-hand sides in an
// SQL update refer to the row before the change. With 8 received and a new cost of 3, VALOARE
// becomes 24.
void setLotNumber(platform::db::Transaction& tr, int lotId, int mode, double value)
{
    if (mode == 1)
        update(tr, QStringLiteral("update INART set KGPRODUS = :V where ID = :ID"), lotId,
               [&](Query& q) { q.set("V", value); });
    else if (mode == 2)
        update(tr, QStringLiteral("update INART set PRETUNITAR = :V, VALOARE = CANTITATE * :V where ID = :ID"), lotId,
               [&](Query& q) { q.set("V", value); });
}

void setLotChoice(platform::db::Transaction& tr, int lotId, int mode, int id, const QString& name)
{
    if (mode == 1) {
        update(tr, QStringLiteral("update INART set IDLUCRARE = :I, DENLUCRARE = :N where ID = :ID"), lotId,
               [&](Query& q) { q.set("I", id).set("N", name.trimmed()); });
    } else if (mode == 2) {
        update(tr, QStringLiteral("update INART set IDGESTIONAR = :I where ID = :ID"), lotId, [&](Query& q) { q.set("I", id); });
        // Issues point to their lot through IDINDEX; without this second update they would stay
        // under the old warehouse.
        update(tr, QStringLiteral("update OUTART set IDGESTIONAR = :I where IDINDEX = :ID"), lotId,
               [&](Query& q) { q.set("I", id); });
    } else if (mode == 3) {
        update(tr, QStringLiteral("update INART set IDFURNIZOR = :I where ID = :ID"), lotId, [&](Query& q) { q.set("I", id); });
    }
}

void setLotAccount(platform::db::Transaction& tr, int lotId, int accountId)
{
    update(tr, QStringLiteral("update INART set IDGESTCONT = :I where ID = :ID"), lotId, [&](Query& q) { q.set("I", accountId); });
}

void setLotLocation(platform::db::Transaction& tr, int lotId, int locationId, const QString& location)
{
    update(tr, QStringLiteral("update INART set IDLOCATIE = :I, LOCATIA = :L where ID = :ID"), lotId,
           [&](Query& q) { q.set("I", locationId).set("L", location.trimmed()); });
}

// The lot and its issues carry the same item code, so both tables have to change in one
// transaction.
void setLotItem(platform::db::Transaction& tr, int lotId, const QString& idprod)
{
    update(tr, QStringLiteral("update INART set IDPROD = :P where ID = :ID"), lotId, [&](Query& q) { q.set("P", idprod); });
    update(tr, QStringLiteral("update OUTART set IDPROD = :P where IDINDEX = :ID"), lotId, [&](Query& q) { q.set("P", idprod); });
}

// The unit cost stays put: at a cost of 4, a new quantity of 6 gives VALOARE 24.
void setLotQuantity(platform::db::Transaction& tr, int lotId, double quantity)
{
    update(tr, QStringLiteral("update INART set CANTITATE = :Q, VALOARE = PRETUNITAR * :Q where ID = :ID"), lotId,
           [&](Query& q) { q.set("Q", quantity); });
}

// A ratio of 1000 on 2 units worth 50 gives 2000 units at 0.025, and the price is not rounded
// here. A new quantity of 0 gives price 0 instead of a division by zero.
UnitConversion conversionFromRatio(double quantity, double value, double ratio)
{
    UnitConversion c;
    c.ratio = ratio;
    c.newQuantity = quantity * ratio;
    c.newPrice = c.newQuantity != 0 ? value / c.newQuantity : 0;
    return c;
}

UnitConversion conversionFromQuantity(double quantity, double value, double newQuantity)
{
    UnitConversion c;
    c.newQuantity = newQuantity;
    // a lot that received nothing has no ratio to convert by
    c.ratio = newQuantity != 0 && quantity != 0 ? newQuantity / quantity : 0;
    if (newQuantity != 0) {
        // Rounds to four decimals by hand: value 1 over 32 units is 0.03125, scaled to 312.5, so
        // the even 312 stays and the price is 0.0312. Value 3 over 32 gives 937.5, which goes up
        // to 938 and 0.0938. Because of floor, diff is never negative, even for a negative value;
        // fmod is compared with 0 since it returns -1 for odd negatives.
        const double scaled = value / newQuantity * 10000;
        const double whole = std::floor(scaled);
        const double diff = scaled - whole;
        // halves to even
        const double rounded = diff > 0.5 || (diff == 0.5 && std::fmod(whole, 2) != 0) ? whole + 1 : whole;
        c.newPrice = rounded / 10000;
    }
    return c;
}

void convertLotUnit(platform::db::Transaction& tr, int lotId, const UnitConversion& c)
{
    // The lot itself takes the absolute figures, so a typed quantity is stored as typed, not
    // rebuilt from the ratio.
    update(tr, QStringLiteral("update INART set CANTITATE = :Q, PRETUNITAR = :P where ID = :ID"), lotId,
           [&](Query& q) { q.set("Q", c.newQuantity).set("P", c.newPrice); });
    // Derived lots and issues have quantities of their own, so they are scaled instead: an issue
    // of 3 at ratio 1000 becomes 3000. They take the same new unit price as the lot.
    for (const char* table : {"INART", "OUTART"})
        update(tr, QStringLiteral("update %1 set CANTITATE = CANTITATE * :R, PRETUNITAR = :P where IDINDEX = :ID")
                       .arg(QString::fromLatin1(table)),
               lotId, [&](Query& q) { q.set("R", c.ratio).set("P", c.newPrice); });
}

bool lotInUse(platform::db::Transaction& tr, int lotId)
{
    Query q(tr);
    // RDB$DATABASE is Firebird's one-row system table, so the select returns exactly one row and
    // needs no eof test. The single :ID binding serves both subqueries.
    q.setSql(QStringLiteral("select iif(exists (select 1 from OUTART where IDINDEX = :ID) "
                            "or exists (select 1 from INART where IDINDEX = :ID), 1, 0) from RDB$DATABASE"));
    q.set("ID", lotId);
    q.execute();
    return q.field(0).asInt() == 1;
}

// Does not ask lotInUse itself; the caller must have had false from it for this lot first.
void deleteLot(platform::db::Transaction& tr, int lotId)
{
    update(tr, QStringLiteral("delete from INART where ID = :ID"), lotId);
}

// A code already on the lot is never replaced, so running this over a mixed selection fills only
// the gaps.
void generateLotBarcode(platform::db::Transaction& tr, int lotId)
{
    Query q(tr);
    q.setSql(QStringLiteral("select trim(coalesce(i.CODBARE, '')), p.ISCODBAREUNIC, trim(p.CODBARE) from INART i "
                            "left join PRODUSE p on p.IDPROD = i.IDPROD where i.ID = :ID"));
    q.set("ID", lotId);
    q.execute();
    if (q.eof() || !q.field(0).asString().isEmpty())
        return;
    // An item flagged 'T' but with an empty code still falls through to the generator below.
    QString code = q.field(1).asString().trimmed() == QStringLiteral("T") ? q.field(2).asString() : QString();
    q.close();
    if (code.isEmpty())
        code = QString::number(shell::ValoareGenerator(QStringLiteral("intrari"), tr.database(), tr, 1));
    update(tr, QStringLiteral("update INART set CODBARE = :C where ID = :ID"), lotId, [&](Query& q2) { q2.set("C", code); });
}

} // namespace stock
