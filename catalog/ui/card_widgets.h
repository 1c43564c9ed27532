#pragma once
// The controls of the item card's windows, named as their window names them.

#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace catalog {

// A top-level window of its own: named, captioned, freed on close, closed by Esc.
void pregatesteFereastra(QWidget* w, const char* nume, const QString& titlu);

QPushButton* butonNumit(QWidget* parinte, const char* nume, const char* text);
QCheckBox* bifaNumita(QWidget* parinte, const char* nume, const char* text);
QLineEdit* editNumit(QWidget* parinte, const char* nume, int lungime);
// An edit with a button at its end (F1 presses it too).
QLineEdit* editCuButon(QWidget* parinte, const char* nume, std::function<void()> apasat, int lungime = 100);
QComboBox* comboNumit(QWidget* parinte, const char* nume, const QStringList& valori);
// A number with `zecimale` decimals; an empty edit reads 0.
QDoubleSpinBox* numarNumit(QWidget* parinte, const char* nume, int zecimale);

// A caption and its field at (rand, col), the field spanning `latime` columns.
void adaugaCamp(QGridLayout* g, int rand, int col, const char* eticheta, QWidget* camp, int latime = 1);
void adaugaEticheta(QGridLayout* g, int rand, int col, const QString& eticheta, QWidget* camp, const QString& numeEticheta);

// "Tip articol" before the stored item types.
QStringList TipuriArticol();

} // namespace catalog
