#pragma once
// The delivery-note register's actions on the note under the cursor and on
// the whole list: delete, stock movement on or off, the print of one note
// and of every listed note, e-mail as PDF, warranty letters and the related
// invoices.
class TSzallitolevelnyilvForm;

// Gives the register these commands (the warranty letter only when its
// window's maker is installed).
void SzallitolevelnyilvMuveletekBekotese(TSzallitolevelnyilvForm& nyilv);

// The listed note still stands as listed; otherwise the warning that
// another user deleted or changed it, and false.
bool SzallitolevelValtozasEllenorzes(TSzallitolevelnyilvForm& nyilv);

void SzallitolevelTorles(TSzallitolevelnyilvForm& nyilv);
void SzallitolevelKeszletMozgas(TSzallitolevelnyilvForm& nyilv);
void SzallitolevelNyomtatas(TSzallitolevelnyilvForm& nyilv);
void SzallitolevelekKotegeltNyomtatasa(TSzallitolevelnyilvForm& nyilv);
void SzallitolevelEmailKuldes(TSzallitolevelnyilvForm& nyilv);
void KapcsolodoSzamlak(TSzallitolevelnyilvForm& nyilv);
