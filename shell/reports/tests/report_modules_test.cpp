// Every report module with its layouts: each layout the program carries loads,
// its hooks are registered and it prints one record of the fields it names.
#include "platform/report/tests/report_test_support.h"
#include "shell/reports/report_module_set.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Gathers the columns the in-memory record needs: fields printed by band items, group fields, both
// ends of the sub-report links and the names the hooks read. The set leaves one column per field
// however many items print it; its order is arbitrary, so a row must be filled by walking the
// returned list.
QStringList fieldsOf(platform::report::Layout& l)
{
    QSet<QString> fields;
    for (platform::report::Band* b : l.bands())
        for (const platform::report::Item& it : b->items)
            if (!it.field.isEmpty())
                fields.insert(it.field);
    for (const platform::report::Group& g : l.groups)
        fields.insert(g.field);
    for (const platform::report::SubReport& sub : l.subReports)
        for (const auto& [master, detail] : sub.links)
            fields << master << detail;
    // what the hooks read besides the printed fields
    for (const char* f : {"nivel", "clasa", "norma", "valoared", "valoarec", "luna", "cantitate", "pretvechi", "pretnou"})
        fields.insert(QLatin1String(f));
    return QStringList(fields.begin(), fields.end());
}

} // namespace

// Prints each carried layout from one made-up record held in memory, so an error thrown by
// generate() comes out with the module and report name and the loop still reaches the other
// layouts.
TEST(ReportModules, EveryCarriedLayoutPrintsARecord)
{
    auto module = CreeazaModuleRapoarte();
    for (ModulRapoarte* m : module->Toate()) {
        for (const QString& nume : m->Rapoarte()) {
            // A module may hold a name without a layout; the next test deals with those.
            if (!m->AreMacheta(nume))
                continue;
            platform::report::Report& r = m->Raport(nume);
            EXPECT_EQ(r.layout().name, nume);
            const QStringList fields = fieldsOf(r.layout());
            platform::report::TablePipeline rows(fields);
            QVector<QVariant> row;
            // Walks the same list that gave the columns, so values and columns line up; nivel is 0
            // to make the row a top-level one.
            for (const QString& f : fields)
                row << (f == "nivel" ? QVariant(0) : QVariant(1));
            rows.addRow(row);
            r.bind(r.layout().pipeline, &rows);
            // every field is 1, so each sub-report finds the record through its link
            for (const platform::report::SubReport& sub : r.layout().subReports)
                r.bind(sub.pipeline, &rows);
            try {
                const platform::report::Document doc = r.generate();
                EXPECT_GE(doc.pageCount(), 1) << m->Instanta().toStdString() << "." << nume.toStdString();
            } catch (const std::exception& e) {
                ADD_FAILURE() << m->Instanta().toStdString() << "." << nume.toStdString() << ": " << e.what();
            }
        }
    }
}

// Pins the instance names and how many reports each holds, then the difference between a name held
// and a layout carried.
TEST(ReportModules, InstancesNamesAndReservedReports)
{
    auto module = CreeazaModuleRapoarte();
    // The figure counts names, with or without a layout, so adding a report to a module means
    // raising it here.
    const std::pair<const char*, int> expected[] = {{"r", 20}, {"bl", 7},   {"rp", 9},   {"rp1", 12},
                                                    {"j", 8},  {"altrap", 8}, {"rdoc", 11}, {"aprov", 10},
                                                    {"rpn", 5}, {"tipizate", 4}, {"rsal", 20}, {"rv", 150}};
    for (const auto& [instanta, count] : expected) {
        ModulRapoarte* m = ModulDupaInstanta(*module, instanta);
        ASSERT_NE(m, nullptr) << instanta;
        EXPECT_EQ(m->Rapoarte().size(), count) << instanta;
    }
    // every list module carries all its layouts; only the document holder keeps reserved names
    for (ModulRapoarte* m : module->Toate()) {
        if (m == &module->rv)
            continue;
        for (const QString& nume : m->Rapoarte())
            EXPECT_TRUE(m->AreMacheta(nume)) << m->Instanta().toStdString() << "." << nume.toStdString();
    }
    // the same report object keeps what the last caller set
    module->bl.Raport("rb3").setText("lblFirma", "SC Test SRL");
    EXPECT_EQ(module->bl.Raport("rb3").item("lblFirma").text, "SC Test SRL");
    // reserved names without a layout yet, and names a module does not hold
    EXPECT_TRUE(module->rv.AreRaport("rFactura"));
    // A held name without a layout passes AreRaport and fails only when it is run.
    EXPECT_FALSE(module->rv.AreMacheta("rFactura"));
    EXPECT_THROW(module->rv.Executa("rFactura"), platform::report::ReportError);
    EXPECT_THROW(module->bl.Raport("rb7"), platform::report::ReportError);
    EXPECT_EQ(Trv::ZoomPrevizualizare, 120);
}

