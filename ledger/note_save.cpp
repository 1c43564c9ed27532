/*
 * Writes a journal note together with the rows that depend on it. SalveazaNota asks for
 * confirmation, picks the new or the modify path by nota.mod, and runs that path as one database
 * write; dupaCommit then does the follow-up work, whose failure only lowers the result to
 * SalvataCuErori. Both paths send each line through ScriitorJurnal first and then through
 * EfecteleLiniilor, because the dependent rows carry the line's id. The note's id in
 * nota.idJurnCont ties all these rows together, so it must be set before any of them is written.
 */
#include "ledger/note_save.h"

#include "ledger/journal_writer.h"
#include "ledger/state_debts.h"
#include "platform/db/identifiers.h"
#include "platform/db/query.h"
#include "shell/core/audit.h"
#include "shell/core/error_texts.h"
#include "shell/core/write_pattern.h"

namespace ledger {

namespace {

const QString kTitlu = QStringLiteral("Note contabile");

// Merges the header's fields, repeated on each journal row, with those of one grid line. The two
// exclusive flags blank the other amount: a line of 500 lei and 100 in currency is stored as 0 and
// 100 under numaiValuta, and as 500 and 0 under numaiRon.
LinieJurnal valorileLiniei(const NotaContabila& nota, const LinieNota& l)
{
    LinieJurnal j;
    j.idNota = nota.idNota;
    j.idJurnal = l.idjurnal;
    j.nrDoc = nota.nrDoc.trimmed();
    j.data = nota.data;
    j.dataDoc = nota.data;
    j.idContD = l.idcontd;
    j.idContC = l.idcontc;
    j.valoare = nota.numaiValuta ? 0 : l.valoare;
    j.idPartD = l.idpartd;
    j.idPartC = l.idpartc;
    j.observatii = l.explicatii;
    j.idEfect = l.idefect;
    // The names cross here: the journal's moneda takes the currency name from l.mon, and its
    // simbolMoneda takes the symbol from l.moneda.
    j.moneda = l.mon;
    j.simbolMoneda = l.moneda;
    j.valInValuta = nota.numaiRon ? 0 : l.valinvaluta;
    // An empty rate becomes 1, while a rate typed as 0 stays 0.
    j.cursVal = l.cursval.value_or(1);
    j.referinta = l.referinta;
    j.taxType = l.taxtype;
    j.taxCode = l.taxcode;
    j.cotaTva = l.cotataxa;
    j.taxAmount = l.taxamount;
    j.debitCreditIndicator = l.debitcredit;
    return j;
}

// The rows a note writes beside its lines, on the save's transaction.
class EfecteleLiniilor {
public:
    // Keeps references to the note, the environment and the audit stamp, so all of them must
    // outlive this object. The note is read at each call, not copied, but its id has to be in
    // place before the first line is handled.
    EfecteleLiniilor(platform::db::Transaction& tr, const NotaContabila& nota, const MediuNota& m, const Audit& audit)
        : tr_(tr), nota_(nota), m_(m), audit_(audit),
          jurngest_(platform::db::checkedIdentifier(QStringLiteral("JURNGEST") + m.ctx.sufixLuna()))
    {
    }

    // Called once per line, after the line has its journal id. The instrument is settled whatever
    // the accounts are. A management row needs either the production flag or an account starting
    // with 6 on one side: 6022 against 401 gets one, 5121 against 4111 does not unless the flag is
    // set. The post-calculation row comes last and depends on the same condition, since the early
    // return skips it too.
    void pentru(const LinieNota& l, int idLinie)
    {
        if (l.idefect != 0)
            deconteazaEfectul(l.idefect);
        if (!nota_.inregistreazaInProductie && !l.contdebitor.trimmed().startsWith(QLatin1Char('6'))
            && !l.contcreditor.trimmed().startsWith(QLatin1Char('6')))
            return;
        randGestiune(l, idLinie);
        // A company setting of 0 switches the post-calculation rows off; otherwise the line must
        // name exactly that management account and also a production order.
        const int neincluse = m_.ctx.DataFirma.idcontneincluse;
        if (neincluse != 0 && l.idcont == neincluse && l.idcomanda != 0)
            randPostcalcul(l);
    }

private:
    // Same rule as in valorileLiniei, so the management and post-calculation rows carry the lei
    // amount that the journal line has.
    double valoare(const LinieNota& l) const { return nota_.numaiValuta ? 0 : l.valoare; }

