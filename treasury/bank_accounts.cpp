/*
 * Reads and writes the register of bank accounts, each tied to a ledger account in ncont. The list
 * and the lookup by code both join ncont, so an account without its ledger account appears in
 * neither. verificaContBancar is not called by the save, so a caller has to run it first and stop
 * on a message. The writes run in the caller's transaction, which the caller must commit.
 */
#include "treasury/bank_accounts.h"

#include "platform/db/identifiers.h"

#include <QDate>
#include <QTime>

namespace treasury {

void InterogareconturiBancare(platform::db::Query& q, OptiuneFiltruBanca optiune, const QString& filtru, bool arhivate)
{
    // Indexed by the value of OptiuneFiltruBanca, so the order here must follow the enum: Cod is 0
    // and filters CODBANCA, ContContabil is 3 and filters the ledger account's symbol.
    static const char* conditii[] = {"and lower(a.CODBANCA) like :param", "and lower(a.CONT) like :param",
                                     "and lower(a.BANCA) like :param", "and lower(B.dencont) like :param"};
    QString sql = QStringLiteral("select a.*,b.dencont,b.denumire from conturibancare a ,ncont b where "
                                 "a.idcontcontabil=b.idcont and a.idcont<>0 ");
    if (!arhivate)
        sql += QStringLiteral("and a.arhivat=0 ");
    sql += QString::fromLatin1(conditii[int(optiune)]);
    q.setSql(sql);
    // The text matches from the start of the column in any letter case: " BCR " becomes "bcr%". An
    // empty filter becomes "%", which lets through every account with a value in that column.
    q.set("param", filtru.trimmed().toLower() + u'%');
    // The query is left open on its first row for the caller to read.
    q.open();
}

std::optional<QString> verificaContBancar(const ContBancar& c)
{
    if (c.codBanca.trimmed().isEmpty())
        return QStringLiteral("Introduceti codul contului bancar ");
    if (c.cont.trimmed().isEmpty())
        return QStringLiteral("Introduceti contul bancar ");
    if (c.banca.trimmed().isEmpty())
        return QStringLiteral("Introduceti banca ");
    if (c.contContabil.trimmed().isEmpty())
        return QStringLiteral("Selectati contul contabil corespondent !!!");
    return std::nullopt;
}

void salveazaContBancar(platform::db::Transaction& tr, const ContBancar& c, const QString& utilizator)
{
    platform::db::Query q(tr);
    // Id 0 marks a new account. The insert names no IDCONT, so the id is left to the database and
    // is not handed back to the caller.
    if (c.idCont == 0) {
        q.setSql(QStringLiteral(
            "insert into conturibancare (CONT,BANCA,CODBANCA,DESCRIERECONT,IDCONTCONTABIL,PLATA,INCASARE,IDNOTA,NRNOTA,"
            "IMPORTANT,OPERATOR,DATAOP,ORAOP) values (:CONT,:BANCA,:CODBANCA,:DESCRIERECONT,:IDCONTCONTABIL,:PLATA,"
            ":INCASARE,:IDNOTA,:NRNOTA,:IMPORTANT,:OPERATOR,:DATAOP,:ORAOP)"));
    } else {
        q.setSql(QStringLiteral(
            "update conturibancare set CONT=:CONT,BANCA=:BANCA,CODBANCA=:CODBANCA,DESCRIERECONT=:DESCRIERECONT,"
            "IDCONTCONTABIL=:IDCONTCONTABIL,PLATA=:PLATA,INCASARE=:INCASARE,IDNOTA=:IDNOTA,NRNOTA=:NRNOTA,"
            "IMPORTANT=:IMPORTANT,OPERATOR=:OPERATOR,DATAOP=:DATAOP,ORAOP=:ORAOP where IDCONT=:IDCONT"));
        q.set("IDCONT", c.idCont);
    }
    // Both statements use the same parameter names, so one set of bindings serves them; only
    // IDCONT belongs to the update alone. ARHIVAT is in neither statement, so saving an archived
    // account leaves it archived.
    q.set("CONT", c.cont.trimmed());
    q.set("BANCA", c.banca.trimmed());
    q.set("CODBANCA", c.codBanca.trimmed());
    q.set("DESCRIERECONT", c.descriere.trimmed());
    q.set("IDCONTCONTABIL", c.idContContabil);
    q.set("PLATA", c.plata.trimmed());
    q.set("INCASARE", c.incasare.trimmed());
    q.set("IDNOTA", c.idNota);
    q.set("NRNOTA", c.nrNota);
    q.set("IMPORTANT", c.important ? 1 : 0);
    q.set("OPERATOR", utilizator);
    q.set("DATAOP", QDate::currentDate());
    q.set("ORAOP", QTime::currentTime());
    q.execute();
}

void stergeContBancar(platform::db::Transaction& tr, int idCont)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("delete from CONTURIBANCARE where idcont=:IDCONT"));
    q.set("IDCONT", idCont);
    q.execute();
}

void seteazaIndicatorConturi(platform::db::Transaction& tr, const QList<int>& idConturi, const QString& coloana, int valoare)
{
    platform::db::Query q(tr);
    // A column name cannot be bound as a parameter, so it is joined into the text after passing
    // checkedIdentifier. The statement is set once and run again for each id; an empty list runs
    // nothing.
    q.setSql(QStringLiteral("update conturibancare set ") + platform::db::checkedIdentifier(coloana)
             + QStringLiteral("=:valoare where IDCONT=:IDCONT"));
    for (int id : idConturi) {
        q.set("valoare", valoare);
        q.set("IDCONT", id);
        q.execute();
    }
}

std::optional<int> notaDupaNumar(platform::db::Transaction& tr, int nrNota)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select * from nomnote where nrnota=:param"));
    q.set("param", nrNota);
    q.open();
    return q.eof() ? std::nullopt : std::optional<int>(q.field("IDNOTA").asInt());
}

std::optional<ContBancar> contDupaCod(platform::db::Transaction& tr, const QString& cod)
{
    platform::db::Query q(tr);
    // Unlike the list, this compares the whole code and does not look at ARHIVAT, so archived
    // accounts are found too. If several accounts share a code, the first row returned is used.
    q.setSql(QStringLiteral("select a.*,b.dencont from conturibancare a ,ncont b where a.idcontcontabil=b.idcont and "
                            "lower(a.codbanca)=:param "));
    q.set("param", cod.trimmed().toLower());
    q.open();
    if (q.eof())
        return std::nullopt;
    ContBancar c;
    c.idCont = q.field("IDCONT").asInt();
    c.codBanca = q.field("CODBANCA").asString().trimmed();
    c.cont = q.field("CONT").asString();
    c.banca = q.field("BANCA").asString();
    c.descriere = q.field("DESCRIERECONT").asString();
    c.idContContabil = q.field("IDCONTCONTABIL").asInt();
    c.contContabil = q.field("DENCONT").asString();
    c.plata = q.field("PLATA").asString().trimmed();
    c.incasare = q.field("INCASARE").asString().trimmed();
    c.idNota = q.field("IDNOTA").asInt();
    c.nrNota = q.field("NRNOTA").asInt();
    // Only 1 counts as important, the value salveazaContBancar writes for true.
    c.important = q.field("IMPORTANT").asInt() == 1;
    return c;
}

} // namespace treasury
