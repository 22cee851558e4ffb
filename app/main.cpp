// The program block: application, splash, data module, main window (start-up
// and company entry run inside its creation), the print preview, the
// tax-authority unit, then the message loop.
#include <memory>

#include "app/alkalmazas.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "app/preview.h"
#include "app/splash.h"
#include "app/verzioinfo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "taxauthority/navunit.h"

LOMVARA_VERZIOBLOKK

int main(int argc, char** argv) {
  TAlkalmazas app(argc, argv);
  // Qt has taken its own switches; the password leaves the process's
  // arguments before anything else runs.
  const QStringList argumentumok = ParancssorJelszoElrejtessel(argc, argv);
  auto splash = std::make_unique<TSplashForm>();
  splash->show();
  splash->repaint();
  QApplication::setApplicationDisplayName(QStringLiteral("TERVANIX Lomvara"));

  TDataModule1 dataModule;
  TMainForm mainForm;
  bool started = false;
  try {
    started = mainForm.FormCreate(argumentumok);
  } catch (const AdatbazisHiba& e) {
    HibaUzenet(e.uzenet());
  }
  if (!started || ProgramLeallitasKerve())
    return 1;
  TPreviewForm previewForm(&mainForm);
  TNavUnit navUnit;
  splash.reset();
  mainForm.show();
  return app.exec();
}
