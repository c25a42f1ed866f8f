#include "ui/qt/scene3d_view.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <QPaintDevice>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/scene3d/scene.h"
#include "ui/qt/fontfamilies.h"

using scene3d::Attribute;
using scene3d::AttributeKind;
using scene3d::Matrix;
using scene3d::Node;
using scene3d::Vec3;

namespace {

constexpr float kPi = 3.14159265f;

void Colour(uint32_t value, float opacity, float out[4]) {
    out[0] = static_cast<float>(value & 0xFF) / 255.0f;
    out[1] = static_cast<float>((value >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<float>((value >> 16) & 0xFF) / 255.0f;
    out[3] = opacity;
}

// The triangles of a sphere (rings from pole to pole, segments around) and of a cone (segments
// around).
constexpr int kSphereRings = 12, kSphereSegments = 24, kConeSegments = 32;

// Newell's normal of a polygon.
Vec3 FaceNormal(const std::vector<Vec3>& pts) {
    Vec3 n;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec3& a = pts[i];
        const Vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    return l > 0 ? Vec3{n.x / l, n.y / l, n.z / l} : Vec3{0, 1, 0};
}

Matrix Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovDegrees * kPi / 360.0f);
    Matrix m;
    m.m[0] = f / aspect;
    m.m[5] = f;
    m.m[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    m.m[11] = -1;
    m.m[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    m.m[15] = 0;
    return m;
}

Matrix LookAt(const Vec3& eye, const Vec3& target) {
    Vec3 f{target.x - eye.x, target.y - eye.y, target.z - eye.z};
    const float fl = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    if (fl > 0) f = {f.x / fl, f.y / fl, f.z / fl};
    Vec3 up{0, 1, 0};
    if (std::fabs(f.y) > 0.999f) up = {0, 0, -1};  // straight down: plan Y down the view
    Vec3 s{f.y * up.z - f.z * up.y, f.z * up.x - f.x * up.z, f.x * up.y - f.y * up.x};
    const float sl = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    s = {s.x / sl, s.y / sl, s.z / sl};
    const Vec3 u{s.y * f.z - s.z * f.y, s.z * f.x - s.x * f.z, s.x * f.y - s.y * f.x};
    Matrix m;
    m.m[0] = s.x;
    m.m[4] = s.y;
    m.m[8] = s.z;
    m.m[1] = u.x;
    m.m[5] = u.y;
    m.m[9] = u.z;
    m.m[2] = -f.x;
    m.m[6] = -f.y;
    m.m[10] = -f.z;
    m.m[12] = -(s.x * eye.x + s.y * eye.y + s.z * eye.z);
    m.m[13] = -(u.x * eye.x + u.y * eye.y + u.z * eye.z);
    m.m[14] = f.x * eye.x + f.y * eye.y + f.z * eye.z;
    return m;
}

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in float slot;
uniform mat4 viewProjection;
uniform samplerBuffer models;
uniform int firstSlot;
out vec3 worldNormal;
out vec4 vertexColour;
void main() {
    int s = (int(slot) - firstSlot) * 4;
    mat4 model = mat4(texelFetch(models, s), texelFetch(models, s + 1), texelFetch(models, s + 2),
                      texelFetch(models, s + 3));
    gl_Position = viewProjection * model * vec4(position, 1.0);
    worldNormal = mat3(model) * normal;
    vertexColour = colour;
}
)";

const char* const kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec4 vertexColour;
uniform vec3 lightDirection;
uniform bool lit;
out vec4 fragment;
void main() {
    vec3 c = vertexColour.rgb;
    if (lit) {
        float d = abs(dot(normalize(worldNormal), lightDirection));
        c = c * (0.35 + 0.65 * d);
    }
    fragment = vec4(c, vertexColour.a);
}
)";

const char* const kLabelVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;
uniform mat4 viewProjection;
uniform vec3 anchor;
uniform vec3 right;
uniform vec3 up;
uniform vec2 size;
out vec2 uv;
void main() {
    vec3 p = anchor + right * corner.x * size.x + up * corner.y * size.y;
    gl_Position = viewProjection * vec4(p, 1.0);
    uv = vec2(corner.x, 1.0 - corner.y);
}
)";

const char* const kLabelFragmentShader = R"(#version 330 core
in vec2 uv;
uniform sampler2D text;
out vec4 fragment;
void main() {
    vec4 t = texture(text, uv);
    if (t.a < 0.1) discard;
    fragment = t;
}
)";

}  // namespace

// The renderers' programs, compiled and linked once in the program's context for the 3D views
// (ProgramOpenGL) and shared by every renderer drawing with it: Mesa's software renderer compiles
// the variants of a program for each state on the program's first draw with that state, and a
// program of a view of its own would compile them again for every new view.
struct Scene3DPrograms {
    QOpenGLShaderProgram program, labelProgram;
    bool linked = false;
    int viewProjection = -1, lightDirection = -1, lit = -1, firstSlot = -1;
    int labelViewProjection = -1, anchor = -1, right = -1, up = -1, size = -1, text = -1;
    // The kinds of work frames drawn with the programs asked of the driver (FrameWork), and how
    // many times a frame asked for one none had before.
    uint32_t asked = 0;
    int firstAsked = 0;

    void Ask(int work) {
        const uint32_t bit = 1u << work;
        if (asked & bit) return;
        asked |= bit;
        ++firstAsked;
    }

    // In the current context.
    bool Link() {
        linked =
            program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) &&
            program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) &&
            program.link() &&
            labelProgram.addShaderFromSourceCode(QOpenGLShader::Vertex, kLabelVertexShader) &&
            labelProgram.addShaderFromSourceCode(QOpenGLShader::Fragment, kLabelFragmentShader) &&
            labelProgram.link();
        if (!linked) return false;
        viewProjection = program.uniformLocation("viewProjection");
        lightDirection = program.uniformLocation("lightDirection");
        lit = program.uniformLocation("lit");
        firstSlot = program.uniformLocation("firstSlot");
        program.bind();
        program.setUniformValue("models", 1);  // the matrices on texture unit 1
        program.release();
        labelViewProjection = labelProgram.uniformLocation("viewProjection");
        anchor = labelProgram.uniformLocation("anchor");
        right = labelProgram.uniformLocation("right");
        up = labelProgram.uniformLocation("up");
        size = labelProgram.uniformLocation("size");
        text = labelProgram.uniformLocation("text");
        return true;
    }
};

// The kinds of work a frame asks of the driver, which Mesa's software renderer compiles for on
// their first use: a style's draw, full or reduced (the states it draws with); the resolve of a
// multisampled frame; a label's picture made (its smaller copies worked out) and drawn, into a
// multisampled frame or not. What reads a picture as a texture (the resolve reads the frame so)
// is told apart by whether the picture's width and its height are each a power of two, as the
// shader that reads it differs for those.
namespace {

int SizePairing(const QSize& size) {
    const auto pow2 = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    return (pow2(size.width()) ? 2 : 0) + (pow2(size.height()) ? 1 : 0);
}
int DrawWork(int style, bool reduced) {
    return style * 2 + (reduced ? 1 : 0);
}
int ResolveWork(const QSize& size) {
    return 8 + SizePairing(size);
}
int LabelMadeWork(const QSize& picture) {
    return 12 + SizePairing(picture);
}
int LabelDrawnWork(const QSize& picture, bool multisampled) {
    return 16 + (multisampled ? 4 : 0) + SizePairing(picture);
}

}  // namespace

// The frames a renderer draws off the screen: full (multisampled, then resolved) and reduced.
struct Scene3DFramebuffers {
    std::unique_ptr<QOpenGLFramebufferObject> full, resolved, reduced;
};

// The three shared vertex buffers of a renderer, and a node's part in each.
enum SharedKind { kSolid, kClear, kLines, kSharedKinds };

// The GPU side of one node: where its solid and see-through triangles and its lines lie in the
// renderer's shared buffers (in the node's own frame: the node's matrix turns them as they are
// drawn), and its labels.
struct NodeBuffers {
    int slot = -1;  // the node's matrix in the renderer's matrix buffer
    bool placed = false;
    int first[kSharedKinds] = {0, 0, 0};  // vertices
    int count[kSharedKinds] = {0, 0, 0};
    // The triangles each part's attribute gave, and where its colour comes from: the part is
    // found again by its child indexes under the node.
    struct PaintRun {
        std::vector<int> path;
        bool clear = false;        // in the see-through triangles
        int first = 0, count = 0;  // from the node's first see-through or solid vertex
        bool own = false;          // a model's own colour, not its part's
        uint32_t ownColour = 0;
        float partOpacity = 1;  // the attribute's own opacity, times its part's
        uint32_t colour = 0;    // as uploaded or last recoloured
        float opacity = 1;
        // The run's outline: its triangles' sides, each once, from the node's first outline
        // index of its kind.
        int firstEdge = 0, edgeCount = 0;
    };
    std::vector<PaintRun> runs;
    // The outlines of the solid and see-through triangles, worked out when first drawn: pairs
    // of vertices counted from the node's first of the kind, and where they lie in the
    // renderer's outline indexes.
    bool outlined[kSharedKinds] = {false, false, false};
    std::vector<uint32_t> edges[kSharedKinds];
    int firstEdge[kSharedKinds] = {0, 0, 0};
    uint64_t painted = 0;  // the node's paint stamp the colours show
    struct LineRun {
        int first, count;  // from the node's first line vertex
        float width;
    };
    std::vector<LineRun> lineRuns;
    struct Label {
        std::unique_ptr<QOpenGLTexture> texture;
        Vec3 at;
        float width, height;  // feet
    };
    std::vector<Label> labels;
};

// A vertex's place and normal in its node's frame, and the node's matrix slot.
struct PlaceVertex {
    float p[3];
    float n[3];
    float slot;
};

