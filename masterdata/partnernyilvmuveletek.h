#pragma once
// The partner register's commands: hiding and deleting, the partner's
// document registers and the spreadsheet export.
class TPartnernyilvForm;

void PartnerNyilvMuveletekBekotes(TPartnernyilvForm* nyilv);
