#include "settings/levelszoveg.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <utility>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/richtext/rtf.h"
#include "session/adatmodul.h"

namespace {

const QString kFelhasznaloMakro = QStringLiteral("#MAKRO.FELHASZNALO");
const QString kLinkElotagok[] = {QStringLiteral("FTP://"), QStringLiteral("HTTPS://"), QStringLiteral("HTTP://"),
                                 QStringLiteral("WWW."), QStringLiteral("MAILTO:")};
constexpr QChar kSorTores(0x2028);

bool rendszergazda(const TLevelMakrok& m) {
  return m.Felhasznalo.toUpper() == QLatin1String("RENDSZERGAZDA");
}

std::vector<std::pair<QString, QString>> makroErtekek(const TLevelMakrok& m) {
  const QDateTime most = QDateTime::currentDateTime();
  return {{QStringLiteral("#MAKRO.DATUM"), most.date().toString(QStringLiteral("yyyy.MM.dd."))},
          {QStringLiteral("#MAKRO.RENDSZERIDO"), most.toString(QStringLiteral("yyyy.MM.dd. HH:mm:ss"))},
          {QStringLiteral("#MAKRO.CIMZETT"), m.CimzettNev},
          {QStringLiteral("#MAKRO.CEGNEV"), m.PartnerNev},
          {QStringLiteral("#MAKRO.BIZONYLATSZAM"), m.Bizonylatszam},
          {QStringLiteral("#MAKRO.FIZETENDO"), m.Fizetendo},
          {QStringLiteral("#MAKRO.FIZHATARIDO"), m.FizetesiHatarido},
          {QStringLiteral("#MAKRO.FIZMOD"), m.FizetesiMod},
          {kFelhasznaloMakro, rendszergazda(m) ? QString() : m.Felhasznalo}};
}

// Every occurrence replaced in the document, the text keeping the look of
// the placeholder; with sorral the line end after it goes too.
void csere(QTextDocument& dok, const QString& mit, const QString& mire, bool sorral) {
  QTextCursor c(&dok);
  while (!(c = dok.find(mit, c, QTextDocument::FindCaseSensitively)).isNull()) {
    if (sorral) {
      if (!c.atBlockEnd() || c.block().next() == dok.end())
        continue;
      c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    c.insertText(mire);
  }
}

QString hex6(const QColor& c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.red(), 2, 16, QLatin1Char('0'))
      .arg(c.green(), 2, 16, QLatin1Char('0'))
      .arg(c.blue(), 2, 16, QLatin1Char('0'))
      .toUpper();
}

int htmlMeret(double pont) {
  const int p = qRound(pont);
  if (p <= 8)
    return 1;
  if (p <= 10)
    return 2;
  if (p <= 12)
    return 3;
  if (p <= 14)
    return 4;
  if (p <= 18)
    return 5;
  if (p <= 24)
    return 6;
  return 7;
}

struct Link {
  qsizetype kezdet;
  qsizetype veg;
  QString href;
};

qsizetype linkVege(const QString& s, qsizetype tol) {
  qsizetype i = tol;
  while (i < s.size() && s.at(i) != QLatin1Char(' ') && s.at(i) != QLatin1Char('\r') && s.at(i) != QLatin1Char('\n') &&
         s.at(i) != QLatin1Char('<') && s.at(i) != QLatin1Char('>') && s.at(i) != kSorTores &&
         s.at(i) != QChar::ParagraphSeparator && !s.at(i).isSpace())
    ++i;
  return i;
}

// The links of a text, none inside another ("WWW." after "://" is part of
// the link already found).
std::vector<Link> linkek(const QString& szoveg) {
  const QString nagy = szoveg.toUpper();
  std::vector<Link> ki;
  const auto benne = [&ki](qsizetype p) {
    for (const Link& l : ki)
      if (p >= l.kezdet && p < l.veg)
        return true;
    return false;
  };
  for (const QString& elotag : kLinkElotagok)
    for (qsizetype p = nagy.indexOf(elotag); p >= 0; p = nagy.indexOf(elotag, p + 1)) {
      if (benne(p))
        continue;
      const qsizetype veg = linkVege(szoveg, p);
      QString href = szoveg.mid(p, veg - p);
      if (elotag == QLatin1String("WWW."))
        href.prepend(QStringLiteral("http://"));
      ki.push_back({p, veg, href});
    }
  return ki;
}

QString fontNyitas(const QTextCharFormat& f, const QTextDocument& dok) {
  const QStringList csaladok = f.fontFamilies().toStringList();
  const QString csalad = csaladok.isEmpty() ? dok.defaultFont().family() : csaladok.first();
  const double pont = f.fontPointSize() > 0 ? f.fontPointSize() : dok.defaultFont().pointSizeF();
  QString ki = QStringLiteral("<font face=\"") + csalad.toHtmlEscaped() + QStringLiteral("\" size=\"") +
               QString::number(htmlMeret(pont)) + QLatin1Char('"');
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    ki += QStringLiteral(" color=\"") + hex6(f.foreground().color()) + QLatin1Char('"');
  return ki + QLatin1Char('>');
}

QString stilusNyitas(const QTextCharFormat& f, QString& zaras) {
  QString ki;
  const std::pair<bool, QString> stilusok[] = {{f.fontWeight() >= QFont::Bold, QStringLiteral("b")},
                                               {f.fontItalic(), QStringLiteral("i")},
                                               {f.fontUnderline(), QStringLiteral("u")},
                                               {f.fontStrikeOut(), QStringLiteral("strike")}};
  for (const auto& [be, tag] : stilusok)
    if (be) {
      ki += QLatin1Char('<') + tag + QLatin1Char('>');
      zaras.prepend(QStringLiteral("</") + tag + QLatin1Char('>'));
    }
  return ki;
}

QString szovegHtml(const QString& s) {
  QString ki = s.toHtmlEscaped();
  ki.replace(kSorTores, QStringLiteral("<br>"));
  return ki;
}

// One run of one look: font, styles, text, every tag closed.
QString darabHtml(const QString& szoveg, const QTextCharFormat& f, const QTextDocument& dok) {
  QString zaras;
  const QString nyitas = fontNyitas(f, dok) + stilusNyitas(f, zaras);
  return nyitas + szovegHtml(szoveg) + zaras + QStringLiteral("</font>");
}

QString blokkHtml(const QTextBlock& blokk, const QTextDocument& dok) {
  const QString szoveg = blokk.text();
  const std::vector<Link> l = linkek(szoveg);
  QString ki;
  for (auto it = blokk.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    const qsizetype kezdet = fr.position() - blokk.position();
    const qsizetype veg = kezdet + fr.length();
    qsizetype p = kezdet;
    while (p < veg) {
      const Link* benne = nullptr;
      qsizetype kovetkezo = veg;
      for (const Link& x : l) {
        if (p >= x.kezdet && p < x.veg) {
          benne = &x;
          kovetkezo = qMin(kovetkezo, x.veg);
        } else if (x.kezdet > p) {
          kovetkezo = qMin(kovetkezo, x.kezdet);
        }
      }
      QString darab = szoveg.mid(p, kovetkezo - p);
      if (benne) {
        if (benne->href.startsWith(QLatin1String("MAILTO:"), Qt::CaseInsensitive) && p == benne->kezdet)
          darab = darab.mid(7);
        ki += QStringLiteral("<a href=\"") + benne->href.toHtmlEscaped() + QStringLiteral("\">") +
              darabHtml(darab, fr.charFormat(), dok) + QStringLiteral("</a>");
      } else {
        ki += darabHtml(darab, fr.charFormat(), dok);
      }
      p = kovetkezo;
    }
  }
  return ki;
}

void stilusBeallitas(QTextCharFormat& f) {
  f.setFontUnderline(true);
  f.setForeground(QColor(Qt::blue));
}

}  // namespace

