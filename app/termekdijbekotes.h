#pragma once
// The shell's one-value dialog as the quantity question of the product-fee
// assignment of the code lists window.
void TermekdijMennyisegBekeresTelepitese();
