/*
 * Writes a reception to the database: the header in INDOCTMP, one INART row per line, and the rows
 * that hang on them. Each write is a list of column names and values from which the SQL text and
 * its bindings are both made, so the two can't drift apart. Ids are drawn from generators before
 * the insert and written back into the Reception, because later steps refer to them. Order
 * matters: header, lots, then links and justification. Errors leave as exceptions, and the caller
 * owns the transaction and its rollback.
 */
#include "receptions/reception_store.h"

#include "platform/db/query.h"

#include <QPair>

namespace receptions {

namespace {

using Values = QList<QPair<QString, QVariant>>;

// Blank text, spaces included, becomes NULL; other text is stored trimmed.
QVariant textOrNull(const QString& s)
{
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed());
}

QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Text that isn't a whole number, or is too large for an int, becomes NULL: "12" gives 12, "12a"
// and "" give NULL, but "0" stays 0.
QVariant intOrNull(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? QVariant(v) : QVariant();
}

// Qt reads the text with a decimal point whatever the locale, so "12.5" gives 12.5 while "12,5"
// gives NULL.
QVariant numberOrNull(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok ? QVariant(v) : QVariant();
}

// Binds by name, so the order of the values is free, but each name must match a parameter of the
// SQL.
void execute(platform::db::Transaction& tr, const QString& sql, const Values& values)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    for (const auto& [name, value] : values)
        q.setVariant(name, value);
    q.execute();
}

// insert into T (A, B) values (:A, :B); the names are the program's own.
QString insertSql(const QString& table, const Values& values)
{
    QStringList names, params;
    for (const auto& v : values) {
        names << v.first;
        params << u':' + v.first;
    }
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(table, names.join(u','), params.join(u','));
}

void insertRow(platform::db::Transaction& tr, const QString& table, const Values& values)
{
    execute(tr, insertSql(table, values), values);
}

// The lots of one save: their ids and their insert through statements
// prepared once.
class LotInserter {
public:
    explicit LotInserter(platform::db::Transaction& tr) : gen_(tr), insert_(tr)
    {
        gen_.setRawSql(QStringLiteral("select gen_id(INARTGEN, 1) from RDB$DATABASE"));
    }
    // The id is fetched ahead of the insert so the line can carry it into the links and the
    // justification.
    int nextId()
    {
        gen_.execute();
        const int id = gen_.field(0).asInt();
        // Closed so the same statement can be executed again for the next lot.
        gen_.close();
        return id;
    }
    void insert(const Values& values)
    {
        const QString sql = insertSql(QStringLiteral("INART"), values);
        // Lots of one save have the same columns, so the text is set for the first lot only; a
        // different column list would set it anew.
        if (sql != sql_) {
            insert_.setSql(sql);
            sql_ = sql;
        }
        // Every column is bound again for each lot, so no value of the previous lot is left
        // behind.
        for (const auto& [name, value] : values)
            insert_.setVariant(name, value);
        insert_.execute();
    }

private:
    platform::db::Query gen_, insert_;
    QString sql_;
};

// The key column must be among the values: it is left out of the set list but bound in the where
// clause. With ID and UPG and the key ID the text is "update INART set UPG = :UPG where ID = :ID".
// If no row matches, nothing is changed and no error is raised.
void updateRow(platform::db::Transaction& tr, const QString& table, const Values& values, const QString& key)
{
    QStringList sets;
    for (const auto& v : values)
        if (v.first != key)
            sets << v.first + QStringLiteral(" = :") + v.first;
    execute(tr, QStringLiteral("update %1 set %2 where %3 = :%3").arg(table, sets.join(u','), key), values);
}

// The generator name goes straight into the SQL, so pass constants only. Drawn numbers aren't
// returned by a rollback; gaps are normal.
int nextValue(platform::db::Transaction& tr, const char* generator)
{
    platform::db::Query q(tr);
    q.setRawSql(QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(QLatin1String(generator)));
    q.execute();
    return q.field(0).asInt();
}

