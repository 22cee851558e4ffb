// Benchmarks of the readers of outside data over the worst shapes of their
// limits (see README.md): XML answers of 32 MiB whose tags carry many
// attributes or namespace declarations, an order file whose note is
// gathered from many pieces or whose order holds ever more lines, a UNAS
// warehouse list whose name is gathered from many parts, and the data
// collector's files of 16 MiB. The order download runs against a company of
// its own; the other readers need no database. Counters: the process's peak
// memory above its memory before the call (csucs_MB) and what the reader
// made of the input (hiba: the refusal's code, 0 when read).
//   lomvara_kulsoadat_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "imports/adatgyujtosorok.h"
#include "orders/webshopkapcsolat.h"
#include "orders/webshopletoltes.h"
#include "orders/webshopxml.h"
#include "platform/kulsoadat/kulsoxml.h"

namespace {

const QString kAdatbazis = QStringLiteral("qx_lomvaprg_kulsoadat");
constexpr qsizetype kValasz = KulsoKorlat::ValaszBajtok;

// Times olvasas once per repetition on the input, which is made once.
void Meres(benchmark::State& state, const std::function<QByteArray()>& bemenet,
           const std::function<int(const QByteArray&)>& olvasas) {
  const QByteArray adat = bemenet();
  state.counters["MB"] = double(adat.size()) / (1024 * 1024);
  CsucsMemoriaTorles();
  const double elotte = MemoriaKB("VmRSS");
  int hiba = 0;
  for (auto _ : state)
    hiba = olvasas(adat);
  state.counters["csucs_MB"] = (MemoriaKB("VmHWM") - elotte) / 1024;
  state.counters["hiba"] = hiba;
}

// Repeats the piece until the whole reaches `bajtok`, between the head and
// the tail.
QByteArray kitoltes(const QByteArray& eleje, const QByteArray& darab, const QByteArray& vege, qsizetype bajtok) {
  QByteArray a = eleje;
  a.reserve(bajtok);
  while (a.size() + darab.size() + vege.size() <= bajtok)
    a += darab;
  return a + vege;
}

QByteArray attributumok(int tol, int db, const char* elotag = " a") {
  QByteArray a;
  for (int i = tol; i < tol + db; ++i)
    a += elotag + QByteArray::number(i) + "=\"\"";
  return a;
}

// Every token of the document through the limited reader.
int xmlOlvasas(const QByteArray& xml) {
  KulsoXmlOlvaso o(xml);
  while (o.Kovetkezo()) {
  }
  return int(o.Hiba());
}

int rendelesJelek(const QByteArray& xml) {
  std::vector<TWebshopXmlJel> jelek;
  return int(WebshopXmlJelek(xml, jelek));
}

// The warehouse list as UnasRaktarLista reads it.
int raktarLista(const QByteArray& xml) {
  TUnasValasz v;
  const KulsoXmlHiba hiba = UnasValaszOlvasas(xml, v);
  qsizetype hossz = 0;
  for (size_t i = 0; i < v.Elemek.size(); ++i)
    if (v.Elemek[i].Nev == QLatin1String("Warehouse"))
      hossz += UnasGyermekSzoveg(v, int(i), QStringLiteral("Name")).size();
  benchmark::DoNotOptimize(hossz);
  return int(hiba);
}

// The login as the UNAS client reads the communicator's answer file: its
// status line, then the body's elements and its status element.
int unasBejelentkezes(const QByteArray& valasz) {
  const TUnasStatusz statusz = UnasValaszStatusz(valasz);
  if (statusz.Hibakod || statusz.Kod != 200)
    return -1;
  TUnasValasz v;
  const KulsoXmlHiba hiba = UnasValaszOlvasas(UnasValaszTorzs(valasz), v);
  return UnasGyokerGyermekSzoveg(v, QStringLiteral("Status")).compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0
             ? int(hiba)
             : -1;
}

int adatgyujto(const QByteArray& bajtok) {
  QString szoveg;
  const TAdatgyujtoFajlHiba hiba = AdatgyujtoFajlSzoveg(bajtok, szoveg);
  if (hiba.fajta == TAdatgyujtoFajlHiba::Nincs)
    benchmark::DoNotOptimize(AdatgyujtoSorok(szoveg).size());
  return int(hiba.fajta);
}

// The order file of the company's connection, downloaded as the run
// downloads it; the orders saved, or minus the refused ones.
int letoltes(const QByteArray& xml) {
  const QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("rendelesek.xml"));
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size())
    return 0;
  f.close();
  WebshopTitokIras(QStringLiteral("RendXML útvonal"), QString(), fajl);
  TWebshopFutas futas;
  TWebshopOldal oldal;
  WebshopXmlFeldolgozas(futas, QStringLiteral("Egyéb"), QString(), QString(), QString(), oldal);
  return oldal.Mentett - oldal.Hibas;
}

