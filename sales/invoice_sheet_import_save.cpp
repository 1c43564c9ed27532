/*
 * Writes imported records as invoices with their service lines. verifica goes through the list
 * before the first write; with reimporta on, the old service lines of invoices already found are
 * then deleted, and the records are walked in order. A Salvare object carries the current invoice
 * from record to record: gasesteFactura or facturaNoua sets idDoc_, idPartida_ and curs_, and
 * linie and totaluri work on them, so one of the first two has to come at the start of each run of
 * equal numbers. The writes go through pas, whose result tells whether the step succeeded.
 */
#include "sales/invoice_sheet_import_save.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "sales/invoice_exchange_common.h"
#include "shell/core/generator_values.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "shell/text/rounding.h"

#include <QDateTime>

namespace sales {

namespace {

using platform::db::ColumnValues;
using shell::RotunjireZecimale;

// Returns the message of the first record that fails and puts its title in titlu; nullopt lets the
// save start. Positions in the messages count from 1 in the list as it is now, so they can differ
// from a record's nr after deletions.
std::optional<QString> verifica(const QList<RandFacturaFoaie>& randuri, const MediuSalvareFoaie& m, QString& titlu) {
    for (int i = 0; i < randuri.size(); ++i) {
        const RandFacturaFoaie& r = randuri[i];
        const QString poz = QStringLiteral("La pozitia ") + QString::number(i + 1);
        titlu = QStringLiteral("Korvane");
        if (r.idPart == 0) return poz + QStringLiteral(" clientul nu este in baza de date. Nu pot salva facturile !!! ");
        // Without reimporta, an invoice already in the database stops the save, since the new
        // lines would otherwise be added to the ones it has.
        if (!m.reimporta && r.idDoc != 0) return poz + QStringLiteral(" factura exista in baza de date . Nu pot salva facturile !!! ");
        if (!r.data.isValid()) return poz + QStringLiteral(" data facturii nu este o data valida !!! ");
        if (!shell::DataInLuna(m.luna, m.an, r.data)) {
            titlu = QStringLiteral("KORVANE");
            return poz + QStringLiteral(" factura nu este din luna curenta !!! Puteti importa doar facturile din luna curenta !!! ");
        }
        if (r.nrDoc.trimmed().isEmpty()) return poz + QStringLiteral(" ati introdus nr. facturii !!! ");
        if (r.serieDoc.trimmed().isEmpty()) return poz + QStringLiteral(" ati introdus seria facturii !!! ");
    }
    return std::nullopt;
}

struct Client {
    // Starts at -1 rather than at an id a record carries, so the first citesteClient call reads
    // from the database.
    int id = -1;
    QString denumire, codFiscal, regCom, adresa, judet;
};

class Salvare {
public:
    Salvare(MediuSalvareFoaie& m, const CodTvaImport& cod) : m_(m), cod_(cod.cod), acum_(QDateTime::currentDateTime()) {}

    // Runs f as one write step and gives back whether it succeeded; a caller that ignores the
    // result lets the save go on with the next step.
    bool pas(const std::function<void()>& f) { return shell::ScrieInBazaServer(m_.wTr, m_.mesaje, QString(), f); }

    void citesteClient(int id) {
        if (id == client_.id) return;
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select DENUMIRE, CODFISC, REGISTRUCOMERTULUI, ADRESA, JUDET from PARTENERI where IDPARTENER = :id"));
        q.set("id", id);
        q.open();
        // Replaces the whole struct before the row is looked at: an id with no row leaves blank
        // fields, not those of the previous client.
        client_ = {id};
        if (q.eof()) return;
        client_.denumire = q["DENUMIRE"].asString();
        client_.codFiscal = q["CODFISC"].asString();
        client_.regCom = q["REGISTRUCOMERTULUI"].asString();
        client_.adresa = q["ADRESA"].asString();
        client_.judet = q["JUDET"].asString();
    }

    // The invoice with that exact number: its id, rate and open item; false when none.
    bool gasesteFactura(const QString& nr) {
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select first 1 a.IDDOC, a.CURSVAL, (select first 1 d.IDDOC from DOCUMENTE d where d.IDDOCFACT = a.IDDOC) "
                                "as IDPARTIDA from DOCIES a where a.NRDOC = :nr"));
        q.set("nr", nr);
        q.open();
        // idDoc_, curs_ and idPartida_ still hold the previous invoice's values here; facturaNoua
        // has to set them before linie or totaluri is called.
        if (q.eof()) return false;
        idDoc_ = q["IDDOC"].asInt();
        // linie divides by this rate, so a stored 0 counts as 1. A line added to an existing
        // invoice uses the invoice's own rate, not that of the record's date.
        curs_ = q["CURSVAL"].asDouble() == 0 ? 1.0 : q["CURSVAL"].asDouble();
        idPartida_ = q["IDPARTIDA"].isNull() ? 0 : q["IDPARTIDA"].asInt();
        return true;
    }

