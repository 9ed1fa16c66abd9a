// The picture's texts in an English window: the windows hand the drawing a
// text locale whose translation and decimal point these tests fake with a
// small table; the picture tests elsewhere keep the default, Russian with the
// decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/frequency_response.h"
#include "picture/frame_views.h"
#include "picture/frequency_plot.h"
#include "tests/picture/picture_test_support.h"
#include "tests/picture/recording_canvas.h"

namespace skin::test {
namespace {

// The English of the templates these tests meet; any other text is shown
// as marked, and so stays Russian where a translation were missing.
std::string English(const char* context, const char* text) {
  static const std::map<std::pair<std::string, std::string>, std::string> kEnglish = {
      {{"skin::Picture", "плоский проводник"}, "flat conductor"},
      {{"skin::Picture", "цилиндрический проводник"}, "cylindrical conductor"},
      {{"skin::Picture", "t = %1 с"}, "t = %1 s"},
      {{"skin::Picture", "кадр %1"}, "frame %1"},
      {{"skin::FrequencyPlot", "пластина"}, "slab"},
      {{"skin::FrequencyPlot", "провод"}, "wire"},
      {{"skin::FrequencyPlot", "f = %1 Гц, R/δ = %2"}, "f = %1 Hz, R/δ = %2"},
      {{"skin::FrequencyPlot", "f, Гц"}, "f, Hz"},
      {{"skin::FrequencyPlot", "приближения"}, "approximations"},
  };
  const auto found = kEnglish.find({context, text});
  return found == kEnglish.end() ? std::string(text) : found->second;
}

const TextLocale kEnglish{English, '.'};

std::vector<std::string> TextsOf(const RecordingCanvas& canvas) {
  std::vector<std::string> texts;
  for (const Call& call : canvas.calls()) {
    if (call.op == Op::Text || call.op == Op::TextOut) texts.push_back(call.text);
  }
  return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// No text holds Cyrillic or a digit, a comma and a digit: every word is
// translated and every number written with the point.
void ExpectEnglish(const std::vector<std::string>& texts) {
  const std::regex cyrillic("[\xD0\xD1]");
  const std::regex decimalComma("[0-9],[0-9]");
  for (const std::string& text : texts) {
    EXPECT_FALSE(std::regex_search(text, cyrillic)) << text;
    EXPECT_FALSE(std::regex_search(text, decimalComma)) << text;
  }
}

TEST(EnglishPicture, FrameLegendAndTimeReadout) {
  const ModelParams params = ParamsAtFrame(12);
  const FrameContent frame{params, Geometry::Comparison, 12, nullptr, {.legend = true}, true};
  SceneGeometry geometry = Geometry800x400();
  RecordingCanvas english;
  DrawFrame(english, geometry, frame, kEnglish);
  const std::vector<std::string> texts = TextsOf(english);
  EXPECT_TRUE(Contains(texts, "flat conductor"));
  EXPECT_TRUE(Contains(texts, "cylindrical conductor"));
  EXPECT_TRUE(Contains(texts, "t = 5.000E-06 s,  ωt = 90.0°,  frame 12"));
  ExpectEnglish(texts);

  // The same frame drawn in the default locale, as the command line does.
  RecordingCanvas russian;
  DrawFrame(russian, geometry, frame);
  EXPECT_TRUE(Contains(TextsOf(russian), "t = 5,000E-06 с,  ωt = 90,0°,  кадр 12"));
}

TEST(EnglishPicture, FrequencyPlotTitlesLegendAndOperatingPoint) {
  const OperatingPoint point = std::get<OperatingPoint>(ReadOperatingPoint(InputTexts{}));
  const FrequencySpan span = SpanOfRatios(point, 0.05, 100);
  const FrequencyPlotData data{SweepFrequencies(point, LogSpaced(span.from, span.to, 200)).points,
                               ResponseAt(point.ratio, point.frequency), true};
  RecordingCanvas canvas;
  DrawFrequencyPlot(canvas, data, FrequencyPlotFrame(data, 700, 450), kEnglish);
  const std::vector<std::string> texts = TextsOf(canvas);
  for (const char* text :
       {"f, Hz", "slab", "wire", "approximations", "f = 50000 Hz, R/δ = 3.387",
        "slab: R~/R= 3.397, ωLi/R= 3.390", "wire: R~/R= 1.967, ωLi/R= 1.662", "0.1"}) {
    EXPECT_TRUE(Contains(texts, text)) << text;
  }
  ExpectEnglish(texts);
  EXPECT_EQ(ReadoutText(data.marker, kEnglish),
            "f = 50000 Hz, R/δ = 3.387; slab: R~/R= 3.397, ωLi/R= 3.390; "
            "wire: R~/R= 1.967, ωLi/R= 1.662");
}

}  // namespace
}  // namespace skin::test
