INSERT INTO SZALLMOD (MEGNEVEZES, ALAPERTELMEZETT) VALUES
  ('személyes átvétel', NULL),
  ('posta', 'T'),
  ('futáros szállítás', NULL)
GO
INSERT INTO FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID)
SELECT f.NYELVID, f.SZOVEG, 'Z', m.ID
FROM (VALUES
  ('személyes átvétel', 2, 'in person'), ('személyes átvétel', 3, 'selber'), ('személyes átvétel', 4, 'en personne'),
  ('személyes átvétel', 5, 'in persona'), ('személyes átvétel', 6, 'en persona'), ('személyes átvétel', 7, 'în persoană'),
  ('személyes átvétel', 8, 'osobne'), ('személyes átvétel', 9, 'u osobi'), ('személyes átvétel', 10, 'odbiór osobisty'),
  ('posta', 2, 'post'), ('posta', 3, 'post'), ('posta', 4, 'poste'),
  ('posta', 5, 'posta'), ('posta', 6, 'correo'), ('posta', 7, 'poştă'),
  ('posta', 8, 'pošta'), ('posta', 9, 'pošta'), ('posta', 10, 'poczta'),
  ('futáros szállítás', 2, 'courier'), ('futáros szállítás', 3, 'kurier'), ('futáros szállítás', 4, 'courrier'),
  ('futáros szállítás', 5, 'corriere'), ('futáros szállítás', 6, 'mensajero'), ('futáros szállítás', 7, 'curier'),
  ('futáros szállítás', 8, 'kuriér'), ('futáros szállítás', 9, 'kurir'), ('futáros szállítás', 10, 'kurier')
) AS f (NEV, NYELVID, SZOVEG)
JOIN SZALLMOD m ON m.MEGNEVEZES = f.NEV
GO
