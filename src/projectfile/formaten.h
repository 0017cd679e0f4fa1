#pragma once
// The project-file formats the loader knows, in the order it tries them: the current format and
// every older one with the number its conversions receive.
#include <vector>

#include "projectfile/velden.h"

// Reads a file of one format after line 1 into the targets of `d`, notes pads included.
using Formaatlezer = void (*)(VeldLezer& v, Doelen& d);

struct Projectformaat {
  int nummer;            // the number on line 1
  int nummer_na_laden;   // the three-digit number the conversions receive (400 for 40)
  bool met_versietekst;  // the file holds the writer's version text on line 2
  Formaatlezer lezer;
};

const std::vector<Projectformaat>& projectformaten();
// The format with this number on line 1, or nullptr.
const Projectformaat* zoek_projectformaat(int nummer);
