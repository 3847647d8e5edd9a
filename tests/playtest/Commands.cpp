/*
 * Turns one line of text into one call on a Harness, and the result into one line of JSON. The
 * first word of the line picks the call, and the accessor that fits this call reads the rest. An
 * unknown word or an argument of the wrong shape throws before the harness is called, so a refused
 * line leaves the game as it was. The exception passes through runCommand; the caller answers it
 * by errorAnswer.
 */
#include "Commands.h"

#include "harness/Harness.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <utility>

namespace orbilune {

using namespace engine;
using nlohmann::json;

namespace {

/// A command's name and the text that follows it. Asking for what that text is not throws, so a
/// mistyped command does nothing.
class Command {
public:
    explicit Command(const std::string& line)
    {
        // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the text is
        // empty and no name is read. Dropping a final \r lets lines with Windows endings through.
        std::istringstream words(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        // The gap is skipped here so that rest_ begins at the argument itself: "shot  a b.png"
        // leaves "a b.png", inner space kept.
        words >> name >> std::ws;
        std::getline(words, rest_);
    }

    std::string name;

    void expectNothing() const
    {
        if (!rest_.empty())
            refuse("nothing");
    }

    int count() const
    {
        int number = 0;
        // "12.5" is refused too: 12 is read and ".5" is left over. A number too large for int
        // fails to read.
        read("a whole number", number);
        if (number < 0)
            refuse("no number below 0");
        return number;
    }

    Vec2 point() const
    {
        Vec2 point{0, 0};
        read("X and Y", point.x, point.y);
        return point;
    }

    bool hasNothing() const { return rest_.empty(); }

    /// The number that follows the word `word`.
    std::uint64_t numberAfter(const std::string& word) const
    {
        std::string given;
        std::uint64_t number = 0;
        const std::string wanted = "\"" + word + "\" and a whole number";
        read(wanted.c_str(), given, number);
        // Reading into an unsigned type takes "-1" and wraps it to a huge number, so a minus sign
        // has to be looked for in the text.
        if (given != word || rest_.find('-') != std::string::npos)
            refuse(wanted.c_str());
        return number;
    }

    const std::string& fileName() const
    {
        if (rest_.empty())
            refuse("a file name");
        return rest_;
    }

private:
    void read(const char* wanted, auto&... values) const
    {
        std::istringstream words(rest_);
        std::string surplus;
        // Values are read from left to right, and then nothing may be left. For a point, "3 4"
        // passes, "3" lacks a value and "3 4 5" leaves a surplus word.
        if (!(words >> ... >> values) || words >> surplus)
            refuse(wanted);
    }

    [[noreturn]] void refuse(const char* wanted) const
    {
        throw std::runtime_error(name + " takes " + wanted);
    }

    std::string rest_;
};

json describe(const Look& look, const std::vector<std::string>& hostCalls)
{
    json controls = json::array();
    for (const Control& control : look.controls) {
        controls.push_back({{"name", control.name},
                            {"text", control.text},
                            {"x", control.position.x},
                            {"y", control.position.y}});
    }
    return {
        {"scene", look.scene}, {"texts", look.texts}, {"controls", controls}, {"host", hostCalls}};
}

json perform(Harness& harness, const Command& command)
{
    if (command.name == "look" || command.name == "back")
        command.expectNothing();

    // Each look tells the host's calls since the one before.
    if (command.name == "look")
        return describe(harness.look(), std::exchange(harness.host.calls, {}));
    if (command.name == "fight") {
        // A bare "fight" takes the first way; "fight person 7" passes 7 to the second.
        const FightResult result = command.hasNothing()
                                       ? harness.fight()
                                       : harness.fightAsPerson(command.numberAfter("person"));
        return {{"won", result.won}, {"hp", result.hp}, {"ticks", result.ticks}};
    }

    if (command.name == "wait")
        harness.wait(command.count());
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
        harness.startLevel(command.count());
    else if (command.name == "shot")
        harness.shot(command.fileName());
    else
        throw std::runtime_error("there is no command \"" + command.name + "\"");
    // Commands that act without a result of their own answer {}.
    return json::object();
}

std::string toLine(const json& answer)
{
    // An indent of -1 keeps the answer on one line. The replace handler swaps bytes that are not
    // UTF-8 for a substitute, where the default would throw; an error message may quote such bytes
    // from the input.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

std::string runCommand(Harness& harness, const std::string& line)
{
    return toLine(perform(harness, Command(line)));
}

std::string errorAnswer(const std::string& message)
{
    return toLine({{"error", message}});
}

} // namespace orbilune
