#include "platform/cadimport/cadgeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = kPi / 36;  // curves are flattened in steps of at most 5 degrees
// A curve is flattened over at most a whole turn: its steps never pass those of one.
constexpr int kMostCurveSteps = 72;
constexpr size_t kMostSplinePoints = 4000;

CadPoint Pt(double x, double y, double z = 0) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

int Steps(double sweep) {
    const double steps = std::ceil(std::fabs(sweep) / kStep - 1e-9);
    if (!(steps < kMostCurveSteps)) return kMostCurveSteps;  // also a sweep of no number
    return std::max(1, static_cast<int>(steps));
}

// The span of an elliptical arc counter-clockwise from `start` to `end` (radians), each
// brought within a turn first: above `least`, and at most a whole turn.
double ParameterSpan(double start, double end, double least) {
    double span =
        AngleWithinTurn(AngleWithinTurn(end, 2 * kPi) - AngleWithinTurn(start, 2 * kPi), 2 * kPi);
    while (span <= least) span += 2 * kPi;  // twice at most; never for no number
    return span;
}

}  // namespace

Affine Affine::Rotate(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {c, -s, s, c, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
            c * o.b + d * o.d, a * o.e + b * o.f + e, c * o.e + d * o.f + f};
}

void Affine::Apply(double& x, double& y) const {
    const double nx = a * x + b * y + e;
    y = c * x + d * y + f;
    x = nx;
}

CadPoint Affine::Apply(const CadPoint& p) const {
    double x = p.X, y = p.Y;
    Apply(x, y);
    return Pt(x, y, p.Z);
}

bool Affine::IsIdentity() const {
    return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0;
}

int Affine::Similarity() const {
    const double size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
    const double tolerance = 1e-9 * size;
    if (std::fabs(a - d) <= tolerance && std::fabs(b + c) <= tolerance) return 1;
    if (std::fabs(a + d) <= tolerance && std::fabs(b - c) <= tolerance) return -1;
    return 0;
}

std::vector<BulgePoint> FlattenBulge(double x1, double y1, double x2, double y2, double bulge) {
    if (std::fabs(bulge) < 1e-9 || (x1 == x2 && y1 == y2)) return {{x2, y2}};
    const double sweep = 4 * std::atan(bulge);
    const double dx = x2 - x1, dy = y2 - y1;
    const double k = 0.5 / std::tan(sweep / 2);
    const double cx = x1 + dx / 2 - dy * k, cy = y1 + dy / 2 + dx * k;
    const double radius = std::hypot(x1 - cx, y1 - cy);
    const double start = std::atan2(y1 - cy, x1 - cx);
    const int n = Steps(sweep);
    std::vector<BulgePoint> points;
    for (int i = 1; i < n; ++i) {
        const double t = start + sweep * i / n;
        points.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t)});
    }
    points.push_back({x2, y2});
    return points;
}

double AngleWithinTurn(double angle, double turn) {
    return std::fabs(angle) > turn ? std::fmod(angle, turn) : angle;
}

bool EllipseFigure::IsWhole() const {
    if (start == 0 && end == 0) return true;
    return std::fabs(ParameterSpan(start, end, 1e-12) - 2 * kPi) < 1e-6;
}

std::vector<CadPoint> FlattenEllipse(const EllipseFigure& f) {
    if (f.IsWhole())
        return FlattenEllipseAxes(f.cx, f.cy, f.mx, f.my, -f.my * f.ratio, f.mx * f.ratio, 0,
                                  2 * kPi);
    return FlattenEllipseAxes(f.cx, f.cy, f.mx, f.my, -f.my * f.ratio, f.mx * f.ratio, f.start,
                              f.end);
}

std::vector<CadPoint> FlattenEllipseAxes(double cx, double cy, double mx, double my, double nx,
                                         double ny, double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return {};
    double span = ParameterSpan(start, end, 0);
    if (EllipseFigure{cx, cy, mx, my, 1, start, end}.IsWhole()) span = 2 * kPi;
    start = AngleWithinTurn(start, 2 * kPi);
    const int n = std::max(8, Steps(span));
    std::vector<CadPoint> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = start + span * i / n;
        points.push_back(
            Pt(cx + mx * std::cos(t) + nx * std::sin(t), cy + my * std::cos(t) + ny * std::sin(t)));
    }
    return points;
}

