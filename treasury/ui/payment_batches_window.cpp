/*
 * Shows the payment batches in a master grid, with the orders and attached files of the current
 * batch in two detail grids. The details are read by the current batch id, so the batch list has
 * to be loaded and positioned before them. Buttons and context menus change batches and orders
 * through scrie, which writes in wTrans_, and on success the affected grids are read again.
 * Attached files live in a separate database, tg.dbDoc, with transactions of their own; when it
 * isn't open, the file functions return without doing anything.
 */
#include "treasury/ui/payment_batches_window.h"

#include "platform/files/attachments.h"
#include "platform/ui/default_program.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/core/configuration.h"
#include "shell/core/mail_routines.h"
#include "shell/core/read_scope.h"
#include "shell/core/settings_lookup.h"
#include "shell/core/write_pattern.h"
#include "treasury/payment_batch.h"
#include "treasury/payment_batch_files.h"
#include "treasury/payment_batch_workbook.h"
#include "treasury/ui/payment_batch_window.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kKorvane = QStringLiteral("Korvane");

// The grid owns the action. With the ActionsContextMenu policy set in the constructor, Qt builds
// the context menu from the widget's actions in the order they were added, so the order of the
// calls is the order of the menu.
QAction* actiune(QWidget* grila, const char* text)
{
    auto* a = new QAction(QString::fromUtf8(text), grila);
    grila->addAction(a);
    return a;
}

} // namespace

