/*
 * Fills two slots of the shared settings callbacks with lambdas that build a web-shop dialog, give
 * it the key of its connection and return it unshown, owned by the caller.
 */
#include "orders/webaruhaztelepites.h"

#include "orders/beallitaswebaruhaz.h"
#include "orders/webaruhazfeltoltesbeall.h"
#include "settings/beallitashivasok.h"

void WebaruhazAblakokTelepitese() {
  TBeallitasHivasok& h = BeallitasHivasok();
  h.BeallitasWebaruhazForm = [](const QString& kulcs) -> std::unique_ptr<QDialog> {
    auto ablak = std::make_unique<TBeallitasWebaruhazForm>();
    ablak->WebaruhazKulcs = kulcs;
    return ablak;
  };
  h.WebaruhazFeltoltesBeallForm = [](const QString& kulcs) -> std::unique_ptr<QDialog> {
    auto ablak = std::make_unique<TWebaruhazFeltoltesBeallForm>();
    ablak->WebaruhazKulcs = kulcs;
    return ablak;
  };
}