// One of a renderer's shared vertex buffers: the nodes' vertices one after another, their places
// in one buffer and their colours in another, which a recolouring rewrites. A node drawn no more
// leaves its vertices unused until the buffer is packed again.
struct SharedBuffer {
    GLuint vao = 0, places = 0, colours = 0;
    // The outlines of the nodes' triangles as pairs of vertex indexes (the nodes' in the order
    // their vertices lie), made again when vertices move.
    GLuint edges = 0;
    bool edgesMade = false;
    int capacity = 0;  // vertices
    int used = 0;      // vertices up to the last node's end
    int unused = 0;    // vertices below `used` of nodes drawn no more
};

// Where new nodes' vertices are written as they are built: each kind's places and colours from
// the shared buffer's first unused vertex on (its memory mapped, or a copy sent after), room for
// as many as were counted before, and the matrix slot of the node being built. A fresh process
// touches the memory of the vertices once, in the buffers themselves.
struct VertexSink {
    PlaceVertex* places[kSharedKinds] = {nullptr, nullptr, nullptr};
    float* colours[kSharedKinds] = {nullptr, nullptr, nullptr};
    int room[kSharedKinds] = {0, 0, 0};
    int written[kSharedKinds] = {0, 0, 0};
    int nodeFirst[kSharedKinds] = {0, 0, 0};  // the node's first, of those written
    float slot = 0;

    void Put(SharedKind kind, const Vec3& p, const Vec3& n, const float colour[4]) {
        int& at = written[kind];
        if (at >= room[kind]) return;  // never, with the vertices counted as they are built
        places[kind][at] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, slot};
        std::copy_n(colour, 4, colours[kind] + static_cast<size_t>(at) * 4);
        ++at;
    }
};

// Draws a scene with one draw call per kind of primitive and state (solid triangles, lines of one
// width, see-through triangles) over buffers shared by all nodes, in the scene's order of nodes;
// each vertex finds its node's matrix in a buffer of matrices rewritten only when a node moves.
class Scene3DRenderer : protected QOpenGLFunctions_3_3_Core {
  public:
    bool ok = false;
    int uploads = 0;
    int repaints = 0;      // nodes recoloured in place
    int drawCalls = 0;     // in the last frame
    int outlineSides = 0;  // in the last frame
    int style = kPhotoQuality;
    // A frame drawn while the camera moves: outlines are drawn as lines, each side of a
    // triangle once, rather than as the triangles' outlines.
    bool reduced = false;
    // At most this many node matrices in one texture buffer, below the driver's limit (0: the
    // driver's limit alone).
    int windowSlotsLimit = 0;

    ~Scene3DRenderer() {
        if (!ok) return;
        for (SharedBuffer& s : shared_) {
            glDeleteBuffers(1, &s.places);
            glDeleteBuffers(1, &s.colours);
            glDeleteBuffers(1, &s.edges);
            glDeleteVertexArrays(1, &s.vao);
        }
        for (MatrixWindow& w : windows_) {
            glDeleteTextures(1, &w.texture);
            glDeleteBuffers(1, &w.buffer);
        }
    }

    // The context was lost with the objects in it: nothing is to be deleted.
    void Abandon() { ok = false; }

    // The framebuffers, handed from a renderer that goes to the next (a view closed and another
    // opened at its size finds them made).
    Scene3DFramebuffers TakeFramebuffers() { return std::move(fbos_); }
    void UseFramebuffers(Scene3DFramebuffers fbos) { fbos_ = std::move(fbos); }

