#pragma once
// Installs the shared preview for the list prints and labels of the
// subsystems, and the barcode-label window of the document and stock
// labels.
void ListaNyomtatasokTelepitese();
