/*
 * Puts the same finish panel behind the closing hooks of invoices and service documents. The
 * invoice hook runs the panel and reads its boxes; the service hook calls the invoice hook and
 * copies the result into its own type.
 */
#include "app/szamlazarobekotes.h"

#include <QCheckBox>

#include "app/simplepanel.h"
#include "common/kozos.h"
#include "documents/szamlamentes.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"

void SzamlaZaroPanelTelepitese() {
  SzamlaZaroPanel() = [](const QString& hivoForm, const QString& opciok, TSzamlaZarasValasztas& valasztas) {
    TSimplePanelForm panel;
    panel.PanelNev = QStringLiteral("BizonylatZarPanel");
    panel.HivoForm = hivoForm;
    panel.Opciok = opciok;
    if (ModalMutat(&panel) != QDialog::Accepted)
      return false;
    valasztas.Nyomtatas = panel.CBNyomtatasKell->isChecked();
    valasztas.Email = panel.CBEmailKell->isChecked();
    // The closed panel makes isVisible false for its boxes, while isHidden still tells whether
    // this one was offered. If not, Kieg1 stays unchanged.
    if (!panel.CBKieg1->isHidden())
      valasztas.Kieg1 = LogikaiSzoveg(panel.CBKieg1->isChecked());
    return true;
  };
  // The service documents' saves take the same panel.
  SzolgZaroPanel() = [](const QString& hivoForm, const QString& opciok, TSzolgZarasValasztas& v) {
    TSzamlaZarasValasztas valasztas;
    if (!SzamlaZaroPanel()(hivoForm, opciok, valasztas))
      return false;
    v.Nyomtatas = valasztas.Nyomtatas;
    v.Email = valasztas.Email;
    v.Kieg1 = valasztas.Kieg1;
    return true;
  };
}
