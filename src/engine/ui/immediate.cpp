/*
 * Runs Dear ImGui in a pass of its own. RunPass resets the pass state and calls the handlers; the
 * first window or widget among them makes the context if need be and begins a library frame, which
 * RunPass ends with Render. Draw and Covers then answer from what that pass left: the draw data
 * and the window rectangles.
 */
#include "engine/ui/immediate.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/immediate_painter.h"

namespace engine::immediate {
namespace {

/// The library refuses a frame of no length.
constexpr float kShortestFrame = 1e-4f;

// Its own inverse: at height 1000, y 100 becomes 900, and 900 becomes 100 again.
Vec2 FromTop(Vec2 pixel) { return {pixel.x, CurrentScreen().height - pixel.y}; }

/// The library's context, made when the first window or widget is asked for.
class Library {
 public:
  std::map<int, Rect> placed;  ///< Where each window was last said to be.

  Library() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // A library frame needs a built font atlas, and passes also run without a display, where no
    // painter is made.
    io.Fonts->Build();
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { ImGui::DestroyContext(context); }

  void BeginFrame() {
    const ScreenInfo screen = CurrentScreen();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(screen.width, screen.height);
    io.DeltaTime = std::max(static_cast<float>(time::RealFrameDelta()), kShortestFrame);
    const auto touches = input::detail::OverlayTouches();
    const Vec2 pointer = FromTop(touches.empty() ? input::PointerPosition() : touches[0].position);
    io.MousePos = {pointer.x, pointer.y};
    // A lifted touch still gives its position, so the button goes up where the finger was and a
    // widget there can click.
    io.MouseDown[ImGuiMouseButton_Left] = !touches.empty() && !touches[0].IsLifted();
    io.MouseWheel = input::WheelNotches();
    ImGui::NewFrame();
  }

  void Draw() {
    if (!painter) painter.emplace(*ImGui::GetIO().Fonts);
    painter->Draw(*ImGui::GetDrawData());
  }

 private:
  ImGuiContext* context;
  std::optional<Painter> painter;
};

struct PassState {
  Action<> pass;
  std::vector<Rect> windows;
  bool running = false;
  bool showsSomething = false;
};

Library& EnterFrame() {
  PassState& state = Global<PassState>();
  if (!state.running) throw std::logic_error("Immediate-mode calls belong in the immediate-mode pass");
  Library& library = Global<Library>();
  if (!std::exchange(state.showsSomething, true)) library.BeginFrame();
  return library;
}

}  // namespace

Action<>& Pass() { return Global<PassState>().pass; }

// The caller has to pass back the last answer to let the pointer move the window. After a move
// from x 10 to 30, passing 30 leaves it there, while passing 10 puts it back.
Rect Window(int id, Rect rect, const std::string& title, const std::function<void()>& content) {
  Library& library = EnterFrame();
  // Placing it in every pass would undo what the pointer does.
  if (library.placed[id] != rect) {
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
  }
  constexpr auto kFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;
  // The library takes the id from the hashes onwards, so the title may change without making a new
  // window.
  ImGui::Begin(fmt::format("{}###{}", title, id).c_str(), nullptr, kFlags);
  Guarded("immediate-mode window", content);
  const ImVec2 corner = ImGui::GetWindowPos();
  ImGui::End();
  const Rect place{corner.x, corner.y, rect.width, rect.height};
  Global<PassState>().windows.push_back(place);
  return library.placed[id] = place;
}

void Label(const std::string& text) {
  EnterFrame();
  ImGui::TextUnformatted(text.c_str());
}

// The library also takes the text as the button's id, so buttons in one window need different
// texts.
bool Button(const std::string& text) {
  EnterFrame();
  return ImGui::Button(text.c_str());
}

void detail::RunPass() {
  PassState& state = Global<PassState>();
  state.showsSomething = false;
  state.windows.clear();
  state.running = true;
  state.pass();
  state.running = false;
  if (state.showsSomething) ImGui::Render();
}

bool detail::Covers(Vec2 pixel) {
  return std::ranges::any_of(Global<PassState>().windows,
                             [&](const Rect& window) { return window.Contains(FromTop(pixel)); });
}

void detail::Draw() {
  // Without this test, a pass that showed nothing would still make the library here.
  if (Global<PassState>().showsSomething) Global<Library>().Draw();
}

}  // namespace engine::immediate
