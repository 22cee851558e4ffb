// The customer-order register's status menu, the web-shop notice of
// invoiced orders and the manual web-shop download.
#include "orders/megrendelesstatusz.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/listazottallapot.h"
#include "orders/megrendelesnyilv.h"
#include "orders/unas.h"
#include "orders/unasmuveletek.h"
#include "orders/webshopkapcsolat.h"
#include "orders/webshopletoltes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"
#include "session/adatmodul.h"
#include "settings/beallitashivasok.h"

namespace {

const QString kRendelesKesz = QStringLiteral("RENDELES_KESZ");

// The SET terms of the status; "E" takes today's date as its value.
QString statuszHalmaz(const QString& statusz) {
  if (statusz == QLatin1String("E"))
    return QStringLiteral("statusz='E',elintezve=?::date,foglalas=NULL ");
  if (statusz == QLatin1String("K"))
    return QStringLiteral("statusz='K',elintezve=NULL,foglalas=NULL ");
  if (statusz == QLatin1String("F"))
    return QStringLiteral("statusz='F',elintezve=NULL ");
  return QStringLiteral("statusz=NULL,elintezve=NULL ");
}

QVariantList statuszErtekek(const QString& statusz) {
  return statusz == QLatin1String("E") ? QVariantList{QDate::currentDate()} : QVariantList{};
}

// The status written to orders that still stand in the listed status and
// reservation; issuing leaves the settled orders settled.
TListazottAllapotIras statuszIras(const QString& statusz) {
  TListazottAllapotIras m;
  m.Tabla = QStringLiteral("megrendeles");
  m.MunkaTabla = QStringLiteral("tempmegrendelesek");
  m.Allapot = QStringLiteral("coalesce(trim(%1statusz),'')||'|'||coalesce(trim(%1foglalas),'')");
  m.Beallitas = statuszHalmaz(statusz);
  m.Ertekek = statuszErtekek(statusz);
  if (statusz == QLatin1String("K"))
    m.Iroando = QStringLiteral("((statusz is null) or (statusz<>'E'))");
  return m;
}

QList<int> azonositok(const QString& lista) {
  QList<int> l;
  for (const QString& resz : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool jo = false;
    const int id = resz.trimmed().toInt(&jo);
    if (jo)
      l << id;
  }
  return l;
}

QString utotag(int webshop) { return webshop == 1 ? QString() : QLatin1Char('_') + QString::number(webshop); }

}  // namespace

bool MegrendelesekStatuszIras(const QList<int>& idk, const QString& statusz) {
  return ListazottAllapotIras(statuszIras(statusz), idk);
}

void WebshopRendelesSzamlazva(const QString& idLista) {
  const bool batch = idLista.contains(QLatin1Char(','));
  const QList<int> idk = azonositok(idLista);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from beallitasok where cim like 'RendXML UNAS szamlazva mode%' and ertek=?"),
         {kRendelesKesz});
  if (idk.isEmpty() || q.Eof())
    return;
  struct TSor {
    QString iktatoszam, szamla;
  };
  QList<std::pair<int, QList<TSor>>> kapcsolatok;
  q.Open(QStringLiteral("select iktatoszam,webshopbol,szamlakeszult from megrendeles where id = any(?::int[]) and "
                        "webshopbol>0 order by webshopbol,id"),
         {AzonositoTomb(idk)});
  for (; !q.Eof(); q.Next()) {
    const int webshop = q.AsInteger(QStringLiteral("webshopbol"));
    if (kapcsolatok.isEmpty() || kapcsolatok.last().first != webshop)
      kapcsolatok.append(std::pair<int, QList<TSor>>(webshop, {}));
    kapcsolatok.last().second.append(
        {q.AsString(QStringLiteral("iktatoszam")).trimmed(), q.AsString(QStringLiteral("szamlakeszult")).trimmed()});
  }
  q.Close();
  Lekerdezes beallitasok(MainConnection);
  for (const auto& [webshop, sorok] : kapcsolatok) {
    const QString u = utotag(webshop);
    if (WebshopBeallitas(QStringLiteral("RendXML webshoptype"), u) != QLatin1String("UNAS") ||
        WebshopBeallitas(QStringLiteral("RendXML UNAS szamlazva mode"), u) != kRendelesKesz)
      continue;
    if (!batch) {
      // An order without its shop's number cannot be named to the shop.
      for (const TSor& s : sorok)
        if (!s.iktatoszam.isEmpty())
          UnasSzamlazvaStatuszFeltoltes(u, s.iktatoszam, s.szamla, beallitasok, false, false);
      continue;
    }
    QStringList& lista = SzamlazottWebshopRendelesek();
    lista.clear();
    for (const TSor& s : sorok)
      if (!s.iktatoszam.isEmpty())
        lista << s.iktatoszam + QLatin1Char('|') + s.szamla;
    if (!lista.isEmpty())
      UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("BATCHORDERIDS"), QString(), beallitasok, true, false);
  }
}

