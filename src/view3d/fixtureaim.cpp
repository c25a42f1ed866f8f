// The aim of a fixture node: its place on its position, its mounting turn, its beams and the
// pan and tilt of its joints toward the focus point.
#include <cmath>
#include <string>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/elevation/pantilt.h"
#include "render/geometry.h"
#include "render/unitfixturetype.h"
#include "view3d/bodies.h"
#include "view3d/fixtures3d.h"

namespace {

using angles::kPi;

// Automated values 0 and 3 count as fixed; every other value counts as moving.
bool Moving(int16_t automated) {
    return automated != 0 && automated != 3;
}

}  // namespace

// The geometry must be set first, because FocusToPanTilt is given just the focus point and works
// from the stored fixture place and ranges. The angles come back through pan and tilt in radians,
// which Aim3DFixture converts to degrees.
int16_t ComputeFixturePanTilt(float x, float y, float z, float focusX, float focusY, float focusZ,
                              float rotation, float mountTilt, float yokeOffset, float panRange,
                              float tiltRange, float& pan, float& tilt, int16_t invertPan,
                              int16_t invertTilt) {
    SetMovingFixtureGeometry(x, y, z, yokeOffset, rotation, mountTilt, panRange, tiltRange);
    FocusToPanTilt(focusX, focusY, focusZ, pan, tilt, invertPan, 0, invertTilt);
    return 0;
}

