/*
 * Sets the RiportElonezet callback that shows a report modally in PreviewForm and returns whether
 * it was accepted.
 */
#include "app/listanyomtbekotes.h"

#include "app/preview.h"
#include "common/listanyomtkeret.h"
#include "masterdata/vonalkodnyomt.h"
#include "platform/report/riportnezo.h"
#include "platform/ui/uzenetek.h"

void ListaNyomtatasokTelepitese() {
  RiportElonezet() = [](Riport& riport, int elonezetMod) {
    if (!PreviewForm)
      return false;
    PreviewForm->ppViewer1->setRiport(&riport);
    PreviewForm->ElonezetMod = elonezetMod;
    const bool nyomtatva = ModalMutat(PreviewForm) == QDialog::Accepted;
    // Detached before returning, since the viewer outlives the caller's report.
    PreviewForm->ppViewer1->setRiport(nullptr);
    return nyomtatva;
  };
  VonalkodNyomtatasTelepitese();
}