std::vector<CadPoint> FlattenArc(double cx, double cy, double radius, double startDegrees,
                                 double endDegrees) {
    if (!std::isfinite(startDegrees) || !std::isfinite(endDegrees)) return {};
    startDegrees = AngleWithinTurn(startDegrees, 360);
    double sweep = AngleWithinTurn(AngleWithinTurn(endDegrees, 360) - startDegrees, 360);
    while (sweep <= 0) sweep += 360;  // twice at most
    const double start = startDegrees * kPi / 180, span = sweep * kPi / 180;
    const int n = Steps(span);
    std::vector<CadPoint> points;
    points.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = start + span * i / n;
        points.push_back(Pt(cx + radius * std::cos(t), cy + radius * std::sin(t)));
    }
    return points;
}

std::vector<CadPoint> FlattenSpline(int degree, const std::vector<WeightedPoint>& control,
                                    const std::vector<double>& knots,
                                    const std::vector<WeightedPoint>& fit, bool closed) {
    std::vector<CadPoint> points;
    const size_t n = control.size();
    const size_t p = static_cast<size_t>(std::max(1, degree));
    const bool whole = n > p && knots.size() == n + p + 1 && knots[n] > knots[p];
    if (whole) {
        const double t0 = knots[p], t1 = knots[n];
        const size_t samples = std::min(kMostSplinePoints, std::max<size_t>(16, 8 * n));
        std::vector<WeightedPoint> d(p + 1);
        for (size_t s = 0; s <= samples; ++s) {
            const double t = t0 + (t1 - t0) * static_cast<double>(s) / static_cast<double>(samples);
            size_t k = p;
            while (k + 1 < n && knots[k + 1] <= t) ++k;
            for (size_t j = 0; j <= p; ++j) {
                const WeightedPoint& c = control[j + k - p];
                const double w = c.w == 0 ? 1 : c.w;
                d[j] = {c.x * w, c.y * w, w};
            }
            for (size_t r = 1; r <= p; ++r)
                for (size_t j = p; j >= r; --j) {
                    const double lo = knots[j + k - p], hi = knots[j + 1 + k - r];
                    const double alpha = hi == lo ? 0 : (t - lo) / (hi - lo);
                    d[j] = {(1 - alpha) * d[j - 1].x + alpha * d[j].x,
                            (1 - alpha) * d[j - 1].y + alpha * d[j].y,
                            (1 - alpha) * d[j - 1].w + alpha * d[j].w};
                }
            const double w = d[p].w == 0 ? 1 : d[p].w;
            points.push_back(Pt(d[p].x / w, d[p].y / w));
        }
        return points;
    }
    const std::vector<WeightedPoint>& along = fit.size() >= 2 ? fit : control;
    for (const WeightedPoint& c : along) points.push_back(Pt(c.x, c.y));
    if (closed && points.size() > 2 && !(points.front() == points.back()))
        points.push_back(points.front());
    return points;
}

void SetPoints(CadEntity& e, std::vector<CadPoint> points) {
    e.Points = std::move(points);
    e.PointCount = static_cast<int32_t>(e.Points.size());
    e.CurvePointCount = static_cast<int16_t>(std::min<size_t>(e.Points.size(), 32767));
    if (!e.Points.empty()) {
        e.Point1 = e.Points.front();
        e.Point2 = e.Points.back();
    }
}

ObjectAxes ObjectAxes::Of(double nx, double ny, double nz) {
    ObjectAxes axes;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!std::isfinite(length) || length < 1e-12) return axes;
    nx /= length;
    ny /= length;
    nz /= length;
    double x[3];
    constexpr double kNearZ = 1.0 / 64;
    if (std::fabs(nx) < kNearZ && std::fabs(ny) < kNearZ) {
        x[0] = nz;  // world y crossed with n
        x[1] = 0;
        x[2] = -nx;
    } else {
        x[0] = -ny;  // world z crossed with n
        x[1] = nx;
        x[2] = 0;
    }
    const double xl = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    for (double& v : x) v /= xl;
    double y[3] = {ny * x[2] - nz * x[1], nz * x[0] - nx * x[2], nx * x[1] - ny * x[0]};
    const double yl = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    for (double& v : y) v /= yl;
    for (int i = 0; i < 3; ++i) {
        axes.ax[i] = x[i];
        axes.ay[i] = y[i];
    }
    axes.az[0] = nx;
    axes.az[1] = ny;
    axes.az[2] = nz;
    return axes;
}

bool ObjectAxes::IsWorld() const {
    return ax[0] == 1 && ax[1] == 0 && ax[2] == 0 && ay[0] == 0 && ay[1] == 1 && ay[2] == 0 &&
           az[0] == 0 && az[1] == 0 && az[2] == 1;
}

