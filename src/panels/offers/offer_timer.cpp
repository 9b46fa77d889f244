/*
 * Adds a flag to the base countdown and derives the canvas group's alpha from it.
 */
#include "panels/offers/offer_timer.h"

#include "engine/ui/canvas_group.h"

void OfferTimer::StartTimer(int cooldown, bool independentUpdate) {
  counting = true;
  ShowWhileCounting();
  UITimer::StartTimer(cooldown, independentUpdate);
}

void OfferTimer::TimerCompleted() {
  // Cleared before the base call, so a countdown started during that call keeps its own flag and
  // stays visible.
  counting = false;
  UITimer::TimerCompleted();
  ShowWhileCounting();
}

void OfferTimer::ShowWhileCounting() {
  if (timerCanvasGroup) timerCanvasGroup->alpha = counting ? 1 : 0;
}
