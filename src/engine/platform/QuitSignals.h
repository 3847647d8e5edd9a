#pragma once

namespace engine {

/// While it lives, SIGINT and SIGTERM ask the program to close and no longer kill it.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    bool hasArrived() const;

private:
    using Handler = void (*)(int);

    Handler formerInterrupt_;
    Handler formerTerminate_;
};

} // namespace engine
