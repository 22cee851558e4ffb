INSERT INTO NYELVEK (ID, MEGNEVEZES) VALUES
  (1, 'Magyar'),
  (2, 'Angol'),
  (3, 'Német'),
  (4, 'Francia'),
  (5, 'Olasz'),
  (6, 'Spanyol'),
  (7, 'Román'),
  (8, 'Szlovák'),
  (9, 'Horvát'),
  (10, 'Lengyel')
GO
