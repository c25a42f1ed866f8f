// The attribute setter of fixture nodes: place, turn, pan and tilt, and the intensity, spread,
// colour and length of the beam cones, changed in the scene without rebuilding the node.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/compute_rigging.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/unitfixturetype.h"
#include "view3d/fixtures3d.h"

using scene3d::Node;

namespace {

constexpr double kAttributesPi = 3.14159265358979;

// The match is case-sensitive and may fall anywhere in the name, so parts that came from a model
// file are picked up as well as the generic cones.
bool IsBeam(const Node& part) {
    return part.NodeName.find("Beam") != std::string::npos;
}

// Gives null when the part carries no cone, so callers test it before resizing. The pointer leads
// into the node's own attribute list and is good only while that list stays as it is.
scene3d::Attribute* ConeOf(Node& beam) {
    for (scene3d::Attribute& a : beam.attributes)
        if (a.kind == scene3d::AttributeKind::Cone) return &a;
    return nullptr;
}

// The radius of a cone `length` long with that full angle, to a tenth; a radius too large to
// keep is held at the largest kept.
float ConeRadius(double angleDegrees, double length) {
    // Half the full angle spans the radius: 20 degrees over a length of 30 gives tan(10) * 30 =
    // 5.29, which is 52.9 tenths, rounded to 53 and kept as 5.3.
    const double r = std::tan(angleDegrees / 2 * kAttributesPi / 180) * length;
    const double tenths = std::nearbyint(r * 10);
    constexpr double kMost = std::numeric_limits<int16_t>::max();
    // The finite test is needed beside the comparisons because a NaN fails both of them. The
    // largest radius returned is 32767 / 10 = 3276.7.
    if (!std::isfinite(tenths) || tenths > kMost) return static_cast<float>(kMost / 10);
    if (tenths < -kMost) return static_cast<float>(-kMost / 10);
    return static_cast<float>(tenths / 10);
}

// The instrument's own beam angle, else the first of its type's angles that is set, else 1.
float BeamAngleOf(const Instrument& unit, const FixtureType& type) {
    // Anything below 1 counts as not set, and once an angle of 1 or more is found the later ones
    // no longer replace it: 0, 0, 19, 36 gives 19.
    float a = unit.BeamFocus;
    for (const float next : {type.AngleFMax, type.AngleFMin, type.AngleBMax, type.AngleBMin})
        if (a < 1) a = next;
    return a < 1 ? 1.0f : a;
}

// Stores the complement of the level in one byte and keeps the other bits: level 255 gives 0,
// level 200 gives 55. The clamp stops a level outside 0 to 255 from spilling into the neighbouring
// byte.
uint32_t ReplaceByte(uint32_t colour, int shift, float level) {
    const auto v =
        static_cast<uint32_t>(std::clamp(255 - static_cast<int>(std::lround(level)), 0, 255));
    return (colour & ~(0xFFu << shift)) | v << shift;
}

}  // namespace

// Beams take the circuits in rotation: on 3 circuits, beams 1 to 6 belong to 1, 2, 3, 1, 2, 3. A
// remainder of 0 means the last circuit, so a beam without a number lands there. The result stays
// within 1 to circuits, even for a negative n.
int16_t BeamCircuit(int32_t n, int16_t circuits) {
    if (circuits < 1) circuits = 1;
    const int32_t c = n % circuits;
    return static_cast<int16_t>(c == 0 ? circuits : (c < 0 ? c + circuits : c));
}

// For a range of 540, level 0 gives 180 - 270 = -90, brought to 270, and level 127.5 gives 180,
// the middle of the range. The result is below 360, as fmod leaves a remainder between -360 and
// 360 and the last step lifts the negative ones.
float FixtureJointAngle(float range, int16_t flag, float value) {
    float angle = 0;
    if (flag < 0)
        angle = 180 - range / 2 + value / 255 * range;
    else if (flag == 0)
        angle = value - range / 2;
    else
        angle = value + range / 2;
    angle = std::fmod(angle, 360.0f);
    if (angle < 0) angle += 360;
    return angle;
}