Values headerValues(const Reception& r, const StoreStamp& stamp)
{
    const ReceptionHeader& h = r.header;
    // The header totals are summed from the lines and not taken from the header. Despite its name,
    // tvaunit is added as the VAT of the whole line: lines of 100 + 19 and 50 + 9.5 give 150, 28.5
    // and 178.5.
    double valftva = 0, valtva = 0, valctva = 0;
    for (const ReceptionLine& l : r.lines) {
        valftva += l.valftva;
        valtva += l.tvaunit;
        valctva += l.valctva;
    }
    // A modification writes this same list, so whatever is added here is also overwritten on each
    // later save; ISDECONT, for one, goes back to NULL and the operator and time become those of
    // the last save.
    Values v{{"IDDOCTMP", h.idDocTmp},
             {"NRDOC", h.nrDocument.trimmed()},
             {"DATA", dateOrNull(typedDate(h.dinData))},
             {"DATAR", dateOrNull(typedDate(h.dataReceptiei))},
             {"IDPART", h.idFurnizor},
             {"VALFTVA", valftva},
             {"VALTVA", valtva},
             {"VALCTVA", valctva},
             {"NRNIR", h.nrNir.trimmed()},
             {"DELEGAT", h.delegat.trimmed()},
             {"CARTEIDEN", h.ci.trimmed()},
             {"MIJLTRANS", h.mijlocTransport.trimmed()},
             {"NRAUTO", h.nrAuto.trimmed()},
             {"OBS", h.observatii.trimmed()},
             {"TIPDOC", h.tipDocument.trimmed()},
             {"INCADRARE", h.incadrare.trimmed()},
             {"ISTERTI", QStringLiteral("F")},
             {"ISRESTRICTIE", h.restrictie ? 1 : 0},
             {"IDCONTRACT", h.idContract},
             {"CURSVAL", h.cursValutar},
             {"IDGESTIUNE", h.idGestionar},
             {"ISDECONT", QVariant()},
             {"OPERATOR", stamp.user},
             {"DATAOP", stamp.now.date()},
             {"ORAOP", stamp.now.time()}};
    // Fills COM1 to COM4, and below GEST1 to GEST3, from arrays that start at 0.
    for (int i = 0; i < 4; ++i)
        v.append({QStringLiteral("COM%1").arg(i + 1), h.comisie[i].trimmed()});
    for (int i = 0; i < 3; ++i)
        v.append({QStringLiteral("GEST%1").arg(i + 1), h.gestionari[i].trimmed()});
    return v;
}

