/*
 * Edits the CTC reports of one reception in a grid and writes them back as a set, then optionally
 * mails a notice. The caller sets the reception's fields and hands rows to adaugaRanduri; the grid
 * then holds the working copy, and randuri turns it back into CtcReport values when salveaza runs.
 * Attached files take a separate path: the path picked by the load button waits in caleFisier_
 * until incarcaRaport stores it in the document database, and SelectieRapoarteCTC rereads the
 * list. Both paths depend on h_.idDocTmp, so it has to be set before the window is first shown.
 */
#include "receptions/ui/ctc_reports_window.h"

#include "platform/db/query.h"
#include "platform/net/net_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "receptions/ui/reception_controls.h"
#include "receptions/ui/report_output.h"
#include "shell/core/read_scope.h"
#include "shell/core/write_pattern.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace receptions {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

const QString kTitlu = QStringLiteral("Rapoate CTC");
const QString kTitluFisiere = QStringLiteral("Rapoarte CTC la receptii");

// Columns are read-only unless editable is passed, and Number columns get the two-decimal format
// here, so the column list below needs to name only the exceptions.
GridColumn c(const char* field, const char* caption, ValueKind kind = ValueKind::Text, bool editable = false)
{
    GridColumn g = gridColumn(field, caption, kind);
    if (kind == ValueKind::Number)
        g.formatted(QStringLiteral(",0.00"));
    if (editable)
        g.editableInPlace();
    return g;
}

// The four outcome quantities whose sum is the row's total. These strings must match the field
// names in the grid's column list, because the edit handlers find the columns by name.
const char* const kCantitati[] = {"rebut", "remedieri", "utilizate", "returnat"};

} // namespace

