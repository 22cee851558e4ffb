#pragma once
// The invoice registers' hooks that windows of the shell serve, and the
// offset invoice picker of the issuing windows.
void SzamlanyilvHivasokTelepitese();
