#pragma once
// The product register's commands on the current product and on the list:
// hiding and deleting, the related windows, the spreadsheet exports, the
// serial and LOT overview, the labels by stock and the later tools.
class TTermeknyilvForm;

void TermekNyilvMuveletekBekotes(TTermeknyilvForm* nyilv);
