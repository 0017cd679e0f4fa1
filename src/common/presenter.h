#pragma once
// The seam between the core and the user: every dialog the core opens goes through the installed
// presenter. The program installs the Qt one; tests install a scripted one. The core decides what
// a dialog shows and what its answer means; a presenter only shows the window and reports back.
#include <QString>

#include "melding.h"

class QDate;
struct WaardeopvragenVenster;
struct LijstVenster;
struct SplashVenster;
struct NotitieVenster;

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows a message whose texts and captions are already resolved for the language `taal`
  // (captions translated, language corrected). Returns 1, 7 or 2.
  virtual int melding(const MeldingArgs& args, int taal) = 0;

  // The message as its caller gave it (`gegeven`) and as resolved (`klaar`). toon_melding calls
  // this; a presenter that records messages keeps both.
  virtual int melding_tonen(const MeldingArgs& gegeven, const MeldingArgs& klaar, int taal) {
    (void)gegeven;
    return melding(klaar, taal);
  }

  // The platform's plain message box with one OK button (internal consistency reports).
  virtual void eenvoudige_melding(const QString& tekst) = 0;

  // The value-query window, prepared by opvragen_waarde: shows it modally, writes the combo boxes'
  // texts and item indices back into `venster` and returns true for OK.
  virtual bool waarde_opvragen(WaardeopvragenVenster& venster) {
    (void)venster;
    return false;
  }

  // The selection list window, prepared by toon_lijst: shows it modally and leaves the chosen
  // entry in venster.ListBox1.itemindex (-1 = cancelled). Returns the modal result (1 or 2).
  virtual int lijst_tonen(LijstVenster& venster) {
    (void)venster;
    return 2;
  }

  // The progress window: created by tonen, repainted by bijwerken, freed by sluiten.
  virtual void voortgang_tonen(const SplashVenster& venster) { (void)venster; }
  virtual void voortgang_bijwerken(const SplashVenster& venster) { (void)venster; }
  virtual void voortgang_sluiten() {}
  // Closes it after ms milliseconds without holding the program up; it stays on its last step meanwhile.
  virtual void voortgang_sluiten_na(int ms) {
    (void)ms;
    voortgang_sluiten();
  }

  // The picture viewer, modeless. The file exists.
  virtual void plaatje_tonen(const QString& titel, const QString& bestand, bool half_scherm) {
    (void)titel, (void)bestand, (void)half_scherm;
  }

  // The date picker, modal, starting at `datum`; true when the user took a date over.
  virtual bool datum_kiezen(QDate& datum) {
    (void)datum;
    return false;
  }

  // Shows notes pad 1 or 2 as `venster` describes; the text is notitieblok(pad).
  virtual void notitieblok_tonen(int pad, const NotitieVenster& venster) { (void)pad, (void)venster; }

  // The printer-logo form, modal; it stores its settings itself.
  virtual void printerlogo_bewerken(bool liggend) { (void)liggend; }

  // The print dialog: the user chooses the printer of the next printouts. False = cancelled.
  virtual bool printer_kiezen() { return false; }

  // The help viewer on help tag `tag` (F1), with the pictures and related topics of the help context.
  virtual void toon_help(const QString& tag) { (void)tag; }
};

// The installed presenter; never null once the program or a test has started.
Presenter& presenter();
void installeer_presenter(Presenter* p);

// Keeps what runs while it lives from telling the user anything: each message is answered unseen, by
// its first button or by its default one (the button with the focus, or the one before it where that is
// "don't show again"), and pictures, notes and plain message boxes stay unseen. A question for a value or a list entry and the progress window go to the
// presenter installed before it, which it puts back when it ends.
class StilleMeldingen final : public Presenter {
 public:
  enum Antwoord { eerste_knop, standaardknop };
  explicit StilleMeldingen(Antwoord antwoord = eerste_knop) : vorig_(presenter()), antwoord_(antwoord) {
    installeer_presenter(this);
  }
  ~StilleMeldingen() override { installeer_presenter(&vorig_); }
  StilleMeldingen(const StilleMeldingen&) = delete;
  StilleMeldingen& operator=(const StilleMeldingen&) = delete;

  int melding(const MeldingArgs& args, int) override {
    if (antwoord_ == eerste_knop) return melding_knop1;
    int knop = args.focus == 2 || args.focus == 3 ? args.focus : 1;
    // "Don't show again" is the button before it and a promise to remember; an answer nobody saw makes
    // no promise.
    if (knop > 1 && vertaal_knoptekst(args.knop[0][knop - 1], false) ==
                        vertaal_knoptekst(QStringLiteral("niet meer tonen"), false))
      --knop;
    return knop == 2 ? melding_knop2 : knop == 3 ? melding_knop3 : melding_knop1;
  }
  void eenvoudige_melding(const QString&) override {}
  bool waarde_opvragen(WaardeopvragenVenster& v) override { return vorig_.waarde_opvragen(v); }
  int lijst_tonen(LijstVenster& v) override { return vorig_.lijst_tonen(v); }
  void voortgang_tonen(const SplashVenster& v) override { vorig_.voortgang_tonen(v); }
  void voortgang_bijwerken(const SplashVenster& v) override { vorig_.voortgang_bijwerken(v); }
  void voortgang_sluiten() override { vorig_.voortgang_sluiten(); }

 private:
  Presenter& vorig_;
  Antwoord antwoord_;
};
