#pragma once
// "Teljesítési igazolás-tételek listája": the item list of the completion
// certificates, the twin of the payment-request item list.
#include "sales/dijbekeroteteleslista.h"

class TTigszuresForm;

class TTigteteleslistaForm : public TSzolgTeteleslistaForm {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TTigteteleslistaForm(TTigszuresForm* szuro, QWidget* parent = nullptr);
};

// Installs the main window's "Teljesítési igazolások tételei".
void TigteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