TForm985::TForm985(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm985"));
    setWindowTitle(QStringLiteral("Borderou de plati"));
    setAcceptDrops(true);
    platform::ui::closeOnEscape(this);
    filtru = textEdit(this, "filtru");
    optiune = new QComboBox(this);
    optiune->setObjectName(QStringLiteral("optiune"));
    // The position of an entry is cast to OptiuneFiltruBorderou in InterogareBorderou, so these
    // texts must stay in the order of that enumeration.
    optiune->addItems({QStringLiteral("Cod borderou"), QStringLiteral("Cod cont bancar"), QStringLiteral("Banca")});
    borderouri = new platform::ui::Grid(
        this, {column("IDBORDEROU", "Cod borderou", ValueKind::Integer).count(QStringLiteral("#")),
               column("DATABORDEOU", "Data borderou", ValueKind::Date),
               column("STARE", "Status borderou"),
               column("TRANSMIS", "Transmis"),
               column("NROP", "Nr. op de plata", ValueKind::Integer),
               amountColumn("SUMA", "Suma de plata").sum(),
               amountColumn("SUMAAPROBATA", "Suma aprobata").sum().hidden(),
               column("MONEDA", "Moneda"),
               column("CODBANCA", "Cod banca"),
               column("BANCA", "Banca"),
               column("CONT", "Cont bancar"),
               column("OPERATOR", "Operator"),
               column("DATAOP", "Data op.", ValueKind::Date),
               column("ORAOP", "Ora op", ValueKind::Time),
               column("APROBAT", "Bordou aprobat", ValueKind::Boolean),
               column("STATUSBORDEOU", "STATUSBORDEOU", ValueKind::Integer).hidden(false),
               column("IDCONTBANCAR", "IDCONTBANCAR", ValueKind::Integer).hidden(false)});
    borderouri->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    borderouri->setMultiSelect(true);
    borderouri->setFilterRowVisible(true);
    const auto suma = [](const char* f, const char* c) { return amountColumn(f, c).sum(); };
    ordine = new platform::ui::Grid(
        this, {column("NROP", "Nr. op.").count(QStringLiteral("#")), column("DATA", "Data", ValueKind::Date),
               suma("VALOARE", "Suma in RON"), suma("VALINVALUTA", "Suma in valuta"),
               column("CURSVALUTAR", "Curs valutar", ValueKind::Number), column("STATUSORDIN", "Status ordin plata"),
               column("SIMBOLMONEDA", "Moneda"), column("BENEFICIAR", "Beneficiar"), column("LUCRARE", "Lucrare / Obiectiv"),
               column("PLANIFICARI", "Nr. planificare"), column("ORDONATOR", "Ordonator"),
               column("OPERATORINECESARE", "Operatori necesare"), column("OBSBORDEROU", "Obs bordeou"),
               column("CONTBENEFICIAR", "Cont bancar beneficiar"), column("BANCABENEFICIAR", "Banca beneficiar"),
               column("CODFISCAL", "Cod fiscal"), column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
               column("DEBIT", "Debit"), column("CREDIT", "Credit"), column("CODFISC", "Cod fiscal partener"),
               column("IDDOC", "IDDOC", ValueKind::Integer).hidden(false),
               column("IDBORDEROU", "IDBORDEROU", ValueKind::Integer).hidden(false)});
    ordine->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    ordine->setMultiSelect(true);
    fisiere = new platform::ui::Grid(this, {column("NUMEFISIER", "Nume fisier").count(QStringLiteral("#")),
                                            column("EXTENSIE", "Extensie"), column("OBS", "Observatii"),
                                            column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
                                            column("ORAOP", "Ora op.", ValueKind::Time),
                                            column("ID", "ID", ValueKind::Integer).hidden(false)});
    fisiere->setObjectName(QStringLiteral("cxGrid3DBTableView1"));
    fisiere->setMultiSelect(true);
    fisiere->setFilterRowVisible(true);
    obs = textEdit(this, "obs");

    nou = named<QPushButton>(this, "nou", "&Borderou nou");
    modificaButon = named<QPushButton>(this, "modifica", "&Modifica");
    stergeButon = named<QPushButton>(this, "sterge", "&Sterge");
    iesire = named<QPushButton>(this, "iesire", "&Iesire");

    // The menu actions for closing, reopening, approving and withdrawing approval work on all
    // selected batches; the two for sending and saving take the current one.
    borderouri->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* inchis = actiune(borderouri, "Aplica borderou inchis");
    QAction* deschis = actiune(borderouri, "Deschide borderou");
    QAction* transmis = actiune(borderouri, "Transmite borderou ...");
    QAction* salvat = actiune(borderouri, "Salveaza bordeou ...");
    actiune(borderouri, "")->setSeparator(true);
    QAction* aprobat = actiune(borderouri, "Borderou aprobat ...");
    QAction* neaprobat = actiune(borderouri, "Borderou neaprobat ...");
    ordine->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* respins = actiune(ordine, "Respinge OP");
    QAction* revocat = actiune(ordine, "Revoca respingere OP");
    fisiere->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* stergeF = actiune(fisiere, "Sterge fisier");

    auto* tab = new QTabWidget(this);
    tab->addTab(ordine, QStringLiteral("Ordine de plata"));
    auto* pagFisiere = new QWidget(this);
    auto* lf = new QVBoxLayout(pagFisiere);
    auto* lo = new QHBoxLayout;
    lo->addWidget(new QLabel(QStringLiteral("Observatii fisier"), pagFisiere));
    lo->addWidget(obs, 1);
    lf->addLayout(lo);
    lf->addWidget(fisiere, 1);
    tab->addTab(pagFisiere, QStringLiteral("Fisiere atasate"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(borderouri);
    split->addWidget(tab);
    auto* sus = new QHBoxLayout;
    sus->addWidget(new QLabel(QStringLiteral("Filtru ..."), this));
    sus->addWidget(filtru, 1);
    sus->addWidget(new QLabel(QStringLiteral("Optiune filtru"), this));
    sus->addWidget(optiune);
    auto* jos = new QHBoxLayout;
    for (QPushButton* b : {nou, modificaButon, stergeButon})
        jos->addWidget(b);
    jos->addStretch();
    jos->addWidget(iesire);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(jos);
    resize(1200, 680);

    // Each change of the text runs the batch query again, and the details follow because the
    // current batch may have changed with it.
    connect(filtru, &QLineEdit::textChanged, this, [this] {
        InterogareBorderou();
        InterogarePozBorderou();
        InterogFisiere();
    });
    connect(borderouri, &platform::ui::Grid::currentRowChanged, this, [this] {
        InterogarePozBorderou();
        InterogFisiere();
    });
    connect(nou, &QPushButton::clicked, this, &TForm985::borderouNou);
    connect(modificaButon, &QPushButton::clicked, this, &TForm985::modifica);
    connect(stergeButon, &QPushButton::clicked, this, &TForm985::sterge);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    connect(inchis, &QAction::triggered, this, [this] { inchide(true); });
    connect(deschis, &QAction::triggered, this, [this] { inchide(false); });
    connect(transmis, &QAction::triggered, this, [this] { transmite(true); });
    connect(salvat, &QAction::triggered, this, [this] { transmite(false); });
    connect(aprobat, &QAction::triggered, this, [this] { aproba(true); });
    connect(neaprobat, &QAction::triggered, this, [this] { aproba(false); });
    connect(respins, &QAction::triggered, this, [this] { respinge(false); });
    connect(revocat, &QAction::triggered, this, [this] { respinge(true); });
    connect(stergeF, &QAction::triggered, this, &TForm985::stergeFisier);
    connect(fisiere, &platform::ui::Grid::rowChosen, this, &TForm985::DeschideFisier);
    auto* lipeste = new QShortcut(QKeySequence::Paste, this);
    // Only local files are taken from the clipboard; other URLs have no path on disk that could be
    // read. The flag true marks the call as a paste, unlike the one from dropEvent.
    connect(lipeste, &QShortcut::activated, this, [this] {
        QStringList cai;
        for (const QUrl& u : QApplication::clipboard()->mimeData()->urls())
            if (u.isLocalFile())
                cai << u.toLocalFile();
        ataseazaFisiere(cai, true);
    });
}

void TForm985::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window merely restored by the system keeps its rows; a show requested by the program reads
    // all three grids again.
    if (e->spontaneous())
        return;
    InterogareBorderou();
    InterogarePozBorderou();
    InterogFisiere();
}

void TForm985::InterogareBorderou()
{
    // The id is remembered rather than the row number, since after a refill the same batch may
    // stand in another row.
    const int inainte = borderouCurent();
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
        platform::db::Query q(rTrans_);
        // The treasury:: prefix is needed: inside this class the bare name finds the method
        // itself, not the free function that runs the query. With nothing selected the combo box
        // gives -1, which std::max turns into the first option.
        treasury::InterogareBorderou(q, OptiuneFiltruBorderou(std::max(0, optiune->currentIndex())), filtru->text());
        borderouri->fill(q);
    });
    platform::ui::GridData& d = borderouri->data();
    const int stare = d.columnIndex(QStringLiteral("STARE")), transmis = d.columnIndex(QStringLiteral("TRANSMIS"));
    for (int r = 0; r < d.rowCount(); ++r) {
        // Status 1 is shown as closed and anything else as open, including a null, which toInt()
        // turns into 0.
        d.setValue(r, stare, borderouri->value(r, QStringLiteral("STATUSBORDEOU")).toInt() == 1 ? QStringLiteral("Borderou inchis")
                                                                                                : QStringLiteral("Borderou deschis"));
        const QVariant t = borderouri->value(r, QStringLiteral("ISTRANSMIS"));
        // There are three outcomes here: null leaves the cell empty, 1 gives "Transmis", any other
        // value "Netransmis".
        d.setValue(r, transmis, t.isNull() ? QString() : t.toInt() == 1 ? QStringLiteral("Transmis") : QStringLiteral("Netransmis"));
    }
    borderouri->refresh();
    borderouri->positionOn(QStringLiteral("IDBORDEROU"), inainte);
}