// ---- the register ----

void TMegrendelesnyilvForm::MegrendelesStatuszAllit(const QString& statusz, bool feltoltes, bool sajatValtozasUtan) {
  const QString listazott = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
  if (listazott == statusz || !BeazonositottRendeles(false))
    return;
  const int id = AktualisID();
  // Only while the order stands in the listed status and reservation, and
  // unchanged since it was listed unless this register's own document made
  // from it changed it.
  const TListazottAllapotIras iras = statuszIras(statusz);
  TListazottModositas m;
  m.Beallitas = iras.Beallitas;
  m.Ertekek = iras.Ertekek;
  m.Feltetel = QStringLiteral(" and ") + ListazottAllapotFeltetel(iras);
  m.ListazottBuildno = !sajatValtozasUtan;
  m.Hiba = QStringLiteral("A megrendelés állapotát nem sikerült átállítani!");
  if (!ListazottModositas(m))
    return;
  if (feltoltes && statusz == QLatin1String("E"))
    WebshopRendelesSzamlazva(QString::number(id));
  PozicioID = id;
  Frissites();
}

void TMegrendelesnyilvForm::WebmegrendelesActExecute() {
  if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_LETOLTES")))
    return;
  QTimer* idozito = BeallitasHivasok().MegrendelesLetoltTimer ? BeallitasHivasok().MegrendelesLetoltTimer() : nullptr;
  const bool futott = idozito && idozito->isActive();
  if (idozito)
    idozito->stop();
  setEnabled(false);
  // Whatever the download did, the window, the list and the timer come back.
  const auto vissza = qScopeGuard([this, idozito, futott] {
    setEnabled(true);
    PozicioID = AktualisID();
    Frissites();
    if (idozito && futott)
      idozito->start();
    MegseBtn->setFocus();
    wwDBGrid1->setFocus();
  });
  HomokoraKurzor homokora;
  WebshopRendelesekLetoltese(false);
}

void TMegrendelesnyilvForm::statuszParancsok() {
  QAction* allapot = Parancs(QStringLiteral("AllapotAct"), QStringLiteral("Állapot"), Qt::ALT | Qt::Key_T);
  ParancsGomb(allapot, QStringLiteral("Allapot"), QStringLiteral("[ Alt+T ]"), 4);
  PopupAllapot = new QMenu(this);
  PopupAllapot->setObjectName(QStringLiteral("PopupAllapot"));
  auto* csoport = new QActionGroup(PopupAllapot);
  // Asked by the menu's opener and again by each item, which a shortcut or
  // a script runs on its own.
  const auto jogos = [this] {
    return JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_STATUSZ")) && SajatJog(QStringLiteral("USER_OWNEDIT"));
  };
  const std::pair<const char*, const char*> pontok[] = {{"MenuStatuszUj", ""},
                                                        {"MenuStatuszFolyamatban", "F"},
                                                        {"MenuStatuszKiadva", "K"},
                                                        {"MenuStatuszElintezett", "E"}};
  for (const auto& [nev, statusz] : pontok) {
    const QString s = QString::fromLatin1(statusz);
    QAction* p = PopupAllapot->addAction(MegrendelesStatuszNev(s.isEmpty() ? QVariant() : QVariant(s)), this,
                                         [this, s, jogos] {
                                           if (SorDarab() > 0 && jogos())
                                             MegrendelesStatuszAllit(s, s == QLatin1String("E"));
                                         });
    p->setObjectName(QString::fromLatin1(nev));
    p->setCheckable(true);
    csoport->addAction(p);
  }
  connect(PopupAllapot, &QMenu::aboutToShow, this, [this] {
    const QString aktualis = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
    for (QAction* p : PopupAllapot->actions())
      p->setChecked(MegrendelesStatuszNev(aktualis) == p->text());
  });
  SorosParancs(allapot, [this, jogos] {
    if (jogos())
      PopupAllapot->popup(QCursor::pos());
  });
  QAction* letoltes = Parancs(QStringLiteral("WebmegrendelesAct"), QStringLiteral("Megrendelések letöltése webáruházból"),
                              Qt::CTRL | Qt::Key_W);
  ParancsBekotes(letoltes, [this] { WebmegrendelesActExecute(); });
  m_kijelolesbenTiltottak << allapot << letoltes;
}
