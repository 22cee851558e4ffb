/*
 * Translates between Hungarian country names and two-letter codes, and tidies country and city
 * texts for the invoice data. The list is one UTF-8 text literal, split into rows on first use and
 * then kept; name and code lookups scan the rows from the top, so their order decides which row
 * answers when a code occurs twice. The choice of an invoice's country code falls back from the
 * data given to the company's country setting and finally to Hungary, so it never comes back
 * empty. The two text helpers at the end work without the table.
 */
#include "taxauthority/orszagkodok.h"

#include <QStringList>

#include "common/beallitasok.h"

namespace {

// Hungarian country names and ISO 3166-1 alpha-2 codes: Hungary first, the
// rest in Hungarian alphabetical order, and a second name of US at the end.
// Made once from the Hungarian translation of Debian's iso-codes
// (iso_3166-1), with Kosovo (XK) and Northern Ireland (XI) added.
const char kOrszagKodok[] = R"(
Magyarország|HU
Afganisztán|AF
Åland-szigetek|AX
Albánia|AL
Algéria|DZ
Amerikai Szamoa|AS
Amerikai Virgin-szigetek|VI
Andorra|AD
Angola|AO
Anguilla|AI
Antarktisz|AQ
Antigua és Barbuda|AG
Argentína|AR
Aruba|AW
Ausztrália|AU
Ausztria|AT
Az Amerikai Egyesült Államok lakatlan külbirtokai|UM
Azerbajdzsán|AZ
Bahama-szigetek|BS
Bahrein|BH
Banglades|BD
Barbados|BB
Belgium|BE
Belize|BZ
Benin|BJ
Bermuda|BM
Bhután|BT
Bissau-Guinea|GW
Bolíviai Többnemzetiségű Állam|BO
Bonaire, Saint Eustatius és Saba|BQ
Bosznia-Hercegovina|BA
Botswana|BW
Bouvet-sziget|BV
Brazília|BR
Brit Indiai-óceáni Terület|IO
Brit Virgin-szigetek|VG
Brunei Darussalam Állam|BN
Bulgária|BG
Burkina Faso|BF
Burundi|BI
Chile|CL
Ciprus|CY
Comore-szigetek|KM
Cook-szigetek|CK
Costa Rica|CR
Curaçao|CW
Csád|TD
Csehország|CZ
Dánia|DK
Dél-Afrika|ZA
Dél-Szudán|SS
Déli-Georgia és Déli-Sandwich-szigetek|GS
Dominika|DM
Dominikai Köztársaság|DO
Dzsibuti|DJ
Ecuador|EC
Egyenlítői-Guinea|GQ
Egyesült Államok|US
Egyesült Arab Emírségek|AE
Egyesült Királyság|GB
Egyiptom|EG
El Salvador|SV
Elefántcsontpart|CI
Eritrea|ER
Észak-Írország|XI
Észak-Macedónia|MK
Északi-Mariana-szigetek|MP
Észtország|EE
Etiópia|ET
Falkland-szigetek (Malvinas)|FK
Fehéroroszország|BY
Feröer|FO
Fidzsi-szigetek|FJ
Finnország|FI
Francia déli területek|TF
Francia Guyana|GF
Francia Polinézia|PF
Franciaország|FR
Fülöp-szigetek|PH
Gabon|GA
Gambia|GM
Ghána|GH
Gibraltár|GI
Görögország|GR
Grenada|GD
Grönland|GL
Grúzia|GE
Guadeloupe|GP
Guam|GU
Guatemala|GT
Guernsey|GG
Guinea|GN
Guyana|GY
Haiti|HT
Heard-sziget és McDonald-szigetek|HM
Hollandia|NL
Honduras|HN
Hongkong|HK
Horvátország|HR
India|IN
Indonézia|ID
Irak|IQ
Irán, Iszlám Köztársaság|IR
Írország|IE
Izland|IS
Izrael|IL
Jamaica|JM
Japán|JP
Jemen|YE
Jersey|JE
Jordánia|JO
Kajmán-szigetek|KY
Kambodzsa|KH
Kamerun|CM
Kanada|CA
Karácsony-sziget|CX
Katar|QA
Kazahsztán|KZ
Kelet-Timor|TL
Kenya|KE
Kína|CN
Kirgizisztán|KG
Kiribati|KI
Kókusz (Keeling)-szigetek|CC
Kolumbia|CO
Kongó|CG
Kongói Demokratikus Köztársaság|CD
Koreai Köztársaság|KR
Koreai Népi Demokratikus Köztársaság|KP
Koszovó|XK
Közép-afrikai Köztársaság|CF
Kuba|CU
Kuvait|KW
Laoszi Népi Demokratikus Köztársaság|LA
Lengyelország|PL
Lesotho|LS
Lettország|LV
Libanon|LB
Libéria|LR
Líbia|LY
Liechtenstein|LI
Litvánia|LT
Luxemburg|LU
Madagaszkár|MG
Makaó|MO
Malajzia|MY
Malawi|MW
Maldív-szigetek|MV
Mali|ML
Málta|MT
Man|IM
Marokkó|MA
Marshall-szigetek|MH
Martinique|MQ
Mauritánia|MR
Mauritius|MU
Mayotte|YT
Mexikó|MX
Mianmar|MM
Mikronézia, Államszövetség|FM
Moldovai Köztársaság|MD
Monaco|MC
Mongólia|MN
Montenegró|ME
Montserrat|MS
Mozambik|MZ
Namíbia|NA
Nauru|NR
Németország|DE
Nepál|NP
Nicaragua|NI
Niger|NE
Nigéria|NG
Niue|NU
Norfolk-sziget|NF
Norvégia|NO
Nyugat-Szahara|EH
Olaszország|IT
Omán|OM
Orosz Föderáció|RU
Örményország|AM
Pakisztán|PK
Palau|PW
Palesztina|PS
Panama|PA
Pápua Új-Guinea|PG
Paraguay|PY
Peru|PE
Pitcairn-szigetek|PN
Portugália|PT
Puerto Rico|PR
Réunion|RE
Románia|RO
Ruanda|RW
Saint Barthélemy|BL
Saint Kitts és Nevis|KN
Saint Lucia|LC
Saint Martin (francia oldal)|MF
Saint Vincent és a Grenadine-szigetek|VC
Saint-Pierre és Miquelon|PM
Salamon-szigetek|SB
San Marino|SM
São Tomé és Príncipe|ST
Seychelle-szigetek|SC
Sierra Leone|SL
Spanyolország|ES
Srí Lanka|LK
Suriname|SR
Svájc|CH
Svalbard-szigetek és Jan Mayen-sziget|SJ
Svédország|SE
Szamoa|WS
Szaúd-Arábia|SA
Szenegál|SN
Szent Ilona, Ascension és Tristan da Cunha|SH
Szent Martin (holland oldal)|SX
Szentszék (Vatikánvárosi Állam)|VA
Szerbia|RS
Szingapúr|SG
Szíriai Arab Köztársaság|SY
Szlovákia|SK
Szlovénia|SI
Szomália|SO
Szudán|SD
Szváziföld|SZ
Tádzsikisztán|TJ
Tajvan, kínai tartomány|TW
Tanzánia, Egyesült Köztársaság|TZ
Thaiföld|TH
Togo|TG
Tokelau-szigetek|TK
Tonga|TO
Törökország|TR
Trinidad és Tobago|TT
Tunézia|TN
Turks- és Caicos-szigetek|TC
Tuvalu|TV
Türkmenisztán|TM
Uganda|UG
Új-Kaledónia|NC
Új-Zéland|NZ
Ukrajna|UA
Uruguay|UY
Üzbegisztán|UZ
Vanuatu|VU
Venezuelai Bolivári Köztársaság|VE
Vietnám|VN
Wallis és Futuna|WF
Zambia|ZM
Zimbabwe|ZW
Zöld-foki-szigetek|CV
USA|US
)";

