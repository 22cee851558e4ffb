#pragma once
// A number field of the data sheets: while it has the focus the plain
// number is typed, otherwise the value shows grouped in thousands with its
// decimals and unit ("1 234,50 Ft"). Either decimal sign is read.
#include <QLineEdit>
#include <optional>

class TSzamMezo : public QLineEdit {
  Q_OBJECT
 public:
  explicit TSzamMezo(QWidget* parent = nullptr, int tizedes = 2, const QString& utotag = QString());

  double Ertek() const { return m_ertek; }
  // Sets the value rounded to the decimals; emits nothing.
  void setErtek(double ertek);
  int Tizedes() const { return m_tizedes; }
  void setTizedes(int tizedes);
  void setUtotag(const QString& utotag);
  // Larger values typed are taken as the limit.
  void setFelsoHatar(double hatar);

 signals:
  // The user typed (each keystroke).
  void ertekValtozott();
  // The field lost the focus.
  void kilepes();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void megjelenites();
  double m_ertek = 0;
  int m_tizedes;
  QString m_utotag;
  std::optional<double> m_felsoHatar;
};
