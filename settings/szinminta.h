#pragma once
// A colour swatch of the settings pages: shows a Windows colour value
// (0x00BBGGRR); a click opens the colour dialog preset to it.
#include <QPushButton>

class TSzinMinta : public QPushButton {
  Q_OBJECT
 public:
  explicit TSzinMinta(QWidget* szulo = nullptr);
  int Szin() const { return m_szin; }
  void SzinBeallitas(int bgr);

 private:
  void valasztas();
  int m_szin = 0;
};
