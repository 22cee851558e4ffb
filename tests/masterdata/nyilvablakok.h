#pragma once
// The product and partner registers of the tests, each beside its filter
// dialog, shown with their lists built.
#include <QCoreApplication>
#include <functional>
#include <memory>

#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"

template <typename Szuro, typename Ablak>
struct NyilvAblak {
  std::unique_ptr<Szuro> szuro = std::make_unique<Szuro>();
  std::unique_ptr<Ablak> ablak = std::make_unique<Ablak>(szuro.get());
};
using Termekek = NyilvAblak<TTermekSzuresForm, TTermeknyilvForm>;
using Partnerek = NyilvAblak<TPartnerSzuresForm, TPartnernyilvForm>;

// The register shown; the work sets its fields before.
template <typename T>
std::unique_ptr<T> NyilvMegnyitas(const std::function<void(T&)>& elotte = {}) {
  auto n = std::make_unique<T>();
  if (elotte)
    elotte(*n);
  n->ablak->show();
  QCoreApplication::processEvents();
  return n;
}
