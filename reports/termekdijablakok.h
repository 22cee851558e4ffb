#pragma once
// Installs the product-fee windows that the master data opens: the item
// editor of the code-list tree and the pairing editor of the product
// editor.
void TermekdijAblakokTelepitese();
