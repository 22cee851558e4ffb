#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The company editor: records a new company, creating its database and
// copying chosen master data from another company, or renames a company.
class TCegekModForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCegekModForm(QWidget* parent = nullptr);
  ~TCegekModForm() override;

  int ModositandoCegID = 0;  // 0 = new company
  int MentettCegID = 0;      // the saved company's id

  QLabel* FejFelirat;
  QLineEdit* DBCegekCegnev;
  QGroupBox* GBAdatatvet;
  QCheckBox* CBAtvet;
  QComboBox* ForrasCegCombo;
  QCheckBox* CBTablaRaktar;
  QCheckBox* CBTablaDEVIZANEM;
  QCheckBox* CBTablaARFOLYAM;
  QCheckBox* CBTablaAFAKULCS;
  QCheckBox* CBTablaFIZMOD;
  QCheckBox* CBTablaSZALLMOD;
  QCheckBox* CBTablaCSOPORTOKP;
  QCheckBox* CBTablaCSOPORTOKT;
  QCheckBox* CBTablaCSOPORTOKB;
  QCheckBox* CBTablaIRSZ;
  QCheckBox* CBTablaMEGJEGYSABLON;
  QCheckBox* CBTablaSZALLITOIPROFIL;
  QCheckBox* CBTablaTERMEKDIJ_TORZS;
  QCheckBox* CBTablaUGYFEL;
  QCheckBox* CBTablaTERMEK;
  QCheckBox* CBTablaBEALLITASOK;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  bool EllenorzesOK();
  bool Adatmentes();
  void MentesActExecute();
  // Copies the table from the source company into the new one, keeping its
  // ids; the key column orders the rows. False after its warning, with the
  // target table left empty.
  bool CopySQLTable(const QString& kulcsOszlop, const QString& tabla, const QString& felirat);
  // Enables or disables every box of the copy group but CBAtvet.
  void CBAllapotAllitas(bool engedelyezett);

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  // Enter in the name, with nothing to copy from, saves: the name is the
  // window's only field.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  bool atvetelFuggosegek();
  bool cegAdatbazisLetrehozas();
  void atvetel();
  bool masolas(QCheckBox* doboz, const QString& kulcs, const QString& tabla);
  void cegSQL(const QString& sql);
  QString forrasAdatbazis() const;

  int m_buildno = 0;
  QString m_adatbazis;
};
