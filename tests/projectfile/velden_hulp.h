#pragma once
// Varied values for every field of a layout, and the comparison of two records field by field.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "projectfile/velden.h"

// Texts a user may type, including what a line-based file must survive.
inline QString voorbeeldtekst(int n) {
  static const QString teksten[] = {QStringLiteral("Verdeler 1"),
                                    QStringLiteral("Größe € 16 mm² – ±5 °C"),
                                    QString(),
                                    QStringLiteral("tab\there"),
                                    QStringLiteral("two\r\nlines"),
                                    QStringLiteral("Ω µ ≤ 😀"),
                                    QStringLiteral("&#65; stays"),
                                    QStringLiteral("a;b=c"),
                                    QStringLiteral("  blanks  "),
                                    QStringLiteral("-#-#-#-#-#-#-#-#-#-"),
                                    QStringLiteral("end_of_all_data"),
                                    QStringLiteral("0")};
  constexpr int aantal = sizeof teksten / sizeof teksten[0];
  return teksten[((n % aantal) + aantal) % aantal] + (n % 3 == 0 ? QString::number(n) : QString());
}

// Fills every field with a value that depends on its place and on `zaad`; reals keep at most 15
// significant digits, as a typed value does.
inline void vul_velden(const std::vector<VeldVerwijzing>& velden, int zaad) {
  for (size_t i = 0; i < velden.size(); ++i) {
    const int n = static_cast<int>(i) * 31 + zaad * 17;
    switch (velden[i].soort) {
      case VeldVerwijzing::geheel:
        *static_cast<int*>(velden[i].adres) = (n % 7 == 0) ? -n : n % 5000;
        break;
      case VeldVerwijzing::reeel: {
        const double w =
            (n % 4 == 0) ? n * 0.125 - 300.0
            : (n % 4 == 1)
                ? (QString::number(n % 9 + 1) + QStringLiteral(".23456789012345e-") + QString::number(n % 13))
                      .toDouble()
            : (n % 4 == 2) ? -987654.321098765
                           : n * 1e12;
        *static_cast<double*>(velden[i].adres) = w;
        break;
      }
      case VeldVerwijzing::boolean:
        *static_cast<bool*>(velden[i].adres) = (n / 3) % 2 == 1;
        break;
      case VeldVerwijzing::tekst:
        *static_cast<QString*>(velden[i].adres) = voorbeeldtekst(n);
        break;
    }
  }
}

inline std::string toon(const VeldVerwijzing& v) {
  switch (v.soort) {
    case VeldVerwijzing::geheel:
      return std::to_string(*static_cast<int*>(v.adres));
    case VeldVerwijzing::reeel:
      return std::to_string(*static_cast<double*>(v.adres));
    case VeldVerwijzing::boolean:
      return *static_cast<bool*>(v.adres) ? "true" : "false";
    case VeldVerwijzing::tekst:
      return static_cast<QString*>(v.adres)->toStdString();
  }
  return {};
}

// Every field equal; the first differences are named by their place.
inline void verwacht_gelijk(const std::vector<VeldVerwijzing>& a, const std::vector<VeldVerwijzing>& b,
                            const char* wat) {
  ASSERT_EQ(a.size(), b.size()) << wat;
  int fouten = 0;
  for (size_t i = 0; i < a.size() && fouten < 5; ++i) {
    const std::string x = toon(a[i]), y = toon(b[i]);
    bool gelijk = x == y;
    if (a[i].soort == VeldVerwijzing::reeel)
      gelijk = *static_cast<double*>(a[i].adres) == *static_cast<double*>(b[i].adres);
    if (!gelijk) {
      ADD_FAILURE() << wat << " field " << i << ": " << x << " != " << y;
      ++fouten;
    }
  }
}

template <class F>
std::vector<VeldVerwijzing> verzamel(F&& indeling) {
  VeldVerzamelaar z;
  indeling(z);
  return std::move(z.velden);
}
