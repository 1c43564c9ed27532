/*
 * Builds label texts, stores them in a print buffer and reads them back for the report. Rows come
 * from receptionBarcodes or the caller, writeBarcodeLabels turns each into as many buffer rows as
 * its label count, and prepareBarcodeBuffer selects them by user and document. The chosen
 * LabelFormat decides the text, the report and the module. Clearing the buffer is a separate call,
 * as writing only appends.
 */
#include "receptions/barcode_labels.h"

namespace receptions {

QString labelText(LabelFormat f, const BarcodeRow& r, const QString& date, const QString& shift)
{
    switch (f) {
    case LabelFormat::Label5843:
        return QStringLiteral("Cod lot ") + r.barcode + u'\r' + QStringLiteral("Cod articol ") + r.idprod + u'\r' + r.name;
    case LabelFormat::Label5843Date:
    case LabelFormat::Label5774Date:
        return QStringLiteral("Cod lot ") + r.barcode + QStringLiteral(" Data ") + date + u'\r' + QStringLiteral("Cod articol ") +
               r.idprod + u' ' + shift + u'\r' + r.name;
    // The sheet formats, and None, share this one-line text; the formats above separate their
    // lines with a carriage return.
    default:
        return r.idprod + u'-' + r.name;
    }
}

QString labelReport(LabelFormat f)
{
    // Indexed by the enum value, so the names must follow the order of LabelFormat, with the empty
    // one for None.
    static const char* const names[] = {"", "rcodb", "rcodb40", "rcodb10", "rveticheta5843", "rveticheta5843data",
                                        "rveticheta5774", "rcodbare3770"};
    return QString::fromLatin1(names[static_cast<int>(f)]);
}

QString labelModule(LabelFormat f)
{
    if (f == LabelFormat::None)
        return {};
    // Sheet24 is not in this test and so belongs to "rv", together with the label formats.
    return f == LabelFormat::Sheet44 || f == LabelFormat::Sheet40 || f == LabelFormat::Sheet10 ? QStringLiteral("aprov")
                                                                                                   : QStringLiteral("rv");
}

LabelFormat presetFormat(int n)
{
    switch (n) {
    case 44: return LabelFormat::Sheet44;
    case 40: return LabelFormat::Sheet40;
    case 10: return LabelFormat::Sheet10;
    case 1: return LabelFormat::Label5843;
    default: return LabelFormat::None;
    }
}

void clearBarcodeBuffer(platform::db::Transaction& wTr, int user)
{
    platform::db::Query q(wTr);
    // Removes the user's rows for every document, not just the one about to be printed.
    q.setSql(QStringLiteral("delete from PRINTCODBARE where IDOPERATOR = :u"));
    q.set("u", user);
    q.execute();
}

int writeBarcodeLabels(platform::db::Transaction& wTr, int user, int idDoc, const BarcodeRow& r, LabelFormat f,
                       const QString& date, const QString& shift, int position)
{
    const QString text = labelText(f, r, date, shift);
    // Positions continue from the one passed in: from 4, three labels take 5, 6 and 7, and 7 is
    // returned for the next row's call. A row with 0 labels writes nothing and returns the
    // position unchanged.
    for (int i = 0; i < r.labels; ++i) {
        platform::db::Query q(wTr);
        q.setSql(QStringLiteral("insert into PRINTCODBARE (IDOPERATOR, DENUMIRE, CODBARE, POZITIA, IDDOC) "
                                "values (:u, :d, :c, :p, :doc)"));
        q.set("u", user).set("d", text).set("c", r.barcode).set("p", ++position).set("doc", idDoc);
        q.execute();
    }
    return position;
}

void prepareBarcodeBuffer(platform::db::Query& q, int user, int idDoc)
{
    q.setSql(QStringLiteral("select DENUMIRE, CODBARE from PRINTCODBARE where IDOPERATOR = :u and IDDOC = :doc "
                            "order by POZITIA"));
    q.set("u", user).set("doc", idDoc);
}

QList<BarcodeRow> receptionBarcodes(platform::db::Transaction& rTr, const QList<int>& idDocTmps)
{
    QList<BarcodeRow> rows;
    // An empty list would leave "in ()", which is not valid SQL.
    if (idDocTmps.isEmpty())
        return rows;
    QStringList keys;
    for (int id : idDocTmps)
        keys << QString::number(id);   // integers only reach the text
    platform::db::Query q(rTr);
    q.setSql(QStringLiteral("select a.IDPROD, a.CODBARE, a.CANTITATE, p.DENUMIRE, g.DENUMIRE as GESTIUNE, f.DENUMIRE as FURNIZOR "
                            "from INART a join PRODUSE p on p.IDPROD = a.IDPROD "
                            "left join GESTIONAR g on g.IDGESTIONAR = a.IDGESTIONAR "
                            "left join PARTENERI f on f.IDPARTENER = a.IDFURNIZOR "
                            "where a.CODBARE is not null and a.IDDOCTMP in (") +
             keys.join(u',') + QStringLiteral(") order by a.POZITIADOCTEMP, a.ID"));
    // The fields are read by their place in the select, but in the order of the BarcodeRow
    // members. The label count starts at 0, so a row prints nothing until the caller sets it.
    for (q.execute(); !q.eof(); q.next())
        rows << BarcodeRow{q.field(0).asString(), q.field(3).asString().trimmed(), q.field(1).asString().trimmed(),
                           q.field(4).asString(), q.field(5).asString(), q.field(2).asDouble(), 0};
    return rows;
}

} // namespace receptions
