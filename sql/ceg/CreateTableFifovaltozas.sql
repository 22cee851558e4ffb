-- The changes of each product's movements, counted by the triggers of
-- TriggerFifoallapot: a FIFO state is stored only while its product's row
-- here is the one of the snapshot it was computed in.
CREATE TABLE FIFOVALTOZAS (
  TERMEKID integer NOT NULL,
  SZAMLALO bigint NOT NULL,
  CONSTRAINT PK_FIFOVALTOZAS PRIMARY KEY (TERMEKID)
)
GO