// Reads the orders of the current batch into the lower grid. Without a current batch the query
// runs with id 0. Other methods call this before they use the orders or after they change them.
void TForm985::InterogarePozBorderou()
{
    const int id = borderouCurent();
    shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
        platform::db::Query q(rTrans_);
        treasury::InterogarePozBorderou(q, id);
        ordine->fill(q);
    });
}

void TForm985::InterogFisiere()
{
    shell::Tg& tg = s_.tg();
    // Without the document database the method leaves the grid as it is and shows no message.
    if (!tg.dbDoc.isOpen())
        return;
    const int id = borderouCurent();
    shell::readScoped(tg.TrDbDoc, s_.messages(), kKorvane, [&] {
        platform::db::Query q(tg.TrDbDoc);
        // Without a current row the query gets -1 here, not the 0 that borderouCurent returns in
        // that case.
        interogFisiereBorderou(q, borderouri->currentRow() < 0 ? -1 : id);
        fisiere->fill(q);
    });
}

// Reads everything again after a change and makes the given batch current. TForm984 calls it on
// closing, and the methods here after a successful write. The filter still applies, so a batch
// that doesn't match it won't be in the list. The details come last because they depend on the new
// position.
void TForm985::dupaBorderou(int idBorderou)
{
    InterogareBorderou();
    borderouri->positionOn(QStringLiteral("IDBORDEROU"), idBorderou);
    InterogarePozBorderou();
    InterogFisiere();
}

// Returns 0 when no row is current, so callers that need a real batch test currentRow() first.
int TForm985::borderouCurent() const
{
    return borderouri->currentRow() < 0 ? 0 : borderouri->currentValue(QStringLiteral("IDBORDEROU")).toInt();
}

