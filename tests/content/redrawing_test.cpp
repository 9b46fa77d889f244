#include "engine/core/global.h"
#include "engine/render/changed_rows.h"
#include "foundation/state/action_manager.h"
#include "support/train_test.h"

namespace {

class RedrawingTest : public TrainTest {
 protected:
  void ExpectTheSameAsAWholeRedraw() {
    const platform::Picture patched = Shot();
    engine::Global<engine::render::ChangedRows>().Forget();
    const platform::Picture whole = Shot();
    int differing = 0;
    for (int y = 0; y < screen.info.height; ++y) {
      for (int x = 0; x < screen.info.width; ++x) differing += patched.At(x, y) != whole.At(x, y);
    }
    EXPECT_EQ(differing, 0) << "after " << Elapsed() << " s";
  }
};

TEST_F(RedrawingTest, RowsThatAreLeftAloneKeepNoTraceOfTrainsDebrisEffectsOrShadows) {
  setup.options.screen.size = {270, 585};
  setup.prefs["Level"] = 25;
  SaveTrain({2, 1, 0});
  StartRun();
  Wait(3);
  ActionManager::OnRWOfferActivated(OfferType::Airstrike);
  for (int look = 0; look < 12; ++look) {
    ExpectTheSameAsAWholeRedraw();
    Wait(0.5);
  }
}

}  // namespace