    // Sets up the renderer in the current context, drawing with its programs.
    bool Init(Scene3DPrograms& programs) {
        ok = initializeOpenGLFunctions() && programs.linked;
        if (!ok) return false;
        p_ = &programs;
        // A texture buffer holds as many texels as the driver says (65,536 at the least), four
        // a matrix: a scene of more nodes has its matrices in several, drawn in turn.
        GLint texels = 65536;
        glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &texels);
        windowSlots_ = std::max(1, texels / 4);
        if (windowSlotsLimit > 0) windowSlots_ = std::min(windowSlots_, windowSlotsLimit);
        const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
        labelVao_.create();
        labelVao_.bind();
        labelQuad_.create();
        labelQuad_.bind();
        labelQuad_.allocate(corners, sizeof(corners));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        labelVao_.release();
        GLfloat range[2] = {1, 1};
        glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
        maxLineWidth_ = range[1];
        return true;
    }

    // The whole target: the widget sets its own; a framebuffer of one's own needs it set.
    void Viewport(int width, int height) { glViewport(0, 0, width, height); }

    // A frame of the scene drawn into the renderer's framebuffers and read back: at `shown` 4
    // times multisampled and resolved; a reduced one at half its width and height without
    // multisampling. A null picture when a framebuffer cannot be had.
    QImage Frame(scene3d::Scene& scene, const QSize& shown) {
        std::unique_ptr<QOpenGLFramebufferObject>& target = reduced ? fbos_.reduced : fbos_.full;
        const QSize size =
            reduced ? QSize((shown.width() + 1) / 2, (shown.height() + 1) / 2) : shown;
        const auto make = [&size](std::unique_ptr<QOpenGLFramebufferObject>& fbo, int samples,
                                  bool depth) {
            if (fbo && fbo->size() == size) return;
            QOpenGLFramebufferObjectFormat format;
            if (depth) format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
            format.setSamples(samples);
            fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
        };
        make(target, reduced ? 0 : 4, true);
        if (!reduced) make(fbos_.resolved, 0, false);
        QImage image;
        if (target->isValid() && target->bind()) {
            Viewport(size.width(), size.height());
            Draw(scene, size.width(), size.height());
            GLuint read = target->handle();
            if (!reduced && fbos_.resolved->isValid()) {
                Resolve(target->handle(), fbos_.resolved->handle(), size);
                if (p_) p_->Ask(ResolveWork(size));
                read = fbos_.resolved->handle();
            }
            image = Read(read, size);
            target->release();
        }
        return image;
    }

    // Copies a multisampled frame onto a framebuffer of one sample a pixel of its size.
    void Resolve(GLuint from, GLuint to, const QSize& size) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, to);
    }

    // The frame of a framebuffer as a picture, its top row first and every pixel opaque (the
    // see-through parts leave the framebuffer's own opacity below one where they lie).
    QImage Read(GLuint from, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        if (image.isNull()) return image;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     image.bits());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // OpenGL's rows run from the bottom up.
        const int w = size.width(), h = size.height();
        for (int y = 0; y < (h + 1) / 2; ++y) {
            auto* top = reinterpret_cast<uint32_t*>(image.scanLine(y));
            auto* bottom = reinterpret_cast<uint32_t*>(image.scanLine(h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const uint32_t t = top[x] | 0xFF000000u;
                top[x] = bottom[x] | 0xFF000000u;
                bottom[x] = t;
            }
        }
        return image;
    }

    void Draw(scene3d::Scene& scene, int width, int height) {
        const uint32_t back = scene.BackColor;
        glClearColor(static_cast<float>(back & 0xFF) / 255.0f,
                     static_cast<float>((back >> 8) & 0xFF) / 255.0f,
                     static_cast<float>((back >> 16) & 0xFF) / 255.0f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawCalls = 0;
        outlineSides = 0;
        if (!ok) return;
        p_->Ask(DrawWork(style, reduced));
        Sync(scene);
        SyncColours(scene);
        UpdateMatrices(scene);
        const scene3d::Camera& cam = scene.camera;
        const Vec3 target = scene3d::CameraTarget(scene);
        const float aspect =
            height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
        const Matrix view = LookAt(cam.position, target);
        const Matrix vp = Perspective(cam.fov, aspect, cam.NearPlane, cam.FarPlane) * view;
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1, 1);  // lines on a face stay in front of it
        p_->program.bind();
        p_->program.setUniformValue(p_->viewProjection, QMatrix4x4(vp.m).transposed());
        Vec3 light{cam.position.x - target.x, cam.position.y - target.y + 40,
                   cam.position.z - target.z};
        const float l = std::sqrt(light.x * light.x + light.y * light.y + light.z * light.z);
        p_->program.setUniformValue(p_->lightDirection, l > 0 ? light.x / l : 0,
                                    l > 0 ? light.y / l : 1, l > 0 ? light.z / l : 0);
        // The drawn nodes' vertices of one kind as few runs as they lie in the shared buffer.
        std::vector<GLint> firsts;
        std::vector<GLsizei> counts;
        const auto add = [&](int first, int count) {
            if (!firsts.empty() && firsts.back() + counts.back() == first)
                counts.back() += count;
            else {
                firsts.push_back(first);
                counts.push_back(count);
            }
        };
        // GL_LINES draws the runs of the kind's outline indexes, any other mode its vertices.
        std::vector<const void*> offsets;
        const auto flush = [&](SharedKind kind, GLenum mode) {
            if (firsts.empty()) return;
            glBindVertexArray(shared_[kind].vao);
            if (mode == GL_LINES) {
                offsets.clear();
                for (GLint first : firsts)
                    offsets.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(first) *
                                                                    sizeof(uint32_t)));
                glMultiDrawElements(GL_LINES, counts.data(), GL_UNSIGNED_INT, offsets.data(),
                                    static_cast<GLsizei>(firsts.size()));
            } else {
                glMultiDrawArrays(mode, firsts.data(), counts.data(),
                                  static_cast<GLsizei>(firsts.size()));
            }
            ++drawCalls;
            firsts.clear();
            counts.clear();
        };
        // The node's matrix window bound, the runs gathered so far drawn first when it is
        // another: the nodes keep the scene's order.
        int window = -1;
        const auto enter = [&](const NodeBuffers* b, SharedKind kind, GLenum mode) {
            const int w = b->slot / windowSlots_;
            if (w == window) return;
            flush(kind, mode);
            window = w;
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_BUFFER, windows_[static_cast<size_t>(w)].texture);
            glActiveTexture(GL_TEXTURE0);
            glUniform1i(p_->firstSlot, w * windowSlots_);
        };
        // A see-through part that lets no light through (the beam of a unit switched off) is
        // passed over in every style: blended it would leave every pixel as it was, and as an
        // outline it would show a beam for a light that is off.
        const bool blended = style == kPhotoQuality;
        const auto triangles = [&](SharedKind kind) {
            for (const NodeBuffers* b : drawn_) {
                if (b->count[kind] == 0) continue;
                enter(b, kind, GL_TRIANGLES);
                if (kind != kClear) {
                    add(b->first[kind], b->count[kind]);
                    continue;
                }
                for (const NodeBuffers::PaintRun& run : b->runs)
                    if (run.clear && run.count > 0 && run.opacity > 0)
                        add(b->first[kClear] + run.first, run.count);
            }
            flush(kind, GL_TRIANGLES);
        };
        // The same triangles' outlines as lines, each side once: a reduced frame's.
        const auto outlines = [&](SharedKind kind) {
            if (!shared_[kind].edgesMade) MakeEdges(kind);
            for (const NodeBuffers* b : drawn_) {
                if (b->count[kind] == 0) continue;
                enter(b, kind, GL_LINES);
                const int first = b->firstEdge[kind];
                if (kind != kClear) {
                    if (!b->edges[kind].empty())
                        add(first, static_cast<int>(b->edges[kind].size()));
                    outlineSides += static_cast<int>(b->edges[kind].size()) / 2;
                    continue;
                }
                for (const NodeBuffers::PaintRun& run : b->runs)
                    if (run.clear && run.edgeCount > 0 && run.opacity > 0) {
                        add(first + run.firstEdge, run.edgeCount);
                        outlineSides += run.edgeCount / 2;
                    }
            }
            flush(kind, GL_LINES);
        };
        // Wire frame: every face as its outline; the fast preview: flat colours.
        const bool wire = style == kWireFrame;
        p_->program.setUniformValue(p_->lit, style == kPhotoQuality);
        if (wire && reduced) {
            outlines(kSolid);
        } else {
            if (wire) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            triangles(kSolid);
        }
        // The solid faces handed on to be filled (by the software renderer's threads) while the
        // lines and see-through parts are set up.
        glFlush();
        p_->program.setUniformValue(p_->lit, false);
        // Lines one after another in the nodes' order: a run of lines of one width at once.
        float lineWidth = 0;
        for (const NodeBuffers* b : drawn_)
            for (const auto& run : b->lineRuns) {
                enter(b, kLines, GL_LINE_STRIP);
                const float w = std::clamp(run.width, 1.0f, maxLineWidth_);
                if (w != lineWidth) {
                    flush(kLines, GL_LINE_STRIP);
                    glLineWidth(w);
                    lineWidth = w;
                }
                // Strips stay apart: each run is drawn on its own.
                firsts.push_back(b->first[kLines] + run.first);
                counts.push_back(run.count);
            }
        flush(kLines, GL_LINE_STRIP);
        glLineWidth(1);
        // See-through parts last: in photo quality blended, without writing depth; the other
        // styles draw their outlines.
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        }
        p_->program.setUniformValue(p_->lit, blended);
        if (!blended && reduced)
            outlines(kClear);
        else
            triangles(kClear);
        glBindVertexArray(0);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_TRUE);
        p_->program.release();
        DrawLabels(vp, view);
        glDisable(GL_BLEND);
    }

  private:
    void DrawLabels(const Matrix& vp, const Matrix& view) {
        // Labels face the camera: the view's right and up directions in the scene.
        const Vec3 right{view.m[0], view.m[4], view.m[8]};
        const Vec3 up{view.m[1], view.m[5], view.m[9]};
        p_->labelProgram.bind();
        p_->labelProgram.setUniformValue(p_->labelViewProjection, QMatrix4x4(vp.m).transposed());
        p_->labelProgram.setUniformValue(p_->right, right.x, right.y, right.z);
        p_->labelProgram.setUniformValue(p_->up, up.x, up.y, up.z);
        p_->labelProgram.setUniformValue(p_->text, 0);
        labelVao_.bind();
        for (const NodeBuffers* b : drawn_) {
            if (b->labels.empty()) continue;
            Matrix model;
            std::copy_n(&matrices_[static_cast<size_t>(b->slot) * 16], 16, model.m);
            for (const auto& label : b->labels) {
                const Vec3 a = model.Apply(label.at);
                p_->labelProgram.setUniformValue(p_->anchor, a.x, a.y, a.z);
                p_->labelProgram.setUniformValue(p_->size, label.width, label.height);
                label.texture->bind(0);
                glDrawArrays(GL_TRIANGLES, 0, 6);
                p_->Ask(LabelDrawnWork(QSize(label.texture->width(), label.texture->height()),
                                       !reduced));
                ++drawCalls;
            }
        }
        labelVao_.release();
        p_->labelProgram.release();
    }

    // The visible nodes on the card in the scene's order, and their matrices: a node's matrix is
    // worked out and written again only when its transform changed.
    void UpdateMatrices(const scene3d::Scene& scene) {
        drawn_.clear();
        std::vector<bool> changed;  // by window
        for (const auto& node : scene.Nodes()) {
            if (!node->Visible) continue;
            auto it = buffers_.find(node->id);
            if (it == buffers_.end()) continue;
            NodeBuffers& b = *it->second;
            drawn_.push_back(&b);
            Slot& slot = slots_[static_cast<size_t>(b.slot)];
            if (slot.set && slot.transform == node->transform) continue;
            slot.set = true;
            slot.transform = node->transform;
            const Matrix m = scene3d::LocalMatrix(node->transform);
            std::copy_n(m.m, 16, &matrices_[static_cast<size_t>(b.slot) * 16]);
            const auto w = static_cast<size_t>(b.slot / windowSlots_);
            if (changed.size() <= w) changed.resize(w + 1, false);
            changed[w] = true;
        }
        // Each window's buffer holds its slots' matrices: written again when one of them
        // changed, made again when the window grew.
        const auto slots = static_cast<int>(slots_.size());
        const auto needed = static_cast<size_t>((slots + windowSlots_ - 1) / windowSlots_);
        while (windows_.size() < needed) {
            MatrixWindow w;
            glGenBuffers(1, &w.buffer);
            glGenTextures(1, &w.texture);
            windows_.push_back(w);
        }
        for (size_t i = 0; i < needed; ++i) {
            MatrixWindow& w = windows_[i];
            const int first = static_cast<int>(i) * windowSlots_;
            const int count = std::min(windowSlots_, slots - first);
            const bool grown = w.slots != count;
            if (!grown && (i >= changed.size() || !changed[i])) continue;
            const float* data = &matrices_[static_cast<size_t>(first) * 16];
            const auto bytes = static_cast<GLsizeiptr>(count) * 16 * sizeof(float);
            glBindBuffer(GL_TEXTURE_BUFFER, w.buffer);
            if (grown) {
                glBufferData(GL_TEXTURE_BUFFER, bytes, data, GL_DYNAMIC_DRAW);
                w.slots = count;
                glBindTexture(GL_TEXTURE_BUFFER, w.texture);
                glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, w.buffer);
                glBindTexture(GL_TEXTURE_BUFFER, 0);
            } else {
                glBufferSubData(GL_TEXTURE_BUFFER, 0, bytes, data);
            }
        }
        glBindBuffer(GL_TEXTURE_BUFFER, 0);
    }

    // Builds the nodes not yet on the card into the shared buffers at once, and drops those no
    // longer in the scene.
    void Sync(scene3d::Scene& scene) {
        if (scene.Revision() == synced_) return;
        synced_ = scene.Revision();
        std::map<uint64_t, std::unique_ptr<NodeBuffers>> kept;
        std::vector<Fresh> fresh;
        for (const auto& node : scene.Nodes()) {
            auto it = buffers_.find(node->id);
            if (it != buffers_.end() && it->second) {
                kept[node->id] = std::move(it->second);
                continue;
            }
            auto b = std::make_unique<NodeBuffers>();
            fresh.push_back({node.get(), b.get()});
            kept[node->id] = std::move(b);
            ++uploads;
        }
        for (auto& gone : buffers_)
            if (gone.second) Drop(*gone.second);
        buffers_ = std::move(kept);
        Upload(fresh);
    }

    // Recolours the nodes whose paint stamp changed since their colours were written; a node
    // whose part moved between the solid and the see-through triangles is built again.
    void SyncColours(scene3d::Scene& scene) {
        if (scene.PaintRevision() == paintSynced_) return;
        paintSynced_ = scene.PaintRevision();
        std::vector<Fresh> fresh;
        for (const auto& node : scene.Nodes()) {
            auto it = buffers_.find(node->id);
            if (it == buffers_.end() || it->second->painted == node->paint) continue;
            if (Recolour(*node, *it->second)) {
                ++repaints;
                it->second->painted = node->paint;
            } else {
                Drop(*it->second);
                it->second = std::make_unique<NodeBuffers>();
                fresh.push_back({node.get(), it->second.get()});
                ++uploads;
            }
        }
        Upload(fresh);
    }

    bool Recolour(const Node& node, NodeBuffers& b) {
        std::vector<float> colours;
        for (NodeBuffers::PaintRun& run : b.runs) {
            const Node* part = &node;
            for (int i : run.path) {
                if (i < 0 || static_cast<size_t>(i) >= part->children.size()) return false;
                part = part->children[static_cast<size_t>(i)].get();
            }
            const float opacity = part->material.Opacity * run.partOpacity;
            const uint32_t colour = run.own ? run.ownColour : part->material.Color;
            if ((opacity < 1) != run.clear) return false;
            if (colour == run.colour && opacity == run.opacity) continue;
            run.colour = colour;
            run.opacity = opacity;
            colours.resize(static_cast<size_t>(run.count) * 4);
            for (int v = 0; v < run.count; ++v)
                Colour(colour, opacity, &colours[static_cast<size_t>(v) * 4]);
            const SharedKind kind = run.clear ? kClear : kSolid;
            glBindBuffer(GL_ARRAY_BUFFER, shared_[kind].colours);
            glBufferSubData(GL_ARRAY_BUFFER,
                            static_cast<GLintptr>(b.first[kind] + run.first) * 4 * sizeof(float),
                            static_cast<GLsizeiptr>(colours.size() * sizeof(float)),
                            colours.data());
            glBindBuffer(GL_ARRAY_BUFFER, 0);
        }
        return true;
    }

    // A node drawn no more: its vertices unused, its matrix slot free.
    void Drop(NodeBuffers& b) {
        if (b.placed)
            for (int k = 0; k < kSharedKinds; ++k) shared_[k].unused += b.count[k];
        if (b.slot >= 0) {
            slots_[static_cast<size_t>(b.slot)].set = false;
            freeSlots_.push_back(b.slot);
        }
        b.slot = -1;
    }

    int NewSlot() {
        if (!freeSlots_.empty()) {
            const int slot = freeSlots_.back();
            freeSlots_.pop_back();
            return slot;
        }
        slots_.emplace_back();
        matrices_.resize(slots_.size() * 16);
        return static_cast<int>(slots_.size()) - 1;
    }

    // A node to be built, and its buffers.
    struct Fresh {
        const Node* node;
        NodeBuffers* buffers;
    };

    // Builds the new nodes straight into the shared buffers, after the others' vertices: their
    // vertices counted first, a buffer packed when more than a third of it is vertices of nodes
    // drawn no more and made large enough once, then the room for them mapped and written.
    void Upload(const std::vector<Fresh>& fresh) {
        if (fresh.empty()) return;
        int incoming[kSharedKinds] = {0, 0, 0};
        for (const Fresh& f : fresh) CountVertices(*f.node, f.node->material, incoming);
        VertexSink sink;
        // Where the driver maps no buffer, the vertices are gathered and sent after.
        std::vector<PlaceVertex> placeCopy[kSharedKinds];
        std::vector<float> colourCopy[kSharedKinds];
        for (int k = 0; k < kSharedKinds; ++k) {
            SharedBuffer& s = shared_[k];
            if (incoming[k] > 0) s.edgesMade = false;
            if (s.unused > 0 && s.unused * 2 > s.used - s.unused) {
                Pack(static_cast<SharedKind>(k));
                s.edgesMade = false;
            }
            if (s.used + incoming[k] > s.capacity) {
                std::vector<std::array<int, 3>> keep;
                if (s.used > 0) keep.push_back({0, 0, s.used});
                Reallocate(s, std::max({s.used + incoming[k], s.capacity * 2, 1024}), keep);
            }
            if (incoming[k] == 0) continue;
            sink.room[k] = incoming[k];
            sink.places[k] = static_cast<PlaceVertex*>(
                MapRoom(s.places, s.used, incoming[k], sizeof(PlaceVertex)));
            sink.colours[k] =
                static_cast<float*>(MapRoom(s.colours, s.used, incoming[k], 4 * sizeof(float)));
            if (!sink.places[k] || !sink.colours[k]) {
                if (sink.places[k]) Unmap(s.places);
                if (sink.colours[k]) Unmap(s.colours);
                placeCopy[k].resize(static_cast<size_t>(incoming[k]));
                colourCopy[k].resize(static_cast<size_t>(incoming[k]) * 4);
                sink.places[k] = placeCopy[k].data();
                sink.colours[k] = colourCopy[k].data();
            }
        }
        for (const Fresh& f : fresh) Build(*f.node, *f.buffers, sink);
        bool kept = true;
        for (int k = 0; k < kSharedKinds; ++k) {
            SharedBuffer& s = shared_[k];
            const int written = sink.written[k];
            if (incoming[k] == 0) continue;
            if (!placeCopy[k].empty()) {
                glBindBuffer(GL_ARRAY_BUFFER, s.places);
                glBufferSubData(
                    GL_ARRAY_BUFFER, static_cast<GLintptr>(s.used) * sizeof(PlaceVertex),
                    static_cast<GLsizeiptr>(written) * sizeof(PlaceVertex), placeCopy[k].data());
                glBindBuffer(GL_ARRAY_BUFFER, s.colours);
                glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(s.used) * 4 * sizeof(float),
                                static_cast<GLsizeiptr>(written) * 4 * sizeof(float),
                                colourCopy[k].data());
                glBindBuffer(GL_ARRAY_BUFFER, 0);
            } else {
                kept = Unmap(s.places) && kept;
                kept = Unmap(s.colours) && kept;
            }
            s.used += written;
        }
        for (const Fresh& f : fresh) f.buffers->placed = true;
        // A buffer's memory lost while it was mapped (as when the display changes): the new nodes
        // are built again by the next frame.
        if (!kept) {
            for (const Fresh& f : fresh) Drop(*f.buffers);
            for (auto it = buffers_.begin(); it != buffers_.end();)
                it = it->second->slot < 0 ? buffers_.erase(it) : std::next(it);
            synced_ = ~uint64_t{0};
        }
    }

    // The room for `count` vertices of `stride` bytes from vertex `first` of a buffer, mapped to be
    // written (nothing drawn reads it); null where the driver does not map it.
    void* MapRoom(GLuint buffer, int first, int count, size_t stride) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        void* room = glMapBufferRange(
            GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * static_cast<GLintptr>(stride),
            static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(stride),
            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return room;
    }

    // False when the buffer's contents were lost while it was mapped.
    bool Unmap(GLuint buffer) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        const bool kept = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return kept;
    }

    // Moves the vertices of the nodes still drawn together, in the order they lay.
    void Pack(SharedKind kind) {
        SharedBuffer& s = shared_[kind];
        std::vector<NodeBuffers*> live;
        for (auto& entry : buffers_)
            if (entry.second->placed && entry.second->count[kind] > 0)
                live.push_back(entry.second.get());
        std::sort(live.begin(), live.end(), [kind](const NodeBuffers* a, const NodeBuffers* b) {
            return a->first[kind] < b->first[kind];
        });
        std::vector<std::array<int, 3>> moves;
        int at = 0;
        for (NodeBuffers* b : live) {
            moves.push_back({b->first[kind], at, b->count[kind]});
            b->first[kind] = at;
            at += b->count[kind];
        }
        Reallocate(s, std::max(s.capacity, 1024), moves);
        s.used = at;
        s.unused = 0;
    }

    // New buffers of that many vertices, with the runs given (from, to, count) copied from the
    // old ones.
    void Reallocate(SharedBuffer& s, int capacity, const std::vector<std::array<int, 3>>& copies) {
        GLuint buffers[2] = {0, 0};
        glGenBuffers(2, buffers);
        const GLuint old[2] = {s.places, s.colours};
        const GLsizeiptr stride[2] = {sizeof(PlaceVertex), 4 * sizeof(float)};
        for (int i = 0; i < 2; ++i) {
            glBindBuffer(GL_COPY_WRITE_BUFFER, buffers[i]);
            glBufferData(GL_COPY_WRITE_BUFFER, capacity * stride[i], nullptr,
                         i == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
            if (old[i] && !copies.empty()) {
                glBindBuffer(GL_COPY_READ_BUFFER, old[i]);
                for (const auto& c : copies)
                    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, c[0] * stride[i],
                                        c[1] * stride[i], c[2] * stride[i]);
            }
        }
        glBindBuffer(GL_COPY_READ_BUFFER, 0);
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
        glDeleteBuffers(2, old);
        s.places = buffers[0];
        s.colours = buffers[1];
        s.capacity = capacity;
        if (!s.vao) glGenVertexArrays(1, &s.vao);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.places);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PlaceVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PlaceVertex),
                              reinterpret_cast<void*>(offsetof(PlaceVertex, n)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(PlaceVertex),
                              reinterpret_cast<void*>(offsetof(PlaceVertex, slot)));
        glBindBuffer(GL_ARRAY_BUFFER, s.colours);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    // How many vertices an attribute adds to its triangles (or to the lines) as Collect builds
    // it.
    static int VerticesOf(const Attribute& a) {
        switch (a.kind) {
            case AttributeKind::Mesh: {
                size_t n = 0;
                for (const scene3d::Face& f : a.faces)
                    if (f.vertices.size() >= 3) n += (f.vertices.size() - 2) * 3;
                return static_cast<int>(n);
            }
            case AttributeKind::Sphere:
                return kSphereRings * kSphereSegments * 6;
            case AttributeKind::Line:
                return a.points.size() < 2 ? 0 : static_cast<int>(a.points.size());
            case AttributeKind::Label:
                return 0;
            case AttributeKind::Cone:
                return kConeSegments * 6;
        }
        return 0;
    }

    // Adds the vertices of each kind that Collect writes for a node (and its children) to
    // `counts`.
    static void CountVertices(const Node& node, const scene3d::Material& parent,
                              int counts[kSharedKinds]) {
        for (const Attribute& a : node.attributes) {
            const SharedKind kind =
                a.kind == AttributeKind::Line
                    ? kLines
                    : (parent.Opacity * a.material.Opacity < 1 ? kClear : kSolid);
            counts[kind] += VerticesOf(a);
        }
        for (const auto& child : node.children)
            if (child->Visible) CountVertices(*child, child->material, counts);
    }

    // Writes a node's geometry (and its children's, turned into the node's frame) into the sink.
    void Collect(const Node& node, const Matrix& frame, const scene3d::Material& parent,
                 VertexSink& sink, NodeBuffers& out, std::vector<int>& path) {
        for (const Attribute& a : node.attributes) {
            // Meshes and spheres take their node's colour; a part may be see-through.
            scene3d::Material mat = a.ownMaterial ? a.material : parent;
            mat.Opacity = parent.Opacity * a.material.Opacity;
            const SharedKind tris = mat.Opacity < 1 ? kClear : kSolid;
            const int before = sink.written[tris];
            float colour[4];
            Colour(mat.Color, mat.Opacity, colour);
            switch (a.kind) {
                case AttributeKind::Mesh: {
                    std::vector<Vec3> pts;
                    for (const scene3d::Face& f : a.faces) {
                        if (f.vertices.size() < 3) continue;
                        pts.clear();
                        for (const auto& v : f.vertices) pts.push_back(frame.Apply(v.p));
                        const Vec3 n = FaceNormal(pts);
                        for (size_t i = 1; i + 1 < pts.size(); ++i)
                            for (const Vec3& p : {pts[0], pts[i], pts[i + 1]})
                                sink.Put(tris, p, n, colour);
                    }
                    break;
                }
                case AttributeKind::Sphere: {
                    const auto at = [&](int i, int j) {
                        const float t = kPi * static_cast<float>(i) / kSphereRings;
                        const float u = 2 * kPi * static_cast<float>(j) / kSphereSegments;
                        return Vec3{std::sin(t) * std::cos(u), std::cos(t),
                                    std::sin(t) * std::sin(u)};
                    };
                    for (int i = 0; i < kSphereRings; ++i)
                        for (int j = 0; j < kSphereSegments; ++j) {
                            const Vec3 q[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1),
                                               at(i, j + 1)};
                            for (int k : {0, 1, 2, 0, 2, 3}) {
                                const Vec3 p = frame.Apply({a.at.x + q[k].x * a.radius,
                                                            a.at.y + q[k].y * a.radius,
                                                            a.at.z + q[k].z * a.radius});
                                sink.Put(tris, p, q[k], colour);
                            }
                        }
                    break;
                }
                case AttributeKind::Line: {
                    if (a.points.size() < 2) break;
                    const int first = sink.written[kLines] - sink.nodeFirst[kLines];
                    float lineColour[4];
                    Colour(a.color, 1, lineColour);
                    for (const Vec3& p : a.points) sink.Put(kLines, frame.Apply(p), {}, lineColour);
                    out.lineRuns.push_back(
                        {first, static_cast<int>(a.points.size()), static_cast<float>(a.width)});
                    break;
                }
                case AttributeKind::Label:
                    AddLabel(a, frame, out);
                    break;
                case AttributeKind::Cone:
                    AddCone(a, frame, colour, tris, sink);
                    break;
            }
            if (sink.written[tris] > before) {
                NodeBuffers::PaintRun run;
                run.path = path;
                run.clear = tris == kClear;
                run.first = before - sink.nodeFirst[tris];
                run.count = sink.written[tris] - before;
                run.own = a.ownMaterial;
                run.ownColour = a.material.Color;
                run.partOpacity = a.material.Opacity;
                run.colour = mat.Color;
                run.opacity = mat.Opacity;
                out.runs.push_back(std::move(run));
            }
        }
        for (size_t i = 0; i < node.children.size(); ++i) {
            const Node& child = *node.children[i];
            if (!child.Visible) continue;
            path.push_back(static_cast<int>(i));
            Collect(child, frame * scene3d::NodeMatrix(child), child.material, sink, out, path);
            path.pop_back();
        }
    }

    // A cone along the part's z: its tip ring at +height/2, its open end at -height/2.
    void AddCone(const Attribute& a, const Matrix& frame, const float colour[4], SharedKind tris,
                 VertexSink& sink) {
        constexpr int kSegments = kConeSegments;
        const float h = a.height / 2;
        const auto ring = [&](float r, float z, int j) {
            const float u = 2 * kPi * static_cast<float>(j) / kSegments;
            return Vec3{r * std::cos(u), r * std::sin(u), z};
        };
        // The rings' points turned into the node's frame once, each shared by two segments.
        Vec3 top[kSegments + 1], bottom[kSegments + 1], out[kSegments];
        const Vec3 o = frame.Apply({});
        for (int j = 0; j <= kSegments; ++j) {
            top[j] = frame.Apply(ring(a.topRadius, h, j));
            bottom[j] = frame.Apply(ring(a.radius, -h, j));
            if (j == kSegments) break;
            const Vec3 r = frame.Apply(ring(1, 0, j));
            out[j] = {r.x - o.x, r.y - o.y, r.z - o.z};
        }
        for (int j = 0; j < kSegments; ++j) {
            const Vec3* q[4] = {&top[j], &bottom[j], &bottom[j + 1], &top[j + 1]};
            for (int k : {0, 1, 2, 0, 2, 3}) sink.Put(tris, *q[k], out[j], colour);
        }
    }

    void AddLabel(const Attribute& a, const Matrix& frame, NodeBuffers& out) {
        if (a.text.empty()) return;
        QFont font = DesignFont(a.fontName);
        font.setPixelSize(48);
        const QFontMetrics metrics(font);
        const int w = std::max(1, metrics.horizontalAdvance(QString::fromStdString(a.text)));
        const int h = metrics.height();
        QImage image(w + 4, h + 4, QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        const uint32_t c = a.material.Color;
        painter.setPen(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                              static_cast<int>((c >> 16) & 0xFF)));
        painter.drawText(2, 2 + metrics.ascent(), QString::fromStdString(a.text));
        painter.end();
        AddLabelPicture(image, frame.Apply(a.at), a.fontSize, out);
    }

    // A label of that picture at a place in the node's frame, its text of that size in points.
    void AddLabelPicture(const QImage& image, const Vec3& at, float fontSize, NodeBuffers& out) {
        NodeBuffers::Label label;
        label.texture =
            std::make_unique<QOpenGLTexture>(image);  // row 0, the top of the text, at v = 0
        label.texture->setMinificationFilter(QOpenGLTexture::Linear);
        p_->Ask(LabelMadeWork(image.size()));
        label.at = at;
        // A label of 10 points stands half a foot high.
        label.height = std::max(fontSize, 6.0f) / 20.0f;
        label.width =
            label.height * static_cast<float>(image.width()) / static_cast<float>(image.height());
        out.labels.push_back(std::move(label));
    }

  public:
    // Labels of blank pictures of those sizes added to a node already on the card (the warm-up
    // makes and draws pictures of every pairing of sizes so).
    void AddBlankLabels(uint64_t node, const std::vector<QSize>& sizes) {
        const auto it = buffers_.find(node);
        if (it == buffers_.end()) return;
        for (const QSize& size : sizes) {
            QImage blank(size, QImage::Format_RGBA8888);
            blank.fill(Qt::white);
            AddLabelPicture(blank, {}, 10, *it->second);
        }
    }

  private:
    // A node's geometry written into the sink, after the shared buffers' vertices in use, with a
    // matrix slot of its own.
    void Build(const Node& node, NodeBuffers& b, VertexSink& sink) {
        b.painted = node.paint;
        b.slot = NewSlot();
        sink.slot = static_cast<float>(b.slot);
        std::copy_n(sink.written, kSharedKinds, sink.nodeFirst);
        std::vector<int> path;
        Collect(node, Matrix{}, node.material, sink, b, path);
        for (int k = 0; k < kSharedKinds; ++k) {
            b.first[k] = shared_[k].used + sink.nodeFirst[k];
            b.count[k] = sink.written[k] - sink.nodeFirst[k];
        }
    }

    // The sides of the triangles [first, first + count) of `vertices` as pairs of their indexes,
    // each side once however many of the triangles share it (its first, in the order of the
    // triangles and of their corners): the sides met so far are looked up by their ends' places
    // in a table of their own.
    static void AddEdges(const PlaceVertex* vertices, int first, int count,
                         std::vector<uint32_t>& edges) {
        const int sides = count / 3 * 3;
        if (sides == 0) return;
        // A side's ends: the corner and the next corner of its triangle, the lesser place first.
        const auto ends = [&](int side) {
            const int corner = first + side / 3 * 3;
            const float* p = vertices[corner + side % 3].p;
            const float* q = vertices[corner + (side % 3 + 1) % 3].p;
            return std::lexicographical_compare(q, q + 3, p, p + 3) ? std::pair{q, p}
                                                                    : std::pair{p, q};
        };
        const auto hash = [](const float* p, const float* q) {
            constexpr uint64_t kMix[6] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full,
                                          0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull,
                                          0xFF51AFD7ED558CCDull, 0xC4CEB9FE1A85EC53ull};
            const float* f[6] = {p, p + 1, p + 2, q, q + 1, q + 2};
            uint64_t h = 0;
            for (int i = 0; i < 6; ++i) {
                uint32_t bits = 0;
                const float value = *f[i] + 0.0f;  // -0 and 0 alike
                std::memcpy(&bits, &value, sizeof(bits));
                h += (bits + 1ull) * kMix[i];
            }
            return h ^ (h >> 31);
        };
        size_t size = 16;
        while (size < static_cast<size_t>(sides) * 2) size *= 2;
        std::vector<int> table(size, -1);  // a side met, by its ends' hash
        for (int side = 0; side < sides; ++side) {
            const auto [p, q] = ends(side);
            size_t at = hash(p, q) & (size - 1);
            bool met = false;
            for (; table[at] >= 0; at = (at + 1) & (size - 1)) {
                const auto [p2, q2] = ends(table[at]);
                if (std::equal(p, p + 3, p2) && std::equal(q, q + 3, q2)) {
                    met = true;
                    break;
                }
            }
            if (met) continue;
            table[at] = side;
            const int corner = first + side / 3 * 3;
            edges.insert(edges.end(), {static_cast<uint32_t>(corner + side % 3),
                                       static_cast<uint32_t>(corner + (side % 3 + 1) % 3)});
        }
    }

    // The kind's outline indexes written again, the nodes' in the order their vertices lie (so
    // that neighbours' runs join as their vertices' do). The outlines of nodes drawn as outlines
    // for the first time are worked out from their vertices, read back from the card: a frame
    // of another style, and the opening of the view, spend nothing on them.
    void MakeEdges(SharedKind kind) {
        SharedBuffer& s = shared_[kind];
        s.edgesMade = true;
        if (!s.vao) return;
        std::vector<NodeBuffers*> placed;
        int from = s.used, to = 0;  // the vertices of the nodes not yet outlined
        for (auto& entry : buffers_) {
            NodeBuffers* b = entry.second.get();
            if (!b->placed || b->count[kind] == 0) continue;
            placed.push_back(b);
            if (b->outlined[kind]) continue;
            from = std::min(from, b->first[kind]);
            to = std::max(to, b->first[kind] + b->count[kind]);
        }
        std::sort(placed.begin(), placed.end(), [kind](const NodeBuffers* a, const NodeBuffers* b) {
            return a->first[kind] < b->first[kind];
        });
        if (from < to) {
            std::vector<PlaceVertex> vertices(static_cast<size_t>(to - from));
            glBindBuffer(GL_ARRAY_BUFFER, s.places);
            glGetBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from) * sizeof(PlaceVertex),
                               static_cast<GLsizeiptr>(vertices.size() * sizeof(PlaceVertex)),
                               vertices.data());
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            for (NodeBuffers* b : placed) {
                if (b->outlined[kind]) continue;
                b->outlined[kind] = true;
                const PlaceVertex* own = vertices.data() + (b->first[kind] - from);
                for (NodeBuffers::PaintRun& run : b->runs) {
                    if ((kind == kClear) != run.clear) continue;
                    run.firstEdge = static_cast<int>(b->edges[kind].size());
                    AddEdges(own, run.first, run.count, b->edges[kind]);
                    run.edgeCount = static_cast<int>(b->edges[kind].size()) - run.firstEdge;
                }
            }
        }
        std::vector<uint32_t> indexes;
        for (NodeBuffers* b : placed) {
            b->firstEdge[kind] = static_cast<int>(indexes.size());
            const auto base = static_cast<uint32_t>(b->first[kind]);
            for (uint32_t i : b->edges[kind]) indexes.push_back(base + i);
        }
        if (!s.edges) glGenBuffers(1, &s.edges);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.edges);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indexes.size() * sizeof(uint32_t)), indexes.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    struct Slot {
        bool set = false;  // the matrix written is the transform's
        scene3d::Transform transform;
    };

    Scene3DPrograms* p_ = nullptr;
    QOpenGLVertexArrayObject labelVao_;
    QOpenGLBuffer labelQuad_{QOpenGLBuffer::VertexBuffer};
    std::map<uint64_t, std::unique_ptr<NodeBuffers>> buffers_;
    SharedBuffer shared_[kSharedKinds];
    std::vector<Slot> slots_;
    std::vector<int> freeSlots_;
    std::vector<float> matrices_;  // 16 a slot, column by column
    // The matrices of slots [n * windowSlots_, (n + 1) * windowSlots_) in window n: a buffer
    // read as a texture.
    struct MatrixWindow {
        GLuint buffer = 0, texture = 0;
        int slots = 0;  // the buffer holds
    };
    std::vector<MatrixWindow> windows_;
    int windowSlots_ = 16384;
    Scene3DFramebuffers fbos_;
    std::vector<const NodeBuffers*> drawn_;  // this frame's
    uint64_t synced_ = 0;
    uint64_t paintSynced_ = 0;
    float maxLineWidth_ = 1;
};