// The lot columns every write of a line sets (new, updated and added lots).
Values lotValues(const ReceptionLine& l, const ReceptionHeader& h, int position, const StoreStamp& stamp, bool update)
{
    // Stored whole and also split: 5 March 2024 gives year 2024, month 3 and day 5, in the TMP
    // columns and their plain twins alike.
    const QDate data = typedDate(h.dinData);
    const QString nrdoc = h.nrDocument.trimmed();
    // codbarecom wins when it isn't blank, else codbarefurn is used; if both are blank the column
    // is NULL.
    const QVariant codbarefurn = textOrNull(!l.codbarecom.trimmed().isEmpty() ? l.codbarecom : l.codbarefurn);
    // Put a column here only if a modification may overwrite it; starting values that must survive
    // later saves belong in newLotRow. A blank UMRECEPT becomes NULL on insert but is written as
    // it is on update, and an exchange rate of 0 is stored as 1.
    return {{"ID", l.idstocuri},
            {"NRDOCTMP", nrdoc}, {"NRDOC", nrdoc},
            {"POZITIADOCTEMP", position},
            {"TIPDOCTMP", documentKindCode(h.tipDocument)}, {"TIPDOCSIRTMP", documentKindText(h.tipDocument)},
            {"DATATMP", data}, {"DATA", data},
            {"ANULTMP", data.year()}, {"ANUL", data.year()},
            {"LUNATMP", data.month()}, {"LUNA", data.month()},
            {"ZITMP", data.day()}, {"ZI", data.day()},
            {"DATARECEPTIEI", dateOrNull(typedDate(h.dataReceptiei))},
            {"IDPROD", l.idprod},
            {"IDUM", l.idum}, {"IDUMRECEPT", l.idumrecept},
            {"UM", textOrNull(l.um)},
            {"UMRECEPT", update ? QVariant(l.umrecept) : textOrNull(l.umrecept)},
            {"CANTUMRECEPT", l.cantumrecept}, {"CANTITATE", l.cantitate}, {"CANTDOC", l.cantdoc},
            {"PRETUNITAR", l.pretunit}, {"PRETACHIZITIE", l.pretachizitie},
            {"VALOARE", l.valftva}, {"VALTVA", l.tvaunit}, {"VALCTVA", l.valctva},
            {"IDGESTIONAR", h.idGestionar}, {"IDGESTCONT", l.idgestcont}, {"IDFURNIZOR", h.idFurnizor},
            {"IDLOCATIE", l.idlocatie}, {"LOCATIA", l.locatia.trimmed()},
            {"ATRIBUT1", l.atribut1.trimmed()}, {"ATRIBUT2", l.atribut2.trimmed()}, {"ATRIBUT3", l.atribut3.trimmed()},
            {"STARE", l.stare.trimmed()}, {"OBS", l.obs.trimmed()}, {"CERTCALITATE", l.certcalitate.trimmed()},
            {"VIZACTC", l.isctc ? QStringLiteral("T") : QStringLiteral("F")},
            {"IDINDEX", l.idindextmp},
            {"CODBARE", l.codbarec},
            {"IDLUCRARE", l.idlucrare}, {"DENLUCRARE", l.denlucrare},
            {"NRFISA", textOrNull(l.nrfisacent)}, {"NRCOMANDA", textOrNull(l.nrcomcent)},
            {"SOLICITANT", textOrNull(l.respcent)},
            {"DATAEXPIRARII", dateOrNull(l.dataExpirarii)},
            {"PRETPEKG", l.pretpekg}, {"PRETPEKGEUR", l.pretpekgeuro},
            // the lot keeps the price basis as a number; a named basis has no place there
            {"PRETIMPLICIT", numberOrNull(l.bazapret)}, {"KGPRODUS", l.greutatereala},
            {"CURSVALUTAR", l.cursvalutar != 0 ? l.cursvalutar : 1.0},
            {"PRETINVALUTA", l.pretinvaluta}, {"VALINVALUTA", l.valinvaluta},
            {"CODBAREFURN", codbarefurn},
            {"REVIZIE", l.revizie.trimmed()},
            {"IDCONTRACT", h.idContract},
            {"TIPACHIZITIE", l.tipAchizitie.trimmed()},
            {"IDCOMCLIENT", l.idComClient},
            {"PRODUCATOR", textOrNull(l.producator)}, {"NRRAPORT", textOrNull(l.nrraport)},
            {"CONFORM", textOrNull(l.conform)}, {"AGREMENT", textOrNull(l.agrement)}, {"SARJA", textOrNull(l.sarja)},
            {"DATACERT", dateOrNull(l.dataCert)}, {"DATARAP", dateOrNull(l.dataRap)},
            {"DATACONFORM", dateOrNull(l.dataConform)}, {"DATAAGREMENT", dateOrNull(l.dataAgrement)},
            {"IDCOMPRODUCTIE", l.idComProductie}, {"IDINDEXCOMPROD", l.idIndexComProd},
            {"PREVINZFTVA", l.pretvanzftva}, {"PRETVINZCTVA", l.pretvanzctva},
            {"VALOAREADAOS", l.valadaos}, {"ADOASPROCENTUAL", l.valadaosp},
            {"IDCATEGCOST", l.idCategCost},
            {"IDPOZDEVIZ", l.idPozDeviz}, {"IDPOZPROIECT", l.idPozProiect}, {"IDPROIECT", l.idProiect},
            {"CODWBS", l.codwbs},
            {"OPERATOR", stamp.user}, {"DATAOP", stamp.now.date()}, {"ORAOP", stamp.now.time()}};
}

