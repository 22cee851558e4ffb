#pragma once
// "Megrendelés nyomtatása" / "Megrendelés elküldése": one supplier order
// printed to the preview, or written as a PDF and handed to the e-mail
// window, in one or two languages, with the issuer's data from the company
// or a supplier profile and an optional comment template.
#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class Riport;

// The rights of the order's print and e-mail: the register's command and
// this window's OK ask them as they run, its preview's print again.
inline const QStringList SzallMegrendelesNyomtatasJogai{QStringLiteral("SZ_MEGRENDELES_NYOMTATAS"),
                                                        QStringLiteral("SZ_MEGRENDELES_MEGTEKINT")};

class TSzallMegrendelesnyomtForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSzallMegrendelesnyomtForm(int megrendelesId, QWidget* parent = nullptr);
  ~TSzallMegrendelesnyomtForm() override;

  // On: send by e-mail as PDF; off: print through the preview.
  bool KuldesMod = false;

  QComboBox *SzallitoiProfilCombo, *ElsoNyelvCombo, *MasodikNyelvCombo, *SablonCombo;
  QCheckBox *CBMegjegyzes, *CBKapcsolattarto;

  // "&Rendben": the rights, the ticks kept, the print or the e-mail; closes
  // when done.
  void RendbenClick();
  // The order from the header table and its lines: true when the preview
  // printed it, or in e-mail mode what the e-mail window answered.
  bool Nyomtatas(int id, const QString& fejTabla);
  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int m_id;
  QLabel* m_fejFelirat = nullptr;
  std::unique_ptr<Riport> m_report;
};
