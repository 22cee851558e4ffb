#pragma once
// "Aktuális polchely pozíciók": the shelf place of the edited product in each
// active warehouse, edited in the product editor's working table.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TTermekPolchelyForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTermekPolchelyForm(QWidget* parent = nullptr);

  int TermekID = 0;  // 0 for a new product
  QString TermekNev;
  QString PolchelyTabla;  // the working table, named by the program

  QGroupBox* TermekCsoport;
  QTableWidget* wwDBGrid1;
  QGroupBox* ModositasPanel;
  QLineEdit* PolchelyEdit;
  QPushButton* AlkalmazBtn;
  QPushButton* MegseModositBtn;
  QPushButton* ModositBtn;
  QPushButton* TorolBtn;
  QPushButton* BezarBtn;

  void GenerateQuery();
  // Opens the edit box on the current warehouse; a typed character starts
  // an empty place.
  void ModositActExecute(const QString& karakter = QString());
  void AlkalmazBtnClick();
  void MegseModositBtnClick();
  void ToroltActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void reject() override;

 private:
  void Frissites();
  void ModositasModeValtozas(bool modositas);
  bool raktarEngedelyezett();
  int aktualisRaktar() const;
  bool m_megnyitva = false;
};