int16_t Aim3DFixture(scene3d::Scene& scene, scene3d::Node& fixtureNode, int32_t instrumentIndex,
                     FixtureAim* result) {
    FixtureAim a;
    const Instrument& unit = Instruments(instrumentIndex);
    const FixtureType* type = UnitFixtureType(unit);
    const FixtureType none;
    // An empty type stands in when none is found, so the fields below can be read without a null
    // check.
    const FixtureType& t = type ? *type : none;
    const float m = ScenePerFoot();
    const bool moving = Moving(unit.Automated);
    // Mounting.
    float heading = 0, mountTilt = 0;
    if (moving) {
        // Orientation runs the opposite way to the heading: 90 becomes 270, and 0 gives 360, which
        // is folded back to 0.
        heading = 360.0f - static_cast<float>(unit.Orientation);
        if (heading == 360) heading = 0;
        // A unit with no holder that is set to overhang is turned upside down and faced the other
        // way, so a heading of 270 becomes 90.
        if (unit.Overhang != 0 && unit.HolderNumber == 0) {
            mountTilt = 180;
            heading -= 180;
        }
    }
    // Ranges.
    const bool ranged = Moving(t.Moveable) && unit.Automated != 3;
    // Units without a moving type of their own get a full 360 degrees on both axes.
    float panRange = ranged ? t.PAN : 360, tiltRange = ranged ? t.TILT : 360;
    // Yoke.
    float yoke = (MeasureSystem == 1 ? t.YLENI : t.YLENM / 25.4f) / m;
    // A unit without a holder has no yoke drop. A fixed unit with no yoke length gets one foot, or
    // none if its Accessory text contains a '3'; Automated 3 gets this whatever its length.
    if (unit.HolderNumber == 0) {
        yoke = 0;
    } else if ((yoke == 0 && unit.Automated == 0) || unit.Automated == 3) {
        yoke = unit.Accessory.find('3') != std::string::npos ? 0.0f : 1.0f;
    }
    // The sign flip lets the pipe code subtract the yoke in both cases: at trim 20 a 1.5 foot yoke
    // puts a hung unit at 18.5 and an overhung one at 21.5.
    if (unit.Overhang != 0) yoke = -yoke;

    float x = unit.X / m, y = unit.Y / m, z = unit.Trim;
    float rotation = -heading;
    const LightingPosition* holder = nullptr;
    // If the lookup sets nothing, holder stays null and the unit keeps its own X, Y and Trim.
    if (unit.HolderNumber > 0)
        ResumeNextStep([&] { holder = &LightingPositions(unit.HolderNumber); });
    const int16_t kind = holder ? holder->Type : int16_t{0};
    const bool pipe = kind == 1 || kind == 5;
    const bool upright = holder && pipe && holder->Roll > 0;
    if (holder) {
        const LightingPosition& p = *holder;
        if (upright) {
            float px = unit.X, py = unit.Y;
            // Turning the unit about the pipe's point lines the pipe up with plan X, so the
            // difference in X is the distance along it.
            RotatePoint(p.Orientation, p.X, p.Y, px, py);
            const float d = (p.X - px) / m;
            // The pipe's middle is half its length above the trim, as in BuildPipeBody. With trim
            // 2, length 20, no yoke and d = 3 the unit sits at 15.
            z = p.TrimL - yoke + d + p.Length / 2;
            x = p.X / m;
            y = p.Y / m;
        } else if (pipe) {
            z = p.TrimL - yoke;
        } else if (kind == 2 || kind == 6) {
            z = unit.Overhang != 0 ? p.TrimL + yoke : p.TrimL - p.Height / m - yoke;
        }
    }
    if (holder && (kind == 3 || kind == 4)) {
        const LightingPosition& p = *holder;
        int16_t turn = p.Orientation;
        if (turn >= 360) turn = static_cast<int16_t>(turn - 360);
        float px = unit.X / m, py = unit.Y / m;
        const float lx = p.X / m, ly = p.Y / m;
        if (kind == 4) {
            // A boom: the unit's height is its distance along the boom from the boom's point.
            const float sx = p.SymbolX / m, sy = p.SymbolY / m;
            // Undoes the holder's turn so the distance along it can be read from plan Y alone. The
            // turn is put back on x and y once that distance has become a height.
            if (turn != 0) RotatePoint(static_cast<int16_t>(-turn), lx, ly, px, py);
            const float d = ly - py;
            x = px - lx + sx;
            y = sy;
            if (turn != 0) RotatePoint(turn, sx, sy, x, y);
            z = d + p.TrimL - yoke;
        } else {
            // A ladder: the unit's height is its distance down the ladder.
            if (turn != 0) RotatePoint(static_cast<int16_t>(-turn), lx, ly, px, py);
            const float d = ly - py;
            x = px;
            y = ly;
            if (turn != 0) RotatePoint(turn, lx, ly, x, y);
            z = p.TrimL - d - yoke;
        }
        // On ladders and booms this replaces the negated heading and the type's ranges chosen
        // earlier.
        rotation = heading;
        panRange = tiltRange = 360;
    }
    float fx = unit.FocusX / m, fy = unit.FocusY / m;
    const float fz = unit.FocusZ;
    if (x == fx) fx += 0.00001f;
    if (y == fy) fy += 0.00001f;
    float pan = 0, tilt = 0;
    // The yoke offset is passed as 0 because z already includes the yoke; passing it again would
    // count it twice.
    ComputeFixturePanTilt(x, y, z, fx, fy, fz, rotation, mountTilt, 0, panRange, tiltRange, pan,
                          tilt, 0, -1);
    pan = static_cast<float>(pan * 180 / kPi);
    tilt = static_cast<float>(tilt * 180 / kPi);

    // Plan axes become scene axes here: height goes to Y and plan y to Z.
    fixtureNode.transform.X = x;
    fixtureNode.transform.Y = z;
    fixtureNode.transform.Z = y;
    if (moving) fixtureNode.transform.SetRotation(mountTilt, heading, 0);
    // A lit beam shows its live level; one switched on with no live level shows at full.
    const int16_t level = unit.BeamOn == 0     ? int16_t{0}
                          : unit.Intensity > 0 ? unit.Intensity
                                               : int16_t{255};
    // The node may not be in the scene yet while it is built: the setter finds it by name.
    SetFixture3DAttribute(scene, instrumentIndex, 8, 1, level);
    SetFixture3DAttribute(scene, instrumentIndex, 15, 1, 0);
    const int16_t flag = ranged ? int16_t{0} : int16_t{1};
    SetFixture3DAttribute(scene, instrumentIndex, 6, flag, pan);
    SetFixture3DAttribute(scene, instrumentIndex, 7, flag, tilt);
    a = {x, y, z, heading, mountTilt, yoke, pan, tilt, flag};
    if (result) *result = a;
    return 0;
}

// Repeats the whole aim, so place, level, pan and tilt are all renewed, not just the beam. The
// node is named by the unit's Index3D, which is separate from instrumentIndex; if no such node
// exists, nothing changes and 0 is still returned.
int16_t Refresh3DFixtureBeam(scene3d::Scene& scene, int32_t instrumentIndex) {
    const Instrument& unit = Instruments(instrumentIndex);
    scene3d::Node* node = scene.FindNode("FX" + std::to_string(unit.Index3D));
    if (!node) return 0;
    Aim3DFixture(scene, *node, instrumentIndex);
    return 0;
}
