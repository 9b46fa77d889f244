#include <atomic>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"
#include "journeys/journey_test.h"

namespace {

using namespace std::chrono_literals;

/// The game at the end of one frame.
struct Moment {
  platform::PreferenceMap prefs;
  Holdings holdings;
};

/// A child process plays and is killed. A run repeats exactly, so this process then plays the same frames on
/// the same data to learn what the child had.
class Kill : public JourneyTest, public testing::WithParamInterface<int> {
 protected:
  Kill() : JourneyTest(GetParam()) {}
  ~Kill() override { munmap(progress, sizeof *progress); }

  /// Calls `onFrame` after each frame of the game scene, for as long as it answers true.
  void PlayWhile(const std::function<bool()>& onFrame) {
    Launch();
    bool goOn = true;
    engine::Engine::Current().frameEnded.Add(engine::Owner::Nobody(), [&] { goOn = goOn && onFrame(); });
    while (goOn) PlayCarelessly(2);
    Quit();
  }

  [[noreturn]] void BeTheChild() noexcept {
    alarm(kOrphanSeconds);
    PlayWhile([this] {
      if (!std::exchange(listening, true)) {
        ActionManager::OnMoneyCurrencyChanged.Add(
            engine::Owner::Nobody(), [this, had = std::make_shared<int>()] {
              if (std::exchange(*had, PrefManager::GetMoney()) > PrefManager::GetMoney())
                ++progress->payments;
            });
      }
      return ++progress->frames > 0;
    });
    std::abort();
  }

  /// Half of the kills are aimed at the moment between a payment and the end of its frame.
  void PlayAndBeKilled() {
    const int frames = random.Range(1, ShortOrSoak(400, 1500));
    const int patience = random.Value() < 0.5f ? 300 : 0;
    const std::chrono::microseconds delay(random.Range(0, 1500));
    progress->frames = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) BeTheChild();

    int status = 0;
    const auto await = [&](auto condition) {
      while (!condition() && waitpid(child, &status, WNOHANG) == 0) std::this_thread::sleep_for(50us);
      return condition();
    };
    ASSERT_TRUE(await([&] { return progress->frames >= frames; })) << "It ended by itself: " << status;
    const int payments = progress->payments;
    ASSERT_TRUE(
        await([&] { return progress->payments > payments || progress->frames >= frames + patience; }));
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  }

  /// The child's last finished frame, and the one that it was in.
  std::pair<Moment, Moment> Replay() {
    std::vector<Moment> moments;
    int frames = 0;
    PlayWhile([&] {
      if (++frames >= progress->frames) moments.push_back({Prefs().All(), Holdings::Now()});
      return moments.size() < 2;
    });
    return {moments[0], moments[1]};
  }

 private:
  static constexpr unsigned kOrphanSeconds = 600;

  struct Progress {
    std::atomic<int> frames;
    std::atomic<int> payments;
  };

  Progress* progress =
      new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Progress{};
  bool listening = false;
};

TEST_P(Kill, LosesNothingOfTheLastFinishedFrame) {
  Become(GetParam() % 2 == 0 ? Career::Advanced : Career::Fresh);
  for (int round = 0; round < ShortOrSoak(2, 10) && !HasFailure(); ++round) {
    const playtest::TemporaryFolder before, killed;
    std::filesystem::copy(DataFolder(), before.Path());
    ASSERT_NO_FATAL_FAILURE(PlayAndBeKilled());
    std::filesystem::copy(DataFolder(), killed.Path());
    RestoreFrom(before.Path());
    const auto [finished, next] = Replay();

    RestoreFrom(killed.Path());
    platform::PreferenceMap stored;
    setup.prepareServices = [&](platform::Services& services) { stored = services.preferences.All(); };
    Launch();
    setup.prepareServices = {};
    Wait(0.5);
    EXPECT_FALSE(log.Contains("set aside"));

    // The records are written before the preferences, so they may be a frame ahead, and never behind.
    const Moment& kept = stored == finished.prefs ? finished : next;
    ASSERT_EQ(stored, kept.prefs);
    const Holdings now = Holdings::Now();
    for (const auto part :
         {&Holdings::level, &Holdings::money, &Holdings::gems, &Holdings::tickets, &Holdings::bricks,
          &Holdings::trainWorth, &Holdings::cardLevels, &Holdings::roomItems, &Holdings::goalsClaimed}) {
      ASSERT_GE(now.*part, kept.holdings.*part)
          << testing::PrintToString(now) << " after " << testing::PrintToString(kept.holdings);
    }
    EXPECT_GT(now.trainWorth, PrefManager::GetIncrementButtonLevel(IncrementButtonType::AddWagon) -
                                  EnumUtils::GetDefaultPrefValue(IncrementButtonType::AddWagon));
    Quit();
    MoveClock(7h);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Kill, testing::Range(0, ShortOrSoak(2, 20)));

}  // namespace
