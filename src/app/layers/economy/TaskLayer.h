#pragma once

#include "app/Layer.h"
#include "rules/Tasks.h"

namespace orbilune {

struct TaskLayerOptions {
    std::function<void()> handler1; ///< The close button has been pressed.
    std::function<void()> handler2; ///< A claim button has been pressed.
};

/// The task list, a panel over the hub scene in which rewards are claimed.
class TaskLayer : public Layer {
public:
    static std::unique_ptr<TaskLayer> createTaskLayer(Game& game, TaskLayerOptions options)
    {
        return std::make_unique<TaskLayer>(game, std::move(options));
    }

    TaskLayer(Game& game, TaskLayerOptions options);

private:
    void bindRow(engine::Layout& row, const Task& task);
    void askForReward(engine::Layout& row, TaskKind kind);
    void claim(engine::Layout& row, TaskKind kind);

    TaskLayerOptions options_;
};

} // namespace orbilune
