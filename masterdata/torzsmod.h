#pragma once
// "Törzsadat módosítása": creates or modifies one item of a code list through
// the list's panel; the common checks, the one-default rule and the
// optimistic lock on BUILDNO.
#include <QDialog>
#include <QVariantMap>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Lekerdezes;
struct TTorzsLista;

// A list's part of the editor: its controls, checks and written columns.
class TTorzsPanel : public QWidget {
 public:
  using QWidget::QWidget;
  // Fills the controls of a modified item from its row.
  virtual void Betoltes(const Lekerdezes& sor) = 0;
  // The list's checks; shows the first failure's message and gives false.
  virtual bool Ellenorzes(int torzsId) = 0;
  // The columns written on save, with their values.
  virtual QVariantMap Oszlopok() const = 0;
  // Work after the commit (the workstation's own default).
  virtual void MentesUtan(int mentettId) { Q_UNUSED(mentettId); }

  QCheckBox* Alapertelmezett = nullptr;
  QCheckBox* Torolt = nullptr;
};

// Line breaks of the field become blanks and the text is trimmed, in the
// control too.
QString TorzsSzovegNormalizalas(QLineEdit* mezo);
// Shows the warning, focuses the field (when given) and gives false.
bool TorzsHiba(QWidget* mezo, const QString& uzenet);

// The shell's dictionary dialog on the translations of a name (languages 2
// to 10 at index id - 1), at most the length each; true on OK. Installed by
// the shell.
using TTorzsForditasSzerkeszto = std::function<bool(const QString& nev, int maxHossz, std::array<QString, 10>& forditasok)>;
TTorzsForditasSzerkeszto& TorzsForditasSzerkeszto();

class TTorzsModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTorzsModForm(QWidget* parent = nullptr);

  QString TorzsTabla;
  QString TorzsFelirat;
  QString TorzsTipus;
  int TorzsID = 0;
  int MentettID = 0;

  TTorzsPanel* Panel = nullptr;
  QLabel* FejFelirat;
  QPushButton* MentesBtn;
  QPushButton* MegseBtn;

  // Runs the checks and the save transaction; closes with OK on success.
  bool MentesActExecute();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();
  bool kozosEllenorzes();
  bool iras(const QVariantMap& oszlopok);

  const TTorzsLista* m_lista = nullptr;
  int m_buildno = 0;
  bool m_megnyitva = false;
};
