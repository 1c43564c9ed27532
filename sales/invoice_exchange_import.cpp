/*
 * Imports an exchange file in two stages: citesteFisierSchimb turns the XML into attribute maps
 * without touching the database, then importaFacturiSchimb checks the root, confirms the company
 * and walks the invoices. For each invoice the client is found or created, then the header with
 * its open item is written, then the lines; the id from one step feeds the next, and 0 stops that
 * invoice. Lookups run on rTr and writes on wTr through pas. A value that does not read throws
 * EroareConversie, which costs one step inside pas and ends the whole import outside it.
 */
#include "sales/invoice_exchange_import.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "sales/invoice_exchange_numbers.h"
#include "shell/core/generator_values.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <stdexcept>

namespace sales {

namespace {

using platform::db::ColumnValues;

const QString kTitlu = QStringLiteral("Import facturi");

// A value of the file that does not read; stops the import.
struct EroareConversie : std::runtime_error {
    explicit EroareConversie(const QString& t) : std::runtime_error(t.toStdString()), text(t) {}
    // Kept as QString for the message box; the base class holds only a UTF-8 copy.
    QString text;
};

// Keys are the local names, without a namespace prefix. Looking up a missing attribute later gives
// an empty text, so absent and empty read alike unless the caller asks with contains.
AtributeXml atribute(const QXmlStreamReader& r) {
    AtributeXml a;
    for (const QXmlStreamAttribute& x : r.attributes()) a.insert(x.name().toString(), x.value().toString());
    return a;
}

// Both "12,5" and "12.5" give 12.5, and a missing attribute gives 0 just as an empty one does.
// Anything else throws, with the value and the attribute name in the message.
double numar(const AtributeXml& a, const char* nume) {
    const QString t = a.value(QLatin1String(nume));
    if (t.trimmed().isEmpty()) return 0;   // an empty amount (a null column) counts as 0
    if (const auto v = citesteNumarSchimb(t)) return *v;
    throw EroareConversie(QStringLiteral("'%1' nu este o valoare numerica valida (%2) !!!").arg(t, QLatin1String(nume)));
}

// Stricter than numar: "3" reads, while "3,5" or "3.0" throws. Missing or blank text is 0.
qint64 intreg(const AtributeXml& a, const char* nume) {
    const QString t = a.value(QLatin1String(nume)).trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok) throw EroareConversie(QStringLiteral("'%1' nu este un numar intreg valid (%2) !!!").arg(t, QLatin1String(nume)));
    return v;
}

// "as stored" numbers keep the Romanian comma; the reader takes both separators.
qint64 indexAnaf(const AtributeXml& a, const char* nume) { return qint64(numar(a, nume)); }

// Works by position: "2024-03-15" gives 2024, 3 and 15, whatever the separators are, and text
// after the tenth character is ignored. A short or empty text yields a zero part, which is no
// valid date, so it throws.
QDate dataFactura(const QString& t) {
    const QDate d(t.mid(0, 4).toInt(), t.mid(5, 2).toInt(), t.mid(8, 2).toInt());
    if (!d.isValid()) throw EroareConversie(QStringLiteral("'%1' nu este o data valida !!!").arg(t));
    return d;
}

// Holds the state of one run. The environment is kept by reference and must outlive the object;
// the time is taken once, so all rows of the run carry the same date and time.
class Import {
public:
    explicit Import(MediuImportSchimb& m) : m_(m), acum_(QDateTime::currentDateTime()) {}

