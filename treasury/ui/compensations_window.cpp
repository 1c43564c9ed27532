/*
 * A register of saved compensations built on DocumentRegister, which supplies the two lists, their
 * refresh and the guards. The constructor fixes columns, filter options and buttons; the two
 * overrides supply the queries the base runs. New and modify hand over to a CompensationWindow for
 * lei or for currency, and modify first gathers the header from the focused row and the invoice
 * lines from the database. Delete goes through the base's guard and question, then writes its log
 * entry in the same transaction as the deletion.
 */
#include "treasury/ui/compensations_window.h"

#include "platform/ui/grid.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/compensation_register.h"
#include "treasury/ui/compensation_window.h"
#include "treasury/ui/window_parts.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar compensari");

// The field name doubles as the caption. IDDOC, the key documentCurent() reads, is declared this
// way.
platform::ui::GridColumn ascuns(const char* f)
{
    return column(f, f, ValueKind::Integer).hidden(false);
}

} // namespace

// The field names in the upper list are a contract: modify, delete and the journal view fetch
// values from the focused row by these names, so renaming one here breaks those handlers. No query
// runs during construction.
TForm145::TForm145(shell::Services& services, QWidget*)
    : DocumentRegister(
          services, "TForm145", kTitlu, {QStringLiteral("Nr. document"), QStringLiteral("Furnizor"), QStringLiteral("Client")},
          "&Operatii contabile", "IDDOC",
          {column("NRDOC", "Nr. document").count(QStringLiteral("#")), column("DATA", "Data", ValueKind::Date),
           column("LUNA", "Luna", ValueKind::Integer), column("ANUL", "Anul", ValueKind::Integer),
           amountColumn("SUMA", "Suma compensata (RON)").sum(),
           column("VALINVALUTA", "Suma compensata (valuta)", ValueKind::Number).formatted(QStringLiteral(",0.##")),
           column("CURSVALUTAR", "Curs valutar", ValueKind::Number), column("SIMBOLMONEDA", "Moneda"),
           column("PARTENERPLATA", "Furnizor"), column("PARTENERINCASARE", "Client"), column("DEBIT", "Cont debitor"),
           column("CREDIT", "Cont creditor"), column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
           column("ORAOP", "Ora op.", ValueKind::Time), column("NRNOTA", "Nr. nota", ValueKind::Integer), ascuns("IDDOC"),
           ascuns("IDPARTPLATA"), ascuns("IDPARTINCASARE"), ascuns("IDCONTDEBIT"), ascuns("IDCONTCREDIT"), ascuns("IDJURNCONT"),
           ascuns("IDNOTA")},
          {column("DENCONT", "Cont contabil"), column("NRDOC", "Nr. document").count(QStringLiteral("#")),
           column("DATA", "Data.doc", ValueKind::Date), column("FELDOCUMENT", "Fel document"),
           amountColumn("TOTAL", "Total doc.").sum().hidden(), amountColumn("SUMA", "Suma compensata (RON)").sum(),
           amountColumn("VALINVALUTA", "Suma compensata (valuta)"), column("CURSVALUTAR", "Curs valutar", ValueKind::Number),
           column("SIMBOLMONEDA", "Moneda"), column("PARTENER", "Partener"), column("OBS", "Observatii"), ascuns("IDDOC"),
           ascuns("ID"), ascuns("IDDOCUMENT"), ascuns("IDPARTENER")})
{
    cxButton1 = named<QPushButton>(this, "cxButton1", "Compensare noua (&RON)");
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "Compensare noua (&valuta)");
    LMDButton3 = named<QPushButton>(this, "LMDButton3", "&Modifica");
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "&Sterge");
    adaugaButoane({cxButton1, LMDButton2, LMDButton3, LMDButton4});
    connect(cxButton1, &QPushButton::clicked, this, [this] { compensareNoua(false); });
    connect(LMDButton2, &QPushButton::clicked, this, [this] { compensareNoua(true); });
    connect(LMDButton3, &QPushButton::clicked, this, &TForm145::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm145::LMDButton4Click);
    // Only stores the pairs; the rights are checked in the base's showEvent. Both buttons for a
    // new compensation depend on the same operation, 366.
    cuDrept({{cxButton1, 366}, {LMDButton2, 366}, {LMDButton3, 689}, {LMDButton4, 690}});
    connect(LMDButton5, &QPushButton::clicked, this, [this] { arataNota(QStringLiteral("Document ")); });
}

