/*
 * Runs the register of outgoing payment orders on top of the shared OrderRegister: the list, its
 * log and attached files, and the actions on the selected rows. Actions read the ids from the
 * selected rows, write through wTrans_ by ScrieInBazaServer, and query the list again after
 * success; reads go through rTrans_. Attached files live in a separate database, tg.dbDoc, with
 * its own transactions, and the file actions do nothing or report an error when it is not open.
 * Some actions write the whole selection in one transaction, others one order at a time, which
 * decides what remains after a failure.
 */
#include "treasury/ui/payment_orders_window.h"

#include "platform/db/query.h"
#include "platform/ui/default_program.h"
#include "platform/ui/grid.h"
#include "shell/core/data_module.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"
#include "treasury/bank_file.h"
#include "treasury/payment_order_dates.h"
#include "treasury/payment_order_files.h"
#include "treasury/payment_order_save.h"
#include "treasury/payment_orders.h"
#include "treasury/ui/payment_batch_window.h"
#include "treasury/ui/payment_order_window.h"
#include "shell/ui/picked_rows.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStandardPaths>
#include <QTabWidget>

#include <stdexcept>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kOrdine = QStringLiteral("Ordine de plata");

// The settings that make the shared register the one for payments. Category mode 13 must stay
// equal to the mode registered for TForm278 on the TForm941 picker, or the chosen category never
// reaches this window.
const OrderRegisterKind kRegistruPlati{
    .objectName = "TForm278",
    .titlu = QStringLiteral("Dosar OP - plati"),
    .numeLista = "lista",
    .plati = true,
    .aplicabil = QStringLiteral("Plati"),
    .modCategorieProcent = 13,
    .tipOrdin = QStringLiteral("Ordin de plata emis"),
    .tipOperatiune = QStringLiteral("Plati"),
};

// A small modal panel: `camp` and its "&Salveaza" / "&Iesire" buttons; `salveaza` true closes it.
void panou(QWidget* parinte, const QString& titlu, QWidget* camp, const char* numeSalveaza, const char* numeIesire,
           const std::function<bool()>& salveaza)
{
    // The dialog lives on the stack and takes over `camp`, so the field and its contents are
    // destroyed when this function returns. Callers must read the values inside `salveaza`, as
    // they do, and not after the call.
    QDialog p(parinte);
    p.setWindowTitle(titlu);
    camp->setParent(&p);
    auto* da = named<QPushButton>(&p, numeSalveaza, "&Salveaza");
    auto* iesire = named<QPushButton>(&p, numeIesire, "&Iesire");
    auto* l = new QHBoxLayout(&p);
    for (QWidget* w : std::initializer_list<QWidget*>{camp, da, iesire})
        l->addWidget(w);
    QObject::connect(iesire, &QPushButton::clicked, &p, &QDialog::reject);
    // A false result leaves the panel open with what the user entered, so a refused date or folder
    // can be corrected and saved again.
    QObject::connect(da, &QPushButton::clicked, &p, [&p, salveaza] {
        if (salveaza())
            p.accept();
    });
    p.exec();
}

} // namespace