    // Returns the partner's id, or 0 when it could not be created. A partner already holding the
    // file's fiscal code is used as it stands; none of its columns are updated from the file.
    int client(const AtributeXml& f) {
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select first 1 IDPARTENER from PARTENERI where CODFISC = :cod"));
        q.set("cod", f.value("CodFiscalClient"));
        q.open();
        if (!q.eof()) return q["IDPARTENER"].asInt();
        int id = 0;
        const bool ok = pas([&] {
            id = generator("GIDPARTENER");
            const QString atribut = f.value("AtributFiscalClient");
            // Only the exact text "RO" makes the partner a VAT payer, with TIPPARTINT 1 and TVA
            // "T". Any other text, an empty one included, gives TIPPARTINT 2 and adds no TVA value
            // here.
            const bool platitor = atribut == QLatin1String("RO");
            ColumnValues v{
                {"IDPARTENER", id}, {"CODFISC", f.value("CodFiscalClient")}, {"DENUMIRE", f.value("Client")},
                {"DEN394", f.value("Client")}, {"LOCALITATEA", f.value("LocClient")}, {"JUDET", f.value("JudetClient")},
                {"REGISTRUCOMERTULUI", f.value("RegComClient")}, {"ADRESA", f.value("AdresaClient")},
                {"CODJUDET", f.value("CodJudetClient")}, {"ATRIBUT", atribut}, {"CONTBANCAR", f.value("ContBancarClient")},
                {"BANCA", f.value("BancaClient")}, {"PERSFIZICA", f.value("PersFizicaClient") == QLatin1String("0") ? 0 : 1},
                {"TIPPARTINT", platitor ? 1 : 2},
                {"TIPPARTSIR", platitor ? QStringLiteral("Inregistrate in scopuri de TVA in Romania")
                                        : QStringLiteral("Neinregistrate in scopuri de TVA in Romania")},
                {"INCADRARE", QStringLiteral("Import XML")}, {"OPERATOR", m_.utilizator}, {"DATA", acum_.date()},
                {"ORA", acum_.time()}};
            if (platitor) v << ColumnValues{{"TVA", QStringLiteral("T")}};
            v << coloaneClientNou();
            platform::db::insertRow(m_.wTr, QStringLiteral("PARTENERI"), v);
            // Written in the same step as the partner, so the two are stored together or not at
            // all. A blank account number gives no bank row.
            if (!f.value("ContBancarClient").trimmed().isEmpty())
                platform::db::insertRow(
                    m_.wTr, QStringLiteral("PBCONT"),
                    {{"NRCONT", f.value("ContBancarClient")}, {"IDPART", id}, {"BANCA", f.value("BancaClient")},
                     {"JUDETUL", f.value("JudetClient")}, {"LOCALITATEA", f.value("LocClient")}, {"BLOCAT", 0},
                     {"AGENTIA", QString()}, {"OBS", QString()}, {"SWIFT", QString()}});
        });
        // The id is already set when one of the inserts fails, so the outcome of the step decides,
        // not the id.
        return ok ? id : 0;
    }

