#pragma once
// "Törzsadat módosítása": creates or modifies one item of a code list through
// the list's panel; the common checks, the one-default rule and the
// optimistic lock on BUILDNO.
#include <QDate>
#include <QDialog>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class Lekerdezes;
class TTorzsModForm;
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
  // Before loading: combo boxes, captions, a new item's defaults. False
  // closes the editor at once (the panel told why).
  virtual bool Elokeszites(const TTorzsModForm& ablak) {
    Q_UNUSED(ablak);
    return true;
  }
  // After the save committed: translations, workstation defaults, the
  // list's follow-up updates.
  virtual void MentesUtan(int mentettId) { Q_UNUSED(mentettId); }
  // The help page of the panel.
  virtual QString SugoTema() const { return QString(); }

  QCheckBox* Alapertelmezett = nullptr;
  QCheckBox* Torolt = nullptr;
};

class TTorzsModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTorzsModForm(QWidget* parent = nullptr);

  QString TorzsTabla;
  QString TorzsFelirat;
  QString TorzsTipus;
  int TorzsID = 0;
  int MentettID = 0;
  // Exchange rates: the opener proposes date, currency and rate.
  bool ArfolyamAtadas = false;
  QDate ArfolyamDatum;
  QString ArfolyamDeviza;
  double ArfolyamErtek = 0;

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
  void mezokElore();
  bool iras(const QVariantMap& oszlopok);

  const TTorzsLista* m_lista = nullptr;
  int m_buildno = 0;
  bool m_megnyitva = false;
};
