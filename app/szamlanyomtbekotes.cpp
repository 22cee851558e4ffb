/*
 * Connects invoice printing to the one shared preview window and turns the way that window is
 * closed into the answer.
 */
#include "app/szamlanyomtbekotes.h"

#include "app/preview.h"
#include "invoices/szamlanyomt.h"
#include "platform/report/riportnezo.h"
#include "platform/ui/uzenetek.h"

void SzamlaNyomtatasBekotese() {
  SzamlaNyomtatasTelepitese([](Riport& riport, int elonezetMod) {
    TSzamlaElonezetValasz valasz;
    // Without a preview window the default answer goes back.
    if (!PreviewForm)
      return valasz;
    PreviewForm->ppViewer1->setRiport(&riport);
    PreviewForm->ElonezetMod = elonezetMod;
    valasz.rendben = ModalMutat(PreviewForm) == QDialog::Accepted;
    valasz.pdfKert = PreviewForm->PdfKert;
    // The viewer outlives this call, the caller's report may not.
    PreviewForm->ppViewer1->setRiport(nullptr);
    return valasz;
  });
}
