#pragma once
// The 3D view's scene: named top-level nodes (each a transform, a material and a list of
// attributes: meshes, lines, labels and spheres; joints hold child nodes), a camera orbiting a
// named node, and picking by casting a ray through the nodes' faces. The scene is plain data:
// the builders fill it, tests read it, and the renderer in ui/qt draws it. Units are feet,
// y is up.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scene3d {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Material {
    uint32_t Color = 0xFFFFFF;  // red in the low byte
    float Opacity = 1.0f;
    int16_t MaterialFlag = 0;
    bool operator==(const Material&) const = default;
};

// Position and turn of a node, in degrees: a point of the node is turned about z first, then
// about x, then about y (the turn in plan), then moved to (X, Y, Z).
struct Transform {
    float X = 0, Y = 0, Z = 0;
    float RotX = 0, RotY = 0, RotZ = 0;
    void SetRotation(float x, float y, float z) {
        RotX = x;
        RotY = y;
        RotZ = z;
    }
    bool operator==(const Transform&) const = default;
};

// One corner of a face with its texture coordinates.
struct Vertex {
    Vec3 p;
    float u = 0, v = 0;
};

struct Face {
    int16_t format = 2304;  // 2304 or 2305: which way the face looks
    std::vector<Vertex> vertices;
};

enum class AttributeKind { Mesh, Line, Label, Sphere, Cone };

// An attribute of a node, in the node's own frame. Several may share a name.
struct Attribute {
    AttributeKind kind = AttributeKind::Mesh;
    std::string name;
    Material material;           // meshes, labels and spheres
    std::vector<Face> faces;     // meshes
    std::vector<Vec3> points;    // lines: a polyline through the points
    int32_t width = 1;           // lines
    int16_t lineMode = 0;        // lines
    uint32_t color = 0;          // lines
    std::string text, fontName;  // labels
    float fontSize = 0;          // labels
    Vec3 at;                     // labels: where the text starts; spheres: the centre
    float radius = 0;            // spheres; cones: the radius at the open end
    float topRadius = 0;         // cones: the radius at the tip
    float height = 0;            // cones: along the node's z, tip at +height/2, open end below
    bool solid = false;          // spheres
    bool ownMaterial = false;    // a model's mesh: drawn in the file's colour, not its node's
};

struct Node {
    uint64_t id = 0;  // unique in the program's run: a renderer keys its buffers by it
    // Stamped afresh when the colours or opacities of the node's parts change and nothing else
    // (Scene::Repainted): a renderer recolours what it holds of the node instead of uploading
    // it again.
    uint64_t paint = 0;
    std::string NodeName;
    std::string Description;
    bool Visible = true;
    int16_t NodeMode = 0;
    bool NodeFlag = false;
    Transform transform;
    // A joint's own turns, degrees, after its transform: AxisB (pan) about its z axis, then
    // AxisA (tilt) about its x axis, the other way round from a transform's turn.
    float AxisA = 0, AxisB = 0;
    Material material;
    std::vector<Attribute> attributes;
    std::vector<std::unique_ptr<Node>> children;  // joints and model parts, in their parent's frame

    Attribute& Add(AttributeKind kind, std::string_view name);
    // The attributes of that name, in the order added.
    std::vector<const Attribute*> Named(std::string_view name) const;
    Node& AddChild(std::string_view name);
    Node* Child(std::string_view name);
};

struct Camera {
    float fov = 35.0f;  // degrees, vertical
    float NearPlane = 0.1f;
    float FarPlane = 2000.0f;
    std::string NavType = "None";  // "None" or "Orbit"
    std::string AttachedNode;      // the node the orbit turns about
    Vec3 position{0, 12, 150};
    Vec3 pan;  // how far the user has moved the orbit centre off the attached node
};

// A 4 by 4 matrix, column-major (as OpenGL takes it).
struct Matrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Matrix operator*(const Matrix& b) const;
    Vec3 Apply(const Vec3& p) const;  // a point
};

Matrix Translation(float x, float y, float z);
Matrix RotationX(float degrees);
Matrix RotationY(float degrees);
Matrix RotationZ(float degrees);
// The node's frame in its parent's, as the transform says.
Matrix LocalMatrix(const Transform& t);
// The node's frame in its parent's: its transform, then its joint turns.
Matrix NodeMatrix(const Node& node);

