/*
 * Keeps the one shared picker service, created empty on first call.
 */
#include "documents/szamlatallozhivas.h"

TSzamlaTallozasSzolgaltatas& SzamlaTallozasSzolgaltatas() {
  static TSzamlaTallozasSzolgaltatas szolgaltatas;
  return szolgaltatas;
}
