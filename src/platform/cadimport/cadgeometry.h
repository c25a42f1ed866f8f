#pragma once
// The geometry of the CAD-import library's readers: the placement of a block's entities
// through an insert, and the points of the curves it hands over as points (polyline bulges,
// elliptical arcs, splines, and arcs that a skewed or stretched insert turns into ellipses).
#include <vector>

#include "platform/cadimport/cadimport.h"

// x' = a x + b y + e, y' = c x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Rotate(double radians);
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // (this * other)(p) = this(other(p)).
    Affine operator*(const Affine& o) const;
    void Apply(double& x, double& y) const;
    CadPoint Apply(const CadPoint& p) const;
    bool IsIdentity() const;
    // 1: turns and scales alike in x and y; -1: the same, mirrored; 0: skews or stretches.
    int Similarity() const;
    double Determinant() const { return a * d - b * c; }
};

struct BulgePoint {
    double x, y;
};
// The points after (x1, y1) up to and including (x2, y2) of a polyline segment whose bulge is
// `bulge` (the tangent of a quarter of its arc's angle, counter-clockwise when positive); a
// straight segment gives its end alone.
std::vector<BulgePoint> FlattenBulge(double x1, double y1, double x2, double y2, double bulge);

// A polyline's vertex: its place, and the bulge of the segment that starts at it.
struct BulgeVertex {
    double x, y, z, bulge;
};
// The points of a polyline through its vertices, each bulged segment flattened into an arc of
// points (FlattenBulge), a closed one back to its first vertex; `place(x, y, z)` gives the
// point a reader makes of a place (its own plane's rule). No vertices give no points.
template <class Place>
std::vector<CadPoint> BulgedPolylinePoints(const std::vector<BulgeVertex>& vertices, bool closed,
                                           Place&& place) {
    std::vector<CadPoint> points;
    if (vertices.empty()) return points;
    const size_t n = vertices.size();
    points.push_back(place(vertices[0].x, vertices[0].y, vertices[0].z));
    const size_t segments = closed && n > 1 ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const BulgeVertex& a = vertices[i];
        const BulgeVertex& b = vertices[(i + 1) % n];
        for (const BulgePoint& p : FlattenBulge(a.x, a.y, b.x, b.y, a.bulge))
            points.push_back(place(p.x, p.y, a.z));
        points.back() = place(b.x, b.y, b.z);
    }
    return points;
}

// An angle beyond a whole `turn` (360 for degrees, 2 pi for radians) either way brought within
// one, the direction it gives kept; an angle within a turn, or one that is not a number, as it
// is. A drawing's angles of many turns (1e30 degrees) are no turn the flattening could step.
double AngleWithinTurn(double angle, double turn);

// An ellipse of the drawing: centre, major axis end relative to it, minor over major, and the
// start and end of its arc as parameters (radians).
struct EllipseFigure {
    double cx, cy, mx, my, ratio, start, end;
    bool IsWhole() const;
};
// The points of the ellipse's arc (at most a whole turn of it, however many turns its start and
// end lie apart); none when the start or the end is not a number.
std::vector<CadPoint> FlattenEllipse(const EllipseFigure& f);
// The same with the minor axis given (its end relative to the centre), for an ellipse whose
// plane is not seen from above: centre (cx, cy), axis ends (mx, my) and (nx, ny), from `start`
// to `end` (radians, turning from the major axis towards the minor one).
std::vector<CadPoint> FlattenEllipseAxes(double cx, double cy, double mx, double my, double nx,
                                         double ny, double start, double end);
// The points of an arc counter-clockwise from `startDegrees` to `endDegrees`, both ends in: at
// most a whole turn; none when an angle is not a number.
std::vector<CadPoint> FlattenArc(double cx, double cy, double radius, double startDegrees,
                                 double endDegrees);

struct WeightedPoint {
    double x, y, w;
};
// The points of a spline: through its control points, knots and weights when they make a
// whole B-spline; else along its fit points; else its control polygon.
std::vector<CadPoint> FlattenSpline(int degree, const std::vector<WeightedPoint>& control,
                                    const std::vector<double>& knots,
                                    const std::vector<WeightedPoint>& fit, bool closed);

// The object coordinate system of an entity whose plane has the extrusion direction n: its
// axes in world coordinates by the DXF arbitrary-axis rule (x along the world's z axis crossed
// with n, or the world's y axis crossed with n when n lies within 1/64 of the z axis; y = n
// crossed with x). No direction, or one that is not finite, is the world's own.
struct ObjectAxes {
    double ax[3] = {1, 0, 0}, ay[3] = {0, 1, 0}, az[3] = {0, 0, 1};

    static ObjectAxes Of(double nx, double ny, double nz);
    bool IsWorld() const;
    // An object point's world coordinates, in place.
    void ToWorld(double& x, double& y, double& z) const;
    // The plane of the object system at `elevation`, seen from above: an object point (x, y)
    // of it lands at this transform's (x, y) in the world.
    Affine Plane(double elevation) const;
};

// Places an entity given in its object coordinates (the circle, arc, text, polyline of a plane
// at its elevation) at its world coordinates; false when nothing of it is left.
bool ObjectToWorld(CadEntity& e, const ObjectAxes& axes);

// Places an entity through the transform; a circle, arc or ellipse that the transform skews or
// stretches becomes a curve of points. False when nothing of it is left.
bool TransformEntity(CadEntity& e, const Affine& m);
// Sets the entity's points (and their counts).
void SetPoints(CadEntity& e, std::vector<CadPoint> points);