class Scene {
  public:
    uint32_t BackColor = 0;
    Camera camera;

    // A new empty node of that name at the end of the scene.
    Node& CreateEntity(std::string_view name);
    Node* FindNode(std::string_view name);
    const Node* FindNode(std::string_view name) const;
    // Removing a name that is not there changes nothing.
    void Remove(std::string_view name);
    void RemoveAll();
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes_; }
    size_t Count() const { return nodes_.size(); }
    // Changes with every change of the node list (and differs between scenes), so that a
    // renderer knows when to look for nodes to upload again.
    uint64_t Revision() const { return revision_; }
    void Touch();
    // After a change inside a top-level node (a joint turned, a beam recoloured): the node gets
    // a fresh id, so that a renderer uploads it again.
    void Changed(Node& node);
    // After a change of the colour or opacity of a top-level node's parts alone (a beam's
    // intensity or colour): the node keeps its id, its paint stamp and the scene's paint
    // revision change, so that a renderer recolours it without building it again.
    void Repainted(Node& node);
    uint64_t PaintRevision() const { return paintRevision_; }

  private:
    std::vector<std::unique_ptr<Node>> nodes_;
    // The first top-level node of each name, or null for a name asked for and not there, so that
    // a look-up by name (every beam change of a cue step asks for its fixture, whether or not it
    // is on the drawing shown) does not walk the whole scene. Filled as nodes are made and asked
    // for; an entry whose node no longer bears the name is looked for again.
    mutable std::unordered_map<std::string, Node*> byName_;
    uint64_t revision_ = NextStamp();
    uint64_t paintRevision_ = 0;
    static uint64_t NextStamp();
};

// The ray through a point of the view: x and y from -1 (left, bottom) to 1 (right, top) of a
// view whose width is aspect times its height. Returns the direction from the camera.
Vec3 ViewRay(const Scene& scene, float x, float y, float aspect);

// The scene-space position of a point given in a top-level node's frame.
Vec3 WorldPoint(const Node& node, const Vec3& local);

// Corners of every face and end of every line of a node (children included), in scene
// space: min and max. Empty for a node with no geometry.
struct Bounds {
    Vec3 min, max;
};
std::optional<Bounds> WorldBounds(const Node& node);

// The point the camera looks at and orbits: the attached node's place moved by the pan.
Vec3 CameraTarget(const Scene& scene);
// Mouse navigation: turns the camera about its target (degrees across and up; the camera stays
// above -89 and below 89 degrees of elevation), moves camera and target together across the
// view (feet, right and up as seen), and moves the camera toward the target by a factor (0.5
// halves the distance; it never comes closer than a tenth of a foot).
void OrbitCamera(Scene& scene, float acrossDegrees, float upDegrees);
void PanCamera(Scene& scene, float right, float up);
void ZoomCamera(Scene& scene, float factor);

// What keeps the camera in sight of the scene while the mouse moves it: the bounds of the
// scene's bodies (the rig and the set) and, where a floor is shown, the height of its top.
struct CameraLimits {
    Bounds rig;
    std::optional<float> floorTop;
};
// The bounds of the visible top-level nodes but those named in `leftOut` (a floor or grid much
// larger than the rig); the floor's top when `floorName` names a visible node. Nothing when no
// node has geometry.
std::optional<CameraLimits> CameraLimitsOf(const Scene& scene,
                                           const std::vector<std::string>& leftOut,
                                           std::string_view floorName);
// Brings the camera back within the limits, keeping the way it looks as far as it can: the
// point it orbits stays within the rig's size of the rig's bounds (the pan is held), the camera
// no farther from that point than four times the rig's size or 250 feet, whichever is more
// (never past half the far plane), and half a foot above the floor's top.
void KeepCameraWithin(Scene& scene, const CameraLimits& limits);

struct PickHit {
    std::string nodeName;  // the top-level node hit
    float distance = 0;
};
// The nearest visible top-level node whose faces or spheres the ray from origin along
// direction meets; nothing when the ray meets none.
std::optional<PickHit> Pick(const Scene& scene, const Vec3& origin, const Vec3& direction);

}  // namespace scene3d
