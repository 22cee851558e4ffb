#include "settings/beallitaskapcsolatok.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "platform/db/lekerdezes.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "settings/beallitashivasok.h"
#include "settings/beallitaslap.h"

TBeallitasHivasok& BeallitasHivasok() {
  static TBeallitasHivasok h;
  return h;
}

namespace {

constexpr int kWebaruhazakMax = 100;

void webaruhazLista(Lekerdezes& q) {
  q.Open(QStringLiteral("select * from beallitasok where cim like 'RendXML webshopname%' order by ertek"));
}

// The read-only folder field opens the choice on a click or any key but
// Enter, which moves on when Enter navigation is on.
class TMappaMezoSzuro : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    auto* mezo = static_cast<QLineEdit*>(obj);
    if (e->type() == QEvent::MouseButtonRelease && mezo->isEnabled()) {
      AutMentesHelyeValasztas(mezo);
      return true;
    }
    if (e->type() != QEvent::KeyPress) return false;
    const int kulcs = static_cast<QKeyEvent*>(e)->key();
    if (kulcs == Qt::Key_Return || kulcs == Qt::Key_Enter) return false;
    if (kulcs == Qt::Key_Tab || kulcs == Qt::Key_Backtab || kulcs == Qt::Key_Escape) return false;
    AutMentesHelyeValasztas(mezo);
    return true;
  }
};

}  // namespace

bool WebaruhazAblakokVannak() {
  return BeallitasHivasok().BeallitasWebaruhazForm && BeallitasHivasok().WebaruhazFeltoltesBeallForm;
}

void WebaruhazBeallitasMeghivasa(const QString& kulcs, const QString& mod) {
  const bool letoltes = mod.toUpper() == QLatin1String("DOWNLOAD");
  const TBeallitasHivasok& h = BeallitasHivasok();
  const auto& keszito = letoltes ? h.BeallitasWebaruhazForm : h.WebaruhazFeltoltesBeallForm;
  if (!keszito) return;
  // Both web-shop timers rest while a connection may change.
  QList<QTimer*> megallitott;
  for (const auto* idozito : {&h.MegrendelesLetoltTimer, &h.WebaruhazFeltoltesTimer})
    if (QTimer* timer = *idozito ? (*idozito)() : nullptr; timer && timer->isActive()) {
      timer->stop();
      megallitott << timer;
    }
  if (std::unique_ptr<QDialog> ablak = keszito(kulcs)) ModalMutat(ablak.get());
  for (QTimer* timer : std::as_const(megallitott)) timer->start();
}

void WebaruhazPopUpGenerate(QMenu* menu, Lekerdezes& q, bool letoltes) {
  menu->clear();
  menu->setToolTipsVisible(true);
  const QString mod = letoltes ? QStringLiteral("DOWNLOAD") : QStringLiteral("UPLOAD");
  const auto elem = [menu, mod, letoltes](const QString& felirat, const QString& kulcs) {
    QAction* a = menu->addAction(felirat);
    a->setToolTip(kulcs);
    QObject::connect(a, &QAction::triggered, menu, [kulcs, mod, letoltes] {
      if (letoltes && kulcs.isEmpty() &&
          !IgenNemKerdes(QStringLiteral("Biztosan egy újabb (másik) webáruházat szeretne hozzáadni az eddigi "
                                        "beállításokhoz?"),
                         QStringLiteral("Kérdés")))
        return;
      WebaruhazBeallitasMeghivasa(kulcs, mod);
    });
  };
  int sorok = 0;
  for (q.First(); !q.Eof(); q.Next(), ++sorok)
    elem(q.AsString(QStringLiteral("ERTEK")), q.AsString(QStringLiteral("CIM")));
  if (letoltes && sorok < kWebaruhazakMax) {
    menu->addSeparator();
    elem(QStringLiteral("Új webáruház hozzáadása"), QString());
  }
}

void WebaruhazGombokBekotese(QPushButton* letoltes, QPushButton* feltoltes, QMenu* menu) {
  QObject::connect(letoltes, &QPushButton::clicked, menu, [menu] {
    if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_LETOLTES"))) return;
    Lekerdezes q(MainConnection);
    webaruhazLista(q);
    if (q.Eof()) {
      WebaruhazBeallitasMeghivasa(QString(), QStringLiteral("DOWNLOAD"));
      return;
    }
    WebaruhazPopUpGenerate(menu, q, true);
    menu->popup(QCursor::pos());
  });
  QObject::connect(feltoltes, &QPushButton::clicked, menu, [menu] {
    if (!JogosultsagEllenorzes(QStringLiteral("WEBARUHAZ_FELADAS"))) return;
    Lekerdezes q(MainConnection);
    webaruhazLista(q);
    if (q.RecordCount() > 1) {
      WebaruhazPopUpGenerate(menu, q, false);
      menu->popup(QCursor::pos());
      return;
    }
    WebaruhazBeallitasMeghivasa(q.Eof() ? QString() : q.AsString(QStringLiteral("CIM")), QStringLiteral("UPLOAD"));
  });
}

void ESzamlaGombBekotese(QPushButton* gomb) {
  gomb->setToolTip(QStringLiteral("E-számla beállítások"));
  if (!BeallitasHivasok().ESzamlaBeallForm) {
    Hamarosan(gomb);
    return;
  }
  QObject::connect(gomb, &QPushButton::clicked, gomb, [] {
    if (const auto& keszito = BeallitasHivasok().ESzamlaBeallForm)
      if (std::unique_ptr<QDialog> ablak = keszito()) ModalMutat(ablak.get());
  });
}

void AutMentesBekotese(QComboBox* mod, QComboBox* fajlok, QLineEdit* hely) {
  const auto valtozas = [mod, fajlok, hely] {
    const bool be = mod->currentIndex() > 0;
    fajlok->setEnabled(be);
    hely->setEnabled(be);
  };
  QObject::connect(mod, &QComboBox::currentIndexChanged, hely, valtozas);
  valtozas();
  hely->setToolTip(QString());
  hely->setCursor(Qt::PointingHandCursor);
  hely->installEventFilter(new TMappaMezoSzuro(hely));
}

// The folder of the chosen file, without a trailing separator but the
// root's; a cancelled dialog keeps the field.
void AutMentesHelyeValasztas(QLineEdit* hely) {
  TajekoztatoUzenet(QStringLiteral("A hely megváltoztatásához a megnyíló ablakban jelölje ki az automatikus mentések "
                                   "új helyét, majd kattintson a Megnyitás gombra!"),
                    QStringLiteral("Információ"));
  const QString fajl = Felulet().fajlMegnyitas(hely->window(), QStringLiteral("Automatikus mentések helye"),
                                               QDir(hely->text()).filePath(QStringLiteral("példa mentésállomány.grm")),
                                               QStringLiteral("Tervanix mentés fájlok (*.grm)"));
  if (fajl.isEmpty()) return;
  QString mappa = QDir::cleanPath(QFileInfo(fajl).absolutePath());
  if (mappa.size() > 1 && mappa.endsWith(QLatin1Char('/'))) mappa.chop(1);
  hely->setText(mappa);
}
