#pragma once
// The formatting bar of mail bodies: bold (Ctrl+F), italic (Ctrl+D),
// underline (Ctrl+A), strike-out, font, size, colour, cut, copy, paste;
// it follows the caret of its editor.
#include <QWidget>

class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolButton;

class TLevelFormazoSav : public QWidget {
  Q_OBJECT
 public:
  TLevelFormazoSav(QTextEdit* szerkeszto, QWidget* parent);
  QToolButton *BtnBold, *BtnItalic, *BtnUnderline, *BtnStrikeout, *BtnFontColor, *BtnCut, *BtnCopy, *BtnPaste;
  QFontComboBox* FontCombo;
  QComboBox* MeretCombo;
  // The buttons and boxes show the look at the caret.
  void Frissites();

 private:
  QToolButton* gomb(const char* nev, const char* kep, const QString& sugo);
  void stilusKapcsolo(QToolButton* b, const QKeySequence& billentyu, void (*beallitas)(QTextCharFormat&, bool));
  void szinValasztas();
  QTextEdit* m_szerkeszto;
};
