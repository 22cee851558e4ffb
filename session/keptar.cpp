#include "session/keptar.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

TKepTarForm* KepTarForm = nullptr;

namespace {

QHash<QString, QPixmap>& cache() {
  static QHash<QString, QPixmap> pictures;
  return pictures;
}

// Pictures with a standard counterpart take the style's own.
std::optional<QStyle::StandardPixmap> standardFor(const QString& key) {
  static const QHash<QString, QStyle::StandardPixmap> map = {
      {QStringLiteral("RENDBEN"), QStyle::SP_DialogOkButton},
      {QStringLiteral("MEGSE"), QStyle::SP_DialogCancelButton},
      {QStringLiteral("KILEP"), QStyle::SP_DialogCloseButton},
      {QStringLiteral("MAINIMAGECLOSE"), QStyle::SP_TitleBarCloseButton},
      {QStringLiteral("SMHELP16"), QStyle::SP_DialogHelpButton},
      {QStringLiteral("ELSOOLDAL"), QStyle::SP_MediaSkipBackward},
      {QStringLiteral("ELOZOOLDAL"), QStyle::SP_MediaSeekBackward},
      {QStringLiteral("KOVETKEZOOLDAL"), QStyle::SP_MediaSeekForward},
      {QStringLiteral("UTOLSOOLDAL"), QStyle::SP_MediaSkipForward},
      {QStringLiteral("HOMOKORA"), QStyle::SP_BrowserReload},
      {QStringLiteral("BEALLITASOK"), QStyle::SP_FileDialogDetailedView},
      {QStringLiteral("PARTNEREK"), QStyle::SP_DirHomeIcon},
      {QStringLiteral("TERMEKEK"), QStyle::SP_DriveHDIcon},
      {QStringLiteral("SAFE"), QStyle::SP_DriveFDIcon},
      {QStringLiteral("PDF"), QStyle::SP_FileIcon},
      {QStringLiteral("VAGOLAPPASTE"), QStyle::SP_FileDialogContentsView},
  };
  auto it = map.constFind(key);
  if (it == map.constEnd())
    return std::nullopt;
  return *it;
}

// Any other name gets a badge with its initial, in a colour of its own.
QPixmap badge(const QString& nev) {
  const bool big = nev.startsWith(QLatin1String("Big"), Qt::CaseInsensitive);
  const int size = big ? 48 : 32;
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = QColor::fromHsv(static_cast<int>(qHash(nev.toUpper()) % 360), 140, 200);
  p.setBrush(colour);
  p.setPen(colour.darker(140));
  p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(size / 2);
  p.setFont(f);
  p.setPen(Qt::white);
  const QString letter = nev.mid(big ? 3 : 0, 1).toUpper();
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, letter);
  return pm;
}

}  // namespace

TKepTarForm::TKepTarForm() { KepTarForm = this; }

TKepTarForm::~TKepTarForm() {
  if (KepTarForm == this)
    KepTarForm = nullptr;
}

QPixmap TKepTarForm::Kep(const QString& nev) {
  const QString key = nev.toUpper();
  auto it = cache().constFind(key);
  if (it != cache().constEnd())
    return *it;
  QPixmap pm;
  if (const auto sp = standardFor(key))
    pm = QApplication::style()->standardPixmap(*sp);
  else
    pm = badge(nev);
  cache().insert(key, pm);
  return pm;
}
