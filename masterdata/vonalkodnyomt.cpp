/*
 * Prints barcode labels for products: a dialog collects the layout, remembers it in the registry
 * and turns the rows of a temporary product table into a report. The first showing loads the
 * settings; OK checks the right and the height of the bars, stores the settings, and has
 * Riportkeszites build the report for the preview. That function makes one record per label, and
 * the report's elements look their record up by index when they are drawn, so the records are
 * shared with them. Barcodes are first made as text of ones and zeros, one character a module, and
 * then stretched to a fixed width. The functions at the end connect the dialog to the product
 * list's menus.
 */
#include "masterdata/vonalkodnyomt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <map>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/bevettermekvonalkod.h"
#include "common/etikettlap.h"
#include "common/kozos.h"
#include "common/nyilvantartaskeret.h"
#include "common/stilusbeallalap.h"
#include "common/szamok.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termeknyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/szamformatum.h"
#include "platform/report/vonalkod.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

const QString kNyomtatas = QStringLiteral("Nyomtatás");
// Stands before each key of this dialog and is given to the sheet fields as well, so changing it
// would lose the stored settings.
const QString kElotag = QStringLiteral("Vonalkodnyomt_");
// The labels' right, asked by the opener, again by OK and by the preview's
// print.
const QString kJog = QStringLiteral("TERMEK_VONALKODNYOMTATAS");
// These texts are stored in the registry and compared literally by VonalkodMinta and
// Riportkeszites; a changed wording has to be changed there too.
const QStringList kFormatumok{QStringLiteral("CODE 128"), QStringLiteral("CODE 39"), QStringLiteral("EAN-8"),
                              QStringLiteral("EAN-13"), QStringLiteral("UPC-A")};
// Riportkeszites chooses the wording of the price by the position in this list, while the registry
// keeps the text. A new order therefore needs the branches of arSzoveg changed with it.
const QStringList kArformatumok{QStringLiteral("ártípus felirattal"), QStringLiteral("csak ár feltüntetése"),
                                QStringLiteral("egységárként (+mee.)"), QStringLiteral("eladási ár felirattal")};
const QStringList kTajolasok{QStringLiteral("Normál"), QStringLiteral("Speciális (90 fokkal elforgatott)")};
// Each name is the key of a style in the map, the beginning of its registry keys and, with Btn
// added, the object name of its button.
const QStringList kStilusNevek{QStringLiteral("FormatumCikkszam"),      QStringLiteral("FormatumTermeknev"),
                               QStringLiteral("FormatumAr"),            QStringLiteral("FormatumKiszerelesiAr"),
                               QStringLiteral("FormatumEgyediSzoveg"), QStringLiteral("FormatumPolchely")};
// The sort column is joined into the SQL text and cannot be bound, so only the names listed here
// are let through.
const QStringList kRendezoMezok{QStringLiteral("ID"),        QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"),
                                QStringLiteral("CIKKSZAM"),  QStringLiteral("MEE"),        QStringLiteral("NETTOAR"),
                                QStringLiteral("NETTOAR2"),  QStringLiteral("NETTOAR3"),   QStringLiteral("NETTOAR4"),
                                QStringLiteral("BRUTTOAR"),  QStringLiteral("BRUTTOAR2"),  QStringLiteral("BRUTTOAR3"),
                                QStringLiteral("BRUTTOAR4")};
// One typographic point in millimetres: 72 points make an inch of 25.4 mm, so a point is about
// 0.353 mm.
constexpr double kPontMm = 25.4 / 72;

QString ertek(const QString& nev, const QString& alap) { return RegistryOlvas(true, kNyomtatas, kElotag + nev, alap); }
void iras(const QString& nev, const QString& e) { RegistryIr(true, kNyomtatas, kElotag + nev, e); }
// Only the text 1 means on; a missing or different value means off.
bool jelzo(const QString& nev) { return ertek(nev, QStringLiteral("0")) == QLatin1String("1"); }

// Accepts the ASCII digits only, whereas QChar::isDigit would also let digits of other scripts
// through. The callers rely on this when they use a digit as an index.
bool szamjegyek(const QString& kod, int hossz) {
  if (kod.size() != hossz)
    return false;
  for (QChar c : kod)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return true;
}

