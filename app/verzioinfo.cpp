/*
 * Reads the name=value version texts from a program file by searching its raw bytes for a marker,
 * without running the program. Setting the file name triggers the reading, and the results land in
 * two parallel lists in which equal indexes belong together.
 */
#include "app/verzioinfo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

void TGetVersionInfoFromFile::setFileName(const QString& fajl) {
  m_strings.clear();
  m_categories.clear();
  // A missing file leaves the name empty; one that exists but cannot be opened keeps its name with
  // empty lists.
  m_fileName = QFileInfo::exists(fajl) ? fajl : QString();
  if (!m_fileName.isEmpty())
    ReadVersionInfo();
}

namespace {

QHash<QString, QString> blockEntries(const QByteArray& data, qsizetype pos) {
  QHash<QString, QString> values;
  while (pos < data.size()) {
    const qsizetype end = data.indexOf('\0', pos);
    // Covers both no further zero byte (-1) and an empty entry, which is how two zero bytes in a
    // row close the block.
    if (end <= pos)
      break;
    const QString entry = QString::fromUtf8(data.mid(pos, end - pos));
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    if (eq <= 0)
      break;
    values.insert(entry.left(eq), entry.mid(eq + 1).left(256));
    pos = end + 1;
  }
  return values;
}

}  // namespace

void TGetVersionInfoFromFile::ReadVersionInfo() {
  QFile f(m_fileName);
  if (!f.open(QIODevice::ReadOnly))
    return;
  const QByteArray data = f.readAll();
  // The marker contains zero bytes, so its length is given explicitly; minus one drops only the
  // literal's own terminator.
  static const QByteArray marker(LOMVARA_VERZIOBLOKK_JELOLO, sizeof(LOMVARA_VERZIOBLOKK_JELOLO) - 1);
  // The marker text itself may stand in the file too: the block is the first
  // occurrence followed by entries.
  QHash<QString, QString> values;
  for (qsizetype start = data.indexOf(marker); start >= 0 && values.isEmpty(); start = data.indexOf(marker, start + 1))
    values = blockEntries(data, start + marker.size());
  static const QStringList names = {QStringLiteral("CompanyName"),      QStringLiteral("FileDescription"),
                                    QStringLiteral("FileVersion"),      QStringLiteral("InternalName"),
                                    QStringLiteral("LegalCopyright"),   QStringLiteral("OriginalFilename"),
                                    QStringLiteral("ProductName"),      QStringLiteral("ProductVersion")};
  for (const QString& name : names) {
    auto it = values.constFind(name);
    if (it == values.constEnd())
      break;  // a missing name ends the reading
    // An empty value is left out of both lists, but the reading goes on.
    if (!it->isEmpty()) {
      m_categories << name;
      m_strings << *it;
    }
  }
}

QString TGetVersionInfoFromFile::GetVersionValue(const QString& nev) const {
  for (int i = 0; i < m_categories.size(); ++i)
    if (m_categories.at(i).compare(nev, Qt::CaseInsensitive) == 0)
      return m_strings.at(i);
  return QString();
}