TForm278::TForm278(shell::Services& services, QWidget* parent) : OrderRegister(services, kRegistruPlati, parent)
{
    const std::pair<QWidget*, const char*> nume[] = {{toateLunile, "cxCheckBox2"}, {ordinNouButon, "LMDButton2"},
                                                     {modificaButon, "LMDButton3"}, {stergeButon, "LMDButton4"},
                                                     {exportExcel, "cxButton2"},    {tipareste, "cxButton3"}};
    // The base class has already created these widgets; here they only receive the object names
    // used in this window.
    for (const auto& [w, n] : nume)
        w->setObjectName(QLatin1String(n));
    cxButton4 = named<QPushButton>(this, "cxButton4", "&Export banca");
    banca = new QComboBox(this);
    banca->addItems({QStringLiteral("Libra bank furnizori"), QStringLiteral("Libra bank buget stat")});
    // No bank is preselected, so exportBanca refuses to run until the user makes a choice. The
    // separator, in contrast, starts on its second entry, the backslash.
    banca->setCurrentIndex(-1);
    separator = new QComboBox(this);
    separator->addItems({QStringLiteral(";"), QStringLiteral("\\")});
    separator->setCurrentIndex(1);
    loguri = new platform::ui::Grid(this, {column("STATUS", "Status OP").count(QStringLiteral("#")), column("BENEFICIAR", "Beneficiar"),
                                           amountColumn("SUMAOP", "Suma OP"), column("MONEDA", "Moneda"),
                                           column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
                                           column("ORAOP", "Ora op", ValueKind::Time),
                                           column("CODBORDEROU", "Cod borderou", ValueKind::Integer)});
    loguri->setObjectName(QStringLiteral("loguri"));
    fisiere = new platform::ui::Grid(this, {column("NUMEFISIER", "Nume fisier").count(QStringLiteral("#")),
                                            column("EXTENSIE", "Extensie"), column("OBS", "Observatii"),
                                            column("OPERATOR", "Operator"), column("DATAOP", "Data op.", ValueKind::Date),
                                            column("ORAOP", "Ora op.", ValueKind::Time),
                                            column("ID", "ID", ValueKind::Integer).hidden(false),
                                            column("SURSA", "SURSA").hidden(false)});
    fisiere->setObjectName(QStringLiteral("fisiere"));
    pagini_->addTab(loguri, QStringLiteral("Loguri OP"));
    pagini_->addTab(fisiere, QStringLiteral("Fisiere OP"));
    setAcceptDrops(true);
    // Comes after the pages and the export controls exist, since it lays out the extra widgets it
    // is given beside those of the base.
    aseazaFereastra({banca, separator, cxButton4});

    // The three status actions sit in a submenu whose parent entry, statusA, is what goes into the
    // pop-up menu.
    auto* status = new QMenu(this);
    auto* statusA = new QAction(QStringLiteral("Aplica Status OP"), this);
    statusA->setMenu(status);
    statusInCurs = actiune("Status \"In curs de autorizare\"", status);
    statusPlatforma = actiune("Status \"Adaugat in platforma\" ", status);
    statusDecontat = actiune("Status \"Op decontat\"", status);
    const auto noua = [this](const char* text) { return new QAction(QString::fromUtf8(text), this); };
    salveazaFisiereleA = noua("Salveaza fisierele pentru documentele selectate ...");
    adaugaBorderou = noua("Adauga borderou de plati ...");
    stergeDinBorderou = noua("Sterge din borderou de plati ...");
    aplicaManualLucrarea = noua("Aplica manual lucrarea/obiectivul");
    mutaInLunaUrmatoare = noua("Muta ordinele de plata in luna urmatoare ...");
    aplicaDataOp = noua("Aplica data op ...");
    const auto despartitor = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        return a;
    };
    // the pop-up menu in this register's order
    for (QAction* a : lista->actions())
        lista->removeAction(a);
    lista->addActions({salveazaConfiguratia, cloneaza, storneaza, statusA, genereazaNoteleContabile, repartizareProcentuala,
                       verificaRepartizareaA, salveazaFisiereleA, despartitor(), adaugaBorderou, stergeDinBorderou, despartitor(), blocheazaOrdin,
                       deblocheazaOrdin, despartitor(), verificat, anuleazaVerificarea, despartitor(), aplicaManualLucrarea,
                       obiectivFacturi, mutaInLunaUrmatoare, aplicaDataOp, stergeNoteleContabile});

    connect(fisiere, &platform::ui::Grid::rowChosen, this, &TForm278::DeschideFisier);
    connect(cxButton4, &QPushButton::clicked, this, [this] { exportBanca(); });
    connect(statusInCurs, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("In curs de autorizare")); });
    connect(statusPlatforma, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("Adaugat in platforma")); });
    connect(statusDecontat, &QAction::triggered, this, [this] { aplicaStatusOP(QStringLiteral("OP decontat")); });
    connect(stergeDinBorderou, &QAction::triggered, this, &TForm278::stergeDinBorderouDePlati);
    connect(adaugaBorderou, &QAction::triggered, this, &TForm278::Deschideborderoudeplati1Click);
    connect(salveazaFisiereleA, &QAction::triggered, this, [this] {
        // The panel's content has no parent yet; panou takes it over and frees it with the dialog.
        // The progress bar stays hidden until salveazaFisierele starts on the selection.
        auto* camp = new QWidget;
        auto* folder = new QLineEdit(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), camp);
        folder->setMinimumWidth(360);
        folder->setPlaceholderText(QStringLiteral("Introduceti calea pentru salvarea fisierelor"));
        auto* progres = new QProgressBar(camp);
        progres->setVisible(false);
        auto* l = new QVBoxLayout(camp);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(folder);
        l->addWidget(progres);
        panou(this, QStringLiteral("Salveaza fisierele"), camp, "cxButton22", "cxButton23",
              [this, folder, progres] { return salveazaFisierele(folder->text(), progres); });
    });
    connect(aplicaDataOp, &QAction::triggered, this, [this] {
        auto* data = new QDateEdit(QDate::currentDate());
        data->setCalendarPopup(true);
        // The date is read when the button is pressed, and the panel closes only if
        // aplicaDataOrdinelor accepted it and changed every order.
        panou(this, QStringLiteral("Data op"), data, "cxButton5", "cxButton6", [this, data] { return aplicaDataOrdinelor(data->date()); });
    });
    connect(mutaInLunaUrmatoare, &QAction::triggered, this, &TForm278::Mutaordineledeplatainlunaurmatoare1Click);
    connect(aplicaManualLucrarea, &QAction::triggered, this, [this] {
        // "Schimba obiectivul": the works comes from the works register only
        auto* lucrare = buttonEdit(nullptr, "cxButtonEdit1", [this] { s_.pickers().open(QStringLiteral("TForm295"), 22); });
        lucrare->edit->setReadOnly(true);
        lucrare->edit->setMinimumWidth(300);
        // Shows the works chosen last, so the same one can be applied to another selection without
        // picking it again.
        lucrare->edit->setText(lucrare_);
        // Without an opener for the works register the button is disabled, and as the text is read
        // only no new works can then be entered.
        lucrare->button->setEnabled(s_.pickers().canOpen(QStringLiteral("TForm295")));
        lucrareEdit_ = lucrare->edit;
        panou(this, QStringLiteral("Schimba obiectivul"), lucrare, "cxButton8", "cxButton9", [this] {
            aplicaLucrarea();
            return true;
        });
    });
}

