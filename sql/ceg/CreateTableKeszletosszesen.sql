-- The current stock of each product in every warehouse together: the sum of
-- its balances in KESZLETEGYENLEG. The triggers of KESZLETEGYENLEG
-- (TriggerKeszletosszesen) keep it in the transaction of the balances; a
-- product without balances may be missing and counts as 0.
CREATE TABLE KESZLETOSSZESEN (
  TERMEKID integer NOT NULL,
  KESZLET numeric NOT NULL CONSTRAINT DF_KESZLETOSSZESEN_KESZLET DEFAULT 0,
  CONSTRAINT PK_KESZLETOSSZESEN PRIMARY KEY (TERMEKID)
)
GO
