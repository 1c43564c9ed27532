// The files of every item, searched by a prefix of the item code.

#include "catalog/item_files_list.h"
#include "platform/testing/test_databases.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemFilesListDb, APrefixOfTheCodeLowerCasedOrATypedPattern)
{
    platform::testing::TestDb t{"documents"};
    t.exec("insert into FISIEREARTICOLE (IDPROD, TIPFISIER, NUMEFISIER) values ('MET-100', 'Desen', 'tabla.pdf')");
    t.exec("insert into FISIEREARTICOLE (IDPROD, TIPFISIER, NUMEFISIER) values ('MET-101', 'Certificat', 'cert.pdf')");
    t.exec("insert into FISIEREARTICOLE (IDPROD, TIPFISIER, NUMEFISIER) values ('FER-001', 'Desen', 'surub.pdf')");
    // The lists are compared in order, so they also fix the sorting by item code: surub.pdf of
    // FER-001 comes first although it was inserted last. Outer spaces are dropped, and a text with
    // % is used as the pattern, so "%-00%" finds FER-001.
    const struct {
        const char* typed;
        QStringList files;
    } cases[] = {
        {"", {"surub.pdf", "tabla.pdf", "cert.pdf"}},
        {"met", {"tabla.pdf", "cert.pdf"}},
        {" MET-101 ", {"cert.pdf"}},
        {"%-00%", {"surub.pdf"}},
        {"x", {}},
    };
    for (const auto& c : cases) {
        platform::db::Transaction tr(t.db);
        platform::db::Query q(tr);
        QStringList got;
        // The call leaves q on its first row; for "x" eof() is true at once and the list stays
        // empty.
        for (catalog::ListaFisiereArticole(q, QString::fromUtf8(c.typed)); !q.eof(); q.next())
            got << q.field("NUMEFISIER").asString();
        EXPECT_EQ(got, c.files) << c.typed;
    }
}

} // namespace
