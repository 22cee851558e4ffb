INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES (
  'Alap sablon',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Tisztelt Partner\''fcnk!\par' || chr(13) ||
    '\par' || chr(13) ||
    'T\''e1j\''e9koztatjuk, hogy nyilv\''e1ntart\''e1sunk szerint c\''e9g\''fcnk fel\''e9 az al\''e1bbiakban r\''e9szletezett nyitott tartoz\''e1suk \''e1ll fenn.\par' || chr(13) ||
    '}',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 K\''e9rj\''fck, hogy a fenti egyenleget sz\''edveskedjenek visszaigazolni, illetve elt\''e9r\''e9s eset\''e9n azt a bizonylatok megjel\''f6l\''e9s\''e9vel jelezni fel\''e9nk.\par' || chr(13) ||
    '\par' || chr(13) ||
    '\''dcdv\''f6zlettel,\par' || chr(13) ||
    '}',
  'T', 'E')
GO
