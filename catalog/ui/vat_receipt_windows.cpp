/*
 * Fills a register of taxpayers and their VAT-on-receipt periods from a downloaded archive, and
 * shows it. The first window works in two separate steps: the download leaves a local path in the
 * cale edit, and the import takes whatever path stands there, unpacks the archive beside itself
 * and runs two loaders in turn over its text files. The second window reads the taxpayers in pages
 * and, for the current one, its periods. Download and import run inside the button handlers, so
 * the event queue is pumped by hand to get the log and the progress bar painted.
 */
#include "catalog/ui/vat_receipt_windows.h"

#include "catalog/vat_receipt_import.h"
#include "platform/db/query.h"
#include "platform/files/workbook.h"
#include "platform/files/zip_extract.h"
#include "platform/net/http.h"
#include "platform/net/net_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/window_keys.h"
#include "shell/commands/network_access.h"
#include "shell/core/read_scope.h"
#include "shell/core/error_texts.h"
#include "shell/core/file_dialogs.h"
#include "shell/text/small_routines.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace catalog {

namespace {

const QString kTitlu = QStringLiteral("Actualizare firme");
// Rows per page. The same number sets how many rows a query returns and how far the page buttons
// move; two different values would make pages overlap or skip rows.
constexpr int kPagina = 3000;

QPushButton* button(QWidget* p, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, p);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TForm715::TForm715(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), wTrans_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm715"));
    setWindowTitle(kTitlu);
    ultimele = new QRadioButton(QStringLiteral("Numai ultimele actualizari la data de "), this);
    toata = new QRadioButton(QStringLiteral("Actualizeaza toata baza de date"), this);
    ultimele->setChecked(true);
    auto* grup = new QButtonGroup(this);
    grup->addButton(ultimele, 0);
    grup->addButton(toata, 1);
    data = new QDateEdit(this);
    data->setObjectName(QStringLiteral("data"));
    data->setCalendarPopup(true);
    descarca = button(this, "descarca", QStringLiteral("&Descarca actualizari"));
    cale = new QLineEdit(this);
    cale->setObjectName(QStringLiteral("cale"));
    import_ = button(this, "import", QStringLiteral("I&mport"));
    jurnal = new QPlainTextEdit(this);
    jurnal->setObjectName(QStringLiteral("jurnal"));
    jurnal->setReadOnly(true);
    progres = new QProgressBar(this);
    progres->setObjectName(QStringLiteral("progres"));
    progres->setTextVisible(true);
    iesire = button(this, "iesire", QStringLiteral("&Iesire"));

    auto* mod = new QGridLayout;
    mod->addWidget(new QLabel(QStringLiteral("Modalitate actualizare"), this), 0, 0, 1, 2);
    mod->addWidget(ultimele, 1, 0);
    mod->addWidget(data, 1, 1);
    mod->addWidget(toata, 2, 0);
    mod->addWidget(descarca, 2, 1);
    auto* fis = new QHBoxLayout;
    fis->addWidget(new QLabel(QStringLiteral("Cale fisier import:"), this));
    fis->addWidget(cale, 1);
    fis->addWidget(import_);
    auto* jos = new QHBoxLayout;
    jos->addWidget(progres, 1);
    jos->addWidget(iesire);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(mod);
    lay->addLayout(fis);
    lay->addWidget(jurnal, 1);
    lay->addLayout(jos);
    resize(760, 480);

