-- A large company, generated on the server from a seed: the same seed and
-- counts give the same rows. {MAG} is the seed, the other {...} are counts.
-- Ten years of documents, 2015-01-01 to 2024-12-31, numbered in date order.
-- Each statement is one batch ("GO" lines); the generator times them.

-- Deterministic "random" value in [0, 1) of a key and a salt.
CREATE FUNCTION pg_temp.v(n bigint, s integer) RETURNS double precision
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT (hashint8extended(n, {MAG}::bigint * 64 + s) & 2147483647)::double precision / 2147483648.0 $$
GO
-- The product of an item row: 4 % of the rows fall on products 1 to 100
-- (about 2,000 movements each), the rest spread over the others.
CREATE FUNCTION pg_temp.termek(kulcs bigint) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN pg_temp.v(kulcs, 1) < 0.04 THEN 1 + floor(pg_temp.v(kulcs, 2) * 100)::integer
                  ELSE 101 + floor(pg_temp.v(kulcs, 3) * ({TERMEK} - 100))::integer END $$
GO
-- List price of a product.
CREATE FUNCTION pg_temp.ar(termek integer) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT round((100 + pg_temp.v(termek, 4) * 20000)::numeric, 0) $$
GO
-- Day n of count spread over the ten years, in order.
CREATE FUNCTION pg_temp.nap(n bigint, darab bigint) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT (DATE '2015-01-01' + ((n - 1) * 3653 / darab)::integer)::timestamp $$
GO
TRUNCATE TABLE BIZTETEL, TERMEK, UGYFEL, RAKTAR, AFAKULCS, SZAMLA, SZALLITOLEVEL, BEVETBIZONYLAT, ATADAS, LELTAR,
  MEGRENDELES, MEGRENDELESTETEL, SZMEGRENDELES, SZMEGRENDELESTETEL RESTART IDENTITY
GO
-- The item rows load without their secondary indexes; they are built after.
DO $$
DECLARE i record;
BEGIN
  FOR i IN SELECT indexrelid::regclass AS nev FROM pg_index
           WHERE indrelid = 'biztetel'::regclass AND NOT indisprimary LOOP
    EXECUTE 'DROP INDEX ' || i.nev;
  END LOOP;
END $$
GO
INSERT INTO AFAKULCS (ID, ROVIDNEV, HOSSZUNEV, KULCS) VALUES (1, '27', '27%', 27)
GO
INSERT INTO RAKTAR (ID, MEGNEVEZES, ALAPERTELMEZETT)
VALUES (1, 'Központi raktár', 'T'), (2, 'Budapest', NULL), (3, 'Debrecen', NULL), (4, 'Szeged', NULL), (5, 'Győr', NULL)
GO
-- Every 20th product is a service (no stock), every 50th serial-tracked,
-- every 40th (from 7) sold by weight with LOTs and expiry dates.
INSERT INTO TERMEK (ID, MEGNEVEZES, TERMEKKOD, CIKKSZAM, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, BRUTTOAR,
  BRUTTOAR2, BRUTTOAR3, BRUTTOAR4, AFAKOD, KESZLETKEZELES, GYARISZAMOS, LOTKEZELES, SZAVATOSSAG, MINKESZLET,
  RMINKESZLET)
SELECT i, 'Termék ' || i, 'T' || lpad(i::text, 7, '0'), 'C' || i, CASE WHEN i % 40 = 7 THEN 'kg' ELSE 'db' END,
  p * 1.3, p * 1.25, p * 1.2, p * 1.15, round(p * 1.3 * 1.27), round(p * 1.25 * 1.27), round(p * 1.2 * 1.27),
  round(p * 1.15 * 1.27), 1, CASE WHEN i % 20 <> 19 THEN 'T' END, CASE WHEN i % 50 = 0 THEN 'T' END,
  CASE WHEN i % 40 = 7 THEN 'T' END, CASE WHEN i % 40 = 7 THEN 'T' END, floor(pg_temp.v(i, 5) * 20), 0
FROM generate_series(1, {TERMEK}) i, LATERAL (SELECT pg_temp.ar(i) AS p) a
GO
INSERT INTO UGYFEL (ID, SZLANEV)
SELECT i, 'Partner ' || i FROM generate_series(1, {UGYFEL}) i
GO
INSERT INTO SZAMLA (ID, SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELID, UGYFELNEV,
  UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD,
  DEVIZANEM)
