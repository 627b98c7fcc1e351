/*
 * Runs the engine's scene, layout and input code on an offscreen canvas. A test shows a layout
 * from text, finds nodes by name, sends pointer input and advances frames explicitly.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/sdl/Offscreen.h"
#include "tests/support/TempFolder.h"

namespace engine {

/// The engine without the game, in a window of 640 by 1136.
class Stage : public testing::Test {
protected:
    Stage() { resources.putFirst(folder.path()); }

    Node& show(const std::string& layoutText) {
        // A new name for each layout keeps an earlier file from being overwritten.
        const std::string path = "layout" + std::to_string(++layouts_) + ".json";
        folder.write(path, layoutText);
        return director.scene().addChild(director.layouts().load(path));
    }

    template <class T = Node>
    T& named(std::string_view name) {
        Node* node = director.scene().find(name);
        if (!node) throw std::runtime_error("missing " + std::string(name));
        // A node of another type throws std::bad_cast, which fails the test.
        return dynamic_cast<T&>(*node);
    }

    void runFor(double seconds) {
        // Subtracting half a frame absorbs rounding: 0.1 seconds gives a bound of 4.5 and so 5
        // frames of 0.02.
        for (int frame = 0; frame < seconds * 50 - 0.5; ++frame) director.update(0.02);
    }

    void drag(Vec2 from, Vec2 to) {
        input.press(from);
        input.move(to);
        input.release(to);
    }
    void tap(std::string_view name) { drag(named(name).windowBox().centre(), named(name).windowBox().centre()); }

    game::TempFolder folder;
    // Declared before the canvas and the director, which are built from it.
    Resources resources = Resources::besideProgram();
    Offscreen canvas{resources, {640, 1136}, {640, 1136}};
    Director director{canvas.graphics(), resources, {640, 1136}};
    Input& input = director.input();

private:
    int layouts_ = 0;
};

}  // namespace engine
