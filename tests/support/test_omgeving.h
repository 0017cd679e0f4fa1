#pragma once
// Installs the scripted presenter and the test platform, points the settings at a private folder and
// resets both before every test.
#include <gtest/gtest.h>

#include "scripted_presenter.h"
#include "test_platform.h"

class TestOmgeving : public ::testing::Environment {
 public:
  void SetUp() override;
};

class ResetPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override;
};

// Shared by both test mains.
void installeer_testomgeving();

// The folder of the data files in the source tree.
QString test_data_map();
