/*
 * Works out an upgrade's price from its stored level. A curve value of 50 with a factor of 1.25
 * gives 62.5, so 63; the result is never negative.
 */
#include "gameplay/upgrades/increment_button_scriptable.h"

#include <algorithm>

#include "foundation/state/helper_ext.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"

int IncrementButtonScriptable::GetPrice(float priceMult) const {
  const float value = HelperExt::GetCalculatedLevelValue(
      experienceTargetCurve, PrefManager::GetIncrementButtonLevel(buttonType), levelBorder, targetValueBorder,
      static_cast<float>(roundValue));
  return std::max(SaturatingInt(std::ceil(value * priceMult)), 0);
}
