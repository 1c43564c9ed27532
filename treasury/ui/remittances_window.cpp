/*
 * Runs the register of remittances: the base class DocumentRegister works the two grids, while
 * this code supplies their columns and queries and the buttons that start, change or delete a
 * remittance. For a change, the focused row, the lookups read through rTrans_ and the rows of the
 * positions grid are gathered into one Remittance, which is handed to the TForm933 window. A
 * delete goes through wTrans_ together with its audit entry. The button handlers read cells by the
 * same column keys the constructor declares, so a key renamed there must be renamed in the
 * handlers and queries too.
 */
#include "treasury/ui/remittances_window.h"

#include "platform/ui/grid.h"
#include "shell/core/audit.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/bank_accounts.h"
#include "treasury/remittance.h"
#include "treasury/ui/remittance_window.h"
#include "treasury/ui/window_parts.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Centralizator incasari  borderou curier/platforma online");

platform::ui::GridColumn ascuns(const char* f)
{
    return column(f, f, ValueKind::Integer).hidden(false);
}

} // namespace

// The first column list describes the remittances, the second the invoices of the focused one. The
// id columns say little to the user but must stay: LMDButton3Click builds the Remittance from
// them, and LMDButton4Click deletes by ID and IDJURNCONT.
TForm934::TForm934(shell::Services& services, QWidget*)
    : DocumentRegister(
          services, "TForm934", kTitlu, {QStringLiteral("Nr. doc"), QStringLiteral("Partener"), QStringLiteral("Explicatii")},
          "Operatii &contabile", "ID",
          {column("NRDOC", "Nr. doc").count(QStringLiteral("#")), column("DATA", "Data", ValueKind::Date),
           column("LUNA", "Luna", ValueKind::Integer), column("ANUL", "Anul", ValueKind::Integer), column("PARTENER", "Partener"),
           amountColumn("SUMA", "Operatiunea in RON").sum(), amountColumn("VALREZ", "Justificat in RON").sum(),
           amountColumn("RAMAS", "Ramas de justificat in RON").sum(), column("EXPLICATII", "Explicatii"),
           column("DEBIT", "Cont debitor"), column("CREDIT", "Cont creditor"), column("CODCATEG", "Cod categorie"),
           column("NRNOTA", "Nr. nota", ValueKind::Integer), column("OPERATOR", "Operator"),
           column("DATAOP", "Data op.", ValueKind::Date), column("ORAOP", "Ora op.", ValueKind::Time),
           column("CONTBANCAR", "Cont bancar"), ascuns("ID"), ascuns("IDCONTDEBIT"), ascuns("IDCONTCREDIT"), ascuns("IDPARTENER"),
           ascuns("IDNOTA"), ascuns("IDJURNCONT"), ascuns("IDCONTBANCAR"), ascuns("IDCATEGORIE")},
          {column("NRDOC", "Nr.doc").count(QStringLiteral("#")), column("FELDOC", "Fel document"), column("DENCONT", "Cont"),
           column("DATA", "Data doc", ValueKind::Date), column("PARTENER", "Partener"),
           amountColumn("TOTAL", "Total document").sum(), amountColumn("SUMA", "Operatiunea curenta").sum(), column("OBS", "OBS"),
           ascuns("POZITIA"), ascuns("ID"), ascuns("IDJURNCONTNEW"), ascuns("IDDOCTREZ"), ascuns("IDDOCFACT"), ascuns("IDPARTENER"),
           column("FELDOCUMENT", "FELDOCUMENT").hidden(false), ascuns("IDCONT")})
{
    LMDButton2 = named<QPushButton>(this, "LMDButton2", "Incasare &noua");
    LMDButton3 = named<QPushButton>(this, "LMDButton3", "&Modifica");
    LMDButton4 = named<QPushButton>(this, "LMDButton4", "&Sterge");
    adaugaButoane({LMDButton2, LMDButton3, LMDButton4});
    connect(LMDButton2, &QPushButton::clicked, this, &TForm934::LMDButton2Click);
    connect(LMDButton3, &QPushButton::clicked, this, &TForm934::LMDButton3Click);
    connect(LMDButton4, &QPushButton::clicked, this, &TForm934::LMDButton4Click);
    // LMDButton5 is not created here but inherited; only its click is wired, to show the journal
    // entry.
    connect(LMDButton5, &QPushButton::clicked, this, [this] { arataNota(QStringLiteral("Document ")); });
}