bool kapcsolat() {
  const std::pair<const char*, const char*> beallitasok[] = {
      {"RendXML webshopname", "Bench"},
      {"RendXML webshoptype", "Egyéb"},
      {"RendXML TagOrder", "/Orders/Order"},
      {"RendXML TagIktatoszam", "/Orders/Order/Id"},
      {"RendXML TagUgyfelnev", "/Orders/Order/Name"},
      {"RendXML TagMegjegyzes", "Note"},
      {"RendXML TagItem", "/Orders/Order/Items/Item"},
      {"RendXML TagTermeknev", "/Orders/Order/Items/Item/Name"},
      {"RendXML TagMennyiseg", "Qty"},
      {"RendXML TagEarnetto", "Price"}};
  for (const auto& [kulcs, ertek] : beallitasok)
    if (!BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)))
      return false;
  return true;
}

QByteArray rendeles(const QByteArray& szam, const QByteArray& tobb, const QByteArray& tetelek) {
  return "<Order><Id>" + szam + "</Id><Name>Vevő</Name>" + tobb + "<Items>" + tetelek + "</Items></Order>";
}

const QByteArray kTetel = "<Item><Name>Alma</Name><Qty>1</Qty><Price>10</Price></Item>";

void regisztralas(bool adatbazis) {
  const auto xml = [](const char* nev, std::function<QByteArray()> bemenet, int (*olvasas)(const QByteArray&),
                      int ismetles = 3) {
    Ismetlesek(benchmark::RegisterBenchmark(nev, Meres, bemenet, olvasas), ismetles);
  };
  xml("KulsoXml/gyoker_80000_attributum", [] { return "<Orders" + attributumok(0, 80000) + "/>"; }, xmlOlvasas);
  xml("KulsoXml/egy_cimke_32MiB", [] { return kitoltes("<Orders", " a=\"\"", "/>", kValasz); }, xmlOlvasas);
  // 256 declarations in force, the prefix used declared first; 256
  // prefixed attributes a tag up to the document's limit: all read.
  xml("KulsoXml/1M_attributum_256_nevter", [] {
        QByteArray tag = "<z:e" + attributumok(0, KulsoKorlat::Attributumok, " z:a") + "/>";
        QByteArray xml = "<z:r xmlns:z=\"u\"" + attributumok(0, KulsoKorlat::Nevterek - 1, " xmlns:p") + ">";
        for (qint64 db = KulsoKorlat::Nevterek; db + KulsoKorlat::Attributumok <= KulsoKorlat::OsszesAttributum;
             db += KulsoKorlat::Attributumok)
          xml += tag;
        return xml.replace("=\"\"", "=\"v\"") + "</z:r>";
      },
      xmlOlvasas);
  xml("KulsoXml/32MiB_ures_elem", [] { return kitoltes("<r>", "<a/>", "</r>", kValasz); }, xmlOlvasas);
  // A UTF-8 declaration naming UTF-16LE second, the tag of 300 attributes
  // behind it in UTF-16LE where the parser once read on.
  xml("KulsoXml/masodik_kodolas_300_attributum", [] {
        const QByteArray deklaracio = "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-16LE\"?>";
        const QString cimke = QStringLiteral("<r a=\"Ģ\"") + QString::fromLatin1(attributumok(1, 299)) + QStringLiteral("/>");
        return deklaracio + QByteArray(deklaracio.size(), ' ') +
               QByteArray(reinterpret_cast<const char*>(cimke.utf16()), cimke.size() * 2);
      },
      xmlOlvasas);
  // 256 namespace URIs of the most characters, told apart by their end,
  // then tags of 255 attributes of one local name, each prefix another URI:
  // the parser compares every pair's URIs. Under 1 MB and up to the
  // document's attributes.
  const auto uriParok = [](qsizetype bajtok) {
    QByteArray xml = "<r";
    for (int i = 0; i < KulsoKorlat::Nevterek; ++i)
      xml += " xmlns:p" + QByteArray::number(i) + "=\"" + QByteArray(KulsoKorlat::NevterUri - 3, 'u') +
             QByteArray::number(100 + i) + "\"";
    QByteArray cimke = "<e";
    for (int i = 0; i < KulsoKorlat::Attributumok - 1; ++i)
      cimke += " p" + QByteArray::number(i) + ":x=\"\"";
    xml += ">";
    for (qint64 db = 0; db + KulsoKorlat::Attributumok - 1 <= KulsoKorlat::OsszesAttributum - KulsoKorlat::Nevterek &&
                        xml.size() + cimke.size() + 6 <= bajtok;
         db += KulsoKorlat::Attributumok - 1)
      xml += cimke + "/>";
    return xml + "</r>";
  };
  xml("KulsoXml/nevter_uri_parok_1MB", [uriParok] { return uriParok(1 << 20); }, xmlOlvasas);
  xml("KulsoXml/nevter_uri_parok_32MiB", [uriParok] { return uriParok(kValasz); }, xmlOlvasas);
  // The URIs of 120,000 characters that once kept the reader busy 640 s.
  xml("KulsoXml/nevter_uri_120000", [] {
        QByteArray xml = "<r xmlns:p=\"" + QByteArray(120000, 'u') + "\"><p:e/></r>";
        return xml;
      },
      xmlOlvasas);
  // Elements whose names are of the most characters filling 32 MiB.
  xml("KulsoXml/32MiB_hosszu_nevek", [] {
        const QByteArray nev(KulsoKorlat::Nev, 'n');
        return kitoltes("<r>", "<" + nev + ">x</" + nev + ">", "</r>", kValasz);
      },
      xmlOlvasas);
  // A note of 32 MiB in pieces of 100 characters split by comments.
  xml("WebshopXml/megjegyzes_darabokbol_32MiB",
      [] {
        const QByteArray jegyzet = "<Note>" + (QByteArray(100, 'm') + "<!-- -->").repeated(100) + "</Note>";
        return kitoltes("<Orders><Order><Id>M-1</Id>", jegyzet, "</Order></Orders>", kValasz);
      },
      rendelesJelek);
  xml("UnasValasz/raktarnev_darabokbol_32MiB",
      [] {
        return kitoltes("<Warehouses><Warehouse><Id>1</Id><Name>", "<a>" + QByteArray(32000, 'x') + "</a>",
                        "</Name></Warehouse></Warehouses>", kValasz);
      },
      raktarLista);
  // A login answer of the most bytes a file may have, its token read before
  // the body passes the elements' or the text's limit.
  const auto bejelentkezes = [](const QByteArray& darab, const QByteArray& vege) {
    return kitoltes("RESPONSE CODE: 200\r\n<<<<<<<<<<RESPONSE BODY>>>>>>>>>>\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                    "<Login><Token>t</Token><Expire>2030.01.01 00:00:00</Expire><Permissions>getOrder</Permissions>"
                    "<Status>ok</Status><a>",
                    darab, vege, kValasz);
  };
  xml("UnasValasz/bejelentkezes_32MiB_elemek", [bejelentkezes] { return bejelentkezes("<a/>", "</a></Login>"); },
      unasBejelentkezes);
  xml("UnasValasz/bejelentkezes_32MiB_szoveg", [bejelentkezes] { return bejelentkezes("x", "</a></Login>"); },
      unasBejelentkezes);
  // A lone UTF-16 surrogate in an instruction, tags of 300 attributes behind
  // it up to 1 MB: the parser read the surrogate as "?" and so the tags the
  // count passed over as the instruction's.
  xml("KulsoXml/maganyos_surrogat_1MB", [] {
        const QString cimke = QStringLiteral("<t") + QString::fromLatin1(attributumok(0, 300)) + QStringLiteral("/>");
        QString xml = QStringLiteral("<r><?h x") + QChar(0xD800) + QStringLiteral(">");
        while (xml.size() * 2 + cimke.size() * 2 < (1 << 20))
          xml += cimke;
        xml += QStringLiteral("?></r>");
        return QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
      },
      xmlOlvasas);
  xml("Adatgyujto/16MiB_sorveg", [] { return QByteArray(KulsoKorlat::SzovegesFajlBajtok, '\n'); }, adatgyujto);
  xml("Adatgyujto/16MiB_100000_sor",
      [] {
        const qsizetype sor = KulsoKorlat::SzovegesFajlBajtok / KulsoKorlat::Rekordok - 2;
        return (QByteArray(sor - 2, '1') + "\t1\n").repeated(KulsoKorlat::Rekordok);
      },
      adatgyujto);
  if (!adatbazis)
    return;
  // The orders are new in every repetition.
  static int sorszam = 0;
  const auto uj = [](const QByteArray& tobb, const QByteArray& tetelek) {
    return [tobb, tetelek] {
      return "<Orders>" + rendeles("B-" + QByteArray::number(++sorszam), tobb, tetelek) + "</Orders>";
    };
  };
  // A note of 29.5 MB gathered from pieces of 1,000 characters.
  xml("WebshopLetoltes/megjegyzes_29_5MB",
      uj(("<Note>" + QByteArray(1000, 'm') + "</Note>").repeated(29500), kTetel), letoltes);
  xml("WebshopLetoltes/100001_tetel", uj(QByteArray(), kTetel.repeated(100001)), letoltes);
  // An order whose text pieces of one character lie 61 elements of the
  // longest names deep, filling 1 MB and 32 MiB: no piece searches the path.
  const auto melyUt = [uj](qsizetype bajtok) {
    const QByteArray nev(KulsoKorlat::Nev, 'n');
    const QByteArray nyito = ("<" + nev + ">").repeated(KulsoKorlat::Melyseg - 3);
    const QByteArray zaro = ("</" + nev + ">").repeated(KulsoKorlat::Melyseg - 3);
    const qsizetype darabok = (bajtok - nyito.size() - zaro.size() - 200 - kTetel.size()) / 8;
    return uj(nyito + QByteArray("<a>x</a>").repeated(darabok) + zaro, kTetel);
  };
  xml("WebshopLetoltes/mely_ut_szovegdarabok_1MB", melyUt(1 << 20), letoltes);
  xml("WebshopLetoltes/mely_ut_szovegdarabok_32MiB", melyUt(kValasz), letoltes, 1);
  xml("WebshopLetoltes/10000_tetel_mentve", uj(QByteArray(), kTetel.repeated(KulsoKorlat::RendelesTetelek)), letoltes);
  xml("WebshopLetoltes/32MiB_rendelesek_a_tetelhataron",
      [] {
        QByteArray xml = "<Orders>";
        const QByteArray tetelek = kTetel.repeated(KulsoKorlat::RendelesTetelek);
        while (xml.size() + tetelek.size() < kValasz)
          xml += rendeles("T-" + QByteArray::number(++sorszam), QByteArray(), tetelek);
        return xml + "</Orders>";
      },
      letoltes, 1);
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  const bool adatbazis = UjCegAdatbazis(kAdatbazis) && kapcsolat();
  if (!adatbazis)
    std::fprintf(stderr, "No company for the order download: its benchmarks are left out.\n");
  regisztralas(adatbazis);
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
