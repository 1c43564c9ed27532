/*
 * Fills the hooks of the shared order register for incoming payment orders. OrderRegister builds
 * the list, runs the filter and reacts to the buttons; this class adds the tab of invoice lines,
 * supplies the list query and loads orders with incarcaOrdinIncasare, both for the order window
 * and for posting notes. The base calls pregateste once, before the first query, and detaliiInPlus
 * whenever it reloads the details, so the extra tab follows the focused order.
 */
#include "treasury/ui/incoming_orders_window.h"

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "shell/core/read_scope.h"
#include "treasury/incoming_order_save.h"
#include "treasury/ui/incoming_order_window.h"
#include "treasury/ui/window_parts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

namespace treasury {

namespace {

using platform::ui::ValueKind;

const QString kLayout = QStringLiteral("dosarordplatai.ini");

// The base reads its variations from here: plati picks the columns and captions of the list,
// modCategorieProcent and aplicabil set up the category picker, and tipOrdin and tipOperatiune
// accompany a percentage split when it is saved.
const OrderRegisterKind kRegistruIncasari{
    .objectName = "TForm111",
    .titlu = QStringLiteral("Dosar  OP - incasari"),
    .numeLista = "cxGrid1DBTableView1",
    .plati = false,
    .aplicabil = QStringLiteral("Incasari"),
    .modCategorieProcent = 14,
    .tipOrdin = QStringLiteral("Ordin de plata de incasat"),
    .tipOperatiune = QStringLiteral("Incasari"),
};

} // namespace

TForm111::TForm111(shell::Services& services, QWidget* parent) : OrderRegister(services, kRegistruIncasari, parent)
{
    pozitiiFacturi = new platform::ui::Grid(this, {column("NRDOC", "Nr. factura").count(QStringLiteral("#")),
                                                   column("DATADOC", "Data", ValueKind::Date), column("IDPROD", "Cod articol"),
                                                   column("DENUMIRE", "Denumire articol / serviciu"), column("UM", "U.M."),
                                                   column("CANTITATE", "Cantitate", ValueKind::Number),
                                                   amountColumn("PRETUNITAR", "Pret de vanzare"),
                                                   amountColumn("VALOARECUTVA", "Valoare vanz cu TVA").sum(),
                                                   column("PARTENER", "Partener")});
    pozitiiFacturi->setObjectName(QStringLiteral("pozitiiFacturi"));
    pozitiiFacturi->setFooterVisible(true);
    pagini_->addTab(pozitiiFacturi, QStringLiteral("Pozitii facturi"));
    // The base constructor leaves the layout to the derived class. This call sets the window's
    // top-level layout, which a widget accepts only once.
    aseazaFereastra({});
}

void TForm111::pregateste()
{
    const QString documente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString salvare = s_.context().CaleSaveConfig;
    if (!salvare.isEmpty()) {
        // an old layout in the documents folder moves into the layout folder
        const QString vechi = QDir(documente).filePath(kLayout), nou = QDir(salvare).filePath(kLayout);
        // QFile::copy refuses to overwrite, so an existing target has to go first. The old file is
        // deleted only when the copy succeeded.
        if (QFile::exists(vechi) && QDir().mkpath(salvare)) {
            QFile::remove(nou);
            if (QFile::copy(vechi, nou))
                QFile::remove(vechi);
        }
        lista->setLayoutFile(nou, QStringLiteral("Ordine"));
    }
    ordinNouButon->setEnabled(s_.hasRight(1297));
    modificaButon->setEnabled(s_.hasRight(1298));
    stergeButon->setEnabled(s_.hasRight(1299));
    genereazaNoteleContabile->setEnabled(s_.hasRight(1300));
    repartizareProcentuala->setEnabled(s_.hasRight(1301));
    stergeNoteleContabile->setEnabled(s_.hasRight(1302));
}

void TForm111::interogheaza(platform::db::Query& q, const FiltruOPuri& f)
{
    // The namespace must be spelled out: the member interogareOPuri of the base class hides the
    // free function of the same name.
    treasury::interogareOPuri(q, f);
}

void TForm111::InterogarePozitii()
{
    const int r = lista->currentRow();
    // With no focused row the query still runs, with id 0, so the lines of the previous order do
    // not stay on screen.
    const int id = r < 0 ? 0 : lista->value(r, QStringLiteral("IDDOC")).toInt();
    shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select * from ORDINE_POZITIIFACT(:id) "));
        q.set("id", id);
        q.open();
        pozitiiFacturi->fill(q);
    });
}

// Consulted by modifica() after its check on the working month. Cloning and reversing go straight
// to preda() and do not pass here, so a blocked order can still be their source.
std::optional<QString> TForm111::refuzModificare(int r) const
{
    if (lista->value(r, QStringLiteral("APROBAT")).toString() == u"T")
        return QStringLiteral("Nu pot modifica OP-ul .Ordinul de plata/incasare este blocat !!!");
    return std::nullopt;
}

OrderWindow* TForm111::fereastraNoua()
{
    return s_.commands().sharedWindow<TForm106>();
}

void TForm111::predaOrdinul(int idDoc, Predare varianta)
{
    predaFerestrei<TForm106>(idDoc, varianta, &incarcaOrdinIncasare);
}

// Loads the selected orders in full first, because the list holds only part of their fields, and
// gives up if that read fails. The two lambdas then work on the same loaded list.
void TForm111::genereazaNotele()
{
    const shell::WorkingContext& ctx = s_.context();
    QList<IncomingOrder> ordine;
    if (!shell::readScoped(rTrans_, s_.messages(), kind_.titlu, [&] {
            for (int id : ordineSelectate(*lista))
                ordine << incarcaOrdinIncasare(rTrans_, id, Predare::Modificare);
        }))
        return;
    genereazaToate(
        [&] {
            // The first order that fails stops the whole batch before the user is asked to
            // confirm. The start of the message text picks the title, so rewording those messages
            // can change the title shown.
            for (const IncomingOrder& o : ordine)
                if (const auto e = verificaGenerareNota(o, ctx.LunaCurenta, ctx.AnulCurent)) {
                    s_.messages().eroare(e->startsWith(QStringLiteral("Trebuie")) ? QStringLiteral("OP incasate")
                                                                                   : QStringLiteral("Ordine de plata"),
                                         *e);
                    return false;
                }
            return true;
        },
        [&](const ContextSalvare& c) {
            // The orders share one write, so they are posted or rejected together.
            for (IncomingOrder& o : ordine)
                genereazaNotaOrdin(o, c);
        });
}

} // namespace treasury
