#pragma once
// Installs the finish panel that the invoice save asks before it stores the
// invoice.
void SzamlaZaroPanelTelepitese();
