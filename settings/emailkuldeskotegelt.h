#pragma once
// The window "Kötegelt e-mail küldés": the invoices or payment requests of
// the temporary table "tempkotegeltemailkuldes", each sent to its partner
// with its own PDF (and the invoice's data file when so set) by a template.
#include <QDialog>
#include <QSet>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

// The time the sending may take: 4 seconds a small and 12 a large PDF.
QString KotegeltIdoBecsles(int kicsi, int nagy);

class TEmailKuldesKotegeltForm : public QDialog {
  Q_OBJECT
 public:
  explicit TEmailKuldesKotegeltForm(const QString& bizonylatTipus, QWidget* parent = nullptr);

  QLabel* FejLabel;
  QLabel* SorrendLabel;
  QTableWidget* Lista;
  QLabel *SablonLabel1, *SablonLabel2, *PdfMeretLabel2;
  QComboBox *SablonCombo1, *SablonCombo2, *PdfMeretCombo, *FontossagCombo;
  QPushButton *SablonFunkciok1, *SablonFunkciok2;
  QCheckBox* VisszaigazolasCB;
  QPushButton *KuldesBtn, *EmailCimBtn, *EltavolitasBtn, *FrissitesBtn, *BeallitasokBtn, *MegseBtn;

  void KuldesBtnClick();
  void Frissites();
  void EltavolitasBtnClick();
  void EmailCimBtnClick();
  // Sorts by the column: ascending, or the other way when it sorts by it.
  void Rendezes(int oszlop);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool EllenorzesOk(int& kicsi, int& nagy);
  bool KotegeltLevelKuldes();
  bool sorKuldes(int sor, const struct TKotegeltKozos& k);
  void hibaIras(int id, const QString& szoveg);
  void sablonokBetoltese();
  int aktualisId() const;
  bool eszamlaVan() const;

  QString m_tipus;
  QString m_hely1, m_hely2;
  QString m_rendezes = QStringLiteral("BIZONYLATSZAM");
  QString m_irany = QStringLiteral("ASC");
  bool m_fut = false;
  // Sent, but the marking failed: never sent again.
  QSet<int> m_elkuldve;
  QMenu *m_menu1, *m_menu2;
};
