/*
 * Supplies the fixed choices of the partner screens and composes the SAF-T partner code from one
 * of them. Each list is built on its first call and handed out by reference to the same object
 * afterwards. Positions carry meaning: several are stored in the database or matched to an enum,
 * so inserting or reordering entries changes what existing numbers stand for. The SAF-T code is
 * cut from the list's own text, which ties the wording to the stored codes.
 */
#include "catalog/partner_lists.h"

namespace catalog {

// Not interchangeable with partnerD394RegisterTypes, which has one more entry: index 4 is "Altele"
// here and "Persoane fizice" there.
const QStringList& partnerD394Types()
{
    static const QStringList l{QStringLiteral("Inregistrate in scopuri de TVA in Romania"),
                               QStringLiteral("Neinregistrate in scopuri de TVA in Romania"),
                               QStringLiteral("Persoane impozabile stabilite in UE"),
                               QStringLiteral("Persoane impozabile nestabilite in UE"), QStringLiteral("Altele")};
    return l;
}

const QStringList& partnerSaftTypes()
{
    // Each entry must end in its two-digit code, because saftTypeCode reads the last two
    // characters. Position and code part ways after 06: position 7 is 09, 8 is 10 and 9 is 11.
    static const QStringList l{QStringLiteral("Soc.inreg.in RO 00"),
                               QStringLiteral("Soc.inreg.in UE cu TVA 01"),
                               QStringLiteral("Soc.inreg. non UE cu TVA 02"),
                               QStringLiteral("Pers.fiz.in RO cu CNP sau NIF 03"),
                               QStringLiteral("Pers.fiz.in RO fara CNP (online) 04"),
                               QStringLiteral("Soc.inreg.in UE fara TVA 05"),
                               QStringLiteral("Soc.inreg. non UE fara TVA 06"),
                               QStringLiteral("Pers.fiz.nerezidenta in RO 09"),
                               QStringLiteral("Soc.bancara.ptr.soc.com.nerezidente 10"),
                               QStringLiteral("Soc.bancara.ptr.pers.fiz.nerezidente 11")};
    return l;
}

QString saftTypeCode(int tipPartSaft)
{
    // Keeps at() within range: -1 for no category, or 10 and above, gives empty text.
    if (tipPartSaft < 0 || tipPartSaft >= partnerSaftTypes().size())
        return {};
    return partnerSaftTypes().at(tipPartSaft).right(2);
}

QString CodPartenerSaft(int tipPartSaft, const QString& atribut, const QString& codFiscal)
{
    const QString cod = saftTypeCode(tipPartSaft);
    // Without a category there is no code at all, rather than a bare fiscal code.
    if (cod.isEmpty())
        return {};
    // Type 1 with attribute "DE" and fiscal code "123" gives "01DE123"; type 0 ignores the
    // attribute and gives "00123". saftCategoryUpdate builds the same code in SQL, so the two must
    // change together.
    return cod + (tipPartSaft == 1 || tipPartSaft == 2 ? atribut : QString()) + codFiscal;
}

const QStringList& paymentInstruments()
{
    static const QStringList l{QStringLiteral("Bilet la ordin"), QStringLiteral("Cec"), QStringLiteral("Ordin de plata"),
                               QStringLiteral("Din caserie"), QStringLiteral("Compensare")};
    return l;
}

const QStringList& deliveryConditions()
{
    // deliveryConditionsUpdate stores both the position and the text of an entry, so a reworded
    // entry no longer matches the text in rows already saved.
    static const QStringList l{QStringLiteral("Plata in avans"), QStringLiteral("Plata la livrare"),
                               QStringLiteral("Plata la termen cu limita"), QStringLiteral("Plata la termen fara limita"),
                               QStringLiteral("Livrari conform contract")};
    return l;
}

const QStringList& partnerCategories()
{
    static const QStringList l{QStringLiteral("Furnizor"), QStringLiteral("Client"), QStringLiteral("Furnizor/Client"),
                               QStringLiteral("Salariat"), QStringLiteral("Pacient"), QStringLiteral("Gestiune"),
                               QStringLiteral("Altele")};
    return l;
}

const QStringList& countries()
{
    // The text is split at each comma, so a name cannot contain one, and a space after a comma
    // would become part of the next name.
    static const QStringList l = QStringLiteral(
        "Albania,Andorra,Armenia,Anglia,Australia,Austria,Azerbaijan,Belarus,Belgium,Brazil,Bulgaria,Chile,China,"
        "Colombia,Costa Rica,Croatia,Cuba,Cipru,Cehia,Danemarca,Elvetia,Egipt,Estonia,Finlanda,Franta,Gabon,Georgia,"
        "Germania,Ghana,Grecia,Grenada,Guatemala,Ungaria,Islanda,India,Indonesia,Iran,Iraq,Irlanda,Israel,Italia,"
        "Japania,Kazakhstan,Kosovo,Kuwait,Kyrgyzstan,Lituania,Liban,Liberia,Libia,Liechtenstein,Luxembourg,Macedonia,"
        "Malaysia,Malta,Mexico,Moldova,Monaco,Mongolia,Montenegro,Moroc,Olanda,Norvegia,Polonia,Portugalia,Qatar,"
        "Romania,Rusia,San Marino,Serbia,Singapore,Slovacia,Slovenia,Spania,SUA,Suedia,Taiwan,Tajikistan,Tunisia,"
        "Turcia,Turkmenistan,Ucraina,United Arab Emirates,Uzbekistan,Venezuela").split(u',');
    return l;
}

const QStringList& partnerSearchOptions()
{
    // The order must follow PartnerSearch, since the listing casts the chosen number to that enum:
    // index 5 is the bank account search.
    static const QStringList l{QStringLiteral("Denumire"), QStringLiteral("Cod fiscal"), QStringLiteral("Localitatea"),
                               QStringLiteral("Judetul"), QStringLiteral("Adresa"), QStringLiteral("Nr. cont la banca")};
    return l;
}

} // namespace catalog
