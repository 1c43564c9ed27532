/*
 * Turns an item code and a wanted quantity into invoice lines, one per stock lot used.
 * CautaDupaCodArticol compares the quantity with the total from stocArticol, then walks the lots
 * from loturiArticol and writes a work row for each line it cuts. Both stock queries take the same
 * key, so total and lots are asked for the same warehouse and invoice. Reads go through rTr;
 * scrieRandLucru and stergeRanduriLucru begin and end their own unit on wTr, whereas
 * insereazaRandLucru works inside one that is already open.
 */
#include "sales/lot_lines.h"

#include "platform/db/query.h"
#include "shell/core/error_texts.h"
#include "shell/core/transactions.h"

namespace sales {

std::optional<double> stocArticol(platform::db::Transaction& rTr, const QString& cod, const CheieStoc& cheie)
{
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select sum(a.stoc) as stoc from ONLINESTOCCODART1(:codprodus,:idgestiune,:IDDOC,:IDDOCTMP) a"));
    q.set("codprodus", cod).set("idgestiune", cheie.idGestiune).set("IDDOC", cheie.idDoc).set("IDDOCTMP", cheie.idDocTmp);
    q.open();
    // A sum over no rows still returns one row holding null, so the null test is what detects
    // missing stock. A sum of 0 comes back as 0, not as nullopt.
    if (q.eof() || q.field("stoc").isNull())
        return std::nullopt;
    return q.field("stoc").asDouble();
}

QList<LinieMarfa> loturiArticol(platform::db::Transaction& rTr, const QString& cod, const CheieStoc& cheie)
{
    platform::db::Query q(rTr);
    // The inner joins drop a lot whose item or account has no match, while the left join keeps a
    // lot without a unit of measure. The order by fixes which lots are used up first; the id
    // decides between equal dates.
    q.setSql(QStringLiteral(
        "select s.id, s.stoc, i.idprod, i.codbare, i.pretunitar, i.IDGESTIONAR, i.IDGESTCONT, i.IDLOCATIE, i.LOCATIA, "
        "i.obs, i.IDCOMCLIENT, i.IDUM, u.denumire as um, p.denumire, p.IDPRODSERIE, c.dencont "
        "from ONLINESTOCCODIDART1(:codprodus,:idgest,:IDDOC,:IDDOCTMP) s join INART i on i.ID = s.ID "
        "join PRODUSE p on p.IDPROD = i.IDPROD join NCONT c on c.IDCONT = i.IDGESTCONT "
        "left join UM u on u.IDUM = i.IDUM order by i.DATA, i.ID"));
    q.set("codprodus", cod).set("idgest", cheie.idGestiune).set("IDDOC", cheie.idDoc).set("IDDOCTMP", cheie.idDocTmp);
    QList<LinieMarfa> loturi;
    for (q.open(); !q.eof(); q.next()) {
        LinieMarfa l;
        l.idStocIn = q.field("id").asInt();
        l.cantitate = q.field("stoc").asDouble();
        l.codArticol = q.field("idprod").asString();
        l.codBare = q.field("codbare").asString();
        l.pretUnitar = q.field("pretunitar").asDouble();
        l.idGestiune = q.field("IDGESTIONAR").asInt();
        l.idContGest = q.field("IDGESTCONT").asInt();
        l.contGest = q.field("dencont").asString().trimmed();
        l.idLocatie = q.field("IDLOCATIE").asInt();
        l.locatia = q.field("LOCATIA").asString().trimmed();
        l.observatii = q.field("obs").asString().trimmed();
        l.idIndexComClient = q.field("IDCOMCLIENT").asInt();
        l.idUm = q.field("IDUM").asInt();
        l.um = q.field("um").asString().trimmed();
        l.denumire = q.field("denumire").asString();
        l.idArtCom = q.field("IDPRODSERIE").asInt();
        loturi << l;
    }
    return loturi;
}

int insereazaRandLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia)
{
    platform::db::Query q(wTr);
    q.setSql(QStringLiteral("select idunic from INSERT_IESTMP(:IDDOCTMP, :IDPROD, :CANTITATE, :CODBARE, :POZITIA, :ID)"));
    q.set("IDDOCTMP", idDocTmp).set("IDPROD", l.codArticol).set("CANTITATE", l.cantitate);
    q.set("CODBARE", l.codBare).set("POZITIA", pozitia).set("ID", l.idStocIn);
    q.open();
    const int id = q.eof() ? 0 : q.field("idunic").asInt();
    // The id is read before closing, since the same query object takes the update's SQL next.
    q.close();
    if (l.cantitate < 0 && id != 0) {
        // a return carries its prices: the other invoices count it against the sale it gives back
        q.setSql(QStringLiteral("update IESTMP set PRETVANZAREFTVA = :a, PRETVANZARECTVA = :b, PRETINVALUTA = :c "
                                "where IDUNIC = :id"));
        q.set("a", l.pretVinz).set("b", l.pretVinzCtva).set("c", l.pretInValuta).set("id", id);
        q.execute();
    }
    return id;
}

