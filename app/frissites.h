#pragma once
// The update check and the vendor's system messages: the information file
// "!fajlinfo.txt" of the update service, read line by line. A newer version
// is announced and its download page offered; nothing downloaded is run.
#include <QString>
#include <QStringList>

class QLabel;
class QMenu;

// The program's product code in the information file.
inline const QString FrissitesTermekKod = QStringLiteral("10");

// Reads the lines of the information file; false when a line is malformed.
class TFrissitesFeldolgozas {
 public:
  TFrissitesFeldolgozas(bool csendes, bool verzioEllenorzes, bool rendszeruzenetek);
  bool Feldolgozas(const QStringList& sorok);
  // The user asked for the new version's download page.
  bool UjVerzioKell = false;
  QString UjVerzio;

 private:
  bool verzioSor(const QStringList& mezok);
  bool rendszeruzenet(const QStringList& mezok);
  bool feltetelekTeljesulnek(const QString& feltetelek) const;
  bool m_csendes;
  bool m_verzio;
  bool m_uzenetek;
  QString m_megjegyzes;
};

// TMainForm.FrissitesKeresese: downloads the information file and handles
// it; a failed requested check offers the download page.
void FrissitesKeresese(bool csendes, bool verzioEllenorzes, bool rendszeruzenetek);
void VerzioLetoltoOldalMegnyitasa();
// Start-up: at most once a calendar day, silently, as the user values allow.
void NapiFrissitesKereses(QLabel* statusz);

// The version label's pop-up menu (PopupVerzio): a click on the label opens
// it; it shows one item of each on/off pair by the current values.
QMenu* VerzioMenuBekotes(QLabel* LabelVerzio);
