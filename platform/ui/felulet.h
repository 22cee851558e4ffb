#pragma once
// Every message box, question, file dialog and modal window goes through one
// replaceable interface, so tests script the answers and read back what was
// shown without entering a modal loop.
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

enum class UzenetFajta { Figyelmeztetes, Tajekoztatas, Hiba };

class FeluletKezelo {
 public:
  virtual ~FeluletKezelo() = default;
  virtual void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) = 0;
  virtual QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim,
                                             QMessageBox::StandardButtons gombok,
                                             QMessageBox::StandardButton alapGomb) = 0;
  // Shows the window modally; returns its result code.
  virtual int modal(QDialog* ablak) = 0;
  // File dialogs: empty result = cancelled.
  virtual QString fajlMegnyitas(QWidget* szulo, const QString& cim, const QString& mappa, const QString& szuro) = 0;
  virtual QString fajlMentes(QWidget* szulo, const QString& cim, const QString& fajl, const QString& szuro) = 0;
  virtual QString mappaValasztas(QWidget* szulo, const QString& cim, const QString& mappa) = 0;
};

// The interface in force; the real one unless a test installed its own.
FeluletKezelo& Felulet();
// Installs a handler (not owned); nullptr restores the real one.
void FeluletKezeloBeallitas(FeluletKezelo* kezelo);

// Message texts use "\r" or "\r\n" for line breaks.
QString SortoresekEgysegesitese(const QString& szoveg);