// An error in the insert or the commit does not reach the caller: the unit is rolled back, the
// message shown and 0 returned. 0 also comes back, without a message, when the procedure yields no
// row.
int scrieRandLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const LinieMarfa& l, int pozitia,
                   shell::Mesaje& mesaje)
{
    try {
        shell::IncepeTranzactie(wTr, true);
        const int id = insereazaRandLucru(wTr, idDocTmp, l, pozitia);
        shell::CommitTranzactie(wTr, false);
        return id;
    } catch (const std::exception& e) {
        const QString text = shell::MesajEroareServer(e);
        shell::RollbackTranzactie(wTr, false);
        mesaje.eroare(QString(), text);
        return 0;
    }
}

// All ids share one transaction, so a failure on the third also undoes the first two. No message
// is shown here; the caller learns of the failure only from the result. An empty list gives true.
bool stergeRanduriLucru(platform::db::Transaction& wTr, const QString& idDocTmp, const QList<int>& idUnice)
{
    try {
        shell::IncepeTranzactie(wTr, true);
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("execute procedure DELETE_IESTMP_IDUNIC(:iddoctmp, :idunic)"));
        for (int id : idUnice) {
            q.set("iddoctmp", idDocTmp).set("idunic", id);
            q.execute();
        }
        shell::CommitTranzactie(wTr, false);
        return true;
    } catch (const std::exception&) {
        shell::RollbackTranzactie(wTr, false);
        return false;
    }
}

RezultatCautare CautaDupaCodArticol(platform::db::Transaction& rTr, platform::db::Transaction& wTr, const QString& cod,
                                    double cantitate, const CheieStoc& cheie, int pozitiaPrima,
                                    const std::function<LinieMarfa()>& pozitieVida, shell::Mesaje& mesaje)
{
    RezultatCautare r;
    const std::optional<double> total = stocArticol(rTr, cod, cheie);
    const QString titlu = QStringLiteral("Korvane");
    if (!total) {
        mesaje.eroare(titlu, QStringLiteral("Pentru articolul ") + cod + QStringLiteral(" stocul este zero ! "));
        r.refuzat = true;
        return r;
    }
    // A quantity equal to the stock passes. Both refusals come before any work row is written, so
    // there is nothing to undo.
    if (*total < cantitate) {
        mesaje.eroare(titlu, QStringLiteral("Pentru articolul ") + cod + QStringLiteral(" stocul este de  ") +
                                 QString::number(*total) + QStringLiteral("  !!!"));
        r.refuzat = true;
        return r;
    }
    const QList<LinieMarfa> loturi = loturiArticol(rTr, cod, cheie);
    double ramas = cantitate;
    // Wanting 10 from lots of 4, 3 and 8 gives lines of 4, 3 and 3. The final line takes ramas
    // itself, so the subtraction ends at exactly 0 and the comparison with 0 holds for doubles. A
    // quantity of 0 gives no lines and is not a refusal.
    for (int i = 0; i < loturi.size() && ramas != 0; ++i) {
        const LinieMarfa& lot = loturi[i];
        // the last lot takes what is left, also when the lots cover less than the total said
        const bool ultimul = lot.cantitate >= ramas || i == loturi.size() - 1;
        const double q = ultimul ? ramas : lot.cantitate;
        LinieMarfa l = pozitieVida();
        // Assigning the lot overwrites the whole line, so the VAT code of the blank line is set
        // aside and put back afterwards.
        const CodTva tva = l.tva;
        l = lot;
        l.tva = tva;
        l.cantitate = q;
        // Cost of the part taken from this lot, unrounded; calculValori subtracts it from the net
        // value to get the mark-up.
        l.valoareFtva = l.pretUnitar * q;
        // Zero-based row, counted before the line is appended: with pozitiaPrima 5 the second line
        // gets rand 6 and pozitia 7. The work row receives rand, the line keeps pozitia.
        const int rand = pozitiaPrima + int(r.linii.size());
        l.pozitia = rand + 1;
        // The quantity must be set by now, because the work row is written from the line.
        l.idIesTmp = scrieRandLucru(wTr, cheie.idDocTmp, l, rand, mesaje);
        r.linii << l;
        ramas -= q;
    }
    return r;
}

} // namespace sales