void insertLot(LotInserter& lots, ReceptionLine& l, const ReceptionHeader& h, int position, const StoreStamp& stamp,
               bool kept)
{
    // Must come before newLotRow, which copies idstocuri into the ID column. The id also stays in
    // the line, so the next save updates this lot instead of inserting it again.
    l.idstocuri = lots.nextId();
    Values v = newLotRow(l, h, position, stamp);
    // Within a modification a new lot needs the marker too, or the closing delete of
    // storeModifiedReception would remove it at once.
    if (kept)
        v.append({"UPG", QStringLiteral("T")});
    lots.insert(v);
}

void updateLot(platform::db::Transaction& tr, const ReceptionLine& l, const ReceptionHeader& h, int position,
               const StoreStamp& stamp)
{
    Values v = lotValues(l, h, position, stamp, true);
    // Marks the lot as still present in the document, which spares it from the closing delete.
    v.append({"UPG", QStringLiteral("T")});
    updateRow(tr, QStringLiteral("INART"), v, QStringLiteral("ID"));
}

// The customer order, the mobile reception and the project estimate of a new lot.
void writeLinks(platform::db::Transaction& tr, const ReceptionLine& l, const ReceptionHeader& h, const StoreStamp& stamp)
{
    // Each of the three links is optional, and an id of 0 means the line has none.
    if (l.idindexfisA != 0)
        execute(tr, QStringLiteral("update PROIECTDEVIZ set ISRECEPTIE = 1 where IDINDEXFIS = :F"), {{"F", l.idindexfisA}});
    if (l.idComClient != 0) {
        execute(tr, QStringLiteral("update COMENZICLIENTI set TERMINAT = 'T', DATAFINPROD = :D, INLUCRU = 'Receptionat' "
                                   "where ID = :ID"),
                {{"D", dateOrNull(typedDate(h.dataReceptiei))}, {"ID", l.idComClient}});
        // Leaves a trace on the order, such as " Articol a fost receptionat cu nr. 123 la magazia
        // Central".
        execute(tr, QStringLiteral("insert into COMENZICLIENTICOMENT (IDINDEX_COM, COMENTARIU, REFERINTA, OPERATOR, DATAOP, "
                                   "ORAOP) values (:C, :T, 'Receptii cantitative', :O, :D, :H)"),
                {{"C", l.idComClient},
                 {"T", QStringLiteral(" Articol a fost receptionat cu nr. ") + h.nrDocument.trimmed() +
                           QStringLiteral(" la magazia ") + h.gestiune.trimmed()},
                 {"O", stamp.user}, {"D", stamp.now.date()}, {"H", stamp.now.time()}});
    }
    if (l.idReceptMobile != 0) {
        // another reception may have taken the same scan meanwhile: only a free row is taken over
        platform::db::Query q(tr);
        // The test and the change are one statement, so there is no gap between looking and
        // taking. It stores the lot id, so the lot must have been inserted first.
        q.setSql(QStringLiteral("update RECEPTIICODBARE set ISPRELUAT = 1, NRDOCPREL = :NR, IDDOC = :DOC, IDINART = :LOT "
                                "where ID = :ID and ISPRELUAT = 0"));
        q.set("NR", h.nrDocument.trimmed()).set("DOC", h.idDocTmp).set("LOT", l.idstocuri).set("ID", l.idReceptMobile);
        q.execute();
        // No free row with this id was found. Throwing, and not skipping the line, makes the main
        // unit roll back the whole reception.
        if (q.rowsAffected() == 0)
            throw std::runtime_error(QStringLiteral("Receptia mobila %1 a fost preluata deja in alta receptie.")
                                         .arg(l.idReceptMobile).toStdString());
    }
}

