/*
 * Writes journal lines into one month's table, either as new rows or over stored ones. A caller
 * builds a writer on its transaction, takes a note id from notaNoua, then passes that id to adauga
 * for each line; rescrie instead needs the ID of a line already stored. Both share legaValorile
 * for the values they have in common and add their own audit fields. The three statements are
 * built on first use and kept, so a long run sets each SQL text once.
 */
#include "ledger/journal_writer.h"

#include "platform/db/identifiers.h"
#include "shell/core/generator_values.h"

namespace ledger {

namespace {

// kColoane and kValori are matched by position, so a column added to one needs its value at the
// same place in the other. IDCONTARE is written as 0 and DECLARATIE as null, without parameters.
const QString kColoane = QStringLiteral(
    "IDJURNCONT, POZITIA, IDNOTA, IDJURNAL, NRDOC, TIPDOC, DATA, IDCONTARE, IDCONTD, IDCONTC, VALOARE, IDPARTD, "
    "IDPARTC, ISDELL, OBSERVATII, IDEFECT, DECLARATIE, ID, UPG, MONEDA, VALINVALUTA, CURSVAL, OPERATOR, DATAOP, "
    "ORAOP, DATADOC, SIMBOLMONEDA, TIPDOCSIR, REFERINTA, TAXTYPE, TAXCODE, COTATVA, TAXAMOUNT, "
    "DEBITCREDITINDICATOR, IDDOC");
const QString kValori = QStringLiteral(
    ":IDJURNCONT, :POZITIA, :IDNOTA, :IDJURNAL, :NRDOC, :TIPDOC, :DATA, 0, :IDCONTD, :IDCONTC, :VALOARE, :IDPARTD, "
    ":IDPARTC, :ISDELL, :OBSERVATII, :IDEFECT, null, :ID, :UPG, :MONEDA, :VALINVALUTA, :CURSVAL, :OPERATOR, "
    ":DATAOP, :ORAOP, :DATADOC, :SIMBOLMONEDA, :TIPDOCSIR, :REFERINTA, :TAXTYPE, :TAXCODE, :COTATVA, :TAXAMOUNT, "
    ":DEBITCREDITINDICATOR, :IDDOC");

} // namespace

// The transaction is kept by reference and must outlive the writer. The table name is checked once
// here because every statement places it directly in its SQL.
ScriitorJurnal::ScriitorJurnal(platform::db::Transaction& tr, const QString& sufixLuna, OptiuniJurnal optiuni)
    : tr_(tr), tabela_(platform::db::checkedIdentifier(QStringLiteral("JURNCONT") + sufixLuna)), opt_(std::move(optiuni))
{
}

ScriitorJurnal::~ScriitorJurnal() = default;

int ScriitorJurnal::notaNoua()
{
    return shell::UrmatoareaValoareGenerator(QStringLiteral("GIDJURNCONT"), tr_.database(), tr_, 1);
}

// For the third line, index 2, the result is 3, 2 or 1 depending on the option. The final return
// covers a value outside the enumeration.
int ScriitorJurnal::pozitia(int index) const
{
    switch (opt_.pozitii) {
    case NumerotarePozitii::DeLaUnu: return index + 1;
    case NumerotarePozitii::DeLaZero: return index;
    case NumerotarePozitii::Unu: return 1;
    }
    return index + 1;
}

// Binds only parameters that both the insert and the update contain. A field that belongs to one
// of them is bound in adauga or rescrie, not here.
void ScriitorJurnal::legaValorile(platform::db::Query& q, int index, const LinieJurnal& l)
{
    q.set("POZITIA", pozitia(index));
    q.set("IDNOTA", l.idNota);
    q.set("IDJURNAL", l.idJurnal);
    q.set("NRDOC", l.nrDoc);
    q.set("TIPDOC", opt_.tipDoc);
    q.set("DATA", l.data);
    q.set("IDCONTD", l.idContD);
    q.set("IDCONTC", l.idContC);
    q.set("VALOARE", l.valoare);
    q.set("IDPARTD", l.idPartD);
    q.set("IDPARTC", l.idPartC);
    q.set("OBSERVATII", l.observatii);
    q.set("IDEFECT", l.idEfect);
    // The parameter is set on both branches because the statement is reused from line to line.
    if (opt_.scrieUpg)
        q.set("UPG", "T");
    else
        q.setNull("UPG");
    q.set("MONEDA", l.moneda);
    q.set("VALINVALUTA", l.valInValuta);
    q.set("CURSVAL", l.cursVal);
    // Without a valid document date the line takes the posting date, so DATADOC follows DATA.
    q.set("DATADOC", l.dataDoc.isValid() ? l.dataDoc : l.data);
    q.set("SIMBOLMONEDA", l.simbolMoneda);
    q.set("TIPDOCSIR", opt_.tipDocSir);
    q.set("REFERINTA", l.referinta);
    q.set("TAXTYPE", l.taxType);
    q.set("TAXCODE", l.taxCode);
    q.set("COTATVA", l.cotaTva);
    q.set("TAXAMOUNT", l.taxAmount);
    q.set("DEBITCREDITINDICATOR", l.debitCreditIndicator);
}

int ScriitorJurnal::adauga(int idJurnCont, int index, const LinieJurnal& linie, const Audit& audit, bool modificat)
{
    // The two inserts differ in their column list, so each has its own kept statement and one
    // writer can mix both kinds.
    std::unique_ptr<platform::db::Query>& q = modificat ? insertModificat_ : insert_;
    if (!q) {
        q = std::make_unique<platform::db::Query>(tr_);
        const QString mod = modificat ? QStringLiteral(", OPERATORM, DATAOPM, ORAOPM") : QString();
        // The modification columns reuse the creation parameters by name, so a line added to an
        // existing note has the same user, date and time in both audits.
        const QString modValori = modificat ? QStringLiteral(", :OPERATOR, :DATAOP, :ORAOP") : QString();
        q->setSql(QStringLiteral("insert into %1 (%2%3) values (%4%5)").arg(tabela_, kColoane, mod, kValori, modValori));
    }
    const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("IDJURNCONT"), tr_.database(), tr_, 1);
    q->set("IDJURNCONT", idJurnCont);
    q->set("ID", id);
    q->set("ISDELL", opt_.isDell);
    q->set("OPERATOR", audit.utilizator);
    q->set("DATAOP", audit.data);
    q->set("ORAOP", audit.ora);
    q->set("IDDOC", linie.idDoc);
    legaValorile(*q, index, linie);
    q->execute();
    return id;
}

