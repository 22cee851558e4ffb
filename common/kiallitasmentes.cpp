#include "common/kiallitasmentes.h"

#include <QUuid>
#include <string_view>

#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/fuggomentesek.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The master rows the lines name stay until the transaction ends; a row
// deleted meanwhile is not there to lock. In id order, as every save locks
// them, so two saves never wait for each other in a circle.
void torzsadatokZarolasa(Lekerdezes& q, const TKiallitasMentesLeiras& l) {
  const QString& tetelTabla = l.TetelMunkaTabla;
  const std::pair<const char*, const char*> hivatkozasok[] = {
      {"termek", "termekid"}, {"raktar", "raktarid"}, {"afakulcs", "afakod"}};
  for (const auto& [tabla, oszlop] : hivatkozasok)
    if (l.TetelRaktar || std::string_view(tabla) != "raktar")
      q.ExecSQL(QStringLiteral("select id from ") + QString::fromLatin1(tabla) + QStringLiteral(" where id in (select ") +
                QString::fromLatin1(oszlop) + QStringLiteral(" from ") + tetelTabla +
                QStringLiteral(") order by id for key share"));
  if (!TetelTorzsadatokMegvannak(tetelTabla, q.kapcsolat(), l.TetelRaktar))
    throw TMentesElutasitas{l.TorzsadatUzenet.isEmpty() ? TorzsadatTorolveUzenet() : l.TorzsadatUzenet};
}

}  // namespace

int& KiallitasZarVarakozasMs() {
  static int ms = 5000;
  return ms;
}

void ZarVarakozasKorlat(Lekerdezes& q) {
  q.Open(QStringLiteral("select set_config('lock_timeout', ?, true)"),
         {QString::number(KiallitasZarVarakozasMs()) + QStringLiteral("ms")});
  q.Close();
}

QVariant BizonylatFelhasznaloNev() {
  return Foablak().FelhasznaloID == 1 ? QVariant(QMetaType::fromType<QString>()) : QVariant(Foablak().FelhasznaloLoginNev);
}

QString TorzsadatTorolveUzenet() {
  return QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. raktár, termék, áfakulcs) "
                        "egy másik felhasználó kitörölte!");
}

bool TetelTorzsadatokMegvannak(const QString& tetelTabla, const QString& kapcsolat, bool raktar) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select (select count(*) from ") + tetelTabla +
         QStringLiteral(") as osszes, (select count(*) from ") + tetelTabla +
         (raktar ? QStringLiteral(" tmp, raktar r, termek t, afakulcs a where tmp.raktarid = r.id and ")
                 : QStringLiteral(" tmp, termek t, afakulcs a where ")) +
         QStringLiteral("tmp.termekid = t.id and tmp.afakod = a.id) as ervenyes"));
  return q.AsInteger(QStringLiteral("osszes")) == q.AsInteger(QStringLiteral("ervenyes"));
}

TMentesProba KiallitasMentesProba(const TKiallitasMentesLeiras& l, const QString& kapcsolat,
                                  const std::function<int(Lekerdezes&)>& iras) {
  TMentesProba proba;
  int id = 0;
  try {
    const bool kesz = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
      ZarVarakozasKorlat(q);
      if (!l.TetelMunkaTabla.isEmpty())
        torzsadatokZarolasa(q, l);
      id = iras(q);
    });
    if (kesz)
      proba.ID = id;
  } catch (const TMentesElutasitas& e) {
    proba.Elutasitva = true;
    proba.Uzenet = e.Uzenet;
    proba.Mezo = e.Mezo;
  }
  return proba;
}

TKiallitasMentes::TKiallitasMentes(const TKiallitasMentesLeiras& l) : m_leiras(l) {
  if (l.AzonositoOszlop.isEmpty())
    return;
  const QString azonosito = QUuid::createUuid().toString(QUuid::WithoutBraces);
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update ") + l.FejMunkaTabla + QStringLiteral(" set ") + l.AzonositoOszlop +
                   QStringLiteral(" = ?::uuid"),
               {azonosito});
  m_figyelo = std::make_unique<TFuggoMentesFigyelo>(
      TFuggoMentes{l.Megnevezes, l.Tabla, l.AzonositoOszlop, l.SzamOszlop, azonosito});
}

TKiallitasMentes::~TKiallitasMentes() = default;

TMentesProba TKiallitasMentes::Mentes(int& mentettId, const std::function<bool(int)>& ellenorzes,
                                      const std::function<TMentesProba()>& proba) {
  TMentesProba eredmeny;
  eredmeny.ID = mentettId;
  try {
    for (int probalkozas = 1; probalkozas <= m_leiras.Probalkozasok && eredmeny.ID == 0; ++probalkozas) {
      if (probalkozas > 1)
        VarakozasEsemenyekkel(1000);
      if (!ellenorzes(probalkozas)) {
        eredmeny.Elutasitva = true;
        return eredmeny;
      }
      eredmeny = proba();
      if (eredmeny.Elutasitva) {
        if (!eredmeny.Uzenet.isEmpty())
          FigyelmeztetoUzenet(eredmeny.Uzenet, kFigyelmeztetes);
        return eredmeny;
      }
    }
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt() && m_figyelo)
      m_figyelo->KapcsolatMegszakadt();
    throw;
  }
  if (eredmeny.ID == 0)
    FigyelmeztetoUzenet(m_leiras.HibaUzenet, kFigyelmeztetes);
  mentettId = eredmeny.ID;
  return eredmeny;
}

void TKiallitasMentes::Lepes(const QString& hibaUzenet, const std::function<bool()>& lepes) {
  try {
    if (lepes())
      return;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt()) {
      if (m_figyelo)
        m_figyelo->KapcsolatMegszakadt();
      throw;
    }
  } catch (const std::exception&) {
  }
  // A step that failed inside a transaction of its own leaves none open.
  NyitottTranzakciokVisszagorgetese();
  FigyelmeztetoUzenet(hibaUzenet, kFigyelmeztetes);
}

void TKiallitasMentes::MinimumKeszletLepes(const QString& fejTipus, int id) {
  if (BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  Lepes(QStringLiteral("A ") + m_leiras.Megnevezes +
            QStringLiteral(" sikeresen el lett mentve, de a minimális készlet ellenőrzése nem sikerült!"),
        [&] {
          MinimumKeszletFigyelmeztetes(fejTipus, QString::number(id), QString());
          return true;
        });
}