void writeJustification(Reception& r, platform::db::Transaction& tr, const StoreStamp& stamp, bool replace)
{
    ReceptionHeader& h = r.header;
    // A replacement keeps its number: the old rows are deleted and written again under the same
    // id. Without an earlier id, or for a new reception, a number is drawn and left in the header.
    if (replace && h.idJustificare != 0)
        execute(tr, QStringLiteral("delete from JUSTFACTNEW where IDJUSTIFICARE = :J"), {{"J", h.idJustificare}});
    else
        h.idJustificare = nextValue(tr, "ID_JUSTFACTNEW_ID");
    const QString nrdoc = h.nrDocument.trimmed();
    int position = 0;
    for (const ReceptionLine& l : r.lines) {
        // Counts the lines from 1 just as the store functions do, so POZITIA agrees with the lot's
        // POZITIADOCTEMP.
        ++position;
        // A line without idindexfisA still gets its row, with zeros and the remark "Pozitie
        // nejustificata". For a quantity of 10, CANTITATE is 10 either way, while CANTJUST is 10
        // with the id and 0 without it.
        const bool need = l.idindexfisA != 0;
        Values v{{"IDJUSTIFICARE", h.idJustificare}, {"NRJUSTIFICARE", nrdoc}, {"NRFACTURA", nrdoc},
                 {"DATAINTOCMIRII", typedDate(h.dinData)}, {"POZITIA", position}, {"IDPROD", l.idprod},
                 {"IDINDEXFIS", need ? l.idindexfisA : 0},
                 {"NRCENT", need ? (l.nrcentA != 0 ? QVariant(l.nrcentA) : QVariant()) : QVariant(0)},
                 {"NRFISA", need ? intOrNull(l.nrfisacent) : QVariant(0)},
                 {"NRCOMANDA", need ? intOrNull(l.nrcomcent) : QVariant(0)},
                 {"CANTJUST", need ? l.cantitate : 0.0}, {"CANTFISA", need ? l.cantfisaA : 0.0},
                 {"PRETFIS", need ? l.pretfisaA : 0.0},
                 {"OBIECTIV", need ? l.denlucrare : QString()},
                 {"OBSERVATII", need ? QString() : QStringLiteral("Pozitie nejustificata")},
                 {"MOTIVATIEPRET", QString()}, {"MOTIVATIECANT", QString()}, {"NOTAEXPLICATIVA", QString()},
                 {"INTOCMIT", need ? l.respcent : stamp.user},
                 {"CANTITATE", l.cantitate}, {"PRETUNITAR", l.pretunit}, {"IDINTRARE", l.idstocuri},
                 {"IDDOCTMP", h.idDocTmp}, {"IDPARTENER", h.idFurnizor},
                 {"OPERATOR", stamp.user}, {"DATAOP", stamp.now.date()}, {"ORAOP", stamp.now.time()}};
        insertRow(tr, QStringLiteral("JUSTFACTNEW"), v);
    }
    // Relies on the header row being there already; both store functions write it first.
    execute(tr, QStringLiteral("update INDOCTMP set ISJUST = 'T' where IDDOCTMP = :ID"), {{"ID", h.idDocTmp}});
}

void writeStocktaking(const Reception& r, platform::db::Transaction& tr, const StoreStamp& stamp)
{
    // One row per line, with the received quantity as the adjustment REGLAT under the header's
    // idInventar. Only the first store of a reception comes here.
    for (const ReceptionLine& l : r.lines)
        insertRow(tr, QStringLiteral("INVENTARNEW"),
                  {{"IDINVENTAR", r.header.idInventar}, {"IDPROD", l.idprod}, {"REGLAT", l.cantitate},
                   {"IDGESTIUNE", r.header.idGestionar}, {"IDCONTGEST", l.idgestcont}, {"PRETUNITAR", l.pretunit},
                   {"CODBARE", textOrNull(l.codbarec)}, {"TIPINVENTAR", 1},
                   {"OPERATOR", stamp.user}, {"DATAOP", stamp.now.date()}, {"ORAOP", stamp.now.time()}});
}

} // namespace

