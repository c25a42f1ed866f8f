/*
 * Keeps the list of nodes that make up a 3D scene, places their geometry in scene space for bounds
 * and picking, and moves the camera. Transforms become column-major matrices, and EachNode
 * multiplies them down a node tree, so WorldBounds and Pick see a part in the same place. Edits of
 * the node list end in Touch, which draws a fresh stamp from one counter; a change inside a node
 * has to be reported by the caller through Changed or Repainted. The camera functions work from
 * CameraTarget, which finds the attached node through the byName_ cache. CameraLimitsOf measures
 * the scene first, and KeepCameraWithin then applies the result.
 */
#include "platform/scene3d/scene.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

namespace scene3d {

namespace {

constexpr float kRadiansPerDegreeF = 3.14159265358979f / 180.0f;
// How far the mouse may always take the camera from the point it orbits, feet.
constexpr float kLeastCameraReach = 250.0f;

Vec3 Sub(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Möller-Trumbore: the distance along the ray to the triangle, or nothing.
std::optional<float> RayTriangle(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b,
                                 const Vec3& c) {
    // Solves o + t*d = a + u*e1 + v*e2. The point lies in the triangle when u and v are not
    // negative and u + v is at most 1, so each test can leave before the next product is worked
    // out.
    const Vec3 e1 = Sub(b, a);
    const Vec3 e2 = Sub(c, a);
    const Vec3 p = Cross(d, e2);
    const float det = Dot(e1, p);
    // A determinant near zero means that the ray runs along the triangle's plane or the triangle
    // has no area; dividing by it would give huge or undefined values. The sign is ignored, so
    // both sides of a face can be hit.
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    const float inv = 1.0f / det;
    const Vec3 t = Sub(o, a);
    const float u = Dot(t, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(t, e1);
    const float v = Dot(d, q) * inv;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float dist = Dot(e2, q) * inv;
    if (dist <= 0) return std::nullopt;
    return dist;
}

// Solves |o + t*d - c| = r as a quadratic in t. From the origin along (0,0,1) to a sphere of
// radius 2 at (0,0,10): a = 1, b = -20, k = 96, disc = 16, so t = (20 - 4) / 2 = 8.
std::optional<float> RaySphere(const Vec3& o, const Vec3& d, const Vec3& c, float r) {
    const Vec3 oc = Sub(o, c);
    const float a = Dot(d, d);
    const float b = 2 * Dot(oc, d);
    const float k = Dot(oc, oc) - r * r;
    const float disc = b * b - 4 * a * k;
    if (disc < 0 || a == 0) return std::nullopt;
    const float root = std::sqrt(disc);
    float t = (-b - root) / (2 * a);
    // The nearer crossing is behind the start when the ray begins inside the sphere; the farther
    // one is then the hit.
    if (t <= 0) t = (-b + root) / (2 * a);
    if (t <= 0) return std::nullopt;
    return t;
}

// Visits a node before its children and hands each the product of all frames above it. An identity
// parent gives scene space for a top-level node. It recurses once per level, so the depth of the
// tree is bounded by the stack.
template <typename Visit>
void EachNode(const Node& node, const Matrix& parent, const Visit& visit) {
    const Matrix m = parent * NodeMatrix(node);
    visit(node, m);
    for (const auto& child : node.children) EachNode(*child, m, visit);
}

}  // namespace

// The reference points into the attributes vector, so the next Add may invalidate it; the pointers
// from Named have the same limit.
Attribute& Node::Add(AttributeKind kind, std::string_view name) {
    Attribute& a = attributes.emplace_back();
    a.kind = kind;
    a.name = std::string(name);
    return a;
}

std::vector<const Attribute*> Node::Named(std::string_view name) const {
    std::vector<const Attribute*> found;
    for (const Attribute& a : attributes)
        if (a.name == name) found.push_back(&a);
    return found;
}

// The child is held by pointer, so the reference stays good while more siblings are added.
Node& Node::AddChild(std::string_view name) {
    children.push_back(std::make_unique<Node>());
    children.back()->NodeName = std::string(name);
    return *children.back();
}

Node* Node::Child(std::string_view name) {
    for (auto& child : children)
        if (child->NodeName == name) return child.get();
    return nullptr;
}

// The right-hand matrix acts on a point first: (A * B).Apply(p) is A.Apply(B.Apply(p)). The
// element at a row and column is m[col * 4 + row].
Matrix Matrix::operator*(const Matrix& b) const {
    Matrix r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

// Takes the bottom row to be 0, 0, 0, 1, as it is in every matrix built here, and so does not
// divide by w.
Vec3 Matrix::Apply(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Matrix Translation(float x, float y, float z) {
    Matrix r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Matrix RotationX(float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegreeF),
                s = std::sin(degrees * kRadiansPerDegreeF);
    Matrix r;
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

// A positive turn carries +z towards +x: at 90 degrees (0,0,1) becomes (1,0,0). The sine signs are
// therefore placed the other way round from RotationX and RotationZ.
Matrix RotationY(float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegreeF),
                s = std::sin(degrees * kRadiansPerDegreeF);
    Matrix r;
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

Matrix RotationZ(float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegreeF),
                s = std::sin(degrees * kRadiansPerDegreeF);
    Matrix r;
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Matrix LocalMatrix(const Transform& t) {
    return Translation(t.X, t.Y, t.Z) * RotationY(t.RotY) * RotationX(t.RotX) * RotationZ(t.RotZ);
}

// The tilt stands rightmost and acts on a point first, so the pan carries the tilted part round
// with it. Swapping the two lines would make the tilt axis stay put while the part pans.
Matrix NodeMatrix(const Node& node) {
    Matrix m = LocalMatrix(node.transform);
    if (node.AxisB != 0) m = m * RotationZ(node.AxisB);
    if (node.AxisA != 0) m = m * RotationX(-node.AxisA);
    return m;
}

void Scene::Changed(Node& node) {
    node.id = NextStamp();
    Touch();
}

// The node and the scene get the same stamp, while id and revision_ stay as they are.
void Scene::Repainted(Node& node) {
    node.paint = NextStamp();
    paintRevision_ = node.paint;
}

Node& Scene::CreateEntity(std::string_view name) {
    nodes_.push_back(std::make_unique<Node>());
    Node& node = *nodes_.back();
    node.NodeName = std::string(name);
    node.id = NextStamp();
    // An earlier node of the name stays the first; a name asked for before and not found is
    // known now.
    const auto [entry, added] = byName_.try_emplace(node.NodeName, &node);
    if (!added && !entry->second) entry->second = &node;
    Touch();
    return node;
}

// The const overload does the search; the nodes themselves are not const, so the cast only gives
// back what as_const took away.
Node* Scene::FindNode(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).FindNode(name));
}

// A look-up can write byName_ even on a const scene, so calls from several threads must not
// overlap.
const Node* Scene::FindNode(std::string_view name) const {
    std::string key(name);
    const auto known = byName_.find(key);
    if (known != byName_.end() && (!known->second || known->second->NodeName == name))
        return known->second;
    Node* found = nullptr;
    for (const auto& node : nodes_)
        if (node->NodeName == name) {
            found = node.get();
            break;
        }
    // Nodes come only through CreateEntity, so a name not found stays absent until one is made.
    byName_[std::move(key)] = found;
    return found;
}

void Scene::Remove(std::string_view name) {
    const auto it = std::find_if(nodes_.begin(), nodes_.end(),
                                 [&](const auto& node) { return node->NodeName == name; });
    if (it == nodes_.end()) return;
    // The entry must go with the node, or FindNode would read a freed one. It goes first because
    // name may be a view of the node's own NodeName, which the next line destroys.
    byName_.erase(std::string(name));  // a later node of the name is found again when asked for
    nodes_.erase(it);
    Touch();
}

void Scene::RemoveAll() {
    nodes_.clear();
    byName_.clear();
    Touch();
}

void Scene::Touch() {
    revision_ = NextStamp();
}

// Counting starts at 1, which leaves 0 for a node or paint revision that was never stamped.
uint64_t Scene::NextStamp() {
    // One count for every scene of the run: a node id or revision is never seen twice.
    static std::atomic<uint64_t> next{1};
    return next++;
}

Vec3 WorldPoint(const Node& node, const Vec3& local) {
    return LocalMatrix(node.transform).Apply(local);
}

// Only faces, points and spheres count; the result stays empty until the first point is taken.
std::optional<Bounds> WorldBounds(const Node& node) {
    std::optional<Bounds> b;
    const auto take = [&](const Vec3& p) {
        if (!b) {
            b = Bounds{p, p};
            return;
        }
        b->min = {std::min(b->min.x, p.x), std::min(b->min.y, p.y), std::min(b->min.z, p.z)};
        b->max = {std::max(b->max.x, p.x), std::max(b->max.y, p.y), std::max(b->max.z, p.z)};
    };
    EachNode(node, Matrix{}, [&](const Node& n, const Matrix& m) {
        for (const Attribute& a : n.attributes) {
            for (const Face& f : a.faces)
                for (const Vertex& v : f.vertices) take(m.Apply(v.p));
            for (const Vec3& p : a.points) take(m.Apply(p));
            if (a.kind == AttributeKind::Sphere) {
                const Vec3 c = m.Apply(a.at);
                // The radius is used unscaled because node matrices only turn and move.
                take({c.x - a.radius, c.y - a.radius, c.z - a.radius});
                take({c.x + a.radius, c.y + a.radius, c.z + a.radius});
            }
        }
    });
    return b;
}

std::optional<PickHit> Pick(const Scene& scene, const Vec3& origin, const Vec3& direction) {
    std::optional<PickHit> best;
    for (const auto& top : scene.Nodes()) {
        if (!top->Visible) continue;
        EachNode(*top, Matrix{}, [&](const Node& n, const Matrix& m) {
            if (!n.Visible) return;
            // Keeps the nearest hit over all nodes, and the earlier one on a tie. A hit on a child
            // is reported under its top-level node's name.
            const auto offer = [&](std::optional<float> t) {
                if (t && (!best || *t < best->distance)) best = PickHit{top->NodeName, *t};
            };
            for (const Attribute& a : n.attributes) {
                for (const Face& f : a.faces) {
                    if (f.vertices.size() < 3) continue;
                    const Vec3 a0 = m.Apply(f.vertices[0].p);
                    // Splits the face into a fan from its first corner: a face of corners 0, 1, 2,
                    // 3 gives triangles 0-1-2 and 0-2-3. This fits convex faces.
                    for (size_t i = 1; i + 1 < f.vertices.size(); ++i)
                        offer(RayTriangle(origin, direction, a0, m.Apply(f.vertices[i].p),
                                          m.Apply(f.vertices[i + 1].p)));
                }
                if (a.kind == AttributeKind::Sphere)
                    offer(RaySphere(origin, direction, m.Apply(a.at), a.radius));
            }
        });
    }
    return best;
}

// When no node bears the attached name, the pan alone is the target, measured from the scene's
// origin.
Vec3 CameraTarget(const Scene& scene) {
    const Camera& c = scene.camera;
    Vec3 t;
    if (const Node* node = scene.FindNode(c.AttachedNode))
        t = {node->transform.X, node->transform.Y, node->transform.Z};
    return {t.x + c.pan.x, t.y + c.pan.y, t.z + c.pan.z};
}

namespace {

Vec3 Normalised(const Vec3& v) {
    const float l = std::sqrt(Dot(v, v));
    return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : v;
}

// The camera's right and up directions as the view shows them.
void ViewAxes(const Scene& scene, Vec3& forward, Vec3& right, Vec3& up) {
    forward = Normalised(Sub(CameraTarget(scene), scene.camera.position));
    right = Cross(forward, {0, 1, 0});
    // The cross product vanishes here, and normalising it would leave no right direction. It also
    // vanishes when the camera sits on its target.
    if (Dot(right, right) < 1e-10f) right = {1, 0, 0};  // looking straight down or up
    right = Normalised(right);
    up = Cross(right, forward);
}

}  // namespace

// Yaw is measured from +z towards +x and the distance r is kept. With the camera 150 feet along +z
// from the target, 90 degrees across gives yaw -90 and puts it 150 feet along -x.
void OrbitCamera(Scene& scene, float acrossDegrees, float upDegrees) {
    const Vec3 t = CameraTarget(scene);
    const Vec3 d = Sub(scene.camera.position, t);
    const float r = std::sqrt(Dot(d, d));
    if (r <= 0) return;
    float yaw = std::atan2(d.x, d.z) - acrossDegrees * kRadiansPerDegreeF;
    // Rounding can push d.y / r just past 1, where asin gives NaN, hence the clamp.
    float pitch = std::asin(std::clamp(d.y / r, -1.0f, 1.0f)) + upDegrees * kRadiansPerDegreeF;
    // Stopping short of the vertical keeps ViewAxes from losing its right direction and the view
    // from flipping over the top.
    pitch = std::clamp(pitch, -89 * kRadiansPerDegreeF, 89 * kRadiansPerDegreeF);
    scene.camera.position = {t.x + r * std::cos(pitch) * std::sin(yaw), t.y + r * std::sin(pitch),
                             t.z + r * std::cos(pitch) * std::cos(yaw)};
}

// Adding the same move to the pan and the position shifts the target along with the camera, so
// distance and viewing direction hold.
void PanCamera(Scene& scene, float right, float up) {
    Vec3 f, r, u;
    ViewAxes(scene, f, r, u);
    const Vec3 move{r.x * right + u.x * up, r.y * right + u.y * up, r.z * right + u.z * up};
    Camera& c = scene.camera;
    c.pan = {c.pan.x + move.x, c.pan.y + move.y, c.pan.z + move.z};
    c.position = {c.position.x + move.x, c.position.y + move.y, c.position.z + move.z};
}

void ZoomCamera(Scene& scene, float factor) {
    const Vec3 t = CameraTarget(scene);
    const Vec3 d = Sub(scene.camera.position, t);
    const float r = std::sqrt(Dot(d, d));
    if (r <= 0 || factor <= 0) return;
    // The scale is worked out from the held distance: at r = 0.15 and factor 0.5 the wish is
    // 0.075, raised to 0.1, so k is about 0.67.
    const float k = std::max(r * factor, 0.1f) / r;
    scene.camera.position = {t.x + d.x * k, t.y + d.y * k, t.z + d.z * k};
}

std::optional<CameraLimits> CameraLimitsOf(const Scene& scene,
                                           const std::vector<std::string>& leftOut,
                                           std::string_view floorName) {
    std::optional<CameraLimits> limits;
    std::optional<float> floorTop;
    for (const auto& node : scene.Nodes()) {
        if (!node->Visible) continue;
        // Tested before leftOut, so the floor never widens the rig's bounds, whether or not it is
        // listed there.
        if (node->NodeName == floorName) {
            if (const auto b = WorldBounds(*node)) floorTop = b->max.y;
            continue;
        }
        if (std::find(leftOut.begin(), leftOut.end(), node->NodeName) != leftOut.end()) continue;
        const auto b = WorldBounds(*node);
        if (!b) continue;
        if (!limits) {
            limits = CameraLimits{*b, {}};
            continue;
        }
        Bounds& r = limits->rig;
        r.min = {std::min(r.min.x, b->min.x), std::min(r.min.y, b->min.y),
                 std::min(r.min.z, b->min.z)};
        r.max = {std::max(r.max.x, b->max.x), std::max(r.max.y, b->max.y),
                 std::max(r.max.z, b->max.z)};
    }
    // The floor may come before the first body in the list, so its top waits in a local until the
    // end. A floor alone gives no limits.
    if (limits) limits->floorTop = floorTop;
    return limits;
}

// The steps build on each other: first the target is held, then the distance is measured from the
// held target, and last the camera is lifted off the floor.
void KeepCameraWithin(Scene& scene, const CameraLimits& limits) {
    Camera& c = scene.camera;
    const Bounds& rig = limits.rig;
    const Vec3 size = Sub(rig.max, rig.min);
    // The rig's size is its diagonal, at least 10 feet. A rig of 40 by 20 by 40 has reach 60, so
    // the target may lie 60 feet outside it; four times that is 240, so the 250 foot minimum sets
    // the distance.
    const float reach = std::max(10.0f, std::sqrt(Dot(size, size)));
    // The orbit's point within a rig's size of the rig.
    const Vec3 t = CameraTarget(scene);
    const Vec3 held{std::clamp(t.x, rig.min.x - reach, rig.max.x + reach),
                    std::clamp(t.y, rig.min.y - reach, rig.max.y + reach),
                    std::clamp(t.z, rig.min.z - reach, rig.max.z + reach)};
    const Vec3 back = Sub(held, t);
    // Pan and position move together, so CameraTarget now gives held and the viewing direction is
    // unchanged.
    c.pan = {c.pan.x + back.x, c.pan.y + back.y, c.pan.z + back.z};
    c.position = {c.position.x + back.x, c.position.y + back.y, c.position.z + back.z};
    // No farther than four rig sizes, or 250 feet (the preset views stand 200 feet off), and
    // inside the far plane.
    const float most = std::min(std::max(kLeastCameraReach, 4 * reach), c.FarPlane / 2);
    const Vec3 d = Sub(c.position, held);
    const float r = std::sqrt(Dot(d, d));
    if (r > most) {
        const float k = most / r;
        c.position = {held.x + d.x * k, held.y + d.y * k, held.z + d.z * k};
    }
    // Only the height changes, so the camera still faces its target but at a slightly different
    // angle.
    if (limits.floorTop && c.position.y < *limits.floorTop + 0.5f)
        c.position.y = *limits.floorTop + 0.5f;
}

Vec3 ViewRay(const Scene& scene, float x, float y, float aspect) {
    Vec3 f, r, u;
    ViewAxes(scene, f, r, u);
    // Half the view's height at distance 1 from the camera. With fov 90 and aspect 2, h is 1 and
    // the right edge lies 2 to the side.
    const float h = std::tan(scene.camera.fov * kRadiansPerDegreeF / 2);
    const float a = x * h * aspect, b = y * h;
    // The unit length makes the distances that Pick returns for this ray come out in feet.
    return Normalised({f.x + r.x * a + u.x * b, f.y + r.y * a + u.y * b, f.z + r.z * a + u.z * b});
}

}  // namespace scene3d
