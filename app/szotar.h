#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The translations of one name into the company's languages (NYELVEK, ids
// 2 to 10). The caller hands over the texts and takes them back on OK; the
// dialog stores nothing itself.
class TSzotarForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int SorokSzama = 9;
  static constexpr int MaxNyelvId = 10;
  using Szovegek = std::array<QString, MaxNyelvId + 1>;  // indexed by language id

  explicit TSzotarForm(QWidget* parent = nullptr);

  QLabel* LabelForrasNyelv;
  int SzovegMaxHossz = 255;
  Szovegek NyelviSzovegek;

  std::array<QLabel*, SorokSzama> LabelNyelv{};
  std::array<QLineEdit*, SorokSzama> EditNyelv{};
  std::array<QToolButton*, SorokSzama> SB{};
  QPushButton* HelpBtn;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  void RendbenBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void nyelvekBetoltese();
};

// Opens the dialog for a name; on OK the edited texts replace the caller's.
bool SzotarSzerkesztes(const QString& forrasMegnevezes, int szovegMaxHossz, TSzotarForm::Szovegek& szovegek);
