// Saves of several workstations in one process (the race tests, the
// benchmarks) hold their messages back and show hourglasses on threads of
// their own.
#include <QApplication>
#include <QScopeGuard>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ui/halasztottuzenetek.h"
#include "platform/ui/uzenetek.h"
#include "tests/support/teszt.h"

namespace {

// Counts the messages by their text, from any thread.
class SzalbiztosFelulet : public FeluletKezelo {
 public:
  void uzenet(UzenetFajta, const QString& szoveg, const QString&) override {
    const std::lock_guard<std::mutex> zar(m_zar);
    ++darab[szoveg.toInt()];
  }
  QMessageBox::StandardButton kerdes(const QString&, const QString&, QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton alapGomb) override {
    return alapGomb;
  }
  int modal(QDialog*) override { return 0; }
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return {}; }

  std::vector<int> darab = std::vector<int>(8);

 private:
  std::mutex m_zar;
};

}  // namespace

// Every thread's held messages reach the user once, after its own hold;
// the application's cursor is left as it was.
TEST(UzenetSzalak, EachThreadHoldsBackItsOwnMessages) {
  SzalbiztosFelulet felulet;
  FeluletKezeloBeallitas(&felulet);
  const auto visszaallitas = qScopeGuard([] { FeluletKezeloBeallitas(&Ui()); });
  std::vector<std::thread> szalak;
  for (int szal = 0; szal < 8; ++szal)
    szalak.emplace_back([szal] {
      for (int kor = 0; kor < 100; ++kor) {
        HomokoraKurzor kurzor;
        HalasztottUzenetek halasztas;
        for (int i = 0; i < 10; ++i)
          FigyelmeztetoUzenet(QString::number(szal), QString());
      }
    });
  for (std::thread& t : szalak)
    t.join();
  EXPECT_EQ(felulet.darab, std::vector<int>(8, 1000));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
