#pragma once
// A fixture that puts the flags, records, help context and size tables the follow-ups read in a known
// state.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "model/lijst1.h"
#include "model/lijst2.h"

class VervolgvragenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Shorthands for the recorded messages.
QString regel(int melding, int r);
int aantal_meldingen();
