/*
 * Runs an offer's cooldown as a linear fill tween from 1 to 0, whose completion hides the ring and
 * reports the offer as completed.
 */
#include "panels/offers/drop_item_timer.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "foundation/framework/sprite_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"

void DropItemTimer::StartTimer(OfferType offer) {
  const auto remoteData = RemoteManager::Instance().GetOfferRemoteData(offer);
  if (!remoteData) return ActionManager::OnRWOfferCompleted(offer);

  // This has to come before the ring is set up: completing the earlier tween runs its callback,
  // which hides the background and reports the earlier offer. Done later, it would hide the new
  // ring.
  engine::tween::Complete(HashCode());
  const DropItemTimerSprite sprites = ActionManager::SpriteManager()->GetDropItemTimerSpriteData(offer);
  timerBG->Object().SetActive(true);
  timerBG->sprite = sprites.fillImageBGSprite;
  timerFillImage->sprite = sprites.fillImageSprite;
  engine::tween::FillAmount(timerFillImage, 0, static_cast<float>(remoteData->offerCooldown))
      .From(1.f)
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete(this, [this, offer] {
        timerBG->Object().SetActive(false);
        ActionManager::OnRWOfferCompleted(offer);
      });
}
