INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES
  ('Üres sablon', NULL, repeat(chr(13), 4), 'T', 'Z'),
  ('Üres sablon', NULL, repeat(chr(13), 4), 'T', '+'),
  ('Üres sablon', NULL, repeat(chr(13), 4), 'T', 'G'),
  ('Üres sablon', NULL, repeat(chr(13), 4), 'T', 'W'),
  ('Üres sablon', NULL, NULL, 'T', 'S'),
  ('Üres sablon', NULL, NULL, 'T', 'Á'),
  ('Üres sablon', NULL, NULL, 'T', 'D')
GO
INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES (
  'Első felszólítás',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Tisztelt Partner\''fcnk!\par' || chr(13) ||
    '\par' || chr(13) ||
    'Nyilv\''e1ntart\''e1sunk szerint c\''e9g\''fcnk fel\''e9 az al\''e1bbi, lej\''e1rt fizet\''e9si hat\''e1ridej\''fb tartoz\''e1suk \''e1ll fenn (l\''e1sd a Bizonylat inform\''e1ci\''f3k alatt).\par' || chr(13) ||
    'K\''e9rj\''fck, hogy a tartoz\''e1st level\''fcnk k\''e9zhezv\''e9tel\''e9t\''f5l sz\''e1m\''edtott 8 napon bel\''fcl sz\''edveskedjenek kiegyenl\''edteni.\par' || chr(13) ||
    '}',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Amennyiben a fenti tartoz\''e1st id\''f5k\''f6zben m\''e1r kiegyenl\''edtett\''e9k, k\''e9rj\''fck, level\''fcnket tekints\''e9k t\''e1rgytalannak.\par' || chr(13) ||
    '\par' || chr(13) ||
    'K\''f6sz\''f6nj\''fck egy\''fcttm\''fbk\''f6d\''e9s\''fcket!\par' || chr(13) ||
    '\par' || chr(13) ||
    '\''dcdv\''f6zlettel,\par' || chr(13) ||
    '}',
  'T', 'F')
GO
INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES (
  'Alap sablon',
  NULL,
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 J\''f3t\''e1ll\''e1si felt\''e9telek:\par' || chr(13) ||
    '- A j\''f3t\''e1ll\''e1si ig\''e9ny kiz\''e1r\''f3lag az al\''e1\''edrt \''e9s leb\''e9lyegzett j\''f3t\''e1ll\''e1si jeggyel, a term\''e9k \''f6sszes tartoz\''e9k\''e1val egy\''fctt \''e9rv\''e9nyes\''edthet\''f5.\par' || chr(13) ||
    '- Elveszett j\''f3t\''e1ll\''e1si jegyet nem p\''f3tolunk.\par' || chr(13) ||
    '- A j\''f3t\''e1ll\''e1s megsz\''fbnik szakszer\''fbtlen haszn\''e1lat, rong\''e1l\''e1s, elemi k\''e1r, illet\''e9ktelen beavatkoz\''e1s vagy \''e1talak\''edt\''e1s eset\''e9n, valamint ha a term\''e9k s\''e9r\''fclt vagy hi\''e1nyos tartoz\''e9kokkal ker\''fcl visszasz\''e1ll\''edt\''e1sra.\par' || chr(13) ||
    '}',
  'T', 'R')
GO
