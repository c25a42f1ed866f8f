#pragma once
// The drawing window's 3D view: draws a scene of the 3D view with OpenGL 3.3 (one lit shader,
// the nodes' vertices in buffers they share, drawn a kind at a time with each node's matrix
// looked up by its vertices, lines, labels as textures, see-through parts last) and moves its
// camera with the mouse: the left button orbits about the focus point, the right button (or
// the left with Shift) pans, the wheel zooms. Nodes are uploaded once and again only when the
// scene's node list changes; a node whose colours alone changed is recoloured in place; a
// camera move only redraws. Frames are multisampled; while a drag moves the camera they are
// drawn at half the width and height without multisampling, their outlines (the wire frame's
// faces, the fast preview's beams) as lines with each side of a triangle once, and the full
// frame follows when the drag ends or rests for a moment. The frames are drawn into framebuffers
// of the view's own off the screen, with the one OpenGL context of the program that every view
// (and the pictures printed from the scene) draws with in turn, and read back as a picture the
// view paints like any other widget, so that the window it lies in is not composed through
// OpenGL. The context and its programs are made when the first frame of the program's run is
// drawn (or ahead, on a thread: PrepareProgramOpenGL) and kept until the application ends: a
// view opened later makes no context, compiles no program, finds what the driver compiled for
// the frames before it, and takes over the framebuffers of the view closed last.
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene3d/scene.h"

class Scene3DRenderer;
class QPainter;
class QRectF;
class QSize;
class QTimer;

// The scene drawn in the rendering style into a framebuffer of its own, off the screen, at that
// size in pixels: for printing, whatever the view on the screen shows or whether it is shown.
// A null image where OpenGL 3.3 cannot be had.
QImage RenderScene3DImage(scene3d::Scene& scene, const QSize& size, int style);

// The picture at twice its width and height (in 32-bit RGB), each pixel blended from the four
// nearest as a smooth stretch blends them (nine, three, three and one sixteenth, to within a
// step of each colour), in a fraction of the stretch's time: a frame drawn while a drag moves
// the camera as the view shows it. A null image for a null one or when memory runs out.
QImage DoubledFrame(const QImage& frame);

// The rendering styles of the 3D view. A see-through part that lets no light through (the beam
// of a unit switched off) shows in none of them.
inline constexpr int kWireFrame = 0;     // every face as its outline, flat colours
inline constexpr int kFastPreview = 1;   // flat colours, see-through parts as outlines
inline constexpr int kPhotoQuality = 2;  // lit faces, see-through beams blended

class Scene3DView : public QWidget {
    Q_OBJECT
  public:
    explicit Scene3DView(QWidget* parent = nullptr);
    ~Scene3DView() override;

    // The scene drawn; the view does not own it.
    void SetScene(scene3d::Scene* scene);
    scene3d::Scene* SceneShown() const { return scene_; }
    // How many times the nodes were uploaded to the graphics card (a camera move uploads none).
    int Uploads() const;
    // How many times a node's colours were rewritten in place (a beam's intensity or colour
    // changed) without uploading it again.
    int Repaints() const;
    // How many draw calls the last frame made: one for the solid faces, one for the lines of
    // each width in turn, one for the see-through parts, and one for each label, however many
    // nodes the scene has.
    int DrawCalls() const;
    // How many sides of triangles the last frame drew as lines, each side once: the outlines of
    // a frame drawn while a drag moves the camera, in the wire frame and the fast preview (the
    // full frame draws the triangles' outlines instead, and counts none).
    int OutlineSides() const;
    // How many frames the view has drawn.
    int FramesDrawn() const { return framesDrawn_; }
    // Whether the last frame was a reduced one, drawn while a drag moved the camera.
    bool LastFrameReduced() const { return lastReduced_; }
    // How long a drag rests before the full frame is drawn.
    static constexpr int kRefineAfterMs = 250;
    // A frame draws the matrices of as many nodes at once as a texture buffer of the driver
    // holds; a scene of more nodes takes a turn for each buffer. This lowers that number (before
    // the view is first shown), so that the turns can be seen on any driver.
    void LimitNodesPerBatch(int nodes) { nodesPerBatch_ = nodes; }
    // Whether OpenGL 3.3 came up; false on a machine without it (the view then shows its
    // background colour only).
    bool HasOpenGL() const;
    // What OpenGL says of the driver once the view has been shown.
    struct Driver {
        std::string vendor, renderer, version;
        bool hardware = false;  // false for Mesa's software renderers
    };
    Driver DriverInfo() const { return driver_; }
    // The rendering style (kWireFrame, kFastPreview, kPhotoQuality); a change redraws.
    void SetRenderStyle(int style);
    int RenderStyle() const { return style_; }
    // Draws a frame now, as the view would show it, and returns it at the view's size in
    // pixels.
    QImage grabFramebuffer();
    // The top-level node under a point of the view, empty when the point shows none.
    std::string NodeAt(const QPoint& point) const;

