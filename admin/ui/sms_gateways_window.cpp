/*
 * Maintains the list of SMS gateway connections: a grid shows them, and a panel below it edits one
 * at a time. Interogare loads the connections into rows_ and fills the grid from it, and the
 * modify and delete handlers use the grid's current row as an index into rows_. Opening the panel
 * sets noua_ and id_, which later tell BitBtn3Click whether it stores a new connection or an
 * existing one. A successful save or delete runs Interogare again, so rows_ and the grid stay in
 * step.
 */
#include "admin/ui/sms_gateways_window.h"
#include "platform/ui/enter_moves_focus.h"
#include "platform/ui/grid.h"
#include "shell/core/transactions.h"
#include "shell/core/write_pattern.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace admin {

namespace {
// A mask of fixed length, so the grid does not reveal how long a secret is: 4 and 20 characters
// look alike.
const QString kMasked = QStringLiteral("********");
}

TForm555::TForm555(shell::Services& services, QWidget* parent)
    : FirstShowDialog(parent), services_(services), rTrans_(services.tg().dgest), wTrans_(services.tg().dgest)
{
    setObjectName(QStringLiteral("TForm555"));
    setWindowTitle(admin::kTitluSetariSms);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(980, 600);
    using platform::ui::GridColumn;
    // Builds text columns only; the yes/no and login type fields reach the grid as ready-made
    // words from Interogare.
    const auto text = [](const char* field, const char* caption, int width) {
        return GridColumn(QLatin1String(field), QLatin1String(caption), platform::ui::ValueKind::Text, width);
    };
    cxGrid1 = new platform::ui::Grid(
        this, {text("NUMEPROVIDER", "Denumire conexiune", 140), text("NRMOBILSMS", "Nr. telefon mobil SMS", 110),
               text("UTILIZATOR", "Nume utilizator", 100), text("PAROLA", "Parola", 70), text("NUMESURSA", "Nume sursa", 90),
               text("SERVERGATEWAY", "Adresa server SMS - Gateway", 200), text("TOKEN", "Token", 70),
               text("SECRETKEY", "Cheie secreta", 70), text("ISACTIV", "Server activ", 60),
               text("ISTOKEN", "Tip autentificare", 100), text("ISPRINCIPAL", "Server SMS principal", 60)});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));

    const auto button = [](QWidget* parent, const char* name, const QString& text) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    // The buttons belong to this panel and the edit controls to panelEditare, so showPanel can
    // swap the two groups by hiding their parents.
    panelButoane = new QWidget(this);
    BitBtn1 = button(panelButoane, "BitBtn1", QStringLiteral("S&erver nou"));
    BitBtn2 = button(panelButoane, "BitBtn2", QStringLiteral("&Modifica"));
    BitBtn4 = button(panelButoane, "BitBtn4", QStringLiteral("&Sterge"));
    BitBtn7 = button(panelButoane, "BitBtn7", QStringLiteral("&Iesire"));
    auto* bar = new QHBoxLayout(panelButoane);
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    bar->addWidget(BitBtn4);
    bar->addStretch();
    bar->addWidget(BitBtn7);

    panelEditare = new QWidget(this);
    // A secret field shows dots while typing, but its text() still returns the real value that
    // fromEdits needs.
    const auto edit = [this](const char* name, bool secret) {
        auto* e = new QLineEdit(panelEditare);
        e->setObjectName(QLatin1String(name));
        if (secret)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    dxEdit1 = edit("dxEdit1", false);
    dxEdit2 = edit("dxEdit2", false);
    dxEdit3 = edit("dxEdit3", false);
    dxEdit4 = edit("dxEdit4", true);
    dxEdit5 = edit("dxEdit5", false);
    dxEdit6 = edit("dxEdit6", false);
    dxEdit7 = edit("dxEdit7", true);
    dxEdit8 = edit("dxEdit8", true);
    rbNumeParola = new QRadioButton(QStringLiteral("Autentificare cu &nume si parola"), panelEditare);
    rbNumeParola->setObjectName(QStringLiteral("rbNumeParola"));
    rbToken = new QRadioButton(QStringLiteral("Autentificare cu &token si /sau cheie secreta"), panelEditare);
    rbToken->setObjectName(QStringLiteral("rbToken"));
    // A button group is exclusive by default, so checking one login type unchecks the other.
    auto* kinds = new QButtonGroup(panelEditare);
    kinds->addButton(rbNumeParola);
    kinds->addButton(rbToken);
    cbPrincipal = new QCheckBox(QStringLiteral("Server SMS &principal"), panelEditare);
    cbPrincipal->setObjectName(QStringLiteral("cbPrincipal"));
    cbActiv = new QCheckBox(QStringLiteral("Server &activ"), panelEditare);
    cbActiv->setObjectName(QStringLiteral("cbActiv"));
    BitBtn3 = button(panelEditare, "BitBtn3", QStringLiteral("&Salveaza"));
    BitBtn6 = button(panelEditare, "BitBtn6", QStringLiteral("&Iesire"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Denumire conexiune"), dxEdit1);
    form->addRow(QStringLiteral("Nr. telefon mo&bil SMS"), dxEdit2);
    form->addRow(QStringLiteral("N&ume utilizator"), dxEdit3);
    form->addRow(QStringLiteral("Pa&rola"), dxEdit4);
    form->addRow(QStringLiteral("Nu&me sursa"), dxEdit5);
    form->addRow(QStringLiteral("Adresa server SMS - &Gateway"), dxEdit6);
    form->addRow(QStringLiteral("T&oken"), dxEdit7);
    form->addRow(QStringLiteral("&Cheie secreta"), dxEdit8);
    form->addRow(QString(), rbNumeParola);
    form->addRow(QString(), rbToken);
    form->addRow(QString(), cbPrincipal);
    form->addRow(QString(), cbActiv);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch();
    panelButtons->addWidget(BitBtn3);
    panelButtons->addWidget(BitBtn6);
    auto* panel = new QVBoxLayout(panelEditare);
    panel->addLayout(form);
    panel->addLayout(panelButtons);
    // The window starts in list mode; the panel appears only through showPanel.
    panelEditare->hide();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(cxGrid1, 1);
    lay->addWidget(panelButoane);
    lay->addWidget(panelEditare);

    // The controls are listed in the order of the form, ending at the save button; the panel's
    // exit button is left out.
    platform::ui::enterMovesFocus(this, {dxEdit1, dxEdit2, dxEdit3, dxEdit4, dxEdit5, dxEdit6, dxEdit7, dxEdit8,
                                       rbNumeParola, rbToken, cbPrincipal, cbActiv, BitBtn3});
    connect(BitBtn1, &QPushButton::clicked, this, &TForm555::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm555::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm555::BitBtn4Click);
    connect(BitBtn7, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm555::BitBtn3Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm555::BitBtn6Click);
}

void TForm555::Interogare()
{
    shell::RestartTranzactie(rTrans_);
    // Row i of the grid is filled from rows_[i], so the two must be refilled together; otherwise a
    // click would edit or delete a different connection from the one shown.
    rows_ = admin::ConexiuniSms(services_.tg().dgest, rTrans_, false);
    // An empty secret stays empty, so the grid still tells a missing password from a stored one.
    const auto masked = [](const QString& s) { return s.isEmpty() ? QString() : kMasked; };
    const auto daNu = [](bool b) { return b ? QStringLiteral("Da") : QStringLiteral("Nu"); };
    cxGrid1->fillRows(int(rows_.size()), [&](int i) {
        const admin::ConexiuneSms& c = rows_[i];
        // The eleven values must keep the column order set in the constructor. An ISTOKEN of 1
        // reads as Token, and any other value as name and password.
        return QVariantList{c.NUMEPROVIDER, c.NRMOBILSMS, c.UTILIZATOR, masked(c.PAROLA), c.NUMESURSA,
                            c.SERVERGATEWAY, masked(c.TOKEN), masked(c.SECRETKEY), daNu(c.ISACTIV),
                            c.ISTOKEN == 1 ? QStringLiteral("Token") : QStringLiteral("Nume si parola"),
                            daNu(c.ISPRINCIPAL)};
    });
}

void TForm555::showPanel(bool visible)
{
    // Just one of the two panels is visible at a time. While the edit panel is open, the new,
    // modify and delete buttons are hidden, so they cannot replace id_ and noua_ under an
    // unfinished edit.
    panelEditare->setVisible(visible);
    panelButoane->setVisible(!visible);
    if (visible)
        dxEdit1->setFocus();
}

void TForm555::BitBtn1Click()
{
    noua_ = true;
    // Drops the id left by an earlier edit, which fromEdits would otherwise copy into the new
    // connection.
    id_ = 0;
    for (QLineEdit* e : {dxEdit1, dxEdit2, dxEdit3, dxEdit4, dxEdit5, dxEdit6, dxEdit7, dxEdit8})
        e->clear();
    rbNumeParola->setAutoExclusive(false);
    rbNumeParola->setChecked(false);
    rbToken->setChecked(false);
    rbNumeParola->setAutoExclusive(true);
    cbPrincipal->setChecked(false);
    cbActiv->setChecked(false);
    showPanel(true);
}

void TForm555::BitBtn2Click()
{
    const int row = cxGrid1->currentRow();
    // There may be no current row, for example in an empty list; the click then does nothing.
    if (row < 0 || row >= rows_.size())
        return;
    const auto it = rows_.cbegin() + row;
    noua_ = false;
    // Kept until the save, because the edit fields themselves do not carry the id.
    id_ = it->id;
    dxEdit1->setText(it->NUMEPROVIDER);
    dxEdit2->setText(it->NRMOBILSMS);
    dxEdit3->setText(it->UTILIZATOR);
    // Taken from rows_, not from the grid, where the secrets are masked; reading the grid would
    // save the asterisks as the password.
    dxEdit4->setText(it->PAROLA);
    dxEdit5->setText(it->NUMESURSA);
    dxEdit6->setText(it->SERVERGATEWAY);
    dxEdit7->setText(it->TOKEN);
    dxEdit8->setText(it->SECRETKEY);
    // The remaining choices come from the same row. An ISTOKEN other than 1, even -1, selects name
    // and password, so saving without touching the choice gives 0.
    cbActiv->setChecked(it->ISACTIV);
    cbPrincipal->setChecked(it->ISPRINCIPAL);
    (it->ISTOKEN == 1 ? rbToken : rbNumeParola)->setChecked(true);
    showPanel(true);
}

admin::ConexiuneSms TForm555::fromEdits() const
{
    // Copies the fields exactly as typed, without trimming or checking; BitBtn3Click passes the
    // result to the validation.
    admin::ConexiuneSms c;
    c.id = id_;
    c.NUMEPROVIDER = dxEdit1->text();
    c.NRMOBILSMS = dxEdit2->text();
    c.UTILIZATOR = dxEdit3->text();
    c.PAROLA = dxEdit4->text();
    c.NUMESURSA = dxEdit5->text();
    c.SERVERGATEWAY = dxEdit6->text();
    c.TOKEN = dxEdit7->text();
    c.SECRETKEY = dxEdit8->text();
    c.ISACTIV = cbActiv->isChecked();
    c.ISPRINCIPAL = cbPrincipal->isChecked();
    // Gives 1 for token, 0 for name and password, and -1 when neither button is checked, so a
    // missing choice is not mistaken for 0.
    c.ISTOKEN = rbToken->isChecked() ? 1 : rbNumeParola->isChecked() ? 0 : -1;
    return c;
}

void TForm555::BitBtn3Click()
{
    // Taken once, so the values validated, named in the question and stored are the same. Each
    // early return below leaves the panel open with the typed values.
    const admin::ConexiuneSms c = fromEdits();
    const QString problem = admin::ValideazaConexiuneSms(c);
    if (!problem.isEmpty()) {
        services_.messages().eroare(admin::kTitluSetariSms, problem);
        return;
    }
    // Trimming affects only the name shown in the question; c keeps the text as typed.
    if (!services_.messages().confirma(admin::kTitluSetariSms, QStringLiteral("Sigur salvez conexiunea   ") +
                                                         c.NUMEPROVIDER.trimmed() + QStringLiteral(" in baza de date ?")))
        return;
    if (!shell::ScrieInBaza(wTrans_, services_.messages(), QString(),
                            [&] { admin::SalveazaConexiuneSms(services_.tg().dgest, wTrans_, c, noua_); }))
        return;
    // Reached only after a successful write; the reload then brings the stored connection into
    // rows_ and the grid.
    showPanel(false);
    Interogare();
}

void TForm555::BitBtn6Click()
{
    // Typed text stays in the hidden fields, but BitBtn1Click clears it and BitBtn2Click
    // overwrites it before the panel shows again.
    showPanel(false);
}

void TForm555::BitBtn4Click()
{
    const int row = cxGrid1->currentRow();
    if (row < 0 || row >= rows_.size())
        return;
    // The id identifies the connection for the delete; the row number is only a position in the
    // current rows_ and may change with the next reload.
    const int id = rows_[row].id;
    // After a failed delete the list is not reloaded, and rows_ still matches the grid.
    if (shell::ScrieInBaza(wTrans_, services_.messages(), QString(), [&] { admin::StergeConexiuneSms(services_.tg().dgest, wTrans_, id); }))
        Interogare();
}

} // namespace admin