void TForm934::listaDocumente(platform::db::Query& q)
{
    // The chosen option is turned into OptiuneFiltruRemiteri by a plain cast, so the order of the
    // filter labels given to the constructor and the values of that enum have to stay in step.
    InterogareBorderouIncasari(q, OptiuneFiltruRemiteri(optiuneAleasa()), dxEdit1->text());
}

void TForm934::listaPozitii(platform::db::Query& q, int document)
{
    // The namespace must be spelled out: the class has a member of the same name without
    // parameters, which would hide the free function and stop this call from compiling.
    treasury::InterogarePozitiiBorderou(q, document);
}

void TForm934::LMDButton2Click()
{
    // Without right 364 the click ends silently, before any window is asked for.
    if (!s_.hasRight(364))
        return;
    if (auto* w = s_.commands().sharedWindow<TForm933>()) {
        // The invoice rows are reached by object name and a property, so this register needs no
        // knowledge of how TForm933 stores them. If no child has that name, the step is skipped
        // and the window still opens.
        if (auto* h = w->findChild<QObject*>(QStringLiteral("factTableView1")))
            h->setProperty("rowCount", 0);
        // TForm933 overrides showEvent, which Qt delivers from within show(), so the mode has to
        // be set before that call for the handler to see it.
        w->SeteazaModificare(0);
        w->show();
        w->raise();
    }
}

