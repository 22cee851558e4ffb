#pragma once
// The command lines of the companions: parts "name:value", the value
// optionally in double quotes.
#include <string>

inline std::string idezojelNelkul(std::string ertek) {
  if (ertek.size() >= 2 && ertek.front() == '"' && ertek.back() == '"')
    return ertek.substr(1, ertek.size() - 2);
  return ertek;
}