// Copies the ids out of the grid, so the writes that follow work on a fixed list and no longer
// depend on row numbers.
QList<int> TForm985::borderouriSelectate() const
{
    QList<int> ids;
    for (int r : borderouri->selectedRows())
        if (r >= 0)
            ids << borderouri->value(r, QStringLiteral("IDBORDEROU")).toInt();
    return ids;
}

// Common path for the changes to batches and orders: lucru runs inside shell::ScrieInBaza on
// wTrans_, and the result tells the caller whether to read the grids again. The functions called
// in lucru must be given the same wTrans_ to belong to that write.
bool TForm985::scrie(const QString& titlu, const std::function<void()>& lucru)
{
    return shell::ScrieInBaza(wTrans_, s_.messages(), titlu, lucru);
}

void TForm985::borderouNou()
{
    // Without right 108 the button does nothing and shows no message.
    if (!s_.hasRight(108))
        return;
    auto* w = fereastraBorderou(s_, true);
    if (!w)
        return;
    // The mode has to be set before show(), because TForm984::showEvent proposes a number and sets
    // today's date only in mode 0.
    w->SeteazaModificare(0);
    w->show();
    w->raise();
}

// Loads the current batch into the edit window. A closed or approved batch can be refused with a
// message before that window is fetched. Mode, account, header and orders are all handed over
// before show(), so the show event finds the currency and the mode in place.
void TForm985::modifica()
{
    const int r = borderouri->currentRow();
    if (r < 0)
        return;
    const auto v = [&](const char* c) { return borderouri->value(r, QLatin1String(c)); };
    if (const auto refuz = refuzModificareBorderou(v("STATUSBORDEOU").toInt() == 1, v("APROBAT").toInt() == 1)) {
        s_.messages().eroare(kKorvane, *refuz);
        return;
    }
    auto* w = fereastraBorderou(s_, true);
    if (!w)
        return;
    w->SeteazaModificare(1);
    w->seteazaContBancar(v("IDCONTBANCAR").toInt(), v("CODBANCA").toString(), v("CONT").toString(), v("BANCA").toString());
    w->seteazaAntet(v("MONEDA").toString().trimmed(), v("IDBORDEROU").toInt(), v("DATABORDEOU").toDate());
    // The orders are read again just before copying, so the edit window starts from the database
    // and not from what the grid loaded earlier.
    InterogarePozBorderou();
    // The loop runs over all rows of the grid's data; the selection in the orders grid plays no
    // part.
    for (int i = 0; i < ordine->data().rowCount(); ++i) {
        const auto o = [&](const char* c) { return ordine->value(i, QLatin1String(c)); };
        BatchOrder b;
        b.idDoc = o("IDDOC").toInt();
        b.nrOp = o("NROP").toString().trimmed();
        b.data = o("DATA").toDate();
        b.furnizor = o("BENEFICIAR").toString().trimmed();
        b.suma = sumaInBorderou(o("SIMBOLMONEDA").toString(), o("VALOARE").toDouble(), o("VALINVALUTA").toDouble());
        b.lucrare = o("LUCRARE").toString().trimmed();
        // The note is passed on as it was read, without the trimming that the other texts get.
        b.obs = o("OBSBORDEROU");
        w->adaugaOrdin(b);
    }
    w->show();
    w->raise();
}

// Deletes the current batch, not the whole selection. The status and approval flags are checked
// before the user is asked, so a refused batch never reaches the question.
void TForm985::sterge()
{
    const int r = borderouri->currentRow();
    if (r < 0)
        return;
    const int id = borderouCurent();
    if (const auto refuz = refuzStergereBorderou(borderouri->currentValue(QStringLiteral("STATUSBORDEOU")).toInt() == 1,
                                                 borderouri->currentValue(QStringLiteral("APROBAT")).toInt() == 1)) {
        s_.messages().eroare(kKorvane, *refuz);
        return;
    }
    if (!s_.messages().confirma(kKorvane, QStringLiteral("Sigur salvez sterg din baza de date"), 1))
        return;
    if (!scrie(QString(), [&] { stergeBorderou(wTrans_, id); }))
        return;
    // The deleted id can't be found any more, so the list looks for the one before it: after
    // deleting batch 57 it tries 56.
    dupaBorderou(id - 1);
}

// Closes the selected batches when inchis is true and reopens them when false. All ids go through
// a single scrie call and so share one write. With nothing selected, the && stops before the write
// starts.
void TForm985::inchide(bool inchis)
{
    // The current batch is noted before the write so that dupaBorderou can return to it after the
    // list has been refilled.
    const int focus = borderouCurent();
    const QList<int> ids = borderouriSelectate();
    if (!ids.isEmpty() && scrie(kKorvane, [&] {
            for (int id : ids)
                inchideBorderou(wTrans_, id, inchis);
        }))
        dupaBorderou(focus);
}