// Both transactions work on the dgest database, one for reading and one for writing; the attached
// files use transactions of their own on dbDoc. The order of the columns built here is also the
// order in which adaugaRanduri supplies its values.
TForm131::TForm131(shell::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Window), s_(services), rTr_(services.tg().dgest), wTr_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm131"));
    setWindowTitle(kTitluFisiere);
    platform::ui::closeOnEscape(this);
    ctcraport = new platform::ui::Grid(
        this, {c("nrctc", "Nr. ctr", ValueKind::Integer), c("rnc", "RNC", ValueKind::Integer, true).formatted(QStringLiteral("#")),
               c("datarnc", "Data rnc", ValueKind::Date, true), c("codarticol", "Cod articol"), c("denumire", "Denumire"),
               c("codbare", "Cod bare"), c("cantitate", "Cantitate", ValueKind::Number),
               c("codneconformitate", "Cod neconformitate", ValueKind::Text, true),
               c("raportctc", "Neconformitate constatata", ValueKind::Text, true),
               c("codcauza", "Cod cauza", ValueKind::Text, true), c("cauza", "Cauza neconformitatii", ValueKind::Text, true),
               c("sectia", "Zona de lucru", ValueKind::Text, true), c("cantneconf", "Total neconformitati", ValueKind::Number),
               c("rebut", "Rebut", ValueKind::Number, true), c("remedieri", "Remedieri", ValueKind::Number, true),
               c("utilizate", "Utilizat ca atare", ValueKind::Number, true),
               c("returnat", "Returnat la furnizor", ValueKind::Number, true),
               c("TERMENRETUR", "Termen returnare", ValueKind::Date, true), c("ISRETURNAT", "Returnat", ValueKind::Boolean, true),
               c("corectie", "Descrierea corectiei", ValueKind::Text, true), c("operatorctc", "Operator "),
               c("ctcraportColumn4", "Data operarii", ValueKind::Date), c("ctcraportColumn1", "Ora operarii", ValueKind::Time),
               c("idctc", "id", ValueKind::Integer).hidden(false), c("idindex", "idindex", ValueKind::Integer).hidden(false)});
    ctcraport->setObjectName(QStringLiteral("ctcraport"));
    ctcraport->setMultiSelect(true);
    ctcraport->setFilterRowVisible(true);
    ctcraport->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    ctcraport->setEmptyText(QStringLiteral("Nu sunt date de afisat"));
    // a quantity typed: its own cell and the row's total
    for (const char* f : kCantitati) {
        // The index is looked up once per field and captured by value, since the handler outlives
        // this loop iteration.
        const int col = ctcraport->data().columnIndex(QLatin1String(f));
        ctcraport->model().setCellEdit(col, [this, col](int row, const QString& text) {
            ctcraport->data().setValue(row, col, text.trimmed().isEmpty() ? 0.0 : QLocale().toDouble(text.trimmed()));
            // The total is summed afresh from all four cells instead of being adjusted by the
            // difference, so it cannot drift. With rebut 2, remedieri 1.5 and the other two at 0,
            // cantneconf becomes 3.5. The new value must already be in the grid, which is why the
            // cell is set first.
            double total = 0;
            for (const char* q : kCantitati)
                total += ctcraport->data().number(row, ctcraport->data().columnIndex(QLatin1String(q)));
            ctcraport->data().setValue(row, ctcraport->data().columnIndex(QStringLiteral("cantneconf")), total);
            // Two cells of the row have changed, the typed one and the total, so the whole row is
            // announced to the view.
            ctcraport->model().rowChanged(row);
            return true;
        });
    }
    const int rnc = ctcraport->data().columnIndex(QStringLiteral("rnc"));
    // The text is stored as an integer so that randuri can read it back with toInt; empty or
    // non-numeric text becomes 0.
    ctcraport->model().setCellEdit(rnc, [this, rnc](int row, const QString& text) {
        ctcraport->data().setValue(row, rnc, text.trimmed().toInt());
        ctcraport->model().rowChanged(row);
        return true;
    });
    // The field names are those selected in SelectieRapoarteCTC, and the view button reads ID from
    // here to know which stored file to open.
    fisiere = new platform::ui::Grid(this, {c("NUMEFISIER", "Fisier"), c("TIPFISIER", "Tip fisier"), c("ID", "ID", ValueKind::Integer).hidden(false)});
    fisiere->setObjectName(QStringLiteral("fisiere"));

    destinatari = lineEdit(this, "destinatari");
    notificare = checkBox(this, QStringLiteral("&Notificare e-mail"), "notificare");
    // The notice is on by default, but salveaza still skips it while the recipient box is empty.
    notificare->setChecked(true);
    numeFisier = lineEdit(this, "numeFisier");
    numeFisier->setReadOnly(true);
    sterge = button(this, QStringLiteral("S&terge"), "sterge");
    incarca = button(this, QStringLiteral("Incarca  r&aport"), "incarca");
    salveazaRaport = button(this, QStringLiteral("Salveaza &raport"), "salveazaRaport");
    vizualizare = button(this, QStringLiteral("&Vizualizare fisier"), "vizualizare");
    salveazaB = button(this, QStringLiteral("&Salveaza"), "salveaza");
    iesire = button(this, QStringLiteral("&Iesire"), "iesire");

    auto* sus = new QHBoxLayout;
    sus->addWidget(sterge);
    sus->addWidget(buddyLabel(this, QStringLiteral("&Destinatari"), destinatari));
    sus->addWidget(destinatari, 1);
    sus->addWidget(notificare);
    auto* bara = new QHBoxLayout;
    bara->addWidget(incarca);
    bara->addWidget(numeFisier, 1);
    bara->addWidget(salveazaRaport);
    bara->addWidget(vizualizare);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(salveazaB);
    jos->addWidget(iesire);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(ctcraport);
    split->addWidget(fisiere);
    split->setStretchFactor(0, 3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(sus);
    l->addWidget(split, 1);
    l->addLayout(bara);
    l->addLayout(jos);
    resize(1250, 650);

    connect(sterge, &QPushButton::clicked, this, &TForm131::stergeRanduri);
    // The window closes only when salveaza returns true; a refusal, a failed write or a failed
    // notice leaves it open with the rows still in the grid.
    connect(salveazaB, &QPushButton::clicked, this, [this] {
        if (salveaza())
            close();
    });
    connect(iesire, &QPushButton::clicked, this, &QDialog::close);
    connect(incarca, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Incarca raportul"), QString(),
                                                       QStringLiteral("Fisiere (*.pdf *.xls *.doc *.jpg *.tif *.edrw *.bmp *.txt);;"
                                                                      "Toate fisierele (*)"));
        // A cancelled dialog returns an empty path, and the file chosen earlier then stays in
        // place.
        if (f.isEmpty())
            return;
        // The full path is kept in the member because the text box shows only the file name, which
        // would not be enough to open the file later. Nothing is stored until the save-report
        // button is pressed.
        caleFisier_ = f;
        numeFisier->setText(QFileInfo(f).fileName());
    });
    connect(salveazaRaport, &QPushButton::clicked, this, [this] { incarcaRaport(caleFisier_); });
    connect(vizualizare, &QPushButton::clicked, this, [this] {
        // Without a valid ID there is no stored file to open, so the button does nothing.
        const QVariant id = fisiere->currentValue(QStringLiteral("ID"));
        if (id.isValid())
            openStoredFile(s_, ctcFiles(), id.toLongLong(), kTitlu,
                           QStringLiteral("Nu pot deschide fisierul . Contactati administratorul programului !!!"));
    });
}

void TForm131::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the window is shown again, so the flag limits this loading
    // of the file list to the first time. Later rereads come from incarcaRaport.
    if (shown_)
        return;
    shown_ = true;
    SelectieRapoarteCTC();
}

