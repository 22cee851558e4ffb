INSERT INTO TERMEK (MEGNEVEZES, TERMEKKOD, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, BRUTTOAR, BRUTTOAR2, BRUTTOAR3, BRUTTOAR4,
                    AFAKOD, CSOPORT1, KESZLETKEZELES, GARANCIA, GYARISZAMOS, NINCSARRES, NINCSKEDVEZMENY, TOROLT, MEGJEGYZES) VALUES
  ('Csavar', '92804357', 'kg', 3000, 0, 0, 0, 3810, 0, 0, 0, 1, 0, 'T', NULL, NULL, NULL, NULL, NULL, NULL),
  ('Férfi cipő', '77866684', 'pár', 20000, 0, 0, 0, 25400, 0, 0, 0, 1, 0, 'T', 'H6', NULL, NULL, NULL, NULL, NULL),
  ('LCD monitor', '82130084', 'db', 39900, 0, 0, 0, 50673, 0, 0, 0, 1, 0, 'T', 'E1', 'T', NULL, NULL, NULL, NULL),
  ('Női ruha', '12345694', 'db', 10000, 0, 0, 0, 12700, 0, 0, 0, 1, 0, 'T', NULL, NULL, NULL, NULL, NULL, NULL),
  ('Telefon', '42984979', 'db', 99900, 0, 0, 0, 126873, 0, 0, 0, 1, 0, 'T', 'E1', 'T', NULL, NULL, NULL, NULL),
  ('Villanykapcsoló', '12345687', 'db', 1000, 0, 0, 0, 1270, 0, 0, 0, 1, 0, 'T', NULL, NULL, NULL, NULL, NULL, NULL),
  ('Szállítási költség', NULL, 'db', 1000, 0, 0, 0, 1270, 0, 0, 0, 1, 0, NULL, NULL, NULL, 'T', 'T', NULL, NULL),
  ('Előleg', NULL, 'db', 5000, 0, 0, 0, 6350, 0, 0, 0, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('Régi termék', NULL, 'db', 1000, 0, 0, 0, 1270, 0, 0, 0, 1, 0, 'T', NULL, NULL, NULL, NULL, 'T', 'Forgalomból kivonva, már nem kapható.')
GO