    // Returns the DOCIES values first and the DOCUMENTE values second. Neither set holds a row id,
    // which lets the same values serve an insert and an update. It throws on a number that does
    // not read, so it is called inside a pas step.
    std::pair<ColumnValues, ColumnValues> valoriAntet(const AtributeXml& f, int idClient, const QDate& data) {
        const QString nr = f.value("NrFactura").trimmed(), serie = f.value("SerieFactura").trimmed();
        const bool exportat = f.value("IsExport") == QLatin1String("T");
        const double curs = numar(f, "CursValutarClient"), valuta = numar(f, "ValValutaClient"),
                     cota = numar(f, "CotaTVAClient"), vf = numar(f, "ValFTvaClient"), vt = numar(f, "ValTvaClient"),
                     vc = numar(f, "ValCTvaClient");
        const qint64 tvaIncasare = intreg(f, "TvaIncasare");
        ColumnValues d{
            {"NRDOC", nr}, {"SERIADOC", serie}, {"DATA", data}, {"DATADOC", data}, {"SCADENTA", data}, {"NRZILE", 0},
            {"IDCLIENT", idClient}, {"CUMPARATOR", f.value("Client")}, {"NRINMATRICULARE", f.value("RegComClient")},
            {"CODFISCAL", f.value("CodFiscalClient")}, {"SEDIU", f.value("AdresaClient")}, {"JUDETUL", f.value("JudetClient")},
            {"CONTUL", f.value("ContBancarClient")}, {"BANCA", f.value("BancaClient")}, {"CURSVAL", curs},
            {"VALINVALUTA", valuta}, {"COTATVA", cota}, {"EXPORT", f.value("IsExport")}, {"MONEDA", f.value("MonedaFactura")},
            {"MONEDACOM", f.value("MonedaFactura")}, {"VALFTVA", vf}, {"VALTVA", vt}, {"VALCTVA", vc},
            {"TVALAINCASARE", tvaIncasare}, {"CODTAXA", m_.codTva.cod.codLista}, {"IDLISTA", m_.codTva.cod.idLista},
            {"TIPFORMART", QStringLiteral("A4")}, {"TIPFACTURA", QStringLiteral("Factura")},
            {"INCADRARE", QStringLiteral("Import XML")}, {"BAZAPRINCIPALA", 1}, {"OPERATOR", m_.utilizator},
            {"DATAOP", acum_.date()}, {"ORAOP", acum_.time()}};
        d << coloaneAntetImport() << ColumnValues{{"OBS", QString("")}};
        // The open item's TOTAL leaves VAT out for an export invoice. With 100 before VAT, 19 VAT
        // and 119 in all, it is 100 when IsExport is "T" and 119 otherwise.
        ColumnValues p{
            {"NRDOC", nr}, {"DATA", data}, {"TOTAL", exportat ? vf : vc}, {"INCASATPLATIT", 0}, {"IDPARTENER", idClient},
            {"OBS", QStringLiteral("Vinzari")}, {"TVALAINCASARE", tvaIncasare}, {"COTATVA", cota}, {"IDCONT", 0},
            {"INCADRARE", QStringLiteral("Import XML")}, {"D394", 0}, {"REGULARIZARE", 0}, {"CURSVALUTAR", curs},
            {"VALINVALUTA", valuta}, {"SIMBOLMONEDA", f.value("MonedaFactura")}, {"ISEXTERN", QStringLiteral("T")},
            {"PROCPENALITATI", 0}, {"AGENTCOMERCIAL", QString()}, {"OPERATOR", m_.utilizator}, {"DATAOP", acum_.date()},
            {"ORAOP", acum_.time()}};
        return {d, p};
    }