    void deconteazaEfectul(int idEfect)
    {
        // The statement is built at the first line that needs it and reused for the rest, with
        // every parameter set again on each call. A note without instruments never creates it;
        // gest_ works the same way.
        if (!efect_) {
            efect_ = std::make_unique<platform::db::Query>(tr_);
            efect_->setSql(QStringLiteral(
                "UPDATE EFECTE SET ISFINAL=:ISFINAL,datadecontarii=:datadecontarii,statusefect=:statusefect,"
                "operatordecontare=:operatordecontare,dataopdecont=:dataopdecont,oraopdecont=:oraopdecont,"
                "nrdocdecont=:nrdocdecont where IDDOC=:idefect"));
        }
        efect_->set("ISFINAL", "T");
        efect_->set("datadecontarii", nota_.data);
        efect_->set("statusefect", "Decontat");
        efect_->set("operatordecontare", audit_.utilizator);
        efect_->set("dataopdecont", audit_.data);
        efect_->set("oraopdecont", audit_.ora);
        efect_->set("nrdocdecont", nota_.nrDoc.trimmed());
        efect_->set("idefect", idEfect);
        efect_->execute();
    }

    void randGestiune(const LinieNota& l, int idLinie)
    {
        if (!gest_) {
            gest_ = std::make_unique<platform::db::Query>(tr_);
            gest_->setSql(QStringLiteral(
                "insert into %1 (ID, IDJURNCONT, NRDOC, DATA, VALOARE, IDCOMANDA, CODBARE, IDCONTD, IDCLASIFD, IDGESTD, "
                "IDPRODD, IDCONTC, IDCLASIFC, IDGESTC, IDPRODC, ISCONTA, IDPARTD, IDPARTC, OBS, IDCONTDEBIT, "
                "IDCONTCREDIT, TIPDOCUMENT, IDDOC, CODDOC, OPERATOR, DATAOP, ORAOP) values (:ID, :IDJURNCONT, :NRDOC, "
                ":DATA, :VALOARE, :IDCOMANDA, :CODBARE, :IDCONTD, :IDCLASIFD, :IDGESTD, :IDPRODD, :IDCONTC, 0, 0, '-', "
                "'F', :IDPARTD, :IDPARTC, :OBS, :IDCONTDEBIT, :IDCONTCREDIT, 'Note contabile', :IDJURNCONT, 2, "
                ":OPERATOR, :DATAOP, :ORAOP)").arg(jurngest_));
        }
        platform::db::Query& q = *gest_;
        // The management row takes the id of its journal line as its own, which pairs the two one
        // to one.
        q.set("ID", idLinie);
        q.set("IDJURNCONT", nota_.idJurnCont);
        q.set("NRDOC", nota_.nrDoc.trimmed());
        q.set("DATA", nota_.data);
        q.set("VALOARE", valoare(l));
        q.set("IDCOMANDA", l.idcomanda);
        q.set("CODBARE", l.codbare);
        q.set("IDCONTD", l.idcont);
        q.set("IDCLASIFD", l.idclasif);
        q.set("IDGESTD", l.idgest);
        // A missing product is stored as "-", the same mark the SQL writes for the credit side.
        q.set("IDPRODD", l.idprod.trimmed().isEmpty() ? QStringLiteral("-") : l.idprod.trimmed());
        // The credit side does not come from the line: it is the company's settlement centre, with
        // classification and cost centre fixed at 0 in the SQL.
        q.set("IDCONTC", m_.ctx.DataFirma.centrudecontare);
        q.set("IDPARTD", l.idpartd);
        q.set("IDPARTC", l.idpartc);
        q.set("OBS", l.explicatii);
        q.set("IDCONTDEBIT", l.idcontd);
        q.set("IDCONTCREDIT", l.idcontc);
        q.set("OPERATOR", audit_.utilizator);
        q.set("DATAOP", audit_.data);
        q.set("ORAOP", audit_.ora);
        q.execute();
    }