// Gives 67 modules: 3 for the start, 28 for four digits, 5 in the middle, 28 for the other four
// and 3 at the end. A wrong length, a character that is no digit or a wrong check digit gives an
// empty text.
QString ean8Minta(const QString& kod) {
  static const char* const kL[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
  // Five zeros in front make the twelve digits an EAN-13 check needs. They add nothing to the sum
  // and put the first real digit on a place of weight 3, as EAN-8 wants it: 9638507 gives the sum
  // 86 and the check digit 4.
  if (!szamjegyek(kod, 8) || Ean13Ellenorzo(QStringLiteral("00000") + kod.left(7)) != kod[7].digitValue())
    return {};
  QString minta = QStringLiteral("101");
  for (int i = 0; i < 8; ++i) {
    if (i == 4)
      minta += QStringLiteral("01010");
    QString l = QString::fromLatin1(kL[kod[i].digitValue()]);
    // The right half uses the left patterns with bars and spaces exchanged: 0 is 0001101 on the
    // left and 1110010 on the right.
    if (i >= 4)
      for (QChar& c : l)
        c = c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    minta += l;
  }
  return minta + QStringLiteral("101");
}

// Wide elements of each character: bar, space, bar, ... (nine elements).
QString code39Minta(const QString& kod) {
  // A 1 marks a wide element, a 0 a narrow one. The asterisk is in the table because it is the
  // start and stop character.
  static const std::map<QChar, const char*> kTabla{
      {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
      {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
      {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
      {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
      {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
      {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
      {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
      {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
      {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"}};
  // The asterisk is added at both ends below; inside the code it would be read as the end.
  if (kod.isEmpty() || kod.contains(QLatin1Char('*')))
    return {};
  QString minta;
  for (QChar c : QLatin1Char('*') + kod + QLatin1Char('*')) {
    const auto it = kTabla.find(c);
    // Lower-case letters are not in the table and are not converted, so a code containing one
    // gives no pattern.
    if (it == kTabla.end())
      return {};
    // One narrow space separates the characters; there is none before the first.
    if (!minta.isEmpty())
      minta += QLatin1Char('0');
    // Even elements are bars, odd ones spaces; a wide one takes three modules. With three wide and
    // six narrow elements a character has 15 modules, so A1 with its two asterisks and three gaps
    // gives 63.
    for (int i = 0; i < 9; ++i)
      minta += QString(it->second[i] == '1' ? 3 : 1, i % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0'));
  }
  return minta;
}

// Each part falls back on its own when it is missing or unreadable: Arial, 8 points, centred, no
// emphasis.
TEtikettStilus stilusBetoltes(const QString& nev) {
  TEtikettStilus s;
  s.BetuNev = ertek(nev + QStringLiteral("_betuneve"), QStringLiteral("Arial"));
  bool ok = false;
  const int meret = ertek(nev + QStringLiteral("_betumeret"), QStringLiteral("8")).toInt(&ok);
  // The upper limit of 255 is what fits into the quint8 that the style dialog takes.
  s.BetuMeret = ok && meret > 0 && meret <= 255 ? meret : 8;
  const QString igazitas = ertek(nev + QStringLiteral("_igazitas"), QStringLiteral("közép"));
  s.Igazitas = igazitas == QLatin1String("jobb") ? Qt::AlignRight
               : igazitas == QLatin1String("bal") ? Qt::AlignLeft
                                                  : Qt::AlignHCenter;
  // Searches for the words anywhere in the text, so the joined form that stilusMentes writes, such
  // as BOLDITALIC, is recognised without separators.
  const QString stilus = ertek(nev + QStringLiteral("_stilus"), QString()).toUpper();
  s.BetuStilus = (stilus.contains(QLatin1String("BOLD")) ? BetuFelkover : 0) |
                 (stilus.contains(QLatin1String("ITALIC")) ? BetuDolt : 0) |
                 (stilus.contains(QLatin1String("UNDERLINE")) ? BetuAlahuzott : 0) |
                 (stilus.contains(QLatin1String("STRIKEOUT")) ? BetuAthuzott : 0);
  return s;
}

// Writes the forms that stilusBetoltes reads back. An alignment that is neither right nor left is
// stored as centred.
void stilusMentes(const QString& nev, const TEtikettStilus& s) {
  iras(nev + QStringLiteral("_betuneve"), s.BetuNev);
  iras(nev + QStringLiteral("_betumeret"), QString::number(s.BetuMeret));
  iras(nev + QStringLiteral("_igazitas"), s.Igazitas & Qt::AlignRight  ? QStringLiteral("jobb")
                                          : s.Igazitas & Qt::AlignLeft ? QStringLiteral("bal")
                                                                       : QStringLiteral("közép"));
  QString stilus;
  for (const auto& [jelzo, nev2] : {std::pair{BetuFelkover, "BOLD"}, std::pair{BetuDolt, "ITALIC"},
                                    std::pair{BetuAlahuzott, "UNDERLINE"}, std::pair{BetuAthuzott, "STRIKEOUT"}})
    if (s.BetuStilus & jelzo)
      stilus += QString::fromLatin1(nev2);
  iras(nev + QStringLiteral("_stilus"), stilus);
}

// A line is 1.2 times as high as its font: 8 points give 8 × 0.353 × 1.2, about 3.39 mm. The
// prices below each other are placed by this value.
double sorMagassag(const TEtikettStilus& s) { return s.BetuMeret * kPontMm * 1.2; }

// Changes the given element itself and returns the same reference, so the caller can go on naming
// it.
RiportElem& stilusos(RiportElem& e, const TEtikettStilus& s) {
  e.Betu(s.BetuNev, s.BetuMeret).Igazitas(s.Igazitas | Qt::AlignTop);
  e.felkover = s.BetuStilus & BetuFelkover;
  e.dolt = s.BetuStilus & BetuDolt;
  e.alahuzott = s.BetuStilus & BetuAlahuzott;
  return e;
}

// Each text becomes a block of its own with its own style, so differently formatted lines can
// stand below each other in one rich text element.
QString htmlSor(const QString& szoveg, const TEtikettStilus& s) {
  QString css = QStringLiteral("font-family:'%1';font-size:%2pt;").arg(s.BetuNev).arg(s.BetuMeret);
  if (s.BetuStilus & BetuFelkover)
    css += QStringLiteral("font-weight:bold;");
  if (s.BetuStilus & BetuDolt)
    css += QStringLiteral("font-style:italic;");
  // Both decorations go into one property, because a second text-decoration would replace the
  // first.
  if (s.BetuStilus & (BetuAlahuzott | BetuAthuzott))
    css += QStringLiteral("text-decoration:%1%2;")
               .arg(s.BetuStilus & BetuAlahuzott ? QStringLiteral("underline ") : QString(),
                    s.BetuStilus & BetuAthuzott ? QStringLiteral("line-through") : QString());
  const QString igazitas = s.Igazitas & Qt::AlignRight  ? QStringLiteral("right")
                           : s.Igazitas & Qt::AlignLeft ? QStringLiteral("left")
                                                        : QStringLiteral("center");
  // The text is escaped before the line breaks become tags; the other way round the tags would be
  // printed as text. The three values are put in by one call, so a %1 in a product name is not
  // taken for a placeholder.
  return QStringLiteral("<div style=\"%1text-align:%2;margin:0\">%3</div>")
      .arg(css, igazitas, szoveg.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

// The bars as a picture, one pixel a module, with quiet zones of ten.
QImage vonalkodKep(const QString& minta) {
  // One pixel high, as the report stretches it. In this format 1 is white and 0 is black: the fill
  // gives the background and the quiet zones, the loop sets the bars. A pattern of 95 modules
  // gives a width of 115.
  QImage kep(static_cast<int>(minta.size()) + 20, 1, QImage::Format_Mono);
  kep.fill(1);
  for (int i = 0; i < minta.size(); ++i)
    if (minta[i] == QLatin1Char('1'))
      kep.setPixel(i + 10, 0, 0);
  return kep;
}

// One label: its barcode and its lines.
struct TVonalkodEtikett {
  QString kod;
  // Ones are bars, zeros spaces; when it is empty, neither the bars nor the code below them are
  // printed.
  QString minta;
  QString ar;
  // Empty when the row has no usable package amount or unit; the place of the text block depends
  // on it label by label.
  QString kiszerelesiAr;
  QString szovegBlokk;  // HTML; empty: no line
};

}  // namespace

// Holds what only this source file needs to know about the dialog: the styles, their buttons and
// the group box of the content settings.
struct TVonalkodNyomtForm::Adatok {
  // Filled for all names by betoltes. Reading with [] would silently add an empty style for a
  // mistyped name.
  std::map<QString, TEtikettStilus> stilusok;
  std::map<QString, QPushButton*> stilusGombok;
  QGroupBox* tartalom = nullptr;
};

// Takes the limit from the combo box text: the second word of "max. 20 karakter" is 20. Any text
// without that beginning means no limit. The dots come on top of the limit, so a name of 25
// characters can print as 23.
QString VonalkodNevRovidites(const QString& nev, const QString& valasztas) {
  const QString teljes = nev.trimmed();
  bool ok = false;
  const int n = valasztas.section(QLatin1Char(' '), 1, 1).toInt(&ok);
  if (!valasztas.startsWith(QLatin1String("max. ")) || !ok || teljes.size() <= n)
    return teljes;
  return teljes.left(n).trimmed() + QStringLiteral("...");
}

// Line breaks can be written in three ways, since the edit field has a single line. The time is a
// parameter, so the caller decides which moment is printed.
QString VonalkodFixSzoveg(const QString& szoveg, const QDateTime& most) {
  QString s = szoveg;
  s.replace(QStringLiteral("#13"), QStringLiteral("\n"));
  s.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
  s.replace(QStringLiteral("#ÚJSOR"), QStringLiteral("\n"), Qt::CaseInsensitive);
  // Has to come before #DÁTUM, which is the beginning of this marker; otherwise the date would be
  // put in and ÉSIDŐ left behind it.
  s.replace(QStringLiteral("#DÁTUMÉSIDŐ"), most.toString(QStringLiteral("yyyy.MM.dd. hh:mm")), Qt::CaseInsensitive);
  s.replace(QStringLiteral("#DÁTUM"), most.date().toString(QStringLiteral("yyyy.MM.dd.")), Qt::CaseInsensitive);
  return s;
}

// An empty result means that the code cannot be drawn in the format, and Riportkeszites leaves
// such a product out. A format name that matches none of the branches is drawn as Code 128.
QString VonalkodMinta(const QString& formatum, const QString& kod) {
  if (formatum == QLatin1String("EAN-8"))
    return ean8Minta(kod);
  if (formatum == QLatin1String("EAN-13"))
    return szamjegyek(kod, 13) ? Ean13Minta(kod) : QString();
  // UPC-A is the EAN-13 whose first digit is 0, so the twelve digits are drawn by the same
  // function with a zero in front.
  if (formatum == QLatin1String("UPC-A"))
    return szamjegyek(kod, 12) ? Ean13Minta(QLatin1Char('0') + kod) : QString();
  if (formatum == QLatin1String("CODE 39"))
    return code39Minta(kod);
  return Code128Minta(kod);
}

// Only builds the controls. The values are loaded at the first showing, which lets the opener set
// the public fields in between.
TVonalkodNyomtForm::TVonalkodNyomtForm(QWidget* parent) : QDialog(parent), d(std::make_unique<Adatok>()) {
  setObjectName(QStringLiteral("VonalkodNyomtForm"));
  setWindowTitle(QStringLiteral("Vonalkód nyomtatása"));
  felepites();
}

// Defined here, where Adatok is complete, because unique_ptr needs the full type to delete it.
TVonalkodNyomtForm::~TVonalkodNyomtForm() = default;

// Makes the style button of one row and ties it to the row's check box. The click edits the style
// in the map and Cancel leaves it alone; the registry is written only by mentes.
QPushButton* TVonalkodNyomtForm::stilusGomb(const QString& nev, QCheckBox* sor) {
  auto* gomb = KepesGomb(this, nev + QStringLiteral("Btn"), QStringLiteral("Stílus beállítása"), QStringLiteral("beallitasok"));
  gomb->setAutoDefault(false);
  d->stilusGombok[nev] = gomb;
  connect(gomb, &QPushButton::clicked, this, [this, nev] {
    TEtikettStilus& s = d->stilusok[nev];
    TStilusBeallAlapForm ablak(this);
    ablak.BetuNev = s.BetuNev;
    ablak.BetuMeret = quint8(s.BetuMeret);
    ablak.Igazitas = s.Igazitas;
    ablak.BetuStilus = s.BetuStilus;
    if (ModalMutat(&ablak) == QDialog::Accepted)
      s = {ablak.BetuNev, ablak.BetuMeret, ablak.Igazitas, ablak.BetuStilus};
  });
  connect(sor, &QCheckBox::toggled, this, [this] { engedelyezes(); });
  return gomb;
}

void TVonalkodNyomtForm::felepites() {
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, windowTitle());
  auto* fo = new QHBoxLayout;
  elrendezes->addLayout(fo);
  d->tartalom = new QGroupBox(QStringLiteral("Tartalmi beállítások:"), this);
  auto* racs = new QGridLayout(d->tartalom);
  fo->addWidget(d->tartalom);
  const auto combo = [this](const QString& nev, const QStringList& elemek) {
    auto* c = new QComboBox(this);
    c->setObjectName(nev);
    c->addItems(elemek);
    return c;
  };
  const auto doboz = [this](const QString& nev, const QString& felirat) {
    auto* c = new QCheckBox(felirat, this);
    c->setObjectName(nev);
    return c;
  };
  FormatumCombo = combo(QStringLiteral("FormatumCombo"), kFormatumok);
  PeldanyFelirat = new QLabel(QStringLiteral("Vonalkód példányszám termékenként:"), this);
  VonalkodPeldany = new QSpinBox(this);
  VonalkodPeldany->setObjectName(QStringLiteral("VonalkodPeldany"));
  VonalkodPeldany->setRange(1, 999);
  // VonalkodNevRovidites reads the limit out of these texts, so their beginning and the place of
  // the number must stay.
  QStringList maxKar{QStringLiteral("minden karakter")};
  for (int n = 15; n <= 95; n += 5)
    maxKar << QStringLiteral("max. %1 karakter").arg(n);
  CBtermeknev = doboz(QStringLiteral("CBtermeknev"), QStringLiteral("Terméknév megjelenítése:"));
  ComboMaxKar = combo(QStringLiteral("ComboMaxKar"), maxKar);
  CBCikkszam = doboz(QStringLiteral("CBCikkszam"), QStringLiteral("Cikkszám megjelenítése"));
  CBAr = doboz(QStringLiteral("CBAr"), QStringLiteral("Egységár megjelenítése:"));
  QStringList artipusok;
  // Two entries a level, net before gross: index 0 is the first net price, 7 the fourth gross
  // price. The registry keeps this index and Riportkeszites computes the level from it.
  for (int n = 1; n <= 4; ++n) {
    const QString szint = BeallitasOlvas(QString::number(n) + QStringLiteral(".egységár név"),
                                         QString::number(n) + QStringLiteral(". egységár"));
    artipusok << szint + QStringLiteral(" (nettó)") << szint + QStringLiteral(" (bruttó)");
  }
  ArtipusCombo = combo(QStringLiteral("ArtipusCombo"), artipusok);
  ArformatumCombo = combo(QStringLiteral("ArformatumCombo"), kArformatumok);
  CBKiszerelesiAr = doboz(QStringLiteral("CBKiszerelesiAr"), QStringLiteral("Kiszerelési egységár megjelenítése"));
  CBFixszoveg = doboz(QStringLiteral("CBFixszoveg"), QStringLiteral("Egyedi (fix) szöveg megjelenítése:"));
  EditFixSzoveg1 = new QLineEdit(this);
  EditFixSzoveg1->setObjectName(QStringLiteral("EditFixSzoveg1"));
  EditFixSzoveg1->setMaxLength(255);
  CBPolchely = doboz(QStringLiteral("CBPolchely"), QStringLiteral("Polchely megjelenítése"));
  TajolasCombo = combo(QStringLiteral("TajolasCombo"), kTajolasok);
  EditAbraMagassag = new QSpinBox(this);
  EditAbraMagassag->setObjectName(QStringLiteral("EditAbraMagassag"));
  EditAbraMagassag->setRange(2, 99);
  EditAbraMagassag->setSuffix(QStringLiteral(" mm"));
  LabelMaradtHely = new QLabel(this);
  LabelMaradtHely->setObjectName(QStringLiteral("LabelMaradtHely"));
  // The next free row of the grid. Both helpers below capture it by reference and step it after
  // placing their controls, so the order of the calls is the order on the screen.
  int sor = 0;
  const auto cimkes = [&](const QString& felirat, QWidget* mezo) {
    auto* cimke = new QLabel(felirat, this);
    cimke->setBuddy(mezo);
    racs->addWidget(cimke, sor, 0);
    racs->addWidget(mezo, sor++, 1, 1, 2);
    return cimke;
  };
  const auto sorGombbal = [&](QCheckBox* cb, QWidget* mezo, const QString& stilus) {
    racs->addWidget(cb, sor, 0);
    if (mezo)
      racs->addWidget(mezo, sor, 1);
    racs->addWidget(stilusGomb(stilus, cb), sor++, 2);
  };
  cimkes(QStringLiteral("Vonalkód formátum:"), FormatumCombo);
  racs->addWidget(PeldanyFelirat, sor, 0, 1, 2);
  racs->addWidget(VonalkodPeldany, sor++, 2);
  sorGombbal(CBAr, ArtipusCombo, QStringLiteral("FormatumAr"));
  cimkes(QStringLiteral("Árformátum:"), ArformatumCombo);
  sorGombbal(CBKiszerelesiAr, nullptr, QStringLiteral("FormatumKiszerelesiAr"));
  sorGombbal(CBCikkszam, nullptr, QStringLiteral("FormatumCikkszam"));
  sorGombbal(CBtermeknev, ComboMaxKar, QStringLiteral("FormatumTermeknev"));
  sorGombbal(CBFixszoveg, EditFixSzoveg1, QStringLiteral("FormatumEgyediSzoveg"));
  sorGombbal(CBPolchely, nullptr, QStringLiteral("FormatumPolchely"));
  cimkes(QStringLiteral("Tájolás:"), TajolasCombo);
  cimkes(QStringLiteral("Vonalkód ábra mérete (magassága):"), EditAbraMagassag);
  racs->addWidget(new QLabel(QStringLiteral("Az etiketten a szövegrésznek fennmaradó hely:"), this), sor, 0, 1, 2);
  racs->addWidget(LabelMaradtHely, sor++, 2);
  racs->setRowStretch(sor, 1);
  Lap = new TEtikettLapMezok(kElotag, 26, 5, this);
  fo->addWidget(Lap);
  for (QCheckBox* cb : {CBAr})
    connect(cb, &QCheckBox::toggled, this, [this] { engedelyezes(); });
  // These fields change the room left for text: the rows and the sheet margins through the height
  // of a label, the others directly.
  for (QSpinBox* mezo : {Lap->sorok, Lap->lapmargofelso, Lap->lapmargoalso, Lap->etikettmargofelso, Lap->etikettmargoalso,
                         EditAbraMagassag})
    connect(mezo, &QSpinBox::valueChanged, this, [this] { maradtHely(); });
  connect(Lap->laphosszusag, &QDoubleSpinBox::valueChanged, this, [this] { maradtHely(); });
  // OK runs RendbenActExecute and does not close the dialog itself, so a failed check leaves it
  // open.
  m_gombok = NyomtatasiGombsor(this, elrendezes, QStringLiteral("vonalkodnyomtatas.htm"), [this] { RendbenActExecute(); });
  RendbenBtn = m_gombok.Rendben;
  MegseBtn = m_gombok.Megse;
}

// Brings the controls in line with the check boxes. The package price can be chosen only together
// with the unit price; disabling it keeps its tick, which is why Riportkeszites tests both boxes.
void TVonalkodNyomtForm::engedelyezes() {
  ComboMaxKar->setEnabled(CBtermeknev->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{ArtipusCombo, ArformatumCombo, CBKiszerelesiAr})
    w->setEnabled(CBAr->isChecked());
  EditFixSzoveg1->setEnabled(CBFixszoveg->isChecked());
  const std::pair<QCheckBox*, const char*> sorok[] = {
      {CBAr, "FormatumAr"},           {CBKiszerelesiAr, "FormatumKiszerelesiAr"}, {CBCikkszam, "FormatumCikkszam"},
      {CBtermeknev, "FormatumTermeknev"}, {CBFixszoveg, "FormatumEgyediSzoveg"},     {CBPolchely, "FormatumPolchely"}};
  // isHidden tells whether the box itself was hidden, whereas isVisible would also be false while
  // the window is not shown. A box hidden by the opener takes its style button with it.
  for (const auto& [cb, nev] : sorok)
    d->stilusGombok[QString::fromLatin1(nev)]->setVisible(cb->isChecked() && !cb->isHidden());
}

// The sheet's values are thousandths of a millimetre, hence the factor 1000. A label of 30000 with
// margins of 2000 above and below and bars of 10 mm leaves 16000, shown as 16 mm. Bars that are
// too high give a negative number.
void TVonalkodNyomtForm::maradtHely() {
  const TEtikettLap lap = Lap->Lap();
  const int marad = lap.EtikettMagassag() - lap.EtikettMargoFelso - lap.EtikettMargoAlso - EditAbraMagassag->value() * 1000;
  LabelMaradtHely->setText(QString::number(std::lround(marad / 1000.0)) + QStringLiteral(" mm"));
}

// Each number is checked against the range of its control and replaced by the default when it is
// missing, unreadable or outside it.
void TVonalkodNyomtForm::betoltes() {
  // Without a stored format the program's general setting decides, and without that EAN-8.
  const QString formatum =
      ertek(QStringLiteral("formátum"), BeallitasOlvas(QStringLiteral("Vonalkód generálás típusa"), QStringLiteral("EAN-8")));
  // A text that is not in the list gives -1, which max turns into the first entry.
  FormatumCombo->setCurrentIndex(std::max(0, static_cast<int>(kFormatumok.indexOf(formatum))));
  bool ok = false;
  const int peldany = ertek(QStringLiteral("peldanypertermek"), QStringLiteral("1")).toInt(&ok);
  VonalkodPeldany->setValue(ok && peldany >= 1 && peldany <= 999 ? peldany : 1);
  CBtermeknev->setChecked(jelzo(QStringLiteral("terméknév")));
  ComboMaxKar->setCurrentIndex(std::max(0, ComboMaxKar->findText(ertek(QStringLiteral("terméknév_rövid"), QString()))));
  CBCikkszam->setChecked(jelzo(QStringLiteral("cikkszám")));
  CBAr->setChecked(jelzo(QStringLiteral("egységár")));
  const int artipus = ertek(QStringLiteral("earcomboindex"), QStringLiteral("0")).toInt(&ok);
  ArtipusCombo->setCurrentIndex(ok && artipus >= 0 && artipus < ArtipusCombo->count() ? artipus : 0);
  ArformatumCombo->setCurrentIndex(std::max(0, ArformatumCombo->findText(ertek(QStringLiteral("árformátum"), QString()))));
  CBKiszerelesiAr->setChecked(jelzo(QStringLiteral("kiszerelésiár")));
  const QString ceg = QString::number(Foablak().CegID);
  // The fixed text and its tick are kept for each company: with id 3 the key ends in CEGID3. The
  // other values read here are shared by the companies.
  CBFixszoveg->setChecked(jelzo(QStringLiteral("fixszöveg_CEGID") + ceg));
  EditFixSzoveg1->setText(ertek(QStringLiteral("fixszöveg_sor1_CEGID") + ceg, QString()));
  CBPolchely->setChecked(jelzo(QStringLiteral("polchely")));
  TajolasCombo->setCurrentIndex(ertek(QStringLiteral("tajolas"), QStringLiteral("ALLO")) == QLatin1String("FEKVO") ? 1 : 0);
  const int abra = ertek(QStringLiteral("abra_magassag"), QStringLiteral("10")).toInt(&ok);
  EditAbraMagassag->setValue(ok && abra >= 2 && abra <= 99 ? abra : 10);
  Lap->Betoltes();
  for (const QString& nev : kStilusNevek)
    d->stilusok[nev] = stilusBetoltes(nev);
}

// The counterpart of betoltes, so the keys and the stored forms have to agree in both.
void TVonalkodNyomtForm::mentes() {
  iras(QStringLiteral("formátum"), FormatumCombo->currentText());
  iras(QStringLiteral("peldanypertermek"), QString::number(VonalkodPeldany->value()));
  iras(QStringLiteral("terméknév"), LogikaiSzoveg(CBtermeknev->isChecked()));
  iras(QStringLiteral("terméknév_rövid"), ComboMaxKar->currentText());
  iras(QStringLiteral("cikkszám"), LogikaiSzoveg(CBCikkszam->isChecked()));
  iras(QStringLiteral("egységár"), LogikaiSzoveg(CBAr->isChecked()));
  // Stored by index, because the texts contain the level names from the settings and may change
  // between two runs.
  iras(QStringLiteral("earcomboindex"), QString::number(ArtipusCombo->currentIndex()));
  iras(QStringLiteral("árformátum"), ArformatumCombo->currentText());
  iras(QStringLiteral("kiszerelésiár"), LogikaiSzoveg(CBKiszerelesiAr->isChecked()));
  const QString ceg = QString::number(Foablak().CegID);
  iras(QStringLiteral("fixszöveg_CEGID") + ceg, LogikaiSzoveg(CBFixszoveg->isChecked()));
  iras(QStringLiteral("fixszöveg_sor1_CEGID") + ceg, EditFixSzoveg1->text());
  iras(QStringLiteral("polchely"), LogikaiSzoveg(CBPolchely->isChecked()));
  iras(QStringLiteral("tajolas"), TajolasCombo->currentIndex() == 1 ? QStringLiteral("FEKVO") : QStringLiteral("ALLO"));
  iras(QStringLiteral("abra_magassag"), QString::number(EditAbraMagassag->value()));
  Lap->Mentes();
  for (const auto& [nev, stilus] : d->stilusok)
    stilusMentes(nev, stilus);
}

void TVonalkodNyomtForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event also comes when the window is shown again; loading once more would overwrite what
  // the user has entered.
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  betoltes();
  PeldanyFelirat->setVisible(true);
  VonalkodPeldany->setVisible(PeldanyMegadhato);
  CBPolchely->setVisible(PolchelyMegjelenitheto);
  // Comes after the ticks are loaded and CBPolchely is shown or hidden, since it looks at both.
  engedelyezes();
  maradtHely();
  NyomtatasiAblakIndulas(this, m_gombok);
  Lap->elsopozoszlop->setFocus();
}


// The work is done in a function given to JogosNyomtatas together with the needed right. The
// dialog closes only when that call gives true; otherwise the user can correct the settings and
// try again.
void TVonalkodNyomtForm::RendbenActExecute() {
  const bool nyomtatva = JogosNyomtatas({kJog}, [this] {
    EditFixSzoveg1->setText(EditFixSzoveg1->text().trimmed());
    // A text of nothing but spaces switches its line off, and this happens before saving, so the
    // stored state agrees with the print.
    if (EditFixSzoveg1->text().isEmpty())
      CBFixszoveg->setChecked(false);
    const TEtikettLap lap = Lap->Lap();
    // Bars exactly as high as the room between the margins are still accepted; they leave nothing
    // for text.
    if (EditAbraMagassag->value() * 1000 > lap.EtikettMagassag() - lap.EtikettMargoFelso - lap.EtikettMargoAlso) {
      FigyelmeztetoUzenet(QStringLiteral("A megadott etikettmérethez a vonalkód ábra magassága túl nagy!"));
      EditAbraMagassag->setFocus();
      return false;
    }
    // Saved before the preview, so the settings are kept even when the user closes it without
    // printing.
    mentes();
    std::unique_ptr<Riport> riport = Riportkeszites();
    const QString formatum = FormatumCombo->currentText();
    const bool ean = formatum != QLatin1String("CODE 128") && formatum != QLatin1String("CODE 39");
    return ElonezetMegjelenites(*riport, ean ? 4 : 3);
  });
  if (nyomtatva)
    accept();
}

// Reads the products, makes a record for each label and lays out the elements of one label, which
// is then repeated over the sheet. Throws std::invalid_argument when the source is neither of the
// two known tables.
std::unique_ptr<Riport> TVonalkodNyomtForm::Riportkeszites() {
  // The rows of the source, in the opener's order.
  const QString tabla = ForrasTabla.startsWith(QLatin1Char('#')) ? ForrasTabla.mid(1) : ForrasTabla;
  // The name becomes part of the SQL text, so nothing but these two is accepted. The leading # was
  // dropped above: #temptermekek is read as temptermekek.
  if (tabla != QLatin1String("temptermekek") && tabla != QLatin1String("tempbevettermekek"))
    throw std::invalid_argument("Ismeretlen vonalkód forrás: " + tabla.toStdString());
  const bool bevett = tabla == QLatin1String("tempbevettermekek");
  // All three variants give a column named polchelyazonosito, so the rest need not know the
  // source. When it is not to be shown, the product code merely fills the column and is not
  // printed as this line.
  const QString polchely = !PolchelyMegjelenitheto ? QStringLiteral(",tmp.termekkod as polchelyazonosito ")
                           : bevett ? QStringLiteral(",(select p.azonosito from polchely p where p.termekid=tmp.id and "
                                                     "p.raktarid=tmp.raktarid limit 1) as polchelyazonosito ")
                                    : QStringLiteral(",tmp.polchelyazonosito ");
  const QString mezo = RendezesMezo.toUpper();
  // Sorting by POLCHELYAZONOSITO needs a real column of the table. For tempbevettermekek the value
  // comes from a subquery, which tmp. cannot refer to, so the order falls back to the name.
  const bool rendezheto = kRendezoMezok.contains(mezo) || (mezo == QLatin1String("POLCHELYAZONOSITO") && PolchelyMegjelenitheto && !bevett);
  // Anything but DESC means ascending, so the opener's text never gets into the SQL itself.
  const QString irany = RendezesIrany.toUpper() == QLatin1String("DESC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
  Lekerdezes q(MainConnection);
  // A TermekID of 0 takes the whole table. The id at the end of the order keeps rows with equal
  // values in the same sequence at each print.
  q.Open(QStringLiteral("select tmp.id,tmp.megnevezes,tmp.termekkod,tmp.cikkszam,tmp.mee,tmp.nettoar,tmp.nettoar2,"
                        "tmp.nettoar3,tmp.nettoar4,tmp.bruttoar,tmp.bruttoar2,tmp.bruttoar3,tmp.bruttoar4,"
                        "tmp.kiszerelesmenny,tmp.kiszerelesmee") +
             polchely + QStringLiteral("from ") + tabla + QStringLiteral(" tmp ") +
             (TermekID > 0 ? QStringLiteral("where tmp.id=") + QString::number(TermekID) + QLatin1Char(' ') : QString()) +
             (rendezheto ? QStringLiteral("order by tmp.") + mezo.toLower() + QLatin1Char(' ') + irany + QStringLiteral(", tmp.id")
                         : QStringLiteral("order by tmp.megnevezes, tmp.id")));

  // The price of the chosen level and kind in its currency.
  const int szint = ArtipusCombo->currentIndex() / 2 + 1;
  // Odd entries are gross. Index 5 gives level 5 / 2 + 1 = 3 and the field bruttoar3; index 0
  // gives nettoar, as the first level has no digit.
  const bool brutto = ArtipusCombo->currentIndex() % 2 == 1;
  const auto [deviza, tizedes] = ArszintDevizaja(szint);
  const QString arMezo = (brutto ? QStringLiteral("bruttoar") : QStringLiteral("nettoar")) +
                         (szint > 1 ? QString::number(szint) : QString());
  const QString arformatum = ArformatumCombo->currentText();
  // The first wording says net or gross in front; the others mark a net price by +ÁFA behind it.
  // The last return serves the fourth wording.
  const auto arSzoveg = [&](double ar, const QString& mee) {
    const QString szam = SzamMaszkkal(ar, SzamMaszk(tizedes)) + QLatin1Char(' ') + deviza;
    const QString afa = brutto ? QString() : QStringLiteral("+ÁFA");
    if (arformatum == kArformatumok[0])
      return (brutto ? QStringLiteral("Bruttó ") : QStringLiteral("Nettó ")) + szam;
    if (arformatum == kArformatumok[1])
      return szam + afa;
    if (arformatum == kArformatumok[2])
      return szam + afa + QLatin1Char('/') + mee;
    return QStringLiteral("Eladási ár: ") + szam + afa;
  };

  const QString formatum = FormatumCombo->currentText();
  const bool ar = CBAr->isChecked();
  const bool kiszereles = ar && CBKiszerelesiAr->isChecked();
  // Evaluated once before the loop, so all labels of a print carry the same date and time.
  const QString fix = CBFixszoveg->isChecked() ? VonalkodFixSzoveg(EditFixSzoveg1->text(), QDateTime::currentDateTime()) : QString();
  // Shared with the report's expressions, which run when the report is drawn; by then this
  // function has returned and a local list would be gone.
  auto etikettek = std::make_shared<std::vector<TVonalkodEtikett>>();
  QStringList kihagyott;
  for (; !q.Eof(); q.Next()) {
    TVonalkodEtikett e;
    e.kod = q.AsString(QStringLiteral("termekkod")).trimmed();
    e.minta = VonalkodMinta(formatum, e.kod);
    // Only a code that the format cannot take drops the product. A product without a code keeps
    // its label and its texts.
    if (e.minta.isEmpty() && !e.kod.isEmpty()) {
      kihagyott << q.AsString(QStringLiteral("megnevezes")).trimmed() + QStringLiteral(" (") + e.kod + QLatin1Char(')');
      continue;
    }
    const double egysegar = q.AsFloat(arMezo);
    if (ar)
      e.ar = arSzoveg(egysegar, q.AsString(QStringLiteral("mee")));
    const double menny = q.AsFloat(QStringLiteral("kiszerelesmenny"));
    const QString kiszMee = q.AsString(QStringLiteral("kiszerelesmee")).trimmed();
    // Needs a unit and an amount that is not zero when rounded to six decimals, so there is no
    // division by zero and 0.0000001 counts as none. A price of 500 for 0.25 of the unit gives
    // 2000.
    if (kiszereles && !kiszMee.isEmpty() && std::round(menny * 1e6) != 0)
      e.kiszerelesiAr = QLatin1Char('(') + SzamFormazas(egysegar * (1 / menny), tizedes) + QLatin1Char(' ') + deviza +
                        QStringLiteral(" / ") + kiszMee + QLatin1Char(')');
    // The lines are appended in their printed order: article number, name, fixed text, polchely. A
    // line that is off or empty takes no room.
    QString blokk;
    const QString cikkszam = q.AsString(QStringLiteral("cikkszam")).trimmed();
    if (CBCikkszam->isChecked() && !cikkszam.isEmpty())
      blokk += htmlSor(cikkszam, d->stilusok[QStringLiteral("FormatumCikkszam")]);
    if (CBtermeknev->isChecked())
      blokk += htmlSor(VonalkodNevRovidites(q.AsString(QStringLiteral("megnevezes")), ComboMaxKar->currentText()),
                       d->stilusok[QStringLiteral("FormatumTermeknev")]);
    if (!fix.isEmpty())
      blokk += htmlSor(fix, d->stilusok[QStringLiteral("FormatumEgyediSzoveg")]);
    const QString polc = q.AsString(QStringLiteral("polchelyazonosito")).trimmed();
    if (PolchelyMegjelenitheto && CBPolchely->isChecked() && !polc.isEmpty())
      blokk += htmlSor(polc, d->stilusok[QStringLiteral("FormatumPolchely")]);
    e.szovegBlokk = blokk;
    // Each copy is a record of its own, so the index of a record is also the number of its label.
    // When copies cannot be given, each row gets one.
    for (int i = 0; i < (PeldanyMegadhato ? VonalkodPeldany->value() : 1); ++i)
      etikettek->push_back(e);
  }
  // The products left out are named in one message, and the others are still printed.
  if (!kihagyott.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("A következő termékek termékkódja nem nyomtatható ") + formatum +
                        QStringLiteral(" formátumú vonalkódként, ezért kimaradnak a nyomtatásból:\r") + kihagyott.join(QLatin1Char('\r')));

  const TEtikettLap lap = Lap->Lap();
  const double szoveg = Mm(lap.SzovegSzelesseg());
  const double felso = Mm(lap.EtikettMargoFelso);
  const double abra = EditAbraMagassag->value();
  // Labels at least 20 mm high get a gap of 1.5 mm below the barcode; on lower ones the text
  // follows directly.
  const double res = Mm(lap.EtikettMagassag()) >= 20 ? 1.5 : 0;
  // The width depends on the format alone. A longer CODE 128 or CODE 39 text is pressed into the
  // same width and gets thinner bars.
  const double vonalkodSzelesseg = formatum == QLatin1String("EAN-8")                                    ? 28.617
                                   : formatum == QLatin1String("EAN-13") || formatum == QLatin1String("UPC-A") ? 38.1
                                                                                                            : 47.498;
  const TEtikettStilus arStilus = d->stilusok[QStringLiteral("FormatumAr")];
  const TEtikettStilus kiszStilus = d->stilusok[QStringLiteral("FormatumKiszerelesiAr")];
  // With a margin of 2 mm, bars of 10 mm and a gap of 1.5 mm the price begins at 13.5 mm, and
  // after an 8 point price line the package price at about 16.89 mm.
  const double arTeteje = felso + abra + res;
  const double kiszTeteje = arTeteje + sorMagassag(arStilus);
  const double lapAlja = Mm(lap.EtikettMagassag() - lap.EtikettMargoAlso);
  // A null index marks a place on the sheet without a label. The expressions below turn the null
  // pointer into an empty value.
  const auto etikett = [etikettek](const RiportKornyezet& k, const QString& mezo) -> const TVonalkodEtikett* {
    const QVariant i = k.Mezo(mezo);
    return i.isNull() ? nullptr : &(*etikettek)[i.toInt()];
  };
  // Called with the left edge of a label and the field that holds its index. The expressions
  // inside capture by value, because they run later, when references to the locals here would
  // dangle.
  auto riport = EtikettRiport(lap, static_cast<int>(etikettek->size()), [&](RiportSav& sav, double bal, const QString& mezo) {
    const double x = bal + Mm(lap.EtikettMargoBal);
    const double kodSzoveg = 3.5;
    // The code below the bars takes 3.5 mm of the set height: 10 mm leaves 6.5 mm of bars, and a
    // height of 2 mm still gives bars of 0.5 mm. The bars are centred in the text width.
    const QRectF vonalak(x + (szoveg - vonalkodSzelesseg) / 2, felso, vonalkodSzelesseg, std::max(0.5, abra - kodSzoveg));
    // The element starts with an empty picture and gets the real one by its expression. Keeping
    // proportions is switched off, since a picture one pixel high has to fill the whole rectangle.
    sav.Kep(vonalak, QImage())
        .Kifejezes([etikett, mezo](const RiportKornyezet& k) {
          const TVonalkodEtikett* e = etikett(k, mezo);
          return e && !e->minta.isEmpty() ? QVariant(vonalkodKep(e->minta)) : QVariant();
        })
        .Nev(QStringLiteral("Vonalkod"))
        .aranyTartas = false;
    sav.Kifejezes({vonalak.left(), felso + vonalak.height(), vonalkodSzelesseg, kodSzoveg},
                  [etikett, mezo](const RiportKornyezet& k) {
                    const TVonalkodEtikett* e = etikett(k, mezo);
                    return e && !e->minta.isEmpty() ? e->kod : QString();
                  })
        .Nev(QStringLiteral("Termekkod"))
        .Betu(QStringLiteral("Courier New"), 8)
        .Kozepre();
    // The top of the text block when the label has no package price: right below the barcode, or
    // 1.5 mm below the price line if prices are shown.
    double blokkTeteje = felso + abra + res;
    if (ar) {
      stilusos(sav.Kifejezes({x, arTeteje, szoveg, sorMagassag(arStilus)},
                             [etikett, mezo](const RiportKornyezet& k) {
                               const TVonalkodEtikett* e = etikett(k, mezo);
                               return e ? e->ar : QString();
                             }),
               arStilus)
          .Nev(QStringLiteral("Ar"));
      blokkTeteje = kiszTeteje + 1.5;
    }
    if (kiszereles)
      stilusos(sav.Kifejezes({x, kiszTeteje, szoveg, sorMagassag(kiszStilus)},
                             [etikett, mezo](const RiportKornyezet& k) {
                               const TVonalkodEtikett* e = etikett(k, mezo);
                               return e ? e->kiszerelesiAr : QString();
                             }),
               kiszStilus)
          .Nev(QStringLiteral("KiszerelesiAr"));
    // The text block starts under the lowest price line the label shows.
    for (const bool kiszerelessel : {false, true}) {
      // Positions are fixed for the whole report, but the package price may be missing from single
      // products. The block is therefore placed twice, higher and lower; with 8 point prices as
      // above they start at about 18.39 and 21.77 mm.
      const double teteje = kiszerelessel ? kiszTeteje + sorMagassag(kiszStilus) + 1.5 : blokkTeteje;
      // The block reaches down to the lower margin; the maximum keeps its height from turning
      // negative on a low label.
      RiportElem& blokk = sav.Kifejezes({x, teteje, szoveg, std::max(0.0, lapAlja - teteje)},
                                        [etikett, mezo](const RiportKornyezet& k) {
                                          const TVonalkodEtikett* e = etikett(k, mezo);
                                          return e ? e->szovegBlokk : QString();
                                        });
      blokk.fajta = ElemFajta::Rich;
      blokk.Nev(QStringLiteral("Szovegblokk")).Feltetel([etikett, mezo, kiszerelessel](const RiportKornyezet& k) {
        const TVonalkodEtikett* e = etikett(k, mezo);
        // Lets through one of the two blocks: without a package price the one of the false round,
        // with it the one of the true round. A label with no text prints neither.
        return e && !e->szovegBlokk.isEmpty() && e->kiszerelesiAr.isEmpty() != kiszerelessel;
      });
    }
  });
  riport->DokumentumNev = QStringLiteral("Vonalkód nyomtatás");
  // Turned by 90 degrees: the sheet is laid out as entered and goes to the
  // printer in landscape.
  if (TajolasCombo->currentIndex() == 1) {
    // The two steps belong together: the paper's width and height are exchanged along with the
    // switch to landscape.
    riport->Fekvo = true;
    riport->EgyediPapir.transpose();
  }
  // Printer and tray come from the general section of the registry and not from this dialog's own
  // keys.
  riport->Nyomtato.nyomtatoNev =
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték nyomtató"), QStringLiteral("Default"));
  riport->Nyomtato.talca = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték Tálca"), QStringLiteral("Default"));
  riport->Eszkoz = RiportEszkoz::Kepernyo;
  return riport;
}

namespace {

// The fields have to be set before the window is shown, because showEvent evaluates them only
// once. termekenkentEgy is what makes the number of copies editable.
void ablakMegnyitas(const TVonalkodNyomtatasAdatok& a) {
  TVonalkodNyomtForm ablak;
  ablak.TermekID = a.termekSzuro;
  ablak.ForrasTabla = a.forrasTabla;
  ablak.PolchelyMegjelenitheto = a.polchely;
  ablak.PeldanyFelirat->setText(a.peldanyFelirat);
  ablak.PeldanyMegadhato = a.termekenkentEgy;
  ablak.RendezesMezo = a.rendezoMezo;
  ablak.RendezesIrany = a.rendezesIrany;
  ModalMutat(&ablak);
}

// The header data under UserRole is compared with the field name, so the caption does not matter.
// A column that is absent counts as not visible.
bool polchelyOszlopLathato(const TNyilvantartasKeret& nyilv) {
  const QAbstractItemModel* m = nyilv.wwDBGrid1->model();
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("POLCHELYAZONOSITO"))
      return !nyilv.wwDBGrid1->isColumnHidden(i);
  return false;
}

// Opens the dialog from the product list, for the current product or the whole table. An empty
// list or a missing right ends it before any window appears.
void registerCimkek(TTermeknyilvForm* nyilv, bool egyTermek) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(kJog))
    return;
  // Remembered before the dialog opens, so that the list can be put back on the same row when it
  // closes.
  const int aktualis = nyilv->AktualisID();
  TVonalkodNyomtatasAdatok a;
  a.termekSzuro = egyTermek ? aktualis : 0;
  a.forrasTabla = QStringLiteral("#temptermekek");
  a.termekenkentEgy = true;
  a.peldanyFelirat = QStringLiteral("Vonalkód példányszám termékenként:");
  a.polchely = polchelyOszlopLathato(*nyilv);
  a.rendezoMezo = nyilv->RendezoMezo.toUpper();
  a.rendezesIrany = nyilv->RendezesIrany.toUpper();
  ablakMegnyitas(a);
  nyilv->SorraAllas(aktualis);
}

}  // namespace

// Makes the same opener available through the shared service, for callers that fill in the source
// and the filter themselves.
void VonalkodNyomtatasTelepitese() { VonalkodSzolgaltatasok().VonalkodNyomtatas = ablakMegnyitas; }

// Finds the menu items by their caption, so the text here must be the same as in the product
// list's menus; an item with another caption is left as it is.
void VonalkodNyomtatasBekotes(TTermeknyilvForm* nyilvantartas) {
  const QString felirat = QStringLiteral("Vonalkód nyomtatás a termékhez");
  for (QAction* a : nyilvantartas->Jobbgombosmenu->actions())
    if (a->text() == felirat)
      TNyilvantartasKeret::ParancsBekotes(a, [nyilvantartas] { registerCimkek(nyilvantartas, true); });
  for (QAction* a : nyilvantartas->EgyebMenu->actions())
    if (a->text() == felirat) {
      // Renaming also means that a second call would no longer find this item and would not build
      // the submenu again.
      a->setText(QStringLiteral("Vonalkód nyomtatás"));
      // The list window owns the submenu, because QAction::setMenu does not take ownership.
      auto* almenu = new QMenu(nyilvantartas);
      almenu->setObjectName(QStringLiteral("VonalkodMenu"));
      almenu->addAction(QStringLiteral("Kiválasztott termékhez"), nyilvantartas, [nyilvantartas] { registerCimkek(nyilvantartas, true); });
      almenu->addAction(QStringLiteral("Aktuális táblázat alapján"), nyilvantartas, [nyilvantartas] { registerCimkek(nyilvantartas, false); });
      a->setMenu(almenu);
      a->setEnabled(true);
      a->setToolTip(QString());
    }
}
