#include "model/tube.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/checked_double.h"
#include "model/diagonal_bessel.h"
#include "model/model_error.h"

namespace skin {
namespace {

using Complex = std::complex<double>;

// Below this bore an isolated tube is the solid wire (tube.h).
constexpr double kSolidBelow = 1e-8;

// e^(-(1+j) p).
Complex DecayingExponential(double p) {
  const double size = std::exp(-p);
  return {size * std::cos(p), -size * std::sin(p)};
}

// Clenshaw-Curtis quadrature on the Chebyshev points x_i = -cos(pi i/(M-1))
// of [-1, 1]: left[j][i] = int_-1^x_i l_j, right[j][i] = int_x_i^1 l_j, l_j the
// Lagrange polynomials of the points, from the Chebyshev coefficients of l_j
// and the antiderivatives of T_k (int T_0 = T_1, int T_1 = T_2/4,
// int T_k = T_(k+1)/(2(k+1)) - T_(k-1)/(2(k-1))).
constexpr int kPanelPoints = 32;

struct Quadrature {
  std::array<double, kPanelPoints> point;
  std::array<std::array<double, kPanelPoints>, kPanelPoints> left;
  std::array<std::array<double, kPanelPoints>, kPanelPoints> right;
  std::array<double, kPanelPoints> weight;
};

const Quadrature& PanelQuadrature() {
  static const Quadrature quadrature = [] {
    constexpr int m = kPanelPoints;
    constexpr long double pi = std::numbers::pi_v<long double>;
    auto angle = [](int i) { return pi * (m - 1 - i) / (m - 1); };  // x_i = cos(angle)
    Quadrature qd{};
    for (int i = 0; i < m; ++i) qd.point[i] = static_cast<double>(std::cos(angle(i)));
    for (int j = 0; j < m; ++j) {
      std::array<long double, m> a{};
      for (int k = 0; k < m; ++k) {
        a[k] = 2.0L / (m - 1) * std::cos(k * angle(j)) * (j == 0 || j == m - 1 ? 0.5L : 1);
      }
      a[0] /= 2;
      a[m - 1] /= 2;
      std::array<long double, m + 1> b{};
      b[1] += a[0];
      b[2] += a[1] / 4;
      for (int k = 2; k < m; ++k) {
        b[k + 1] += a[k] / (2 * (k + 1));
        b[k - 1] -= a[k] / (2 * (k - 1));
      }
      for (int i = 0; i < m; ++i) {
        long double value = 0;
        for (int k = 0; k <= m; ++k) value += b[k] * (std::cos(k * angle(i)) - (k % 2 ? -1 : 1));
        qd.left[j][i] = static_cast<double>(value);
      }
    }
    for (int j = 0; j < m; ++j) qd.weight[j] = qd.left[j][m - 1];
    for (int j = 0; j < m; ++j) {
      for (int i = 0; i < m; ++i) qd.right[j][i] = qd.weight[j] - qd.left[j][i];
    }
    return qd;
  }();
  return quadrature;
}

// The wall [alpha, 1] as panels, each no longer than its distance from the
// axis, where the functions f_n are singular.
struct Wall {
  std::vector<double> rho;        // the points, panel after panel
  std::vector<double> fromBore;   // rho - alpha, exactly
  std::vector<double> toSurface;  // 1 - rho, exactly
  std::vector<double> halfLength;
};

Wall MakeWall(double bore) {
  const Quadrature& qd = PanelQuadrature();
  std::vector<double> edges{bore};
  while (2 * edges.back() < 1) edges.push_back(2 * edges.back());
  edges.push_back(1);
  Wall wall;
  for (std::size_t p = 0; p + 1 < edges.size(); ++p) {
    const double half = (edges[p + 1] - edges[p]) / 2;
    wall.halfLength.push_back(half);
    for (int i = 0; i < kPanelPoints; ++i) {
      const double fromLeft = half * (1 + qd.point[i]);
      const double fromRight = half * (1 - qd.point[i]);
      wall.rho.push_back(edges[p] + fromLeft);
      wall.fromBore.push_back(edges[p] - bore + fromLeft);
      wall.toSurface.push_back(1 - edges[p + 1] + fromRight);
    }
  }
  return wall;
}

// int_alpha^rho g (from the bore) or int_rho^1 g (from the surface) at every
// point, column by column so that the points' sums go on side by side.
std::vector<double> Cumulative(const Wall& wall, const std::vector<double>& g, bool fromBore) {
  const Quadrature& qd = PanelQuadrature();
  const int panels = static_cast<int>(wall.halfLength.size());
  std::vector<double> result(g.size());
  double carried = 0;
  for (int step = 0; step < panels; ++step) {
    const int p = fromBore ? step : panels - 1 - step;
    const auto& matrix = fromBore ? qd.left : qd.right;
    const int base = p * kPanelPoints;
    std::array<double, kPanelPoints> sums{};
    for (int j = 0; j < kPanelPoints; ++j) {
      for (int i = 0; i < kPanelPoints; ++i) sums[i] += matrix[j][i] * g[base + j];
    }
    for (int i = 0; i < kPanelPoints; ++i) {
      result[base + i] = carried + wall.halfLength[p] * sums[i];
    }
    carried = result[base + (fromBore ? kPanelPoints - 1 : 0)];
  }
  return result;
}

double Integral(const Wall& wall, const std::vector<double>& g) {
  const Quadrature& qd = PanelQuadrature();
  double total = 0;
  for (std::size_t p = 0; p < wall.halfLength.size(); ++p) {
    double sum = 0;
    for (int j = 0; j < kPanelPoints; ++j) sum += qd.weight[j] * g[p * kPanelPoints + j];
    total += wall.halfLength[p] * sum;
  }
  return total;
}

}  // namespace

void CheckBore(double bore, TubeReturn path) {
  if (!(bore >= 0 && bore < 1)) throw ModelError(kBoreOutOfRangeMessage);
  if (path == TubeReturn::Inside && !(bore >= kCoaxialBoreMinimum)) {
    throw ModelError(kCoaxialBoreMessage);
  }
}

// The recurrences of tube.h in the variable rho = r/R with every f_n divided
// by (1 - alpha)^(2n). Outside (rho_0 = alpha, rho_s = 1):
//   rho f_n' = int_alpha^rho u f_(n-1),   f_n = int_alpha^rho f_n',
//   c_n = int f_n'(u) (u^2 - alpha^2) du / (1 - alpha^2).
// Inside (rho_0 = 1, rho_s = alpha), with g_n = -f_n' >= 0:
//   rho g_n = int_rho^1 u f_(n-1),        f_n = int_rho^1 g_n,
//   c_n = int g_n(u) (1 - u^2) du / (1 - alpha^2).
// Both: m_n = 2 int u f_n(u) du / (1 - alpha^2).
TubeImpedance::TubeImpedance(double bore, TubeReturn path)
    : bore_(bore), path_(path), solid_(path == TubeReturn::Outside && bore < kSolidBelow) {
  CheckBore(bore, path);
  if (solid_) return;
  const Wall wall = MakeWall(bore);
  const bool outside = path == TubeReturn::Outside;
  const double wall2 = (1 - bore) * (1 - bore);
  const double area = (1 - bore) * (1 + bore);  // 1 - alpha^2
  const std::size_t count = wall.rho.size();
  std::vector<double> f(count, 1.0);
  std::vector<double> g(count);
  for (int n = 0; n < kSeriesTerms; ++n) {
    for (std::size_t i = 0; i < count; ++i) g[i] = wall.rho[i] * f[i];
    const std::vector<double> moment = Cumulative(wall, g, outside);
    std::vector<double> slope(count);  // |f_n'|
    for (std::size_t i = 0; i < count; ++i) slope[i] = moment[i] / wall.rho[i] / wall2;
    f = Cumulative(wall, slope, outside);
    for (std::size_t i = 0; i < count; ++i) {
      const double weight =
          outside ? wall.fromBore[i] * (wall.rho[i] + bore) : wall.toSurface[i] * (1 + wall.rho[i]);
      g[i] = slope[i] * weight;
    }
    resistanceSeries_[n] = Integral(wall, g) / area;
    for (std::size_t i = 0; i < count; ++i) g[i] = wall.rho[i] * f[i];
    meanSeries_[n] = 2 * Integral(wall, g) / area;
  }
  for (std::size_t step = 0; step < kSeriesSteps.size(); ++step) {
    const double y = 2 * kSeriesSteps[step] * kSeriesSteps[step];
    const double allowed = 1e-20 * std::min(1.0, resistanceSeries_[0] * y);
    std::array<double, kSeriesTerms> terms{};
    double power = y;
    for (int n = 0; n < kSeriesTerms; ++n, power *= y) {
      terms[n] = (resistanceSeries_[n] + meanSeries_[n]) * power;
    }
    int pairs = kSeriesTerms / 2;
    double rest = 0;
    while (pairs > 1 && rest + terms[2 * pairs - 2] + terms[2 * pairs - 1] < allowed) {
      rest += terms[2 * pairs - 2] + terms[2 * pairs - 1];
      --pairs;
    }
    seriesPairs_[step] = pairs;
  }
}

RelativeImpedance TubeImpedance::operator()(double q) const {
  const double magnitude = std::fabs(q);
  if (!std::isfinite(magnitude)) throw ModelError(kOverflowMessage);
  if (solid_) return WireImpedance(magnitude);
  const double wallRatio = (1 - bore_) * magnitude;
  if (path_ == TubeReturn::Outside && wallRatio > kThickFrom) {
    const RelativeImpedance wire = WireImpedance(magnitude);
    const double area = (1 - bore_) * (1 + bore_);
    return {CheckedDouble(area * wire.resistance), CheckedDouble(area * wire.reactance)};
  }
  const RelativeImpedance z = wallRatio <= kSeriesUpTo ? series(wallRatio) : closedForm(magnitude);
  return {CheckedDouble(z.resistance), CheckedDouble(z.reactance)};
}

// sum_n c_n (j y)^n / (1 + sum_n m_n (j y)^n), y = 2 w^2. With j^2 = -1 the
// odd powers make the imaginary parts and the even ones the real parts, each
// a polynomial in v = -y^2: four short chains of Horner's rule that go on
// side by side instead of one long one.
RelativeImpedance TubeImpedance::series(double wallRatio) const {
  static_assert(kSeriesTerms % 2 == 0);
  std::size_t step = 0;
  while (wallRatio > kSeriesSteps[step]) ++step;
  const double y = 2 * wallRatio * wallRatio;
  const double v = -y * y;
  double cOdd = 0, cEven = 0, mOdd = 0, mEven = 0;
  for (int k = seriesPairs_[step] - 1; k >= 0; --k) {
    cOdd = cOdd * v + resistanceSeries_[2 * k];
    cEven = cEven * v + resistanceSeries_[2 * k + 1];
    mOdd = mOdd * v + meanSeries_[2 * k];
    mEven = mEven * v + meanSeries_[2 * k + 1];
  }
  const double cRe = v * cEven, cIm = y * cOdd, mRe = v * mEven, mIm = y * mOdd;
  const double denRe = 1 + mRe;
  const double scale = 1 / (denRe * denRe + mIm * mIm);
  return {1 + (cRe * denRe + cIm * mIm) * scale, (cIm * denRe - cRe * mIm) * scale};
}

RelativeImpedance TubeImpedance::closedForm(double q) const {
  const double root2 = std::numbers::sqrt2;
  const DiagonalBessel outer = ScaledDiagonalBessel(root2 * q);
  const DiagonalBessel inner = ScaledDiagonalBessel(root2 * bore_ * q);
  const Complex e = DecayingExponential(2 * (1 - bore_) * q);
  const Complex surface{q, q};
  const double area = (1 - bore_) * (1 + bore_);
  Complex z;
  if (path_ == TubeReturn::Outside) {
    z = surface * (area / 2) * (outer.i0 * inner.k1 + e * outer.k0 * inner.i1) /
        (outer.i1 * inner.k1 - e * outer.k1 * inner.i1);
  } else {
    z = surface * (-area / (2 * bore_)) * (e * inner.i0 * outer.k1 + inner.k0 * outer.i1) /
        (e * inner.i1 * outer.k1 - inner.k1 * outer.i1);
  }
  return {z.real(), z.imag()};
}

std::vector<Complex> TubeFieldProfile(double bore, TubeReturn path, double q,
                                      const std::vector<double>& radii) {
  CheckBore(bore, path);
  const double magnitude = std::fabs(q);
  if (!std::isfinite(magnitude)) throw ModelError(kOverflowMessage);
  std::vector<Complex> values(radii.size(), Complex(1, 0));
  if (magnitude == 0) return values;
  const double root2 = std::numbers::sqrt2;
  if (path == TubeReturn::Outside && bore < kSolidBelow) {
    const DiagonalBesselI surface = ScaledDiagonalBesselI(root2 * magnitude);
    for (std::size_t i = 0; i < radii.size(); ++i) {
      const DiagonalBesselI at = ScaledDiagonalBesselI(root2 * magnitude * radii[i]);
      values[i] = DecayingExponential(magnitude * (1 - radii[i])) * at.i0 / surface.i0;
    }
    return values;
  }
  const DiagonalBessel outer = ScaledDiagonalBessel(root2 * magnitude);
  const DiagonalBessel inner = ScaledDiagonalBessel(root2 * bore * magnitude);
  const Complex e = DecayingExponential(2 * (1 - bore) * magnitude);
  const bool outside = path == TubeReturn::Outside;
  const Complex surface = outside ? outer.i0 * inner.k1 + e * outer.k0 * inner.i1
                                  : e * inner.i0 * outer.k1 + inner.k0 * outer.i1;
  for (std::size_t i = 0; i < radii.size(); ++i) {
    const double rho = radii[i];
    const DiagonalBessel at = ScaledDiagonalBessel(root2 * magnitude * rho);
    const Complex field =
        outside ? DecayingExponential(magnitude * (1 - rho)) *
                      (at.i0 * inner.k1 +
                       DecayingExponential(2 * magnitude * (rho - bore)) * at.k0 * inner.i1)
                : DecayingExponential(magnitude * (rho - bore)) *
                      (DecayingExponential(2 * magnitude * (1 - rho)) * at.i0 * outer.k1 +
                       at.k0 * outer.i1);
    values[i] = field / surface;
  }
  return values;
}

double InstantaneousField(Complex value, double phase) {
  return value.real() * std::cos(phase) - value.imag() * std::sin(phase);
}

}  // namespace skin
