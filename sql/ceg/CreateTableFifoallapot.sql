-- The FIFO layers of a product at the start of a day (DATUM): its movements
-- before that day replayed, on net or gross prices (BRUTTO). RETEGEK: the
-- first layer an outflow looks at (int32), then the layers oldest first,
-- three float8 each (quantity, unit price, stock), all little-endian. The
-- triggers of TriggerFifoallapot delete a product's states dated after any
-- change of its movements, in the change's transaction.
CREATE TABLE FIFOALLAPOT (
  TERMEKID integer NOT NULL,
  DATUM timestamp(3) NOT NULL,
  BRUTTO boolean NOT NULL,
  RETEGEK bytea NOT NULL,
  CONSTRAINT PK_FIFOALLAPOT PRIMARY KEY (TERMEKID, DATUM, BRUTTO)
)
GO
