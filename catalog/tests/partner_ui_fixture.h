#pragma once
// The partner windows on the fixture company: the services of a test with the
// catalog's windows and pickers registered, every right granted, and three
// partners: Alfa SRL (two bank accounts, a contact, a branch, default
// accounts), Beta SA (one bank account) and Gamma (nothing around it).

#include "partner_fixture.h"

#include "catalog/ui/catalog_commands.h"
#include "platform/ui/grid.h"
#include "shell/testing/test_services.h"

namespace catalog::test {

class PartnerUiFixture : public PartnerFixture {
protected:
    void SetUp() override
    {
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC, ATRIBUT, TIPPARTINT, IDCONTFURNIZOR, TARA, CODTARA) "
                            "values (5, 'Alfa SRL', '18547290', 'RO', 1, 1, 'Romania', 'RO')"));
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC, TIPPARTINT) values (6, 'Beta SA', '14399840', 5)"));
        exec(QStringLiteral("insert into PARTENERI (IDPARTENER, DENUMIRE, CODFISC, TIPPARTINT) values (7, 'Gamma', 'X1', 6)"));
        exec(QStringLiteral("insert into PBCONT (ID, IDPART, NRCONT, BANCA, SWIFT) values (51, 5, 'RO01ALFA', 'Banca A', 'AAAA')"));
        exec(QStringLiteral("insert into PBCONT (ID, IDPART, NRCONT, BANCA, BLOCAT) values (52, 5, 'RO02ALFA', 'Banca B', 1)"));
        exec(QStringLiteral("insert into PBCONT (ID, IDPART, NRCONT, BANCA) values (61, 6, 'RO01BETA', 'Banca C')"));
        exec(QStringLiteral("insert into PERSCONTACTPART (IDPARTENER, POZITIA, PERSCONTACT, TELEFON) values (5, 1, 'Ana Pop', '0722')"));
        exec(QStringLiteral("insert into SEDIIPART (IDPART, SEDIU, ADRESA, ADRESALIV) values (5, 'Depozit', 'Str. 1', 'Depozit Str. 1')"));
        ts.tg.dgest.setPath(path);
        ts.tg.dgest.open();
        ts.ctx = ctx;
        ts.services.setRightsCheck([this](int op) { return !refused.contains(op); });
        catalog::registerWindows(ts.registry, ts.services);
    }

    // Every data row of a grid as the values of one of its fields, in view order.
    static QStringList listed(const platform::ui::Grid& g, const QString& field = QStringLiteral("DENUMIRE"))
    {
        QStringList out;
        for (int r : g.model().arrangedRows())
            out << g.value(r, field).toString();
        return out;
    }

    shell::TestServices ts;
    QList<int> refused;   // operations whose right the user lacks
};

} // namespace catalog::test