// Works like inchide, with one write for the whole selection. Approval also passes on the user's
// name, while its withdrawal needs just the batch id.
void TForm985::aproba(bool aprobat)
{
    const int focus = borderouCurent();
    const QList<int> ids = borderouriSelectate();
    if (!ids.isEmpty() && scrie(kKorvane, [&] {
            for (int id : ids)
                aprobat ? aprobaBorderou(wTrans_, id, s_.context().NumePrenumeUtilizator) : dezaprobaBorderou(wTrans_, id);
        }))
        dupaBorderou(focus);
}

// Sets the status of the selected orders in the current batch: "Respins" when revoca is false,
// back to kPropusInBorderou when it is true. It needs a current row in both grids and stops with a
// message once the batch is approved.
void TForm985::respinge(bool revoca)
{
    if (borderouri->currentRow() < 0 || ordine->currentRow() < 0)
        return;
    if (borderouri->currentValue(QStringLiteral("APROBAT")).toInt() == 1) {
        s_.messages().eroare(kKorvane, QStringLiteral("Borderoul este deja aprobat. Nu puteti efectua modificari !!!"));
        return;
    }
    // The order data is gathered before the write, each entry with id, beneficiary, currency and
    // the amount that sumaInBorderou gives for that currency.
    QList<BatchOrderStatus> alese;
    for (int r : ordine->selectedRows()) {
        const auto o = [&](const char* c) { return ordine->value(r, QLatin1String(c)); };
        const QString moneda = o("SIMBOLMONEDA").toString().trimmed();
        alese.append({o("IDDOC").toInt(), o("BENEFICIAR").toString().trimmed(), moneda,
                      sumaInBorderou(moneda, o("VALOARE").toDouble(), o("VALINVALUTA").toDouble())});
    }
    const int id = borderouCurent();
    if (scrie(kKorvane, [&] {
            schimbaStatusOrdine(wTrans_, id, alese, revoca ? kPropusInBorderou : QStringLiteral("Respins"),
                                s_.context().NumePrenumeUtilizator);
        })) {
        // Only the details are read again here; the batch list keeps its rows and position.
        InterogarePozBorderou();
        InterogFisiere();
    }
}

// Produces the workbook for the current batch, marks the batch as sent and, for prinEmail, hands
// the file to the mail client. The steps depend on each other: a failed read or a failed workbook
// returns before the mark is set, and a failed mark returns before the mail is prepared.
void TForm985::transmite(bool prinEmail)
{
    const int r = borderouri->currentRow();
    if (r < 0)
        return;
    const shell::WorkingContext& ctx = s_.context();
    FoaieBorderou f;
    f.idBorderou = borderouCurent();
    f.data = borderouri->currentValue(QStringLiteral("DATABORDEOU")).toDate();
    f.moneda = borderouri->currentValue(QStringLiteral("MONEDA")).toString().trimmed();
    f.cont = borderouri->currentValue(QStringLiteral("CONT")).toString().trimmed();
    f.banca = borderouri->currentValue(QStringLiteral("BANCA")).toString().trimmed();
    f.utilizator = ctx.NumePrenumeUtilizator;
    f.adminSpecial = ctx.DataFirma.adminspecial;
    // This refreshes the visible grid; the orders in the workbook come from ordineleFoii below,
    // not from the grid.
    InterogarePozBorderou();
    // The heading text and the orders are read in one scope on rTrans_, and if it fails no file is
    // written.
    if (!shell::readScoped(rTrans_, s_.messages(), kKorvane, [&] {
            f.antet = shell::TextMacheta(s_.tg().dgest, rTrans_, QStringLiteral("Antet general"));
            f.ordine = ordineleFoii(rTrans_, f.idBorderou);
        }))
        return;
    QString cale;
    // For mail the file goes into the documents folder without a question; otherwise the user
    // picks the place in the save dialog, with the same file name proposed, provided a dialog
    // function is set.
    if (prinEmail) {
        cale = QDir(shell::FolderDocumente()).filePath(numeFisierBorderou(f.idBorderou));
    } else if (platform::ui::fileDialogs().saveSpreadsheet) {
        cale = platform::ui::fileDialogs().saveSpreadsheet(this, QStringLiteral("Borderou plati"), numeFisierBorderou(f.idBorderou));
    }
    if (!cale.isEmpty()) {
        // An exception from writing the workbook is shown as a message here and doesn't leave the
        // method.
        try {
            scrieFoaiaBorderoului(cale, f);
        } catch (const std::exception& e) {
            s_.messages().eroare(kKorvane, QString::fromUtf8(e.what()));
            return;
        }
    }
    if (!scrie(kKorvane, [&] { marcheazaTransmis(wTrans_, f.idBorderou); }))
        return;
    dupaBorderou(f.idBorderou);
    // The subject joins the number and the company name: batch 12 gives "Borderou plati nr. 12 "
    // followed by DataFirma.denumire. The path is passed only if the file exists; otherwise the
    // mail opens without an attachment.
    if (prinEmail)
        shell::TrimiteEmailPrinClient(QString(),
                                      QStringLiteral("Borderou plati nr. ") + QString::number(f.idBorderou) + u' '
                                          + ctx.DataFirma.denumire,
                                      QString(), QFileInfo::exists(cale) ? cale : QString(), ctx.MailOutlook);
}

