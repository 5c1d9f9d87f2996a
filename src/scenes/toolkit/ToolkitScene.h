#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The toolkit's demo: one of each touch and effect helper, every listener writing a line
// "toolkit: ..." to the log, for a person at a window and for scripted input alike. Screen
// points below are for the 540x960 headless screen (origin bottom left).
//
// - "HoldPad" (100, 760): hold button; logs the press, every held frame and the release.
// - "DoubleTapPad" (270, 760): double-tap detector.
// - "FadeButton" (440, 788): fades the screen in and out; "LockButton" (440, 732) switches
//   the drag card's interactable state.
// - "WorldButton" (104, 597), a cube: its click restarts the spinner and raises the event
//   held by "DelayCall".
// - "DragCard" (270, 597): dragged under the pointer; "DragBall" (436, 597): a 3D drag whose
//   listener moves it.
// - "Spinner" (104, 413) slows to a stop; "Bob" bobs; "Turntable" and "Top" spin for ever.
// - Beads under "TweenQueue" pop in turn, for ever; "Bursts" puffs particles and a sprite
//   sheet every 3 s; the banner at the top scrolls once a second; the badge on the panel at
//   the bottom replays its animation every 5 s.
// - Two fingers anywhere pinch (the camera zooms); any press is a screen tap.
void BuildToolkitScene(engine::Scene& scene);

}  // namespace scenes