    void randPostcalcul(const LinieNota& l)
    {
        platform::db::Query q(tr_);
        q.setSql(QStringLiteral(
            " insert into POSTCALCULSUMEN(IDCOMANDA,NRDOC,DATA,EXPLICATII,SUMAREPARTIZATA,ANUL,LUNA,OPERATOR,DATAOP,"
            "ORAOP,idjurncont,idcontcheltneincluse) values (:IDCOMANDA,:NRDOC,:DATA,:EXPLICATII,:SUMAREPARTIZATA,:ANUL,"
            ":LUNA,:OPERATOR,:DATAOP,:ORAOP,:idjurncont,:idcontcheltneincluse) "));
        q.set("IDCOMANDA", l.idcomanda);
        q.set("NRDOC", nota_.nrDoc.trimmed());
        q.set("DATA", nota_.data);
        q.set("EXPLICATII", l.explicatii.trimmed());
        q.set("SUMAREPARTIZATA", valoare(l));
        // Year and month are those of the working month, not taken from the note's date, which
        // goes separately into DATA.
        q.set("ANUL", m_.ctx.AnulCurent.toInt());
        q.set("LUNA", m_.ctx.LunaCurenta.toInt());
        q.set("OPERATOR", audit_.utilizator);
        q.set("DATAOP", audit_.data);
        q.set("ORAOP", audit_.ora);
        q.set("idjurncont", nota_.idJurnCont);
        q.set("idcontcheltneincluse", m_.ctx.DataFirma.idcontneincluse);
        q.execute();
    }