// A code is not a unique key: "US" has two rows, so that both "Egyesült Államok" and "USA" are
// found as names.
struct Orszag {
  QString nev;
  QString kod;
};

// The first caller builds the rows; C++ runs this initialiser once even when several threads
// arrive together. The reference stays valid until the program ends.
const std::vector<Orszag>& tabla() {
  static const std::vector<Orszag> sorok = [] {
    std::vector<Orszag> t;
    // The literal begins and ends with a line break, so empty parts are skipped; otherwise rows
    // with an empty name and code would appear. A row is cut at its first bar: "Ausztria|AT" gives
    // "Ausztria" and "AT".
    for (const QString& sor : QString::fromUtf8(kOrszagKodok).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      t.push_back({sor.section(QLatin1Char('|'), 0, 0), sor.section(QLatin1Char('|'), 1)});
    return t;
  }();
  return sorok;
}

// Names are compared whole and untrimmed, ignoring case: "ausztria" gives "AT", but the same word
// with a blank in front matches no name. An empty result means that neither value is in the table.
QString kodNevbol(const QString& nev, const QString& kod) {
  for (const Orszag& o : tabla()) {
    if (o.nev.compare(nev, Qt::CaseInsensitive) == 0)
      return o.kod;
    // An empty code is kept out of the comparison, which lets a caller search by name alone. A
    // known code comes back in capitals: "de" gives "DE".
    if (!kod.isEmpty() && o.kod.compare(kod, Qt::CaseInsensitive) == 0)
      return kod.toUpper();
  }
  return QString();
}

}  // namespace