// Receives the row from the works picker in mode 22. The choice is kept in the window, and the
// edit of the open panel is refreshed if there is one; nothing is written to the database until
// aplicaLucrarea runs from the panel's save button.
void TForm278::alegeLucrarea(int id, const QString& denumire)
{
    SeteazaIdLucrare(id);
    lucrare_ = denumire.trimmed();
    if (lucrareEdit_)
        lucrareEdit_->setText(lucrare_);
}

void TForm278::aplicaLucrarea()
{
    const QList<int> ids = ordineSelectate(*lista);
    // one transaction for the whole selection; the journal keeps its works
    if (shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine, [&] {
            for (int id : ids)
                seteazaObiectivul(wTrans_, id, idLucrare_);
        }))
        interogareOPuri();
}

void TForm278::pregateste()
{
    // Without a configured folder the grid gets no layout file at all.
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty())
        lista->setLayoutFile(QDir(salvare).filePath(QStringLiteral("dosarordplata.ini")), QStringLiteral("Ordine"));
    // A closed month blocks adding, changing and deleting orders and the accounting notes,
    // whatever the user's rights. With the month open each button still needs its own right, so a
    // user holding 680 but not 681 can modify and not delete.
    const bool deschisa = !s_.context().LunaInchisa;
    ordinNouButon->setEnabled(deschisa && s_.hasRight(364));
    modificaButon->setEnabled(deschisa && s_.hasRight(680));
    stergeButon->setEnabled(deschisa && s_.hasRight(681));
    const std::pair<QAction*, int> drepturi[] = {{blocheazaOrdin, 684}, {deblocheazaOrdin, 685}, {verificat, 686},
                                                 {anuleazaVerificarea, 687}, {statusPlatforma, 1287}, {statusDecontat, 1288},
                                                 {repartizareProcentuala, 1290}, {adaugaBorderou, 1291}, {stergeDinBorderou, 1292},
                                                 {aplicaDataOp, 1294}, {mutaInLunaUrmatoare, 1295}};
    // These depend on the right alone and stay available in a closed month.
    for (const auto& [a, drept] : drepturi)
        a->setEnabled(s_.hasRight(drept));
    genereazaNoteleContabile->setEnabled(deschisa && s_.hasRight(1289));
    stergeNoteleContabile->setEnabled(deschisa && s_.hasRight(1293));
}

