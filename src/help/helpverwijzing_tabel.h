#pragma once
// The help references as data. Per routine: the tag it sets, its item pictures and its related topics;
// per form: which routine each control calls when the mouse enters it. zet_helpverwijzing
// (help/helpverwijzingen.h) applies them.
//
// A picture list holds slots separated by ';'. A slot "a|b|c" names the Dutch, English and German
// picture; a slot "nl:x" or "de:x" is shown in that language only.
#include <initializer_list>
#include <vector>

// Who gets a related topic.
enum class Geldt : unsigned char {
  altijd,
  motor,       // only when the circuit is a motor circuit
  geen_motor,  // only when it is not
  eenaderig,   // only for a single-core cable
};

struct ZieOokRegel {
  const char* link;
  const char* plaatjes = nullptr;  // nullptr: the topic's pictures (HelpOnderwerp); "": none
  Geldt geldt = Geldt::altijd;
  bool alleen_nl = false;  // Dutch only; in the other languages the later topics move up one place
  // This routine's own captions; where they are missing the topic's captions (HelpOnderwerp) apply.
  const char* nl = nullptr;
  const char* en = nullptr;
  const char* de = nullptr;
};

struct HelpVerwijzing {
  const char* routine;  // the routine's name, as other code and the form tables call it
  const char* tag;      // "" writes no tag
  const char* plaatjes;
  std::vector<ZieOokRegel> zie_ook = {};
  // A routine that builds on another runs that one first and then writes its own tag and pictures;
  // its related topics are the other routine's.
  const char* basis = nullptr;
};

// A related topic's captions and pictures, wherever a routine gives none of its own.
struct HelpOnderwerp {
  const char* link;
  const char* nl;
  const char* en;
  const char* de;
  const char* plaatjes = "";
};

struct HelpBijControl {
  const char* control;  // objectName; "Form" for the form itself
  const char* routine;
  const char* tag = nullptr;       // the control's own tag, written after the routine
  const char* plaatjes = nullptr;  // the control's own item pictures, written after the routine
  int keuze = 0;                   // the selector of a routine that takes one
};

struct HelpFormulier {
  const char* formulier;  // the form's class and object name
  std::vector<HelpBijControl> controls;
};

// The rows of `delen` one after another: where tables share a run of rows, it is written once.
template <class Rij>
std::vector<Rij> samen(std::initializer_list<std::vector<Rij>> delen) {
  std::vector<Rij> alle;
  for (const std::vector<Rij>& deel : delen) alle.insert(alle.end(), deel.begin(), deel.end());
  return alle;
}

const std::vector<HelpVerwijzing>& helpverwijzingen_beveiliging();
const std::vector<HelpVerwijzing>& helpverwijzingen_kabel();
const std::vector<HelpVerwijzing>& helpverwijzingen_voeding();
const std::vector<HelpVerwijzing>& helpverwijzingen_belasting();
const std::vector<HelpVerwijzing>& helpverwijzingen_legging();
const std::vector<HelpVerwijzing>& helpverwijzingen_gereedschap();
const std::vector<HelpOnderwerp>& helponderwerpen_algemeen();
const std::vector<HelpOnderwerp>& helponderwerpen_velden();
const std::vector<HelpFormulier>& helpformulieren_hoofdvensters();
const std::vector<HelpFormulier>& helpformulieren_dialogen();
// Controls that stand on the calculation form and again on a dialog: the converter's fields, and the
// laying fields that the second route repeats.
const std::vector<HelpBijControl>& helpcontrols_omrekentool();
const std::vector<HelpBijControl>& helpcontrols_route();
