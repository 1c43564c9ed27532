#pragma once
// Week numbers, ISO-like date texts, digits of a text, a value as text and a
// random colour near a base colour.

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class QRandomGenerator;

namespace platform::db { class Database; class Transaction; }

namespace shell {

// Weeks run Monday to Sunday; week 1 is the (possibly partial) week holding
// 1 January.
int SaptamanaAnului(const QDate& data);

// Working days ("F" in ZILE_AN.LIBER) of the month; luna and an are the
// working context's texts ("03", "2024").
int ZileLucratoareLuna(platform::db::Database& db, platform::db::Transaction& tr, const QString& luna, const QString& an);

// The date at the start of "2024-03-05T10:00:00+02:00"; whatever follows the
// day is ignored. ConversionError when no valid date stands there.
QDate DataDinTextIso(const QString& text);
// "2024-03-05 07:04:09".
QString TextDataOra(const QDate& data, const QTime& ora);
// The decimal digits of text, in order.
QString DoarCifre(const QString& text);
// The value as text; empty for an unassigned or null value (an SQL null).
QString TextDinVariant(const QVariant& valoare);

// Colours as 0xRRGGBB (QColor accepts them as they are).
using Culoare = quint32;
// Each channel half-way between the base colour's and a random one.
Culoare CuloareAleatoare(Culoare culoare);
Culoare CuloareAleatoare(Culoare culoare, QRandomGenerator& aleator);

} // namespace shell