void TForm278::interogheaza(platform::db::Query& q, const FiltruOPuri& f)
{
    // The filter arrives const, so a copy takes the extra condition. Only picker mode 2 passes on
    // the currency set for the window; in other modes the query gets the filter as it came.
    FiltruOPuri filtru = f;
    if (modAlegere_ == 2)
        filtru.simbolMonedaBorderou = simbolMoneda_;
    interogareOrdinePlata(q, filtru);
}

void TForm278::detaliiInPlus(int idDoc)
{
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from LOGOP  where IDDOC=:IDDOC order by id "));
        q.set("IDDOC", idDoc);
        q.open();
        loguri->fill(q);
    });
    // Called after the log, and takes its order from the current row of the list instead of from
    // idDoc.
    InterogFisiere();
}

OrderWindow* TForm278::fereastraNoua()
{
    return s_.commands().sharedWindow<TForm277>();
}

void TForm278::predaOrdinul(int idDoc, Predare varianta)
{
    // The base register does not know the concrete order type, so the window class and the loading
    // function are supplied here.
    predaFerestrei<TForm277>(idDoc, varianta, &incarcaOrdinPlata);
}

void TForm278::InterogFisiere()
{
    const int r = lista->currentRow();
    // With no current row the query still runs, with id 0, so the grid is filled again instead of
    // being left with the files of the row shown before.
    const int id = r < 0 ? 0 : lista->value(r, QStringLiteral("IDDOC")).toInt();
    shell::Tg& tg = s_.tg();
    if (!tg.dbDoc.isOpen())
        return;
    shell::readScoped(tg.TrDbDoc, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(tg.TrDbDoc);
        interogFisiere(q, id);
        fisiere->fill(q);
    });
}

void TForm278::ataseazaFisiere(const QStringList& cai)
{
    const int r = lista->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    const int id = lista->value(r, QStringLiteral("IDDOC")).toInt();
    // The write transaction belongs to the attachments database, not to the one wTrans_ serves. It
    // is reused in the loop, with a separate write for each file.
    platform::db::Transaction scriere(tg.dbDoc);
    for (const QString& cale : cai) {
        // a file that fails stops the rest; those stored before stay
        const bool ok = shell::ScrieInBazaServer(scriere, s_.messages(), kOrdine, [&] {
            try {
                ataseazaFisierOP(tg.dbDoc, scriere, id, cale, s_.context().NumePrenumeUtilizator);
            } catch (const platform::files::AttachmentError& e) {
                // The error's own message is a QString, so it is rethrown as a standard exception
                // whose what() carries the text in UTF-8 for the write wrapper to handle.
                throw std::runtime_error(e.message().toStdString());
            }
        });
        // Refreshed after each file, before the result is looked at, so the grid also shows the
        // files stored ahead of one that failed.
        InterogFisiere();
        if (!ok)
            return;
    }
}