    // Lets the program's OpenGL context go, as when the driver loses it: every view drops what it
    // holds on the graphics card, and the next frame drawn makes a new context and uploads its
    // scene again.
    static void ReleaseProgramOpenGL();
    // How many times in the program's run the views' programs were compiled and linked: once for
    // each context the program made.
    static int ProgramsLinked();
    // How many times a frame drawn in the program's context (a view's, a print's, or one the
    // preparation draws) asked the driver for a kind of work no frame before it had: a style's
    // draw, full or reduced, or the multisample resolve of a frame whose width and height are
    // each a power of two or not. Mesa's software renderer compiles each kind on its first use,
    // so a view drawing after the preparation adds none. 0 while there is no context.
    static int FrameWorkFirstAsked();
    // Starts making the program's OpenGL context, compiling its programs and drawing a small
    // scene in every style once, on a thread of its own (where the platform allows OpenGL on
    // other threads), and returns at once: the first view opened then finds them ready instead
    // of making them while the user waits. Called once the program has gone idle after its
    // start; a view that draws before the thread has finished waits for the context and its
    // programs, and for the frame of the small scene being drawn, but for no frame after it (it
    // then compiles what its own frame needs, as a view in a context of its own does).
    static void PrepareProgramOpenGL();
    // PrepareProgramOpenGL as soon as the window events the program has queued are handled (its
    // windows are up and painted by then): how the program starts the preparation.
    static void PrepareProgramOpenGLWhenIdle();
    // For tests: called on the preparing thread before each frame of the small scene, with what
    // turns true once a view waits for the preparation (nullptr: none).
    static void SetWarmUpFrameHookForTesting(void (*hook)(const std::atomic<bool>& viewWaits));
    // Whether the program's context is ready: made, or made by that thread, which has finished
    // (for those who time the first view).
    static bool ProgramOpenGLPrepared();
    // Whether the views can draw: the program's context made (or taken from the thread preparing
    // it) with OpenGL 3.3 and its programs linked.
    static bool OpenGLAvailable();

  Q_SIGNALS:
    // A click (a press and release without a drag) on a node: the top-level node under the
    // pointer.
    void NodePicked(const QString& nodeName);
    // Navigation by the mouse: code 2 when a drag starts to move the camera, 0 when it ends.
    void CodeEventA(int first, int code);
    void CodeEventB(int first, int code);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The view's renderer in the program's OpenGL context (current), made when the view first
    // draws; false where OpenGL cannot be had.
    bool StartOpenGL();
    // What the view holds in the program's context let go: with the context current where it is
    // still there (`alive`), deleting nothing where it was lost.
    void DropOpenGL(bool alive);
    // Draws a frame into `frame_`.
    void DrawFrame();
    void DrawWithOpenGL(const QSize& shown);
    void PaintFrame(QPainter& painter, const QRectF& onto) const;
    // After a move by the mouse: the camera is brought back within sight of the scene's bodies
    // and above its floor (the limits are worked out again when the node list changes).
    void KeepCameraInSight();

    scene3d::Scene* scene_ = nullptr;
    uint64_t limitsRevision_ = 0;
    std::optional<scene3d::CameraLimits> limits_;
    std::unique_ptr<Scene3DRenderer> renderer_;
    QPoint last_;
    QPoint pressed_;
    bool dragging_ = false;
    // A drag has moved the camera since the last full frame; the timer draws the full frame
    // once the drag rests.
    bool moving_ = false;
    bool lastReduced_ = false;
    int nodesPerBatch_ = 0;  // 0: the driver's limit
    QTimer* refine_ = nullptr;
    bool hasOpenGL_ = false;  // the last frame was drawn with OpenGL
    // The last frame drawn, read back: the full frame at the view's size in pixels, a reduced
    // one at half its width and height.
    QImage frame_;
    int style_ = kPhotoQuality;
    int framesDrawn_ = 0;
    Driver driver_;
};
