#pragma once
// The invoice register's hooks that windows of the shell serve, and the
// offset invoice picker of the issuing windows.
void SzamlanyilvHivasokTelepitese();
