INSERT INTO UGYFEL (SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, POSNEV, POSORSZAG, POSIRSZ, POSVAROS, POSCIM,
                    KAPCSOLATTARTO, TELEFON, FAX, EMAIL, ADOSZAM, FIZMODKOD, CSOPORT1, KEDVEZMENY, TOROLT, MEGJEGYZES, BUILDNO) VALUES
  ('Minta Péter', 'Magyarország', '1111', 'Budapest', 'Gyakorló utca 12.', 'Minta Péter', 'Magyarország', '1111', 'Budapest', 'Gyakorló utca 12.',
   NULL, '+36 30 123 4567', NULL, 'minta.peter@example.com', '-', 1, 0, 0, NULL, NULL, 0),
  ('Példa Kereskedelmi Kft.', 'Magyarország', '6720', 'Szeged', 'Próba tér 3.', 'Példa Kereskedelmi Kft.', 'Magyarország', '6720', 'Szeged', 'Próba tér 3.',
   'Kiss Anna', '+36 62 555 0101', '+36 62 555 0102', 'info@pelda-kft.example.com', '12345676-2-06', 2, 0, 0, NULL, NULL, 0),
  ('Gyakorló Építő Bt.', 'Magyarország', '9021', 'Győr', 'Mintakert utca 7.', 'Gyakorló Építő Bt.', 'Magyarország', '9021', 'Győr', 'Pf. 45',
   'Nagy Béla', '+36 96 555 0203', NULL, NULL, '23456787-2-08', 2, 0, 0, NULL, NULL, 0),
  ('Próba Szolgáltató Zrt.', 'Magyarország', '4025', 'Debrecen', 'Teszt körút 101.', 'Próba Szolgáltató Zrt.', 'Magyarország', '4025', 'Debrecen', 'Teszt körút 101.',
   NULL, NULL, NULL, 'szamla@proba-zrt.example.com', '34567898-2-09', 2, 0, 0, NULL, NULL, 0),
  ('Demó Nagykereskedés Kft.', 'Magyarország', '7621', 'Pécs', 'Képzelt utca 25.', 'Demó Nagykereskedés Kft.', 'Magyarország', '7621', 'Pécs', 'Képzelt utca 25.',
   'Tóth Zsuzsa', '+36 72 555 0304', '+36 72 555 0305', 'rendeles@demo-kft.example.com', '45678909-2-02', 2, 0, 0, NULL, NULL, 0),
  ('Elköltözött Vevő', NULL, NULL, NULL, NULL, NULL, 'Magyarország', NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 'T', 'Törölve, mert nem adott meg címet.', 0)
GO
