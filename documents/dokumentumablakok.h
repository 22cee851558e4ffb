#pragma once
// Installs the windows of this folder that lower folders open: the document
// address editor and the number pad list.
void DokumentumAblakokTelepitese();
