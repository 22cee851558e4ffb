/*
 * Shows messages, questions, modal windows and file choosers through a handler that can be
 * swapped. Felulet() chooses at each call between the installed handler and the built-in one with
 * real Qt dialogs. Message boxes and modal windows block in exec() until the user closes them.
 */
#include "platform/ui/felulet.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include "platform/ui/kepernyo.h"

namespace {

// A message comes in front of every window of the program, a progress
// window among them, once it shows. Its text gets room above the first
// line, where the accents of capitals ("Ö", "É") stand above the font's
// ascent.
void elol(QMessageBox& box) {
  // The label is found by the object name Qt gives it inside the box; if it is not found, the
  // margin is left alone. A font 18 pixels high gets 6 above the text.
  if (auto* szoveg = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    szoveg->setContentsMargins(0, szoveg->fontMetrics().height() / 3, 0, 0);
  // The zero timer fires in the event loop that exec() starts, so call this before exec(). With
  // the box as context, the call is dropped if the box is gone, which keeps the captured reference
  // valid.
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
}

class ValodiFelulet final : public FeluletKezelo {
 public:
  void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) override {
    const QMessageBox::Icon icon = fajta == UzenetFajta::Tajekoztatas ? QMessageBox::Information
                                   : fajta == UzenetFajta::Hiba       ? QMessageBox::Critical
                                                                      : QMessageBox::Warning;
    QMessageBox box(icon, cim, SortoresekEgysegesitese(szoveg), QMessageBox::Ok, AktivAblak());
    elol(box);
    box.exec();
  }

  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton alapGomb) override {
    QMessageBox box(QMessageBox::Question, cim, SortoresekEgysegesitese(szoveg), gombok, AktivAblak());
    box.setDefaultButton(alapGomb);
    elol(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
  }

  int modal(QDialog* ablak) override {
    FelettesFeleHelyezes(ablak);
    KepernyonTartas(ablak);
    MegjelenesutanKozepre(ablak);
    return ablak->exec();
  }

  QString fajlMegnyitas(QWidget* szulo, const QString& cim, const QString& mappa, const QString& szuro) override {
    return QFileDialog::getOpenFileName(szulo, cim, mappa, szuro);
  }
  QString fajlMentes(QWidget* szulo, const QString& cim, const QString& fajl, const QString& szuro) override {
    return QFileDialog::getSaveFileName(szulo, cim, fajl, szuro);
  }
  QString mappaValasztas(QWidget* szulo, const QString& cim, const QString& mappa) override {
    return QFileDialog::getExistingDirectory(szulo, cim, mappa);
  }
};

ValodiFelulet g_valodi;
FeluletKezelo* g_kezelo = nullptr;

}  // namespace

FeluletKezelo& Felulet() { return g_kezelo ? *g_kezelo : g_valodi; }

// The handler is not owned: it must outlive its use here, and null brings the built-in one back.
void FeluletKezeloBeallitas(FeluletKezelo* kezelo) { g_kezelo = kezelo; }

QString SortoresekEgysegesitese(const QString& szoveg) {
  QString s = szoveg;
  // The pair goes first: replacing lone "\r" before it would turn "a\r\nb" into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}
