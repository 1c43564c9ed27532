/*
 * Holds the names of the document layouts and runs them with parameters given by the caller. Both
 * ways of running obtain the report through Raport, copy Parametri into its layout and only then
 * produce pages, so the values must be in place before the call. One returns the generated
 * document, the other writes a PDF file.
 */
#include "shell/reports/report_rv.h"

namespace shell {

namespace {

// A name listed here may still lack a layout; Raport then raises ReportError. Names are compared
// with case, so "rInvoice" and "rinvoice" differ. rstatplata and rcomcomplex also exist in Trsal
// and Tr, and the instance name "rv" tells them apart.
QStringList rapoarteProiect()
{
    // the document layouts of the later subsystems; each brings its own layout file
    return {
        "rfluturas", "rcomanda", "rtehnologie", "OpBrdNou", "rcomterti", "bonconsum", "rnir", "rCererePret",
        "revalfurn", "revalfurnart", "rcentraliz", "OrdPl", "bonpredare", "bonmiscfix", "rFisaMijFix",
        "rAnexaTichete", "rAnexa1", "rPVReceptie", "rdispozitie", "Dec205", "rFisaUrm", "rnirobv", "RegCasaVal",
        "rEvalTransport", "bonconsumcent", "bondezmembrare", "rBonDeclasare", "rJustificare", "rFisaAprov",
        "rJustServ", "rAvizEng", "rComandaConfirmare", "rInvoice", "rBoncasare", "rCalculatiiMatSumar",
        "rlistapart", "rgajmifix", "rsecmifix", "rextras", "rordonantare", "rbilet", "rfluturas1", "rinvoice2",
        "rpack", "rfluturasAvans", "rcomterti1", "rjurncumEU", "rcomterti2", "raviz", "rvcodlot", "rcodbare40",
        "raviz3", "raviz2", "rcomin", "rcomcomplex", "rmfamort", "rinvoice1", "raviz1", "EtichetaPachet",
        "rnirjust", "rfisaanaliza", "rjurncumtot", "rjurncumtotRO", "rSumarTrasabilitate", "rDeclaratie",
        "RegCasa", "rinvoice3", "rEtichetaPredef", "rcererepretfurn", "rseriiproductie", "oferta", "oferta1",
        "rFactura", "rFactura1", "rFactura2", "robvinv", "rmfamort1", "FisaCont", "rFactura3", "rFactura4",
        "rinvoice4", "rpostcalc", "rcontractsint", "rFisaInventar", "rextraseng", "rantecalc", "rantecalcomb",
        "ProcesVerbalPif", "rSumarTrasabilitate1", "rProforma", "rcomtertinew", "rFactFirst1", "rFactAntetSus",
        "ravizA4", "ravizA4Sus", "rComOnline", "comclient", "rFactFaraAntet", "rFacturaChitFA",
        "rveticheta5843", "rpvreceptii", "rveticheta5843data", "rcomtertinewRO", "rprocesverbal", "radevsal",
        "radevsalPers", "radevsalCM6Luni", "radevsal6Luni", "radevsalCM12Luni", "radevsal12Luni", "radevsal1",
        "rveticheta5774", "rProformaeng", "ractadtional", "bonmiscare", "rjurncontvanzRo", "rjurnvanztot",
        "rjurnvanzUE", "rFactFirst", "ofertaTehnica", "rcodbaretehn", "ofertaTehCom", "rcominCant",
        "aviztehnic", "rcodbareReceptii", "ractincetare", "rdecizie", "radevsalmedic", "rextrasnew",
        "retransport", "rDeclaratieNew", "rpvcustodie", "rinvoice5", "rdecont", "rstatplata", "rdecontcudoc",
        "rodindeplasare", "rDeclaratieNewC", "rnotataieri", "rdebitare", "rsumaroptim", "refactura",
        "retichetapredare", "rindexefactura", "rcodbaretehn10", "rcodbare3770", "rprecomanda", "oferta2",
        "Eti5037mm", "rpackNew"};
}

} // namespace

Trv::Trv() : ModulRapoarte(QStringLiteral("Trv"), QStringLiteral("rv"), rapoarteProiect()) {}

void Trv::applyParameters(platform::report::Report& raport) const
{
    // A parameter "X" fills the item "param_X"; one without an item is skipped. An item whose key
    // is absent keeps its present text, and the report object is reused, so pass each parameter on
    // every run, with an empty value to clear it.
    for (auto it = Parametri.constBegin(); it != Parametri.constEnd(); ++it)
        if (platform::report::Item* item = raport.layout().findItem(QStringLiteral("param_") + it.key()))
            item->text = it.value();
}

platform::report::Document Trv::Executa(const QString& nume)
{
    platform::report::Report& raport = Raport(nume);
    // Must come before generate, which would otherwise use the texts of an earlier run.
    applyParameters(raport);
    return raport.generate();
}

bool Trv::ExecutaInPdf(const QString& nume, const QString& fisier, QString* eroare)
{
    // Failures come out in two ways: an unlisted name or a layout that cannot be loaded raises
    // ReportError here, while the outcome of the writing is the returned bool, with eroare handed
    // on to writePdf.
    platform::report::Report& raport = Raport(nume);
    applyParameters(raport);
    platform::report::ReportPages pagini = raport.paginate();
    // The name stays on the stored report after this call.
    raport.outputFileName = fisier;
    return platform::report::writePdf(pagini, fisier, eroare);
}

} // namespace shell
