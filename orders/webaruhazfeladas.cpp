#include "orders/webaruhazfeladas.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/helyimappak.h"
#include "common/kisegitoprogram.h"
#include "common/kodlap.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "orders/unas.h"
#include "orders/unasmuveletek.h"
#include "orders/webshopkapcsolat.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "settings/beallitashivasok.h"
#include "taxauthority/edikuldes.h"

namespace {

const QString kFtpSzekcio = QStringLiteral("FTP upload");
constexpr int kRaktarOszlopMax = 10;

// One connection's upload, as read from its keys.
struct TFeladas {
  QString Utotag;
  QString Nev;
  QString Mod;
  QString FajlNev;
  bool Shoprenter = false;
  bool Utf8 = false;
  int Tartalom = 0;
  bool NegativLehet = true;
  // The warehouse columns: one list each (an empty list: every warehouse),
  // with their header names.
  QList<QList<int>> Oszlopok;
  QStringList OszlopNevek;
  QString Penznemek[4];
  // The transfer.
  QString Host, Felhasznalo, Jelszo, Port, Atvitel, Mappa, Proxy, ProxyFelhasznalo, ProxyJelszo;
  bool Passziv = false;
  int IdokorlatMp = 10;
};

QString beallitas(Lekerdezes& q, const TFeladas& f, const char* kulcs) {
  return WebshopBeallitas(q, QString::fromUtf8(kulcs), f.Utotag);
}

// "[3][7]" as ids; anything but a bracketed number is ignored.
QList<int> raktarIdk(const QString& lista) {
  static const QRegularExpression minta(QStringLiteral("\\[\\s*(\\d{1,9})\\s*\\]"));
  QList<int> ids;
  for (auto it = minta.globalMatch(lista); it.hasNext();)
    ids << it.next().captured(1).toInt();
  return ids;
}

QString szovegTisztitas(const QString& ertek, const TFeladas& f) {
  QString s = (f.Utf8 ? XMLSzovegKodolas(ertek) : ertek).trimmed();
  s.replace(QLatin1Char('|'), QLatin1Char('_'));
  if (f.Shoprenter) {
    s.replace(QLatin1Char('"'), QLatin1Char('\''));
    s = QLatin1Char('"') + s + QLatin1Char('"');
  }
  return s;
}

QString szamSzoveg(double ertek, const TFeladas& f) {
  QString s = QString::number(ertek == 0 ? 0.0 : ertek, 'g', 15);
  return f.Shoprenter ? s : s.replace(QLatin1Char('.'), RegionalisTizedesjel());
}

// The header names of the shop's own columns replace ours, then the line
// becomes comma-separated without its trailing separator.
QString shoprenterSor(QString sor) {
  static const std::pair<const char*, const char*> csere[] = {
      {"|MEGNEVEZES|", "|product_description.name.hu|"},
      {"|TERMEKKOD|", "|product.gtin|"},
      {"|CIKKSZAM|", "|product.sku|"},
      {"|MEE|", "|product_description.quantity_name.hu|"},
      {"|SZABADKESZLET|", "|product.quantity_2|"},
      {"|NETTOAR1|", "|product.alapar|"},
      {"|BRUTTOAR1|", "|product.gross_price|"},
      {"|AFAKULCS|", "|product.tax_class_id|"},
      {"|TOROLT|", "|product.status|"}};
  for (const auto& [regi, uj] : csere) {
    const QString r = QLatin1String(regi);
    const qsizetype hely = sor.indexOf(r);
    if (hely >= 0)
      sor.replace(hely, r.size(), QLatin1String(uj));
  }
  sor.replace(QLatin1Char('|'), QLatin1Char(','));
  sor.chop(1);
  return sor;
}

void ftpBeallitasok(Lekerdezes& q, TFeladas& f) {
  QString hiba;
  if (!WebshopTitokOlvasas(q, QStringLiteral("Webáruház upload FTP password"), f.Utotag, f.Jelszo, hiba))
    throw std::runtime_error(hiba.toStdString());
  f.Host = beallitas(q, f, "Webáruház upload FTP host").trimmed();
  f.Felhasznalo = beallitas(q, f, "Webáruház upload FTP userid");
  f.Port = beallitas(q, f, "Webáruház upload FTP port").trimmed();
  if (f.Port.isEmpty())
    f.Port = QStringLiteral("21");
  f.IdokorlatMp = BeallitasKeresesAdathalmazban(q, QStringLiteral("Webáruház upload timeout") + f.Utotag,
                                                QStringLiteral("10"))
                      .toInt();
  f.Passziv = RegistryOlvas(true, kFtpSzekcio, QStringLiteral("Passive") + f.Utotag, QStringLiteral("0")) ==
                  QLatin1String("1") ||
              beallitas(q, f, "Webáruház upload FTP passive") == QLatin1String("1");
  f.Atvitel = beallitas(q, f, "Webáruház upload FTP sFTP");
  f.Mappa = beallitas(q, f, "Webáruház upload FTP directory");
  if (f.Mappa.isEmpty())
    f.Mappa = QStringLiteral("/");
  if (RegistryOlvas(true, kFtpSzekcio, QStringLiteral("Hidden settings") + f.Utotag, QStringLiteral("0")) !=
      QLatin1String("1"))
    return;
  const QString proxy = RegistryOlvas(true, kFtpSzekcio, QStringLiteral("Proxy") + f.Utotag, QString()).trimmed();
  if (proxy.isEmpty())
    return;
  f.Proxy = proxy + QLatin1Char(':') +
            RegistryOlvas(true, kFtpSzekcio, QStringLiteral("ProxyPort") + f.Utotag, QStringLiteral("0")).trimmed();
  f.ProxyFelhasznalo = RegistryOlvas(true, kFtpSzekcio, QStringLiteral("FwUserId") + f.Utotag, QString());
  if (!WebshopFwJelszo(f.Utotag, f.ProxyJelszo, hiba))
    throw std::runtime_error(hiba.toStdString());
}

void penznemek(TFeladas& f) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from devizanem order by id"));
  QHash<int, QString> nevek;
  for (; !q.Eof(); q.Next())
    nevek.insert(q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("MEGNEVEZES")));
  f.Penznemek[0] = nevek.value(1);
  for (int n = 2; n <= 4; ++n) {
    const int id = BeallitasOlvas(QString::number(n) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt();
    f.Penznemek[n - 1] = szovegTisztitas(nevek.value(id), f);
  }
}