namespace {

// A context for the 3D views, its programs once linked, and what its driver says.
struct MadeOpenGL {
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<Scene3DPrograms> programs;
    Scene3DView::Driver driver;
    bool ok = false;
};

// The format the views' context asks for.
QSurfaceFormat Scene3DFormat() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    return format;
}

// On any thread: a context of OpenGL 3.3, not yet current; `ok` false where it cannot be had.
// The first context of the program's run loads the driver.
MadeOpenGL NewScene3DContext() {
    MadeOpenGL made;
    made.context = std::make_unique<QOpenGLContext>();
    made.context->setFormat(Scene3DFormat());
    made.ok = made.context->create() && made.context->format().version() >= qMakePair(3, 3);
    return made;
}

// On the window thread (a surface off the screen may be a hidden window): a surface for the
// context.
std::unique_ptr<QOffscreenSurface> Scene3DSurface(const QOpenGLContext& context) {
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(context.format());
    surface->create();
    if (!surface->isValid()) surface.reset();
    return surface;
}

// On the context's thread: the context made current on the surface, the programs linked and
// the driver named; `ok` false where that fails (nothing left current).
void StartScene3DContext(MadeOpenGL& made, QOffscreenSurface& surface) {
    made.ok = false;
    if (!made.context->makeCurrent(&surface)) return;
    made.programs = std::make_unique<Scene3DPrograms>();
    if (!made.programs->Link()) {
        made.programs.reset();
        made.context->doneCurrent();
        return;
    }
    QOpenGLFunctions* gl = made.context->functions();
    const auto text = [gl](GLenum what) {
        const auto* s = reinterpret_cast<const char*>(gl->glGetString(what));
        return std::string(s ? s : "");
    };
    Scene3DView::Driver& d = made.driver;
    d.vendor = text(GL_VENDOR);
    d.renderer = text(GL_RENDERER);
    d.version = text(GL_VERSION);
    d.hardware = !d.renderer.empty() && d.renderer.find("llvmpipe") == std::string::npos &&
                 d.renderer.find("softpipe") == std::string::npos &&
                 d.renderer.find("Software") == std::string::npos;
    made.ok = true;
}

