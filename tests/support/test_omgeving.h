#pragma once
// Installs the scripted presenter and the test platform, points the settings at a private folder and
// puts the shared global state back before every test (schone_toestand.h).
#include <gtest/gtest.h>

#include "scripted_presenter.h"
#include "test_platform.h"

class TestOmgeving : public ::testing::Environment {
 public:
  void SetUp() override;
  // Writes and lets go of the settings before their folder is removed: left to the end of the process,
  // the settings would make the folder again after its removal.
  void TearDown() override;
};

// Shared by both test mains. Ends the program with a message when the data folder cannot be found.
void installeer_testomgeving();

// The source tree (AMPORA_SOURCE_DIR, else the tree the tests were built from).
QString test_bron_map();
// The data folder (AMPORA_DATA_DIR, else the source tree's data/).
QString test_data_map();
