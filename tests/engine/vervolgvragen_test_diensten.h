#pragma once
// Test doubles of the routines the follow-up queries call that other parts of the program own and that
// are not in the tree yet (help, soil wizards, location caption, screen-list code), with what they saw,
// and a fixture that puts the flags, records and size tables the follow-ups read in a known state.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "model/lijst1.h"
#include "model/lijst2.h"

struct VervolgDiensten {
  QStringList helpcontexten;  // help context setters called, in order
  int help_geopend = 0;       // check_helptoets with F1
  // Soil wizards: calls and what they answer; a confirmed wizard writes `grondweerstand_na` into the cable.
  int legwijzewizard_aanroepen = 0, grondwaterwizard_aanroepen = 0;
  bool legwijzewizard_alleen_grond = false, legwijzewizard_tips = false;
  int legwijzewizard_links = 0;
  bool wizard_bevestigd = true;
  double grondweerstand_na = 0.0;
};
VervolgDiensten& vervolg_diensten();

class VervolgvragenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Shorthands for the recorded messages.
QString regel(int melding, int r);
int aantal_meldingen();
