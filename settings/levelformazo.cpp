#include "settings/levelformazo.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QToolButton>

#include "common/ablakelemek.h"
#include "platform/ui/uzenetek.h"

TLevelFormazoSav::TLevelFormazoSav(QTextEdit* szerkeszto, QWidget* parent) : QWidget(parent), m_szerkeszto(szerkeszto) {
  auto* sor = new QHBoxLayout(this);
  sor->setContentsMargins(0, 0, 0, 0);
  FontCombo = new QFontComboBox(this);
  FontCombo->setObjectName(QStringLiteral("FontCombo"));
  FontCombo->setToolTip(QStringLiteral("Betűtípus"));
  MeretCombo = new QComboBox(this);
  MeretCombo->setObjectName(QStringLiteral("MeretCombo"));
  MeretCombo->setToolTip(QStringLiteral("Betűméret"));
  for (int meret : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36})
    MeretCombo->addItem(QString::number(meret));
  BtnBold = gomb("BtnBold", "FontFelkover", QStringLiteral("Félkövér"));
  BtnItalic = gomb("BtnItalic", "FontDolt", QStringLiteral("Dőlt"));
  BtnUnderline = gomb("BtnUnderline", "FontAlahuzott", QStringLiteral("Aláhúzott"));
  BtnStrikeout = gomb("BtnStrikeout", "FontAthuzott", QStringLiteral("Áthúzott"));
  BtnFontColor = gomb("BtnFontColor", "FontSzin", QStringLiteral("Betű színe"));
  BtnCut = gomb("BtnCut", "VagolapKivag", QStringLiteral("Kivágás"));
  BtnCopy = gomb("BtnCopy", "VagolapMasolas", QStringLiteral("Másolás"));
  BtnPaste = gomb("BtnPaste", "VagolapPaste", QStringLiteral("Beillesztés"));
  for (QWidget* w : std::initializer_list<QWidget*>{FontCombo, MeretCombo, BtnBold, BtnItalic, BtnUnderline, BtnStrikeout,
                                                    BtnFontColor, BtnCut, BtnCopy, BtnPaste})
    sor->addWidget(w);
  sor->addStretch();
  stilusKapcsolo(BtnBold, Qt::CTRL | Qt::Key_F,
                 [](QTextCharFormat& f, bool be) { f.setFontWeight(be ? QFont::Bold : QFont::Normal); });
  stilusKapcsolo(BtnItalic, Qt::CTRL | Qt::Key_D, [](QTextCharFormat& f, bool be) { f.setFontItalic(be); });
  stilusKapcsolo(BtnUnderline, Qt::CTRL | Qt::Key_A, [](QTextCharFormat& f, bool be) { f.setFontUnderline(be); });
  stilusKapcsolo(BtnStrikeout, QKeySequence(), [](QTextCharFormat& f, bool be) { f.setFontStrikeOut(be); });
  connect(BtnFontColor, &QToolButton::clicked, this, &TLevelFormazoSav::szinValasztas);
  connect(BtnCut, &QToolButton::clicked, szerkeszto, &QTextEdit::cut);
  connect(BtnCopy, &QToolButton::clicked, szerkeszto, &QTextEdit::copy);
  connect(BtnPaste, &QToolButton::clicked, szerkeszto, &QTextEdit::paste);
  connect(FontCombo, &QFontComboBox::activated, this, [this] {
    QTextCharFormat f;
    f.setFontFamilies({FontCombo->currentFont().family()});
    m_szerkeszto->mergeCurrentCharFormat(f);
  });
  connect(MeretCombo, &QComboBox::activated, this, [this] {
    QTextCharFormat f;
    f.setFontPointSize(MeretCombo->currentText().toInt());
    m_szerkeszto->mergeCurrentCharFormat(f);
  });
  connect(szerkeszto, &QTextEdit::currentCharFormatChanged, this, &TLevelFormazoSav::Frissites);
  connect(szerkeszto, &QTextEdit::cursorPositionChanged, this, &TLevelFormazoSav::Frissites);
}

QToolButton* TLevelFormazoSav::gomb(const char* nev, const char* kep, const QString& sugo) {
  QToolButton* b = KepesEszkozGomb(this, QString::fromLatin1(nev), QString::fromLatin1(kep), sugo);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void TLevelFormazoSav::stilusKapcsolo(QToolButton* b, const QKeySequence& billentyu,
                                      void (*beallitas)(QTextCharFormat&, bool)) {
  b->setCheckable(true);
  const auto alkalmaz = [this, b, beallitas] {
    QTextCharFormat f;
    beallitas(f, b->isChecked());
    m_szerkeszto->mergeCurrentCharFormat(f);
  };
  connect(b, &QToolButton::clicked, this, alkalmaz);
  if (billentyu.isEmpty())
    return;
  auto* a = new QAction(b->toolTip(), m_szerkeszto);
  a->setShortcut(billentyu);
  a->setShortcutContext(Qt::WidgetShortcut);
  m_szerkeszto->addAction(a);
  connect(a, &QAction::triggered, this, [b, alkalmaz] {
    b->toggle();
    alkalmaz();
  });
}

void TLevelFormazoSav::szinValasztas() {
  QColorDialog ablak(m_szerkeszto->textColor(), window());
  ablak.setWindowTitle(QStringLiteral("Betű színe"));
  ablak.setOption(QColorDialog::DontUseNativeDialog);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return;
  const QColor szin = ablak.currentColor();
  if (m_szerkeszto->textCursor().hasSelection()) {
    m_szerkeszto->setTextColor(szin);
    return;
  }
  QTextCharFormat f;
  f.setForeground(szin);
  QTextCursor c(m_szerkeszto->document());
  c.select(QTextCursor::Document);
  c.mergeCharFormat(f);
  m_szerkeszto->setTextColor(szin);
}

void TLevelFormazoSav::Frissites() {
  const QTextCharFormat f = m_szerkeszto->currentCharFormat();
  const QFont betu = f.font();
  BtnBold->setChecked(betu.bold());
  BtnItalic->setChecked(betu.italic());
  BtnUnderline->setChecked(betu.underline());
  BtnStrikeout->setChecked(betu.strikeOut());
  FontCombo->setCurrentFont(betu);
  MeretCombo->setCurrentIndex(MeretCombo->findText(QString::number(qRound(betu.pointSizeF()))));
}
