#pragma once
// The settings window on a real company database and a clean settings
// folder, for the page tests.
#include <QTest>
#include <memory>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "session/foablakfrissitok.h"
#include "settings/beallitasfo.h"
#include "tests/common/cegteszt.h"

inline const QString kNincsTarolva = QStringLiteral("nincs");

class LapTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().EnterNavigacio = false;
    FoablakFrissitok() = {};
    FoablakAblakok() = {};
    ablak = std::make_unique<TBeallitasFoForm>();
    ablak->show();
    ablak->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
  }
  void TearDown() override {
    ablak.reset();
    FoablakFrissitok() = {};
    FoablakAblakok() = {};
    CegTeszt::TearDown();
  }
  static QString ceg(const QString& kulcs) { return BeallitasOlvas(kulcs, kNincsTarolva); }
  static QString felhasznaloi(const QString& kulcs) {
    return RegistryOlvas(true, QStringLiteral("Beállítások"), kulcs, kNincsTarolva);
  }
  // Saves the page shown; true when it was stored (the menu is back).
  bool mentes() {
    ablak->RendbenAct->trigger();
    return ablak->AktualisLap() == ablak->FoPanel;
  }
  int sorok(const QString& tabla) { return SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + tabla); }

  std::unique_ptr<TBeallitasFoForm> ablak;
};
