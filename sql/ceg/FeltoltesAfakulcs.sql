INSERT INTO AFAKULCS (ROVIDNEV, HOSSZUNEV, ALAPERTELMEZETT, KULCS, NAVCASEID, PGEPGYUJTO) VALUES
  ('27%', '27%-os ÁFA', 'T', 27, NULL, 'C'),
  ('18%', '18%-os ÁFA', NULL, 18, NULL, 'B'),
  ('5%', '5%-os ÁFA', NULL, 5, NULL, 'A'),
  ('EUA', 'EU adómentes', NULL, 0, 3, 'E'),
  ('TAM', 'Tárgyi adómentes', NULL, 0, 2, 'E'),
  ('AAM', 'Alanyi adómentes', NULL, 0, 1, 'E'),
  ('ÁKK', 'Áfakörön kívüli', NULL, 0, 7, 'E'),
  ('FAD', 'Fordított ÁFA', NULL, 0, 13, 'E')
GO
