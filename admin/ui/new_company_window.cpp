/*
 * Collects the data of a new company on four tabs and starts its creation. The constructor builds
 * the fields, and FormShow fills in the server path and the activity codes each time the program
 * shows the window. BitBtn1Click takes a snapshot of the fields through Date, has CreareSocietate
 * validate it and then execute it, with progress lines going to logluna. Two pieces of state guard
 * closing: ruleaza_ blocks it during the creation, and modificari_ makes closeEvent ask before
 * typed data is dropped.
 */
#include "admin/ui/new_company_window.h"
#include "admin/company_master_data.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/db/query.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/unsaved_edits.h"
#include "platform/ui/window_keys.h"
#include "shell/core/company_choice.h"
#include "shell/core/configuration.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace admin {

namespace {

// Item data roles of the activity code list. The tariff has a role of its own so that it does not
// overwrite the id, which sits in the role Qt uses by default for item data.
constexpr int kRolId = Qt::UserRole;
constexpr int kRolTarif = Qt::UserRole + 1;
const QString kTitlu = QStringLiteral("Societate noua");

// Makes a text field with a length limit, which Qt applies to text set by code as well as to
// typing. The object name matters: BitBtn1Click finds the field to focus by it.
QLineEdit* camp(QWidget* parinte, const char* nume, int lungime)
{
    auto* e = new QLineEdit(parinte);
    e->setObjectName(QString::fromLatin1(nume));
    e->setMaxLength(lungime);
    return e;
}

// Makes a number field that accepts 0 to max, so negative values cannot be entered. Thousands
// separators appear only when there are decimals: the capital gets them, the day of payment does
// not.
QDoubleSpinBox* numar(QWidget* parinte, const char* nume, int zecimale, double max)
{
    auto* e = new QDoubleSpinBox(parinte);
    e->setObjectName(QString::fromLatin1(nume));
    e->setDecimals(zecimale);
    e->setRange(0, max);
    e->setGroupSeparatorShown(zecimale > 0);
    return e;
}

QComboBox* lista(QWidget* parinte, const char* nume, const QStringList& valori, int implicit)
{
    auto* e = new QComboBox(parinte);
    e->setObjectName(QString::fromLatin1(nume));
    e->addItems(valori);
    e->setCurrentIndex(implicit);
    return e;
}

// A list that shows captions and keeps the stored codes as item data.
QComboBox* listaCoduri(QWidget* parinte, const char* nume, const QStringList& coduri,
                       const std::function<QString(const QString&)>& denumire, const QString& implicit)
{
    auto* e = new QComboBox(parinte);
    e->setObjectName(QString::fromLatin1(nume));
    for (const QString& cod : coduri)
        e->addItem(denumire(cod), cod);
    // findData gives -1 when no item carries the default code, and the list then starts with
    // nothing chosen. A default must therefore be spelled exactly like one of the codes.
    e->setCurrentIndex(e->findData(implicit));
    return e;
}

// The stored code of the chosen item, empty when none is chosen.
QString codAles(const QComboBox* e)
{
    return e->currentData().toString().trimmed();
}

} // namespace

// Splits the codes once, on the first call, and returns the same list afterwards. The order is
// significant, because DenumireCasaSanatate pairs codes and names by position.
const QStringList& TForm42::CaseSanatate()
{
    static const QStringList l = QStringLiteral(
        "_B _A _T AB AR AG BC BH BN BT BV BR BZ CS CJ CT CV CL DB DJ GL GR GJ HR HD IL IS IF MM MH MS NT OT PH SM SJ "
        "SB SV TR TM TL VS VL VN").split(QLatin1Char(' '));
    return l;
}