// What SetWarmUpFrameHookForTesting set.
std::atomic<void (*)(const std::atomic<bool>&)>& WarmUpFrameHook() {
    static std::atomic<void (*)(const std::atomic<bool>&)> hook{nullptr};
    return hook;
}

// Sizes whose widths and heights are each a power of two or not, in every pairing: Mesa's software
// renderer compiles what reads a picture as a texture (the multisample resolve, which reads the
// frame so, and a label's) once for each pairing, so that a frame and a label of any size find
// theirs among them. The first is the size the warm-up draws every style at.
constexpr std::array<std::array<int, 2>, 4> kWarmUpSizes = {
    {{64, 48}, {48, 64}, {64, 64}, {48, 48}}};

// Frames of a small scene of every part a frame draws (solid and see-through faces, lines of two
// widths, a label), in every style, full and reduced, drawn with the programs in the current
// context and thrown away, then with labels of every pairing of kWarmUpSizes, full at each of
// those sizes and reduced: the driver compiles
// what each state of a frame needs on its first draw with that state (Mesa's software renderer
// its shader variants, the multisample resolve's among them), and a view's first frame then finds
// them compiled. Stops before the next frame once `viewWaits` turns true.
void WarmUpScene3D(Scene3DPrograms& programs, const std::atomic<bool>& viewWaits) {
    scene3d::Scene scene;
    scene.camera.position = {0, 2, 12};
    scene3d::Node& body = scene.CreateEntity("Body");
    const auto square = [](scene3d::Node& node, float size, float z) {
        scene3d::Face f;
        for (const auto& [x, y] :
             {std::pair{-size, -size}, {size, -size}, {size, size}, {-size, size}})
            f.vertices.push_back({{x, y, z}});
        node.Add(AttributeKind::Mesh, "Face").faces.push_back(f);
    };
    square(body, 2, 0);
    scene3d::Node& beam = body.AddChild("Beam");
    beam.material = {0xFFFFFF, 0.5f};
    square(beam, 1, 1);
    for (int width : {1, 3}) {
        scene3d::Attribute& line = body.Add(AttributeKind::Line, "Line");
        line.points = {{-3, static_cast<float>(width), 0.5f}, {3, 0, 0.5f}};
        line.width = width;
    }
    scene3d::Attribute& label = body.Add(AttributeKind::Label, "Label");
    label.text = "3D";
    label.fontSize = 20;
    scene.Touch();
    Scene3DRenderer renderer;
    if (!renderer.Init(programs)) return;
    // Whether the next frame is drawn.
    const auto goOn = [&viewWaits] {
        if (void (*hook)(const std::atomic<bool>&) = WarmUpFrameHook()) hook(viewWaits);
        return !viewWaits.load();
    };
    const QSize first(kWarmUpSizes[0][0], kWarmUpSizes[0][1]);
    for (int style : {kPhotoQuality, kFastPreview, kWireFrame})
        for (bool reduced : {false, true}) {
            if (!goOn()) return;
            renderer.style = style;
            renderer.reduced = reduced;
            renderer.Frame(scene, first);
        }
    std::vector<QSize> sizes;
    for (const auto& [width, height] : kWarmUpSizes) sizes.emplace_back(width, height);
    renderer.AddBlankLabels(body.id, sizes);
    renderer.style = kPhotoQuality;
    renderer.reduced = false;
    for (const QSize& size : sizes) {
        if (!goOn()) return;
        renderer.Frame(scene, size);
    }
    if (!goOn()) return;
    renderer.reduced = true;
    renderer.Frame(scene, first);
}

