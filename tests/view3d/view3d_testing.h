#pragma once
// A fresh program with drawing 1 current (page "A" at a quarter inch to the foot, centred at
// (480, 480), measuring origin there too), layer 1 shown, and helpers that put items on it and
// read the 3D scene back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "platform/scene3d/scene.h"
#include "shell/programstate.h"
#include "view3d/bodies.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"

namespace view3dtest {

// A fresh program with drawing 1 current as above, layer 1 shown and layer 2 hidden.
inline void UseTestDrawing() {
    ResetProgramState();
    CurrentDrawing = 1;
    UnitsPerFoot = 12;
    PageSizes(0) = {"A", 11.0f, 8.5f, 0.3f, 0.3f, 0.3f, 0.3f};
    DrawingSheet& d = DrawingSheets(1);
    d.PageSize = 0;
    d.PageScale = 0.25f;
    d.PageCenterX = d.PageCenterY = 480;
    d.MeasX = d.MeasY = 480;
    d.GridSpacing = 48;
    Layers(1).Display = -1;
    Layers(1).Color = 0x0000FF;
    Layers(2).Display = 0;
}

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override { UseTestDrawing(); }
    void TearDown() override { ResetProgramState(); }

    static scene3d::Scene& Scene() { return View3D().scene; }
    static const scene3d::Node& NodeNamed(const std::string& name) {
        const scene3d::Node* node = Scene().FindNode(name);
        if (!node) throw std::runtime_error("no node " + name);
        return *node;
    }
    template <class T>
    static int32_t Append(VbArray<T>& table, const T& item) {
        const int32_t next = table.IsCreated() ? table.UBound() + 1 : 1;
        table.ReDimPreserve(next);
        table(next) = item;
        return next;
    }
    // The lines of a node as (from, to) pairs.
    static std::vector<const scene3d::Attribute*> Lines(const scene3d::Node& node) {
        return node.Named("line3d");
    }
};

inline void ExpectNear(const scene3d::Vec3& a, const scene3d::Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Scene-space size of a node's geometry.
inline scene3d::Vec3 Size(const scene3d::Node& node) {
    const auto b = scene3d::WorldBounds(node);
    if (!b) return {};
    return {b->max.x - b->min.x, b->max.y - b->min.y, b->max.z - b->min.z};
}

}  // namespace view3dtest