QStringList OrszagKodTabla() {
  QStringList sorok;
  for (const Orszag& o : tabla())
    sorok << o.nev + QLatin1Char('|') + o.kod;
  return sorok;
}

// The table's codes are compared exactly, hence the trimming and capitals first. "US" gives
// "Egyesült Államok" because that row stands above "USA"; moving the "USA" row up would change the
// answer.
QString GetCountryFromISO(const QString& kod) {
  const QString k = kod.trimmed().toUpper();
  if (k == QLatin1String("HU"))
    return QStringLiteral("Magyarország");
  for (const Orszag& o : tabla())
    if (o.kod == k)
      return o.nev;
  return QString();
}

QString CountryCodeType(const QString& orszag, const QString& kod) {
  QString eredmeny = kodNevbol(orszag, kod);
  // The setting holds a country name, so it is looked up without a code. A name that the table
  // does not know leaves the result empty again, and the last line then gives "HU".
  if (eredmeny.isEmpty())
    eredmeny = kodNevbol(BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország")), QString());
  return eredmeny.isEmpty() ? QStringLiteral("HU") : eredmeny;
}

QString OrszagISODetekt(const QString& szoveg) {
  const QString s = szoveg.trimmed().toUpper();
  const qsizetype nyito = s.indexOf(QLatin1Char('('));
  // In "NÉMETORSZÁG (DE)" the "(" is at 12 and the next ")" at 15, exactly three further, so the
  // two characters from 13 are returned. Only the first "(" counts: "Szent Martin (holland oldal)
  // (SX)" gives an empty result.
  return nyito >= 0 && s.indexOf(QLatin1Char(')'), nyito) == nyito + 3 ? s.mid(nyito + 1, 2) : QString();
}

// Each sign becomes one blank and runs of blanks are not joined: "Buda/Pest (XI)" gives "Buda Pest
// XI" with two blanks inside. The text is taken by value, so the caller's string stays as it was.
QString CorrectVarosresz(QString szoveg) {
  for (const QChar c : {u'-', u',', u'/', u'(', u')'})
    szoveg.replace(c, QLatin1Char(' '));
  return szoveg.trimmed();
}
