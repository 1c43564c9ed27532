#pragma once
// Small file and text routines of the outgoing exchanges: a text saved to a
// file, Base64 and the time stamp of generated file names.

#include <QDateTime>
#include <QString>

namespace shell {

// Creates the file (an existing one is emptied) and writes the text's UTF-8
// bytes, nothing else. std::runtime_error when the file cannot be written.
void SalveazaTextInFisier(const QString& Fisier, const QString& Text);

// Base64 (RFC 4648, standard alphabet, "=" padding) of the text's UTF-8 bytes,
// and back.
void CodificareBase64(const QString& Sursa, QString& Rezultat);
void DecodificareBase64(const QString& Sursa, QString& Rezultat);

// "_" + ddMMyyyy + "_" + HHmmss of `acum` (now when invalid): "_05032024_070409".
void MarcaTimpFisier(QString& Rezultat, const QDateTime& acum = {});

} // namespace shell
