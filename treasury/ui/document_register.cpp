/*
 * The common behaviour of the document registers: a filter, a list of documents and the rows of
 * the focused one. Derived classes provide the two queries; this class decides when they run, on
 * show, on a filter text change, on a row change and after a successful delete. The focused row of
 * the upper list is the shared state, as the lower query, the month guard, the deletion and the
 * journal view take their values from it. Reads go through rTrans_ and deletions through wTrans_.
 */
#include "treasury/ui/document_register.h"

#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/posted_note_viewer.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "shell/text/month_dates.h"
#include "treasury/ui/window_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace treasury {

// The list queries are pure virtual here, so the constructor must not load anything; the first
// load waits for showEvent. `cheie` names the upper list's key field.
DocumentRegister::DocumentRegister(shell::Services& services, const char* nume, const QString& titlu, const QStringList& optiuni,
                                   const char* operatii, const char* cheie, QVector<platform::ui::GridColumn> sus,
                                   QVector<platform::ui::GridColumn> jos)
    : QWidget(nullptr, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest), titlu_(titlu),
      cheie_(QLatin1String(cheie))
{
    setObjectName(QLatin1String(nume));
    setWindowTitle(titlu);
    platform::ui::closeOnEscape(this);
    dxEdit1 = textEdit(this, "dxEdit1");
    optiune = new QComboBox(this);
    optiune->setObjectName(QStringLiteral("cxComboBox1"));
    optiune->addItems(optiuni);
    LMDButton5 = named<QPushButton>(this, "LMDButton5", operatii);
    LMDButton1 = named<QPushButton>(this, "LMDButton1", "&Iesire");
    documente = new platform::ui::Grid(this, std::move(sus));
    documente->setObjectName(QStringLiteral("cxGrid2DBTableView2"));
    pozitii = new platform::ui::Grid(this, std::move(jos));
    pozitii->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // Several rows can be selected, yet modify, delete and the journal view act on the current row
    // only.
    for (platform::ui::Grid* g : {documente, pozitii}) {
        g->setMultiSelect(true);
        g->setFilterRowVisible(true);
        g->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    }
    auto* bara = new QHBoxLayout;
    bara->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    bara->addWidget(dxEdit1, 1);
    bara->addWidget(new QLabel(QStringLiteral("Optiuni filtru "), this));
    bara->addWidget(optiune);
    bara->addWidget(LMDButton5);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(documente);
    split->addWidget(pozitii);
    auto* l = new QVBoxLayout(this);
    l->addLayout(bara);
    l->addWidget(split, 1);
    resize(1200, 680);

    // Fires on each change of the text, so every typed character reloads both lists.
    connect(dxEdit1, &QLineEdit::textChanged, this, &DocumentRegister::interogheaza);
    connect(documente, &platform::ui::Grid::currentRowChanged, this, [this] { interogarePozitii(); });
    connect(LMDButton1, &QPushButton::clicked, this, &QWidget::close);
}

// To be called once from the derived constructor: it also places "&Iesire", which is in no layout
// until then. The cast relies on the QVBoxLayout installed by the base constructor.
void DocumentRegister::adaugaButoane(const QList<QPushButton*>& butoane)
{
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : butoane)
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(LMDButton1);
    static_cast<QVBoxLayout*>(layout())->addLayout(jos);
}

void DocumentRegister::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, such as restoring a minimised window; they
    // reload nothing and leave the rights as they were.
    if (e->spontaneous())
        return;
    for (const auto& [buton, operatie] : drepturi_)
        buton->setEnabled(s_.hasRight(operatie));
    interogheaza();
}

void DocumentRegister::cuDrept(const QList<std::pair<QPushButton*, int>>& butoane)
{
    drepturi_ = butoane;
}

void DocumentRegister::interogareDocumente()
{
    shell::readScoped(rTrans_, s_.messages(), titlu_, [&] {
        platform::db::Query q(rTrans_);
        listaDocumente(q);
        documente->fill(q);
    });
}

void DocumentRegister::interogarePozitii()
{
    shell::readScoped(rTrans_, s_.messages(), titlu_, [&] {
        platform::db::Query q(rTrans_);
        listaPozitii(q, documentCurent());
        pozitii->fill(q);
    });
}

void DocumentRegister::stergeDocument(const QString& titlu, const QString& mesajLuna, const std::function<void()>& stergere)
{
    // The row test comes first, so an empty list ends quietly instead of raising the message about
    // the month.
    if (documente->currentRow() < 0 || !inLunaCurenta(titlu, mesajLuna))
        return;
    if (!confirma(titlu, QStringLiteral("Sigur sterg Documentul cu nr. ") + valoare("NRDOC").toString().trimmed() + QStringLiteral(" ???? "), 1))
        return;
    // The lists are reloaded only when the write reports success; otherwise they stay as they
    // were.
    if (shell::ScrieInBaza(wTrans_, s_.messages(), QStringLiteral(" "), stergere))
        interogheaza();
}

void DocumentRegister::interogheaza()
{
    interogareDocumente();
    interogarePozitii();
}

void DocumentRegister::dupaDocument(int id)
{
    // The order matters: the document can be focused only once the list holds it, and the lower
    // query reads the key of the focused row.
    interogareDocumente();
    documente->positionOn(cheie_, id);
    interogarePozitii();
}

int DocumentRegister::optiuneAleasa() const
{
    // A combo box without a selection gives -1, which becomes the first option: -1 gives 0, 2
    // stays 2.
    return std::max(0, optiune->currentIndex());
}

int DocumentRegister::documentCurent() const
{
    // With no row the lower query still runs, with -1 as its document.
    return documente->currentRow() < 0 ? -1 : documente->currentValue(cheie_).toInt();
}

QVariant DocumentRegister::valoare(const char* camp) const
{
    return documente->currentValue(QLatin1String(camp));
}

bool DocumentRegister::inLunaCurenta(const QString& titlu, const QString& mesaj)
{
    const shell::WorkingContext& ctx = s_.context();
    // Needs a focused row, which callers check beforehand. The message is shown here, so on false
    // they simply return.
    if (shell::DataInLuna(ctx.LunaCurenta, ctx.AnulCurent, valoare("DATA").toDate()))
        return true;
    s_.messages().eroare(titlu, mesaj);
    return false;
}

bool DocumentRegister::confirma(const QString& titlu, const QString& text, int icoana)
{
    return s_.messages().confirma(titlu, text, icoana);
}

void DocumentRegister::arataNota(const QString& prefix)
{
    // A document without a journal entry is skipped silently, as is a viewer that is not
    // available. With prefix "Document " and number 125 the title is "Document 125".
    if (documente->currentRow() < 0 || valoare("IDJURNCONT").isNull())
        return;
    const auto& viewer = s_.state<shell::VizualizareNote>();
    if (viewer.disponibila())
        viewer.arata(valoare("IDJURNCONT").toInt(), valoare("DATA").toDate(), prefix + valoare("NRDOC").toString().trimmed());
}

} // namespace treasury
