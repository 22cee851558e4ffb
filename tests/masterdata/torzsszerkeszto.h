#pragma once
// The code-list editor opened as the code lists window opens it, and its
// panel of the expected kind.
#include <memory>

#include "masterdata/torzsmod.h"

inline std::unique_ptr<TTorzsModForm> TorzsSzerkeszto(const QString& tabla, const QString& felirat, int id) {
  auto ablak = std::make_unique<TTorzsModForm>();
  ablak->TorzsTabla = tabla;
  ablak->TorzsFelirat = felirat;
  ablak->TorzsID = id;
  ablak->show();
  return ablak;
}

template <typename Panel>
Panel* TorzsPanel(TTorzsModForm& ablak) {
  return static_cast<Panel*>(ablak.Panel);
}