// Turns each report into one list of cell values, matched to the columns by position: a column
// added or moved in the constructor needs the same change here. The first cell is a running number
// from 1, and the last two carry the report's id and lot so that randuri can return them.
void TForm131::adaugaRanduri(const QList<CtcReport>& rows)
{
    ctcraport->fillRows(static_cast<int>(rows.size()), [&rows](int i) {
        const CtcReport& r = rows[i];
        // Invalid dates go in as null values, giving an empty cell that randuri reads back as an
        // invalid date. The operation's timestamp is split over a date and a time column and
        // joined again there.
        return QVariantList{i + 1, r.rnc, r.dateRnc.isValid() ? QVariant(r.dateRnc) : QVariant(), r.idprod, r.name, r.barcode,
                            r.quantity, r.codNeconformitate, r.descriere, r.codCauza, r.cauza, r.sectia, r.total(), r.rebut,
                            r.remedieri, r.utilizate, r.returnat,
                            r.termenRetur.isValid() ? QVariant(r.termenRetur.date()) : QVariant(), r.isReturnat,
                            r.corectie, r.operatorName, r.operat.date(), r.operat.time(), r.id, r.lot};
    });
}

// Rebuilds the reports from the cells by field name, the reverse of adaugaRanduri. The running
// number and the cantneconf cell are not read back, as the total follows from the four quantities.
// A CtcReport field that has no column here would be lost between loading and saving.
QList<CtcReport> TForm131::randuri() const
{
    QList<CtcReport> rows;
    const auto v = [this](int r, const char* f) { return ctcraport->value(r, QLatin1String(f)); };
    const auto text = [&](int r, const char* f) {
        const QVariant x = v(r, f);
        return x.isNull() ? QString() : x.toString();
    };
    for (int r = 0; r < ctcraport->data().rowCount(); ++r) {
        CtcReport c;
        c.id = v(r, "idctc").toInt();
        c.lot = v(r, "idindex").toInt();
        c.idprod = text(r, "codarticol");
        c.name = text(r, "denumire");
        c.barcode = text(r, "codbare");
        c.quantity = v(r, "cantitate").toDouble();
        c.rnc = v(r, "rnc").toInt();
        c.dateRnc = v(r, "datarnc").toDate();
        c.codNeconformitate = text(r, "codneconformitate");
        c.descriere = text(r, "raportctc");
        c.codCauza = text(r, "codcauza");
        c.cauza = text(r, "cauza");
        c.sectia = text(r, "sectia");
        c.corectie = text(r, "corectie");
        c.rebut = v(r, "rebut").toDouble();
        c.remedieri = v(r, "remedieri").toDouble();
        c.utilizate = v(r, "utilizate").toDouble();
        c.returnat = v(r, "returnat").toDouble();
        // The grid keeps only the day of the return deadline, so a filled cell becomes midnight of
        // that day, and an empty one leaves the field at its default.
        if (v(r, "TERMENRETUR").isValid() && !v(r, "TERMENRETUR").isNull())
            c.termenRetur = QDateTime(v(r, "TERMENRETUR").toDate(), QTime(0, 0));
        // Null is kept apart from 0, so a row where nobody answered the question is not turned
        // into one answered with no.
        c.isReturnat = v(r, "ISRETURNAT").isNull() ? QVariant() : QVariant(v(r, "ISRETURNAT").toInt());
        c.operatorName = text(r, "operatorctc");
        // Joins the two cells into which adaugaRanduri split the timestamp.
        c.operat = QDateTime(v(r, "ctcraportColumn4").toDate(), v(r, "ctcraportColumn1").toTime());
        rows << c;
    }
    return rows;
}

void TForm131::stergeRanduri()
{
    // The question is asked only when there is a current row. Rows are removed from the grid
    // alone; the database is not touched until salveaza runs.
    if (ctcraport->currentRow() < 0 ||
        !s_.messages().confirma(QStringLiteral("Rapoarte CTC"), QStringLiteral("Sigur sterg pozitiile selectate  ?")))
        return;
    QList<int> rows = ctcraport->selectedRows();
    // Removal goes from the highest index down, because each removal shifts the rows below it. For
    // rows 2 and 5, taking 5 first leaves 2 in place; taking 2 first would turn the old row 5 into
    // row 4, and the wrong one would go.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int r : rows)
        ctcraport->data().removeRow(r);
    ctcraport->refresh();
}