// The result is 0 on every path, so a caller cannot tell from it whether anything was set.
int16_t SetFixture3DAttribute(scene3d::Scene& scene, int32_t instrumentIndex, int16_t kind,
                              int16_t flag, float value) {
    if (instrumentIndex < 1 || kind < 0 || kind > 15) return 0;
    ResumeNextStep([&] {
        const Instrument& unit = Instruments(instrumentIndex);
        Node* node = scene.FindNode("FX" + std::to_string(unit.Index3D));
        if (!node) return;
        const FixtureType* type = UnitFixtureType(unit);
        if (!type) return;
        scene3d::Transform& t = node->transform;
        // What the call changed: the node's shape or place (uploaded again), or the colour and
        // opacity of its beams alone (recoloured in place); nothing when every value stays.
        bool reshaped = false, repainted = false;
        // Writes to the node go through this helper, since the two flags it raises decide at the
        // end whether the scene is told. A direct assignment would change the node without the
        // view learning of it.
        const auto set = [](auto& field, auto value, bool& changed) {
            if (field == value) return;
            field = value;
            changed = true;
        };
        // A unit of no circuits counts one: its beams still take intensity and colour.
        const int16_t circuits = type->NumCircuits < 1 ? int16_t{1} : type->NumCircuits;
        const auto eachBeam = [&](auto&& change) {
            for (Node* part : FixtureChildList(*node))
                if (IsBeam(*part)) change(*part);
        };
        const auto eachBeamOf = [&](int16_t circuit, auto&& change) {
            eachBeam([&](Node& beam) {
                if (BeamCircuit(BeamNumber(beam.NodeName), circuits) == circuit) change(beam);
            });
        };
        switch (kind) {
            case 0:
                set(t.X, value, reshaped);
                break;
            case 1:
                set(t.Y, value, reshaped);
                break;
            case 2:
                set(t.Z, value, reshaped);
                break;
            case 3:
                set(t.RotX, value, reshaped);
                break;
            case 4:
                set(t.RotY, value, reshaped);
                break;
            case 5:
                set(t.RotZ, value, reshaped);
                break;
            case 6:
            case 7: {
                Node* pan = node->Child("Pan");
                Node* tilt = pan ? pan->Child("Tilt") : nullptr;
                // Both joints must exist even though only one is turned. Leaving here is harmless
                // because nothing has been written yet.
                if (!pan || !tilt) return;
                // Moveable 0 and 3 get a full circle instead of the type's own range: with flag 0,
                // a value of 270 then gives 270 - 180 = 90.
                const bool ranged = type->Moveable != 0 && type->Moveable != 3;
                const float range =
                    ranged ? static_cast<float>(vb::CInt(kind == 6 ? type->PAN : type->TILT))
                           : 360.0f;
                const float angle = FixtureJointAngle(range, flag, value);
                if (kind == 6)
                    set(pan->AxisB, angle, reshaped);
                else
                    set(tilt->AxisA, angle, reshaped);
                break;
            }
            case 8:
                // Level 0 leaves the beam visible with opacity 0. Showing a hidden beam counts as
                // reshaping, so that call costs a full upload, while later level changes only
                // recolour.
                eachBeamOf(flag, [&](Node& beam) {
                    set(beam.Visible, true, reshaped);
                    set(beam.material.Opacity,
                        kBeamOpacityPerLevel * std::clamp(value, 0.0f, 255.0f), repainted);
                });
                break;
            case 9:
            case 10:
                // The flag plays no part here: the beams of all circuits take the new angle, each
                // at the length its cone has now.
                eachBeam([&](Node& beam) {
                    set(beam.Visible, true, reshaped);
                    if (scene3d::Attribute* cone = ConeOf(beam))
                        set(cone->radius, ConeRadius(value, cone->height), reshaped);
                });
                break;
            case 11:
                // A float holds whole numbers up to 2^24 exactly, so a 24-bit colour passes
                // through value unharmed.
                eachBeamOf(flag, [&](Node& beam) {
                    set(beam.Visible, true, reshaped);
                    set(beam.material.Color, static_cast<uint32_t>(std::lround(value)) & 0xFFFFFF,
                        repainted);
                });
                break;
            case 12:
            case 13:
            case 14: {
                // Red sits in the lowest byte, green in the next and blue in the third, so cyan
                // lowers red, yellow blue and magenta green. Unlike kind 11, these leave a hidden
                // beam hidden.
                const int shift = kind == 12 ? 0 : (kind == 13 ? 16 : 8);
                eachBeamOf(flag, [&](Node& beam) {
                    set(beam.material.Color, ReplaceByte(beam.material.Color, shift, value),
                        repainted);
                });
                break;
            }
            case 15: {
                float throwDistance = 0;
                ComputeThrowDistance(instrumentIndex, throwDistance);
                // A throw of 20 gives a cone 30 long, placed at z = -15. A throw of 0 falls back
                // to length 1 so that the cone does not collapse. The radius is worked out from
                // this new length, not from the height the cones had before.
                float length = throwDistance * 1.5f;
                if (length == 0) length = 1;
                const float radius = ConeRadius(BeamAngleOf(unit, *type), length);
                eachBeam([&](Node& beam) {
                    if (scene3d::Attribute* cone = ConeOf(beam)) {
                        set(cone->height, length, reshaped);
                        set(cone->radius, radius, reshaped);
                    }
                    set(beam.transform.Z, -length / 2, reshaped);
                });
                break;
            }
            default:
                break;
        }
        // Reshaping wins when both flags are set, so one call reports at most one kind of change.
        if (reshaped)
            scene.Changed(*node);
        else if (repainted)
            scene.Repainted(*node);
    });
    return 0;
}
