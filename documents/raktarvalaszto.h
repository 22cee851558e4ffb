#pragma once
// "Raktár kiválasztása": the warehouse that a document made from sources
// without warehouses (quotes, payment requests, completion certificates)
// touches.
#include <QString>

#include "documents/kisablak.h"

class QCheckBox;
class QComboBox;

class TRaktarvalasztoForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TRaktarvalasztoForm(QWidget* parent = nullptr);

  QComboBox* RaktarCombo;
  QCheckBox* CBNeKerdezz;

  // The chosen warehouse; 0 when the list is empty.
  int RaktarID() const;
  void RendbenActExecute() override;

 protected:
  void FormShow() override;
};

// The question is due for the working table ("#tempszamlatetel"): the user
// asks for it, the table has lines, and the user can use more than one
// active warehouse.
bool RaktarvalasztasKell(const QString& munkaTabla);
// Asks when due and puts the chosen warehouse on every line of the working
// table in one update. True when the lines changed (the caller refreshes).
bool RaktarvalasztasMunkaTablara(const QString& munkaTabla);
