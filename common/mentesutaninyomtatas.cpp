/*
 * Asks before a save whether the document is to be printed, and adds that print as a step after
 * it. Both functions choose printer or preview by nyomtatoVan, so one save should pass them the
 * same value.
 */
#include "common/mentesutaninyomtatas.h"

#include "common/kiallitasmentes.h"
#include "platform/ui/uzenetek.h"

const QString MentesUtaniElonezetKerdes = QStringLiteral(
    "Nincs nyomtató telepítve, ezért a bizonylat most nem nyomtatható ki.\rSzeretné most megtekinteni a "
    "nyomtatási képét? (A nyomtatási képből PDF fájl is menthető.)");

bool MentesUtaniNyomtatasKerdes(const QString& kerdes, bool& nyomtatas, bool nyomtatoVan) {
  const QMessageBox::StandardButton valasz =
      Kerdes(nyomtatoVan ? kerdes : MentesUtaniElonezetKerdes, QStringLiteral("Kérdés"),
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // On Cancel this is false as well, so a caller must look at the returned value to tell it from
  // No.
  nyomtatas = valasz == QMessageBox::Yes;
  return valasz != QMessageBox::Cancel;
}

void MentesUtaniNyomtatasLepes(TKiallitasMentes& m, const QString& alany, const QString& targy,
                               const std::function<bool(bool kepernyo)>& nyomtatas, bool nyomtatoVan) {
  // Without a printer the step counts as done whatever nyomtatas(true) returns. The lambda copies
  // what it needs, as it may run after this call has returned.
  m.Lepes(alany + QStringLiteral(" sikeresen el lett mentve, de a nyomtatás nem sikerült!\rAmennyiben elhárította a "
                                 "nyomtatást akadályozó problémát, úgy ") +
              targy + QStringLiteral(" bármikor utólag kinyomtathatja!"), [nyomtatas, nyomtatoVan] { return nyomtatas(!nyomtatoVan) || !nyomtatoVan; });
}

QString MentesUtaniNyomtatasEszkoz(bool kepernyo) {
  return kepernyo ? QStringLiteral("Screen") : QStringLiteral("Printer");
}
