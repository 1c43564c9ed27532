/*
 * Creates the named controls and caption-and-field pairs from which the windows are built. The
 * factories give a control its parent, which owns it under Qt's rules, and an object name by which
 * it can be looked up; editCuButon builds on editNumit. The two layout helpers put a right-aligned
 * label beside its field. Captions passed as char pointers are read as UTF-8, object names passed
 * that way as Latin-1.
 */
#include "catalog/ui/card_widgets.h"

#include "platform/ui/window_keys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace catalog {

// The window must be created with new, since closing it deletes it; pointers to it must not be
// used afterwards.
void pregatesteFereastra(QWidget* w, const char* nume, const QString& titlu)
{
    w->setObjectName(QLatin1String(nume));
    w->setWindowTitle(titlu);
    w->setAttribute(Qt::WA_DeleteOnClose);
    platform::ui::closeOnEscape(w);
}

QPushButton* butonNumit(QWidget* parinte, const char* nume, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parinte);
    b->setObjectName(QLatin1String(nume));
    // Inside a QDialog a push button is auto-default, and Enter could press it while another field
    // has the focus.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* bifaNumita(QWidget* parinte, const char* nume, const char* text)
{
    auto* b = new QCheckBox(QString::fromUtf8(text), parinte);
    b->setObjectName(QLatin1String(nume));
    return b;
}

QLineEdit* editNumit(QWidget* parinte, const char* nume, int lungime)
{
    auto* e = new QLineEdit(parinte);
    e->setObjectName(QLatin1String(nume));
    e->setMaxLength(lungime);
    return e;
}

QLineEdit* editCuButon(QWidget* parinte, const char* nume, std::function<void()> apasat, int lungime)
{
    QLineEdit* e = editNumit(parinte, nume, lungime);
    QAction* a = e->addAction(e->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    // An edit named "cod" gets an action named "codButon".
    a->setObjectName(QLatin1String(nume) + QStringLiteral("Buton"));
    QObject::connect(a, &QAction::triggered, e, [apasat] { apasat(); });
    // WidgetShortcut limits F1 to the moment this edit has the focus, so several such edits in one
    // window do not compete for the key.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), e, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(f1, &QShortcut::activated, e, [apasat] { apasat(); });
    return e;
}

QComboBox* comboNumit(QWidget* parinte, const char* nume, const QStringList& valori)
{
    auto* c = new QComboBox(parinte);
    c->setObjectName(QLatin1String(nume));
    c->addItems(valori);
    return c;
}

QDoubleSpinBox* numarNumit(QWidget* parinte, const char* nume, int zecimale)
{
    auto* n = new QDoubleSpinBox(parinte);
    n->setObjectName(QLatin1String(nume));
    n->setDecimals(zecimale);
    // A QDoubleSpinBox starts with the range 0 to 99.99 and clamps values to it, so negative or
    // larger numbers need this wider range.
    n->setRange(-1e12, 1e12);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setGroupSeparatorShown(true);
    n->setMinimumWidth(90);
    return n;
}

void adaugaCamp(QGridLayout* g, int rand, int col, const char* eticheta, QWidget* camp, int latime)
{
    // The label has no parent yet; it gets one from the layout, so g must end up installed on a
    // widget.
    auto* l = new QLabel(QString::fromUtf8(eticheta));
    g->addWidget(l, rand, col, Qt::AlignRight);
    g->addWidget(camp, rand, col + 1, 1, latime);
}

void adaugaEticheta(QGridLayout* g, int rand, int col, const QString& eticheta, QWidget* camp, const QString& numeEticheta)
{
    auto* l = new QLabel(eticheta);
    l->setObjectName(numeEticheta);
    g->addWidget(l, rand, col, Qt::AlignRight);
    g->addWidget(camp, rand, col + 1);
}

QStringList TipuriArticol()
{
    return {QStringLiteral("Fara tip"), QStringLiteral("Materii prime"), QStringLiteral("Semifabricate"),
            QStringLiteral("Produse finite"), QStringLiteral("Marfuri de vanzare"), QStringLiteral("Consumabile"),
            QStringLiteral("Servicii"), QStringLiteral("Lucrari"), QStringLiteral("Articole nestocabile"),
            QStringLiteral("Obiecte de inventar"), QStringLiteral("Mijloace fixe"), QStringLiteral("Altele")};
}

} // namespace catalog
