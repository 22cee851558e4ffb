#include "platform/report/betuk.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QTextDocument>

#include "platform/report/riportoldal.h"

namespace {

const QHash<QString, QStringList>& standIns() {
  static const QHash<QString, QStringList> table = {
      {QStringLiteral("arial"), {QStringLiteral("Liberation Sans")}},
      {QStringLiteral("arial narrow"), {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")}},
      {QStringLiteral("helvetica narrow"), {QStringLiteral("Nimbus Sans Narrow")}},
      {QStringLiteral("times new roman"), {QStringLiteral("Liberation Serif")}},
      {QStringLiteral("courier new"), {QStringLiteral("Liberation Mono")}},
      {QStringLiteral("calibri"), {QStringLiteral("Carlito")}},
      {QStringLiteral("palatino linotype"), {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")}},
      {QStringLiteral("book antiqua"), {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella")}},
      {QStringLiteral("trebuchet ms"), {QStringLiteral("DejaVu Sans")}},
      {QStringLiteral("tahoma"), {QStringLiteral("DejaVu Sans")}},
  };
  return table;
}

QString installedStandIn(const QString& nev) {
  // Candidates are tried in table order and the first installed one wins; the keys are lower case,
  // hence toLower.
  for (const QString& s : standIns().value(nev.toLower()))
    if (QFontDatabase::hasFamily(s))
      return s;
  return {};
}

// A device of the layout resolution for text documents.
QPaintDevice* layoutDevice() {
  // Static because the layouts keep a pointer to it and it must outlive them. One pixel is enough,
  // as only its metrics are used.
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_Mono);
    // QImage takes dots per metre and an inch is 0.0254 m: 300 dpi, for instance, would become
    // 11811.
    const int dpm = qRound(kRiportDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return &device;
}

}  // namespace

void RiportBetuHelyettesitesek() {
  static bool done = false;
  if (done)
    return;
  done = true;
  // Qt keeps substitutions by the lower-case family name.
  for (auto it = standIns().cbegin(); it != standIns().cend(); ++it) {
    const QString standIn = installedStandIn(it.key());
    // A font that is itself installed gets no substitution.
    if (!standIn.isEmpty() && !QFontDatabase::hasFamily(it.key()))
      QFont::insertSubstitution(it.key(), standIn);
  }
}

bool BetutipusTelepitve(const QString& nev) {
  return QFontDatabase::hasFamily(nev) || !installedStandIn(nev).isEmpty();
}

void RiportSzovegDokumentumElokeszites(QTextDocument& dokumentum, const QFont& betu) {
  dokumentum.documentLayout()->setPaintDevice(layoutDevice());
  dokumentum.setDefaultFont(betu);
  dokumentum.setDocumentMargin(0);
}