// The program's one OpenGL context for the 3D views and the pictures printed from the scene, on
// a surface off the screen, with the renderers' programs: every view draws with it in turn (all
// on the window thread), so that a view opened after another makes no context of its own,
// compiles and links no program, and finds what the driver compiled for the frames before it
// (the multisample resolve among them). Made on first use, or ahead on a thread of its own
// (PrepareAhead); let go, after every user has dropped what it holds in it, when the context is
// found lost (and made again by the next frame) and as the application ends.
class ProgramOpenGL {
  public:
    static ProgramOpenGL& Get() {
        static ProgramOpenGL gl;
        return gl;
    }

    // Makes the context current, made first when there is none (or taken from the thread that
    // prepares it, waiting for it to finish); false where OpenGL 3.3 cannot be had. A context
    // found lost is let go (its users drop what they held, no context current) and a new one
    // made.
    bool MakeCurrent() {
        TakePrepared();
        if (context_) {
            if (context_->makeCurrent(surface_.get())) return true;
            if (context_->isValid()) return false;
            Release();
        }
        return !failed_ && Make();
    }
    void DoneCurrent() {
        if (context_) context_->doneCurrent();
    }

    Scene3DPrograms& Programs() { return *programs_; }
    const Scene3DView::Driver& Driver() const { return driver_; }
    int Linked() const { return linked_; }
    int FirstAsked() {
        TakePrepared();
        return programs_ ? programs_->firstAsked : 0;
    }

    // A user's objects in the context, let go by `drop` when the context goes: with the context
    // current when it is still there (`alive`), with none when it was lost.
    void Hold(const void* user, std::function<void(bool alive)> drop) {
        holders_[user] = std::move(drop);
    }
    void Unhold(const void* user) { holders_.erase(user); }

