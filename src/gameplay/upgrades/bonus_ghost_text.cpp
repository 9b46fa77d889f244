/*
 * Shows a short text over an upgrade button when its press earned a bonus. The hub's event places
 * the text at the button, shifts it sideways into the parent's bounds and starts the rise; the end
 * of the rise starts the fade, which empties the text. Both tweens share the text's hash code as
 * their id.
 */
#include "gameplay/upgrades/bonus_ghost_text.h"

#include <algorithm>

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
constexpr float kEdgeMargin = 24;  ///< Between the words and the side of the screen.

}  // namespace

void BonusGhostText::OnCreate() {
  ghostText = Object().GetComponent<engine::Text>();
  ghostText->text.clear();
  ActionManager::BonusIncrementProcess.Add(this, &BonusGhostText::OnBonusIncrementProcess);
}

void BonusGhostText::OnBonusIncrementProcess(IncrementButtonType type) {
  if (type != IncrementButtonType::AddWagon && type != IncrementButtonType::Merge) return;
  const std::string word = type == IncrementButtonType::AddWagon ? "EXTRA WAGON" : "EXTRA LEVEL";
  // A rise still under way would go on writing the height, so it is finished before the new
  // position is set.
  tween::Complete(ghostText->HashCode());
  // The rise is relative, so this position is its starting point and must be set before the tween
  // is made.
  Transform().SetPosition(ActionManager::GetIncrementButton(type)->Transform().Position());
  KeepInsideParent();
  ghostText->text = BroventGames::StringExt::FormatWith(textPrefix, word);
  ghostText->color.a = 1;
  tween::MoveY(Transform(), kRise, kRiseSeconds)
      .Relative()
      .Ease(engine::Ease::OutBack)
      .Id(ghostText->HashCode())
      .OnComplete({this, &BonusGhostText::FadeOut});
}

void BonusGhostText::KeepInsideParent() {
  const auto parent = Transform().Parent();
  if (!parent || !parent->Object().HasRect()) return;
  const engine::Rect room = parent->Object().RectTransform().LocalRect();
  const engine::Rect own = RectTransform().LocalRect();
  engine::Vec3 at = Transform().LocalPosition();
  // A button at the row's end would push the words off the screen's edge.
  const float lowest = room.x + kEdgeMargin - own.x;
  // In a room from -540 to 540, words from -200 to 200 may sit between -316 and 316, so a button
  // at 400 puts them at 316. The inner max keeps the bounds in the order that clamp requires;
  // words too wide for the room keep their left margin.
  at.x = std::clamp(at.x, lowest, std::max(lowest, room.Max().x - kEdgeMargin - own.Max().x));
  Transform().SetLocalPosition(at);
}

void BonusGhostText::FadeOut() {
  tween::Fade(ghostText, 0, kFadeSeconds)
      .Delay(kHoldSeconds)
      .Ease(engine::Ease::Linear)
      .Id(ghostText->HashCode())
      .OnComplete(this, [this] {
        // Emptied before the alpha returns to 1, so the faded words do not show again.
        ghostText->text.clear();
        ghostText->color.a = 1;
      });
}