// The line keeps its note and IDDOC too: linie.idDoc is not used here. TIPDOC and TIPDOCSIR are
// replaced by this writer's options.
void ScriitorJurnal::rescrie(int id, int index, const LinieJurnal& linie, const Audit& audit)
{
    if (!update_) {
        update_ = std::make_unique<platform::db::Query>(tr_);
        update_->setSql(QStringLiteral(
            "update %1 set POZITIA=:POZITIA, IDNOTA=:IDNOTA, IDJURNAL=:IDJURNAL, NRDOC=:NRDOC, TIPDOC=:TIPDOC, "
            "DATA=:DATA, IDCONTD=:IDCONTD, IDCONTC=:IDCONTC, VALOARE=:VALOARE, IDPARTD=:IDPARTD, IDPARTC=:IDPARTC, "
            "OBSERVATII=:OBSERVATII, IDEFECT=:IDEFECT, DECLARATIE=null, UPG=:UPG, MONEDA=:MONEDA, "
            "VALINVALUTA=:VALINVALUTA, CURSVAL=:CURSVAL, REFERINTA=:REFERINTA, TAXTYPE=:TAXTYPE, TAXCODE=:TAXCODE, "
            "COTATVA=:COTATVA, TAXAMOUNT=:TAXAMOUNT, DEBITCREDITINDICATOR=:DEBITCREDITINDICATOR, "
            "SIMBOLMONEDA=:SIMBOLMONEDA, TIPDOCSIR=:TIPDOCSIR, DATADOC=:DATADOC, OPERATORM=:OPERATORM, "
            "DATAOPM=:DATAOPM, ORAOPM=:ORAOPM where ID=:ID").arg(tabela_));
    }
    update_->set("ID", id);
    update_->set("OPERATORM", audit.utilizator);
    update_->set("DATAOPM", audit.data);
    update_->set("ORAOPM", audit.ora);
    legaValorile(*update_, index, linie);
    update_->execute();
}

} // namespace ledger