    connect(descarca, &QPushButton::clicked, this, &TForm715::DescarcaClick);
    connect(import_, &QPushButton::clicked, this, &TForm715::ImportClick);
    connect(iesire, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
}

void TForm715::showEvent(QShowEvent* e)
{
    data->setDate(QDate::currentDate());
    QWidget::showEvent(e);
}

// Has two uses. With descarcaAcum false it only works out where the archive would lie in the
// documents folder; with true it also downloads to that path. Both calls must get the same
// toataBaza and zi, as the file name is built from them.
QString TForm715::DescarcaArhiva(bool descarcaAcum, bool toataBaza, const QDate& zi)
{
    const QString nume = vatReceiptArchiveName(toataBaza, zi);
    const QString local = QDir(shell::CaleFolderSpecial(shell::FolderSpecial::Documente)).filePath(nume);
    if (!descarcaAcum)
        return local;
    jurnal->appendPlainText(QStringLiteral("Download fisier : ") + local);
    QApplication::processEvents();
    const shell::NetworkSettings& net = shell::networkSettings(s_);
    platform::net::Request r;
    r.url = net.vatOnReceipt + QStringLiteral("/static/10/Anaf/TVA_incasare/") + nume;
    r.caFile = net.caFile;
    r.timeoutMs = 0;
    platform::net::download(r, local, [this](const platform::net::Progress& p) {
        // The progress bar takes int while the counts are 64-bit, so both are capped: a total of
        // 3,000,000,000 bytes becomes 2,147,483,647, and the bar stands full once that many bytes
        // have arrived.
        progres->setMaximum(static_cast<int>(std::min<qint64>(p.total, INT_MAX)));
        progres->setValue(static_cast<int>(std::min<qint64>(p.received, INT_MAX)));
        return true;
    });
    return local;
}

void TForm715::DescarcaClick()
{
    const bool toataBaza = toata->isChecked();
    // The full database is asked for under today's date, whatever the date edit holds; the edit
    // counts only for the dated update.
    const QDate zi = toataBaza ? QDate::currentDate() : data->date();
    if (!zi.isValid()) {
        s_.messages().eroare(kTitlu, QStringLiteral("Selectati data actualizarii!"));
        return;
    }
    // This call only yields the path. An archive already there is reused without going to the
    // network, so a fresh copy under the same name is fetched only after the old one is removed.
    const QString local = DescarcaArhiva(false, toataBaza, zi);
    if (QFile::exists(local)) {
        cale->setText(local);
        return;
    }
    try {
        // If the download throws, setText is not reached and the path edit keeps what it had.
        cale->setText(DescarcaArhiva(true, toataBaza, zi));
    } catch (const platform::net::NetError& e) {
        s_.messages().eroare(kTitlu, e.text());
    }
}

void TForm715::ImportClick()
{
    jurnal->clear();
    progres->setValue(0);
    jurnal->setFocus();
    if (cale->text().trimmed().isEmpty())
        cale->setText(s_.files().openFile(kTitlu, shell::CaleFolderSpecial(shell::FolderSpecial::Documente),
                                          QStringLiteral("Arhive (*.zip)")));
    const QString arhiva = cale->text().trimmed();
    if (arhiva.isEmpty() || !QFile::exists(arhiva)) {
        s_.messages().eroare(kTitlu, QStringLiteral("Fisierul nu exista!"));
        return;
    }
    const QFileInfo fi(arhiva);
    // completeBaseName drops only the last suffix, so a.b.zip unpacks into the folder a.b next to
    // the archive. The loaders below look for their files in this folder.
    const QString folder = fi.dir().filePath(fi.completeBaseName());
    try {
        // A failed unpacking ends the import before anything is loaded, since the folder may then
        // lack the files or hold those of an earlier run.
        platform::files::extractZipByBaseName(arhiva, folder);
    } catch (const platform::files::SpreadsheetError& e) {
        s_.messages().eroare(kTitlu, e.message());
        return;
    }
    // Handed to the loaders as their progress callback: at 50 of 200 the bar reads "Actualizat 50
    // din 200". The loaders run on the interface thread, so without pumping events here the window
    // would not respond until they finish.
    const auto pas = [this](int i, int max) {
        progres->setMaximum(max);
        progres->setValue(i);
        progres->setFormat(QStringLiteral("Actualizat %1 din %2").arg(i).arg(max));
        QApplication::processEvents();
    };
    // Each entry ties a log text and a file name to its loader; the array order is the run order,
    // taxpayers first and then their periods. A further file needs only a new entry, provided its
    // loader has the same signature.
    const struct {
        const char* log;
        const char* file;
        int (*load)(platform::db::Transaction&, const QString&, const LineProgress&);
    } pasi[] = {{" Actualizez firmele .... ", "agenti.txt", &ImportAgenti},
                {" Actualizez datele privind tva la incasare .... ", "istoric.txt", &ImportIstoric}};
    for (const auto& p : pasi) {
        jurnal->appendPlainText(QString::fromLatin1(p.log));
        QApplication::processEvents();
        // Errors are caught inside the loop, so a failure in the first file is reported and the
        // second is still tried. The specific types stand before std::runtime_error because the
        // first matching handler wins, and a base class placed earlier would hide those derived
        // from it.
        try {
            p.load(wTrans_, QDir(folder).filePath(QLatin1String(p.file)), pas);
        } catch (const VatReceiptLineError& e) {
            s_.messages().eroare(QStringLiteral("Korvane"), e.text());
        } catch (const platform::db::DbError& e) {
            s_.messages().eroare(QStringLiteral("Korvane"), shell::MesajEroareBD(e));
        } catch (const std::runtime_error& e) {
            s_.messages().eroare(QStringLiteral("Korvane"), QString::fromUtf8(e.what()));
        }
    }
    s_.messages().eroare(kTitlu, QStringLiteral("Actualizarea s-a incheiat cu succes!"));
}

TForm716::TForm716(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), rTrans_(services.tg().dbDoc)
{
    setObjectName(QStringLiteral("TForm716"));
    setWindowTitle(QStringLiteral("Istoric firme"));
    filtru = new QLineEdit(this);
    filtru->setObjectName(QStringLiteral("filtru"));
    optiuni = new QComboBox(this);
    optiuni->setObjectName(QStringLiteral("optiuni"));
    optiuni->addItems({QStringLiteral("Cod fiscal"), QStringLiteral("Fima")});
    precedentele = button(this, "precedentele", QStringLiteral("<< &Precedentele"));
    urmatoarele = button(this, "urmatoarele", QStringLiteral("&Urmatoarele >>"));
    using platform::ui::GridColumn;
    using platform::ui::ValueKind;
    agenti = new platform::ui::Grid(this, {GridColumn(QStringLiteral("COD_FISCAL"), QStringLiteral("Cod Fiscal"), ValueKind::Text, 110).count(),
                                           GridColumn(QStringLiteral("DENUMIRE"), QStringLiteral("Denumire firma"), ValueKind::Text, 330)});
    agenti->setObjectName(QStringLiteral("agenti"));
    agenti->setMultiSelect(true);
    agenti->setFilterPrompt(QStringLiteral("Apasati aici pentru a defini un filtru"));
    istoric = new platform::ui::Grid(
        this, {GridColumn(QStringLiteral("ID"), QStringLiteral("ID"), ValueKind::Integer).hidden(false),
               GridColumn(QStringLiteral("COD_FISCAL"), QStringLiteral("Cod fiscal")).hidden(false),
               GridColumn(QStringLiteral("DATA_INCEPUT"), QStringLiteral("Data inceput"), ValueKind::Date).count(),
               GridColumn(QStringLiteral("DATA_SFARSIT"), QStringLiteral("Data sfarsit"), ValueKind::Date),
               GridColumn(QStringLiteral("DATA_PUBLICARE"), QStringLiteral("Data publicare"), ValueKind::Date),
               GridColumn(QStringLiteral("DATA_PRELUCRARE"), QStringLiteral("Data prelucrare"), ValueKind::Date),
               GridColumn(QStringLiteral("TIP_OPERATIE"), QStringLiteral("Tip operatie")).hidden()});
    istoric->setObjectName(QStringLiteral("istoric"));

    auto* bara = new QHBoxLayout;
    bara->addWidget(new QLabel(QStringLiteral("Filtru..."), this));
    bara->addWidget(filtru, 1);
    bara->addWidget(new QLabel(QStringLiteral("Optiuni filtru"), this));
    bara->addWidget(optiuni);
    bara->addWidget(precedentele);
    bara->addWidget(urmatoarele);
    auto* dreapta = new QWidget(this);
    auto* dl = new QVBoxLayout(dreapta);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(new QLabel(QStringLiteral("Inregistrari privind TVA la incasare"), dreapta));
    dl->addWidget(istoric, 1);
    auto* split = new QSplitter(this);
    split->addWidget(agenti);
    split->addWidget(dreapta);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bara);
    lay->addWidget(split, 1);
    resize(1100, 600);

