// What the pickers of other areas write into the accounting reception window.

#include "platform/db/query.h"
#include "platform/ui/grid.h"
#include "receptions/accounting_reception_storno.h"
#include "receptions/accounting_reception_values.h"
#include "shell/commands/stock_choice.h"
#include "receptions/ui/accounting_reception_window.h"

#include <QLineEdit>
#include <QPointer>

namespace receptions {

namespace {

// Runs `write` on the focused line of a grid of the open window.
template <typename T>
bool peLinie(platform::ui::Grid* TForm30::*grila, QList<T>& (*linii)(ReceptieContabila&), const std::function<void(T&)>& write)
{
    TForm30* w = TForm30::instance();
    if (!w)
        return false;
    const int row = (w->*grila)->currentRow();
    QList<T>& l = linii(w->receptia());
    if (row < 0 || row >= l.size())
        return false;
    write(l[row]);
    w->arataGrilele();
    (w->*grila)->positionOnRow(row);
    return true;
}

QList<LinieMarfa>& marfuri(ReceptieContabila& r) { return r.marfuri; }
QList<LinieServiciu>& servicii(ReceptieContabila& r) { return r.servicii; }

} // namespace

void registerAccountingReceptionPickers(shell::Services& services)
{
    shell::Pickers& p = services.pickers();
    shell::Services* s = &services;
    // the supplier, with its account and partner type
    p.add(QStringLiteral("TForm68"), 4, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->receptia().idFurnizor = 0;
        w->cxButtonEdit1->setText(row.text(QStringLiteral("DENUMIRE")));
        w->LookupFurnizor();
        return w->receptia().idFurnizor != 0;
    });
    // location and state of the focused goods line
    p.add(QStringLiteral("TForm179"), 10, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.idlocatie = row.integer(QStringLiteral("IDLOCATIE"));
            l.locatia = row.value(QStringLiteral("AMPRENTA")).toString();
        });
    });
    p.add(QStringLiteral("TForm388"), 2, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.stare = row.text(QStringLiteral("DENUMIRE")).trimmed();
        });
    });
    // the warehouse
    p.add(QStringLiteral("TForm174"), 17, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->receptia().idGestionar = row.integer(QStringLiteral("IDGESTIONAR"));
        w->receptia().gestiune = row.text(QStringLiteral("DENUMIRE"));
        w->cxButtonEdit2->setText(w->receptia().gestiune);
        return true;
    });
    // the item of the focused goods line, with its reception account in the warehouse
    p.add(QStringLiteral("TForm67"), 40, [s](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.idprod = row.text(QStringLiteral("IDPROD"));
            l.denumirearticol = row.text(QStringLiteral("DENUMIRE"));
            platform::db::Transaction tr(s->tg().dgest);
            platform::db::Query q(tr);
            q.setSql(QStringLiteral("select u.DENUMIRE as UM, c.CONTRECEPTIE, n.DENCONT from PRODUSE p left join UM u on u.IDUM=p.IDUM "
                                    "left join CONTARIPRODUSE c on c.IDPROD=p.IDPROD and c.IDGESTIUNE=:g "
                                    "left join NCONT n on n.IDCONT=c.CONTRECEPTIE where p.IDPROD=:p"));
            q.set("g", TForm30::instance()->receptia().idGestionar);
            q.set("p", l.idprod);
            q.open();
            if (q.eof())
                return;
            l.um = q.field("UM").asString().trimmed();
            if (!q.field("CONTRECEPTIE").isNull()) {
                l.idcontd = q.field("CONTRECEPTIE").asInt();
                l.gestcont = q.field("DENCONT").asString().trimmed();
            }
        });
    });
    // accounts: the supplier's, the focused goods line's, the focused services line's, the treasury's
    p.add(QStringLiteral("TForm33"), 52, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->SeteazaIdContFurnizor(row.integer(QStringLiteral("IDCONT")));
        w->SeteazaContFurnizor(row.text(QStringLiteral("DENCONT")));
        w->cxButtonEdit3->setText(row.text(QStringLiteral("DENCONT")));
        return true;
    });
    p.add(QStringLiteral("TForm33"), 82, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        for (LinieMarfa& l : w->receptia().marfuri) {
            l.idcontd = row.integer(QStringLiteral("IDCONT"));
            l.gestcont = row.text(QStringLiteral("DENCONT"));
        }
        w->arataGrilele();
        return true;
    });
    p.add(QStringLiteral("TForm33"), 83, [](const shell::PickedRow& row) {
        return peLinie<LinieMarfa>(&TForm30::receptii, marfuri, [&](LinieMarfa& l) {
            l.idcontd = row.integer(QStringLiteral("IDCONT"));
            l.gestcont = row.text(QStringLiteral("DENCONT"));
        });
    });
    p.add(QStringLiteral("TForm33"), 160, [](const shell::PickedRow& row) {
        return peLinie<LinieServiciu>(&TForm30::lav, servicii, [&](LinieServiciu& l) {
            l.idcontconsum = row.integer(QStringLiteral("IDCONT"));
            l.contconsum = row.text(QStringLiteral("DENCONT"));
        });
    });
    // quantitative receptions chosen in their register
    p.add(QStringLiteral("TForm120"), 1, shell::PickerMode{[](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w || row.integer(QStringLiteral("IDDOCTMP")) == 0)
            return false;
        w->incarcaReceptieCantitativa(row.integer(QStringLiteral("IDDOCTMP")));
        return true;
    }, true});
    // payment orders that paid the invoice, each with what it has left
    p.add(QStringLiteral("TForm278"), 1, shell::PickerMode{[](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        RandPlata p;
        p.tipdocument = QStringLiteral("Ordin de plata emis");
        p.nrdoc = row.text(QStringLiteral("NROP"));
        p.data = row.value(QStringLiteral("DATA")).toDate();
        p.totaldoc = row.number(QStringLiteral("VALOARE"));
        p.opercurenta = row.number(QStringLiteral("RAMASDEREZOLVAT"));
        p.beneficiar = row.text(QStringLiteral("BENEFICIAR"));
        p.iddocPlata = row.integer(QStringLiteral("IDDOC"));
        p.idPartener = row.integer(QStringLiteral("IDPART"));
        p.idjurncont = row.integer(QStringLiteral("IDJURNCONT"));
        p.curs = row.number(QStringLiteral("CURSVALUTAR")) != 0 ? row.number(QStringLiteral("CURSVALUTAR")) : 1;
        p.valinvaluta = R2(p.opercurenta / p.curs);
        p.simbolMoneda = row.text(QStringLiteral("SIMBOLMONEDA")).isEmpty() ? QStringLiteral("RON") : row.text(QStringLiteral("SIMBOLMONEDA"));
        p.debit = row.text(QStringLiteral("DEBIT"));
        p.credit = row.text(QStringLiteral("CREDIT"));
        w->receptia().plati << p;
        w->arataGrilele();
        return true;
    }, true});
    // lots sent back to the supplier: negative goods lines, their work rows positive
    shell::IssueLineMode storno;
    storno.appendLine = [](const shell::PickedRow& lot) -> std::optional<shell::IssueLineTarget> {
        TForm30* w = TForm30::instance();
        if (!w)
            return std::nullopt;
        ReceptieContabila& r = w->receptia();
        r.marfuri << linieStorno(lot, r.tvaImplicit);
        const int row = r.marfuri.size() - 1;
        QPointer<TForm30> target(w);
        return shell::IssueLineTarget{r.idDocTmp, row, r.idGestionar, [target, row](int idunic) {
                                          if (target && row < target->receptia().marfuri.size())
                                              target->receptia().marfuri[row].idUnic = idunic;
                                      }};
    };
    storno.end = [] {
        if (TForm30* w = TForm30::instance())
            w->arataGrilele();
    };
    storno.takesNegative = true;
    services.state<shell::StockChoice>().addLineMode(8, storno);
    p.add(QStringLiteral("TForm33"), 165, [](const shell::PickedRow& row) {
        TForm30* w = TForm30::instance();
        if (!w)
            return false;
        w->cxButtonEdit5->setText(row.text(QStringLiteral("DENCONT")));
        return true;
    });
}

} // namespace receptions