void TForm278::DeschideFisier()
{
    const int r = fisiere->currentRow();
    shell::Tg& tg = s_.tg();
    if (r < 0 || !tg.dbDoc.isOpen())
        return;
    QString cale;
    try {
        // SURSA tells which store the row came from, and ID is looked up within that store. Both
        // are needed because the grid lists files from more than one source.
        cale = fisiereDinSursa(fisiere->value(r, QStringLiteral("SURSA")).toString())
                   .writeForOpening(tg.dbDoc, tg.TrDbDoc, fisiere->value(r, QStringLiteral("ID")).toLongLong());
        tg.TrDbDoc.commit();
    } catch (const std::exception&) {
        if (tg.TrDbDoc.inTransaction())
            tg.TrDbDoc.rollback();
    }
    // An exception above leaves the path empty, so a failed read and a failed launch end in the
    // same message.
    if (cale.isEmpty() || !platform::ui::openWithDefaultProgram(cale))
        s_.messages().eroare(QStringLiteral("Korvane"),
                             QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
}

// The result decides whether the panel closes: false keeps it open so the folder can be corrected.
// The folder must already exist, as it is not created here.
bool TForm278::salveazaFisierele(const QString& folder, QProgressBar* progres)
{
    if (folder.trimmed().isEmpty()) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Introduceti calea pentru salvarea fisierelor!!!"));
        return false;
    }
    if (!QDir(folder.trimmed()).exists()) {
        s_.messages().eroare(QStringLiteral("Korvane"), QStringLiteral("Folderul introdus nu exista !!!"));
        return false;
    }
    shell::Tg& tg = s_.tg();
    if (!tg.dbDoc.isOpen())
        return true;
    const QList<int> ids = ordineSelectate(*lista);
    if (progres) {
        // The bar counts from 0, so five orders give a range of 0 to 4. The max keeps an empty
        // selection at 0 to 0 instead of a maximum of -1.
        progres->setRange(0, std::max(0, int(ids.size()) - 1));
        progres->setValue(0);
        progres->setVisible(true);
    }
    const auto avanseaza = [progres] {
        if (!progres)
            return;
        progres->setValue(progres->value() + 1);
        // The saving loop runs in the interface thread and does not return to the event loop, so
        // the bar is painted at once; a normal update would wait until the end.
        progres->repaint();
    };
    // the files are read only; an error stops where it happened
    try {
        salveazaFisiereleOrdinelor(tg.dbDoc, tg.TrDbDoc, ids, folder.trimmed(), avanseaza);
        tg.TrDbDoc.commit();
        if (progres) {
            progres->setVisible(false);
            progres->setValue(0);
        }
    } catch (const std::exception& e) {
        if (tg.TrDbDoc.inTransaction())
            tg.TrDbDoc.rollback();
        // An attachment error carries its text as a QString; for any other exception what() is
        // read as UTF-8.
        const auto* f = dynamic_cast<const platform::files::AttachmentError*>(&e);
        s_.messages().eroare(kOrdine, f ? f->message() : QString::fromUtf8(e.what()));
        // the panel and its progress stay as the error left them
        return false;
    }
    return true;
}

void TForm278::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers the drop only if the entering drag was accepted, so this is what lets dropEvent
    // run.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm278::dropEvent(QDropEvent* e)
{
    QStringList cai;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            cai << u.toLocalFile();
    ataseazaFisiere(cai);
    e->acceptProposedAction();
}

// The shared frame for actions that write the whole selection at once. An empty selection does
// nothing, and the list is queried again only after a successful write. `scrie` must use wTrans_,
// since that is the transaction opened for it.
void TForm278::aplicaTuturor(const std::function<void(const QList<int>&)>& scrie)
{
    const QList<int> ids = ordineSelectate(*lista);
    if (!ids.isEmpty() && shell::ScrieInBazaServer(wTrans_, s_.messages(), kOrdine + u' ', [&] { scrie(ids); }))
        interogareOPuri();
}

void TForm278::aplicaStatusOP(const QString& status)
{
    aplicaTuturor([&](const QList<int>& ids) { aplicaStatus(wTrans_, ids, status, s_.context().NumePrenumeUtilizator); });
}

