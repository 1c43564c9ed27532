#pragma once
// A quantitative reception as the window hands it to the save: the header
// fields as typed, the window's state and the lines in the order entered.

#include "receptions/reception_line.h"

#include <QDate>
#include <QList>
#include <QString>

namespace receptions {

// "Tip document", in the order of the list.
inline const QStringList& documentKinds()
{
    static const QStringList k{QStringLiteral("Factura"), QStringLiteral("Aviz de insotire"),
                               QStringLiteral("Alt document"), QStringLiteral("Marfuri extra-bilantiere")};
    return k;
}

struct ReceptionHeader {
    int mode = 1;                 // 1 new, 2 modification
    int idDocTmp = 0;             // INDOCTMP key; 0 until a new reception is stored
    QString idTemporar;           // the window's work-row key
    int idFurnizor = 0, idGestionar = 0, idContract = 0, idInventar = 0;
    int idJustificare = 0, idJurnContSimplu = 0;
    bool ajustareStoc = false, nirAutomat = false, blocat = false, restrictie = false;

    QString nrDocument, dinData, nrNir, dataReceptiei;   // as typed
    QString observatii, tipDocument = QStringLiteral("Factura"), incadrare;
    double cursValutar = 1;
    QString furnizor, gestiune;   // names as shown
    QString delegat, ci, mijlocTransport, nrAuto;
    QString comisie[4], gestionari[3];
    bool notaContabila = false, justificare = false, rezervare = false, notificare = true;
};

struct Reception {
    ReceptionHeader header;
    QList<ReceptionLine> lines;
};

// The lots' TIPDOCTMP and TIPDOCSIRTMP for the header's "Tip document".
int documentKindCode(const QString& kind);
QString documentKindText(const QString& kind);

// A date typed in the short format (dd.MM.yyyy) or ISO; invalid when empty.
QDate typedDate(const QString& text);

} // namespace receptions