    // The header and open item, inserted or overwritten; 0 when the step failed.
    int antet(const AtributeXml& f, int idClient, const QDate& data) {
        const QString nr = f.value("NrFactura").trimmed(), serie = f.value("SerieFactura").trimmed();
        platform::db::Query q(m_.rTr);
        // Number and series alone identify the invoice; on a match the client and date from the
        // file replace those stored.
        q.setSql(QStringLiteral("select first 1 IDDOC from DOCIES where lower(NRDOC) = :nr and lower(SERIADOC) = :serie"));
        q.set("nr", nr.toLower());
        q.set("serie", serie.toLower());
        q.open();
        const int existent = q.eof() ? 0 : q["IDDOC"].asInt();
        q.close();
        if (existent != 0) {
            // Header and open item change in one step, so their amounts cannot come to differ when
            // the second update fails.
            const bool ok = pas([&] {
                const auto [d, p] = valoriAntet(f, idClient, data);
                platform::db::updateRow(m_.wTr, QStringLiteral("DOCIES"), d, QStringLiteral("IDDOC"), existent);
                platform::db::updateRow(m_.wTr, QStringLiteral("DOCUMENTE"), p, QStringLiteral("IDDOCFACT"), existent);
            });
            // Leaving here keeps the stored service lines when the header was not overwritten.
            // After a good update they are deleted, and linie inserts the file's lines anew.
            if (!ok) return 0;
            // the goods lines (OUTART) and any journal note of the invoice stay
            pas([&] { executa(QStringLiteral("delete from IESSERVICII where IDDOC = :id"), existent); });
            return existent;
        }
        int id = 0;
        const bool ok = pas([&] {
            const auto [d, p] = valoriAntet(f, idClient, data);
            // Read only for a new invoice; an overwritten one keeps its stored indexes and status.
            // The value passes through a double, which is exact for whole numbers up to 2^53
            // (about 9.007e15), and the cast drops any fraction.
            const qint64 incarcare = indexAnaf(f, "INDEXINCARCARE"), descarcare = indexAnaf(f, "INDEXDESCARCARE");
            const QString stare = f.value("STATUSROFACT").trimmed();
            const qint64 stareNr = stare.isEmpty() ? 0 : intreg(f, "STATUSROFACT");
            // Drawn after the file's values have been read, so a text that does not read throws
            // before a generator value is used up.
            id = generator("iddoc");
            ColumnValues nou{{"IDDOC", id}, {"IDCONTCLIENT", 0}, {"IDCONTRACT", 0}, {"IDOPORTUNITATE", 0},
                             {"NRCONTRACT", QString()}, {"INDEXINCARCARE", incarcare}, {"INDEXDESCARCARE", descarcare},
                             {"CODFACTURA", f.value("CODFACTURA")}, {"CODINCASARE", f.value("CODINCASARE")},
                             {"DESCRINCAS", f.value("DESCRINCAS")}};
            // An empty status leaves the column out of the insert, which keeps "no status given"
            // apart from a status of 0.
            if (!stare.isEmpty()) nou << ColumnValues{{"STATUSROFACT", stareNr}};
            platform::db::insertRow(m_.wTr, QStringLiteral("DOCIES"), nou + d);
            // The open item has an id from its own generator and points back to the invoice
            // through IDDOCFACT, the key by which a later import of the same invoice updates it.
            ColumnValues pn{{"IDDOC", generator("DIDDOC")}, {"IDDOCFACT", id}, {"DATASCADENTEI", data}, {"DATAPROGRAM", data},
                            {"NRZILE", 0}, {"FELDOCUMENT", QStringLiteral("De incasat")}, {"IDJURNCONT", 0}, {"IDCONTRACT", 0},
                            {"NRCONTRACT", QString()}, {"TIPDOCUMENT", 4}};
            platform::db::insertRow(m_.wTr, QStringLiteral("DOCUMENTE"), pn + p);
        });
        return ok ? id : 0;
    }

