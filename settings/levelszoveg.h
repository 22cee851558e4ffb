#pragma once
// The body of a mail: placeholders, signature, default font, links, the
// HTML version, and the address check. Bodies are worked on as documents,
// so characters of the data ("{", "\", "<") never turn into markup.
#include <QString>

class QTextDocument;
class QTextEdit;

// The values of the "#MAKRO." placeholders.
struct TLevelMakrok {
  QString CimzettNev;  // "Partnerünk" when the partner has no contact
  QString PartnerNev;
  QString Bizonylatszam;
  QString Fizetendo;
  QString FizetesiHatarido;
  QString FizetesiMod;
  QString Felhasznalo;  // the logged-in user's login name
};

// The contact name "#MAKRO.CIMZETT" becomes.
QString CimzettNevAlap(const QString& kapcsolattarto);

// The registry section of the mail account and choices.
inline const QString EmailSzekcio = QStringLiteral("E-mail");

QString MakrokFelismerese(const QString& szoveg, const TLevelMakrok& m);
void MakrokFelismerese(QTextDocument& dok, const TLevelMakrok& m);

// The body (RTF or plain text) with the signature (RTF, "Feladó alairas"
// plus suffix) appended, into the document.
void AlairasMerge(QTextDocument& dok, const QString& torzs, const QString& alairas);

// The remembered default body font ("FontName", "FontSize", "FontColor",
// "FontBold", "FontItalic").
void AlapStilusBetoltese(QTextEdit* szerkeszto);

// Marks the links (FTP://, HTTPS://, HTTP://, WWW., MAILTO:) underlined blue.
void LinkFelismerese(QTextDocument& dok);

// The HTML version: text and attributes escaped, every tag closed, one
// "<br>" per line break, links as anchors; the footer (HTML) at the end of
// the body.
QString RichEditToHtml(const QTextDocument& dok, const QString& lablec = QString());
// The plain version, CR LF line breaks.
QString SimaSzoveg(const QTextDocument& dok);

// Normalises the list (no spaces, ";" and "," to ", ") into the argument
// and checks that it holds only bare addresses; an empty list passes.
bool EmailCimEllenorzesOk(QString& lista);

QString EkezetekNelkul(const QString& szoveg);

// The footers of a single message.
QString LablecSima();
QString LablecHtml();
