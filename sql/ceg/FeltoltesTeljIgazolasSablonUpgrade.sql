INSERT INTO MEGJEGYSABLON (MEGNEVEZES, FELSOSABLON, ALSOSABLON, ALAPERTELMEZETT, TIPUS) VALUES (
  'Alap sablon',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Trebuchet MS;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 Az al\''e1bbiakban felsoroljuk az elv\''e9gzett munk\''e1kat \''e9s az \''e1tadott term\''e9keket:\par' || chr(13) ||
    '}',
  '{\rtf1\ansi\ansicpg1250\deff0\deflang1038{\fonttbl{\f0\fnil\fcharset238 Palatino Linotype;}}' || chr(13) ||
    '\viewkind4\uc1\pard\lang1038\f0\fs20 A felek a fenti munk\''e1k elv\''e9gz\''e9s\''e9t \''e9s a term\''e9kek \''e1tad\''e1s\''e1t teljes\''edt\''e9sk\''e9nt elfogadj\''e1k, \''e9s a Szolg\''e1ltat\''f3t feljogos\''edtj\''e1k a sz\''e1mla ki\''e1ll\''edt\''e1s\''e1ra.\par' || chr(13) ||
    '}',
  'T', 'I')
GO
