/*
 * Describes the columns of the register's grids as plain lists that the window hands to its grids
 * when it builds them. Three small builders set the shared defaults: one for visible columns, one
 * for columns that start hidden, and one for money columns with a sum. Field names are the link to
 * the data, since the window reads some values back by the same names. The functions hold no
 * state, and each call returns a fresh list.
 */
#include "catalog/ui/partner_register_columns.h"

namespace catalog {

namespace {

using platform::ui::GridColumn;
using platform::ui::ValueKind;

// The field name is read as Latin-1 and the caption as UTF-8, so only captions may contain letters
// outside Latin-1. With the defaults, a call with just a field and a caption gives a text column
// 110 wide.
GridColumn shown(const char* field, const char* caption, ValueKind kind = ValueKind::Text, int width = 110)
{
    return GridColumn(QLatin1String(field), QString::fromUtf8(caption), kind, width);
}

// Goes through shown() so that hidden columns keep the same defaults; changing a default there
// changes both kinds.
GridColumn offered(const char* field, const char* caption, ValueKind kind = ValueKind::Text, int width = 110)
{
    return shown(field, caption, kind, width).hidden();
}

// The same format is passed for the cells and for the sum, so a total reads like the values above
// it. Use it only for fields that make sense added up over rows.
GridColumn amount(const char* field, const char* caption)
{
    return shown(field, caption, ValueKind::Number, 120).formatted(QStringLiteral(",0.00")).sum(QStringLiteral(",0.00"));
}

} // namespace

// The register window reads IDPARTENER, CODFISC, DENUMIRE and OBSERVATII from this grid by name,
// for its details, deletion and notes, so renaming one of them here means checking those reads
// too. LIMITACREDIT has the money format but is not built with amount(), so credit limits are not
// totalled across partners. The row count sits on DENUMIRE.
QVector<GridColumn> partnerColumns()
{
    return {
        shown("ISCOMENTARIU", "Atn.", ValueKind::Text, 40),
        shown("IDPARTENER", "Cod unic", ValueKind::Integer, 70),
        shown("CODFISC", "Cod unic de inregistrare", ValueKind::Text, 120),
        shown("ATRIBUT", "Atribut", ValueKind::Text, 60),
        shown("DENUMIRE", "Denumire partener", ValueKind::Text, 240).count(QStringLiteral("#")),
        shown("LOCALITATEA", "Localitatea"),
        shown("JUDET", "Judetul"),
        shown("REGISTRUCOMERTULUI", "Nr. reg. comertului"),
        shown("ADRESA", "Adresa", ValueKind::Text, 200),
        shown("ADRESAEMAIL", "Adresa email", ValueKind::Text, 140),
        shown("MOBIL", "Telefon mobil"),
        shown("CONDITIIPLATA", "Conditii de livrare", ValueKind::Text, 130),
        shown("LIMITACREDIT", "Limita creditare", ValueKind::Number, 100).formatted(QStringLiteral(",0.00")),
        shown("CODSAFT", "Cod SAF-T"),
        shown("TIPPARTSAFT", "Tip partener SAF-T", ValueKind::Integer, 110),
        offered("TVA", "Platitor TVA"),
        offered("TVALAINCASARE", "Partener cu tva la incasare", ValueKind::Boolean),
        GridColumn(QStringLiteral("TVASPLIT"), QStringLiteral("Split TVA"), ValueKind::Integer).hidden(false),
        offered("TIPPARTSIR", "Tip partener Declaratia 394"),
        offered("DEN394", "Denumire partener D394"),
        offered("CODJUDET", "Cod judet"),
        offered("CODJUDETROM", "Cod judet simbol"),
        offered("TARA", "Tara"),
        offered("CODTARA", "Cod tara"),
        offered("CODPOSTAL", "Cod postal"),
        offered("TELFIX", "Telefon fix"),
        offered("FAX", "Fax"),
        offered("ADRESAWEB", "Adresa web"),
        offered("SMSPHONE", "Notificare SMS"),
        offered("CODBAREPARTENER", "Cod bare partener"),
        offered("TIPPARTENER", "Tip partener"),
        offered("INCADRARE", "Incadrare"),
        offered("PERSFIZICA", "Persoana fizica", ValueKind::Boolean),
        offered("ISEXTERN", "Partener extern"),
        offered("CODBUN", "Cod fiscal valid"),
        offered("NRZILEPLATA", "Termen de plata", ValueKind::Integer),
        offered("NRZILEINCASARE", "Termen de incasare", ValueKind::Integer),
        offered("NRZILEPENALITATI", "Nr. zile penalitati  contractuale", ValueKind::Integer),
        offered("PROCENTPENCONTRACT", "Procent penalitati contractuale", ValueKind::Number),
        offered("PROCENTPENDEFAULT", "Procent penalitati necontractuale", ValueKind::Number),
        offered("SABLON", "Sablon dobanda legala"),
        offered("INSTRUMENTPLATA", "Instrument de plata"),
        offered("CASHFLOW", "Exclus din cash flow"),
        offered("DISCOUNT", "Discount general acordat", ValueKind::Number),
        offered("CONTBANCAR", "Contul bancar pentru incasare pe facturi emise"),
        offered("BANCA", "Banca"),
        offered("IMPOZITPROFIT", "Impozit profit"),
        offered("IMPOZITMICRO", "Impozit micro"),
        offered("DATAPLATITORTVA", "Data platitor TVA"),
        offered("STARESOCIETATE", "Stare societate"),
        offered("RADIATA", "Radiata", ValueKind::Boolean),
        offered("OPERATOR", "Operator"),
        offered("DATA", "Data op.", ValueKind::Date),
        offered("ORA", "Ora op.", ValueKind::Time),
        GridColumn(QStringLiteral("OBSERVATII"), QStringLiteral("OBSERVATII")).hidden(false),
    };
}

// The window also reads ID and IDPART from the rows of this grid, to find out whose account is in
// view. They have no column here, so the user does not see them. The count sits on the account
// number.
QVector<GridColumn> bankAccountColumns()
{
    return {shown("NRCONT", "Cont bancar", ValueKind::Text, 200).count(QStringLiteral("#")),
            shown("SWIFT", "Cod SWIFT"),
            shown("BANCA", "Banca", ValueKind::Text, 160),
            shown("AGENTIA", "Agentia"),
            shown("LOCALITATEA", "Localitatea"),
            shown("JUDETUL", "Judetul / Tara"),
            shown("OBS", "Observatii", ValueKind::Text, 160),
            shown("BLOCAT", "Cont blocat", ValueKind::Boolean, 80)};
}

// POZITIA is declared as an integer, unlike the other fields, which are all text.
QVector<GridColumn> contactPersonColumns()
{
    return {shown("POZITIA", "Pozitia", ValueKind::Integer, 60), shown("PERSCONTACT", "Persoana de contact", ValueKind::Text, 180),
            shown("FUNCTIA", "Functia"), shown("TELEFON", "Telefon"), shown("ADRESAEMAIL", "Adresa de e-mail", ValueKind::Text, 160),
            shown("ROL", "Rol")};
}

// ADRESA and ADRESALIV are separate fields: the first is the address of the branch, the second the
// delivery address, which gets the wider column.
QVector<GridColumn> branchColumns()
{
    return {shown("SEDIU", "Denumire sediu", ValueKind::Text, 150), shown("ADRESA", "Adresa", ValueKind::Text, 180),
            shown("TARA", "Tara"), shown("LOCALITATEA", "Localitatea"), shown("JUDETUL", "Judetul"),
            shown("CODPOSTAL", "Cod postal"), shown("TELEFON", "Telefon"), shown("PERSCONTACT", "Persoana de contact", ValueKind::Text, 150),
            shown("ADRESALIV", "Adresa de livrare", ValueKind::Text, 220)};
}

// After the account name come six pairs of amounts, debit first and credit second, with field
// names ending in D and C. Each is built with amount() and so has its own sum; for example SOLDID
// and SOLDIC are totalled separately and never netted. Keep the two halves of a pair next to each
// other when adding columns.
QVector<GridColumn> balanceRowColumns()
{
    return {shown("DENCONT", "Cont contabil"),
            amount("SOLDID", "Sold initial debitor"),
            amount("SOLDIC", "Sold initial creditor"),
            amount("RULAJPD", "Rulaj precedent debitor"),
            amount("RULAJPC", "Rulaj precedent creditor"),
            amount("RULAJCD", "Rulaj curent debitor"),
            amount("RULAJCC", "Rulaj curent creditor"),
            amount("TOTRULD", "Total rulaj debitor"),
            amount("TOTRULC", "Total rulaj creditor"),
            amount("TOTSUMED", "Total sume debitoare"),
            amount("TOTSUMEC", "Total sume creditoare"),
            amount("SOLDFD", "Sold final debitor"),
            amount("SOLDFC", "Sold final creditor")};
}

// The count is asked for without a format, so GridColumn's default applies, unlike the lists that
// pass "#". SUMA is the one column here with a sum.
QVector<GridColumn> alertColumns()
{
    return {shown("DENAPLICATIE", "Se aplica la ", ValueKind::Text, 140).count(),
            shown("ATENTIONARE", "Atentionare", ValueKind::Text, 320),
            shown("OPERATOR", "Operator"),
            shown("DATAOP", "Data operarii", ValueKind::Date, 90),
            shown("ORAOP", "Ora op.", ValueKind::Time, 70),
            shown("ATENTIONAREACTIVA", "Atentionare activa", ValueKind::Boolean, 110),
            shown("ISRESTRICTIE", "Restrictie", ValueKind::Boolean, 80),
            amount("SUMA", "Suma")};
}

// The percent format has no sum, because discounts of different articles do not add up to anything
// meaningful.
QVector<GridColumn> discountColumns()
{
    return {shown("IDPROD", "Cod articol", ValueKind::Text, 120), shown("DENUMIRE", "Denumire articol", ValueKind::Text, 260),
            shown("DISCOUNT", "Discount", ValueKind::Number, 90).formatted(QStringLiteral(",0.00 %"))};
}

// The date and the time of the operation are two fields with their own kinds, so each is shown in
// its own format. The count sits on the file name.
QVector<GridColumn> partnerFileColumns()
{
    return {shown("NUMEFISIER", "Nume fisier", ValueKind::Text, 220).count(), shown("EXTENSIE", "Extensie", ValueKind::Text, 70),
            shown("OBS", "Observatii", ValueKind::Text, 200), shown("OPERATOR", "Operator"),
            shown("DATAOP", "Data op.", ValueKind::Date, 90), shown("ORAOP", "Ora op.", ValueKind::Time, 70)};
}

// Only the account name gets a column; whatever else the rows hold stays out of the user's sight.
QVector<GridColumn> statementAccountColumns()
{
    return {shown("DENCONT", "Cont contabil", ValueKind::Text, 160)};
}

// The count on PARTENER tells how many partners are listed, whatever their status is.
QVector<GridColumn> smsStatusColumns()
{
    return {shown("PARTENER", "Partener", ValueKind::Text, 200).count(), shown("STATUS", "Status SMS", ValueKind::Text, 100)};
}

} // namespace catalog
