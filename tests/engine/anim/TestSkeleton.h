#pragma once

// A small skeleton shared by the anim tests: a root, an arm turned 90 degrees 100 units to the
// right, a hand 50 units along the arm; a body slot and a hand slot; a second skin; animations with
// events placed between frame boundaries of 1/60 s.
inline constexpr const char* kTestSkeletonJson = R"({
  "name": "tester",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "hand", "color": [1, 0.5, 0.5], "attachment": "fist"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"sprite": "body", "width": 40, "height": 20}},
      "hand": {"fist": {"sprite": "fist"}, "open": {"sprite": "palm"}}
    },
    "2": {"body": {"body": {"sprite": "body2"}}}
  },
  "animations": {
    "attack": {
      "duration": 1.0,
      "timelines": [
        {"type": "rotate", "bone": "arm", "keys": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
        {"type": "event", "keys": [{"time": 0.26, "name": "Attack", "int": 7}, {"time": 0.76, "name": "Attack"}]},
        {"type": "translate", "bone": "hand", "keys": [{"time": 0, "x": 0, "y": 0, "stepped": true},
                                                      {"time": 0.5, "x": 10, "y": 0}]},
        {"type": "event", "keys": [{"time": 0.51, "name": "Hit", "string": "spark"}]}
      ]
    },
    "walk": {
      "duration": 0.5,
      "timelines": [
        {"type": "event", "keys": [{"time": 0.1, "name": "a"}, {"time": 0.4, "name": "b"}]},
        {"type": "color", "slot": "body", "keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.5, "color": [0, 0, 0, 0]}]}
      ]
    },
    "die": {"duration": 0.3, "timelines": []}
  }
})";
