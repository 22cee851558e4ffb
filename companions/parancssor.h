#pragma once
// The command lines of the companions: parts "name:value", the value
// optionally in double quotes.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

inline std::string idezojelNelkul(std::string ertek) {
  if (ertek.size() >= 2 && ertek.front() == '"' && ertek.back() == '"')
    return ertek.substr(1, ertek.size() - 2);
  return ertek;
}

// Reads every argument into the field its name prefix ("file:") names;
// false at an argument of no known name.
template <typename T, size_t N>
bool nevesParameterek(int argc, char** argv, const std::pair<const char*, std::string T::*> (&nevek)[N], T& p) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool ismert = false;
    for (const auto& [elotag, mezo] : nevek)
      if (arg.rfind(elotag, 0) == 0) {
        p.*mezo = idezojelNelkul(arg.substr(std::char_traits<char>::length(elotag)));
        ismert = true;
      }
    if (!ismert)
      return false;
  }
  return true;
}

// The digits of a time-out in milliseconds (empty: the default).
inline bool idokorlatSzoveg(const std::string& ms) {
  return ms.find_first_not_of("0123456789") == std::string::npos && ms.size() < 10;
}

// The time-out in whole seconds, rounded up; the default for none or 0.
inline long idokorlatMasodperc(const std::string& ms, long alap) {
  const long ertek = ms.empty() ? 0 : std::stol(ms);
  return ertek <= 0 ? alap : std::max(1L, (ertek + 999) / 1000);
}