// Runs in fixed steps, each of which can end the save: check the rows, unmark the reception's
// reports, write the reports, send the notice. Returns true when the window may close.
bool TForm131::salveaza()
{
    // One snapshot of the grid serves the check, the write and the notice, so all three see the
    // same rows.
    QList<CtcReport> rows = randuri();
    // An empty optional means the rows are accepted; otherwise it holds the text shown to the
    // user, and nothing has been written yet.
    if (const std::optional<QString> refuz = ctcRefusal(rows)) {
        s_.messages().eroare(kTitlu, *refuz);
        return false;
    }
    // The unmarking covers the whole reception by its idDocTmp and comes before the reports are
    // written; if it fails, the reports are not written.
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] { unmarkCtcReports(wTr_, h_.idDocTmp); }))
        return false;
    if (!shell::ScrieInBaza(wTr_, s_.messages(), kTitlu, [&] { saveCtcReports(wTr_, h_, rows); }))
        return false;
    const QString catre = destinatari->text().trimmed();
    // With the box unticked or no recipient the save is complete, so this is a success and not a
    // failure.
    if (!notificare->isChecked() || catre.isEmpty())
        return true;
    // The notice comes after both writes, so a mail problem does not stop the reports from being
    // written. Network errors get their own message and other exceptions show their text. The read
    // scope lives inside the try block, so it has ended before either message box opens.
    try {
        shell::ReadScope scope(rTr_);
        return sendCtcNotice(rTr_, catre, rows, s_.context().NumePrenumeUtilizator);
    } catch (const platform::net::NetError&) {
        s_.messages().eroare(QStringLiteral("Configurare e-mail"), QStringLiteral("Nu pot trimite e-mail-ul!!!"));
    } catch (const std::exception& e) {
        s_.messages().eroare(kTitlu, QString::fromUtf8(e.what()));
    }
    // Reached only after a failed notice: the reports are already written, but the window stays
    // open.
    return false;
}

void TForm131::SelectieRapoarteCTC()
{
    // The list is emptied before the database check, so with dbDoc closed it shows nothing instead
    // of files from an earlier read.
    fisiere->data().clearRows();
    fisiere->refresh();
    if (!s_.tg().dbDoc.isOpen())
        return;
    // The files live in the document database, so rTr_, which belongs to dgest, cannot be used for
    // this read.
    platform::db::Transaction tr(s_.tg().dbDoc);
    shell::readScoped(tr, s_.messages(), kTitluFisiere, [&] {
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, NUMEFISIER, TIPFISIER from RAPOARTECTC where IDCOMANDA = :id order by ID"));
        q.set("id", h_.idDocTmp);
        q.execute();
        fisiere->fill(q);
    });
}

// Stores the file at cale for the current grid row. The checks run from the cheapest mistake to
// the disk access, each with its own message, and the chosen path is kept when one of them fails
// so that the user can try again.
void TForm131::incarcaRaport(const QString& cale)
{
    if (cale.trimmed().isEmpty()) {
        s_.messages().eroare(kTitluFisiere, QStringLiteral("Incarcati fisierul pe care doriti sa-l salvati in baza de date !!!"));
        return;
    }
    // The row supplies the article, barcode, name and quantity stored with the file, so one must
    // be current.
    const int r = ctcraport->currentRow();
    if (r < 0) {
        s_.messages().eroare(kTitluFisiere, QStringLiteral("Selectati pozitia pentru care introduceti raportul CTC !!!"));
        return;
    }
    // This is also false for a file moved or deleted since it was chosen.
    if (!QFileInfo(cale).isReadable()) {
        s_.messages().eroare(kTitluFisiere, QStringLiteral("Nu pot incarca fisierul . Contactati administratorul programului !!!"));
        return;
    }
    if (s_.tg().dbDoc.isOpen()) {
        platform::db::Transaction doc(s_.tg().dbDoc);
        const auto v = [&](const char* f) { return ctcraport->value(r, QLatin1String(f)); };
        shell::ScrieInBaza(doc, s_.messages(), kTitluFisiere, [&] {
            // Taken once, so that DATAOP and ORAOP describe the same moment even around midnight.
            const QDateTime now = QDateTime::currentDateTime();
            ctcFiles().add(s_.tg().dbDoc, doc, h_.idDocTmp, cale,
                           {{QStringLiteral("IDPROD"), v("codarticol")},
                            {QStringLiteral("CODBARE"), v("codbare")},
                            {QStringLiteral("DENUMIRE"), v("denumire")},
                            {QStringLiteral("CANTITATE"), v("cantitate")},
                            {QStringLiteral("OPERATOR"), s_.context().NumePrenumeUtilizator},
                            {QStringLiteral("DATAOP"), now.date()},
                            {QStringLiteral("ORAOP"), now.time()}});
        });
        SelectieRapoarteCTC();
    }
    numeFisier->clear();
    // The save-report button passes this very string as cale, by reference, so clearing it empties
    // cale too. It has to stay after the last use of cale.
    caleFisier_.clear();
}

} // namespace receptions