void ObjectAxes::ToWorld(double& x, double& y, double& z) const {
    const double wx = ax[0] * x + ay[0] * y + az[0] * z;
    const double wy = ax[1] * x + ay[1] * y + az[1] * z;
    const double wz = ax[2] * x + ay[2] * y + az[2] * z;
    x = wx;
    y = wy;
    z = wz;
}

Affine ObjectAxes::Plane(double elevation) const {
    return {ax[0], ay[0], ax[1], ay[1], az[0] * elevation, az[1] * elevation};
}

bool ObjectToWorld(CadEntity& e, const ObjectAxes& axes) {
    if (axes.IsWorld()) return true;
    const double elevation = e.Points.empty() ? e.Point1.Z : e.Points.front().Z;
    // The world height of each point, before the plane moves x and y.
    const auto height = [&axes](CadPoint& p) {
        double x = p.X, y = p.Y, z = p.Z;
        axes.ToWorld(x, y, z);
        p.Z = static_cast<float>(z);
    };
    for (CadPoint& p : e.Points) height(p);
    height(e.Point1);
    height(e.Point3);
    height(e.Point4);
    if (e.Kind != kCadKindEllipse) height(e.Point2);  // else an axis, not a point
    return TransformEntity(e, axes.Plane(elevation));
}

bool TransformEntity(CadEntity& e, const Affine& m) {
    const int similar = m.Similarity();
    const double scale = std::sqrt(std::fabs(m.Determinant()));
    const double turn = std::atan2(m.c, m.a) * 180 / kPi;
    switch (e.Kind) {
        case kCadKindCircle:
        case kCadKindArc: {
            if (similar == 0) {
                std::vector<CadPoint> points =
                    FlattenArc(e.Point1.X, e.Point1.Y, e.CurveRadius, e.StartAngle, e.EndAngle);
                for (CadPoint& p : points) p = m.Apply(p);
                e.Kind = kCadKindCurve;
                SetPoints(e, std::move(points));
                return true;
            }
            e.Point1 = m.Apply(e.Point1);
            e.CurveRadius = static_cast<float>(e.CurveRadius * scale);
            if (e.Kind == kCadKindArc) {
                const double start = e.StartAngle, end = e.EndAngle;
                e.StartAngle = static_cast<float>(similar > 0 ? start + turn : turn - end);
                e.EndAngle = static_cast<float>(similar > 0 ? end + turn : turn - start);
            }
            e.Point3 = m.Apply(e.Point3);
            e.Point4 = m.Apply(e.Point4);
            if (similar < 0) std::swap(e.Point3, e.Point4);
            return true;
        }
        case kCadKindEllipse: {
            if (similar == 0) {
                std::vector<CadPoint> points = FlattenEllipse(
                    {e.Point1.X, e.Point1.Y, e.Point2.X, e.Point2.Y, e.Ratio, 0, 2 * kPi});
                for (CadPoint& p : points) p = m.Apply(p);
                e.Kind = kCadKindCurve;
                e.Flags = 0;
                SetPoints(e, std::move(points));
                return true;
            }
            e.Point1 = m.Apply(e.Point1);
            double mx = e.Point2.X, my = e.Point2.Y;
            Affine turnOnly = m;
            turnOnly.e = turnOnly.f = 0;
            turnOnly.Apply(mx, my);
            e.Point2 = Pt(mx, my);
            e.Point3 = e.Point4 = m.Apply(e.Point3);
            return true;
        }
        case kCadKindText:
        case kCadKindMText: {
            e.Point1 = m.Apply(e.Point1);
            e.Point2 = m.Apply(e.Point2);
            e.CurveRadius = static_cast<float>(e.CurveRadius * std::hypot(m.b, m.d));
            if (similar > 0) {
                e.Angle = static_cast<float>(e.Angle + turn);
                return true;
            }
            // The baseline keeps its direction through the transform: a mirror turns it the
            // other way round.
            const double a = e.Angle * kPi / 180;
            const double dx = m.a * std::cos(a) + m.b * std::sin(a);
            const double dy = m.c * std::cos(a) + m.d * std::sin(a);
            if (dx == 0 && dy == 0) return true;
            double angle = std::atan2(dy, dx) * 180 / kPi;
            if (angle < 0) angle += 360;
            e.Angle = static_cast<float>(angle);
            return true;
        }
        default:
            for (CadPoint& p : e.Points) p = m.Apply(p);
            e.Point1 = m.Apply(e.Point1);
            e.Point2 = m.Apply(e.Point2);
            return true;
    }
}