// The selected orders into a new batch: one currency and one paying account,
// none already in a batch; they join it only when the batch is saved.
void TForm278::Deschideborderoudeplati1Click()
{
    const QList<int> randuri = randuriSelectate();
    if (randuri.isEmpty())
        return;
    const int primul = randuri.first();
    // Values are trimmed before comparison, so padding from the database does not make equal
    // currencies look different.
    const auto text = [this](int r, const char* f) { return lista->value(r, QLatin1String(f)).toString().trimmed(); };
    const auto intreg = [this](int r, const char* f) { return lista->value(r, QLatin1String(f)).toInt(); };
    // Every row is compared with the first, which is enough to prove them all alike. With RON, RON
    // and EUR selected, the third stops the action. The checks finish before the batch window is
    // touched, so a refused selection leaves it as it was.
    for (const int r : randuri) {
        QString motiv;
        if (intreg(r, "IDBORDEROU") != 0)
            motiv = QStringLiteral("Ati selectat OP care sunt deja in borderou !!! ");
        else if (text(r, "SIMBOLMONEDA") != text(primul, "SIMBOLMONEDA"))
            motiv = QStringLiteral(" Ati selectat op in mai multe monede !!! ");
        else if (intreg(r, "IDCONTBANCAR") != intreg(primul, "IDCONTBANCAR"))
            motiv = QStringLiteral(" Ati selectat op cu plati din mai multe banci!!! ");
        if (!motiv.isEmpty()) {
            s_.messages().eroare(QStringLiteral("Ordine de plata "), motiv);
            return;
        }
    }
    TForm984* w = fereastraBorderou(s_, true);
    // The window is prepared in sequence: new batch, header with the common currency and today's
    // date, paying account, and then the orders one by one.
    w->SeteazaModificare(0);
    w->seteazaAntet(text(primul, "SIMBOLMONEDA"), 0, QDate::currentDate());
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select a.IDCONT, a.CONT, a.BANCA, a.CODBANCA from CONTURIBANCARE a join NCONT b "
                                "on a.IDCONTCONTABIL = b.IDCONT where a.IDCONT = :param"));
        q.set("param", intreg(primul, "IDCONTBANCAR"));
        q.open();
        // The join gives no row when the bank account has no matching ledger account; the batch
        // window then opens without a paying account set from here.
        if (!q.eof())
            w->seteazaContBancar(q.field("IDCONT").asInt(), q.field("CODBANCA").asString().trimmed(),
                                 q.field("CONT").asString().trimmed(), q.field("BANCA").asString().trimmed());
    });
    for (const int r : randuri)
        w->adaugaOrdinAles(shell::pickedRow(*lista, r));
    w->show();
    w->raise();
}

void TForm278::stergeDinBorderouDePlati()
{
    // The namespace is spelled out because the menu action of the same name, a member of this
    // class, hides the free function.
    aplicaTuturor([&](const QList<int>& ids) { treasury::stergeDinBorderou(wTrans_, ids, s_.context().NumePrenumeUtilizator); });
}

void TForm278::genereazaNotele()
{
    const shell::WorkingContext& ctx = s_.context();
    // Each order is kept with the id of its batch, which is known only from the list row. All are
    // loaded in full before anything is written, and a failed read ends the action.
    QList<std::pair<PaymentOrder, int>> ordine;
    if (!shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
            for (int r : randuriSelectate())
                ordine.append({incarcaOrdinPlata(rTrans_, lista->value(r, QStringLiteral("IDDOC")).toInt(), Predare::Modificare),
                               lista->value(r, QStringLiteral("IDBORDEROU")).toInt()});
        }))
        return;
    genereazaToate(
        [&] {
            // The first order that fails the check is reported and the callback returns false, so
            // one unfit order holds back the notes of the entire selection.
            for (const auto& [o, borderou] : ordine)
                if (const auto e = verificaGenerareNota(o, ctx.LunaCurenta, ctx.AnulCurent)) {
                    s_.messages().eroare(kOrdine, *e);
                    return false;
                }
            return true;
        },
        [&](const ContextSalvare& c) {
            for (auto& [o, borderou] : ordine)
                genereazaNotaOrdinPlata(o, c, borderou);
        });
}

// Gives the order id and accounting journal id of each selected row, from top to bottom: rows 7, 2
// and 4 come out as 2, 4, 7. When `date` is passed it is filled in step, so date[i] belongs to the
// i-th pair; mutaInLunaUrmatoare relies on that.
QList<std::pair<int, int>> TForm278::ordineSiNote(QList<QDate>* date) const
{
    QList<int> randuri = lista->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    QList<std::pair<int, int>> ordine;
    for (int r : randuri) {
        if (r < 0)
            continue;
        ordine.append({lista->value(r, QStringLiteral("IDDOC")).toInt(),
                       lista->value(r, QStringLiteral("IDJURNCONT")).toInt()});
        if (date)
            date->append(lista->value(r, QStringLiteral("DATA")).toDate());
    }
    return ordine;
}

