#include "app/szamlazarobekotes.h"

#include <QCheckBox>

#include "app/simplepanel.h"
#include "documents/szamlamentes.h"
#include "sales/szolgbizonylat.h"
#include "platform/ui/uzenetek.h"

void SzamlaZaroPanelTelepitese() {
  SzamlaZaroPanel() = [](const QString& opciok, TSzamlaZarasValasztas& valasztas) {
    TSimplePanelForm panel;
    panel.PanelNev = QStringLiteral("BizonylatZarPanel");
    panel.HivoForm = QStringLiteral("SzamlaKiallitForm");
    panel.Opciok = opciok;
    if (ModalMutat(&panel) != QDialog::Accepted)
      return false;
    valasztas.Nyomtatas = panel.CBNyomtatasKell->isChecked();
    valasztas.Email = panel.CBEmailKell->isChecked();
    return true;
  };
  SzolgZaroPanel() = [](const QString& hivoForm, const QString& opciok, TSzolgZarasValasztas& valasztas) {
    TSimplePanelForm panel;
    panel.PanelNev = QStringLiteral("BizonylatZarPanel");
    panel.HivoForm = hivoForm;
    panel.Opciok = opciok;
    if (ModalMutat(&panel) != QDialog::Accepted)
      return false;
    valasztas.Nyomtatas = panel.CBNyomtatasKell->isChecked();
    valasztas.Email = panel.CBEmailKell->isChecked();
    return true;
  };
}
