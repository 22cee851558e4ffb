#pragma once
// Workbooks and statements in a temporary folder, and the wizards driven as
// a user drives them.
#include <QTemporaryDir>
#include <QVariantList>

#include "common/importvarazslokeret.h"
#include "tests/penz/penzteszt.h"

class ImportTeszt : public PenzTeszt {
 protected:
  void SetUp() override;
  // A workbook of the rows from row 1; the columns named are shown as
  // percentages.
  QString Munkafuzet(const QList<QVariantList>& sorok, const QList<int>& szazalekOszlopok = {},
                     const QString& nev = QStringLiteral("import.xlsx"));
  // The same as an old .xls workbook, written by another writer (xlwt).
  QString XlsMunkafuzet(const QList<QVariantList>& sorok, const QList<int>& szazalekOszlopok = {});
  QString Fajl(const QString& nev, const QByteArray& tartalom);
  // Step 1 with the file and rows (and the identifying column in update
  // mode), step 2 with the columns (field -> letter), then the check run:
  // on a non-empty log the continue question is answered Yes. True when
  // step 4 was reached.
  bool Ellenorzes(TImportVarazsloKeret& w, const QString& fajl, int elso, int utolso,
                  const QList<std::pair<QString, QString>>& oszlopok, const QString& azonOszlop = QString());
  // Step 4's Next with the write question answered Yes.
  bool Iras(TImportVarazsloKeret& w);
  QStringList Naplo(const TImportVarazsloKeret& w) const;
  // Rows of the query as "a|b|c" texts.
  QStringList Sorok(const QString& sql);
  QTemporaryDir m_mappa;
};
