/*
 * Answers the quantity question with the one-value dialog, passing it the unit of measure.
 */
#include "app/termekdijbekotes.h"

#include <QDoubleSpinBox>

#include "app/adatmod.h"
#include "masterdata/termekdijhozzarendeles.h"
#include "platform/ui/uzenetek.h"

void TermekdijMennyisegBekeresTelepitese() {
  TermekdijMennyisegBekeres() = [](const QString& mee, double& mennyiseg) {
    TAdatmodForm ablak;
    ablak.AdatmodMezo = QStringLiteral("MENNYISEG");
    ablak.AdatmodMertekegyseg = mee;
    if (ModalMutat(&ablak) != QDialog::Accepted)
      return false;
    // Reached only after acceptance; on cancel the caller's quantity stays as it was.
    mennyiseg = ablak.EditMennyiseg->value();
    return true;
  };
}
