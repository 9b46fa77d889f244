/*
 * Asks the saving service each frame for its problem and mirrors it in the notice's text and
 * visibility.
 */
#include "panels/uikit/saving_notice.h"

#include "engine/scene/scene_object.h"
#include "platform/services.h"

namespace {

const char* Reason(platform::SaveProblem problem) {
  switch (problem) {
    case platform::SaveProblem::DeviceFull:
      return "the device is full";
    case platform::SaveProblem::ReadOnly:
      return "the folder is read-only";
    case platform::SaveProblem::Other:
      break;
  }
  return "the folder cannot be written";
}

}  // namespace

void SavingNotice::OnFrame() {
  const auto problem = platform::Current().saving.Problem();
  // Set before the plate is shown, so that it doesn't appear with the reason of an earlier
  // problem.
  if (problem) reasonText->text = Reason(*problem);
  if (plate->ActiveSelf() != problem.has_value()) plate->SetActive(problem.has_value());
}
