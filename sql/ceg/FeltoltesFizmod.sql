INSERT INTO FIZMOD (MEGNEVEZES, ALAPERTELMEZETT, ESEDEKESSEG, KP, AUTOKIEGY, FIZETVEPECSET) VALUES
  ('készpénz', NULL, 0, 'T', 'T', 'T'),
  ('átutalás', 'T', 8, NULL, NULL, NULL),
  ('utánvét', NULL, 0, 'T', NULL, NULL),
  ('bankkártya', NULL, 0, NULL, 'T', 'T')
GO
INSERT INTO FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID)
SELECT f.NYELVID, f.SZOVEG, 'F', m.ID
FROM (VALUES
  ('készpénz', 2, 'cash'), ('készpénz', 3, 'bargeld'), ('készpénz', 4, 'espéces'),
  ('készpénz', 5, 'contanti'), ('készpénz', 6, 'efectivo'), ('készpénz', 7, 'numerar'),
  ('készpénz', 8, 'v hotovosti'), ('készpénz', 9, 'gotovina'), ('készpénz', 10, 'gotówka'),
  ('átutalás', 2, 'transfer'), ('átutalás', 3, 'überweisung'), ('átutalás', 4, 'transfert'),
  ('átutalás', 5, 'trasferimento'), ('átutalás', 6, 'transferencia'), ('átutalás', 7, 'transfer'),
  ('átutalás', 8, 'prevod'), ('átutalás', 9, 'prijenos'), ('átutalás', 10, 'przelew'),
  ('utánvét', 2, 'cash on delivery'), ('utánvét', 3, 'nachnahme'), ('utánvét', 4, 'paiement á la livr.'),
  ('utánvét', 5, 'in contrassegno'), ('utánvét', 6, 'pago a la entrega'), ('utánvét', 7, 'ramburs'),
  ('utánvét', 8, 'dobierka'), ('utánvét', 9, 'platiti pouzećem'), ('utánvét', 10, 'pobranie pocztowe'),
  ('bankkártya', 2, 'credit card'), ('bankkártya', 3, 'kreditkarte'), ('bankkártya', 4, 'cartes de crédit'),
  ('bankkártya', 5, 'carta di credito'), ('bankkártya', 6, 'tarjeta de crédito'), ('bankkártya', 7, 'carte de credit'),
  ('bankkártya', 8, 'kreditnej karty'), ('bankkártya', 9, 'kreditna kartica'), ('bankkártya', 10, 'karta kredytowa')
) AS f (NEV, NYELVID, SZOVEG)
JOIN FIZMOD m ON m.MEGNEVEZES = f.NEV
GO
