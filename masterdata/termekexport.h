#pragma once
// "Excelbe ment" of the product register: the simple and the extended list,
// the components and the product-fee pairings of the listed products.
class TTermeknyilvForm;

void TermekExportBekotes(TTermeknyilvForm* nyilv);
