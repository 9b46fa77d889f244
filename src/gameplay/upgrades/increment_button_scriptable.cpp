#include "gameplay/upgrades/increment_button_scriptable.h"

#include <algorithm>
#include <limits>

#include "foundation/state/helper_ext.h"
#include "foundation/state/pref_manager.h"

int IncrementButtonScriptable::GetPrice(float priceMult) const {
  const float value =
      HelperExt::GetCalculatedLevelValue(experienceTargetCurve, PrefManager::GetIncrementButtonLevel(buttonType),
                                         levelBorder, targetValueBorder, static_cast<float>(roundValue));
  const double price = std::ceil(value * priceMult);
  return price > 0 ? static_cast<int>(std::min<double>(price, std::numeric_limits<int>::max())) : 0;
}
