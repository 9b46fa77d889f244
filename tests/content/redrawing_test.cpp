/*
 * Compares frames drawn with the help of kept pictures to frames drawn afresh, pixel by pixel,
 * while a run with an air strike goes on. The first test compares repeatedly, the second once
 * after a long row of patched frames.
 */
#include "engine/render/passes.h"
#include "foundation/state/action_manager.h"
#include "support/train_test.h"

namespace {

class RedrawingTest : public TrainTest {
 protected:
  void StartSmallRun() {
    setup.options.screen.size = {270, 585};
    setup.prefs["Level"] = 25;
    SaveTrain({2, 1, 0});
    StartRun();
  }

  // No game time passes between the two shots, so a difference can come only from the drawing.
  // Afterwards the kept pictures are fresh ones.
  void ExpectTheSameAsAWholeRedraw() {
    const platform::Picture patched = Shot();
    engine::render::ForgetKeptPictures();
    const platform::Picture whole = Shot();
    int differing = 0;
    for (int y = 0; y < screen.info.height; ++y) {
      for (int x = 0; x < screen.info.width; ++x) differing += patched.At(x, y) != whole.At(x, y);
    }
    EXPECT_EQ(differing, 0) << "after " << Elapsed() << " s";
  }
};

TEST_F(RedrawingTest, RowsThatAreLeftAloneKeepNoTraceOfTrainsDebrisEffectsOrShadows) {
  StartSmallRun();
  Wait(3);
  ActionManager::OnRWOfferActivated(OfferType::Airstrike);
  for (int look = 0; look < 12; ++look) {
    ExpectTheSameAsAWholeRedraw();
    Wait(0.5);
  }
}

TEST_F(RedrawingTest, ShadowsOfWhatRestsAndOfWhatMovesAreThoseOfAWholeRedraw) {
  StartSmallRun();
  Wait(3);
  // Long enough for the town to count as resting, while the train, guns and debris move on.
  constexpr int kFrames = 45;
  // Comparing in here would discard the kept pictures and hide errors that build up from frame to
  // frame. The strike comes at frame 22.
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == kFrames / 2) ActionManager::OnRWOfferActivated(OfferType::Airstrike);
    Shot();
    Wait(1.0 / 60);
  }
  ExpectTheSameAsAWholeRedraw();
}

}  // namespace
