-- The row that names the company's last month.
INSERT INTO CONSTFIRM (DENUMIRE) VALUES ('ultima');
