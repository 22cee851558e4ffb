#pragma once
// Installs the invoice print over the shared preview.
void SzamlaNyomtatasBekotese();