    // The framebuffers of the view closed last, kept for the next view (one set at most, let go
    // with the context): a view of that size draws its first frame without making them, which
    // takes Mesa's software renderer a good part of a frame (their memory written once).
    void KeepFramebuffers(Scene3DFramebuffers fbos) { spare_ = std::move(fbos); }
    Scene3DFramebuffers SpareFramebuffers() { return std::move(spare_); }

    // Every user drops what it holds, then the programs and the context go.
    void Release() {
        TakePrepared();
        if (!context_) return;
        const bool alive = context_->isValid() && context_->makeCurrent(surface_.get());
        if (!alive) context_->doneCurrent();
        std::map<const void*, std::function<void(bool)>> holders;
        holders.swap(holders_);
        for (auto& holder : holders) holder.second(alive);
        spare_ = {};
        programs_.reset();
        if (alive) context_->doneCurrent();
        context_.reset();
        surface_.reset();
    }

    // Starts making the context, its programs and the driver's compiled frames (WarmUpScene3D)
    // on a thread of its own. The window thread makes only the surface, when the thread asks for
    // it with the context made and the driver loaded (in its event loop, or when it needs the
    // context before); the context made on the thread is dropped where the platform does not
    // draw with OpenGL on other threads than the window thread.
    void PrepareAhead() {
        if (context_ || failed_ || worker_.joinable()) return;
        ReleaseAtTheEnd();
        prepared_ = false;
        viewWaits_ = false;
        surfaceAsked_ = surfaceGiven_ = false;
        worker_ = std::thread([this, to = QThread::currentThread()] {
            made_ = NewScene3DContext();
            QOffscreenSurface* surface = nullptr;
            if (made_.ok) {
                std::unique_lock<std::mutex> lock(mutex_);
                surfaceAsked_ = true;
                asked_.notify_one();
                QMetaObject::invokeMethod(
                    qApp, [] { ProgramOpenGL::Get().GiveSurface(); }, Qt::QueuedConnection);
                given_.wait(lock, [this] { return surfaceGiven_; });
                surface = surface_.get();
            }
            if (surface)
                StartScene3DContext(made_, *surface);
            else
                made_.ok = false;
            if (made_.ok) {
                WarmUpScene3D(*made_.programs, viewWaits_);
                made_.context->doneCurrent();
                // The window thread draws with them from now on.
                made_.context->moveToThread(to);
                made_.programs->program.moveToThread(to);
                made_.programs->labelProgram.moveToThread(to);
            } else {
                made_.programs.reset();
                made_.context.reset();
            }
            std::lock_guard<std::mutex> lock(mutex_);
            prepared_ = true;
            asked_.notify_one();
        });
    }
    bool Prepared() const { return context_ || (worker_.joinable() && prepared_ && made_.ok); }

  private:
    bool Make() {
        MadeOpenGL made = NewScene3DContext();
        if (made.ok) surface_ = Scene3DSurface(*made.context);
        if (surface_) StartScene3DContext(made, *surface_);
        if (!made.ok) made.programs.reset(), made.context.reset(), surface_.reset();
        return Take(std::move(made));
    }

    // On the window thread: the surface the preparing thread asked for, made once; none where
    // the platform does not draw with OpenGL on other threads (which it tells by making a
    // context of its own: quick once the thread has loaded the driver).
    void GiveSurface() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!surfaceAsked_ || surfaceGiven_) return;
        if (QOpenGLContext::supportsThreadedOpenGL()) surface_ = Scene3DSurface(*made_.context);
        surfaceGiven_ = true;
        given_.notify_one();
    }

    // The thread's context, once it has finished (given its surface first if it waits for it).
    void TakePrepared() {
        if (!worker_.joinable()) return;
        // The small scene's frames left are not waited for.
        viewWaits_ = true;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            asked_.wait(lock, [this] { return surfaceAsked_ || prepared_; });
        }
        GiveSurface();
        worker_.join();
        MadeOpenGL made = std::move(made_);
        made_ = {};
        if (!made.ok) surface_.reset();
        Take(std::move(made));
    }

    bool Take(MadeOpenGL made) {
        if (!made.ok) {
            failed_ = true;
            return false;
        }
        ++linked_;
        driver_ = made.driver;
        context_ = std::move(made.context);
        programs_ = std::move(made.programs);
        ReleaseAtTheEnd();
        return true;
    }

    // The context (and the thread preparing it) let go before the application lets its display
    // go.
    void ReleaseAtTheEnd() {
        if (postRoutine_) return;
        qAddPostRoutine([] { ProgramOpenGL::Get().Release(); });
        postRoutine_ = true;
    }

    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<Scene3DPrograms> programs_;
    std::map<const void*, std::function<void(bool)>> holders_;
    Scene3DFramebuffers spare_;
    Scene3DView::Driver driver_;
    bool failed_ = false;  // OpenGL 3.3 could not be had: not tried again
    bool postRoutine_ = false;
    int linked_ = 0;
    // Making the context ahead: the thread, what it made, and whether it has finished; the
    // surface it asks the window thread for.
    std::thread worker_;
    MadeOpenGL made_;
    std::atomic<bool> prepared_{false};
    std::atomic<bool> viewWaits_{false};  // the window thread waits for the thread to finish
    std::mutex mutex_;
    std::condition_variable asked_, given_;
    bool surfaceAsked_ = false, surfaceGiven_ = false;
};

}  // namespace

QImage RenderScene3DImage(scene3d::Scene& scene, const QSize& size, int style) {
    if (size.width() < 1 || size.height() < 1) return {};
    ProgramOpenGL& gl = ProgramOpenGL::Get();
    if (!gl.MakeCurrent()) return {};
    QImage image;
    {
        // The frame drawn and read back as a view draws and reads its own full frame, every
        // pixel opaque: the framebuffer's own opacity, below one where the see-through beams
        // lie, must not be taken for the picture's (un-premultiplied, it burns them out white).
        Scene3DRenderer renderer;
        if (renderer.Init(gl.Programs())) {
            renderer.style = std::clamp(style, kWireFrame, kPhotoQuality);
            image = renderer.Frame(scene, size);
        }
        // The renderer's buffers and framebuffers go while their context is current.
    }
    gl.DoneCurrent();
    return image;
}

Scene3DView::Scene3DView(QWidget* parent) : QWidget(parent) {
    // Every frame covers the whole view: nothing need be cleared before it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
    refine_ = new QTimer(this);
    refine_->setSingleShot(true);
    refine_->setInterval(kRefineAfterMs);
    connect(refine_, &QTimer::timeout, this, [this] {
        moving_ = false;
        update();
    });
}

Scene3DView::~Scene3DView() {
    if (!renderer_) return;
    // Still held while the context is made current: a context found lost then drops the
    // renderer with the others'.
    ProgramOpenGL& gl = ProgramOpenGL::Get();
    if (gl.MakeCurrent()) {
        if (renderer_) gl.KeepFramebuffers(renderer_->TakeFramebuffers());
        DropOpenGL(true);
        gl.DoneCurrent();
    } else {
        DropOpenGL(false);
    }
    gl.Unhold(this);
}

void Scene3DView::DropOpenGL(bool alive) {
    if (renderer_ && !alive) renderer_->Abandon();
    renderer_.reset();
}

void Scene3DView::ReleaseProgramOpenGL() {
    ProgramOpenGL::Get().Release();
}

int Scene3DView::ProgramsLinked() {
    return ProgramOpenGL::Get().Linked();
}

int Scene3DView::FrameWorkFirstAsked() {
    return ProgramOpenGL::Get().FirstAsked();
}

void Scene3DView::PrepareProgramOpenGL() {
    ProgramOpenGL::Get().PrepareAhead();
}

void Scene3DView::PrepareProgramOpenGLWhenIdle() {
    QTimer::singleShot(0, [] { PrepareProgramOpenGL(); });
}

void Scene3DView::SetWarmUpFrameHookForTesting(void (*hook)(const std::atomic<bool>& viewWaits)) {
    WarmUpFrameHook() = hook;
}

bool Scene3DView::ProgramOpenGLPrepared() {
    return ProgramOpenGL::Get().Prepared();
}

bool Scene3DView::OpenGLAvailable() {
    ProgramOpenGL& gl = ProgramOpenGL::Get();
    if (!gl.MakeCurrent()) return false;
    gl.DoneCurrent();
    return true;
}

void Scene3DView::SetScene(scene3d::Scene* scene) {
    scene_ = scene;
    update();
}

void Scene3DView::SetRenderStyle(int style) {
    style_ = std::clamp(style, kWireFrame, kPhotoQuality);
    update();
}

int Scene3DView::Uploads() const {
    return renderer_ ? renderer_->uploads : 0;
}

int Scene3DView::DrawCalls() const {
    return renderer_ ? renderer_->drawCalls : 0;
}

int Scene3DView::OutlineSides() const {
    return renderer_ ? renderer_->outlineSides : 0;
}

int Scene3DView::Repaints() const {
    return renderer_ ? renderer_->repaints : 0;
}

bool Scene3DView::HasOpenGL() const {
    return hasOpenGL_;
}

// With the program's context current: the view's renderer, made when the view first draws and
// again after the context was let go.
bool Scene3DView::StartOpenGL() {
    if (renderer_) return renderer_->ok;
    ProgramOpenGL& gl = ProgramOpenGL::Get();
    renderer_ = std::make_unique<Scene3DRenderer>();
    renderer_->windowSlotsLimit = nodesPerBatch_;
    renderer_->Init(gl.Programs());
    renderer_->UseFramebuffers(gl.SpareFramebuffers());
    gl.Hold(this, [this](bool alive) { DropOpenGL(alive); });
    driver_ = gl.Driver();
    return renderer_->ok;
}

