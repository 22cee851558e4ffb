INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES (
  'Alap sablon',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Tisztelt Partner\''fcnk!\par' || chr(13) ||
    '\par' || chr(13) ||
    'Nyilv\''e1ntart\''e1sunk szerint c\''e9g\''fcnk fel\''e9 az al\''e1bbi, lej\''e1rt fizet\''e9si hat\''e1ridej\''fb tartoz\''e1suk \''e1ll fenn (l\''e1sd a Bizonylat inform\''e1ci\''f3k alatt).\par' || chr(13) ||
    'K\''e9rj\''fck, hogy a tartoz\''e1st sz\''edveskedjenek miel\''f5bb kiegyenl\''edteni.\par' || chr(13) ||
    '}',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Amennyiben a fenti tartoz\''e1st id\''f5k\''f6zben m\''e1r kiegyenl\''edtett\''e9k, k\''e9rj\''fck, level\''fcnket tekints\''e9k t\''e1rgytalannak.\par' || chr(13) ||
    '\par' || chr(13) ||
    'K\''f6sz\''f6nj\''fck egy\''fcttm\''fbk\''f6d\''e9s\''fcket!\par' || chr(13) ||
    '\par' || chr(13) ||
    '\''dcdv\''f6zlettel,\par' || chr(13) ||
    '}',
  'T', '1')
GO