    // Stores a line of the file as a service row, whether the export wrote it from goods or from
    // services. Position is the place in the file: two goods lines followed by one service become
    // 1, 2 and 3.
    void linie(const AtributeXml& l, int pozitia, int idDoc, int idClient, const AtributeXml& f, const QDate& data) {
        const QString den = l.value("DenArticol");
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select first 1 ID from SERVICIIFACTURATE where lower(DENUMIRE) = :den"));
        q.set("den", den.trimmed().toLower());
        q.open();
        int idServiciu = q.eof() ? 0 : q["ID"].asInt();
        q.close();
        // The creating step runs only when the name was not found. It is committed before the
        // line, so the new definition stays even if the line itself then fails.
        if (idServiciu == 0 &&
            !pas([&] {
                idServiciu = generator("GSERVICIUFACTURAT");
                platform::db::insertRow(m_.wTr, QStringLiteral("SERVICIIFACTURATE"),
                                        {{"ID", idServiciu}, {"DENUMIRE", den}, {"COST", 0}, {"UM", l.value("UMArticol")},
                                         {"CODSERVICIU", l.value("CodArticol")}, {"OPERATOR", m_.utilizator},
                                         {"DATAOP", acum_.date()}, {"ORAOP", acum_.time()}});
            }))
            return;   // no line without its service definition
        pas([&] {
        const CodTva& t = m_.codTva.cod;
        // The VAT code, journals and rate come from the code chosen for the import, not from the
        // file. Amounts are taken from the file as they are, and nothing is recalculated from
        // quantity and price.
        const ColumnValues v{
            {"POZITIA", pozitia}, {"IDDOC", idDoc}, {"NRDOC", f.value("NrFactura").trimmed()}, {"DATA", data},
            {"IDSERVICIU", idServiciu}, {"UM", l.value("UMArticol")}, {"DENUMIRE", den}, {"CANTITATE", numar(l, "Cantitate")},
            {"CURSVALUTAR", numar(f, "CursValutarClient")}, {"PRETINVALUTA", numar(l, "PretValuta")},
            {"VALINVALUTA", numar(l, "ValValutaArticol")}, {"PRETUNITAR", numar(l, "PretVanzare")},
            {"VALOARE", numar(l, "ValFTvaArticol")}, {"VALTVA", numar(l, "ValTvaArticol")},
            {"VALCTVA", numar(l, "ValCTvaArticol")}, {"CODBARE", l.value("CodBareArticol")},
            {"CODUMEFACTURA", codUmEfactura(l)}, {"IDCONTCORESP", 0}, {"IDCLIENT", idClient}, {"IDCONTCLIENT", 0},
            {"IDAVANS", 0}, {"NRCONTRACT", QString()}, {"IDJURNBAZA", t.idJurnBaza}, {"IDJURNTVA", t.idJurnTva},
            {"IDLISTA", t.idLista}, {"COTATVA", int(t.cota)}, {"CODEFACTURA", t.codEfact}, {"MOTIVSCUTIRE", t.motivExceptie},
            {"CODSAFT", t.codSaft}, {"TAXTYPE", t.taxType}, {"CODTAXA", t.codLista}, {"OPERATOR", m_.utilizator},
            {"DATAOP", acum_.date()}, {"ORAOP", acum_.time()}};
            // Drawn once all the line's numbers have been read, so a bad amount uses up no id.
            ColumnValues cuId{{"ID", generator("GIESSERVICII")}};
            platform::db::insertRow(m_.wTr, QStringLiteral("IESSERVICII"), cuId + v);
        });
    }

private:
    // A goods line of the export carries no e-Factura unit code: its unit's own.
    QString codUmEfactura(const AtributeXml& l) {
        // Tests for presence, not for content: a service line with an empty code keeps it empty.
        // Without the attribute the code is looked up by unit name, and an unknown unit gives an
        // empty text.
        if (l.contains(QStringLiteral("CODUMEFACTURA"))) return l.value("CODUMEFACTURA");
        platform::db::Query q(m_.rTr);
        q.setSql(QStringLiteral("select first 1 CODEFACTURA from UM where lower(DENUMIRE) = :um"));
        q.set("um", l.value("UMArticol").trimmed().toLower());
        q.open();
        return q.eof() ? QString() : q["CODEFACTURA"].asString();
    }
    // One write step, committed by itself; a database error or a value of the
    // file that does not read fails only this step.
    template <typename F>
    bool pas(F&& f) {
        try {
            return shell::ScrieInBazaServer(m_.wTr, m_.mesaje, QString(), f);
        } catch (const EroareConversie& e) {
            // The exception leaves the step half done. Its transaction is rolled back if still
            // open, so that the next step does not commit the leftovers together with its own
            // rows.
            if (m_.wTr.inTransaction()) shell::RollbackTranzactie(m_.wTr, false);
            m_.mesaje.eroare(QString(), e.text);
            return false;
        }
    }
    int generator(const char* nume) {
        return shell::UrmatoareaValoareGenerator(QLatin1String(nume), m_.db, m_.wTr, 1);
    }
    void executa(const QString& sql, int id) { executaPentruId(m_.wTr, sql, id); }

    MediuImportSchimb& m_;
    QDateTime acum_;
};

}  // namespace