// A frame is drawn into a framebuffer of the view's own in the program's context, off the
// screen, and read back as the picture the view paints: the full frame 4 times multisampled and
// resolved before it is read; while a drag moves the camera, a frame of half the width and height
// without multisampling, a sixteenth of the samples to fill, stretched as it is painted. The full
// frame follows when the drag ends or rests.
void Scene3DView::DrawFrame() {
    ++framesDrawn_;
    const qreal ratio = devicePixelRatioF();
    const QSize shown(std::max(1, static_cast<int>(width() * ratio)),
                      std::max(1, static_cast<int>(height() * ratio)));
    frame_ = QImage();
    lastReduced_ = false;
    ProgramOpenGL& gl = ProgramOpenGL::Get();
    if (gl.MakeCurrent()) {
        if (StartOpenGL()) DrawWithOpenGL(shown);
        gl.DoneCurrent();
    }
    hasOpenGL_ = !frame_.isNull();
    if (frame_.isNull()) {
        // Without OpenGL the view shows its background colour only.
        const uint32_t back = scene_ ? scene_->BackColor : 0;
        frame_ = QImage(shown, QImage::Format_RGB32);
        frame_.fill(QColor(static_cast<int>(back & 0xFF), static_cast<int>((back >> 8) & 0xFF),
                           static_cast<int>((back >> 16) & 0xFF)));
        lastReduced_ = false;
    }
}

// The frame drawn into the view's framebuffers in the program's context, made current, and read
// back into `frame_`.
void Scene3DView::DrawWithOpenGL(const QSize& shown) {
    lastReduced_ = moving_;
    renderer_->style = style_;
    renderer_->reduced = lastReduced_;
    scene3d::Scene empty;
    frame_ = renderer_->Frame(scene_ ? *scene_ : empty, shown);
}

namespace {

// Four pixels at once, in the vector registers of any processor GCC and Clang build for.
using FourPixels = uint32_t __attribute__((vector_size(16)));

// The mean of two pixels, each colour rounded down or up (one pixel, or four at once).
template <class P>
inline P MeanDown(P a, P b) {
    return (a & b) + (((a ^ b) >> 1) & 0x7f7f7f7fu);
}
template <class P>
inline P MeanUp(P a, P b) {
    return (a | b) - (((a ^ b) >> 1) & 0x7f7f7f7fu);
}
// Three quarters of a and one quarter of b.
template <class P>
inline P ThreeToOne(P a, P b) {
    return MeanDown(a, MeanUp(a, b));
}

inline FourPixels LoadFour(const uint32_t* p) {
    FourPixels v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void StoreFour(uint32_t* p, FourPixels v) {
    std::memcpy(p, &v, sizeof v);
}

// to[x] = ThreeToOne(a[x], b[x]) for x below n.
void BlendRows(uint32_t* to, const uint32_t* a, const uint32_t* b, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) StoreFour(to + x, ThreeToOne(LoadFour(a + x), LoadFour(b + x)));
    for (; x < n; ++x) to[x] = ThreeToOne(a[x], b[x]);
}

// The row of twice the width: pixel x of v (which has a pixel before its first and after its
// last) blended with the one to its left, then with the one to its right.
void DoubleRow(uint32_t* o, const uint32_t* v, int n) {
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        const FourPixels here = LoadFour(v + x);
        const FourPixels left = ThreeToOne(here, LoadFour(v + x - 1));
        const FourPixels right = ThreeToOne(here, LoadFour(v + x + 1));
        StoreFour(o + 2 * x, __builtin_shufflevector(left, right, 0, 4, 1, 5));
        StoreFour(o + 2 * x + 4, __builtin_shufflevector(left, right, 2, 6, 3, 7));
    }
    for (; x < n; ++x) {
        o[2 * x] = ThreeToOne(v[x], v[x - 1]);
        o[2 * x + 1] = ThreeToOne(v[x], v[x + 1]);
    }
}

}  // namespace

QImage DoubledFrame(const QImage& frame) {
    if (frame.isNull()) return {};
    const QImage in = frame.format() == QImage::Format_RGB32
                          ? frame
                          : frame.convertToFormat(QImage::Format_RGB32);
    const int w = in.width(), h = in.height();
    QImage out(w * 2, h * 2, QImage::Format_RGB32);
    if (in.isNull() || out.isNull()) return {};
    // Each row of the frame blended with the row above (for the upper of its two rows shown)
    // and below (the lower), then each pixel of those with the one to its left and right; the
    // edges are taken again beyond the frame.
    std::vector<uint32_t> upper(static_cast<size_t>(w) + 2), lower(static_cast<size_t>(w) + 2);
    const auto line = [&in](int y) {
        return reinterpret_cast<const uint32_t*>(in.constScanLine(y));
    };
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = line(y);
        BlendRows(upper.data() + 1, row, line(std::max(y - 1, 0)), w);
        BlendRows(lower.data() + 1, row, line(std::min(y + 1, h - 1)), w);
        for (std::vector<uint32_t>* v : {&upper, &lower}) {
            (*v)[0] = (*v)[1];
            (*v)[static_cast<size_t>(w) + 1] = (*v)[static_cast<size_t>(w)];
        }
        DoubleRow(reinterpret_cast<uint32_t*>(out.scanLine(2 * y)), upper.data() + 1, w);
        DoubleRow(reinterpret_cast<uint32_t*>(out.scanLine(2 * y + 1)), lower.data() + 1, w);
    }
    return out;
}

// The frame as the view shows it, at the view's size in pixels: a reduced frame at twice its
// width and height with its pixels blended (of a view whose width or height in pixels is odd,
// the last column or row is left out).
void Scene3DView::PaintFrame(QPainter& painter, const QRectF& onto) const {
    if (lastReduced_) {
        const QImage doubled = DoubledFrame(frame_);
        if (!doubled.isNull()) {
            const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
            const QRectF pixels(0, 0, std::min<qreal>(doubled.width(), onto.width() * ratio),
                                std::min<qreal>(doubled.height(), onto.height() * ratio));
            painter.drawImage(onto, doubled, pixels);
            return;
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, lastReduced_);
    painter.drawImage(onto, frame_);
}

void Scene3DView::paintEvent(QPaintEvent*) {
    DrawFrame();
    QPainter painter(this);
    PaintFrame(painter, QRectF(rect()));
}

QImage Scene3DView::grabFramebuffer() {
    DrawFrame();
    const qreal ratio = devicePixelRatioF();
    QImage shown(std::max(1, static_cast<int>(width() * ratio)),
                 std::max(1, static_cast<int>(height() * ratio)), QImage::Format_RGB32);
    if (shown.size() == frame_.size()) {
        shown = frame_;
    } else {
        QPainter painter(&shown);
        PaintFrame(painter, QRectF(QPointF(), QSizeF(shown.size())));
    }
    shown.setDevicePixelRatio(ratio);
    return shown;
}

void Scene3DView::mousePressEvent(QMouseEvent* event) {
    last_ = pressed_ = event->position().toPoint();
    dragging_ = false;
}

void Scene3DView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        dragging_ = false;
        if (moving_) {
            moving_ = false;
            refine_->stop();
            update();
        }
        Q_EMIT CodeEventA(0, 0);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const std::string name = NodeAt(event->position().toPoint());
    if (!name.empty()) Q_EMIT NodePicked(QString::fromStdString(name));
}

std::string Scene3DView::NodeAt(const QPoint& point) const {
    if (!scene_ || width() < 1 || height() < 1) return {};
    const float x = 2.0f * (static_cast<float>(point.x()) + 0.5f) / static_cast<float>(width()) - 1;
    const float y =
        1 - 2.0f * (static_cast<float>(point.y()) + 0.5f) / static_cast<float>(height());
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    const scene3d::Vec3 direction = scene3d::ViewRay(*scene_, x, y, aspect);
    const auto hit = scene3d::Pick(*scene_, scene_->camera.position, direction);
    return hit ? hit->nodeName : std::string();
}

void Scene3DView::mouseMoveEvent(QMouseEvent* event) {
    if (!scene_) return;
    const QPoint p = event->position().toPoint();
    const QPoint d = p - last_;
    last_ = p;
    // A drag of more than a few pixels moves the camera; picks wait until it ends.
    if (!dragging_ && (event->buttons() & (Qt::LeftButton | Qt::RightButton)) &&
        (p - pressed_).manhattanLength() > 3) {
        dragging_ = true;
        Q_EMIT CodeEventA(0, 2);
    }
    const bool pan =
        (event->buttons() & Qt::RightButton) ||
        ((event->buttons() & Qt::LeftButton) && (event->modifiers() & Qt::ShiftModifier));
    if (pan) {
        const scene3d::Vec3 t = scene3d::CameraTarget(*scene_);
        const scene3d::Vec3 c = scene_->camera.position;
        const float distance = std::hypot(std::hypot(c.x - t.x, c.y - t.y), c.z - t.z);
        const float feetPerPixel = 2 * distance * std::tan(scene_->camera.fov * kPi / 360.0f) /
                                   static_cast<float>(std::max(1, height()));
        scene3d::PanCamera(*scene_, -static_cast<float>(d.x()) * feetPerPixel,
                           static_cast<float>(d.y()) * feetPerPixel);
    } else if (event->buttons() & Qt::LeftButton) {
        scene3d::OrbitCamera(*scene_, static_cast<float>(d.x()) * 0.4f,
                             static_cast<float>(d.y()) * 0.4f);
    } else {
        return;
    }
    KeepCameraInSight();
    if (dragging_) {
        moving_ = true;
        refine_->start();
    }
    update();
}

void Scene3DView::KeepCameraInSight() {
    if (!scene_) return;
    if (scene_->Revision() != limitsRevision_) {
        limitsRevision_ = scene_->Revision();
        // The floor and grid reach far past the set; the focus marker is no body.
        limits_ = scene3d::CameraLimitsOf(*scene_, {"Grid", "Origin"}, "Floor");
    }
    if (limits_) scene3d::KeepCameraWithin(*scene_, *limits_);
}

void Scene3DView::wheelEvent(QWheelEvent* event) {
    if (!scene_) return;
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.0f;
    scene3d::ZoomCamera(*scene_, std::pow(0.85f, steps));
    KeepCameraInSight();
    update();
}
