/*
 * Finds the help page of a topic under the program folder and hands it to the desktop's default
 * viewer, or warns when the page file does not exist.
 */
#include "app/sugo.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

QString SugoMappa() { return Foablak().ProgramUtvonal + QStringLiteral("/Lomvara Súgó"); }

void ShowHelpTopic(const QString& temakor) {
  // "a.htm#b" gives page "a.htm" and anchor "b"; the file check needs the bare page.
  const QString page = temakor.section(QLatin1Char('#'), 0, 0);
  const QString anchor = temakor.section(QLatin1Char('#'), 1);
  const QString path = SugoMappa() + QLatin1Char('/') + page;
  if (!QFileInfo::exists(path)) {
    FigyelmeztetoUzenet(QStringLiteral("A súgó nincs telepítve."));
    return;
  }
  QUrl url = QUrl::fromLocalFile(path);
  if (!anchor.isEmpty())
    url.setFragment(anchor);
  QDesktopServices::openUrl(url);
}
