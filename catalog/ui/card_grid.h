#pragma once
// An editable list of the item card: columns by name, hidden id columns beside
// the names they belong to, rows that live only in the window until the save.

#include <QStringList>
#include <QTableWidget>
#include <QVariant>

namespace catalog {

struct ColoanaGrila {
    QString nume, titlu;
    bool ascunsa = false, doarCitire = false;
    QVariant implicit;   // the value of a new row
};

class GrilaFisa : public QTableWidget {
    Q_OBJECT
public:
    GrilaFisa(const QString& nume, QList<ColoanaGrila> coloane, QWidget* parent = nullptr);

    int coloana(const QString& nume) const;
    QVariant valoare(int rand, const QString& coloana) const;
    QString text(int rand, const QString& coloana) const { return valoare(rand, coloana).toString(); }
    void seteaza(int rand, const QString& coloana, const QVariant& v);
    // A row with every column's default; its index.
    int adaugaRand();
    int randCurent() const;
    // The selected rows in ascending order (none when nothing is selected).
    QList<int> randuriSelectate() const;
    void stergeRanduri(const QList<int>& randuri);
    void goleste() { setRowCount(0); }
    // Runs `f` without the change signal (values written by the window itself).
    template <typename F>
    void faraSemnal(F&& f)
    {
        const bool vechi = blockSignals(true);
        f();
        blockSignals(vechi);
    }
    void potrivesteColoane();

signals:
    // A cell the user accepted, with the value it held before.
    void celulaAcceptata(int rand, const QString& coloana, const QVariant& inainte);

private:
    QList<ColoanaGrila> coloane_;
    QVariant inainte_;
};

} // namespace catalog
