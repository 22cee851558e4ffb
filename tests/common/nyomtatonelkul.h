#pragma once
// A workstation without a print queue, while the object lives: every
// preview is caught (its pages' text) and written to a PDF file as the
// preview's PDF button would, whose text is read back with pdftotext.
#include <QProcess>
#include <QTemporaryDir>

#include "common/listanyomtkeret.h"
#include "platform/report/riportkimenet.h"
#include "tests/common/bizonylatelonezet.h"

class TNyomtatoNelkul {
 public:
  TNyomtatoNelkul() {
    NyomtatoTelepitve() = [] { return false; };
    RiportElonezet() = [this](Riport& riport, int) {
      const RiportDokumentum d = riport.Generalas();
      QString szoveg;
      for (const RiportOldal& o : d.oldalak)
        szoveg += OldalSzoveg(o) + QLatin1Char('\n');
      elonezetek << szoveg;
      const QString fajl = m_mappa.filePath(QStringLiteral("elonezet%1.pdf").arg(elonezetek.size()));
      PDFIras(d, fajl);
      QProcess p;
      p.start(QStringLiteral("pdftotext"), {fajl, QStringLiteral("-")});
      p.waitForFinished(30000);
      pdfek << QString::fromUtf8(p.readAllStandardOutput());
      return false;
    };
  }
  ~TNyomtatoNelkul() {
    RiportElonezet() = {};
    NyomtatoTelepitve() = {};
  }
  TNyomtatoNelkul(const TNyomtatoNelkul&) = delete;
  TNyomtatoNelkul& operator=(const TNyomtatoNelkul&) = delete;

  // The texts of the previews shown and of their PDF files, in order.
  QStringList elonezetek;
  QStringList pdfek;

 private:
  QTemporaryDir m_mappa;
};
