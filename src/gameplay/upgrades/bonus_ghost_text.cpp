#include "gameplay/upgrades/bonus_ghost_text.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/state/action_manager.h"
#include "gameplay/upgrades/increment_button.h"

namespace tween = engine::tween;

namespace {

constexpr float kRise = 0.75f;
constexpr float kRiseSeconds = 1;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BonusGhostText::OnCreate() {
  ghostText = Object().GetComponent<engine::Text>();
  ghostText->text.clear();
  ActionManager::BonusIncrementProcess.Add(this, &BonusGhostText::OnBonusIncrementProcess);
}

void BonusGhostText::OnBonusIncrementProcess(IncrementButtonType type) {
  if (type != IncrementButtonType::AddWagon && type != IncrementButtonType::Merge) return;
  const std::string word = type == IncrementButtonType::AddWagon ? "EXTRA WAGON" : "EXTRA LEVEL";
  tween::Complete(ghostText->HashCode());
  Transform().SetPosition(ActionManager::GetIncrementButton(type)->Transform().Position());
  ghostText->text = BroventGames::StringExt::FormatWith(textPrefix, word);
  ghostText->color.a = 1;
  tween::MoveY(Transform(), kRise, kRiseSeconds)
      .Relative()
      .Ease(engine::Ease::OutBack)
      .Id(ghostText->HashCode())
      .OnComplete({this, &BonusGhostText::FadeOut});
}

void BonusGhostText::FadeOut() {
  tween::Fade(ghostText, 0, kFadeSeconds)
      .Delay(kHoldSeconds)
      .Ease(engine::Ease::Linear)
      .Id(ghostText->HashCode())
      .OnComplete(this, [this] {
        ghostText->text.clear();
        ghostText->color.a = 1;
      });
}
