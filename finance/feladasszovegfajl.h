#pragma once
// The text files of the accounting exports: code page 1250, lines ended by
// CR LF, written under a private temporary name beside the target and put in
// its place only when complete, so a failed run leaves no half file.
#include <QString>
#include <functional>

class TFeladasSzovegFajl {
 public:
  virtual ~TFeladasSzovegFajl() = default;
  // One line; throws std::runtime_error when it cannot be written.
  virtual void Sor(const QString& sor) = 0;
};

// Writes the target through the function. False after the message of a file
// that cannot be created or written; other exceptions of the function go on
// to the caller, and no file is left in either case.
bool FeladasSzovegFajlIras(const QString& cel, const std::function<void(TFeladasSzovegFajl&)>& iras);

// A text field: every "|" becomes "_", every line break one blank.
QString FeladasSzovegErtek(const QString& szoveg);
// A number without thousands separators at the decimals, then every
// character but a digit and "-" turned into "," (the decimal sign is "," on
// every workstation).
QString FeladasSzamErtek(double ertek, int tizedes);
