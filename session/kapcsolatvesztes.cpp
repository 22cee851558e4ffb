#include "session/kapcsolatvesztes.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <utility>

#include "platform/db/adatbazis.h"
#include "platform/ui/uzenetek.h"

namespace {

std::function<bool(const AdatbazisHiba&)>& kezelo() {
  static std::function<bool(const AdatbazisHiba&)> k;
  return k;
}

// The answer is running: what it meets is its own to tell.
bool helyreallitasFolyik = false;

struct TJeloltAblak {
  QPointer<QWidget> ablak;
  std::function<void()> munka;
};

QList<TJeloltAblak>& munkatablasAblakok() {
  static QList<TJeloltAblak> ablakok;
  return ablakok;
}

QList<TJeloltAblak>& ujraepuloAblakok() {
  static QList<TJeloltAblak> ablakok;
  return ablakok;
}

void jeloles(QList<TJeloltAblak>& jeloltek, QWidget* ablak, std::function<void()> munka) {
  jeloltek.removeIf([ablak](const TJeloltAblak& a) { return !a.ablak || a.ablak == ablak; });
  jeloltek.append({ablak, std::move(munka)});
}

// The windows shown over it (a picker or a line opened from it) close
// first, the last shown first: they would work on its lost tables.
void feletteLevokBezarasa(const QWidget& ablak) {
  const QList<QDialog*> modalisak = ModalisAblakok();
  for (qsizetype i = modalisak.size() - 1; i >= 0 && modalisak.mid(0, i).contains(&ablak); --i)
    modalisak[i]->reject();
}

// The answer reconnects these two; a window's connection of its own to
// another database tells its loss itself.
bool programKapcsolata(const AdatbazisHiba& hiba) {
  return hiba.kapcsolat() == MainConnection || hiba.kapcsolat() == RendszerConnection;
}

// A message of the handler of a lost program connection: the answer tells
// the loss instead.
bool megszakadtKapcsolatUzenetHelyett() {
  if (helyreallitasFolyik)
    return false;
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const AdatbazisHiba& hiba) {
    if (!hiba.kapcsolatMegszakadt() || !programKapcsolata(hiba))
      return false;
    MegszakadtKapcsolatHelyreallitasa(hiba);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void KapcsolatVesztesKezeloBeallitas(std::function<bool(const AdatbazisHiba&)> k) {
  kezelo() = std::move(k);
  HibaKozbeniUzenetValasz(kezelo() ? std::function<bool()>(megszakadtKapcsolatUzenetHelyett) : nullptr);
}

bool MegszakadtKapcsolatHelyreallitasa(const AdatbazisHiba& hiba) {
  if (hiba.kapcsolatUjranyitva())
    return true;
  if (helyreallitasFolyik)
    return false;
  if (!kezelo())
    throw hiba;
  helyreallitasFolyik = true;
  const auto vege = qScopeGuard([] { helyreallitasFolyik = false; });
  return kezelo()(hiba);
}

void MunkatablasAblak(QWidget* ablak, std::function<void()> bezaras) {
  jeloles(munkatablasAblakok(), ablak, std::move(bezaras));
}

void MunkatablasAblakokBezarasa(const std::function<void(const QWidget&)>& elotte) {
  // The last opened first: a window opened over another closes by its own
  // rule before the one below it.
  QList<TJeloltAblak> ablakok = std::exchange(munkatablasAblakok(), {});
  std::reverse(ablakok.begin(), ablakok.end());
  for (const TJeloltAblak& a : ablakok) {
    if (!a.ablak || !a.ablak->isVisible())
      continue;
    elotte(*a.ablak);
    if (!a.ablak)
      continue;
    feletteLevokBezarasa(*a.ablak);
    if (a.munka)
      a.munka();
    else if (auto* dialog = qobject_cast<QDialog*>(a.ablak.data()))
      dialog->reject();
    else
      a.ablak->close();
  }
}

void UjraepuloAblak(QWidget* ablak, std::function<void()> epites) {
  jeloles(ujraepuloAblakok(), ablak, std::move(epites));
}

void UjraepuloAblakokEpitese() {
  const QList<TJeloltAblak> ablakok = ujraepuloAblakok();
  for (const TJeloltAblak& a : ablakok)
    if (a.ablak && a.ablak->isVisible())
      a.munka();
}