void raktarOszlopok(TFeladas& f, bool raktarankent, const QList<int>& raktarak) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from raktar order by id"));
  if (!raktarankent || q.RecordCount() == 1) {
    f.Oszlopok = {raktarankent ? QList<int>() : raktarak};
    f.OszlopNevek = {QStringLiteral("SZABADKESZLET")};
    return;
  }
  QHash<int, QString> nevek;
  for (; !q.Eof(); q.Next())
    nevek.insert(q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("MEGNEVEZES")));
  for (int id : raktarak) {
    f.Oszlopok << QList<int>{id};
    const QString kodNev = QStringLiteral("RAKTARID") + QString::number(id);
    f.OszlopNevek << (f.Shoprenter || !nevek.contains(id) ? kodNev : szovegTisztitas(nevek.value(id), f));
  }
}

// False when the upload is not switched on; throws when a setting cannot
// be read.
bool beallitasOlvasas(TFeladas& f) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from beallitasok"));
  f.Shoprenter = beallitas(q, f, "RendXML webshoptype").toUpper() == QLatin1String("SHOPRENTER");
  f.Mod = BeallitasKeresesAdathalmazban(q, QStringLiteral("Webáruház upload FTP disabled") + f.Utotag, QString());
  if (f.Mod.isEmpty())
    return false;
  f.FajlNev = beallitas(q, f, "Webáruház upload filename");
  f.Nev = beallitas(q, f, "RendXML webshopname");
  const bool raktarankent = beallitas(q, f, "Webáruház upload raktarankent") == QLatin1String("1");
  const QList<int> raktarak = raktarIdk(beallitas(q, f, "Webáruház upload raktárak"));
  f.Tartalom = beallitas(q, f, "Webáruház upload árakkal").toInt();
  f.NegativLehet = beallitas(q, f, "Webáruház upload negativ keszlet lehet") != QLatin1String("0");
  f.Utf8 = beallitas(q, f, "Webaruhaz upload kodolas") == QLatin1String("UTF-8");
  if (f.Mod == QLatin1String("0"))
    ftpBeallitasok(q, f);
  if (f.Mod == QLatin1String("0") && f.Host.isEmpty())
    f.Mod = QStringLiteral("1");
  q.Close();
  if (f.Tartalom > 0)
    penznemek(f);
  raktarOszlopok(f, raktarankent, raktarak);
  return true;
}

QString placeholders(qsizetype n) {
  return QStringList(n, QStringLiteral("?")).join(QLatin1Char(','));
}

