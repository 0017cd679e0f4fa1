#include "common/bezig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "test_platform.h"

using namespace std::chrono_literals;

namespace {
struct VrijNaTest : ::testing::Test {
  void TearDown() override { bezig_vlag.vrijgeven(); }
};
}  // namespace

TEST_F(VrijNaTest, WaiterOnAnotherThreadGetsTheLockOnlyAfterRelease) {
  std::atomic<bool> genomen{false};
  std::thread wachter;
  {
    BezigSlot slot;
    wachter = std::thread([&] {
      wacht_op_vrijgave();
      genomen = true;
      zet_vrijgave();
    });
    std::this_thread::sleep_for(60ms);
    EXPECT_FALSE(genomen);
  }
  wachter.join();
  EXPECT_TRUE(genomen);
  EXPECT_FALSE(bezig_vlag.bezet());
  // The pool thread's wait touched neither the cursor nor the event pump; only this thread's take did.
  EXPECT_EQ(test_platform().pompen, 0);
  EXPECT_EQ(test_platform().cursorwissels, 1);
}

TEST_F(VrijNaTest, UserInterfaceThreadKeepsPumpingWhileABackupHoldsTheLock) {
  ASSERT_TRUE(bezig_vlag.probeer_nemen());
  std::thread backup([] {
    std::this_thread::sleep_for(50ms);
    zet_vrijgave();
  });
  wacht_op_vrijgave();
  backup.join();
  EXPECT_TRUE(bezig_vlag.bezet());
  EXPECT_GT(test_platform().pompen, 0);
  EXPECT_TRUE(test_platform().wachtcursor);  // the caller restores it
}

TEST_F(VrijNaTest, NoTwoHoldersAtOnceUnderContention) {
  std::atomic<int> binnen{0};
  std::atomic<int> hoogste{0};
  int teller = 0;  // guarded by the lock alone
  std::vector<std::thread> draden;
  for (int d = 0; d < 4; ++d)
    draden.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        BezigSlot slot;
        const int nu = ++binnen;
        if (nu > hoogste) hoogste = nu;
        ++teller;
        std::this_thread::sleep_for(50us);  // long enough for the others to try meanwhile
        --binnen;
      }
    });
  for (auto& d : draden) d.join();
  EXPECT_EQ(hoogste, 1);
  EXPECT_EQ(teller, 100);
  EXPECT_FALSE(bezig_vlag.bezet());
}

TEST_F(VrijNaTest, ScopeReleasesOnEveryWayOutAndOnlyOnce) {
  try {
    BezigSlot slot;
    throw std::runtime_error("schrijffout");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(bezig_vlag.bezet());

  {
    BezigSlot slot;
    slot.vrijgeven();
    // Someone else takes it after the early release; leaving the scope must not free their lock.
    EXPECT_TRUE(bezig_vlag.probeer_nemen());
  }
  EXPECT_TRUE(bezig_vlag.bezet());
  EXPECT_FALSE(bezig_vlag.probeer_nemen());
}
