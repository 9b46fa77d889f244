#pragma once

#include <string>
#include <string_view>

#include "foundation/analytics/fb_init.h"
#include "foundation/state/pref_manager.h"

/// Sends an analytics event with the stored level.
inline void ReportEvent(std::string_view name, FB_Init::Parameters parameters = {}) {
  FB_Init::Instance().CustomEvent(name, PrefManager::GetLevel(), parameters);
}

/// Sends the event of a press on that interface button.
inline void ReportButton(std::string_view button) { ReportEvent("ui_btn_" + std::string(button)); }