// Finds the name by the position of the code: CJ is at index 14, and denumiri[14] is Cluj. A code
// that is not in the list is returned unchanged. Codes and names must be added, removed or moved
// in both lists together, or later entries get the wrong name.
QString TForm42::DenumireCasaSanatate(const QString& cod)
{
    // in the order of CaseSanatate()
    static const QStringList denumiri = {
        QStringLiteral("Municipiul Bucuresti"),
        QStringLiteral("Casa OPSNAJ (aparare, ordine publica, siguranta nationala, autoritate judecatoreasca)"),
        QStringLiteral("Casa Transporturilor"),
        QStringLiteral("Alba"), QStringLiteral("Arad"), QStringLiteral("Arges"), QStringLiteral("Bacau"),
        QStringLiteral("Bihor"), QStringLiteral("Bistrita-Nasaud"), QStringLiteral("Botosani"), QStringLiteral("Brasov"),
        QStringLiteral("Braila"), QStringLiteral("Buzau"), QStringLiteral("Caras-Severin"), QStringLiteral("Cluj"),
        QStringLiteral("Constanta"), QStringLiteral("Covasna"), QStringLiteral("Calarasi"), QStringLiteral("Dambovita"),
        QStringLiteral("Dolj"), QStringLiteral("Galati"), QStringLiteral("Giurgiu"), QStringLiteral("Gorj"),
        QStringLiteral("Harghita"), QStringLiteral("Hunedoara"), QStringLiteral("Ialomita"), QStringLiteral("Iasi"),
        QStringLiteral("Ilfov"), QStringLiteral("Maramures"), QStringLiteral("Mehedinti"), QStringLiteral("Mures"),
        QStringLiteral("Neamt"), QStringLiteral("Olt"), QStringLiteral("Prahova"), QStringLiteral("Satu Mare"),
        QStringLiteral("Salaj"), QStringLiteral("Sibiu"), QStringLiteral("Suceava"), QStringLiteral("Teleorman"),
        QStringLiteral("Timis"), QStringLiteral("Tulcea"), QStringLiteral("Vaslui"), QStringLiteral("Valcea"),
        QStringLiteral("Vrancea")};
    const qsizetype i = CaseSanatate().indexOf(cod);
    return i >= 0 && i < denumiri.size() ? denumiri[i] : cod;
}