void TForm145::listaDocumente(platform::db::Query& q)
{
    // The option index is cast straight to the enum, so the captions given in the constructor must
    // keep the enum's order. The namespace qualifier is required: the class has a member of the
    // same name without parameters, which would hide this function.
    treasury::InterogareCompensari(q, OptiuneFiltruCompensari(optiuneAleasa()), dxEdit1->text());
}

void TForm145::listaPozitii(platform::db::Query& q, int document)
{
    treasury::InterogarePCompensari(q, document);
}

void TForm145::compensareNoua(bool valuta)
{
    // The casts give both branches one type, since the two windows share only their base class.
    CompensationWindow* w = valuta ? static_cast<CompensationWindow*>(s_.commands().sharedWindow<TForm842>())
                                   : static_cast<CompensationWindow*>(s_.commands().sharedWindow<TForm132>());
    if (!w)
        return;
    // The modify button sets this to 1 on a window obtained the same way, so a new compensation
    // has to set 0 explicitly.
    w->SeteazaModificare(0);
    w->show();
    w->raise();
}

void TForm145::LMDButton3Click()
{
    if (documente->currentRow() < 0 || !inLunaCurenta(kTitlu, QStringLiteral("Nu sunteti in luna curenta")))
        return;
    const auto v = [&](const char* c) { return valoare(c); };
    const QString simbol = v("SIMBOLMONEDA").toString().trimmed();
    // Anything other than RON opens the currency window, an empty symbol included: "EUR" and ""
    // give TForm842, while "RON  " is trimmed first and gives TForm132.
    CompensationWindow* w = simbol != QStringLiteral("RON") ? static_cast<CompensationWindow*>(s_.commands().sharedWindow<TForm842>())
                                                            : static_cast<CompensationWindow*>(s_.commands().sharedWindow<TForm132>());
    if (!w)
        return;
    // The header is copied from the focused row as the list last loaded it; only the invoice lines
    // below are read again.
    Compensation c;
    c.idFurnizor = v("IDPARTPLATA").toInt();
    c.idClient = v("IDPARTINCASARE").toInt();
    c.idContDebit = v("IDCONTDEBIT").toInt();
    c.idContCredit = v("IDCONTCREDIT").toInt();
    c.idNota = v("IDNOTA").toInt();
    c.contDebit = v("DEBIT").toString().trimmed();
    c.contCredit = v("CREDIT").toString().trimmed();
    c.idDoc = v("IDDOC").toInt();
    c.idJurnCont = v("IDJURNCONT").toInt();
    c.nrDoc = v("NRDOC").toString().trimmed();
    c.data = v("DATA").toDate();
    c.sumaRon = v("SUMA").toDouble();
    c.sumaValuta = v("VALINVALUTA").toDouble();
    c.curs = v("CURSVALUTAR").toDouble();
    c.simbolMoneda = simbol;
    c.furnizor = v("PARTENERPLATA").toString().trimmed();
    c.client = v("PARTENERINCASARE").toString().trimmed();
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        treasury::InterogarePCompensari(q, c.idDoc);
        for (; !q.eof(); q.next()) {
            bool plata = false;
            // linieCompensata reports through `plata` which side the row belongs to: true puts the
            // line among the supplier's payables, false among the client's receivables.
            const CompensationLine l = linieCompensata(q, &plata);
            (plata ? c.plati : c.incasari).append(l);
        }
    });
    interogarePozitii();
    w->SeteazaModificare(1);
    w->incarca(c, v("NRNOTA").toInt());
    w->show();
    w->raise();
}

void TForm145::LMDButton4Click()
{
    const shell::WorkingContext& ctx = s_.context();
    const auto v = [&](const char* c) { return valoare(c); };
    stergeDocument(kTitlu, QStringLiteral("Nu sunteti in luna curenta"), [&] {
        // Month and year come from the working context; the guard in stergeDocument has already
        // compared the document's date with them.
        stergeCompensare(wTrans_, ctx.LunaCurenta, ctx.AnulCurent, v("IDDOC").toInt(), v("IDJURNCONT").toInt());
        // Logged through wTrans_ like the deletion itself. The row's values are still available
        // because the lists are reloaded only after the write. A sum of 1234.5 is logged as
        // "Valoare 1234.50".
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Compensari"),
                              v("PARTENERPLATA").toString().trimmed(),
                              v("NRDOC").toString() + u' ' + QLocale().toString(v("DATA").toDate(), QLocale::ShortFormat) + u' '
                                  + v("PARTENERINCASARE").toString().trimmed() + QStringLiteral(" Valoare ")
                                  + QString::number(v("SUMA").toDouble(), 'f', 2),
                              QStringLiteral("Stergere"), s_.tg().dgest, wTrans_);
    });
}

} // namespace treasury
