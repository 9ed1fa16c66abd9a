/*
 * Implements the render command, which draws one animation frame, or another view of the field,
 * into a PNG or SVG picture. RunRender declares the options and checks them one by one into a
 * PictureOptions. An option that does not go with the chosen view is refused as a usage error. It
 * then computes what the view needs: the model parameters, a winding's content from the operating
 * point, or nothing for switch-on. The tube frame and the winding content are formed before
 * drawing, so Paint only reads the options. WritePictureFile calls Paint with the painter of the
 * picture it writes.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include <QPainter>
#include <QRegularExpression>

#include "cli/commands.h"
#include "cli/input_options.h"
#include "cli/output.h"
#include "cli/point_options.h"
#include "model/field_profile.h"
#include "model/frequency_response.h"
#include "model/model_error.h"
#include "model/number_text.h"
#include "model/skin_depth.h"
#include "model/tube.h"
#include "model/winding.h"
#include "model/winding_table.h"
#include "picture/frame_views.h"
#include "picture/picture_file.h"
#include "picture/picture_scale.h"
#include "picture/qpainter_canvas.h"
#include "picture/scene.h"
#include "picture/section.h"
#include "picture/switch_on_plot.h"
#include "picture/tube_picture.h"
#include "picture/winding_picture.h"

namespace skin::cli {
namespace {

// What a picture shows: the main window's picture of the frame, the
// conductor's cross-section in one of its three modes, the amplitude and
// phase along the radius, the field across a tube's wall, a winding's layers
// over its Dowell plot, or the current switched on.
enum class View { Profile, Section, Amplitude, Loss, Phase, Tube, Winding, SwitchOn };

// Pairs a --view name with its view and the picture size used when --size is not given.
struct ViewName {
  const char* name;
  View view;
  QSize defaultSize;
};
// ViewNamed returns the first entry whose name matches exactly, so each name must appear once.
const ViewName kViews[] = {
    {"profile", View::Profile, {800, 400}},     {"section", View::Section, {400, 400}},
    {"amplitude", View::Amplitude, {400, 400}}, {"loss", View::Loss, {400, 400}},
    {"phase", View::Phase, {400, 240}},         {"tube", View::Tube, {400, 300}},
    {"winding", View::Winding, {760, 600}},     {"switch-on", View::SwitchOn, {900, 440}},
};

// The winding's picture: the layers over the plot, as the window divides its
// height between them (3 : 2).
constexpr int kWindingLayersShare = 3;
// With 3 : 2, a 600-pixel winding picture gives 600 * 3 / 5 = 360 pixels to the layers and the
// remaining 240 to the plot (see Paint).
constexpr int kWindingPlotShare = 2;

// The winding window's choices as the command line gives them.
struct WindingChoices {
  // These defaults stand when an option is absent; ReadWindingChoices overwrites each one that is
  // given, and always sets the thickness.
  int layers = 5;
  QString thickness;  // mm, as typed; the radius when not given
  double porosity = 1;
  WindingMode mode = WindingMode::Instantaneous;
};

// Everything RunRender reads from the command line, once checked, plus what it forms before
// drawing; Paint only reads it.
struct PictureOptions {
  View view = View::Profile;
  int frame = 0;
  Geometry conductor = Geometry::Flat;
  // The picture's size in pixels: the view's default size, or --size when given.
  int width = 800;
  int height = 400;
  QSize screenSize{800, 400};  // whose lines and text a larger picture grows
  bool switchClosed = true;
  FrameViews frameViews;
  QString innerRadius;  // with the tube, as typed
  // Read for every view, since --return has a default; only the tube view uses it.
  TubeReturn path = TubeReturn::Outside;
  std::optional<TubeFrame> tube;  // formed before the picture is drawn
  WindingChoices winding;
  std::optional<WindingContent> windingContent;  // formed before the picture is drawn
  // Used only by the switch-on view; --instant sets it within kFirstSwitchOnTime to
  // kLastSwitchOnTime.
  double instant = kFirstSwitchOnTime;           // t/tau of the switch-on
  QString output;
};

// Compares the name exactly and case-sensitively with each kViews entry; an unknown name gives
// nothing, and RunRender turns that into a usage error.
std::optional<ViewName> ViewNamed(const QString& name) {
  for (const ViewName& view : kViews) {
    if (name == QLatin1String(view.name)) return view;
  }
  return std::nullopt;
}

// Maps --geometry to a Geometry; any other text gives nothing.
std::optional<Geometry> GeometryNamed(const QString& name) {
  if (name == QLatin1String("flat")) return Geometry::Flat;
  if (name == QLatin1String("cylinder")) return Geometry::Cylinder;
  if (name == QLatin1String("comparison")) return Geometry::Comparison;
  return std::nullopt;
}

// Accepts only "WxH" with one to five digits a side, so "0800x400" matches, but "800X400" and "800
// x 400" do not. Both outputs are written once the pattern matches, before the bounds are checked,
// so "0x10" writes 0 and 10 and then returns false.
bool ReadSize(const QString& text, int& width, int& height) {
  // Static, so the pattern is compiled once and shared by every call.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return false;
  width = match.captured(1).toInt();
  height = match.captured(2).toInt();
  return width >= 1 && height >= 1 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

// The field across the wall at the frame's instant; throws ModelError for an
// inner radius that is not a number or out of range.
TubeFrame MakeTubeFrame(const PictureOptions& options, const ModelParams& params) {
  // The bore is the inner radius as a fraction of the radius. The text is read as the window reads
  // it, turned from millimetres into the radius's unit, then divided by params.Radius. For
  // example, a 2 mm radius with --inner-radius 1 gives a bore of 0.5.
  const double bore =
      RadiusFromMillimetres(ReadNumber(WindowText(options.innerRadius).toStdString())) /
      params.Radius;
  // The wall's field profile takes R over the skin depth as its size. The picture is instantaneous
  // at params.ModelTime, so the model time must be set before this is called, as RunRender does.
  return {bore,
          options.path,
          TubeFieldProfile(bore, options.path, params.Radius / params.SkinDepth, TubeRadii(bore)),
          SectionMode::Instantaneous,
          params.ModelTime,
          options.frame,
          {}};
}

// The winding window's own options.
struct WindingOptions {
  // Kept as members so that RunRender adds the same option objects that anyGiven later tests.
  QCommandLineOption layers{QStringLiteral("layers"),
                            QStringLiteral("With winding: the number of layers M, 1 to 100 "
                                           "(default 5)."),
                            QStringLiteral("M")};
  QCommandLineOption thickness{
      QStringLiteral("thickness"),
      QStringLiteral("With winding: the layer's thickness d, mm (default: the radius, as the "
                     "window takes the main window's h when first opened)."),
      QStringLiteral("MM")};
  QCommandLineOption porosity{
      QStringLiteral("porosity"),
      QStringLiteral("With winding: the share eta of the breadth the conductor fills, above 0 "
                     "and at most 1 (default 1)."),
      QStringLiteral("ETA")};
  QCommandLineOption mode{
      QStringLiteral("mode"),
      QStringLiteral("With winding: instantaneous (the density and the field at the frame's "
                     "instant, the default) or amplitude."),
      QStringLiteral("name"), QStringLiteral("instantaneous")};

  // Lets RunRender refuse any of these four options when the view is not winding.
  bool anyGiven(const QCommandLineParser& parser) const {
    return parser.isSet(layers) || parser.isSet(thickness) || parser.isSet(porosity) ||
           parser.isSet(mode);
  }
};

// The winding's choices, or nothing after printing the usage error.
std::optional<WindingChoices> ReadWindingChoices(const QCommandLineParser& parser,
                                                 const WindingOptions& options) {
  WindingChoices choices;
  if (parser.isSet(options.layers)) {
    bool isNumber = false;
    // toInt fails on text that is not a whole number, such as "2.5", which leaves isNumber false
    // and takes the usage error.
    choices.layers = parser.value(options.layers).toInt(&isNumber);
    if (!isNumber || choices.layers < 1 || choices.layers > kMostWindingLayers) {
      UsageError("render", "--layers must be a whole number from 1 to 100.");
      return std::nullopt;
    }
  }
  // Without --thickness, the layer is as thick as the radius, using the radius text as typed.
  choices.thickness = parser.isSet(options.thickness)
                          ? parser.value(options.thickness)
                          : QString::fromStdString(ReadInputOptions(parser).radius);
  if (parser.isSet(options.porosity)) {
    // PositiveNumber already refuses zero and negatives; the extra bound caps eta at 1. So 0.5 and
    // 1 pass, while 1.01 and 0 fail.
    const std::optional<double> eta = PositiveNumber(parser.value(options.porosity));
    if (!eta || *eta > 1) {
      UsageError("render", "--porosity must be a number above 0 and at most 1.");
      return std::nullopt;
    }
    choices.porosity = *eta;
  }
  // --mode has the default "instantaneous", so the value is never empty when the option is absent.
  const QString mode = parser.value(options.mode);
  if (mode != QLatin1String("instantaneous") && mode != QLatin1String("amplitude")) {
    UsageError("render", "--mode must be instantaneous or amplitude.");
    return std::nullopt;
  }
  choices.mode =
      mode == QLatin1String("amplitude") ? WindingMode::Amplitude : WindingMode::Instantaneous;
  return choices;
}

// The winding's picture at the frame's instant from the inputs' skin depth
// (the conductor's size plays no part in it), or why there is none.
std::variant<WindingContent, std::string> MakeWindingContent(const QCommandLineParser& parser,
                                                             const PictureOptions& options) {
  // The thickness takes the radius's place in the inputs. ReadOperatingPoint therefore checks it
  // like a radius, and a fault is worded against --thickness.
  InputTexts texts = ReadInputOptions(parser);
  texts.radius = WindowText(options.winding.thickness).toStdString();
  const OperatingPointReading reading = ReadOperatingPoint(texts);
  if (const auto* fault = std::get_if<ResponseFault>(&reading))
    return FaultText(*fault, texts, texts.frequency, "--thickness", "Delta");
  const OperatingPoint& point = std::get<OperatingPoint>(reading);
  try {
    // The ratio is built from the thickness, the porosity and the skin depth, and the phase comes
    // from the frame number. A ModelError raised here is returned as text with a "Delta: " prefix.
    return WindingContent{WindingRatio(point.radius, options.winding.porosity, point.skinDepth),
                          options.winding.layers,
                          options.winding.mode,
                          FramePhaseAngle(options.frame),
                          options.frame,
                          kNormalStyle};
  } catch (const ModelError& failure) {
    return "Delta: " + failure.UserText();
  }
}

// The picture of the frame as the windows show it. The main window's: the
// scene with the switch, then the frame of that instant in the box, its lines
// and text grown as the window's export grows them from the screen's size.
void Paint(QPainter& painter, const PictureOptions& options, const ModelParams& params) {
  // PaintScaled gets the picture's size and the screen size, and calls back with the size to lay
  // out in plus a flag that is passed to DrawFrame.
  if (options.view == View::Profile) {
    PaintScaled(
        painter, {options.width, options.height}, options.screenSize, [&](QSize layout, bool fine) {
          QPainterCanvas canvas(painter);
          SceneGeometry geometry;
          // DrawScene fills geometry, which DrawFrame then uses to place the frame, so the scene
          // must be drawn first.
          DrawScene(canvas,
                    {layout.width(), layout.height(), kLight3D, options.switchClosed,
                     !options.switchClosed},
                    geometry);
          DrawFrame(
              canvas, geometry,
              {params, options.conductor, options.frame, nullptr, options.frameViews, false, fine});
        });
    return;
  }
  // Every other view draws through one canvas on the painter, at the picture's own size.
  QPainterCanvas canvas(painter);
  if (options.view == View::Tube) {
    // options.tube is set by RunRender for the tube view before the picture is written.
    DrawTubeProfile(canvas, options.width, options.height, *options.tube);
    return;
  }
  if (options.view == View::SwitchOn) {
    const SwitchOnProfiles profiles =
        ComputeSwitchOnProfiles(options.instant, options.frameViews.envelope);
    DrawSwitchOnPlot(canvas, profiles, ComputeSwitchOnSurfaceCurves(),
                     SwitchOnPlotFrames(profiles, options.width, options.height));
    return;
  }
  if (options.view == View::Winding) {
    // Set by RunRender only for the winding view, which is the only view that reaches here.
    const WindingContent& content = *options.windingContent;
    // Integer division rounds down, so any remainder goes to the plot. For example, a height of 7
    // gives 21 / 5 = 4 pixels for the layers and 3 for the plot.
    const int layersHeight =
        options.height * kWindingLayersShare / (kWindingLayersShare + kWindingPlotShare);
    const int plotHeight = options.height - layersHeight;
    DrawWindingLayers(canvas, options.width, layersHeight, content);
    // The canvas draws through this painter, so the shift places the plot's origin below the
    // layers.
    painter.translate(0, layersHeight);
    DrawWindingPlot(canvas, content, WindingPlotFrame(content, options.width, plotHeight));
    return;
  }
  // Only phase, section, amplitude and loss reach here; they share a profile sampled evenly over
  // kSectionRadii at the model time set in RunRender.
  const skin::RunProfile profile = skin::RunProfile::Evenly(params, kSectionRadii);
  if (options.view == View::Phase) {
    DrawAmplitudePlot(canvas, options.width, options.height, &profile, options.conductor);
    return;
  }
  // Any view that is neither Section nor Amplitude is Loss by now, since the others have returned.
  const SectionMode mode = options.view == View::Section     ? SectionMode::Instantaneous
                           : options.view == View::Amplitude ? SectionMode::Amplitude
                                                             : SectionMode::Loss;
  DrawSection(canvas, options.width, options.height,
              {mode, options.conductor, &profile, params.ModelTime, options.frame, {}});
}

}  // namespace

// Returns kExitUsage for options that are bad or mixed wrongly, kExitRefused for inputs the model
// refuses, and WriteFailure's status when the file cannot be written.
int RunRender(const QStringList& arguments) {
  QCommandLineParser parser;
  SetCommandDescription(
      parser,
      QStringLiteral("Draws the picture of one animation frame, the circuit, the graph box and "
                     "the curves of that instant, or another view of the field, as PNG or SVG."));
  AddInputOptions(parser);
  const QCommandLineOption frame = FrameOption();
  const QCommandLineOption geometry(QStringLiteral("geometry"),
                                    QStringLiteral("flat, cylinder or comparison (default flat)."),
                                    QStringLiteral("name"), QStringLiteral("flat"));
  const QCommandLineOption view(
      QStringLiteral("view"),
      QStringLiteral("profile (the main window's picture, the default), section (the "
                     "cross-section at the frame's instant), amplitude, loss (the cross-section's "
                     "amplitude and loss density), phase (amplitude and phase lag along the "
                     "radius), tube (the field across the wall of a tube of the radius and "
                     "--inner-radius, as the window «Полый проводник» shows it), winding (the "
                     "layers of a winding over its Dowell plot, as the window «Обмотка (эффект "
                     "близости)» shows them, from the skin depth of the frequency and the "
                     "material) or switch-on (the current switched on at the instant --instant, "
                     "as the window «Включение тока» shows it)."),
      QStringLiteral("name"), QStringLiteral("profile"));
  const QCommandLineOption size(
      QStringLiteral("size"),
      QStringLiteral("Picture size in pixels (default 800x400 for profile, 400x240 for phase, "
                     "400x400 for the cross-sections, 400x300 for tube, 760x600 for winding, "
                     "900x440 for switch-on)."),
      QStringLiteral("WxH"));
  const QCommandLineOption screenSize(
      QStringLiteral("screen-size"),
      QStringLiteral("With profile: the size of the picture on screen, whose lines and text a "
                     "larger picture grows by its size over this one, as the window's export "
                     "does (default 800x400)."),
      QStringLiteral("WxH"));
  const QCommandLineOption envelope(
      QStringLiteral("envelope"),
      QStringLiteral("With profile: the envelope of each curve; with switch-on: the steady AC "
                     "envelope of the frequency whose skin depth is the diffusion length."));
  const QCommandLineOption legend(QStringLiteral("legend"),
                                  QStringLiteral("With profile: the legend and the frame's time."));
  const QCommandLineOption switchState(
      QStringLiteral("switch"), QStringLiteral("open or closed (default closed, as during a run)."),
      QStringLiteral("state"), QStringLiteral("closed"));
  const QCommandLineOption output(
      QStringLiteral("output"),
      QStringLiteral("The picture file to write (.png or .svg), or - for standard output. A "
                     "regular file is replaced only by a complete picture; an existing pipe or "
                     "device is written into."),
      QStringLiteral("FILE"));
  const QCommandLineOption format(
      QStringLiteral("format"),
      QStringLiteral("png or svg (default: svg for a file name ending in .svg, else png)."),
      QStringLiteral("name"));
  const QCommandLineOption inner(
      QStringLiteral("inner-radius"),
      QStringLiteral("With tube: the tube's inner radius, mm, from 0 to less than the radius."),
      QStringLiteral("MM"));
  const QCommandLineOption returnPath(
      QStringLiteral("return"),
      QStringLiteral("With tube: where the return current flows, outside (default) or inside."),
      QStringLiteral("outside|inside"), QStringLiteral("outside"));
  const WindingOptions windingOptions;
  const QCommandLineOption instant(
      QStringLiteral("instant"),
      QStringLiteral("With switch-on: the instant t/tau, from 1E-4 to 1 (default 1E-4, where the "
                     "window starts)."),
      QStringLiteral("S"));
  parser.addOptions({frame, geometry, view, size, screenSize, switchState, envelope, legend, inner,
                     returnPath, windingOptions.layers, windingOptions.thickness,
                     windingOptions.porosity, windingOptions.mode, instant, output, format});
  // Parsing may end the command here, and its status is returned as it stands.
  if (const std::optional<int> done = ParseOrReport(parser, arguments)) return *done;

  PictureOptions options;
  const std::optional<int> frameNumber = ReadFrame(parser, frame);
  if (!frameNumber) return UsageError("render", kFrameRangeMessage);
  options.frame = *frameNumber;
  const std::optional<Geometry> conductor = GeometryNamed(parser.value(geometry));
  if (!conductor) return UsageError("render", "the geometry must be flat, cylinder or comparison.");
  options.conductor = *conductor;
  const std::optional<ViewName> viewName = ViewNamed(parser.value(view));
  if (!viewName)
    return UsageError("render",
                      "the view must be profile, section, amplitude, loss, phase, tube, winding "
                      "or switch-on.");
  options.view = viewName->view;
  // The flags are read before the view checks below, which refuse --legend and --envelope for
  // views that do not take them.
  options.frameViews = {parser.isSet(envelope), parser.isSet(legend)};
  if (options.view != View::Profile && options.frameViews.legend)
    return UsageError("render", "--legend goes with --view profile.");
  if (options.view != View::Profile && options.view != View::SwitchOn &&
      options.frameViews.envelope) {
    return UsageError("render", "--envelope goes with --view profile or switch-on.");
  }
  if (options.view != View::Winding && windingOptions.anyGiven(parser)) {
    return UsageError("render",
                      "--layers, --thickness, --porosity and --mode go with --view winding.");
  }
  // ReadWindingChoices prints its own usage error, so only the status is returned.
  if (options.view == View::Winding) {
    const std::optional<WindingChoices> choices = ReadWindingChoices(parser, windingOptions);
    if (!choices) return kExitUsage;
    options.winding = *choices;
  }
  if (parser.isSet(instant)) {
    if (options.view != View::SwitchOn)
      return UsageError("render", "--instant goes with --view switch-on.");
    // Both ends are accepted: 1E-4 and 1 pass, while 0.00005 or 1.5 take the usage error.
    const std::optional<double> s = PositiveNumber(parser.value(instant));
    if (!s || *s < kFirstSwitchOnTime || *s > kLastSwitchOnTime)
      return UsageError("render", "--instant must be a number from 1E-4 to 1.");
    options.instant = *s;
  }
  // The equality test refuses both cases: a tube without --inner-radius, and --inner-radius with
  // any other view.
  if ((options.view == View::Tube) != parser.isSet(inner)) {
    return UsageError("render", "--view tube needs --inner-radius, and only it takes it.");
  }
  options.innerRadius = parser.value(inner);
  // --return is checked for every view; it defaults to "outside", so it only fails when typed
  // wrongly.
  const QString path = parser.value(returnPath);
  if (path != QLatin1String("outside") && path != QLatin1String("inside")) {
    return UsageError("render", "--return must be outside or inside.");
  }
  options.path = path == QLatin1String("inside") ? TubeReturn::Inside : TubeReturn::Outside;
  // The view's default size comes first, so --size overrides it; ReadSize writes both sides when
  // it succeeds.
  options.width = viewName->defaultSize.width();
  options.height = viewName->defaultSize.height();
  if (parser.isSet(size) && !ReadSize(parser.value(size), options.width, options.height)) {
    return UsageError("render", "the size must be WxH, each side from 1 to 10000 pixels.");
  }
  // The text is checked before the view, so a malformed --screen-size with another view reports
  // the size error rather than the view error.
  if (parser.isSet(screenSize)) {
    int width = 0;
    int height = 0;
    if (!ReadSize(parser.value(screenSize), width, height)) {
      return UsageError("render", "the screen size must be WxH, each side from 1 to 10000 pixels.");
    }
    if (options.view != View::Profile) {
      return UsageError("render", "--screen-size goes with --view profile.");
    }
    options.screenSize = {width, height};
  }
  const QString state = parser.value(switchState);
  if (state != QLatin1String("open") && state != QLatin1String("closed")) {
    return UsageError("render", "the switch must be open or closed.");
  }
  options.switchClosed = state == QLatin1String("closed");
  options.output = parser.value(output);
  if (options.output.isEmpty()) return UsageError("render", "--output FILE is needed.");
  // The format follows the file name unless --format is given, which overrides it.
  PictureFormat pictureFormat = FormatOfName(options.output);
  if (parser.isSet(format)) {
    const QString name = parser.value(format);
    if (name != QLatin1String("png") && name != QLatin1String("svg"))
      return UsageError("render", "the format must be png or svg.");
    pictureFormat = name == QLatin1String("svg") ? PictureFormat::Svg : PictureFormat::Png;
  }

  // params stays default-built for the winding and switch-on views; Paint does not read it for
  // either of them.
  ModelParams params;
  ComputeTrace trace;
  if (options.view == View::Winding) {
    std::variant<WindingContent, std::string> content = MakeWindingContent(parser, options);
    if (const auto* reason = std::get_if<std::string>(&content)) {
      ReportFormatted("%s\n", reason->c_str());
      return kExitRefused;
    }
    options.windingContent = std::get<WindingContent>(content);
  } else if (options.view != View::SwitchOn && !Compute(ReadInputOptions(parser), params, trace)) {
    return kExitRefused;
  }

  int error = 0;
  try {
    // The frame's model time needs computed params, so the winding and switch-on views skip it.
    if (options.view != View::Winding && options.view != View::SwitchOn)
      params.ModelTime = FrameModelTime(options.frame, params);
    // Formed after ModelTime, which it uses. A bad inner radius throws ModelError here and is
    // caught below.
    if (options.view == View::Tube) options.tube = MakeTubeFrame(options, params);
    // "-" is written through the process's own standard output.
    const QString path =
        options.output == QLatin1String("-") ? QStringLiteral("/dev/stdout") : options.output;
    // The lambda holds options and params by reference and runs while the file is written. A
    // failure is named by the path as typed, so standard output shows as "-".
    error = WritePictureFile(
        path, pictureFormat, QSize(options.width, options.height), FrameTitle(options.frame),
        [&](QPainter& painter) { Paint(painter, options, params); }, StreamTarget::WriteDirectly);
  } catch (const ModelError& error) {
    ReportFormatted("%s\n", error.UserText().c_str());
    return kExitRefused;
  }
  if (error != 0) return WriteFailure("render", options.output, error);
  return kExitOk;
}

}  // namespace skin::cli