TForm42::TForm42(shell::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(services), alegere_(services.companyChoice()), modificari_(this)
{
    setObjectName(QStringLiteral("TForm42"));
    setWindowTitle(kTitlu);

    // the fields on pages, so that the window fits a 1366x768 screen
    auto* gSocietate = new QWidget;
    auto* fs = new QFormLayout(gSocietate);
    cxTextEdit13 = camp(gSocietate, "cxTextEdit13", 50);
    QStringList ani;
    for (int an = 2020; an <= 2040; ++an)
        ani << QString::number(an);
    // a new company usually starts in the current year
    const int anCurent = std::clamp(QDate::currentDate().year(), 2020, 2040);
    // The clamp keeps the year inside the list, so the search cannot return -1. For 2026 the index
    // is 6; a clock showing 2045 gives 2040, the last item at index 20.
    cxComboBox1 = lista(gSocietate, "cxComboBox1", ani, ani.indexOf(QString::number(anCurent)));
    QStringList luni;
    for (const QString& n : shell::LuniNume)
        luni << n;
    // Starts on the first month. The item's index, not its caption, is what Date passes on, so the
    // items must stay in the order of LuniNume.
    cxComboBox2 = lista(gSocietate, "cxComboBox2", luni, 0);
    cxTextEdit5 = camp(gSocietate, "cxTextEdit5", 5);
    cxTextEdit6 = camp(gSocietate, "cxTextEdit6", 15);
    // Only digits can be typed; letters belong in the separate field cxTextEdit5. An empty field
    // also passes this validator, so a required code has to be checked elsewhere.
    cxTextEdit6->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), cxTextEdit6));
    cxTextEdit8 = camp(gSocietate, "cxTextEdit8", 20);
    cxTextEdit12 = camp(gSocietate, "cxTextEdit12", 50);
    cxCurrencyEdit1 = numar(gSocietate, "cxCurrencyEdit1", 2, 1e15);
    cxLookupComboBox1 = new QComboBox(gSocietate);
    cxLookupComboBox1->setObjectName(QStringLiteral("cxLookupComboBox1"));
    // editable: a code can be typed when the list of activity codes is empty
    cxLookupComboBox1->setEditable(true);
    cxCurrencyEdit2 = numar(gSocietate, "cxCurrencyEdit2", 4, 1e6);
    // Not for typing: cxLookupComboBox1Exit fills it from the chosen activity code.
    cxCurrencyEdit2->setReadOnly(true);
    cxCurrencyEdit2->setButtonSymbols(QAbstractSpinBox::NoButtons);
    cxTextEdit3 = camp(gSocietate, "cxTextEdit3", 50);
    cxTextEdit2 = camp(gSocietate, "cxTextEdit2", 25);
    cxTextEdit4 = camp(gSocietate, "cxTextEdit4", 25);
    cxComboBox3 = listaCoduri(gSocietate, "cxComboBox3", admin::FormeOrganizare(), admin::DenumireForma,
                              QStringLiteral("SocietateCuRaspundereLimitata"));
    cxComboBox4 = listaCoduri(gSocietate, "cxComboBox4", admin::FormeJuridice(), admin::DenumireForma,
                              QStringLiteral("PersoanaJuridica"));
    cxCheckBox1 = new QCheckBox(QStringLiteral("Inregistrat in scopuri de TVA"), gSocietate);
    cxCheckBox2 = new QCheckBox(QStringLiteral("TVA la incasare"), gSocietate);
    fs->addRow(QStringLiteral("Denumire societate/Institutie publica"), cxTextEdit13);
    fs->addRow(QStringLiteral("Anul"), cxComboBox1);
    fs->addRow(QStringLiteral("Luna"), cxComboBox2);
    fs->addRow(QStringLiteral("Atribut fiscal"), cxTextEdit5);
    fs->addRow(QStringLiteral("Cod fiscal"), cxTextEdit6);
    fs->addRow(QStringLiteral("Nr. reg. com"), cxTextEdit8);
    fs->addRow(QStringLiteral("Nume si prenume administrator"), cxTextEdit12);
    fs->addRow(QStringLiteral("Capital social"), cxCurrencyEdit1);
    fs->addRow(QStringLiteral("Cod CAEN"), cxLookupComboBox1);
    fs->addRow(QStringLiteral("Tarif de risc"), cxCurrencyEdit2);
    fs->addRow(QStringLiteral("Sediu principal societate"), cxTextEdit3);
    fs->addRow(QStringLiteral("Localitatea"), cxTextEdit2);
    fs->addRow(QStringLiteral("Judetul"), cxTextEdit4);
    fs->addRow(QStringLiteral("Forma de org."), cxComboBox3);
    fs->addRow(QStringLiteral("Forma juridica"), cxComboBox4);
    fs->addRow(cxCheckBox1);
    fs->addRow(cxCheckBox2);

    auto* gContact = new QWidget;
    auto* fc = new QFormLayout(gContact);
    cxTextEdit9 = camp(gContact, "cxTextEdit9", 30);
    cxTextEdit10 = camp(gContact, "cxTextEdit10", 50);
    cxTextEdit11 = camp(gContact, "cxTextEdit11", 20);
    cxTextEdit14 = camp(gContact, "cxTextEdit14", 100);
    cxTextEdit17 = camp(gContact, "cxTextEdit17", 100);
    cxTextEdit18 = camp(gContact, "cxTextEdit18", 100);
    cxTextEdit26 = camp(gContact, "cxTextEdit26", 100);
    cxTextEdit7 = camp(gContact, "cxTextEdit7", 100);
    cxTextEdit27 = camp(gContact, "cxTextEdit27", 100);
    // No default is wanted here, so the list opens without a choice, and codAles returns an empty
    // code until the user picks one.
    cxComboBox5 = listaCoduri(gContact, "cxComboBox5", CaseSanatate(), DenumireCasaSanatate, QString());
    // the longest names would widen the page: the field stays narrow, its list shows them whole
    cxComboBox5->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cxComboBox5->setMinimumContentsLength(30);
    cxComboBox5->view()->setMinimumWidth(cxComboBox5->view()->sizeHintForColumn(0));
    cxCurrencyEdit3 = numar(gContact, "cxCurrencyEdit3", 0, 31);
    cxTextEdit15 = camp(gContact, "cxTextEdit15", 100);
    cxTextEdit19 = camp(gContact, "cxTextEdit19", 100);
    cxTextEdit16 = camp(gContact, "cxTextEdit16", 100);
    cxTextEdit20 = camp(gContact, "cxTextEdit20", 100);
    cxTextEdit21 = camp(gContact, "cxTextEdit21", 100);
    cxTextEdit22 = camp(gContact, "cxTextEdit22", 100);
    cxTextEdit23 = camp(gContact, "cxTextEdit23", 100);
    fc->addRow(QStringLiteral("Contul bancar principal"), cxTextEdit9);
    fc->addRow(QStringLiteral("Banca"), cxTextEdit10);
    fc->addRow(QStringLiteral("Localitatea  bancii"), cxTextEdit11);
    fc->addRow(QStringLiteral("Telefon"), cxTextEdit14);
    fc->addRow(QStringLiteral("Fax"), cxTextEdit17);
    fc->addRow(QStringLiteral("Mobil"), cxTextEdit18);
    fc->addRow(QStringLiteral("Nume declarant ANAF"), cxTextEdit26);
    fc->addRow(QStringLiteral("Prenume declarant ANAF"), cxTextEdit7);
    fc->addRow(QStringLiteral("Functie declarant ANAF"), cxTextEdit27);
    fc->addRow(QStringLiteral("Casa de asigurari de sanatate angajator"), cxComboBox5);
    fc->addRow(QStringLiteral("Ziua platii salariu D112"), cxCurrencyEdit3);
    fc->addRow(QStringLiteral("Adresa de email"), cxTextEdit15);
    fc->addRow(QStringLiteral("Site"), cxTextEdit19);
    fc->addRow(QStringLiteral("Director general"), cxTextEdit16);
    fc->addRow(QStringLiteral("Director economic"), cxTextEdit20);
    fc->addRow(QStringLiteral("Director tehnic"), cxTextEdit21);
    fc->addRow(QStringLiteral("Director comercial"), cxTextEdit22);
    fc->addRow(QStringLiteral("Director productie"), cxTextEdit23);

    auto* gConturi = new QWidget;
    auto* fb = new QFormLayout(gConturi);
    const char* numeConturi[] = {"cxTextEdit24", "cxTextEdit28", "cxTextEdit30", "cxTextEdit32", "cxTextEdit34", "cxTextEdit36"};
    const char* numeBanci[] = {"cxTextEdit25", "cxTextEdit29", "cxTextEdit31", "cxTextEdit33", "cxTextEdit35", "cxTextEdit37"};
    // Builds six pairs of account and bank, where index i ties the two together. For i = 0 these
    // are cxTextEdit24 and cxTextEdit25, labelled with number 1. Date reads the pairs by the same
    // index, so both name arrays must keep their order.
    for (std::size_t i = 0; i < 6; ++i) {
        conturi[i] = camp(gConturi, numeConturi[i], 30);
        banci[i] = camp(gConturi, numeBanci[i], 50);
        fb->addRow(QStringLiteral("Contul bancar %1").arg(i + 1), conturi[i]);
        fb->addRow(QStringLiteral("Banca %1").arg(i + 1), banci[i]);
    }

    auto* gServer = new QWidget;
    auto* fsv = new QFormLayout(gServer);
    cale = camp(gServer, "cale", 1000);
    bAlegeCale = new QPushButton(QStringLiteral("..."), gServer);
    // Alt+S is "&Start"'s
    cxButton2 = new QPushButton(QStringLiteral("Salveaza &calea"), gServer);
    auto* rCale = new QHBoxLayout;
    rCale->addWidget(cale, 1);
    rCale->addWidget(bAlegeCale);
    rCale->addWidget(cxButton2);
    cxTextEdit1 = camp(gServer, "cxTextEdit1", 20);
    cxTextEdit39 = camp(gServer, "cxTextEdit39", 20);
    cxTextEdit38 = camp(gServer, "cxTextEdit38", 20);
    fsv->addRow(QStringLiteral("Cale server"), rCale);
    fsv->addRow(QStringLiteral("Nume fisier (server)"), cxTextEdit1);
    fsv->addRow(QStringLiteral("Nume fisier (server documente)"), cxTextEdit39);
    fsv->addRow(QStringLiteral("Folder local fisiere/sigle"), cxTextEdit38);

    logluna = new QPlainTextEdit(this);
    logluna->setObjectName(QStringLiteral("logluna"));
    logluna->setReadOnly(true);
    // Without wrapping, a long progress line stays on one line and is scrolled sideways.
    logluna->setLineWrapMode(QPlainTextEdit::NoWrap);
    BitBtn1 = new QPushButton(QStringLiteral("&Start"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Renunta"), this);

    pagini = new QTabWidget(this);
    pagini->setObjectName(QStringLiteral("pagini"));
    // This tab has to stay first: FormShow selects index 0 and then focuses cxTextEdit13, which is
    // on it.
    pagini->addTab(gSocietate, QStringLiteral("Societate"));
    pagini->addTab(gContact, QStringLiteral("Banca, contact, conducere"));
    pagini->addTab(gConturi, QStringLiteral("Alte conturi"));
    pagini->addTab(gServer, QStringLiteral("Baze de date"));
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(BitBtn1);
    jos->addWidget(BitBtn2);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pagini);
    lay->addWidget(logluna, 1);
    lay->addLayout(jos);

    // The order in which Enter moves through the fields, following the tabs. The read-only tariff
    // cxCurrencyEdit2 is left out because there is nothing to type in it.
    QList<QWidget*> ordine = {cxTextEdit13, cxComboBox1, cxComboBox2, cxTextEdit5, cxTextEdit6, cxTextEdit8,
                              cxTextEdit12, cxCurrencyEdit1, cxLookupComboBox1, cxTextEdit3, cxTextEdit2, cxTextEdit4,
                              cxComboBox3, cxComboBox4, cxCheckBox1, cxCheckBox2, cxTextEdit9, cxTextEdit10,
                              cxTextEdit11, cxTextEdit14, cxTextEdit17, cxTextEdit18, cxTextEdit26, cxTextEdit7,
                              cxTextEdit27, cxComboBox5, cxCurrencyEdit3, cxTextEdit15, cxTextEdit19, cxTextEdit16,
                              cxTextEdit20, cxTextEdit21, cxTextEdit22, cxTextEdit23};
    for (std::size_t i = 0; i < 6; ++i)
        ordine << conturi[i] << banci[i];
    ordine << cale << cxTextEdit1 << cxTextEdit39 << cxTextEdit38;
    platform::ui::enterMovesFocus(this, ordine);

    connect(cxTextEdit13, &QLineEdit::editingFinished, this, &TForm42::cxTextEdit13Exit);
    // Two signals lead to the same method: editingFinished covers a code typed by hand, and
    // activated covers one picked from the list, so the tariff follows in both cases.
    connect(cxLookupComboBox1->lineEdit(), &QLineEdit::editingFinished, this, &TForm42::cxLookupComboBox1Exit);
    connect(cxLookupComboBox1, &QComboBox::activated, this, &TForm42::cxLookupComboBox1Exit);
    connect(bAlegeCale, &QPushButton::clicked, this, [this] {
        const QString d = s_.files().existingFolder(QStringLiteral("Cale server"), cale->text());
        // An empty answer leaves the present path as it is.
        if (!d.isEmpty())
            cale->setText(QDir::toNativeSeparators(d));
    });
    connect(cxButton2, &QPushButton::clicked, this, &TForm42::cxButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm42::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
    platform::ui::closeOnEscape(this);
    // The defaults set above are the starting state, not edits, so closing an untouched window
    // asks nothing.
    modificari_.markSaved();
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. They are skipped because FormShow would replace a path being typed and mark the
// unsaved fields as saved.
void TForm42::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// The order of the tests matters. While a creation runs, closing is refused without a question,
// since BitBtn1Click is still on the call stack and its event processing can deliver a close.
// Otherwise the user is asked only when something has changed, and a refusal keeps the window
// open.
void TForm42::closeEvent(QCloseEvent* e)
{
    if (ruleaza_ || (modificari_.changed() && !shell::confirmaRenuntarea(s_.messages(), kTitlu)))
        e->ignore();
    else
        QWidget::closeEvent(e);
}

// Prepares the window when it is shown: takes the server path from the ini file, or proposes the
// DataBase folder under the program folder when none is stored, then loads the activity codes.
// Fields other than the path keep their contents.
void TForm42::FormShow()
{
    const QString pathServer = platform::ini::IniFile(s_.context().CaleIni).readString(QStringLiteral("CALE"), QStringLiteral("PathServer"));
    if (pathServer.isEmpty()) {
        // the proposed folder is made ready, so that the first try does not fail on it
        const QString implicit = QDir(shell::FolderProgram()).filePath(QStringLiteral("DataBase"));
        QDir().mkpath(implicit);
        cale->setText(implicit + QLatin1Char('/'));
    } else {
        cale->setText(pathServer);
    }
    pagini->setCurrentIndex(0);
    cxTextEdit13->setFocus();
    incarcaCoduriCaen();
    // Comes last, so that the path and list filled in by this method do not count as the user's
    // edits.
    modificari_.markSaved();
}

// Reloads the activity codes from the users database, with the tariff and id attached to each item
// and the description as its tooltip. A database error does not stop the window from opening; rows
// added before the error stay in the list.
void TForm42::incarcaCoduriCaen()
{
    // Kept aside because clear() empties the edit line together with the items.
    const QString tastat = cxLookupComboBox1->currentText();
    cxLookupComboBox1->clear();
    try {
        platform::db::Transaction tr(s_.tg().useri);
        platform::db::Query q(tr);
        q.setSql(QStringLiteral("select ID, COD, DESCRIERE, TARIF from CODURICAEN order by COD"));
        for (q.open(); !q.eof(); q.next()) {
            // The count before adding is the index the new item will get: 0 for the first row, 1
            // for the second.
            const int i = cxLookupComboBox1->count();
            cxLookupComboBox1->addItem(q.field(QStringLiteral("COD")).asString().trimmed());
            cxLookupComboBox1->setItemData(i, q.field(QStringLiteral("ID")).asInt(), kRolId);
            cxLookupComboBox1->setItemData(i, q.field(QStringLiteral("TARIF")).asDouble(), kRolTarif);
            cxLookupComboBox1->setItemData(i, q.field(QStringLiteral("DESCRIERE")).asString(), Qt::ToolTipRole);
        }
    } catch (const platform::db::DbError& e) {
        // no list of activity codes in this users database: the code is typed
        platform::db::logSkippedError("activity codes list", e);
    }
    // Adding the first item to an empty list selects it, so the selection is removed here. This
    // also blanks the edit line, which is why the typed text is put back afterwards and not
    // before.
    cxLookupComboBox1->setCurrentIndex(-1);
    cxLookupComboBox1->setEditText(tastat);
}

// Derives the server file, local folder and document file names from the company name. When
// PropuneNume has no proposal, the three fields keep their text.
void TForm42::cxTextEdit13Exit()
{
    if (const auto n = admin::PropuneNume(cxTextEdit13->text())) {
        cxTextEdit1->setText(n->fisierServer);
        cxTextEdit38->setText(n->folderLocal);
        cxTextEdit39->setText(n->fisierDocumente);
    }
}

void TForm42::cxLookupComboBox1Exit()
{
    const QString cod = cxLookupComboBox1->currentText().trimmed();
    if (cod.isEmpty())
        return;
    // Looks the code up by its text, since a typed code need not be the selected item. The match
    // is exact and case-sensitive. A code missing from the list gives -1 and shows a tariff of 0.
    const int i = cxLookupComboBox1->findText(cod);
    cxCurrencyEdit2->setValue(i < 0 ? 0.0 : cxLookupComboBox1->itemData(i, kRolTarif).toDouble());
}

// Stores the path under the key that FormShow reads, so the next showing starts with it. The
// creation does not depend on this step, because Date takes the path straight from the field.
void TForm42::cxButton2Click()
{
    platform::ini::IniFile(s_.context().CaleIni)
        .writeString(QStringLiteral("CALE"), QStringLiteral("PathServer"), cale->text());
}

// Copies the fields into one value without judging them; BitBtn1Click passes the result to
// Valideaza. Lists with captions are read through codAles, so the stored code goes out, for
// example CJ and not Cluj. A new field must be added here too, or its contents never reach the
// creation.
admin::DateSocietateNoua TForm42::Date() const
{
    admin::DateSocietateNoua d;
    d.denumire = cxTextEdit13->text();
    d.an = cxComboBox1->currentText().toInt();
    // Zero-based month: the first item gives 0. Having no selection, index -1, also becomes 0.
    d.indexLuna = std::max(0, cxComboBox2->currentIndex());
    d.atribut = cxTextEdit5->text();
    d.codFiscal = cxTextEdit6->text();
    d.nrRegCom = cxTextEdit8->text();
    d.administrator = cxTextEdit12->text();
    d.capital = cxCurrencyEdit1->value();
    // The text is taken and not the item's id, because the code may have been typed without being
    // in the list.
    d.codCaen = cxLookupComboBox1->currentText().trimmed();
    d.adresa = cxTextEdit3->text();
    d.localitate = cxTextEdit2->text();
    d.judet = cxTextEdit4->text();
    d.cont = cxTextEdit9->text();
    d.banca = cxTextEdit10->text();
    d.locBanca = cxTextEdit11->text();
    d.telefon = cxTextEdit14->text();
    d.fax = cxTextEdit17->text();
    d.mobil = cxTextEdit18->text();
    d.email = cxTextEdit15->text();
    d.site = cxTextEdit19->text();
    d.numeDeclarant = cxTextEdit26->text();
    d.prenumeDeclarant = cxTextEdit7->text();
    d.functieDeclarant = cxTextEdit27->text();
    d.casaSanatate = codAles(cxComboBox5);
    d.ziPlata = cxCurrencyEdit3->value();
    d.dirGeneral = cxTextEdit16->text();
    d.dirEconomic = cxTextEdit20->text();
    d.dirTehnic = cxTextEdit21->text();
    d.dirComercial = cxTextEdit22->text();
    d.dirProductie = cxTextEdit23->text();
    for (std::size_t i = 0; i < 6; ++i) {
        d.conturi[i] = conturi[i]->text();
        d.banci[i] = banci[i]->text();
    }
    d.folder = cale->text();
    d.fisierServer = cxTextEdit1->text();
    d.fisierDocumente = cxTextEdit39->text();
    d.folderLocal = cxTextEdit38->text();
    d.formaOrganizare = codAles(cxComboBox3);
    d.formaJuridica = codAles(cxComboBox4);
    d.platitorTva = cxCheckBox1->isChecked();
    d.tvaLaIncasare = cxCheckBox2->isChecked();
    return d;
}

void TForm42::BitBtn1Click()
{
    // Taken once and used for both validation and creation. Events are processed while the work
    // runs, so fields may still change on screen, but the data being written does not.
    const admin::DateSocietateNoua d = Date();
    admin::CreareSocietate creare(alegere_);
    creare.jurnal = [this](const QString& linie) { logluna->appendPlainText(linie); };
    // The creation runs in this thread; processing events in between lets the window repaint and
    // show the new log lines.
    creare.proceseazaEvenimente = [] { QCoreApplication::processEvents(); };
    // A value here means the data was refused, and it holds the object name of the field to
    // correct. An empty name means there is no particular field to go to. The field may be on
    // another tab, so it is revealed before it gets the focus.
    if (const auto focus = creare.Valideaza(d)) {
        if (QWidget* w = focus->isEmpty() ? nullptr : findChild<QWidget*>(*focus))
            platform::ui::revealAndFocus(w);
        return;
    }
    // the button stays usable until the user has confirmed
    creare.confirmat = [this] { BitBtn1->setEnabled(false); };
    // Set before the work starts, so that a close arriving meanwhile is ignored. It must be
    // cleared again before close() below, which closeEvent would otherwise refuse.
    ruleaza_ = true;
    const bool creata = creare.Executa(d);
    ruleaza_ = false;
    if (!creata) {
        // confirmat may have disabled the button. After a failure or a declined confirmation the
        // window stays open with its data, ready for another try.
        BitBtn1->setEnabled(true);
        return;
    }
    // the creation itself made the new company and month the working ones
    modificari_.markSaved();
    close();
}

} // namespace admin
