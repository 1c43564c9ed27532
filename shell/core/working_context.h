#pragma once
// The working context: configuration, user, company and working month.
// One instance, created at start-up and passed by reference to whoever needs it.

#include <QString>
#include <array>

namespace shell {

// Company data copied from DATEFIRMA and neighbours when a company opens.
struct DateFirma {
    int idfirma = 0;
    QString denumire, codfiscal, comert, judetul, cont, banca, localitatea, adresa;
    qint64 capitals = 0;
    QString codcaen, locbanca, atribut, administrator;
    int centrudecontare = 0;
    bool isplatitor = false;
    QString telefon, fax, mobil, www, dirgeneral, direconomic, dirtehnic, dircom, dirprod, email;
    int cf = 0;
    QString rj;
    int rn = 0, ra = 0;
    QString cont1, banca1, cont2, banca2, cont3, banca3, cont4, banca4, cont5, banca5, cont6, banca6;
    QString ORGANIZATIE, DOMENIU, IPSERVER, SENDER;
    int PORT = 0;
    bool ExistaEmail = false;
    QString NUMECAS, PRENUMECAS, FUNCTIACAS, PunctLucru, CODFNUASS;
    QString bl;
    bool tvaincasare = false;
    QString CheieApi;
    int idcontneincluse = 0;
    QString DenumireFirma;
    int IDCONTDIRECTE = 0, IDCONTLOHN = 0;
    QString nameemag, contactemag, telefonemag, locemag, stremag, codpostal, CODJUDET;
    int idlocalitateemag = 0;
    QString adminspecial;
    QString CodFiscalCu00;
};

struct ConstanteSMS {
    QString Utilizator;
    QString Parola;
    QString ServerGateway;
    bool Activ = false;
    QString TipAutentificare;
};

// The company's outgoing-mail account (first row of EMAILNEW), loaded by
// CitesteConstanteEmail when the main window shows.
struct ConstanteEmail {
    enum class TipTls { Automatic, Explicit, Implicit, None };
    QString Sender;     // the sender address and the account's user name
    int Port = 0;
    QString Server;
    QString Parola;
    TipTls ModTls = TipTls::None;
    QString NumeGazda = QStringLiteral("localhost");
    bool UseSasl = false;
    bool StartTls = false;
    bool Activ = false;
};

struct WorkingContext {
    // configuration
    QString CaleIni, FolderIni;
    QString CaleJsonXMLFile, CaleDBServer, CaleUpdateKorvane, CaleDocumente, CaleDocEmag, CaleEmagURL,
        CaleSaveConfig;
    QString CaleBazaUseri;
    int IdFirma = 0;
    QString UltimulUtilizator;
    bool AccesWeb = false;
    bool MailOutlook = false;
    QString VerificaUpdate;
    bool VerificaUpdateActiv = false;
    QString PathMsPaint;

    // user
    bool Autentificat = false;
    int IdUtilizator = -1;
    QString NumeUtilizator, NumePrenumeUtilizator, EmailUtilizator;
    int IdSalariatUtilizator = 0;
    QString SalariatUtilizator;
    QString NumeCalculator;

    // company and month
    QString DenumireFirma, FolderFirma, CaleBazaFirma, CaleBazaDocumente;
    QString LunaCurenta, AnulCurent, LunaStr;
    int IdLunaCurenta = 0;
    bool LunaInchisa = false, SalarizareInchisa = false, EstePrimaLuna = false;
    double CotaTVALuna = 0.0;
    // the main window's "Curs valutar  BNR alterat cu": every rate read is raised by the percentage
    bool CursBnrAlterat = false;
    double ProcentCursAlterat = 0.0;
    DateFirma DataFirma;
    ConstanteSMS ConstanteSms;
    ConstanteEmail ConstanteMail;

    // company settings read when the company opens
    int NrCoduriBare = 44;
    int CuloareAntetTabel = 15395562;   // main window's table-header colour
    bool TrasabilitateUIC = false;
    QString FontAntet;
    QString AtributArticol1, AtributArticol2, AtributArticol3, AtributArticol4;
    QString Specificatii1, Specificatii2, Specificatii3;
    QString Particularizare;

    bool firmaDeschisa() const { return !CaleBazaFirma.isEmpty() && !LunaCurenta.isEmpty(); }
    // Suffix of the working month's tables: "MM" + "YYYY".
    QString sufixLuna() const { return LunaCurenta + AnulCurent; }
};

// Month codes and names, index 0 = January.
extern const std::array<QString, 12> LuniCod;
extern const std::array<QString, 12> LuniNume;

} // namespace shell