// The product query: id, the five texts, one free-stock column per
// warehouse column (0 for products without stock keeping), then, with
// prices, the four price levels, the VAT key and the groups, and in the
// full list the hidden flag.
QString termekSQL(const TFeladas& f, QVariantList& kotesek) {
  const QString tizedes = QString::number(Foablak().MennyisegTizedes);
  QString oszlopok = QStringLiteral("select t.id,t.megnevezes,t.termekkod,t.cikkszam,t.vtsz,t.mee");
  QStringList keszlet, foglalt;
  QVariantList foglaltKotesek;
  for (qsizetype i = 0; i < f.Oszlopok.size(); ++i) {
    const QList<int>& ids = f.Oszlopok[i];
    const QString n = QString::number(i);
    const auto feltetel = [&](const QString& oszlop) {
      return ids.isEmpty() ? QStringLiteral("true") : oszlop + QStringLiteral(" in (") + placeholders(ids.size()) + QLatin1Char(')');
    };
    keszlet << QStringLiteral("sum(case when %1 then keszlet end) as m%2").arg(feltetel(QStringLiteral("raktarid")), n);
    foglalt << QStringLiteral("sum(case when %1 then mt.mennyiseg end) as f%2").arg(feltetel(QStringLiteral("mt.raktarid")), n);
    for (int id : ids) {
      kotesek << id;
      foglaltKotesek << id;
    }
    oszlopok += QStringLiteral(",case when coalesce(trim(t.keszletkezeles),'')='' then 0 else "
                               "round(coalesce(k.m%1,0)::numeric,%2)-round(coalesce(f.f%1,0)::numeric,%2) end as szabad%1")
                    .arg(n, tizedes);
  }
  kotesek << foglaltKotesek;
  QString forras = QStringLiteral(" from termek t left join (select termekid,") + keszlet.join(QLatin1Char(',')) +
                   QStringLiteral(" from keszletegyenleg group by termekid) k on k.termekid=t.id left join (select mt.termekid,") +
                   foglalt.join(QLatin1Char(',')) +
                   QStringLiteral(" from megrendelestetel mt join megrendeles m on m.id=mt.fejid where m.foglalas='T' "
                                  "group by mt.termekid) f on f.termekid=t.id");
  QStringList feltetelek;
  if (f.Tartalom != 3)
    feltetelek << QStringLiteral("t.torolt is null");
  if (f.Tartalom == 0 || f.Tartalom == 2)
    feltetelek << QStringLiteral("t.keszletkezeles='T'");
  if (f.Tartalom > 0) {
    oszlopok += QStringLiteral(",t.nettoar,t.bruttoar,t.nettoar2,t.bruttoar2,t.nettoar3,t.bruttoar3,t.nettoar4,t.bruttoar4,"
                               "a.rovidnev,a.kulcs,c1.megnevezes,c2.megnevezes,c3.megnevezes");
    forras += QStringLiteral(" join afakulcs a on a.id=t.afakod left join csoportok c1 on c1.id=t.csoport1 "
                             "left join csoportok c2 on c2.id=t.csoport2 left join csoportok c3 on c3.id=t.csoport3");
  }
  if (f.Tartalom == 3)
    oszlopok += QStringLiteral(",t.torolt");
  return oszlopok + forras + (feltetelek.isEmpty() ? QString() : QStringLiteral(" where ") + feltetelek.join(QStringLiteral(" and "))) +
         QStringLiteral(" order by t.id");
}

QString fejlec(const TFeladas& f) {
  QString s = QStringLiteral("TERVANIXID|MEGNEVEZES|TERMEKKOD|CIKKSZAM|VTSZ|MEE|") + f.OszlopNevek.join(QLatin1Char('|')) +
              QLatin1Char('|');
  if (f.Tartalom > 0)
    s += QStringLiteral("NETTOAR1|BRUTTOAR1|PENZNEM1|NETTOAR2|BRUTTOAR2|PENZNEM2|NETTOAR3|BRUTTOAR3|PENZNEM3|NETTOAR4|"
                        "BRUTTOAR4|PENZNEM4|AFAROVIDNEV|AFAKULCS|CSOPORT1|CSOPORT2|CSOPORT3|");
  if (f.Tartalom == 3)
    s += QStringLiteral("TOROLT|");
  return s;
}