QList<QPair<QString, QVariant>> newLotRow(const ReceptionLine& l, const ReceptionHeader& h, int position,
                                          const StoreStamp& stamp)
{
    // Needs idstocuri and idDocTmp to be set already, as both go into the row as they are.
    Values v = lotValues(l, h, position, stamp, false);
    // Columns set once, when the lot is created. Updates leave them out, so a modification doesn't
    // reset the issued quantities or the BLOCAT state of a lot.
    v += Values{{"IDDOCTMP", h.idDocTmp}, {"IDDOC", h.idDocTmp}, {"CANTIES", 0}, {"CANTTEMP", 0}, {"REBUT", 0},
                {"IDINDEXFIS", l.idindexfisA != 0 ? QVariant(l.idindexfisA) : QVariant()},
                {"BLOCAT", h.blocat ? 1 : 0}};
    return v;
}

void storeNewReception(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp)
{
    // Comes first because the header row, the lots and the links all carry this id.
    r.header.idDocTmp = nextValue(wTr, "iddoc");
    insertRow(wTr, QStringLiteral("INDOCTMP"), headerValues(r, stamp));
    LotInserter lots(wTr);
    int position = 0;
    for (ReceptionLine& l : r.lines) {
        insertLot(lots, l, r.header, ++position, stamp, false);
        // Follows the insert of its lot, since the mobile reception stores the lot id.
        writeLinks(wTr, l, r.header, stamp);
    }
    // Runs after the loop because its rows name the lot id of every line.
    if (r.header.justificare)
        writeJustification(r, wTr, stamp, false);
    if (r.header.ajustareStoc)
        writeStocktaking(r, wTr, stamp);
}

void clearKeptMarkers(platform::db::Transaction& wTr, int idDocTmp)
{
    // Must run before each storeModifiedReception: a marker left from an earlier save would keep a
    // lot whose line has since been removed.
    execute(wTr, QStringLiteral("update INART set UPG = null where IDDOCTMP = :ID"), {{"ID", idDocTmp}});
}

// Works by mark and sweep. With lots 11, 12 and 13 stored and the lines now being 11, 13 and a new
// one that gets id 20, the loop marks 11, 13 and 20; lot 12 stays unmarked and is deleted at the
// end.
void storeModifiedReception(Reception& r, platform::db::Transaction& wTr, const StoreStamp& stamp)
{
    Values header = headerValues(r, stamp);
    // Added for the update only, beside the IDGESTIUNE that headerValues already fills with the
    // same id.
    header.append({"IDGESTIONAR", r.header.idGestionar});
    updateRow(wTr, QStringLiteral("INDOCTMP"), header, QStringLiteral("IDDOCTMP"));
    LotInserter lots(wTr);
    int position = 0;
    for (ReceptionLine& l : r.lines) {
        // Positions are counted afresh, so removing a line closes the gap in the numbering.
        ++position;
        // An id of 0 means the line was never stored. Links are written for such lines only; those
        // of existing lots aren't written again.
        if (l.idstocuri != 0) {
            updateLot(wTr, l, r.header, position, stamp);
        } else {
            insertLot(lots, l, r.header, position, stamp, true);
            writeLinks(wTr, l, r.header, stamp);
        }
    }
    if (r.header.justificare)
        writeJustification(r, wTr, stamp, true);
    // Must stay after the loop: run earlier, with the markers just cleared, it would delete every
    // lot of the reception.
    execute(wTr, QStringLiteral("delete from INART where IDDOCTMP = :ID and UPG is null"), {{"ID", r.header.idDocTmp}});
}

} // namespace receptions
