/*
 * Turns an issued invoice into a printed fiscal receipt and then books the money collected.
 * Settings and the invoice are read first and verificaDeschidereBon decides from them whether to
 * go on. comenziBon then builds the whole command list without touching the printer, and
 * tiparesteBon sends it over a link that deschideCasaMarcat must have opened. The receipt number
 * found in the printer's answer is what inregistreazaIncasareBon needs, so booking comes after
 * printing. An id or number of 0 means "not set" throughout.
 */
#include "sales/fiscal_receipt.h"

#include "platform/db/query.h"
#include "platform/db/row_writes.h"
#include "sales/invoice_exchange_numbers.h"
#include "shell/core/generator_values.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/transactions.h"
#include "shell/text/month_dates.h"
#include "shell/text/rounding.h"

#include <cmath>
#include <stdexcept>

namespace sales {

namespace {

const QString kNuExista = QStringLiteral(" Nu exista o casa de marcat conectata !!!");
const QString kNeconectata = QStringLiteral("Casa de marcat nu este conectata !!! ");

// Looks the setting up by its name in CONSTANTE. The result is trimmed so that a value of blanks
// counts as empty in the isEmpty tests on the address and the account symbols.
QString setare(platform::db::Database& db, platform::db::Transaction& tr, const char* nume) {
    return shell::CautaValoare(db, tr, QStringLiteral("CONSTANTE"), QStringLiteral("VALOARE"), QStringLiteral("DENUMIRE"),
                               QLatin1String(nume))
        .trimmed();
}

// Gives 0 both for an empty symbol, without a query, and for one not found in NCONT.
// verificaDeschidereBon reads that 0 as an account that is not configured.
int idCont(platform::db::Transaction& tr, const QString& simbol) {
    if (simbol.isEmpty()) return 0;
    platform::db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 IDCONT from NCONT where DENCONT = :cont"));
    q.set("cont", simbol);
    q.open();
    return q.eof() ? 0 : q["IDCONT"].asInt();
}

}  // namespace

// Leaves parolaOperator empty, as it is not read from CONSTANTE; the caller has to fill it before
// comenziBon uses it.
SetariCasaMarcat citesteSetariCasaMarcat(platform::db::Database& db, platform::db::Transaction& rTr) {
    SetariCasaMarcat s;
    s.ip = setare(db, rTr, "IP casa de marcat");
    bool ok = false;
    s.port = setare(db, rTr, "PORT casa de marcat").toInt(&ok);
    // Text that is no number and values outside 0..65535 both become 0, for example "abc" or
    // 70000. conecteazaCasaMarcat refuses 0, and what remains fits its quint16 cast.
    if (!ok || s.port < 0 || s.port > 65535) s.port = 0;
    s.contCasa = setare(db, rTr, "Cont casa pentru casa de marcat");
    s.idContCasa = idCont(rTr, s.contCasa);
    s.contPos = setare(db, rTr, "Cont casa pentru POS - card");
    s.idContPos = idCont(rTr, s.contPos);
    return s;
}

std::optional<FacturaBon> citesteFacturaBon(platform::db::Transaction& rTr, int idDoc) {
    platform::db::Query q(rTr);
    // The partner is an inner join, so an invoice without its PARTENERI row is reported as not
    // found. The account is a left join: an invoice without one still comes back, with
    // idContClient 0, and verificaDeschidereBon can give the precise message.
    q.setSql(QStringLiteral("select a.IDDOC, a.NRDOC, b.DENUMIRE, a.IDCLIENT, a.IDCONTCLIENT, c.DENCONT, a.VALFTVA, a.VALCTVA, "
                            "a.VALINVALUTA, a.CURSVAL, a.MONEDA, a.NRBONFISCAL from DOCIES a "
                            "join PARTENERI b on b.IDPARTENER = a.IDCLIENT left join NCONT c on c.IDCONT = a.IDCONTCLIENT "
                            "where a.IDDOC = :id"));
    q.set("id", idDoc);
    q.open();
    if (q.eof()) return std::nullopt;
    FacturaBon f;
    f.idDoc = idDoc;
    f.nrDoc = q["NRDOC"].asString().trimmed();
    f.client = q["DENUMIRE"].asString().trimmed();
    f.idClient = q["IDCLIENT"].asInt();
    f.idContClient = q["IDCONTCLIENT"].isNull() ? 0 : q["IDCONTCLIENT"].asInt();
    f.contClient = q["DENCONT"].asString().trimmed();
    f.valFtva = q["VALFTVA"].asDouble();
    f.valCtva = q["VALCTVA"].asDouble();
    f.valInValuta = q["VALINVALUTA"].asDouble();
    f.curs = q["CURSVAL"].asDouble();
    f.moneda = q["MONEDA"].asString().trimmed();
    f.nrBonFiscal = q["NRBONFISCAL"].isNull() ? 0 : q["NRBONFISCAL"].asInt();
    return f;
}

QList<LinieBon> liniiBon(platform::db::Transaction& rTr, int idDoc) {
    platform::db::Query q(rTr);
    // FEL puts goods (1) before services (2), and POZITIA orders the lines inside each group. A
    // blank DENTIPARIBIL falls back to the product's name through nullif and coalesce. "union all"
    // keeps lines that are identical in every column, which a plain union would merge.
    q.setSql(QStringLiteral(
        "select TEXT, CANTITATE, VALCTVA, UM from (select 1 as FEL, o.POZITIA, coalesce(nullif(trim(p.DENTIPARIBIL), ''), p.DENUMIRE) as TEXT, "
        "o.CANTITATE, o.VALCTVAVINZ as VALCTVA, u.DENUMIRE as UM from OUTART o join PRODUSE p on p.IDPROD = o.IDPROD "
        "left join UM u on u.IDUM = p.IDUM where o.IDDOC = :id "
        "union all select 2, s.POZITIA, s.DENUMIRE, s.CANTITATE, s.VALCTVA, s.UM from IESSERVICII s where s.IDDOC = :id) "
        "order by FEL, POZITIA"));
    q.set("id", idDoc);
    QList<LinieBon> out;
    for (q.open(); !q.eof(); q.next())
        out << LinieBon{q["TEXT"].asString().trimmed(), q["CANTITATE"].asDouble(), q["VALCTVA"].asDouble(),
                        q["UM"].asString().trimmed()};
    return out;
}

// The checks run in order and the first that fails gives the message. One of the two accounts,
// cash or card, is enough to pass. A value without VAT of exactly 0 passes; only a negative one
// counts as a reversal. The stored receipt number is what blocks a second receipt, so it relies on
// inregistreazaIncasareBon having written it.
std::optional<QString> verificaDeschidereBon(const FacturaBon& f, const SetariCasaMarcat& s, const QString& luna,
                                            const QString& an, const QDate& azi) {
    if (!shell::DataInLuna(luna, an, azi)) return QStringLiteral("Nu sunteti in luna curenta");
    if (s.idContCasa == 0 && s.idContPos == 0)
        return QStringLiteral("Nu sunt configurate conturile contabile de casa !!! Nu pot continua generarea bonului de casa !!!");
    if (f.idContClient == 0) return QStringLiteral("Introduceti la factura contul contabil pentru client Exemplu(4111) !!!");
    if (f.valFtva < 0) return QStringLiteral("Factura este de storno si nu se poate emite un bon fiscal !!!");
    if (f.nrBonFiscal != 0) return QStringLiteral("Exista un bon fiscal emis !!!");
    return std::nullopt;
}

// A trial of the link: it stores the address and link kind, opens, and closes again on success.
// The address must be set before OpenConnection, since deschideCasaMarcat later opens without
// setting one.
QString conecteazaCasaMarcat(platform::devices::FiscalPrinter& p, const SetariCasaMarcat& s) {
    if (s.ip.isEmpty()) return QStringLiteral(" Introduceti IP casei de marcat !!!");
    if (s.port == 0) return QStringLiteral(" Introduceti Portul casei de marcat !!!");
    try {
        p.Connect();
    } catch (const platform::devices::FiscalPrinterError&) {
        return kNuExista;
    }
    p.SetNetworkAddress(s.ip, quint16(s.port));
    p.SetLinkKind(2);
    p.OpenConnection();
    if (!p.IsConnected()) return kNeconectata;
    p.CloseConnection();
    return {};
}

// On success the link stays open for tiparesteBon, which closes it after the last command.
std::optional<QString> deschideCasaMarcat(platform::devices::FiscalPrinter& p) {
    try {
        p.Connect();
    } catch (const platform::devices::FiscalPrinterError&) {
        return kNuExista;
    }
    p.OpenConnection();
    if (!p.IsConnected()) return kNeconectata;
    return std::nullopt;
}

QString campuriBon(const QStringList& campuri) {
    QString out;
    for (const QString& c : campuri) out += c + QStringLiteral("[\\t]");
    return out;
}

// Builds the sequence: open, item lines, an optional rounding line, payment, close or cancel, then
// command 44, whose refusal is not shown. The sum is kept from the rounded unit prices, because
// that is what the printed lines add up to.
QList<ComandaBon> comenziBon(const QList<LinieBon>& linii, double totalFactura, ModIncasare mod, double sumaCard,
                             bool anulat, const QString& parolaOperator) {
    QList<ComandaBon> c;
    c << ComandaBon{48, campuriBon({"1", parolaOperator, "1", "", ""})};
    double suma = 0;
    for (const LinieBon& l : linii) {
        const double q = std::fabs(l.cantitate);
        if (q == 0) continue;   // no unit price; the rounding line carries its value
        // The unit price is rounded to two decimals, so price times quantity can miss the line's
        // value. A line of 10.00 for 3 pieces gets 3.33 and adds 9.99 to the sum; with an invoice
        // total of 10.00 the rounding line then carries 0.01.
        const double p = shell::RotunjireZecimale(2, std::fabs(l.valCtva) / q);
        // The sign travels on the price and the quantity is sent positive: a value of -10 for 2
        // pieces goes out as price -5, quantity 2, and lowers the sum by 10.
        const bool negativ = l.valCtva < 0;
        suma += negativ ? -p * q : p * q;
        c << ComandaBon{49,
                        campuriBon({l.text.left(72), "1", numarGeneral(negativ ? -p : p), numarGeneral(q), "", "", "0",
                                    l.um.isEmpty() ? QStringLiteral("NA") : l.um}),
                        false, true};
    }
    if (totalFactura != suma)
        c << ComandaBon{49, campuriBon({"Dif. rotunjire val cu TVA", "1",
                                        numarGeneral(shell::RotunjireZecimale(2, totalFactura - suma)), "1", "", "", "0", "LEI"})};
    switch (mod) {
    case ModIncasare::Numerar: c << ComandaBon{53, campuriBon({"0", ""})}; break;
    case ModIncasare::Card: c << ComandaBon{53, campuriBon({"1", ""})}; break;
    case ModIncasare::NumerarSiCard:
        // The card part goes first with its amount; the cash command follows with the amount field
        // empty.
        c << ComandaBon{53, campuriBon({"1", numarGeneral(sumaCard)})} << ComandaBon{53, campuriBon({"0", ""})};
        break;
    case ModIncasare::Niciunul: break;
    }
    // With anulat set, the same items and payments are still sent, but the sequence ends with 60
    // instead of 56.
    c << ComandaBon{anulat ? 60 : 56, QString()};
    c << ComandaBon{44, campuriBon({"1"}), false};
    return c;
}

// Empty fields are dropped before counting, so "0", two TABs and "123" still give "123". An answer
// with fewer than two fields gives an empty string, which inregistreazaIncasareBon rejects.
QString numarBonDinRaspuns(const QString& raspuns) {
    const QStringList campuri = raspuns.split(u'\t', Qt::SkipEmptyParts);
    return campuri.size() > 1 ? campuri[1].trimmed() : QString();
}

// A refusal is a non-zero code and a failure is an exception; neither ends the loop, so the
// closing commands are still sent. The number is taken only when command 48 returned 0, otherwise
// nrBon stays empty.
RezultatBon tiparesteBon(platform::devices::FiscalPrinter& p, const QList<ComandaBon>& comenzi,
                         const std::function<void(const QString&)>& informeaza) {
    RezultatBon r;
    for (const ComandaBon& c : comenzi) {
        QString raspuns;
        try {
            const int cod = p.RunCommand(c.comanda, c.date, raspuns);
            if (cod == 0 && c.comanda == 48) r.nrBon = numarBonDinRaspuns(raspuns);
            if (cod != 0 && c.aratRefuzul) informeaza(p.LastErrorText());
        } catch (const platform::devices::FiscalPrinterError& e) {
            if (!c.esteArticol) informeaza(e.message());
        }
    }
    // An error on closing is swallowed so that the receipt number already obtained still reaches
    // the caller.
    try {
        p.CloseConnection();
    } catch (const platform::devices::FiscalPrinterError&) {
    }
    return r;
}

void inregistreazaIncasareBon(MediuInregistrareBon& m, const FacturaBon& f, const SetariCasaMarcat& s, ModIncasare mod,
                              double sumaCard, const QString& nrBon) {
    struct Parte {
        int idCont;
        QString cont;
        double suma, valuta;
    };
    bool numeric = false;
    const int nrBonInt = nrBon.toInt(&numeric);
    // NRBONFISCAL is stored as an integer, so an empty or non-numeric number stops here, before
    // the transaction starts and with nothing to undo.
    if (!numeric) throw std::runtime_error("Casa de marcat nu a returnat numarul bonului fiscal !!!");
    QList<Parte> parti;
    if (mod == ModIncasare::NumerarSiCard) {
        if (f.curs == 0) throw std::runtime_error("Factura nu are curs valutar !!!");
        // The lei amount is split and each part converted at the invoice's rate, hence the check
        // for 0 above. With a total of 500, 200 by card and a rate of 5, the parts are 200 lei /
        // 40 and 300 lei / 60. A single payment takes the invoice's own currency value instead.
        parti << Parte{s.idContPos, s.contPos, sumaCard, sumaCard / f.curs}
              << Parte{s.idContCasa, s.contCasa, f.valCtva - sumaCard, (f.valCtva - sumaCard) / f.curs};
    } else {
        const bool card = mod == ModIncasare::Card;
        parti << Parte{card ? s.idContPos : s.idContCasa, card ? s.contPos : s.contCasa, f.valCtva, f.valInValuta};
    }
    platform::db::Query q(m.wTr);
    q.setSql(QStringLiteral("select first 1 IDDOC from DOCUMENTE where IDDOCFACT = :id"));
    q.set("id", f.idDoc);
    shell::IncepeTranzactie(m.wTr, true);
    try {
        q.open();
        // The open item of the invoice, to which PTREZORERIE allocates the payment; 0 when
        // DOCUMENTE has none.
        const int idPartida = q.eof() ? 0 : q["IDDOC"].asInt();
        q.close();
        const QDate azi = m.acum.date();
        const QTime ora = m.acum.time();
        for (const Parte& p : parti) {
            // Each part gets its own pair of ids, which tie its three records together: idJurnCont
            // is shared by the cash operation, the allocation and the journal line, and idOp is
            // the operation's id that the allocation repeats in IDDOCTREZ.
            const int idJurnCont = shell::UrmatoareaValoareGenerator(QStringLiteral("gidjurncont"), m.db, m.wTr, 1);
            const int idOp = shell::UrmatoareaValoareGenerator(QStringLiteral("iddoc"), m.db, m.wTr, 1);
            platform::db::insertRow(
                m.wTr, QStringLiteral("OPERATIUNICASA"),
                {{"IDDOC", idOp}, {"NRDOC", nrBon}, {"TIPOPERATIE", QStringLiteral("Incasare prin casa")}, {"DATA", azi},
                 {"VALOARE", p.suma}, {"IDCONTD", p.idCont}, {"IDCONTC", f.idContClient}, {"IDPARTENER", f.idClient},
                 {"IDNOTA", 0}, {"REZOLVAT", 0}, {"RAMASDEREZOLVAT", 0}, {"IDJURNCONT", idJurnCont},
                 {"EXPLICATII", QStringLiteral("Bon fiscal ") + nrBon}, {"OPERATOR", m.utilizator}, {"DATAOP", azi},
                 {"ORAOP", ora}, {"DIFCURS", QStringLiteral("F")}, {"IDPARTENERCREDITOR", f.idClient},
                 {"DIVIDEND", QVariant()}, {"IDACTIONAR", QVariant()}, {"VALINVALUTA", p.valuta}, {"CURSVALUTAR", f.curs},
                 {"SIMBOLMONEDA", f.moneda}, {"TIPDOC", QStringLiteral("Incasare")}, {"SERIA", QStringLiteral("BF")},
                 {"IDDOCFACTURA", f.idDoc}});
            // SUMA is this part alone, while TOTALDOC is the full invoice value in both rows of a
            // split payment.
            platform::db::insertRow(
                m.wTr, QStringLiteral("PTREZORERIE"),
                {{"IDDOC", -1}, {"NRDOC", nrBon}, {"POZITIA", 1}, {"IDDOCFACT", idPartida}, {"IDPARTENER", f.idClient},
                 {"SUMA", p.suma}, {"FELDOC", QStringLiteral("Incasare")}, {"IDJURNCONT", -1}, {"ZI", 0}, {"LUNA", 0},
                 {"TRIMESTRU", 0}, {"AN", 0}, {"SAPTAMINA", 0}, {"IDDOCTREZ", idOp},
                 {"TIPDOC", QStringLiteral("Incasare prin casa")}, {"IDJURNCONTNEW", idJurnCont}, {"DATA", azi},
                 {"TOTALDOC", f.valCtva}, {"VALINVALUTA", p.valuta}, {"CURSVALUTAR", f.curs}, {"SIMBOLMONEDA", f.moneda},
                 {"EXPLICATII", QStringLiteral("Bon fiscal ") + nrBon + u'/' + azi.toString(QStringLiteral("dd.MM.yyyy"))},
                 {"CONTCORESP", f.contClient}, {"CONTDEBIT", p.cont}, {"CONTCREDIT", f.contClient}});
            shell::RandJurnalDocument j;
            j.nrDoc = nrBon;
            j.data = azi;
            j.idContD = p.idCont;
            j.idContC = f.idContClient;
            j.valoare = p.suma;
            j.idPartD = j.idPartC = f.idClient;
            j.observatii = QStringLiteral("Incasare prin bon fiscal nr. ") + nrBon;
            j.moneda = j.simbolMoneda = f.moneda;
            j.valInValuta = p.valuta;
            j.cursVal = f.curs;
            m.jurnal.scrie(m.wTr, m.sufixLuna, QStringLiteral("CS"), QStringLiteral("Incasari prin casa"), idJurnCont, {j},
                           m.utilizator);
        }
        // The remark is read inside the transaction and extended, so the text already on the
        // invoice is kept. It is written once, after all the parts.
        q.setSql(QStringLiteral("select OBS from DOCIES where IDDOC = :id"));
        q.set("id", f.idDoc);
        q.open();
        const QString obs = q["OBS"].asString() + u'\r' + QStringLiteral("Incasat cu bonul fiscal nr.") + nrBon;
        q.close();
        platform::db::updateRow(m.wTr, QStringLiteral("DOCIES"), {{"NRBONFISCAL", nrBonInt}, {"OBS", obs}},
                                QStringLiteral("IDDOC"), f.idDoc);
        shell::CommitTranzactie(m.wTr, false);
    } catch (...) {
        // The failure may have come when no transaction was open, so the state is tested before
        // rolling back; the exception then goes on to the caller.
        if (m.wTr.inTransaction()) shell::RollbackTranzactie(m.wTr, false);
        throw;
    }
}

}  // namespace sales