// Goes through the tokens once and tells lines from invoices by depth. In an exported file the
// root is at depth 1, Factura at 2 and Continut at 3, so an open invoice at depth 2 takes the
// elements at depth 3 as lines and ignores deeper ones.
std::optional<FisierSchimb> citesteFisierSchimb(const QByteArray& xml, QString& eroare) {
    QXmlStreamReader r(xml);
    FisierSchimb f;
    bool areRadacina = false;
    int adancimeFactura = -1, adancime = 0;
    while (!r.atEnd()) {
        const auto tip = r.readNext();
        if (tip == QXmlStreamReader::StartElement) {
            ++adancime;
            const auto nume = r.name();
            // Stands before the Factura test below, so an invoice's own start tag is not taken for
            // its line. While an invoice is open, a nested Factura counts as a line and does not
            // start another invoice.
            if (adancimeFactura >= 0 && adancime == adancimeFactura + 1) f.facturi.last().linii << atribute(r);
            if (nume == QLatin1String("FacturaVanzari") && !areRadacina) {
                areRadacina = true;
                f.radacina = atribute(r);
            } else if (nume == QLatin1String("Factura") && adancimeFactura < 0) {
                f.facturi << FacturaSchimb{atribute(r), {}};
                adancimeFactura = adancime;
            }
        } else if (tip == QXmlStreamReader::EndElement) {
            // Compared before the decrement, since at an end tag the depth is still that of the
            // element being closed.
            if (adancime == adancimeFactura) adancimeFactura = -1;
            --adancime;
        }
    }
    // The loop also ends on a syntax error, so this must be checked before the result is used;
    // whatever was gathered up to that point is dropped.
    if (r.hasError()) {
        eroare = QStringLiteral("Fisierul nu este un document XML valid (linia %1: %2) !!!").arg(r.lineNumber()).arg(r.errorString());
        return std::nullopt;
    }
    if (!areRadacina) {
        eroare = QStringLiteral("Fisierul nu contine facturi exportate (lipseste elementul FacturaVanzari) !!!");
        return std::nullopt;
    }
    return f;
}

RezultatImportSchimb importaFacturiSchimb(const FisierSchimb& f, MediuImportSchimb& m) {
    RezultatImportSchimb rez;
    try {
        // The results are discarded: these calls only make sure that the root's count and totals
        // read, before anything is written. The totals are not compared with the invoices.
        intreg(f.radacina, "NrFacturi");
        for (const char* a : {"ValFTva", "ValTva", "ValCTva", "ValValuta"}) numar(f.radacina, a);
        const QString cod = f.radacina.value(QStringLiteral("CodFiscal"));
        platform::db::Query q(m.rTr);
        q.setSql(QStringLiteral("select count(*) from DATEFIRMA where CODFISCAL = :cod"));
        q.set("cod", cod);
        q.open();
        const bool aceeasiFirma = q.field(0).asInt() > 0;
        q.close();
        // The user is asked only when no DATEFIRMA row has the file's fiscal code. A refusal
        // returns before the first write.
        if (!aceeasiFirma &&
            !m.mesaje.confirma(kTitlu,
                               QStringLiteral("Codul fiscal de import ") + cod +
                                   QStringLiteral(" nu corespunde cu codul fiscal al entitatii comerciale pentru care faceti importul !!! Continui ?? "),
                               1)) {
            rez.renuntat = true;
            return rez;
        }
        Import imp(m);
        const int maxim = int(f.facturi.size()) - 1;
        m.progres(0, maxim);
        for (int i = 0; i < f.facturi.size(); ++i) {
            const AtributeXml& a = f.facturi[i].antet;
            const int idClient = imp.client(a);
            // Read outside pas, so a bad date ends the run through the catch below, whereas a bad
            // amount in the header or a line fails only its own step.
            const QDate data = dataFactura(a.value(QStringLiteral("DataFactura")));
            // a failed client or header: the invoice's lines are not stored without it
            const int idDoc = idClient != 0 ? imp.antet(a, idClient, data) : 0;
            if (idDoc != 0) {
                ++rez.facturiScrise;
                // A line that fails does not stop the ones after it, and the position still
                // follows the file: if the second of three lines fails, positions 1 and 3 are
                // stored.
                for (int n = 0; n < f.facturi[i].linii.size(); ++n)
                    imp.linie(f.facturi[i].linii[n], n + 1, idDoc, idClient, a, data);
            }
            m.progres(i + 1, maxim);
        }
    } catch (const EroareConversie& e) {
        m.mesaje.eroare(kTitlu, e.text);
    }
    return rez;
}

}  // namespace sales
