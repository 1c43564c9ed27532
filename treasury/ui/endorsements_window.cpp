/*
 * Lists the endorsements with the invoices settled by the focused one, and starts a new one, a
 * modification or a deletion. The base DocumentRegister supplies the grids and the general query
 * flow; this class gives it the columns, the two queries and the button handlers. New and modify
 * use the same shared TForm525: the handler sets the mode, loads the record when modifying, and
 * only then shows the window. The handlers take ids and values from the grids by column name, so
 * renaming a column means changing them too.
 */
#include "treasury/ui/endorsements_window.h"

#include "platform/ui/grid.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/endorsement.h"
#include "treasury/ui/endorsement_window.h"
#include "treasury/ui/window_parts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Dosar girari");

// An integer id column kept out of view for the handlers to read. The field name serves as title
// as well.
platform::ui::GridColumn ascuns(const char* f)
{
    return column(f, f, ValueKind::Integer).hidden(false);
}

} // namespace

TForm526::TForm526(shell::Services& services, QWidget*)
    : DocumentRegister(
          services, "TForm526", kTitlu, {QStringLiteral("Nr. doc"), QStringLiteral("Partener"), QStringLiteral("Explicatii")},
          "&Operatii contabile", "IDDOC",
          {column("NRDOC", "Nr. doc").count(QStringLiteral("#")), column("DATA", "Data", ValueKind::Date),
           column("LUNA", "Luna", ValueKind::Integer), column("ANUL", "Anul", ValueKind::Integer), column("PARTENER", "Partener"),
           amountColumn("VALOARE", "Suma").sum(), amountColumn("REZOLVAT", "Justificat").sum(),
           amountColumn("RAMASDEREZOLVAT", "Ramas de justificat").sum(), column("NREFECT", "Nr. efect girat"),
           amountColumn("VALEFECT", "Valoare efect"), column("PARTENEREFECT", "Emis de partenerul"),
           column("EXPLICATII", "Explicatii"), column("DEBIT", "Cont debitor"), column("CREDIT", "Cont creditor"),
           column("NRNOTA", "Nr. nota", ValueKind::Integer), column("OPERATOR", "Operator"),
           column("DATAOP", "Data op.", ValueKind::Date), column("ORAOP", "Ora op.", ValueKind::Time), ascuns("IDDOC"),
           ascuns("IDCONTD"), ascuns("IDCONTC"), ascuns("IDPARTENER"), ascuns("IDNOTA"), ascuns("IDJURNCONT"), ascuns("IDEFECT"),
           ascuns("IDPARTEFECT")},
          {column("NRDOC", "Nr.doc").count(QStringLiteral("#")), column("FELDOC", "Fel document"),
           column("DATA", "Data doc", ValueKind::Date), column("DENUMIRE", "Partener"), column("TIPDOC", "Tip document"),
           amountColumn("TOTAL", "Total document").sum(), amountColumn("SUMA", "Operatiunea curenta").sum(),
           amountColumn("REST", "Ramas fara operatiunea curenta").sum().hidden(),
           amountColumn("RAMAST", "Ramas si cu operatiunea curenta").sum().hidden(), ascuns("POZITIA"), ascuns("ID"),
           ascuns("IDJURNCONTNEW"), ascuns("IDDOCTREZ"), ascuns("IDDOCFACT"), ascuns("IDPARTENER")})
{
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "&Girare noua");
    LMDButton3 = named<QPushButton>(this, "LMDButton3", "&Modifica");
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "&Sterge");
    adaugaButoane({LMDButton2, LMDButton3, LMDButton4});
    // A new filter choice queries again at once, since listaDocumente reads the choice only while
    // it builds the query.
    connect(optiune, &QComboBox::currentIndexChanged, this, &TForm526::interogheaza);
    connect(LMDButton2, &QPushButton::clicked, this, &TForm526::LMDButton2Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm526::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm526::LMDButton4Click);
    cuDrept({{LMDButton2, 373}, {LMDButton3, 702}, {LMDButton4, 703}});
    connect(LMDButton5, &QPushButton::clicked, this, [this] { arataNota(QStringLiteral("Factura ")); });
}

void TForm526::listaDocumente(platform::db::Query& q)
{
    // The qualifier is needed because the member InterogareGirari() hides the free function of the
    // same name. The choice is converted to the enum by value, so the numbers behind the captions
    // given to the constructor have to agree with OptiuneFiltruGirari.
    treasury::InterogareGirari(q, OptiuneFiltruGirari(optiuneAleasa()), dxEdit1->text());
}

void TForm526::listaPozitii(platform::db::Query& q, int document)
{
    treasury::InterogarePGirari(q, document);
}

