#pragma once

#include "engine/scene/Node.h"

namespace orbilune {

class Game;

/// Draws the eye to rewards that are waiting: a spark runs round the task button, and the button
/// and the diamonds twinkle. It must not outlive those two.
class TaskTip : public engine::Node {
public:
    TaskTip(Game& game, Node& taskButton, Node& diamondPanel);

    /// From the beginning, also when it is running.
    void start();
    void stop();

private:
    void step();
    void twinkle(Node& area, int margin, std::string_view sprite, double scale);

    Game& game_;
    Node& taskButton_;
    Node& diamondPanel_;
    Node& spark_;
    int tick_ = 0;
};

} // namespace orbilune