// Stores the given files for the current batch, all with the note now in the obs field. A drop
// without a current batch is ignored, as is any call while the document database is closed.
void TForm985::ataseazaFisiere(const QStringList& cai, bool lipit)
{
    shell::Tg& tg = s_.tg();
    if (!tg.dbDoc.isOpen() || (!lipit && borderouri->currentRow() < 0))
        return;
    const int id = borderouCurent();
    // A transaction of its own is needed because wTrans_ belongs to tg.dgest, while the files go
    // to tg.dbDoc.
    platform::db::Transaction scriere(tg.dbDoc);
    for (const QString& cale : cai) {
        // a file that fails stops the rest; those stored before stay
        const bool ok = shell::ScrieInBaza(scriere, s_.messages(), kKorvane, [&] {
            // An attachment error is turned into a DbError with the same message, so that
            // ScrieInBaza receives it in the form of a database error.
            try {
                ataseazaFisierBorderou(tg.dbDoc, scriere, id, cale, obs->text(), s_.context().NumePrenumeUtilizator);
            } catch (const platform::files::AttachmentError& e) {
                throw platform::db::DbError(0, e.message());
            }
        });
        // The list is read after each file, before the result is tested, so it also shows the
        // files stored ahead of one that failed.
        InterogFisiere();
        if (!ok)
            return;
    }
}

// Writes the stored file to disk and opens it with the default program. An exception while
// reading, an empty path and a program that won't start all end in the same message.
void TForm985::DeschideFisier()
{
    const int r = fisiere->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    QString cale;
    try {
        // The read scope ends with the try block, so it is already closed when the external
        // program starts.
        shell::ReadScope scope(tg.TrDbDoc);
        cale = fisiereBorderou().writeForOpening(tg.dbDoc, tg.TrDbDoc, fisiere->value(r, QStringLiteral("ID")).toLongLong());
    } catch (const std::exception&) {
        cale.clear();
    }
    if (cale.isEmpty() || !platform::ui::openWithDefaultProgram(cale))
        s_.messages().eroare(kKorvane, QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

// Deletes the current file after a confirmation that names it. Only this one row is removed, even
// when several are selected, and the list is read again only if the write succeeds.
void TForm985::stergeFisier()
{
    const int r = fisiere->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    if (!s_.messages().confirma(kKorvane,
                                QStringLiteral("Sigur sterg fisierul ") + fisiere->value(r, QStringLiteral("NUMEFISIER")).toString().trimmed()
                                    + QStringLiteral(" din baza de date"),
                                1))
        return;
    platform::db::Transaction scriere(tg.dbDoc);
    if (shell::ScrieInBaza(scriere, s_.messages(), kKorvane, [&] {
            fisiereBorderou().remove(tg.dbDoc, scriere, fisiere->value(r, QStringLiteral("ID")).toLongLong());
        }))
        InterogFisiere();
}

// Qt delivers a drop only if the drag was accepted on entering. Any URL is enough at this point;
// dropEvent then keeps just the local files.
void TForm985::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm985::dropEvent(QDropEvent* e)
{
    QStringList cai;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            cai << u.toLocalFile();
    // The flag false marks a drop, for which ataseazaFisiere requires a current batch. An empty
    // list, when no URL was local, stores nothing.
    ataseazaFisiere(cai, false);
    e->acceptProposedAction();
}

} // namespace treasury
