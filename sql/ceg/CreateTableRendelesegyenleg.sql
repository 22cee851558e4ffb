-- The open order quantities of each product in each warehouse, kept by the
-- triggers of the order headers and lines (TriggerRendelesegyenleg) in the
-- transaction of the change. Each column is the exact sum of the lines'
-- MENNYISEG::numeric:
--   RENDELT  lines of MEGRENDELES whose STATUSZ is 'F' or NULL (open customer
--            orders, reserving or not);
--   FOGLALT  lines of MEGRENDELES whose FOGLALAS is 'T' (reserving orders);
--   ERKEZIK  lines of SZMEGRENDELES whose BEERKEZETT is NULL (supplier orders
--            not yet arrived).
-- The line's own RAKTARID is the warehouse; a line without its header counts
-- nowhere; no date limit, hidden warehouses included. A pair without such
-- lines may be missing or hold zeros and counts as 0. The company check
-- compares the table with these sums and sets it right
-- (RendelesEgyenlegElteresek, RendelesEgyenlegJavitas).
CREATE TABLE RENDELESEGYENLEG (
  TERMEKID integer NOT NULL,
  RAKTARID integer NOT NULL,
  RENDELT numeric NOT NULL CONSTRAINT DF_RENDELESEGYENLEG_RENDELT DEFAULT 0,
  FOGLALT numeric NOT NULL CONSTRAINT DF_RENDELESEGYENLEG_FOGLALT DEFAULT 0,
  ERKEZIK numeric NOT NULL CONSTRAINT DF_RENDELESEGYENLEG_ERKEZIK DEFAULT 0,
  CONSTRAINT PK_RENDELESEGYENLEG PRIMARY KEY (TERMEKID, RAKTARID)
)
GO