    platform::db::Transaction& tr_;
    const NotaContabila& nota_;
    const MediuNota& m_;
    const Audit& audit_;
    QString jurngest_;
    std::unique_ptr<platform::db::Query> efect_, gest_;
};

void inchideDatoriile(platform::db::Transaction& tr, const NotaContabila& nota)
{
    platform::db::Query q(tr);
    q.setSql(QStringLiteral(
        "insert into CLOSEDATORII (IDBUGET, IDJURNCONT, IDBUGETINDEX, SUMA, DATA, NRDOC, DESCRIERE, ZI, LUNA, ANUL, "
        "SAPTAMINA, TRIMESTRU) values (:IDBUGET, :IDJURNCONT, :IDBUGETINDEX, :SUMA, :DATA, :NRDOC, :DESCRIERE, :ZI, "
        ":LUNA, :ANUL, :SAPTAMINA, :TRIMESTRU)"));
    for (const DatoriePlanificata& d : nota.datorii) {
        // The grid may hold debts this note does not touch; a current amount of 0 marks them and
        // no closing is written. A negative amount is written.
        if (d.dpcurent == 0)
            continue;
        q.set("IDBUGET", d.idBuget);
        q.set("IDJURNCONT", nota.idJurnCont);
        q.set("IDBUGETINDEX", d.dpIdindexbuget);
        q.set("SUMA", d.dpcurent);
        q.set("DATA", nota.data);
        q.set("NRDOC", nota.nrDoc.trimmed());
        q.set("DESCRIERE", d.dpDescriere);
        q.set("ZI", nota.data.day());
        q.set("LUNA", nota.data.month());
        q.set("ANUL", nota.data.year());
        // Despite the column's name this is a day number: 1 February gives 32.
        q.set("SAPTAMINA", ZiuaDinAn(nota.data));
        q.set("TRIMESTRU", Trimestrul(nota.data));
        q.execute();
    }
}

void scrieNotaNoua(NotaContabila& nota, const MediuNota& m, const Audit& audit)
{
    ScriitorJurnal jurnal(m.wTrans, m.ctx.sufixLuna(),
                          {QStringLiteral("NCD"), QStringLiteral("Nota contabila"), QStringLiteral("T"),
                           NumerotarePozitii::DeLaUnu, true});
    // The id is taken before the loop because the journal lines, their dependent rows and the debt
    // closings all store it.
    nota.idJurnCont = jurnal.notaNoua();
    EfecteleLiniilor efecte(m.wTrans, nota, m, audit);
    for (int i = 0; i < nota.linii.size(); ++i) {
        const LinieNota& l = nota.linii[i];
        // The journal line is written first, as adauga's result is the argument that pentru needs.
        efecte.pentru(l, jurnal.adauga(nota.idJurnCont, i, valorileLiniei(nota, l), audit));
    }
    inchideDatoriile(m.wTrans, nota);
}

// Rewrites the note in place. Kept lines retain their ids, removed ones are found by a mark: upg
// is cleared on all stored rows, and those where it is still null after the loop are deleted.
// Management, post-calculation and debt-closing rows are not compared but deleted and written
// anew.
void scrieModificarea(NotaContabila& nota, const MediuNota& m, const Audit& audit)
{
    const QString sufix = m.ctx.sufixLuna();
    const QString jurncont = platform::db::checkedIdentifier(QStringLiteral("jurncont") + sufix);
    const QString jurngest = platform::db::checkedIdentifier(QStringLiteral("jurngest") + sufix);
    const auto executa = [&](const QString& sql) {
        platform::db::Query q(m.wTrans);
        q.setSql(sql);
        q.set("param", nota.idJurnCont);
        q.execute();
    };

    // the instruments go back to issued; those still named are settled again below
    {
        platform::db::Query efecte(m.wTrans), elibereaza(m.wTrans);
        efecte.setSql(QStringLiteral("select idefect from %1 where idjurncont=:param and idefect<>0 ").arg(jurncont));
        efecte.set("param", nota.idJurnCont);
        elibereaza.setSql(QStringLiteral(
            "update efecte set isfinal=null,datadecontarii=null,statusefect=:statusefect where iddoc=:param1"));
        // The ids are read from the stored lines, not from the grid, so an instrument the user has
        // taken off the note is released as well. This must happen before the loop rewrites those
        // lines.
        QList<int> ids;
        for (efecte.open(); !efecte.eof(); efecte.next())
            ids << efecte.field("idefect").asInt();
        for (int id : ids) {
            elibereaza.set("statusefect", "Emis");
            elibereaza.set("param1", id);
            elibereaza.execute();
        }
    }
    // Clears the mark on every stored line. The delete after the loop relies on it, so the lines
    // written in between must end with upg filled or they would be removed too.
    executa(QStringLiteral("update %1 set upg=null where idjurncont=:param ").arg(jurncont));
    executa(QStringLiteral("DELETE FROM %1  where idjurncont=:param ").arg(jurngest));
    // The extra condition keeps a note id of 0 from deleting post-calculation rows that belong to
    // no journal note.
    executa(QStringLiteral("DELETE FROM POSTCALCULSUMEN  where idjurncont=:param and idjurncont<>0 "));

    ScriitorJurnal jurnal(m.wTrans, sufix,
                          {QStringLiteral("NCD"), QStringLiteral("Nota contabila"), QStringLiteral("T"),
                           NumerotarePozitii::DeLaUnu, true});
    EfecteleLiniilor efecte(m.wTrans, nota, m, audit);
    for (int i = 0; i < nota.linii.size(); ++i) {
        const LinieNota& l = nota.linii[i];
        const LinieJurnal valori = valorileLiniei(nota, l);
        int id = l.idjurn;
        if (id != 0)
            jurnal.rescrie(id, i, valori, audit);
        else
            id = jurnal.adauga(nota.idJurnCont, i, valori, audit, true);
        efecte.pentru(l, id);
    }
    executa(QStringLiteral("delete from  JURNALTVA  where idjurncont=:param "));
    // Has to follow the loop: run earlier, while every mark is still cleared, it would delete the
    // whole note.
    executa(QStringLiteral("delete from %1 where upg is null and idjurncont=:param ").arg(jurncont));
    executa(QStringLiteral("delete from CLOSEDATORII where idjurncont=:param "));
    inchideDatoriile(m.wTrans, nota);
}

// A note whose first line came from a document: its management rows count as posted.
void marcheazaGestiuneaContata(const NotaContabila& nota, const MediuNota& m)
{
    const QString sufix = m.ctx.sufixLuna();
    platform::db::Query q(m.wTrans);
    q.setSql(QStringLiteral("select ISDELL from %1 where idjurncont=:param order by POZITIA")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("jurncont") + sufix)));
    q.set("param", nota.idJurnCont);
    q.open();
    // Only the first line by POZITIA decides. With no lines, or with anything but F in ISDELL, the
    // management rows keep the F that randGestiune gave them.
    if (q.eof() || q.field("ISDELL").asString().trimmed() != QLatin1String("F"))
        return;
    platform::db::Query u(m.wTrans);
    u.setSql(QStringLiteral("update %1 set isconta=:isconta where idjurncont=:param ")
                 .arg(platform::db::checkedIdentifier(QStringLiteral("jurngest") + sufix)));
    u.set("isconta", "T");
    u.set("param", nota.idJurnCont);
    u.execute();
}