    connect(filtru, &QLineEdit::textChanged, this, [this] {
        // A new filter gives a new result, so paging restarts at its first row; keeping the old
        // offset could skip all the matches.
        offset_ = 0;
        InterogareAgenti();
    });
    connect(optiuni, &QComboBox::currentIndexChanged, this, &TForm716::InterogareAgenti);
    connect(precedentele, &QPushButton::clicked, this, [this] {
        // Clamped at zero: 6000 becomes 3000, then 0, and stays there.
        offset_ = std::max(0, offset_ - kPagina);
        InterogareAgenti();
    });
    connect(urmatoarele, &QPushButton::clicked, this, [this] {
        offset_ += kPagina;
        InterogareAgenti();
    });
    connect(agenti, &platform::ui::Grid::currentRowChanged, this, &TForm716::InterogareAgentiDet);
    platform::ui::closeOnEscape(this);
    // Comes last because it reads the filter, the option and the grids built above; the window
    // then opens with its first page already loaded.
    InterogareAgenti();
}

// Loads one page of taxpayers: with an offset of 3000 the query skips 3000 rows and returns at
// most the next 3000. The column compared is one of two fixed names chosen by the option, as a
// parameter cannot stand for a column.
void TForm716::InterogareAgenti()
{
    const bool dupaNume = optiuni->currentIndex() == 1;
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select first %1 skip %2 COD_FISCAL, DENUMIRE from AGENTI_TAB where lower(%3) like :F")
                     .arg(kPagina)
                     .arg(offset_)
                     .arg(dupaNume ? QStringLiteral("DENUMIRE") : QStringLiteral("COD_FISCAL")));
        // A prefix search, lower-cased to match lower() in the query: "Alfa " is bound as "alfa%",
        // and an empty filter as "%", which lets through every row whose column is not null.
        q.set(QStringLiteral("F"), filtru->text().trimmed().toLower() + u'%');
        q.execute();
        agenti->fill(q);
    });
    // Called outright so that the periods follow the new page even when it has no rows and so no
    // current one.
    InterogareAgentiDet();
}

void TForm716::InterogareAgentiDet()
{
    if (agenti->currentRow() < 0) {
        // With no current taxpayer the grid is emptied; otherwise the periods of the one shown
        // before would stay beside a list it is no longer in.
        istoric->fillRows(0, [](int) { return QVariantList{}; });
        return;
    }
    shell::readScoped(rTrans_, s_.messages(), windowTitle(), [&] {
        platform::db::Query q(rTrans_);
        q.setSql(QStringLiteral("select ID, COD_FISCAL, DATA_INCEPUT, DATA_SFARSIT, DATA_PUBLICARE, DATA_PRELUCRARE, "
                                "TIP_OPERATIE from ISTORIC_TAB where COD_FISCAL = :C"));
        q.set(QStringLiteral("C"), agenti->currentValue(QStringLiteral("COD_FISCAL")).toString());
        q.execute();
        istoric->fill(q);
    });
}

} // namespace catalog
