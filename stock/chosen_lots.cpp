/*
 * Turns the lots a user picked into document lines and work rows. writeChosenLots reads each lot
 * through rTr, adds the values of the mode, lets the mode append the line and then stores the
 * matching work row through wTr in a transaction of its own. A failed work row therefore costs
 * neither the lines already appended nor the lots still to come. acceptedQuantity settles the
 * typed quantity by mode.
 */
#include "stock/chosen_lots.h"
#include "platform/db/query.h"
#include "stock/stock_ops_issue_lines.h"
#include "stock/work_rows.h"

namespace stock {

double acceptedQuantity(int mode, std::optional<double> entry, const ChosenLot& row)
{
    if (!entry)
        return 0;
    // In mode 15 quantities are negative. With cantDestornat at -5, typing -3 is kept, while 2 or
    // -8 gives back -5.
    if (mode == 15) {
        if (*entry > 0 || *entry < row.cantDestornat)
            return row.cantDestornat;
        return *entry;
    }
    // An entry out of range returns the quantity from before the edit: with 10 in stock and 4
    // chosen, 12 gives 4 and 7 gives 7. Both 0 and the full stock are accepted.
    if (*entry < 0 || *entry > row.stoc)
        return row.cant;
    return *entry;
}

std::optional<shell::PickedRow> readLot(platform::db::Transaction& rTr, int lotId, double cant)
{
    platform::db::Query q(rTr);
    // outer joins: a lot without a location or stock account still gives its line
    q.setSql(QStringLiteral(
        "select i.*, p.DENUMIRE, p.CODINTERN, p.CALITATEMATERIAL, p.IDPRODSERIE, p.CODINTRASTAT, "
        "p.GRUPA, p.GRUPAMATPRIME, p.GREUTATE as GREUTATEARTICOL, p.GREUTATEABRUTAMBALAJ, u.DENUMIRE as UMDEN, "
        "ul.DENUMIRE as UMLIV, l.AMPRENTA, c.DENCONT, f.DENUMIRE as FURNIZOR "
        "from INART i join PRODUSE p on p.IDPROD = i.IDPROD "
        "left join UM u on u.IDUM = i.IDUM left join UM ul on ul.IDUM = p.IDUMLIV "
        "left join LOCATII l on l.IDLOCATIE = i.IDLOCATIE "
        "left join NCONT c on c.IDCONT = i.IDGESTCONT left join PARTENERI f on f.IDPARTENER = i.IDFURNIZOR "
        "where i.ID = :ID"));
    q.set("ID", lotId);
    q.execute();
    // The item is an inner join, so a lot whose PRODUSE row is gone also ends up here.
    if (q.eof())
        return std::nullopt;
    shell::PickedRow row;
    for (int i = 0; i < q.columnCount(); ++i)
        row.set(q.columnName(i), q.field(i).value());
    // UM takes the unit of the lot itself; the delivery unit of the item stays apart as UMLIV.
    row.set(QStringLiteral("UM"), row.value(QStringLiteral("UMDEN")));
    row.set(QStringLiteral("CANT"), cant);
    q.close();
    return row;
}

ChosenLotsRun writeChosenLots(platform::db::Transaction& rTr, platform::db::Transaction& wTr, int modeNumber,
                              const shell::IssueLineMode& mode, const IssueLineContext& context,
                              const QList<ChosenLot>& lots,
                              const std::function<void(const std::exception&)>& failed,
                              const std::function<void()>& progress)
{
    ChosenLotsRun run;
    if (mode.begin)
        mode.begin(context.header);
    for (const ChosenLot& lot : lots) {
        if (!modeTakes(modeNumber, mode.takesNegative, lot.cant))
            continue;
        if (progress)
            progress();
        std::optional<shell::PickedRow> row = readLot(rTr, lot.id, lot.cant);
        if (!row)
            continue;
        // Set before the next two calls so that both addIssueLineValues and appendLine find it in
        // the row.
        row->set(QStringLiteral("stcIdOfTehnica"), lot.idOfTehnica);
        addIssueLineValues(rTr, modeNumber, *row, context);
        // The mode can decline a lot by returning no target; such a lot counts neither as a line
        // nor as a work row.
        const std::optional<shell::IssueLineTarget> target = mode.appendLine(*row);
        if (!target)
            continue;
        // Counted before the work row is tried, so lines can exceed workRows: three lines with one
        // failed row give 3 and 2.
        ++run.lines;
        try {
            // A transaction still open on wTr is dropped first, so that the commit below holds
            // this one work row and nothing else.
            if (wTr.inTransaction())
                wTr.rollback();
            wTr.start();
            WorkRow w{target->docTmp, row->text(QStringLiteral("IDPROD")), lot.cant,
                      row->text(QStringLiteral("CODBARE")), target->position, lot.id, target->warehouse};
            std::optional<DeliveryFields> delivery;
            if (deliversToCustomers(modeNumber))
                delivery = DeliveryFields{context.loadingOrder, row->value(QStringLiteral("lcIdOfTehnica")).toInt(),
                                          row->number(QStringLiteral("lcCantFact"))};
            // the line keeps the drawn id even when its row then fails
            const int idunic = drawWorkRowId(wTr);
            if (target->setWorkRow)
                target->setWorkRow(idunic);
            insertWorkRow(wTr, w, idunic, delivery);
            wTr.commit();
            ++run.workRows;
        } catch (const std::exception& e) {
            if (wTr.inTransaction())
                wTr.rollBackOrDrop();
            // Called without a check, unlike progress, so the caller must always pass a handler.
            failed(e);
        }
    }
    // Reached even after failed work rows, since those are caught inside the loop. An exception
    // from readLot, addIssueLineValues or appendLine is not caught and leaves before this call.
    if (mode.end)
        mode.end();
    return run;
}

} // namespace stock
