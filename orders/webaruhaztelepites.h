#pragma once
// Wiring of the web-shop windows into the settings window.

// Installs the makers of the connection wizard and the upload settings
// window (BeallitasHivasok().BeallitasWebaruhazForm and
// .WebaruhazFeltoltesBeallForm).
void WebaruhazAblakokTelepitese();