// Uses a module built alone, outside the set, and checks what CompleteazaAntet writes into the
// header items of a report: trimmed texts, the caller's font and the logo.
TEST(ReportModules, HeaderBlockFromTheCompanyRecord)
{
    Tbl bl;
    platform::report::Report& r = bl.Raport("rb2");
    DateFirma firma;
    // The blanks at the ends must be gone from the labels: " RO123456 " becomes "CF RO123456".
    firma.denumire = "  SC Exemplu SRL ";
    firma.codfiscal = " RO123456 ";
    firma.adresa = "Str. Lunga 1, Brasov  ";
    QImage sigla(30, 15, QImage::Format_RGB32);
    sigla.fill(Qt::blue);
    QFont font("DejaVu Serif", 10);
    font.setBold(true);
    CompleteazaAntet(r, firma, sigla, font);
    EXPECT_EQ(r.item("lblFirma").text, "SC Exemplu SRL");
    EXPECT_EQ(r.item("lblCF").text, "CF RO123456");
    EXPECT_EQ(r.item("lblAdresa").text, "Str. Lunga 1, Brasov");
    EXPECT_EQ(r.item("lblCF").font.family, "DejaVu Serif");
    EXPECT_TRUE(r.item("lblCF").font.bold);
    EXPECT_EQ(r.image("Sigla").size(), QSize(30, 15));
    // Only the start is compared, which keeps the check independent of the day it runs.
    EXPECT_TRUE(r.item("lblDataTiparirii").text.startsWith("Data: "));
    EXPECT_EQ(TitluCuLuna("Stat de plata", 3, 2026), "Stat de plata luna martie, 2026");
}

// Forms have no list to print: one bound record gives one page, and the texts come from the layout
// or from setText().
TEST(ReportModules, FormsPrintOnceWithTheCallersTexts)
{
    auto module = CreeazaModuleRapoarte();
    const std::pair<ModulRapoarte*, const char*> forme[] = {
        {&module->tipizate, "ordindeplasare"}, {&module->tipizate, "ordindeplasareEng"},
        {&module->tipizate, "chitanta"},       {&module->tipizate, "rreferat"},
        {&module->rsal, "rConcedii1"},         {&module->rsal, "rcentcontributii"},
        {&module->rp, "rfisacost"},            {&module->r, "rsumarcomanda"},
        {&module->rdoc, "rop"},                {&module->rdoc, "ropbrd"},
        {&module->rdoc, "rbrom"}};
    for (const auto& [m, nume] : forme) {
        platform::report::Report& r = m->Raport(nume);
        // without a record bound the form cannot print
        EXPECT_THROW(r.generate(), platform::report::ReportError) << nume;
        // One record is enough for the same report object, which has just refused to print, to
        // give its single page.
        LeagaRandUnic(r);
        EXPECT_EQ(r.generate().pageCount(), 1) << nume;
    }
    // payment orders print on the bank's own paper
    const QSizeF hartie = module->rdoc.Raport("rop").layout().page.sizeMm();
    // The sizes are floating-point millimetres, hence the tolerance; 210 by 99 is a third of an A4
    // sheet.
    EXPECT_NEAR(hartie.width(), 210, 0.01);
    EXPECT_NEAR(hartie.height(), 99, 0.01);

    // Raport() gives the object already bound in the loop above, so generate() works here without
    // another LeagaRandUnic().
    platform::report::Report& chitanta = module->tipizate.Raport("chitanta");
    chitanta.setText("lblSuma1", "150,00");
    chitanta.setText("lblSuma2", "150,00");
    chitanta.setText("lblSumaLitere1", "o suta cincizeci lei");
    const platform::report::Document doc = chitanta.generate();
    EXPECT_EQ(platform::report::test::textsOf(doc, "lblSuma1"), QStringList{"150,00"});
    EXPECT_EQ(platform::report::test::textsOf(doc, "lblSuma2"), QStringList{"150,00"});
    // The test does not set the titles or "adica"; they come from the layout.
    EXPECT_EQ(platform::report::test::textsOf(doc, "lblTitluChitanta1"), QStringList{"CHITANTA"});
    EXPECT_EQ(platform::report::test::textsOf(doc, "lblTitluChitanta2"), QStringList{"CHITANTA"});
    EXPECT_EQ(platform::report::test::textsOf(doc, "capSumaLitere1"), QStringList{"adica"});
}