QString CimzettNevAlap(const QString& kapcsolattarto) {
  const QString nev = kapcsolattarto.trimmed();
  return nev.isEmpty() ? QStringLiteral("Partnerünk") : nev;
}

QString MakrokFelismerese(const QString& szoveg, const TLevelMakrok& m) {
  QString ki = szoveg;
  if (rendszergazda(m))
    ki.replace(kFelhasznaloMakro + QStringLiteral("\r\n"), QString());
  for (const auto& [mit, mire] : makroErtekek(m))
    ki.replace(mit, mire);
  return ki;
}

void MakrokFelismerese(QTextDocument& dok, const TLevelMakrok& m) {
  if (rendszergazda(m))
    csere(dok, kFelhasznaloMakro, QString(), true);
  for (const auto& [mit, mire] : makroErtekek(m))
    csere(dok, mit, mire, false);
}

void AlairasMerge(QTextDocument& dok, const QString& torzs, const QString& alairas) {
  RTFBetoltes(dok, QString(torzs).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  if (alairas.trimmed().isEmpty())
    return;
  QTextDocument alairasDok;
  RTFBetoltes(alairasDok, alairas);
  QTextCursor c(&dok);
  c.movePosition(QTextCursor::End);
  if (!c.block().text().isEmpty())
    c.insertBlock();
  c.insertFragment(QTextDocumentFragment(&alairasDok));
}

void AlapStilusBetoltese(QTextEdit* szerkeszto) {
  const auto ertek = [](const char* nev, const QString& alap) {
    return RegistryOlvas(true, EmailSzekcio, QString::fromLatin1(nev), alap);
  };
  QFont betu(ertek("FontName", QStringLiteral("Tahoma")));
  betu.setPointSize(qMax(1, ertek("FontSize", QStringLiteral("10")).toInt()));
  betu.setBold(ertek("FontBold", QStringLiteral("0")) == QLatin1String("1"));
  betu.setItalic(ertek("FontItalic", QStringLiteral("0")) == QLatin1String("1"));
  szerkeszto->document()->setDefaultFont(betu);
  szerkeszto->setCurrentFont(betu);
  const QString szin = ertek("FontColor", QString());
  bool jo = false;
  const uint bbggrr = szin.toUInt(&jo);
  if (jo)
    szerkeszto->setTextColor(QColor(bbggrr & 0xff, (bbggrr >> 8) & 0xff, (bbggrr >> 16) & 0xff));
}

void LinkFelismerese(QTextDocument& dok) {
  for (QTextBlock b = dok.begin(); b != dok.end(); b = b.next())
    for (const Link& l : linkek(b.text())) {
      QTextCursor c(&dok);
      c.setPosition(b.position() + static_cast<int>(l.kezdet));
      c.setPosition(b.position() + static_cast<int>(l.veg), QTextCursor::KeepAnchor);
      if (c.charFormat().fontUnderline())
        continue;
      QTextCharFormat f;
      stilusBeallitas(f);
      c.mergeCharFormat(f);
    }
}

QString RichEditToHtml(const QTextDocument& dok, const QString& lablec) {
  QString ki = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
  for (QTextBlock b = dok.begin(); b != dok.end(); b = b.next()) {
    if (b != dok.begin())
      ki += QStringLiteral("<br>");
    ki += blokkHtml(b, dok);
  }
  return ki + lablec + QStringLiteral("</body></html>");
}

QString SimaSzoveg(const QTextDocument& dok) {
  return dok.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

bool EmailCimEllenorzesOk(QString& lista) {
  if (lista.isEmpty())
    return true;
  lista.remove(QLatin1Char(' '));
  lista.replace(QLatin1Char(';'), QLatin1Char(','));
  lista.replace(QLatin1Char(','), QLatin1String(", "));
  static const QRegularExpression csupasz(QStringLiteral("^[^\\s<>\"(),;:@\\[\\]\\\\]+@[^\\s<>\"(),;:@\\[\\]\\\\]+$"));
  static const QString tiltott[] = {QStringLiteral(".."), QStringLiteral(","),  QStringLiteral(".@"),
                                    QStringLiteral("@-"), QStringLiteral("@@"), QStringLiteral(".-"),
                                    QStringLiteral(" ")};
  for (const QString& cim : lista.split(QStringLiteral(", "))) {
    if (!csupasz.match(cim).hasMatch() || cim.size() < 6 || cim.indexOf(QLatin1Char('@')) < 1)
      return false;
    for (const QString& t : tiltott)
      if (cim.contains(t))
        return false;
  }
  return true;
}

QString EkezetekNelkul(const QString& szoveg) {
  static const QString ekezetes = QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű");
  static const QString sima = QStringLiteral("AEIOOOUUUaeiooouuu");
  QString ki = szoveg;
  for (QChar& c : ki)
    if (const qsizetype i = ekezetes.indexOf(c); i >= 0)
      c = sima.at(i);
  return ki;
}

QString LablecSima() {
  return QStringLiteral("\r\n\r\nEzt az e-mailt TERVANIX Lomvara programból küldték - ( ") + GyartoWebcim +
         QStringLiteral(" )");
}

QString LablecHtml() {
  return QStringLiteral("<br><br><hr><br>Ezt az e-mailt TERVANIX Lomvara programból küldték - ( <a href=\"https://") +
         GyartoWebcim + QStringLiteral("\">") + GyartoWebcim + QStringLiteral("</a> )");
}