// The mode is set before show(), because showEvent reads it to clear the ids and propose accounts.
// If no window is available, nothing happens.
void TForm526::LMDButton2Click()
{
    if (auto* w = s_.commands().sharedWindow<TForm525>()) {
        w->SeteazaModificare(0);
        w->show();
        w->raise();
    }
}

// Rebuilds the endorsement from the two grids and opens it for editing. It needs a focused row and
// the current month, and asks for confirmation before anything is loaded.
void TForm526::LMDButton3Click()
{
    if (documente->currentRow() < 0 || !inLunaCurenta(kTitlu, QStringLiteral("Nu sunteti in luna curenta")))
        return;
    const auto v = [&](const char* c) { return valoare(c); };
    if (!confirma(kTitlu, QStringLiteral("Sigur modific Documentul cu nr. ") + v("NRDOC").toString().trimmed() + QStringLiteral(" ???? "), 3))
        return;
    auto* w = s_.commands().sharedWindow<TForm525>();
    if (!w)
        return;
    Endorsement g;
    g.idDoc = v("IDDOC").toInt();
    g.idJurnCont = v("IDJURNCONT").toInt();
    g.idNota = v("IDNOTA").toInt();
    // Both ids start as the same instrument. Picking another one in the form changes only idEfect,
    // so the old and the new instrument are both known when saving.
    g.idEfect = g.idEfectInitial = v("IDEFECT").toInt();
    g.idPartener = v("IDPARTENER").toInt();
    g.idPartenerEfect = v("IDPARTEFECT").toInt();
    g.idContDebit = v("IDCONTD").toInt();
    g.idContCredit = v("IDCONTC").toInt();
    g.nrEfect = v("NREFECT").toString().trimmed();
    g.data = v("DATA").toDate();
    g.explicatii = v("EXPLICATII").toString().trimmed();
    g.contDebit = v("DEBIT").toString().trimmed();
    g.contCredit = v("CREDIT").toString().trimmed();
    g.partener = v("PARTENER").toString().trimmed();
    g.valoare = v("VALOARE").toDouble();
    g.nrDoc = v("NRDOC").toString().trimmed();
    // The invoice lines are queried again right before the loop, which copies whatever the lower
    // grid holds at that moment.
    interogarePozitii();
    for (int r = 0; r < pozitii->data().rowCount(); ++r) {
        const auto p = [&](const char* c) { return pozitii->value(r, QLatin1String(c)); };
        // Each line keeps its ID, so a loaded allocation can be told from one just picked in the
        // form, which starts with 0.
        AllocationLine l;
        l.iddocfact = p("IDDOCFACT").toInt();
        l.id = p("ID").toInt();
        l.nrdoc = p("NRDOC").toString().trimmed();
        l.datadoc = p("DATA").toDate();
        l.totdoc = p("TOTAL").toDouble();
        l.plinc = p("ALTEOPERATIUNI").toDouble();
        l.rest = p("REST").toDouble();
        l.curent = p("SUMA").toDouble();
        l.idpart = p("IDPARTENER").toInt();
        l.factCont = p("DENCONT").toString().trimmed();
        g.facturi.append(l);
    }
    // Without this the mode could be 0, and showEvent would zero the ids that incarca loads on the
    // next line. incarca keeps the mode set here.
    w->SeteazaModificare(1);
    w->incarca(g, v("PARTENEREFECT").toString().trimmed(), v("VALEFECT").toDouble(), v("NRNOTA").toInt());
    w->show();
    w->raise();
}

void TForm526::LMDButton4Click()
{
    const shell::WorkingContext& ctx = s_.context();
    const auto v = [&](const char* c) { return valoare(c); };
    // The deletion and its journal entry are both given wTrans_, so they belong to the same
    // transaction. The ids come from the grid, so they are read before any refresh can move the
    // focus.
    stergeDocument(kTitlu, QStringLiteral("Nu sunteti in luna curenta"), [&] {
        stergeGirare(wTrans_, ctx.LunaCurenta, ctx.AnulCurent, v("IDDOC").toInt(), v("IDJURNCONT").toInt(), v("IDEFECT").toInt());
        // The journal text joins number, date, instrument and value. The date follows the user's
        // locale, but the value has a dot and two decimals in any locale: 1200.5 is written as
        // 1200.50.
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Girari"), v("PARTENER").toString().trimmed(),
                              v("NRDOC").toString() + u' ' + QLocale().toString(v("DATA").toDate(), QLocale::ShortFormat) + u' '
                                  + v("NREFECT").toString().trimmed() + QStringLiteral(" Valoare ")
                                  + QString::number(v("VALEFECT").toDouble(), 'f', 2),
                              QStringLiteral("Stergere"), s_.tg().dgest, wTrans_);
    });
}

} // namespace treasury
