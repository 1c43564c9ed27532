-- Each lot keeps the sum of its issues and of its reservations, written by
-- the trigger of OUTART in the transaction that writes the issue: the lot's
-- row is updated with it, so two documents saving issues of one lot at the
-- same moment take turns (the second one's save fails and can be repeated)
-- and the totals never miss a committed issue. STOCGESTIONAR reads them
-- instead of summing every issue of every lot.

alter table INART
    add CANTIESITA decimal(15,4) default 0 not null,
    add CANTREZERVATA decimal(15,4) default 0 not null;
