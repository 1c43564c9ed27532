/*
 * Answers two permission questions with one query each on the caller's transaction. They fail
 * differently: VerificaDrept turns an exception into a refusal, while ContRestrictionat lets it
 * reach the caller.
 */
#include "shell/core/rights.h"
#include "platform/db/query.h"

namespace shell {

bool VerificaDrept(int idOperatie, int idUser, platform::db::Database& db, platform::db::Transaction& tr)
{
    if (idUser == 0)
        return true;
    try {
        platform::db::Query q(tr);
        // The condition on pu.iduser drops the rows the left joins filled with nulls, so an
        // operation not tied to a role of this user yields no row.
        q.setSql(QStringLiteral("select first 1 pf.access from leg_operatii_profile pf "
                                "left join leg_profil_roluri pr  on pr.idprofil=pf.idprofile "
                                "left join leg_user_roluri pu on pu.idroluri=pr.idroluri "
                                "where pu.iduser=:IDuser and pf.idoperatie=:idoperatie "));
        q.set(QStringLiteral("IDuser"), idUser);
        q.set(QStringLiteral("idoperatie"), idOperatie);
        q.open();
        if (q.eof())
            return false;
        const platform::db::Field f = q.field(QStringLiteral("ACCESS"));
        return !f.isNull() && f.asInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

bool ContRestrictionat(platform::db::Database& useri, platform::db::Transaction& rUsers, int idUser, const QString& denCont)
{
    platform::db::Query q(rUsers);
    q.setSql(QStringLiteral("select * from DREPTURIPLANCONT where IDUSER=:IDUSER and DENCONT=:DENCONT "));
    q.set(QStringLiteral("IDUSER"), idUser);
    q.set(QStringLiteral("DENCONT"), denCont);
    q.open();
    // The row's existence is the ban; none of its columns is read.
    return !q.eof();
}

} // namespace shell
