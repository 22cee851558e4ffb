#pragma once
// The product register's menu items of the product's special prices, the
// mass re-pricing and the bulk change of VAT keys.
class TTermeknyilvForm;

void TermekArMenupontokBekotese(TTermeknyilvForm* nyilv);