    double cursEuro(const QDate& data) {
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select first 1 CURS from CURSVALNEW where DATACURS = :data and SIMBOL = 'EUR'"));
        q.set("data", data);
        q.open();
        const double c = q.eof() ? 0 : q["CURS"].asDouble();
        return c == 0 ? 1.0 : c;
    }

    // Header and, when chosen, open item of a new invoice; 0 in idDoc_ when it failed.
    void facturaNoua(const RandFacturaFoaie& r) {
        curs_ = cursEuro(r.data);
        // With 1000 without VAT, 190 VAT and a rate of 5, the currency value is 1190 / 5 = 238.00;
        // a missing amount counts as 0. These are the amounts of the run's first record alone, and
        // totaluri replaces them with sums when the next record of the run adds its line.
        const double vf = r.valFtva.value_or(0), vt = r.tva.value_or(0), valuta = RotunjireZecimale(2, (vf + vt) / curs_);
        const QVariant obs = r.obs.isEmpty() ? QVariant() : QVariant(r.obs);
        const bool ok = pas([&] {
            idDoc_ = generator("iddoc");
            ColumnValues d{
                {"IDDOC", idDoc_}, {"NRDOC", r.nrDoc}, {"SERIADOC", r.serieDoc}, {"DATA", r.data}, {"DATADOC", r.data},
                {"SCADENTA", r.data}, {"NRZILE", 0}, {"IDCLIENT", r.idPart}, {"CUMPARATOR", client_.denumire},
                {"NRINMATRICULARE", client_.regCom}, {"CODFISCAL", client_.codFiscal}, {"SEDIU", client_.adresa},
                {"JUDETUL", client_.judet}, {"CONTUL", QString("")}, {"BANCA", QString("")}, {"CURSVAL", curs_},
                {"VALFTVA", vf}, {"VALTVA", vt}, {"VALCTVA", vf + vt}, {"VALINVALUTA", valuta}, {"COTATVA", m_.cotaTvaLuna},
                {"EXPORT", QStringLiteral("F")}, {"MONEDA", QStringLiteral("RON")}, {"MONEDACOM", QStringLiteral("RON")},
                {"OBS", obs}, {"INCADRARE", QStringLiteral("Import Excel")}, {"TIPFACTURA", QStringLiteral("Factura")},
                {"TIPFORMART", QStringLiteral("A4")}, {"CODTAXA", cod_.codLista}, {"IDLISTA", cod_.idLista},
                {"BAZAPRINCIPALA", 1}, {"TVALAINCASARE", 0}, {"IDCONTCLIENT", 0}, {"IDCONTRACT", 0}, {"IDOPORTUNITATE", 0},
                {"NRCONTRACT", QString("")}};
            platform::db::insertRow(m_.wTr, QStringLiteral("DOCIES"), d + coloaneAntetImport() + stampila());
            // Cleared before the early return: without an open item, totaluri must not go on
            // updating the one of the previous invoice.
            idPartida_ = 0;
            if (!m_.deIncasat) return;
            idPartida_ = generator("DIDDOC");
            // IDDOCFACT holds the invoice's id, the link by which gasesteFactura finds the open
            // item and totaluri copies the invoice's totals into it.
            platform::db::insertRow(
                m_.wTr, QStringLiteral("DOCUMENTE"),
                ColumnValues{{"IDDOC", idPartida_}, {"NRDOC", r.nrDoc}, {"DATA", r.data}, {"DATASCADENTEI", r.data},
                             {"DATAPROGRAM", r.data}, {"IDDOCFACT", idDoc_}, {"NRZILE", 0}, {"TOTAL", vf + vt},
                             {"TVALAINCASARE", 0}, {"INCADRARE", QStringLiteral("Import Excel")}, {"INCASATPLATIT", 0},
                             {"FELDOCUMENT", QStringLiteral("De incasat")}, {"IDJURNCONT", 0}, {"IDPARTENER", r.idPart},
                             {"IDCONT", 0}, {"NRCONTRACT", QString("")}, {"IDCONTRACT", 0}, {"OBS", obs},
                             {"COTATVA", m_.cotaTvaLuna}, {"D394", 0}, {"REGULARIZARE", 0}, {"VALINVALUTA", valuta},
                             {"CURSVALUTAR", curs_}, {"SIMBOLMONEDA", QStringLiteral("RON")}, {"ISEXTERN", QStringLiteral("F")},
                             {"PROCPENALITATI", 0}, {"AGENTCOMERCIAL", QString("")}, {"TIPDOCUMENT", 4}} +
                    stampila());
        });
        // The lambda may have set idDoc_ before it failed; 0 tells salveazaFacturiFoaie to skip
        // the remaining records of this run.
        if (!ok) idDoc_ = 0;
    }

