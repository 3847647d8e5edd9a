#include "Commands.h"

#include "harness/Harness.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace orbilune {

using namespace engine;
using nlohmann::json;

namespace {

/// The words of a command after its name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) { words_ >> name; }

    std::string name;

    template <class Number>
    Number number()
    {
        Number value{};
        if (!(words_ >> value))
            throw std::runtime_error(name + " lacks a number");
        return value;
    }

    Vec2 point() { return {number<double>(), number<double>()}; }

    std::string rest()
    {
        std::string text;
        if (!std::getline(words_ >> std::ws, text))
            throw std::runtime_error(name + " lacks a file name");
        return text;
    }

private:
    std::istringstream words_;
};

json describe(const Look& look)
{
    json controls = json::array();
    for (const Control& control : look.controls) {
        controls.push_back({{"name", control.name},
                            {"text", control.text},
                            {"x", control.position.x},
                            {"y", control.position.y}});
    }
    return {{"scene", look.scene}, {"texts", look.texts}, {"controls", controls}};
}

json perform(Harness& harness, Arguments command)
{
    if (command.name == "look")
        return describe(harness.look());
    if (command.name == "fight") {
        const FightResult result = harness.fight();
        return {{"won", result.won}, {"hp", result.hp}, {"ticks", result.ticks}};
    }

    if (command.name == "wait")
        harness.wait(command.number<int>());
    else if (command.name == "tap")
        harness.tap(command.point());
    else if (command.name == "down")
        harness.touch(TouchPhase::began, command.point());
    else if (command.name == "move")
        harness.touch(TouchPhase::moved, command.point());
    else if (command.name == "up")
        harness.touch(TouchPhase::ended, command.point());
    else if (command.name == "back")
        harness.back();
    else if (command.name == "level")
        harness.startLevel(command.number<int>());
    else if (command.name == "shot")
        harness.shot(command.rest());
    else
        throw std::runtime_error("there is no command \"" + command.name + "\"");
    return json::object();
}

std::string toLine(const json& answer)
{
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string runCommand(Harness& harness, const std::string& line)
{
    return toLine(perform(harness, Arguments(line)));
}

std::string errorAnswer(const std::string& message)
{
    return toLine({{"error", message}});
}

} // namespace orbilune