// The lines of the file, header first, each ending in CR LF; false when the
// query fails.
bool fajlTartalom(const TFeladas& f, QString& tartalom) {
  QVariantList kotesek;
  QSqlQuery q(Kapcsolat(MainConnection));
  q.setForwardOnly(true);
  if (!q.prepare(termekSQL(f, kotesek)))
    return false;
  for (const QVariant& v : kotesek)
    q.addBindValue(v);
  if (!q.exec())
    return false;
  const QString sorveg = QStringLiteral("\r\n");
  const auto sorIras = [&](const QString& sor) { tartalom += (f.Shoprenter ? shoprenterSor(sor) : sor) + sorveg; };
  sorIras(fejlec(f));
  const int oszlopDb = int(f.Oszlopok.size());
  const int ar = 6 + oszlopDb;
  QString sor;
  while (q.next()) {
    if (f.Tartalom == 0 && q.value(6).toDouble() <= 0)
      continue;
    sor = q.value(0).toString() + QLatin1Char('|');
    for (int i = 1; i <= 5; ++i)
      sor += szovegTisztitas(q.value(i).toString(), f) + QLatin1Char('|');
    for (int i = 0; i < oszlopDb; ++i) {
      const double szabad = q.value(6 + i).toDouble();
      sor += szamSzoveg(!f.NegativLehet && szabad < 0 ? 0 : szabad, f) + QLatin1Char('|');
    }
    if (f.Tartalom > 0) {
      for (int n = 0; n < 4; ++n)
        sor += szamSzoveg(q.value(ar + 2 * n).toDouble(), f) + QLatin1Char('|') +
               szamSzoveg(q.value(ar + 2 * n + 1).toDouble(), f) + QLatin1Char('|') + f.Penznemek[n] + QLatin1Char('|');
      sor += szovegTisztitas(q.value(ar + 8).toString(), f) + QLatin1Char('|');
      const double kulcs = q.value(ar + 9).toDouble();
      sor += (f.Shoprenter ? szovegTisztitas(szamSzoveg(kulcs, f) + QStringLiteral(" %"), f) : szamSzoveg(kulcs, f)) +
             QLatin1Char('|');
      for (int n = 10; n <= 12; ++n)
        sor += szovegTisztitas(q.value(ar + n).toString(), f) + QLatin1Char('|');
    }
    if (f.Tartalom == 3) {
      const QString torolt = q.value(ar + 13).toString();
      sor += (f.Shoprenter ? (torolt == QLatin1String("T") ? QStringLiteral("0") : QStringLiteral("1")) : torolt) +
             QLatin1Char('|');
    }
    sorIras(sor);
  }
  return true;
}

bool fajlIras(const QString& utvonal, const QString& tartalom, bool utf8) {
  QDir().mkpath(QFileInfo(utvonal).absolutePath());
  QSaveFile fajl(utvonal);
  if (!fajl.open(QIODevice::WriteOnly))
    return false;
  fajl.write(utf8 ? tartalom.toUtf8() : KodlapraAlakitas(tartalom, "CP1250"));
  return fajl.commit();
}

// FTP through qxftp: the credentials on its standard input.
bool ftpFeltoltes(const TFeladas& f, const QString& utvonal) {
  QStringList parameterek{QStringLiteral("proto:ftp"), QStringLiteral("host:") + f.Host, QStringLiteral("port:") + f.Port,
                          QStringLiteral("remotedir:") + f.Mappa, QStringLiteral("file:") + utvonal,
                          QStringLiteral("timeout:") + QString::number(qMax(1, f.IdokorlatMp))};
  if (f.Passziv)
    parameterek << QStringLiteral("passive:1");
  QString bemenet = f.Felhasznalo + QLatin1Char('\n') + f.Jelszo + QLatin1Char('\n');
  if (!f.Proxy.isEmpty()) {
    parameterek << QStringLiteral("proxy:") + f.Proxy;
    bemenet += f.ProxyFelhasznalo + QLatin1Char('\n') + f.ProxyJelszo + QLatin1Char('\n');
  }
  return KisegitoProgramFuttatas(QStringLiteral("qxftp"), parameterek, KisegitoProgramIdokorlat, bemenet.toUtf8());
}

bool atvitel(const TFeladas& f, const QString& utvonal, bool csendes) {
  if (f.Atvitel == QLatin1String("1"))
    return EDIFajlFeltoltes(f.Host, f.Felhasznalo, f.Jelszo, f.Port, f.Mappa, utvonal, csendes,
                            QStringLiteral("Webáruház upload FTP hostkey") + f.Utotag);
  return ftpFeltoltes(f, utvonal);
}

}  // namespace

QString WebaruhazFeladasFajlUtvonal(const QString& fajlnev) {
  return QDir(FelhasznaloiAdatMappa()).filePath(FajlnevTisztitas(fajlnev.trimmed()));
}

