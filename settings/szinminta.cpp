/*
 * Paints a push button in the colour it holds; a click runs the colour dialog, and an accepted
 * choice returns through SzinBeallitas, so the value and the paint change together.
 */
#include "settings/szinminta.h"

#include <QColorDialog>

#include "common/megjelenites.h"
#include "platform/ui/uzenetek.h"

TSzinMinta::TSzinMinta(QWidget* szulo) : QPushButton(szulo) {
  setFixedSize(60, 20);
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QPushButton::clicked, this, &TSzinMinta::valasztas);
}

void TSzinMinta::SzinBeallitas(int bgr) {
  m_szin = bgr & 0xFFFFFF;
  setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid gray; }").arg(WinSzin(m_szin).name()));
}

void TSzinMinta::valasztas() {
  QColorDialog ablak(WinSzin(m_szin), this);
  ablak.setOption(QColorDialog::DontUseNativeDialog);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  const QColor c = ablak.currentColor();
  // Red 255, green 128, blue 0 give 0x0080FF.
  SzinBeallitas(c.red() | (c.green() << 8) | (c.blue() << 16));
}
