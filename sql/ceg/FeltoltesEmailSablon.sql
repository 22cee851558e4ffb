INSERT INTO EMAILSABLON (MEGNEVEZES, TARGY, SZOVEG)
SELECT s.MEGNEVEZES, s.TARGY, E'Tisztelt Partnerünk!\r\n\r\n' || s.SZOVEG || E'\r\n\r\nÜdvözlettel,'
FROM (VALUES
  (1, 'Számla', 'Számla', 'Mellékelten küldjük a számlát, melyet mindenképpen nyomtasson ki és adja le könyvelője részére. A számla aláírás és pecsét nélkül is hiteles!'),
  (2, 'Árajánlat', 'Árajánlat', 'Mellékelten küldjük árajánlatunkat, mely kapcsán felmerülő kérdéseivel forduljon hozzánk bizalommal. Az ajánlat elfogadása esetén várjuk visszajelzését.'),
  (3, 'Díjbekérő', 'Díjbekérő (Pro Forma)', 'Mellékelten küldjük díjbekérőnket, melyre várjuk utalását. Az utalás beérkezését követően küldjük a teljesítést igazoló, ÁFA elszámolásra is alkalmas végszámlát!'),
  (4, 'Szállítólevél', 'Szállítólevél', 'Mellékelten küldjük az általunk kiállított szállítólevelet egyeztetés céljából. Amennyiben eltérést tapasztal vagy valamin változtatni szeretne, úgy várjuk jelzését a kiszállítást megelőzően.'),
  (5, 'Fizetési felszólítás', 'Fizetési felszólítás', 'Felhívjuk szíves figyelmét, hogy nyilvántartásunk szerint rendezetlen tartozásuk van cégünk felé. További részletek erre vonatkozóan a csatolt dokumentumban olvashatók!'),
  (6, 'Egyenlegközlő', 'Egyenlegközlő', 'Mellékelten küldjük cégünknél nyilvántartott egyenlegüket, mely részletezve a csatolt dokumentumban olvasható.'),
  (7, 'Vevői megrendelés', 'Megrendelés visszaigazolás', 'Köszönjük megrendelését. A levél mellékleteként küldjük megrendelésének hivatalos visszaigazolását. Amennyiben módosítani kíván leadott megrendelésén, úgy várjuk mielőbbi visszajelzését.'),
  (8, 'Szállítói megrendelés', 'Megrendelés', 'E levél mellékleteként szeretnénk leadni rendelésünket. Amennyiben bármi kérdésük merülne fel a megrendeléssel kapcsolatban, úgy várjuk visszajelzésüket.'),
  (9, 'Munkalap', 'Munkalap', 'A levél mellékleteként küldjük a megrendelt munka elvégzését igazoló munkalapot.'),
  (10, 'Fizetési emlékeztető', 'Fizetési emlékeztető', 'Felhívjuk szíves figyelmét, hogy cégünk felé tartozása áll fenn, melyet kérünk kiegyenlíteni. További részletek erre vonatkozóan a csatolt dokumentumban olvashatók!'),
  (11, 'Elektronikus számla', 'Elektronikus számla', 'Mellékelten küldjük az elektronikus számlát, melyet elektronikus formában szükséges megőriznie a fájl nevében található HASH kóddal együtt (ezért ne nevezze át a fájlt a mentést követően)!'),
  (12, 'Teljesítési igazolás', 'Teljesítési igazolás', E'Mellékelten küldjük az általunk elvégzett feladatokat részletező teljesítési igazolás dokumentum előkészítését.\r\n\r\nKérjük, hogy a dokumentumot nyomtassák ki két példányban és cégszerű aláírással hitelesítsék azt, majd mindkét aláírt példányt postai úton jutassák vissza részünkre.')
) AS s (SORREND, MEGNEVEZES, TARGY, SZOVEG)
ORDER BY s.SORREND
GO
DELETE FROM BEALLITASOK WHERE CIM LIKE 'Emailsablon %'
GO
INSERT INTO BEALLITASOK (CIM, ERTEK)
SELECT 'Emailsablon ' || c.CEL || ' küldése', e.ID::text
FROM (VALUES
  ('Számla', 'Számla'),
  ('Árajánlat', 'Árajánlat'),
  ('Díjbekérő', 'Díjbekérő'),
  ('Szállítólevél', 'Szállítólevél'),
  ('Fizetési felszólítás', 'Fizetési felszólítás'),
  ('Egyenlegközlő', 'Egyenlegközlő'),
  ('Vevői megrendelés', 'Megrendelés visszaigazolás'),
  ('Szállítói megrendelés', 'Szállítói megrendelés'),
  ('Munkalap', 'Munkalap'),
  ('Fizetési emlékeztető', 'Fizetési emlékeztető'),
  ('Elektronikus számla', 'Elektronikus számla'),
  ('Teljesítési igazolás', 'Teljesítési igazolás')
) AS c (SABLON, CEL)
JOIN EMAILSABLON e ON e.MEGNEVEZES = c.SABLON
GO
