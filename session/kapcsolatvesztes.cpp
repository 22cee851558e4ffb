#include "session/kapcsolatvesztes.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "platform/db/adatbazis.h"
#include "platform/ui/uzenetek.h"

namespace {

std::function<bool(const AdatbazisHiba&)>& kezelo() {
  static std::function<bool(const AdatbazisHiba&)> k;
  return k;
}

struct TMunkatablasAblak {
  QPointer<QWidget> ablak;
  std::function<void()> bezaras;
};

QList<TMunkatablasAblak>& munkatablasAblakok() {
  static QList<TMunkatablasAblak> ablakok;
  return ablakok;
}

// The windows shown over it (a picker or a line opened from it) close
// first, the last shown first: they would work on its lost tables.
void feletteLevokBezarasa(const QWidget& ablak) {
  const QList<QDialog*> modalisak = ModalisAblakok();
  for (qsizetype i = modalisak.size() - 1; i >= 0 && modalisak.mid(0, i).contains(&ablak); --i)
    modalisak[i]->reject();
}

}  // namespace

void KapcsolatVesztesKezeloBeallitas(std::function<bool(const AdatbazisHiba&)> k) { kezelo() = std::move(k); }

bool MegszakadtKapcsolatHelyreallitasa(const AdatbazisHiba& hiba) {
  if (!kezelo())
    throw hiba;
  return kezelo()(hiba);
}

void MunkatablasAblak(QWidget* ablak, std::function<void()> bezaras) {
  munkatablasAblakok().removeIf([ablak](const TMunkatablasAblak& a) { return !a.ablak || a.ablak == ablak; });
  munkatablasAblakok().append({ablak, std::move(bezaras)});
}

void MunkatablasAblakokBezarasa(const std::function<void(const QWidget&)>& elotte) {
  // The last opened first: a window opened over another closes by its own
  // rule before the one below it.
  QList<TMunkatablasAblak> ablakok = std::exchange(munkatablasAblakok(), {});
  std::reverse(ablakok.begin(), ablakok.end());
  for (const TMunkatablasAblak& a : ablakok) {
    if (!a.ablak || !a.ablak->isVisible())
      continue;
    elotte(*a.ablak);
    if (!a.ablak)
      continue;
    feletteLevokBezarasa(*a.ablak);
    if (a.bezaras)
      a.bezaras();
    else if (auto* dialog = qobject_cast<QDialog*>(a.ablak.data()))
      dialog->reject();
    else
      a.ablak->close();
  }
}
