/*
 * Holds the wording shared by the code that writes and reports receptions; some texts are stored
 * in rows, others appear only in messages.
 */
#pragma once
// The fixed texts an accounting reception writes and shows.

#include <QString>

namespace receptions::texte {

inline const QString kTipDocJurnal = QStringLiteral("IF");
inline const QString kTipDocSir = QStringLiteral("Receptie furnizori");
inline const QString kTipDocStoc = QStringLiteral("Factura fiscala");
inline const QString kPlataPrinCasa = QStringLiteral("Plata prin casa");
inline const QString kTipDocPlataJurnal = QStringLiteral("CS");
inline const QString kFelPlata = QStringLiteral("Plata");
inline const QString kIntrariFurnizori = QStringLiteral("Intrari de la furnizori");
// Stored as the document type of the management journal rows, so a changed wording would set new
// rows apart from those already written.
inline const QString kReceptieGestiune = QStringLiteral("Receptie gestiune");
inline const QString kModul = QStringLiteral("Receptii contabile");
inline const QString kCumparari = QStringLiteral("Cumparari");
inline const QString kPlatit = QStringLiteral("Platit");

// Title of the refusals and database errors raised during the save.
inline const QString kTitluIntrari = QStringLiteral("Intrari");
inline const QString kReceptieIntrari = QStringLiteral("Receptie intrari");
inline const QString kPartenerInexistent = QStringLiteral("Partenerul introdus nu exista");
inline const QString kTitluKorvane = QStringLiteral("Korvane");
// Shown when EfectuareNotaContabilaPeLinie returns false, before anything is written.
inline const QString kFaraNota =
    QStringLiteral("Nu pot efectua nota contabila . Nu gasesc un sablon sau sablonul este incorect !!! ");

// The array takes its size from the list, so an entry can be added without changing a count.
inline const QString kTipuriDocument[] = {
    QStringLiteral("Factura normala"), QStringLiteral("Bon fiscal"), QStringLiteral("Factura simplificata"),
    QStringLiteral("Borderou achizitii"), QStringLiteral("File carnete de comercializare"), QStringLiteral("Contracte"),
    QStringLiteral("Alte documente"), QStringLiteral("Aviz de insotire"),
};

} // namespace receptions::texte
