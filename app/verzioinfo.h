#pragma once
// The version block of a program file: name=value texts after a marker,
// written into the program by LOMVARA_VERZIOBLOKK.
#include <QString>
#include <QStringList>

#define LOMVARA_VERZIOBLOKK_JELOLO "\0LOMVARA-VERSIONINFO\0"

// Put once into a program's sources: its version block.
#define LOMVARA_VERZIOBLOKK                                                                   \
  [[gnu::used]] static const char lomvaraVerzioBlokk[] =                                     \
      LOMVARA_VERZIOBLOKK_JELOLO "CompanyName=TERVANIX\0FileDescription=Lomvara\0"           \
      "FileVersion=" LOMVARA_VERSION "\0InternalName=lomvara\0LegalCopyright=TERVANIX\0"    \
      "OriginalFilename=lomvara\0ProductName=Lomvara\0ProductVersion=" LOMVARA_VERSION "\0";

class TGetVersionInfoFromFile {
 public:
  // Clears both lists; reads the file's version strings when it exists.
  void setFileName(const QString& fajl);
  const QString& fileName() const { return m_fileName; }
  const QStringList& VersionStrings() const { return m_strings; }
  const QStringList& VersionCategories() const { return m_categories; }
  // The value of the first category equal to the name (any letter case).
  QString GetVersionValue(const QString& nev) const;

 private:
  void ReadVersionInfo();
  QString m_fileName;
  QStringList m_strings;
  QStringList m_categories;
};
