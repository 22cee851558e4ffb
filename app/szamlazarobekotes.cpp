#include "app/szamlazarobekotes.h"

#include <QCheckBox>

#include "app/simplepanel.h"
#include "documents/szamlamentes.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"

namespace {

// The finish panel of the calling window: true = save, with whether to
// print and to e-mail now.
bool zaroPanel(const QString& hivoForm, const QString& opciok, bool& nyomtatas, bool& email) {
  TSimplePanelForm panel;
  panel.PanelNev = QStringLiteral("BizonylatZarPanel");
  panel.HivoForm = hivoForm;
  panel.Opciok = opciok;
  if (ModalMutat(&panel) != QDialog::Accepted)
    return false;
  nyomtatas = panel.CBNyomtatasKell->isChecked();
  email = panel.CBEmailKell->isChecked();
  return true;
}

}  // namespace

void SzamlaZaroPanelTelepitese() {
  SzamlaZaroPanel() = [](const QString& opciok, TSzamlaZarasValasztas& v) {
    return zaroPanel(QStringLiteral("SzamlaKiallitForm"), opciok, v.Nyomtatas, v.Email);
  };
  SzolgZaroPanel() = [](const QString& hivoForm, const QString& opciok, TSzolgZarasValasztas& v) {
    return zaroPanel(hivoForm, opciok, v.Nyomtatas, v.Email);
  };
}