// Steps after the commit; false when one of them failed (its message shown).
bool dupaCommit(const NotaContabila& nota, const MediuNota& m, const QString& operatie)
{
    // A failure here is remembered but does not stop the steps below, so the operation record and
    // the history copy are still attempted.
    bool bine = ActualizeazaDatoriiStat(nota.idJurnCont, QStringLiteral("Nota contabila"), m.ctx.LunaCurenta,
                                        m.ctx.AnulCurent, m.db, m.rTrans, m.wTrans, m.ctx.NumePrenumeUtilizator,
                                        m.mesaje);
    QString descriere;
    if (!nota.linii.isEmpty()) {
        const LinieNota& l = nota.linii.front();
        // The record describes the note by its first line alone, for example "6022 401
        // Combustibil".
        descriere = l.contdebitor + QLatin1Char(' ') + l.contcreditor + QLatin1Char(' ') + l.explicatii;
    }
    shell::JurnalOperatie(m.ctx.NumePrenumeUtilizator, m.ctx.NumeCalculator, kTitlu, nota.nrDoc, descriere, operatie,
                          m.db, m.wTrans);
    // The note is already committed, so an exception is shown and turned into false instead of
    // reaching the caller, who would take it for a failed save.
    try {
        shell::IstoricJurnal(nota.idJurnCont, QStringLiteral("JURNCONT") + m.ctx.sufixLuna(), m.db, m.wTrans, m.rTrans);
    } catch (const std::exception& e) {
        m.mesaje.eroare(kTitlu, shell::MesajEroareServer(e));
        bine = false;
    }
    return bine;
}

} // namespace

int ZiuaDinAn(const QDate& data)
{
    return data.dayOfYear();
}

int Trimestrul(const QDate& data)
{
    // Integer division groups the months by three: March gives 2 / 3 + 1 = 1, April 3 / 3 + 1 = 2,
    // December 11 / 3 + 1 = 4.
    return (data.month() - 1) / 3 + 1;
}

RezultatSalvare SalveazaNota(NotaContabila& nota, const MediuNota& m)
{
    // One stamp is shared by all rows of this save, so they agree on user, date and time.
    const Audit audit{m.ctx.NumePrenumeUtilizator};
    if (nota.mod == static_cast<int>(ModNota::Noua)) {
        if (!m.mesaje.confirma(kTitlu, QStringLiteral("Sigur salvez nota contabila in baza de date")))
            return RezultatSalvare::Nimic;
        if (!shell::ScrieInBazaServer(m.wTrans, m.mesaje, kTitlu, [&] { scrieNotaNoua(nota, m, audit); }))
            return RezultatSalvare::Esuata;
        nota.mod = static_cast<int>(ModNota::Modificare);
        return dupaCommit(nota, m, QStringLiteral("Adaugare")) ? RezultatSalvare::Salvata : RezultatSalvare::SalvataCuErori;
    }
    if (nota.mod == static_cast<int>(ModNota::Modificare)) {
        if (!m.mesaje.confirma(kTitlu, QStringLiteral("Sigur modific nota contabila "), 3))
            return RezultatSalvare::Nimic;
        if (!shell::ScrieInBazaServer(m.wTrans, m.mesaje, kTitlu, [&] { scrieModificarea(nota, m, audit); }))
            return RezultatSalvare::Esuata;
        // Runs as a separate write once the changes are in, since it reads the rewritten lines and
        // marks the management rows just inserted. If it fails the note stays saved.
        bool bine = shell::ScrieInBazaServer(m.wTrans, m.mesaje, kTitlu, [&] { marcheazaGestiuneaContata(nota, m); });
        // dupaCommit stands on the left of && so that it runs even when the marking above failed.
        bine = dupaCommit(nota, m, QStringLiteral("Modificare")) && bine;
        return bine ? RezultatSalvare::Salvata : RezultatSalvare::SalvataCuErori;
    }
    return RezultatSalvare::Nimic;
}

} // namespace ledger