SELECT n, 'SZ' || lpad(n::text, 7, '0'), extract(year FROM k)::integer, n, 'Nagy Cég Kft',
  E'1134 Budapest\r\nVáci út 10.\r\nAdószám: 12345676-2-41', u, 'Partner ' || u,
  (1000 + u % 9000) || ' ' || (ARRAY['Budapest', 'Debrecen', 'Szeged', 'Pécs', 'Győr'])[1 + u % 5] || E'\r\n' ||
  (ARRAY['Fő', 'Kossuth Lajos', 'Petőfi Sándor', 'Rákóczi', 'Széchenyi'])[1 + u / 5 % 5] || ' utca ' || (1 + u % 150) || '.' ||
  CASE WHEN u % 2 = 0 THEN E'\r\nAdószám: ' || (10000000 + u) || '-2-' || lpad((1 + u % 20)::text, 2, '0') ELSE '' END, 1,
  'Átutalás', k, k, k + interval '8 days', '2222', 1, 0, 'HUF'
FROM generate_series(1, {SZAMLA}) n,
  LATERAL (SELECT pg_temp.nap(n, {SZAMLA}) AS k, 1 + floor(pg_temp.v(n, 6) * {UGYFEL})::integer AS u) x
GO
INSERT INTO SZALLITOLEVEL (ID, BIZONYLATSZAM, EV, SORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELID, UGYFELNEV,
  UGYFELADATOK, KELT, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM)
SELECT n, 'SL' || lpad(n::text, 7, '0'), extract(year FROM k)::integer, n, 'Nagy Cég Kft', '', u, 'Partner ' || u, '', k,
  '2222', 1, 0, 'HUF'
FROM generate_series(1, {SZALLITOLEVEL}) n,
  LATERAL (SELECT pg_temp.nap(n, {SZALLITOLEVEL}) AS k, 1 + floor(pg_temp.v(n, 7) * {UGYFEL})::integer AS u) x
GO
INSERT INTO BEVETBIZONYLAT (ID, KIALLITONEV, KIALLITOADATOK, UGYFELID, KELT, TIZEDESBEALLITASOK)
SELECT n, 'Nagy Cég Kft', '', 1 + floor(pg_temp.v(n, 8) * {UGYFEL})::integer, pg_temp.nap(n, {BEVET}), '2222'
FROM generate_series(1, {BEVET}) n
GO
INSERT INTO ATADAS (ID, KIALLITONEV, KIALLITOADATOK, FORRASRAKTAR, CELRAKTAR, KELT, TIZEDESBEALLITASOK)
SELECT n, 'Nagy Cég Kft', '', 1 + n % 5, 1 + (n % 5 + 1 + (n / 5) % 4) % 5, pg_temp.nap(n, {ATADAS}), '2222'
FROM generate_series(1, {ATADAS}) n
GO
INSERT INTO LELTAR (ID, KELT, CIM, RAKTARID)
SELECT n, pg_temp.nap(n, {LELTAR}), 'Leltár ' || n, 1 + n % 5
FROM generate_series(1, {LELTAR}) n
GO
-- Item rows of every stock document, in date order: invoices and delivery
-- notes issue 10 lines, goods receipts bring 12, transfers move 5 lines
-- (minus in the source, plus in the target), stock corrections one line.
INSERT INTO BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO,
  NETTO, AFA, BRUTTO, AFAKOD, KESZLETVALTOZAS, DATUM, GYARISZAM, LOTAZONOSITO, SZAVATOSSAGIDO)
SELECT s.fejtipus, s.fejid, s.raktarid, s.termekid, 'Termék ' || s.termekid,
  CASE WHEN s.termekid % 40 = 7 THEN 'kg' ELSE 'db' END, m.menny, e.ar, round(e.ar * 1.27, 2),
  round(m.menny * e.ar, 2), round(m.menny * e.ar * 0.27, 2), round(m.menny * e.ar, 2) + round(m.menny * e.ar * 0.27, 2),
  1, CASE WHEN s.termekid % 20 = 19 THEN 0 ELSE s.irany * m.menny END, s.kelt,
  CASE WHEN s.termekid % 50 <> 0 THEN NULL
       WHEN s.irany < 0 THEN 'S' || s.termekid || '-' || floor(pg_temp.v(s.kulcs, 9) * 1000)
       ELSE concat_ws(E'\r\n', 'S' || s.termekid || '-' || s.kulcs % 1000,
                      CASE WHEN m.menny >= 2 THEN 'S' || s.termekid || '-' || s.kulcs % 1000 || 'B' END,
                      CASE WHEN m.menny >= 3 THEN 'S' || s.termekid || '-' || s.kulcs % 1000 || 'C' END) END,
  CASE WHEN s.termekid % 40 = 7 THEN 'L' || to_char(s.kelt - CASE WHEN s.irany < 0 THEN interval '60 days'
                                                                  ELSE interval '0' END, 'YYMM') END,
  CASE WHEN s.termekid % 40 = 7 AND s.irany > 0 THEN s.kelt + interval '365 days' END