bool TForm278::aplicaDataOrdinelor(const QDate& data)
{
    const shell::WorkingContext& ctx = s_.context();
    QList<QDate> date;
    const QList<std::pair<int, int>> ordine = ordineSiNote(&date);
    // The new date is judged against all the old dates and the working month before the first
    // write, so a refusal changes nothing.
    if (const auto refuz = refuzDataOrdine(data, date, ctx.LunaCurenta, ctx.AnulCurent)) {
        s_.messages().eroare(refuz->titlu, refuz->text);
        return false;
    }
    // one transaction per order: those before a failing one stay changed
    for (const auto& [idDoc, idJurnCont] : ordine)
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
                aplicaDataOrdin(wTrans_, idDoc, idJurnCont, data, ctx.sufixLuna());
            }))
            return false;
    // Refreshes the list on the last order handled, which is the lowest selected row, or on 0 if
    // nothing was selected.
    dupaOrdin(ordine.isEmpty() ? 0 : ordine.last().first);
    return true;
}

void TForm278::Mutaordineledeplatainlunaurmatoare1Click()
{
    QList<QDate> date;
    const QList<std::pair<int, int>> ordine = ordineSiNote(&date);
    if (ordine.isEmpty())
        return;
    bool toate = true;
    if (!shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
            // Every order's own following month is checked before any is moved, since each move
            // below is a separate write. If one order is from January and another from March, both
            // February and April must exist. Once one is missing, the remaining dates are no
            // longer queried.
            for (const QDate& d : date)
                toate = toate && lunaUrmatoareExista(rTrans_, d);
        }))
        return;
    if (!toate) {
        s_.messages().eroare(kOrdine + u' ',
                             QStringLiteral("Luna urmatoare pentru a muta ordinul de plata nu este creata !!! Nu pot continua prelucrarile !!!"));
        return;
    }
    for (int i = 0; i < ordine.size(); ++i)
        if (!shell::ScrieInBazaServer(wTrans_, s_.messages(), QString(), [&] {
                // The order's date goes along because it tells which month is the next one. The
                // namespace is needed here too, as the menu action has the same name.
                treasury::mutaInLunaUrmatoare(wTrans_, ordine[i].first, ordine[i].second, date[i]);
            }))
            return;
    interogareOPuri();
}

// Writes the selected orders as a text file for the bank. A path passed in skips the save dialog;
// an empty one asks the user, and cancelling there ends the export without a message.
void TForm278::exportBanca(QString fisier)
{
    if (banca->currentText().trimmed().isEmpty()) {
        s_.messages().eroare(kOrdine, QStringLiteral("Selectati banca"));
        return;
    }
    // the selection in list order, top to bottom
    QList<int> randuri = lista->selectedRows();
    std::sort(randuri.begin(), randuri.end());
    QList<int> ids;
    for (int r : randuri)
        if (r >= 0)
            ids << lista->value(r, QStringLiteral("IDDOC")).toInt();
    QList<RandFisierBanca> ordine;
    // The rows are read before a file name is asked for, so a failed read does not leave the user
    // choosing a file for nothing.
    if (!shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] { ordine = randuriFisierBanca(rTrans_, ids); }))
        return;
    if (fisier.isEmpty())
        fisier = QFileDialog::getSaveFileName(this, QStringLiteral("OP Banca"), QStringLiteral("Op.csv"),
                                              QStringLiteral("*.csv"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (fisier.isEmpty())
        return;
    // "plati" becomes "plati.csv", while "plati.txt" keeps its own extension.
    if (QFileInfo(fisier).suffix().isEmpty())
        fisier += QStringLiteral(".csv");
    const shell::DateFirma& firma = s_.context().DataFirma;
    const FirmaFisierBanca f{firma.denumire, firma.atribut, firma.codfiscal};
    QStringList linii;
    // The position in the bank list is cast straight to FormatBanca, so the entries in the
    // constructor must keep the order of that enumeration. The check at the top rules out -1, the
    // index of an empty choice.
    for (const RandFisierBanca& o : ordine)
        linii << linieFisierBanca(o, FormatBanca(banca->currentIndex()), separator->currentText(), f);
    QFile out(fisier);
    // An existing file is replaced without a question, since the dialog was told not to ask. A
    // failed open skips the write, and either failure is reported with the file's own error text.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(textFisierBanca(linii)) < 0)
        s_.messages().eroare(kOrdine, out.errorString());
}

} // namespace treasury