    // The record's service line with its definition, in one step.
    bool linie(const RandFacturaFoaie& r) {
        return pas([&] {
            platform::db::Query q(m_.wTr);
            q.setSql(QStringLiteral("select first 1 ID from SERVICIIFACTURATE where lower(DENUMIRE) = :den"));
            // Compared in lower case, so "Transport" and "TRANSPORT" use one definition, while the
            // invoice line keeps the spelling of the sheet.
            q.set("den", r.articol.trimmed().toLower());
            q.open();
            int idServiciu = q.eof() ? 0 : q["ID"].asInt();
            q.close();
            if (idServiciu == 0) {
                idServiciu = generator("GSERVICIUFACTURAT");
                platform::db::insertRow(m_.wTr, QStringLiteral("SERVICIIFACTURATE"),
                                        ColumnValues{{"ID", idServiciu}, {"DENUMIRE", r.articol}, {"COST", 0}, {"UM", r.um},
                                                     {"CODSERVICIU", QString::number(idServiciu)}} +
                                            stampila());
            }
            q.setSql(QStringLiteral("select first 1 IDCONT from NCONT where DENCONT = :cont"));
            q.set("cont", r.gest);
            q.open();
            const int idCont = q.eof() ? 0 : q["IDCONT"].asInt();
            q.close();
            const double cant = r.cant.value_or(0), vf = r.valFtva.value_or(0), vt = RotunjireZecimale(2, r.tva.value_or(0));
            // The currency price is rounded to 4 decimals first, and the currency value is
            // computed from that rounded price: 99.99 at a rate of 5 gives 19.998, and 3 pieces
            // give 59.994, stored as 59.99. VALOARE is taken from the sheet and not recomputed
            // from price and quantity.
            const double pretValuta = RotunjireZecimale(4, r.pret.value_or(0) / curs_);
            platform::db::insertRow(
                m_.wTr, QStringLiteral("IESSERVICII"),
                ColumnValues{{"ID", generator("GIESSERVICII")}, {"POZITIA", 1}, {"IDDOC", idDoc_}, {"NRDOC", r.nrDoc},
                             {"DATA", r.data}, {"IDSERVICIU", idServiciu}, {"UM", r.um}, {"DENUMIRE", r.articol},
                             {"CANTITATE", cant}, {"CURSVALUTAR", curs_}, {"PRETUNITAR", r.pret.value_or(0)},
                             {"PRETINVALUTA", pretValuta}, {"VALINVALUTA", RotunjireZecimale(2, pretValuta * cant)},
                             {"VALOARE", vf}, {"VALTVA", vt}, {"VALCTVA", vf + vt}, {"IDCONTCORESP", idCont},
                             {"IDCLIENT", r.idPart}, {"IDCONTCLIENT", 0}, {"IDAVANS", 0}, {"NRCONTRACT", QString("")},
                             {"CODBARE", QString("")}, {"IDJURNBAZA", cod_.idJurnBaza}, {"IDJURNTVA", cod_.idJurnTva},
                             {"IDLISTA", cod_.idLista}, {"COTATVA", int(cod_.cota)}, {"CODEFACTURA", cod_.codEfact},
                             {"MOTIVSCUTIRE", cod_.motivExceptie}, {"CODSAFT", cod_.codSaft}, {"TAXTYPE", cod_.taxType},
                             {"CODTAXA", cod_.codLista}} +
                    stampila());
        });
    }

