-- The current stock of each product in each warehouse: the exact sum of the
-- stock changes of its item rows, whatever their date. The triggers of
-- BIZTETEL (TriggerKeszletegyenleg) keep it in the transaction of the rows;
-- a pair without rows may be missing and counts as 0.
CREATE TABLE KESZLETEGYENLEG (
  TERMEKID integer NOT NULL,
  RAKTARID integer NOT NULL,
  KESZLET numeric NOT NULL CONSTRAINT DF_KESZLETEGYENLEG_KESZLET DEFAULT 0,
  CONSTRAINT PK_KESZLETEGYENLEG PRIMARY KEY (TERMEKID, RAKTARID)
)
GO
