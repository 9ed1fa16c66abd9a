// Runs `skin-effect-cli render` as a teacher or a script would and checks the
// exit status and the picture written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "tests/cli/cli_run.h"

namespace {

using skin::testing::CliRun;

class RenderCommand : public testing::Test {
 protected:
  CliRun Render(const QStringList& arguments) {
    return skin::testing::RunCli(QStringList{QStringLiteral("render")} + arguments);
  }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir_;
};

bool IsPure(QRgb pixel, int r, int g, int b) {
  return qRed(pixel) == r && qGreen(pixel) == g && qBlue(pixel) == b;
}

// The default picture: 800 x 400, flat geometry, switch closed, frame 0.
TEST_F(RenderCommand, WritesThePngOfTheDefaultFrame) {
  const CliRun run = Render({"--output", Path("frame.png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage image(Path("frame.png"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(800, 400));
  EXPECT_TRUE(IsPure(image.pixel(5, 5), 227, 227, 227));  // background
  EXPECT_TRUE(IsPure(image.pixel(375, 150), 255, 0, 0));  // the flat curve
  EXPECT_TRUE(IsPure(image.pixel(580, 350), 0, 0, 0));    // the closed switch
}

TEST_F(RenderCommand, FollowsSizeGeometryAndSwitch) {
  const CliRun run = Render({"--size", "783x167", "--geometry", "cylinder", "--switch", "open",
                             "--frame", "24", "--output", Path("small.png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage image(Path("small.png"));
  ASSERT_EQ(image.size(), QSize(783, 167));
  // WireY 147 and SwitchX 568: the gap under the raised button.
  EXPECT_TRUE(IsPure(image.pixel(568, 147), 227, 227, 227));
  bool red = false;
  bool blue = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      red = red || IsPure(image.pixel(x, y), 255, 0, 0);
      blue = blue || IsPure(image.pixel(x, y), 0, 0, 255);
    }
  }
  EXPECT_FALSE(red);
  EXPECT_TRUE(blue);
}

TEST_F(RenderCommand, WritesSvgWhenTheNameSaysSo) {
  const CliRun run = Render({"--geometry", "comparison", "--output", Path("frame.svg")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QSvgRenderer svg(Path("frame.svg"));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 800, 400));
  // The wire and the switch keep crisp edges, so that no viewer leaves a seam
  // where the switch's bars are erased.
  QFile file(Path("frame.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains(R"(<polyline shape-rendering="crispEdges")"));
}

// Each text is written whole, in one font family, the one the picture was
// drawn with here, and a generic fallback, so that another renderer lays it out as one
// line: the readout's Latin, Greek and Cyrillic parts stay one text.
TEST_F(RenderCommand, SvgTextsAreWholeInTheFontUsed) {
  const CliRun run = Render(
      {"--geometry", "comparison", "--legend", "--frame", "10", "--output", Path("legend.svg")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QFile file(Path("legend.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains(QStringLiteral(">t = 4,167E-06 с,  ωt = 75,0°,  кадр 10</text>")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">цилиндрический проводник</text>")));
  EXPECT_FALSE(svg.contains(QStringLiteral("MS Sans Serif")));
  const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  QStringList families;
  for (const QRegularExpressionMatch& match : family.globalMatch(svg)) {
    families << match.captured(1);
  }
  families.removeDuplicates();
  ASSERT_EQ(families.size(), 1);
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^'[^']+', sans-serif$")).match(families[0]).hasMatch())
      << families[0].toStdString();
  EXPECT_TRUE(QSvgRenderer(Path("legend.svg")).isValid());
}

TEST_F(RenderCommand, RefusedInputWritesNothing) {
  const CliRun run = Render({"--radius", "0", "--output", Path("refused.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("Floating point division by zero.")))
      << run.err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("refused.png")));
}

bool IsBackground(QRgb pixel) { return IsPure(pixel, 227, 227, 227); }

// The legend's line samples and the envelope come with the options; without
// them the picture is the plain one.
TEST_F(RenderCommand, ProfileWithEnvelopeAndLegend) {
  ASSERT_EQ(Render({"--geometry", "comparison", "--output", Path("plain.png")}).status, 0);
  ASSERT_EQ(Render({"--geometry", "comparison", "--view", "profile", "--output", Path("same.png")})
                .status,
            0);
  const CliRun run =
      Render({"--geometry", "comparison", "--envelope", "--legend", "--output", Path("views.png")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QImage plain(Path("plain.png"));
  const QImage views(Path("views.png"));
  EXPECT_EQ(QImage(Path("same.png")), plain);
  ASSERT_EQ(views.size(), QSize(800, 400));
  EXPECT_TRUE(IsPure(views.pixel(56, 23), 255, 0, 0));  // the legend's red sample, y 22-23
  EXPECT_TRUE(IsPure(views.pixel(56, 37), 0, 0, 255));  // and the blue one
  EXPECT_NE(views, plain);
  ASSERT_EQ(Render({"--geometry", "comparison", "--envelope", "--output", Path("env.png")}).status,
            0);
  EXPECT_TRUE(IsPure(QImage(Path("env.png")).pixel(56, 23), 255, 255, 255));  // no legend
}

// The cross-section of the slab (flat geometry: one strip, 312 pixels wide
// from x = 16): at frame 0 the centre carries Jz/Jmax = -0.066 (a light
// blue), half a period later +0.066 (a light red); its amplitude there is
// 0.198 and the loss density 0.039, nearer white; the surface is at 1.
TEST_F(RenderCommand, CrossSectionsOfEachMode) {
  struct Case {
    QStringList arguments;
    const char* file;
  };
  QList<QImage> images;
  for (const Case& c :
       {Case{{"--view", "section"}, "section0.png"},
        Case{{"--view", "section", "--frame", "24"}, "section24.png"},
        Case{{"--view", "amplitude"}, "amplitude.png"}, Case{{"--view", "loss"}, "loss.png"}}) {
    QStringList arguments = c.arguments;
    arguments << "--output" << Path(c.file);
    const CliRun run = Render(arguments);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    images << QImage(Path(c.file));
    ASSERT_EQ(images.back().size(), QSize(400, 400));
  }
  const QRgb centre0 = images[0].pixel(172, 200);
  const QRgb centre24 = images[1].pixel(172, 200);
  EXPECT_GT(qBlue(centre0), qRed(centre0));
  EXPECT_GT(qRed(centre24), qBlue(centre24));
  const QRgb amplitude = images[2].pixel(172, 200);
  const QRgb loss = images[3].pixel(172, 200);
  EXPECT_GT(qRed(amplitude), qGreen(amplitude));
  EXPECT_LT(qGreen(amplitude), qGreen(loss));  // a smaller value, a lighter red
  EXPECT_LT(qGreen(loss), 255);
  const QRgb surface = images[2].pixel(17, 200);
  EXPECT_LT(qGreen(surface), 20);                      // dark red
  EXPECT_TRUE(IsBackground(images[2].pixel(8, 200)));  // outside the strip
}

TEST_F(RenderCommand, PhasePlotOfBothConductors) {
  const CliRun run =
      Render({"--view", "phase", "--geometry", "comparison", "--output", Path("phase.svg")});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QSvgRenderer svg(Path("phase.svg"));
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 400, 240));
  QFile file(Path("phase.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("#ff0000"));
  EXPECT_TRUE(text.contains("#0000ff"));
  EXPECT_TRUE(text.contains("stroke-dasharray"));
}

// A picture larger than the one on screen (800 x 400 unless --screen-size
// says otherwise) grows its lines with it: the bottom wire, crossed by a
// column a quarter of the way across, is twice as wide at twice the size.
TEST_F(RenderCommand, ALargerPictureGrowsItsLines) {
  struct Row {
    QStringList arguments;
    int widthTimes;
  };
  const auto wire = [](const QImage& image) {
    int black = 0;
    for (int y = image.height() * 3 / 4; y < image.height(); ++y) {
      if (IsPure(image.pixel(image.width() / 4, y), 0, 0, 0)) ++black;
    }
    return black;
  };
  ASSERT_EQ(Render({"--output", Path("screen.png")}).status, 0);
  const int screen = wire(QImage(Path("screen.png")));
  ASSERT_GT(screen, 0);
  for (const Row& row : {Row{{"--size", "1600x800"}, 2}, Row{{"--size", "1600x1200"}, 2},
                         Row{{"--size", "1600x800", "--screen-size", "1600x800"}, 1},
                         Row{{"--size", "400x200"}, 1}}) {
    const CliRun run = Render(row.arguments + QStringList{"--output", Path("large.png")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(wire(QImage(Path("large.png"))), row.widthTimes * screen)
        << row.arguments.join(' ').toStdString();
  }
}

// The field across a tube's wall as the window «Полый проводник» draws it:
// the wire's colour, the envelope dashed; a bore out of range is refused.
TEST_F(RenderCommand, FieldAcrossATubesWall) {
  for (const char* path : {"outside", "inside"}) {
    const CliRun run =
        Render({"--view", "tube", "--inner-radius", "0,6", "--return", path, "--frequency", "1E+6",
                "--frame", "7", "--output", Path("tube.svg")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QSvgRenderer svg(Path("tube.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 400, 300));
    QFile file(Path("tube.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("#0000ff"));
    EXPECT_TRUE(text.contains("stroke-dasharray"));
  }
  const CliRun refused =
      Render({"--view", "tube", "--inner-radius", "1,5", "--output", Path("refused.png")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.trimmed(),
            QStringLiteral("The inner radius must be at least 0 and less than the outer radius."));
  EXPECT_FALSE(QFile::exists(Path("refused.png")));
}

// The winding window's two pictures, the layers over the Dowell plot, and
// the switch-on window's, drawn by the picture layer as the windows draw
// them, at their default sizes; the winding's inputs refused as the window
// refuses them.
TEST_F(RenderCommand, WindingAndSwitchOnAsTheirWindowsDrawThem) {
  struct ViewCase {
    QStringList arguments;
    QRect box;
    std::vector<QByteArray> texts;
  };
  const ViewCase cases[] = {
      {{"--view", "winding", "--layers", "4", "--thickness", "0,5", "--frequency", "1E+4"},
       {0, 0, 760, 600},
       {"m = 4", "R~/R= обмотки", "#b22222"}},
      {{"--view", "winding", "--mode", "amplitude", "--porosity", "0,5", "--frame", "3"},
       {0, 0, 760, 600},
       {"m = 5", "|J|/Jmax"}},
      {{"--view", "switch-on", "--instant", "0,01", "--envelope"},
       {0, 0, 900, 440},
       {"#ff0000", "#0000ff", "stroke-dasharray", "t/τ"}},
  };
  for (const ViewCase& c : cases) {
    const CliRun run = Render(c.arguments + QStringList{"--output", Path("view.svg")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QSvgRenderer svg(Path("view.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), c.box);
    QFile file(Path("view.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const QByteArray& expected : c.texts)
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  }
  const CliRun png = Render({"--view", "switch-on", "--output", Path("switch-on.png")});
  ASSERT_EQ(png.status, 0) << png.err.toStdString();
  EXPECT_EQ(QImage(Path("switch-on.png")).size(), QSize(900, 440));
  const CliRun refused =
      Render({"--view", "winding", "--frequency", "0", "--output", Path("refused.png")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, QStringLiteral("--frequency must be greater than 0.\n"));
  EXPECT_FALSE(QFile::exists(Path("refused.png")));
}

struct UsageCase {
  const char* name;
  QStringList arguments;
};

class RenderUsage : public RenderCommand, public testing::WithParamInterface<UsageCase> {};

TEST_P(RenderUsage, IsAUsageError) {
  QStringList arguments = GetParam().arguments;
  arguments.replaceInStrings(QStringLiteral("OUT"), Path("out.png"));
  const CliRun run = Render(arguments);
  EXPECT_EQ(run.status, 2) << run.err.toStdString();
  EXPECT_FALSE(run.err.isEmpty());
  EXPECT_FALSE(QFile::exists(Path("out.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Options, RenderUsage,
    testing::Values(
        UsageCase{"NoOutput", {}},
        UsageCase{"FrameNotANumber", {"--frame", "x", "--output", "OUT"}},
        UsageCase{"NegativeFrame", {"--frame", "-1", "--output", "OUT"}},
        UsageCase{"UnknownGeometry", {"--geometry", "sphere", "--output", "OUT"}},
        UsageCase{"SizeWithoutHeight", {"--size", "800", "--output", "OUT"}},
        UsageCase{"ZeroWidth", {"--size", "0x400", "--output", "OUT"}},
        UsageCase{"HugeSize", {"--size", "100000x400", "--output", "OUT"}},
        UsageCase{"UnknownSwitchState", {"--switch", "half", "--output", "OUT"}},
        UsageCase{"StrayArgument", {"picture", "--output", "OUT"}},
        UsageCase{"UnknownView", {"--view", "side", "--output", "OUT"}},
        UsageCase{"EnvelopeOfASection", {"--view", "section", "--envelope", "--output", "OUT"}},
        UsageCase{"LegendOfThePhase", {"--view", "phase", "--legend", "--output", "OUT"}},
        UsageCase{"UnknownFormat", {"--format", "gif", "--output", "OUT"}},
        UsageCase{"ScreenSizeWithoutHeight", {"--screen-size", "800", "--output", "OUT"}},
        UsageCase{"TubeWithoutItsBore", {"--view", "tube", "--output", "OUT"}},
        UsageCase{"BoreOfAnotherView", {"--inner-radius", "0,5", "--output", "OUT"}},
        UsageCase{"UnknownReturn",
                  {"--view", "tube", "--inner-radius", "0,5", "--return", "up", "--output", "OUT"}},
        UsageCase{"ScreenSizeOfThePhase",
                  {"--view", "phase", "--screen-size", "400x240", "--output", "OUT"}},
        UsageCase{"LayersOfAnotherView", {"--layers", "3", "--output", "OUT"}},
        UsageCase{"TooManyLayers", {"--view", "winding", "--layers", "101", "--output", "OUT"}},
        UsageCase{"FractionOfALayer", {"--view", "winding", "--layers", "2,5", "--output", "OUT"}},
        UsageCase{"PorosityAboveOne",
                  {"--view", "winding", "--porosity", "1,5", "--output", "OUT"}},
        UsageCase{"UnknownWindingMode", {"--view", "winding", "--mode", "loss", "--output", "OUT"}},
        UsageCase{"InstantOfAnotherView",
                  {"--view", "winding", "--instant", "0,1", "--output", "OUT"}},
        UsageCase{"InstantBeyondTau", {"--view", "switch-on", "--instant", "2", "--output", "OUT"}},
        UsageCase{"LegendOfTheSwitchOn", {"--view", "switch-on", "--legend", "--output", "OUT"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// A file that cannot be written is an input/output failure, status 3, not a
// usage error.
TEST_F(RenderCommand, AnUnwritableFileIsItsOwnFailure) {
  const CliRun run = Render({"--output", "/nonexistent-dir/out.png"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, QStringLiteral("render: cannot write '/nonexistent-dir/out.png': no such file "
                                    "or folder.\n"));
}

// A picture larger than the file may grow (a real EFBIG) leaves the old file
// as it was and nothing beside it.
TEST_F(RenderCommand, AFailedWriteKeepsTheOldFile) {
  QFile old(Path("frame.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  ASSERT_EQ(old.write("the old picture"), 15);
  old.close();
  const CliRun run =
      skin::testing::RunCli({"render", "--output", Path("frame.png")},
                            [](QProcess& process) { skin::testing::LimitFileSize(process, 1000); });
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err, QStringLiteral("render: cannot write '%1': the file is larger than the "
                                    "system allows.\n")
                         .arg(Path("frame.png")));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("frame.png")});
}

// "-" and /dev/stdout are standard output, PNG unless --format says svg; Qt
// says nothing of its own on standard error, also without XDG_RUNTIME_DIR.
TEST_F(RenderCommand, WritesToStandardOutput) {
  const auto withoutRuntimeDir = [](QProcess& process) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
  };
  const struct {
    QStringList arguments;
    QByteArray start;
  } rows[] = {{{"--output", "-"}, "\x89PNG"},
              {{"--output", "/dev/stdout"}, "\x89PNG"},
              {{"--output", "-", "--format", "svg"}, "<?xml"},
              {{"--output", Path("x.svg"), "--format", "png"}, {}}};
  for (const auto& row : rows) {
    QByteArray out;
    const CliRun run =
        skin::testing::RunCli(QStringList{"render"} + row.arguments, withoutRuntimeDir, &out);
    EXPECT_EQ(run.status, 0) << row.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(out.startsWith(row.start)) << row.arguments.join(' ').toStdString();
  }
  EXPECT_EQ(QImage(Path("x.svg"), "PNG").size(), QSize(800, 400));
}

// A pipe is written into, as a shell's ">" does, and stays a pipe.
TEST_F(RenderCommand, WritesIntoAPipe) {
  const QByteArray path = QFile::encodeName(Path("pipe"));
  ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
  // Opened without waiting for a writer, so that a tool that never opens the
  // pipe fails the test instead of holding it.
  const int reader = open(path.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  QProcess process;
  process.start(QStringLiteral(SKIN_EFFECT_CLI), {"render", "--output", Path("pipe")});
  QByteArray picture;
  bool finished = false;
  for (;;) {
    char chunk[4096];
    const ssize_t got = read(reader, chunk, sizeof chunk);
    if (got > 0) {
      picture.append(chunk, got);
    } else if (finished) {
      break;
    } else {
      finished = process.waitForFinished(10);
    }
  }
  close(reader);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(QImage::fromData(picture, "PNG").size(), QSize(800, 400));
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(Path("pipe")).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Character devices made in the test's folder (as root; skipped where the
// system does not allow it): written into and left devices, the full one's
// failure reported with its reason.
TEST_F(RenderCommand, WritesIntoDevices) {
  const struct {
    const char* name;
    unsigned minor;  // of the memory devices, major 1
    int status;
    const char* error;
  } rows[] = {{"null", 3, 0, ""}, {"full", 7, 3, ": no space left on the device.\n"}};
  for (const auto& row : rows) {
    const QByteArray device = QFile::encodeName(Path(row.name));
    if (mknod(device.constData(), S_IFCHR | 0600, makedev(1, row.minor)) != 0) {
      GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
    }
    const CliRun run = Render({"--output", Path(row.name)});
    EXPECT_EQ(run.status, row.status) << row.name;
    if (*row.error != 0) {
      EXPECT_EQ(run.err,
                QStringLiteral("render: cannot write '%1'").arg(Path(row.name)) + row.error);
    }
    struct stat status {};
    ASSERT_EQ(stat(device.constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode)) << row.name;
  }
}

}  // namespace
