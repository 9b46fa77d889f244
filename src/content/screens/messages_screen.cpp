/*
 * Builds what a scene uses to tell the player something: a toast, a speech balloon and a saving
 * notice. Each gets a layer of its own, and the nodes made for it are handed to the component that
 * drives them, with the changing texts left empty. AddMessages puts up all three, while ToastLine
 * and AddSavingNotice can also be called alone.
 */
#include "content/screens/messages_screen.h"

#include "content/scenes/layout.h"
#include "panels/hud/speech_balloon.h"
#include "panels/uikit/saving_notice.h"
#include "panels/uikit/toast_message.h"

namespace content {
namespace {

void AddToast(SceneObject& layer) {
  auto& toast = layer.AddComponent<ToastMessage>();
  // The component sits on the layer, which stays active, because the plate that ToastLine gives it
  // starts switched off.
  toast.toastMessageText = ToastLine(layer, 0);
  // The label's parent is the plate, so the component can show or hide plate and text together.
  toast.toastMessageGO = toast.toastMessageText->Transform().Parent()->Object();
}

void AddSpeechBalloon(SceneObject& layer) {
  constexpr Vec2 kSize{580, 250};
  constexpr float kTailAt = 0.22f;  // Of the width.
  constexpr float kLift = 0.4f;     // Of the height: the tail ends on the upper half of a card.

  SceneObject& root = Node(layer, "SpeechBalloon", {{}, kSize});
  SceneObject& background = Picture(root, "Background", sprites::Balloon()).Object();
  Picture(background, "Tail", sprites::BalloonTail(), {{0, -8}, {64, 48}, {kTailAt, 0}});

  auto& balloon = root.AddComponent<SpeechBalloon>();
  balloon.balloonBG = background.RectTransform();
  balloon.titleTMP = Label(root, "Title", "", 44, {{0, -56}, {kSize.x - 60, 64}, anchor::kTop});
  balloon.titleTMP->color = palette::kYellow;
  balloon.descriptionTMP =
      Caption(root, "Description", "", 36, {{0, 92}, {kSize.x - 60, 132}, anchor::kBottom});
  // A negative y puts the pivot below the balloon: 0.4 of 250 is 100 units under its bottom edge.
  // The right pivot mirrors the left one, at 0.78 of the width against 0.22.
  balloon.balloonLeftPivot = {kTailAt, -kLift};
  balloon.balloonRightPivot = {1 - kTailAt, -kLift};
}

}  // namespace

engine::Text& ToastLine(SceneObject& layer, float height) {
  SceneObject& plate =
      Picture(layer, "Toast", sprites::Pill(), {{0, height}, {860, 110}}, palette::kNight).Object();
  // Whoever uses the returned text has to activate its parent to make it visible.
  plate.SetActive(false);
  return Label(plate, "Message", "", 46, {{}, {780, 90}});
}

void AddMessages(Stage& stage) {
  AddSpeechBalloon(Layer(stage.canvas, "Balloons", layout::kBalloon));
  AddToast(Layer(stage.canvas, "Toasts", layout::kToast));
  AddSavingNotice(stage.canvas);
}

void AddSavingNotice(SceneObject& canvas) {
  constexpr float kLine = 52;
  SceneObject& area = SafeArea(Layer(canvas, "SavingNotices", layout::kSavingNotice));
  const Vec2 size = layout::kSavingNoticePlace.size;
  SceneObject& plate =
      Picture(area, "SavingNotice", sprites::Pill(), layout::kSavingNoticePlace, palette::kNight).Object();
  // Held by the area around the plate, so that hiding the plate does not switch the component off
  // as well.
  auto& notice = area.AddComponent<SavingNotice>();
  notice.plate = plate;
  // The two lines are 52 high and centred at 26 and -26, so they meet in the middle without
  // overlapping.
  Label(plate, "Headline", SavingNotice::kHeadline, 38, {{0, kLine / 2}, {size.x - 80, kLine}});
  notice.reasonText = Label(plate, "Reason", "", 42, {{0, -kLine / 2}, {size.x - 80, kLine}});
}

}  // namespace content
