#pragma once
// "Stílus beállítása": the font, size, alignment and style of one printed
// text element. The caller sets the four fields, shows the window and reads
// them back after OK; the window stores nothing.
#include <QDialog>
#include <QStringList>

#include "common/listanyomtkeret.h"

class QCheckBox;
class QComboBox;

enum TBetuStilusJelzo { BetuFelkover = 1, BetuDolt = 2, BetuAlahuzott = 4, BetuAthuzott = 8 };

class TStilusBeallAlapForm : public QDialog {
  Q_OBJECT
 public:
  explicit TStilusBeallAlapForm(QWidget* parent = nullptr);

  QString BetuNev = QStringLiteral("Arial");
  quint8 BetuMeret = 8;
  Qt::Alignment Igazitas = Qt::AlignLeft;
  int BetuStilus = 0;  // TBetuStilusJelzo values or-ed

  QComboBox* BetutipusCombo;
  QComboBox* BetumeretCombo;
  QComboBox* IgazitasCombo;
  QCheckBox* CBFelkover;
  QCheckBox* CBDolt;
  QCheckBox* CBAlahuzott;
  QCheckBox* CBAthuzott;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // "&Mentés" (F10): the fields from the controls, then OK.
  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QCheckBox* stilusDoboz(const QString& nev, const QString& felirat);
  TNyomtatasiGombok m_gombok;
};

// The installed fonts without the symbol fonts.
QStringList BetutipusokSzimbolumNelkul();
