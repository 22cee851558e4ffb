#pragma once
// "Megrendelés visszaigazolás": one customer order printed as an order
// confirmation ("MEGRENDELÉS VISSZAIGAZOLÁS") in the payment request's
// layout, to the preview or, for e-mail, to a PDF handed to the e-mail
// window; the dialog chooses the supplier profile, the two languages, the
// comment template and whether the order's comment prints.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class Riport;
struct TNyomtatasiGombok;

// The rights of the confirmation's print and e-mail: the register's
// command and this window's OK ask them as they run, its preview's print
// again.
inline const QStringList MegrendelesNyomtatasJogai{QStringLiteral("V_MEGRENDELES_NYOMTATAS"),
                                                   QStringLiteral("V_MEGRENDELES_MEGTEKINT")};

class TMegrendelesnyomtForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMegrendelesnyomtForm(QWidget* parent = nullptr);
  ~TMegrendelesnyomtForm() override;

  // Set by the opener: the order, and e-mail (PDF) instead of the preview.
  int MegrendelesID = 0;
  bool EmailKuldesre = false;

  QComboBox* ProfilCombo;
  QComboBox* NyelvCombo1;
  QComboBox* NyelvCombo2;
  QComboBox* SablonValasztasCombo;
  QCheckBox* CBVevomegjegyzes;

  // OK: the rights, then keeps the comment tick, prints and closes when it
  // succeeded.
  void RendbenActExecute();
  // Builds and outputs the order's report; true when the preview closed
  // with OK or the e-mail window reported success.
  bool Nyomtatas(int megrendelesId);
  // The customer block of the order's header row (CR between lines).
  static QString Ugyfeladatokbeallitasa(const QVariantMap& fej, int elsoNyelv, int masodikNyelv);

  // The report of the last call, as laid out.
  Riport* ppReport1() const { return m_riport.get(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  bool munkaTablak(int megrendelesId);
  std::unique_ptr<TNyomtatasiGombok> m_gombok;
  std::unique_ptr<Riport> m_riport;
  bool m_megnyitva = false;
};
