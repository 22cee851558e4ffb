#pragma once
// Work split over threads.
#include <QScopeGuard>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

// Calls the work with 0 … n-1, each on a thread of its own, and meanwhile
// kozben (when given) on the calling thread; the first exception of the
// calls, kozben's last, is thrown after all have ended.
template <typename F>
void Parhuzamosan(int n, F&& munka, const std::function<void()>& kozben = {}) {
  std::vector<std::exception_ptr> hibak(std::size_t(n) + 1);
  {
    std::vector<std::thread> szalak;
    const auto bevaras = qScopeGuard([&szalak] {
      for (std::thread& szal : szalak)
        szal.join();
    });
    for (int i = 0; i < n; ++i)
      szalak.emplace_back([&munka, &hibak, i] {
        try {
          munka(i);
        } catch (...) {
          hibak[std::size_t(i)] = std::current_exception();
        }
      });
    if (kozben) {
      try {
        kozben();
      } catch (...) {
        hibak.back() = std::current_exception();
      }
    }
  }
  for (const std::exception_ptr& hiba : hibak)
    if (hiba)
      std::rethrow_exception(hiba);
}