void WebaruhazFeladasFajl(bool csendes, bool bejelentes, const QString& utotag) {
  TFeladas f;
  f.Utotag = utotag;
  const auto figyelmeztetes = [csendes](const QString& uzenet) {
    if (!csendes)
      FigyelmeztetoUzenet(uzenet);
  };
  try {
    if (!beallitasOlvasas(f))
      return;
  } catch (const std::exception&) {
    figyelmeztetes(QStringLiteral("A webáruház (") + f.Nev +
                   QStringLiteral(") felé történő adatfeladáshoz szükséges beállítások kiolvasása nem sikerült!"));
    return;
  }
  const QString utvonal = WebaruhazFeladasFajlUtvonal(f.FajlNev);
  QString tartalom;
  // One column per warehouse with the optimised content cannot be built.
  if ((f.Tartalom == 0 && f.Oszlopok.size() > 1) || f.Oszlopok.size() > kRaktarOszlopMax || !fajlTartalom(f, tartalom) ||
      !fajlIras(utvonal, tartalom, f.Utf8)) {
    figyelmeztetes(QStringLiteral("A webáruház (") + f.Nev +
                   QStringLiteral(") felé történő adatfeladáshoz szükséges feladásfájl létrehozása nem sikerült:") +
                   QLatin1Char('\r') + QDir::toNativeSeparators(utvonal));
    return;
  }
  if (f.Mod == QLatin1String("0") && !atvitel(f, utvonal, csendes)) {
    figyelmeztetes(QStringLiteral("A webáruház (") + f.Nev + QStringLiteral(") feladásfájl feltöltése nem sikerült!"));
    return;
  }
  if (csendes || !bejelentes)
    return;
  if (f.Mod == QLatin1String("1"))
    TajekoztatoUzenet(QStringLiteral("A webáruháznak történő adatfeladásfájl létrehozása sikeresen befejeződött!") +
                      QLatin1Char('\r') + QDir::toNativeSeparators(utvonal));
  else
    TajekoztatoUzenet(QStringLiteral("A webáruháznak történő adatfeladás feltöltése sikeresen befejeződött!"));
}

void WebaruhazFeladas(bool csendes) {
  static bool fut = false;
  if (fut || !Kapcsolat(MainConnection).isOpen())
    return;
  if (!JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("WEBARUHAZ_FELADAS"), Foablak().CegID, Foablak().FelhasznaloID,
                                           true))
    return;
  fut = true;
  const auto vege = qScopeGuard([] { fut = false; });
  QStringList kulcsok, modok;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select cim,ertek from beallitasok where cim like 'Webáruház upload FTP disabled%' and "
                          "(ertek='0' or ertek='1' or ertek='A') order by cim"));
    for (; !q.Eof(); q.Next()) {
      kulcsok << q.AsString(QStringLiteral("CIM"));
      modok << q.AsString(QStringLiteral("ERTEK"));
    }
  } catch (const AdatbazisHiba&) {
    return;
  }
  for (qsizetype i = 0; i < kulcsok.size(); ++i) {
    const QString utotag = WebshopUtotag(kulcsok[i]);
    const bool api = modok[i] == QLatin1String("A");
    if (api) {
      WebshopApiIdokorlat() =
          BeallitasOlvas(QStringLiteral("Webáruház upload timeout") + utotag, QStringLiteral("60")).toInt() * 1000;
      if (WebshopBeallitas(QStringLiteral("RendXML webshoptype"), utotag).toUpper() == QLatin1String("UNAS")) {
        const bool keszlet = UnasTermekKeszletFeltoltes(false, false, utotag);
        if (WebshopBeallitas(QStringLiteral("Webáruház upload UNAS arfeltoltes"), utotag) == QLatin1String("1"))
          UnasTermekKeszletFeltoltes(!keszlet, true, utotag);
        continue;
      }
    }
    WebaruhazFeladasFajl(csendes, false, utotag);
  }
  if (!csendes)
    TajekoztatoUzenet(QStringLiteral("A webáruháznak történő adatfeladás feltöltés funkció befejeződött!"));
}

void WebaruhazFeltoltesSzunettel(const std::function<void()>& munka) {
  const auto& idozito = BeallitasHivasok().WebaruhazFeltoltesTimer;
  QTimer* timer = idozito ? idozito() : nullptr;
  const bool futott = timer && timer->isActive();
  if (timer)
    timer->stop();
  munka();
  if (futott)
    timer->start();
}

void WebaruhazFeladasKezzel() {
  if (!JogosultsagEllenorzes(QStringLiteral("WEBARUHAZ_FELADAS")))
    return;
  WebaruhazFeltoltesSzunettel([] {
    HomokoraKurzor homokora;
    WebaruhazFeladas(false);
  });
}