FROM (
  SELECT d.*, pg_temp.termek(d.kulcs) AS termekid
  FROM (
    SELECT 'S' AS fejtipus, sz.ID AS fejid, 1 + sz.ID % 5 AS raktarid, sz.KELT AS kelt, -1 AS irany,
      (1::bigint << 40) + sz.ID * 16 + k AS kulcs
    FROM SZAMLA sz, generate_series(1, 10) k
    UNION ALL
    SELECT 'Z', sl.ID, 1 + sl.ID % 5, sl.KELT, -1, (2::bigint << 40) + sl.ID * 16 + k
    FROM SZALLITOLEVEL sl, generate_series(1, 10) k
    UNION ALL
    SELECT '+', b.ID, 1 + b.ID % 5, b.KELT, 1, (3::bigint << 40) + b.ID * 16 + k
    FROM BEVETBIZONYLAT b, generate_series(1, 12) k
    UNION ALL
    SELECT 'W', a.ID, CASE WHEN p.irany < 0 THEN a.FORRASRAKTAR ELSE a.CELRAKTAR END, a.KELT, p.irany,
      (4::bigint << 40) + a.ID * 16 + k
    FROM ATADAS a, generate_series(1, 5) k, (VALUES (-1), (1)) p(irany)
    UNION ALL
    SELECT 'L', l.ID, l.RAKTARID, l.KELT, CASE WHEN pg_temp.v(l.ID, 10) < 0.5 THEN -1 ELSE 1 END,
      (5::bigint << 40) + l.ID * 16 + 1
    FROM LELTAR l
  ) d
) s,
LATERAL (SELECT CASE WHEN s.termekid % 50 = 0 THEN CASE WHEN s.fejtipus = '+' THEN 1 + floor(pg_temp.v(s.kulcs, 11) * 3)
                                                        ELSE 1 END
                     WHEN s.fejtipus = '+' THEN 10 + floor(pg_temp.v(s.kulcs, 11) * 60)
                     WHEN s.fejtipus = 'L' THEN 1 + floor(pg_temp.v(s.kulcs, 11) * 3)
                     ELSE 1 + floor(pg_temp.v(s.kulcs, 11) * 10) END::numeric AS menny) m,
LATERAL (SELECT CASE WHEN s.fejtipus = '+' THEN round(pg_temp.ar(s.termekid) * (0.85 + 0.3 * pg_temp.v(s.kulcs, 12))::numeric, 2)
                     WHEN s.fejtipus IN ('W', 'L') THEN pg_temp.ar(s.termekid)
                     ELSE pg_temp.ar(s.termekid) * 1.3 END AS ar) e
ORDER BY s.kelt, s.fejtipus, s.fejid
GO
-- Product fee: twelve fee items of the four kinds; every 10th product (from
-- 3) paired with a packaging item, every 30th (from 3) also with an EPR item;
-- every invoice line of a paired product carries its fee rows as the issuing
-- code writes them, at the rate of its day (the rates rose on 2024-07-01, so
-- the newest year lists each item at two rates). The block uses no seed: a
-- benchmark adds it to a company generated before it.
TRUNCATE TABLE TERMEKDIJ_TORZS, TERMEKDIJ_PAROSITAS, TERMEKDIJ_SZAMLA RESTART IDENTITY
GO
INSERT INTO TERMEKDIJ_TORZS (ID, TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEE)
SELECT i, substr('CCCCCCTTHHEE', i, 1), 'KT' || lpad(i::text, 3, '0'), 'Termékdíj ' || i, 20 + i * 15, 'kg'
FROM generate_series(1, 12) i
GO
INSERT INTO TERMEKDIJ_PAROSITAS (TERMEKID, TERMEKDIJID, MENNYISEG)
SELECT ID, 1 + ID / 10 % 8, 0.05 + (ID % 17) * 0.03 FROM TERMEK WHERE ID % 10 = 3
UNION ALL
SELECT ID, 11 + ID / 30 % 2, 0.2 FROM TERMEK WHERE ID % 30 = 3
GO
INSERT INTO TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEE, MENNYISEG,
  MENNYISEG1RE)
