#pragma once
// "Elérési útvonalak módosítása": the folder part of attachment links
// rewritten when the folder moves, for the invoice being edited (its list
// only; its save writes it) or in the database for every other invoice too.
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The folder as typed, trimmed, with its trailing separator; empty when it
// is not an absolute folder: "/...", a drive ("C:\...") or a share
// ("\\GÉP\...").
QString HivatkozasMappa(const QString& utvonal);
// The links whose start is the old folder (case ignored) start with the new
// one instead; the others stay.
QStringList HivatkozasokCsereje(const QStringList& hivatkozasok, const QString& regi, const QString& uj);

class TBejovoszamlaHivModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBejovoszamlaHivModForm(QWidget* parent = nullptr);
  ~TBejovoszamlaHivModForm() override;

  QString TablaNev = QStringLiteral("BEJOVOSZAMLA");
  QString FejTipus = QStringLiteral("B");
  QString RegiUtvonal;
  int BizonylatID = 0;

  QLineEdit* EditRegi;
  QLineEdit* EditUj;
  QRadioButton* RBCsakEz;
  QRadioButton* RBOsszes;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // The checked folders, valid after OK.
  QString Regi() const { return EditRegi->text(); }
  QString Uj() const { return EditUj->text(); }
  void RendbenActExecute();
  // The entry window's links rewritten from the old folder to the new.
  void ListBoxCsere(QStringList& hivatkozasok) const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool utvonalEllenorzes(QLineEdit* mezo);
  bool osszesAtirasa();
};
