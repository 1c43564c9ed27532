/*
 * Drives the month's stock discharge by coefficient K in two stages. Genereaza has the notes
 * computed from the active templates and reads the proposals back from NOTADESCGESTTMP; Salveaza
 * then posts them, and is refused until a generation has succeeded. The window does no calculation
 * itself: it shows the two tables and passes its transactions to the month-end functions. The
 * proposals thus travel through the database, not through the grid.
 */
#include "ledger/ui/month_end_k_window.h"

#include "ledger/month_end_k.h"
#include "ledger/ui/month_end_parts.h"
#include "platform/db/query.h"
#include "platform/ui/window_keys.h"
#include "shell/core/read_scope.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ledger {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Genereaza note contabile privind descarcarea de gestiune a marfurilor (coeficient K)");

} // namespace

TForm140::TForm140(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm140"));
    setWindowTitle(kTitlu);
    platform::ui::closeOnEscape(this);
    // These field names are the aliases chosen in InterogareSabloane; apart from DENUMIRE, which
    // comes from the template table itself, each is an account name looked up by id.
    sabloane = grilaNumita(this, "sabloane",
                           {GridColumn("DENUMIRE", "Denumire sablon", ValueKind::Text, 200),
                            GridColumn("DIF", "Cont diferente pret", ValueKind::Text, 130),
                            GridColumn("GEST", "Cont gestiune privind marfurile", ValueKind::Text, 180),
                            GridColumn("VEN", "Cont venituri vanzari", ValueKind::Text, 140),
                            GridColumn("NEEXIG", "Cont TVA Neexigibil", ValueKind::Text, 130),
                            GridColumn("CHET", "Cont cheltuieli privind marfurile", ValueKind::Text, 190)});
    // DEBIT and CREDIT are likewise aliases, produced by InterogareNoteContabile.
    note = grilaNumita(this, "note",
                       {GridColumn("DEBIT", "Cont debitor", ValueKind::Text, 110),
                        GridColumn("CREDIT", "Cont creditor", ValueKind::Text, 110),
                        GridColumn("SUMA", "Valoare", ValueKind::Number, 120).formatted(",0.00").sum(",0.00"),
                        GridColumn("OBS", "Explicatii", ValueKind::Text, 320)});
    cxButton1 = buton(this, "cxButton1", QStringLiteral("&Genereaza note contabile"));
    cxButton2 = buton(this, "cxButton2", QStringLiteral("Sa&lveaza notele contabile"));
    cxButton3 = buton(this, "cxButton3", QStringLiteral("&Sterge notele contabile"));
    cxButton4 = buton(this, "cxButton4", QStringLiteral("&Iesire"));
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {cxButton1, cxButton2, cxButton3})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(cxButton4);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Sabloane active"), this));
    lay->addWidget(sabloane, 1);
    lay->addWidget(new QLabel(QStringLiteral("Note contabile propuse"), this));
    lay->addWidget(note, 2);
    lay->addLayout(jos);
    resize(1000, 600);
    connect(cxButton1, &QPushButton::clicked, this, &TForm140::Genereaza);
    connect(cxButton2, &QPushButton::clicked, this, &TForm140::Salveaza);
    connect(cxButton3, &QPushButton::clicked, this, &TForm140::Sterge);
    connect(cxButton4, &QPushButton::clicked, this, &QWidget::close);
}

// Loads the templates alone; the proposals grid is filled by Genereaza.
void TForm140::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    InterogareSabloane();
}

void TForm140::InterogareSabloane()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        // Account names come from subqueries instead of joins, so a template with an account id
        // missing from NCONT is still listed, with that cell empty. Templates with ISACTIV other
        // than 1 are left out.
        q.setSql(QStringLiteral(
            "select a.*, (select DENCONT from NCONT where IDCONT = a.IDCONTDIF) as DIF, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTGEST) as GEST, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTVEN) as VEN, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTNEEXIG) as NEEXIG, "
            "(select DENCONT from NCONT where IDCONT = a.IDCONTCHET) as CHET from DESCGESTK a where a.ISACTIV = 1"));
        q.open();
        // The fill belongs inside the scope, since the rows are fetched through rTrans_.
        sabloane->fill(q);
    });
}

// Shows what the generation left in the table, so it has to run after GenereazaDescarcareK.
void TForm140::InterogareNoteContabile()
{
    shell::readScoped(rTrans_, s_.messages(), kTitlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.*, (select DENCONT from NCONT where IDCONT = a.IDCONTD) as DEBIT, "
                                "(select DENCONT from NCONT where IDCONT = a.IDCONTC) as CREDIT from NOTADESCGESTTMP a"));
        q.open();
        note->fill(q);
    });
}

void TForm140::Genereaza()
{
    // Refreshes the templates first, so the upper grid shows their current state beside the new
    // proposals.
    InterogareSabloane();
    // On failure neither the mark nor the proposals grid is touched.
    if (!GenereazaDescarcareK(mediuFereastra(s_, wTrans_, rTrans_, nullptr)))
        return;
    // Marks the proposals as generated; 1 is the value Salveaza tests for.
    SeteazaNoteGenerate(1);
    InterogareNoteContabile();
}

void TForm140::Salveaza()
{
    // Guards the order of calls: without a generation made from this window there is nothing the
    // user has seen and could confirm, so the save stops with a message.
    if (noteGenerate_ != 1) {
        s_.messages().eroare(kTitlu, QStringLiteral("Generati notele contabile !!!"));
        return;
    }
    if (SalveazaDescarcareK(mediuFereastra(s_, wTrans_, rTrans_, nullptr), kTitlu))
        s_.messages().eroare(kTitlu, QStringLiteral("Notele au fost generate cu succes !!!"));
}

// Does not depend on noteGenerate_, so it can be used without generating first in this window. The
// deletion itself is left to StergeDescarcareK.
void TForm140::Sterge()
{
    StergeDescarcareK(mediuFereastra(s_, wTrans_, rTrans_, nullptr), kTitlu);
}

} // namespace ledger