SELECT 'K', bt.ID, d.ID, d.TIPUS, d.KTKOD, d.MEGNEVEZES,
  CASE WHEN bt.DATUM < DATE '2024-07-01' THEN d.DIJTETEL - 10 ELSE d.DIJTETEL END, d.MEE,
  round((p.MENNYISEG * bt.MENNYISEG)::numeric, 4), p.MENNYISEG
FROM BIZTETEL bt JOIN TERMEKDIJ_PAROSITAS p ON p.TERMEKID = bt.TERMEKID JOIN TERMEKDIJ_TORZS d ON d.ID = p.TERMEKDIJID
WHERE bt.FEJTIPUS = 'S'
ORDER BY bt.ID
GO
SELECT setval(pg_get_serial_sequence('termekdij_torzs', 'id'), 12)
GO
-- (end of the product fee)
-- Customer orders of the last year, the newest tenth still reserving stock,
-- every third downloaded from the web shop with the shop's order number;
-- supplier orders, the newest tenth not arrived yet.
INSERT INTO MEGRENDELES (ID, UGYFELID, UGYFELNEV, FIZMODKOD, SZALLMODKOD, KELT, TIZEDESBEALLITASOK, DEVIZANEM, FOGLALAS,
  WEBSHOPBOL, IKTATOSZAM, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM)
SELECT n, u, 'Partner ' || u, 1, 1, TIMESTAMP '2024-01-01' + (n * 365 / {MEGRENDELES}) * interval '1 day', '2222', 'HUF',
  CASE WHEN n > {MEGRENDELES} * 9 / 10 THEN 'T' END, CASE WHEN n % 3 = 0 THEN 1 END,
  CASE WHEN n % 3 = 0 THEN 'W' || n END, 'Magyarország', '1011', 'Budapest', 'Fő utca ' || n % 200
FROM generate_series(1, {MEGRENDELES}) n, LATERAL (SELECT 1 + floor(pg_temp.v(n, 13) * {UGYFEL})::integer AS u) x
GO
INSERT INTO MEGRENDELESTETEL (FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, EGYSEGARNETTO, AFAKOD)
SELECT n, 1 + n % 5, t, 'Termék ' || t, 'db', 1 + floor(pg_temp.v(n * 8 + k, 14) * 5), pg_temp.ar(t) * 1.3, 1
FROM generate_series(1, {MEGRENDELES}) n, generate_series(1, 5) k,
  LATERAL (SELECT pg_temp.termek((6::bigint << 40) + n * 8 + k) AS t) x
GO
INSERT INTO SZMEGRENDELES (ID, UGYFELID, FIZMODKOD, SZALLMODKOD, KELT, BEERKEZETT, TIZEDESBEALLITASOK, DEVIZANEM)
SELECT n, 1 + floor(pg_temp.v(n, 15) * {UGYFEL})::integer, 1, 1, pg_temp.nap(n, {SZMEGRENDELES}),
  CASE WHEN n <= {SZMEGRENDELES} * 9 / 10 THEN pg_temp.nap(n, {SZMEGRENDELES}) + interval '10 days' END, '2222', 'HUF'
FROM generate_series(1, {SZMEGRENDELES}) n
GO
INSERT INTO SZMEGRENDELESTETEL (FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, AFAKOD, ORIGEGYSEGARNETTO,
  ORIGEGYSEGARBRUTTO)
SELECT n, 1 + n % 5, t, 'Termék ' || t, 'db', 10 + floor(pg_temp.v(n * 8 + k, 16) * 50), 1, pg_temp.ar(t),
  round(pg_temp.ar(t) * 1.27, 2)
FROM generate_series(1, {SZMEGRENDELES}) n, generate_series(1, 5) k,
  LATERAL (SELECT pg_temp.termek((7::bigint << 40) + n * 8 + k) AS t) x
GO
-- Identity columns continue after the generated ids.
SELECT setval(pg_get_serial_sequence('termek', 'id'), {TERMEK}), setval(pg_get_serial_sequence('ugyfel', 'id'), {UGYFEL}),
  setval(pg_get_serial_sequence('raktar', 'id'), 5), setval(pg_get_serial_sequence('afakulcs', 'id'), 1),
  setval(pg_get_serial_sequence('szamla', 'id'), {SZAMLA}),
  setval(pg_get_serial_sequence('szallitolevel', 'id'), {SZALLITOLEVEL})
GO