    // The header's and open item's totals from the lines; for an existing
    // invoice also its number, series and client from the record.
    void totaluri(const RandFacturaFoaie* identitate) {
        pas([&] {
            // Pairs of header column and line column: the header's VALFTVA is the sum of the
            // lines' VALOARE. Summing afresh, instead of adding the new line, gives the same
            // totals however often it runs.
            static const char* const kSume[][2] = {{"VALFTVA", "VALOARE"}, {"VALTVA", "VALTVA"}, {"VALCTVA", "VALCTVA"},
                                                   {"VALINVALUTA", "VALINVALUTA"}};
            QStringList sume;
            for (const auto& [antet, linie] : kSume)
                sume << QStringLiteral("%1 = (select coalesce(sum(s.%2), 0) from IESSERVICII s where s.IDDOC = a.IDDOC)")
                            .arg(QLatin1String(antet), QLatin1String(linie));
            executa(QStringLiteral("update DOCIES a set ") + sume.join(QStringLiteral(", ")) + QStringLiteral(" where a.IDDOC = :id"),
                    idDoc_);
            // Runs after the DOCIES update because it copies the totals just written there; 0
            // means the invoice has no open item.
            if (idPartida_ != 0)
                executa(QStringLiteral("update DOCUMENTE d set VALINVALUTA = (select a.VALINVALUTA from DOCIES a where a.IDDOC = d.IDDOCFACT), "
                                       "TOTAL = (select a.VALCTVA from DOCIES a where a.IDDOC = d.IDDOCFACT) where d.IDDOC = :id"),
                    idPartida_);
            // nullptr comes from the later records of a run: the first one has already settled the
            // number, series and client.
            if (!identitate) return;
            platform::db::updateRow(m_.wTr, QStringLiteral("DOCIES"),
                                    {{"NRDOC", identitate->nrDoc}, {"SERIADOC", identitate->serieDoc}, {"IDCLIENT", identitate->idPart}},
                                    QStringLiteral("IDDOC"), idDoc_);
            platform::db::updateRow(m_.wTr, QStringLiteral("DOCUMENTE"), {{"NRDOC", identitate->nrDoc}, {"IDPARTENER", identitate->idPart}},
                                    QStringLiteral("IDDOC"), idPartida_);
        });
    }

    // State of the current invoice, also read by the calling loop. An idDoc_ of 0 means there is
    // no header to attach lines to; curs_ is not 0 after gasesteFactura has found an invoice or
    // facturaNoua has run, so it can be a divisor.
    int idDoc_ = 0, idPartida_ = 0;
    double curs_ = 1;

private:
    ColumnValues stampila() const { return stampilaImport(m_.utilizator, acum_); }
    int generator(const char* nume) { return shell::UrmatoareaValoareGenerator(QLatin1String(nume), m_.db, m_.wTr, 1); }
    void executa(const QString& sql, int id) { executaPentruId(m_.wTr, sql, id); }

    MediuSalvareFoaie& m_;
    CodTva cod_;
    Client client_;
    QDateTime acum_;
};

}  // namespace

RezultatSalvareFoaie salveazaFacturiFoaie(const QList<RandFacturaFoaie>& randuri, MediuSalvareFoaie& m) {
    QString titlu;
    if (const auto problema = verifica(randuri, m, titlu)) {
        m.mesaje.eroare(titlu, *problema);
        return RezultatSalvareFoaie::Oprita;
    }
    Salvare s(m, codTvaImport(m.db, m.rTr));
    if (m.reimporta) {
        int sters = 0;
        // Deletes up front for the whole list rather than per run: if an invoice's records stand
        // in two separate runs, deleting at the second would wipe the lines just saved from the
        // first. sters skips the repeat for neighbouring records of one invoice.
        for (const RandFacturaFoaie& r : randuri) {
            if (r.idDoc == 0 || r.idDoc == sters) continue;
            const bool ok = s.pas([&] {
                platform::db::Query q(m.wTr);
                q.setSql(QStringLiteral("delete from  iesservicii where iddoc=:iddoc "));
                q.set("iddoc", r.idDoc);
                q.execute();
            });
            if (!ok) return RezultatSalvareFoaie::Oprita;
            sters = r.idDoc;
        }
    }
    const int maxim = int(randuri.size()) - 1;
    m.progres(0, maxim);
    // For the new numbers A1, A1, B1 the first record makes a header and a line, the second adds a
    // line and recomputes the totals, and the third starts over with a header of its own. Salvata
    // means the list was walked to its end, even if single steps failed.
    for (int i = 0; i < randuri.size(); ++i) {
        const RandFacturaFoaie& r = randuri[i];
        s.citesteClient(r.idPart);
        if (i == 0 || r.nrDoc != randuri[i - 1].nrDoc) {
            if (s.gasesteFactura(r.nrDoc)) {
                s.linie(r);
                s.totaluri(&r);
            } else {
                s.facturaNoua(r);
                // no line for an invoice whose header failed
                if (s.idDoc_ != 0) s.linie(r);
            }
        } else if (s.idDoc_ != 0) {
            s.linie(r);
            s.totaluri(nullptr);
        }
        m.progres(i + 1, maxim);
    }
    return RezultatSalvareFoaie::Salvata;
}

}  // namespace sales
