/*
 * Writes an invoice's service lines to the database and reads them back. Missing services are
 * created first, in their own transaction, because the service rows store the service id as they
 * find it on the line. A first save then inserts rows, while a modification updates, inserts and
 * sweeps them by the UPG mark. Service rows, advance rows and settlement rows point at one another
 * by id, so the ids are drawn from generators before the rows are written. Reading follows the
 * same links to restore each line's advance kind.
 */
#include "sales/invoice_services_save.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "shell/core/error_texts.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"

#include <cmath>

namespace sales {

namespace {

using platform::db::ColumnValues;

// A text of blanks counts as empty and is stored as null; other texts are stored trimmed.
QVariant textSauNull(const QString& v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed()); }
QVariant idSauNull(int id) { return id != 0 ? QVariant(id) : QVariant(); }

int generator(platform::db::Transaction& tr, const char* nume)
{
    return shell::UrmatoareaValoareGenerator(QString::fromLatin1(nume), tr.database(), tr, 1);
}

// The rate as a whole number, halves to the even one (the default rounding mode).
int cotaIntreaga(double cota) { return int(std::nearbyint(cota)); }

// This test decides in both save paths whether a settlement row is written, and in valoriServiciu
// whether the service row points to one.
bool areComanda(const LinieServiciu& l) { return l.idIndexComClient != 0; }

// The columns common to inserting and updating a service row; the callers add the id, document,
// operator stamp or mark that their case needs. The description goes into NRCONTRACT, and
// citesteServicii reads it back from there. The position is passed in, so l.pozitia is not used.
ColumnValues valoriServiciu(const Factura& f, const LinieServiciu& l, int pozitia, int idRezolv, int idAvans)
{
    return {
        {"POZITIA", pozitia}, {"NRDOC", f.nrDocument.trimmed()}, {"DATA", f.data}, {"IDSERVICIU", l.idServiciu},
        {"CODARTICOL", textSauNull(l.codArticol)}, {"DENUMIRE", l.denumire.trimmed()}, {"UM", textSauNull(l.um)},
        {"CODUMEFACTURA", textSauNull(l.codUmEfact)}, {"CANTITATE", l.cantitate}, {"PRETUNITAR", l.pretUnitar},
        {"VALOARE", l.valFtva}, {"VALTVA", l.valTva}, {"VALCTVA", l.valCtva}, {"CURSVALUTAR", f.curs},
        {"PRETINVALUTA", l.pretInValuta}, {"VALINVALUTA", l.valInValuta}, {"VALTVAVALUTA", l.tvaValuta},
        {"NRCONTRACT", textSauNull(l.descriere)}, {"IDCONTCORESP", l.idContCoresp},
        {"IDJURNCONT", f.notaContabila ? QVariant(f.idJurnCont) : QVariant()}, {"IDCLIENT", f.idPartener},
        {"IDCONTCLIENT", f.idContClient}, {"IDCOMANDA", l.idComanda}, {"CODBARE", textSauNull(l.codBareComanda)},
        {"IDINDEXCOMCLIENT", l.idIndexComClient}, {"NRCOMCLIENT", l.nrComClient},
        {"IDREZOLVFACT", areComanda(l) ? QVariant(idRezolv) : QVariant()}, {"IDJURNBAZA", l.tva.idJurnBaza},
        {"IDJURNTVA", l.tva.idJurnTva}, {"IDLISTA", l.tva.idLista},
        {"COTATVA", cotaIntreaga(l.tva.cota)}, {"CODTAXA", textSauNull(l.tva.codLista)},
        {"CODEFACTURA", textSauNull(l.tva.codEfact)}, {"MOTIVSCUTIRE", textSauNull(l.tva.motivExceptie)},
        {"CODSAFT", textSauNull(l.tva.codSaft)}, {"TAXTYPE", textSauNull(l.tva.taxType)},
        {"CODINTRASTAT", textSauNull(l.codIntrastat)}, {"CODCPV", textSauNull(l.codCpv)},
        {"MARCATSAFT", l.marcatSaft}, {"IDAVANS", idAvans},
    };
}

// Serves both an advance and its reversal. IDAVANS here is the id of the advance being reversed,
// or 0 for a plain advance, whereas IDAVANS in the service row is the id of the line's own advance
// row. IDINDEXDINFACTURA points back to the service row, and rescrieServicii finds the advances of
// removed lines through it.
ColumnValues valoriAvans(const Factura& f, const LinieServiciu& l, int idRand, const Stampila& s)
{
    const bool storno = l.avans == kStornoAvans;
    return {
        {"NRDOC", f.nrDocument.trimmed()}, {"IDDOC", f.idDoc}, {"DATA", f.data}, {"IDINDEXDINFACTURA", idRand},
        {"TIPDOC", QStringLiteral("Vanzare")}, {"IDPARTENER", f.idPartener}, {"EXPLICATII", l.denumire},
        {"IDCONTCONTABIL", l.idContCoresp}, {"MONEDA", f.moneda.trimmed()}, {"SUMAAVANS", l.valFtva},
        {"SUMAAVANSVALUTA", l.valInValuta}, {"CURSVAL", f.curs}, {"CANTITATE", l.cantitate},
        {"PRETUNITAR", l.pretUnitar}, {"PRETINVALUTA", l.pretInValuta}, {"TIPAVANS", QStringLiteral("Primit")},
        {"IDAVANS", storno ? l.idPozStornoAvans : 0}, {"ISSTORNO", storno ? 1 : 0},
        {"DOCSTORNO", storno ? textSauNull(l.stornoAvans) : QVariant()},
        {"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()}, {"ORAOP", s.acum.time()},
    };
}

// Ties the order position to the service row through IDINDEXSERV. IDCOMANDA takes the customer
// order's number, not l.idComanda. The quantity is written only when the invoice closes
// quantities: for a line of 5 it is 5 with inchideCantitate set and 0 without it, while the value
// is written in both cases.
void scrieRezolvare(platform::db::Transaction& tr, const Factura& f, const LinieServiciu& l, int id, int idRand,
                    const Stampila& s, bool marcat)
{
    ColumnValues v{
        {"ID", id}, {"IDCOMANDA", l.nrComClient}, {"IDINDEXCOMCLIENT", l.idIndexComClient}, {"IDINDEXSERV", idRand},
        {"DENASERVICIU", l.denumire}, {"OBSERVATII", textSauNull(l.descriere)}, {"NRFACTURA", f.nrDocument.trimmed()},
        {"DATAFACT", f.data}, {"IDDOC", f.idDoc}, {"IDCLIENT", f.idPartener}, {"VALOARE", l.valFtva},
        {"VALINVALUTA", l.valInValuta}, {"MONEDA", f.moneda.trimmed()}, {"ISDINFACT", 1},
        {"INCHIDECANT", f.inchideCantitate ? 1 : 0}, {"CANTITATE", f.inchideCantitate ? l.cantitate : 0.0},
        {"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()}, {"ORAOP", s.acum.time()},
    };
    // Needed in a rewrite, whose closing delete removes the document's invoice settlement rows
    // that have no mark; a first save has no such delete.
    if (marcat)
        v << ColumnValues{{"UPG", QStringLiteral("T")}};
    platform::db::insertRow(tr, QStringLiteral("REZOLVCOMSERV"), v);
}

// The statement must contain the :iddoc parameter, the one value bound here.
void executa(platform::db::Transaction& tr, const QString& sql, int idDoc)
{
    platform::db::Query q(tr);
    q.setSql(sql);
    q.set("iddoc", idDoc);
    q.execute();
}

} // namespace

// Has to run before insereazaServicii or rescrieServicii, which write l.idServiciu unchanged. All
// the new services share one transaction, so an error on one of them also undoes those inserted
// before it.
void creeazaServiciiNoi(Factura& f, platform::db::Database& db, platform::db::Transaction& wTr, const QString& utilizator,
                        shell::Mesaje& mesaje)
{
    const QDateTime acum = QDateTime::currentDateTime();
    try {
        shell::IncepeTranzactie(wTr, true);
        // There is no lookup by name: two new lines with the same name insert two services.
        for (LinieServiciu& l : f.servicii) {
            if (l.idServiciu != 0)
                continue;
            // Drawn before the insert because it also serves as the service code when the line has
            // none: service 57 gets code "57".
            const int id = shell::UrmatoareaValoareGenerator(QStringLiteral("gserviciufacturat"), db, wTr, 1);
            platform::db::insertRow(
                wTr, QStringLiteral("SERVICIIFACTURATE"),
                {{"ID", id}, {"DENUMIRE", l.denumire.trimmed()}, {"COST", 0.0}, {"UM", textSauNull(l.um)},
                 {"CODUMEFACTURA", textSauNull(l.codUmEfact)}, {"IDCONTSERV", l.idContCoresp},
                 {"CODSERVICIU", l.codArticol.trimmed().isEmpty() ? QString::number(id) : l.codArticol},
                 {"OPERATOR", utilizator}, {"DATAOP", acum.date()}, {"ORAOP", acum.time()}});
            l.idServiciu = id;
        }
        shell::CommitTranzactie(wTr, false);
    } catch (const std::exception& e) {
        // The error may come when no transaction is open, for example from starting it, so the
        // rollback depends on this test.
        if (wTr.inTransaction())
            wTr.rollBackOrDrop();
        mesaje.eroare(QStringLiteral("Vanzari"), shell::MesajEroareServer(e));
    }
}

// For a first save: rows are inserted without looking for earlier ones of the document. The lines
// are only read, so the new ids do not go back into f; citesteServicii supplies them from the
// saved rows.
void insereazaServicii(platform::db::Transaction& tr, Factura& f, const Stampila& s)
{
    for (int i = 0; i < f.servicii.size(); ++i) {
        const LinieServiciu& l = f.servicii[i];
        // All three ids are drawn before any row is written, since the service row names its
        // advance and settlement rows and they name it in turn. An id of 0 means the line has no
        // such row.
        const int id = generator(tr, "GIESSERVICII");
        const int idRezolv = areComanda(l) ? generator(tr, "GREZOLVCOMSERV") : 0;
        const int idAvans = l.esteAvans() ? generator(tr, "GEN_AVANSURICONTABILE_ID") : 0;
        ColumnValues v{{"ID", id}, {"IDDOC", f.idDoc}};
        v << valoriServiciu(f, l, i + 1, idRezolv, idAvans);
        v << ColumnValues{{"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()}, {"ORAOP", s.acum.time()}};
        platform::db::insertRow(tr, QStringLiteral("IESSERVICII"), v);
        if (idAvans != 0) {
            ColumnValues a{{"ID", idAvans}};
            a << valoriAvans(f, l, id, s);
            platform::db::insertRow(tr, QStringLiteral("AVANSURICONTABILE"), a);
        }
        if (areComanda(l))
            scrieRezolvare(tr, f, l, idRezolv, id, s, false);
    }
}

// Rewrites by mark and sweep: all marks are cleared, each current line is written with UPG 'T',
// and what is still unmarked belongs to removed lines and is deleted. With A, B and C saved, B
// removed and D added, A and C are updated, D is inserted and B goes. The steps must share one
// transaction, because between them the rows are half marked.
void rescrieServicii(platform::db::Transaction& tr, Factura& f, const Stampila& s)
{
    executa(tr, QStringLiteral("update IESSERVICII set UPG = null where IDDOC = :iddoc"), f.idDoc);
    // ISDINFACT = 1 limits both this and the final delete to settlement rows written from an
    // invoice; others with the same document id are left alone.
    executa(tr, QStringLiteral("update REZOLVCOMSERV set UPG = null where IDDOC = :iddoc and ISDINFACT = 1"), f.idDoc);
    for (int i = 0; i < f.servicii.size(); ++i) {
        LinieServiciu& l = f.servicii[i];
        // Settlement rows are not updated: each rewrite inserts a new one under a new id, and the
        // old one, left unmarked, is swept at the end. A line no longer tied to an order loses its
        // row the same way.
        if (areComanda(l))
            l.idRezFact = generator(tr, "GREZOLVCOMSERV");
        const bool salvata = l.idIndex != 0;
        int idAvans = 0;
        // An existing advance row keeps its id, so reversals on other invoices that refer to it
        // stay valid. The id becomes 0 when the line is no longer an advance, and a new one is
        // drawn when it has just become one.
        if (salvata && l.idAvans != 0)
            idAvans = l.esteAvans() ? l.idAvans : 0;
        else if (l.esteAvans())
            idAvans = generator(tr, "GEN_AVANSURICONTABILE_ID");
        ColumnValues v = valoriServiciu(f, l, i + 1, l.idRezFact, idAvans);
        v << ColumnValues{{"UPG", QStringLiteral("T")}};
        int idRand = l.idIndex;
        // The update leaves the service row's operator, date and time as first saved; those three
        // are added for a new row alone.
        if (salvata) {
            platform::db::updateRow(tr, QStringLiteral("IESSERVICII"), v, QStringLiteral("ID"), idRand);
        } else {
            idRand = generator(tr, "GIESSERVICII");
            v << ColumnValues{{"ID", idRand}, {"IDDOC", f.idDoc}, {"OPERATOR", s.utilizator}, {"DATAOP", s.acum.date()},
                              {"ORAOP", s.acum.time()}};
            platform::db::insertRow(tr, QStringLiteral("IESSERVICII"), v);
        }
        // Must test the same condition as the choice of idAvans above: update or delete applies to
        // a row that exists, insert to an id just drawn.
        if (salvata && l.idAvans != 0) {
            if (l.esteAvans()) {
                platform::db::updateRow(tr, QStringLiteral("AVANSURICONTABILE"), valoriAvans(f, l, idRand, s),
                                        QStringLiteral("ID"), l.idAvans);
            } else {
                // The line stays on the invoice but is no longer an advance. Its service row is
                // marked, so the sweep below would not find this advance row and it has to be
                // deleted here.
                platform::db::Query q(tr);
                q.setSql(QStringLiteral("delete from AVANSURICONTABILE where ID = :id"));
                q.set("id", l.idAvans);
                q.execute();
            }
        } else if (idAvans != 0) {
            ColumnValues a{{"ID", idAvans}};
            a << valoriAvans(f, l, idRand, s);
            platform::db::insertRow(tr, QStringLiteral("AVANSURICONTABILE"), a);
        }
        if (areComanda(l))
            scrieRezolvare(tr, f, l, l.idRezFact, idRand, s, true);
    }
    // the advance rows first: they are found through their unmarked service rows
    executa(tr,
            QStringLiteral("delete from AVANSURICONTABILE a where a.IDDOC = :iddoc and exists (select 1 from IESSERVICII b "
                           "where b.ID = a.IDINDEXDINFACTURA and b.UPG is null and b.IDDOC = a.IDDOC)"),
            f.idDoc);
    // Lines still on the invoice were marked above, so with an empty list this removes every
    // service row of the document.
    executa(tr, QStringLiteral("delete from IESSERVICII where UPG is null and IDDOC = :iddoc"), f.idDoc);
    executa(tr, QStringLiteral("delete from REZOLVCOMSERV where UPG is null and IDDOC = :iddoc and ISDINFACT = 1"), f.idDoc);
}

QList<LinieServiciu> citesteServicii(platform::db::Transaction& tr, int idDoc)
{
    platform::db::Query q(tr);
    // Left joins keep lines that have no advance, account or journal. The aliases IDAV and AVPOZ
    // separate the advance row's ID and IDAVANS from the columns of the same names that s.*
    // brings.
    q.setSql(QStringLiteral(
        "select s.*, a.ID as IDAV, a.ISSTORNO, a.IDAVANS as AVPOZ, a.DOCSTORNO, n.NRJURNAL as NRBAZA, m.NRJURNAL as NRTVA, c.DENCONT as CONTCORESP "
        "from IESSERVICII s left join AVANSURICONTABILE a on a.ID = s.IDAVANS and s.IDAVANS <> 0 "
        "left join NCONT c on c.IDCONT = s.IDCONTCORESP left join NOMJURNALE n on n.IDJURNAL = s.IDJURNBAZA left join NOMJURNALE m on m.IDJURNAL = s.IDJURNTVA "
        "where s.IDDOC = :iddoc order by s.POZITIA, s.ID"));
    q.set("iddoc", idDoc);
    QList<LinieServiciu> out;
    for (q.execute(); !q.eof(); q.next()) {
        LinieServiciu l;
        // Numbered by reading order, not by the stored value: rows stored as 1 and 3 come back as
        // 1 and 2.
        l.pozitia = int(out.size()) + 1;
        // A nonzero idIndex later tells rescrieServicii to update this row rather than insert
        // another.
        l.idIndex = q["ID"].asInt();
        l.idServiciu = q["IDSERVICIU"].asInt();
        l.codArticol = q["CODARTICOL"].asString();
        l.denumire = q["DENUMIRE"].asString();
        l.um = q["UM"].asString();
        l.codUmEfact = q["CODUMEFACTURA"].asString();
        l.descriere = q["NRCONTRACT"].asString();
        l.cantitate = q["CANTITATE"].asDouble();
        l.pretUnitar = q["PRETUNITAR"].asDouble();
        l.pretInValuta = q["PRETINVALUTA"].asDouble();
        l.valInValuta = q["VALINVALUTA"].asDouble();
        l.tvaValuta = q["VALTVAVALUTA"].asDouble();
        l.valFtva = q["VALOARE"].asDouble();
        l.valTva = q["VALTVA"].asDouble();
        l.valCtva = q["VALCTVA"].asDouble();
        l.tva.idLista = q["IDLISTA"].asInt();
        l.tva.idJurnBaza = q["IDJURNBAZA"].asInt();
        l.tva.idJurnTva = q["IDJURNTVA"].asInt();
        l.tva.nrJurnBaza = q["NRBAZA"].asString();
        l.tva.nrJurnTva = q["NRTVA"].asString();
        l.tva.cota = q["COTATVA"].asDouble();
        l.tva.codLista = q["CODTAXA"].asString();
        l.tva.codEfact = q["CODEFACTURA"].asString();
        l.tva.motivExceptie = q["MOTIVSCUTIRE"].asString();
        l.tva.codSaft = q["CODSAFT"].asString();
        l.tva.taxType = q["TAXTYPE"].asString();
        l.idContCoresp = q["IDCONTCORESP"].asInt();
        l.contCoresp = q["CONTCORESP"].asString().trimmed();
        l.idComanda = q["IDCOMANDA"].asInt();
        l.codBareComanda = q["CODBARE"].asString();
        l.idIndexComClient = q["IDINDEXCOMCLIENT"].asInt();
        l.nrComClient = q["NRCOMCLIENT"].asInt();
        l.idRezFact = q["IDREZOLVFACT"].asInt();
        l.codIntrastat = q["CODINTRASTAT"].asString();
        l.codCpv = q["CODCPV"].asString();
        l.marcatSaft = q["MARCATSAFT"].asInt();
        // The kind depends on the advance row being found, not on the id in the service row;
        // without it the line stays kNespecificat with idAvans 0.
        if (!q["IDAV"].isNull()) {
            l.idAvans = q["IDAV"].asInt();
            if (q["ISSTORNO"].asInt() == 1) {
                l.avans = kStornoAvans;
                l.idPozStornoAvans = q["AVPOZ"].asInt();
                l.stornoAvans = q["DOCSTORNO"].asString();
            } else {
                l.avans = kAvans;
            }
        }
        out << l;
    }
    return out;
}

} // namespace sales
