#pragma once
// "Grafikon nyomtatás beállítása": the chart exactly as the screen shows it,
// the one picture of a one-page report, with copies, printer, tray,
// margins, orientation, centring and the background left out or kept, and
// a live preview; printed, or saved as PDF at 200 dpi. The settings are
// kept in the user's section "Nyomtatás" when printing or making a PDF.
#include <QTimer>
#include <memory>

#include "common/parbeszedkeret.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTemporaryDir;
class Riport;
class RiportNezo;
class TGrafikonKimutForm;

class TGrafikonKimutNyomtForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TGrafikonKimutNyomtForm(TGrafikonKimutForm* grafikon);
  ~TGrafikonKimutNyomtForm() override;

  QLineEdit *Peldanyszam, *FelsoMargo, *AlsoMargo, *BalMargo, *JobbMargo;
  QComboBox *NyomtatoCombo, *TalcaCombo;
  QRadioButton *RBFekvo, *RBAllo;
  QCheckBox *CBKozepre, *CBHatterszin;
  QPushButton *NyomtatasBtn, *PDFExportBtn, *MegseBtn, *HelpBtn;
  RiportNezo* ppViewer1;
  std::unique_ptr<Riport> Riport1;
  // The temporary chart picture; empty when none could be made.
  QString TempGrafFajl;

  // Makes the temporary picture and loads it into the report; false after
  // the warning.
  bool TempGrafFajlGeneralas();
  void ViewerFrissites();
  void BeallitasokMentese();
  // "Nyomtatás" (F9): closes with OK when printed.
  void RendbenActExecute();
  void PDFExportBtnClick();

 protected:
  void ElsoMegjelenes() override;
  void done(int r) override;

 private:
  TGrafikonKimutForm* m_grafikon;
  std::unique_ptr<QTemporaryDir> m_mappa;
  QTimer m_bezaras;
  bool m_megjelenites = false;
};