void TForm934::LMDButton3Click()
{
    // The row test comes first, so with nothing selected the method returns without the message
    // about the current month.
    if (documente->currentRow() < 0
        || !inLunaCurenta(QStringLiteral("Borderou"), QStringLiteral("Nu pot modifica borderoul.Nu sunteti in luna curenta !!!")))
        return;
    const auto v = [&](const char* c) { return valoare(c); };
    if (!confirma(QStringLiteral("Borderou"), QStringLiteral("Sigur modific borderoul cu nr doc ") + v("NRDOC").toString().trimmed(), 3))
        return;
    auto* w = s_.commands().sharedWindow<TForm933>();
    if (!w)
        return;
    // The header is copied from the grid's cells, not read again from the database, so it holds
    // what the register showed at its last query. Texts are trimmed on the way.
    Remittance b;
    b.idDoc = v("ID").toInt();
    b.idJurnCont = v("IDJURNCONT").toInt();
    b.idContDebit = v("IDCONTDEBIT").toInt();
    b.idContCredit = v("IDCONTCREDIT").toInt();
    b.idContBancar = v("IDCONTBANCAR").toInt();
    b.idNota = v("IDNOTA").toInt();
    b.idPartener = v("IDPARTENER").toInt();
    b.nrDoc = v("NRDOC").toString().trimmed();
    b.explicatii = v("EXPLICATII").toString().trimmed();
    b.data = v("DATA").toDate();
    b.suma = v("SUMA").toDouble();
    b.nrNota = v("NRNOTA").toInt();
    b.contDebit = v("DEBIT").toString().trimmed();
    b.contCredit = v("CREDIT").toString().trimmed();
    b.contBancar = v("CONTBANCAR").toString().trimmed();
    b.partener = v("PARTENER").toString().trimmed();
    QString codBanca, codCategorie, denCategorie;
    // One Query serves the three reads in turn and is closed before it gets a new statement. The
    // results land in b and the strings declared above, which is why those live outside the
    // lambda.
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select CODBANCA from CONTURIBANCARE where IDCONT = :id"));
        q.set("id", b.idContBancar);
        q.open();
        if (!q.eof())
            codBanca = q.field("CODBANCA").asString().trimmed();
        q.close();
        // An id of 0 means the remittance has no header category. The id is copied into b only
        // once the row is found, so a category missing from CATEGORIITREZ leaves the code and name
        // empty too.
        if (v("IDCATEGORIE").toInt() != 0) {
            q.setSql(QStringLiteral("select ID, CODCATEG, DENCATEG from CATEGORIITREZ where ID = :id"));
            q.set("id", v("IDCATEGORIE").toInt());
            q.open();
            if (!q.eof()) {
                b.idCategorie = q.field("ID").asInt();
                codCategorie = q.field("CODCATEG").asString().trimmed();
                denCategorie = q.field("DENCATEG").asString().trimmed();
            }
            q.close();
        }
        // The loop starts directly with eof(), so categoriiRemitere has to leave the query opened
        // on its first row.
        categoriiRemitere(q, b.idDoc);
        for (; !q.eof(); q.next())
            b.categorii.append({q.field("ID").asInt(), q.field("CODCATEG").asString().trimmed(),
                                q.field("DENCATEG").asString().trimmed(), q.field("CURENT").asDouble(), 0});
    });
    // The invoices below are taken from the positions grid, so it is queried again first;
    // otherwise rows left from an earlier query could be copied into b.
    interogarePozitii();
    for (int r = 0; r < pozitii->data().rowCount(); ++r) {
        const auto p = [&](const char* c) { return pozitii->value(r, QLatin1String(c)); };
        RemittanceInvoice l;
        l.iddocfact = p("IDDOCFACT").toInt();
        l.nrdoc = p("NRDOC").toString().trimmed();
        l.datadoc = p("DATA").toDate();
        l.totdoc = p("TOTAL").toDouble();
        l.idpart = p("IDPARTENER").toInt();
        l.partener = p("PARTENER").toString().trimmed();
        l.factCont = p("DENCONT").toString().trimmed();
        l.curent = p("SUMA").toDouble();
        l.factIdCont = p("IDCONT").toInt();
        l.plinc = 0;
        // Each line starts with the full remittance amount as rest, not a share of it: for a
        // remittance of 500 with two invoices, both lines carry 500, whatever their curent is.
        l.rest = b.suma;
        b.facturi.append(l);
    }
    w->incarca(b, codBanca, codCategorie, denCategorie);
    // The local b never had its modificare assigned, so the mode is set after incarca; set
    // earlier, it could be overwritten by the loaded remittance.
    w->SeteazaModificare(1);
    w->show();
    w->raise();
}

void TForm934::LMDButton4Click()
{
    const shell::WorkingContext& ctx = s_.context();
    const auto v = [&](const char* c) { return valoare(c); };
    stergeDocument(kTitlu, QStringLiteral("Nu sunteti in luna curenta"), [&] {
        // The delete and the audit entry below use the same wTrans_, so they stand or fall
        // together. The row's values are read while the lambda runs, so the register must not be
        // refreshed before it.
        stergeRemitere(wTrans_, ctx.LunaCurenta, ctx.AnulCurent, v("ID").toInt(), v("IDJURNCONT").toInt());
        // The date follows the user's locale, but the amount does not: QString::number writes
        // 1234.5 as 1234.50, with a point and no grouping.
        shell::JurnalOperatie(ctx.NumePrenumeUtilizator, ctx.NumeCalculator, QStringLiteral("Borderou incasare"),
                              v("PARTENER").toString().trimmed(),
                              v("NRDOC").toString().trimmed() + u' ' + QLocale().toString(v("DATA").toDate(), QLocale::ShortFormat)
                                  + QStringLiteral(" Suma ") + QString::number(v("SUMA").toDouble(), 'f', 2) + QStringLiteral(" Debit ")
                                  + v("DEBIT").toString().trimmed() + QStringLiteral(" Credit ") + v("CREDIT").toString().trimmed(),
                              QStringLiteral("Stergere"), s_.tg().dgest, wTrans_);
    });
}

} // namespace treasury
