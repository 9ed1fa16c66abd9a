#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "files/activity.h"

namespace skin {

// The suffix of an activity file's name; its MIME type is
// application/x-skin-effect-activity.
inline constexpr char kActivityFileSuffix[] = "skin-activity";

// Whether the path names an activity file: its name ends in
// ".skin-activity" in any case ("LAB.SKIN-ACTIVITY" too).
bool IsActivityFileName(const QString& path);

// Files above this size are refused unread: an activity of a dozen steps
// takes a few tens of kilobytes.
inline constexpr qint64 kLargestActivityFile = 256 * 1024;

// An activity read, or why it was refused: a message in the interface's
// language that names the file and, where one is at fault, the step and the
// field.
struct ActivityReading {
  std::optional<Activity> activity;
  QString problem;
};

// The file's contents: a UTF-8 JSON object
//   {"format": "skin-effect-activity", "version": 1,
//    "title": "…", "goal": "…", "steps": [step, …]}
// with 1 to kMostActivitySteps steps, each
//   {"text": "…",
//    "set": {"inputs": {"frequency": "50", …}, "geometry": 1,
//            "envelope": true, "legend": false, "section": "loss",
//            "frequency_window": true, "window": "tube", "frame": 12},
//    "lock": true, "observe": true,
//    "prediction": …, "right": "…", "wrong": "…",
//    "explanation": "…"}
// where everything but "text" and "explanation" may be left out; "right"
// and "wrong" (the feedback) come with a prediction and only with one.
// The inputs and the geometry are set as the step begins; the views at
// «Проверить»: "frequency_window" opens (true) or closes the frequency
// window, "window" opens the tube's, the winding's or the switch-on's
// ("tube", "winding", "switch_on"), and "frame" pauses the run of the inputs
// on screen at that frame. Until «Проверить» a step with a prediction hides
// every value that gives its answer (the results, the curves, the analysis
// windows' readouts and markers) and allows no run unless it asks the
// student to observe ("observe": true: Пуск runs, the curves show, the
// values stay hidden). "lock": true closes the inputs to the student and
// the answer is computed from the step's inputs; a step that does not lock
// them computes its answer from the inputs on screen when the student
// checks it. A prediction is one of
//   {"kind": "number", "quantity": quantity,
//    "relative_tolerance": 0.1, "absolute_tolerance": 0}
//   {"kind": "choice", "options": ["…", "…"], "larger": [quantity, quantity]}
//   {"kind": "choice", "options": ["…", …], "right_option": 2, "shown_by": quantity}
// and a quantity {"name": "field_flat", "position": 0.5, "frame": 6} names
// one of kQuantities' keys with exactly the arguments it takes ("position"
// 0 to 1, "frame" 0 or more, "depth" in skin depths, 0 or more; "bore" a/R,
// 0 to below 1; "layers" 1 or more; "thickness" in mm and "time" t/tau, above
// 0; "porosity" above 0, at most 1).
//
// Every text is plain text, shown as written: no markup is interpreted, and
// a line break ("\n") is a line break on the panel and on the sheets. The
// title is one line of at most 120 characters, an option at most 300 and any
// other text at most 4000; no control character but the line break and the
// tab.
//
// Everything is checked before anything uses it, as for parameter files: a
// regular file of at most kLargestActivityFile bytes, a JSON object of this
// shape with no unknown, missing or repeated key, input texts the fields
// could hold and that the model reads as the main window does (a radius, a
// frequency and omega mu sigma above 0), a frame within the run, and an
// answer that the model computes for every step's inputs.
ActivityReading ReadActivityFile(const QString& path);

// The same checks on bytes already read (a built-in activity); `name` is the
// file's name for the messages.
ActivityReading ParseActivity(const QByteArray& bytes, const QString& name);

inline constexpr int kMostActivitySteps = 50;

}  // namespace skin
