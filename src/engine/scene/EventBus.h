#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Custom events, told apart by their type. An event is a small struct that holds its payload:
///
///     struct Scored { int points; };
///     events.listen<Scored>(owner, [](const Scored& scored) { ... });
///     events.send(Scored{10});
///
/// Each type has its own listeners, so two events can never be taken for each other. Listeners
/// hear an event at once, in the order in which they began to listen.
class EventBus {
public:
    /// Listens from now until `owner` is removed or destroyed, on stage or not. The listener takes
    /// the event or nothing.
    template <class Event, class Listener>
    void listen(Node& owner, Listener listener)
    {
        std::function<void(const Event&)> hear;
        if constexpr (std::is_invocable_v<Listener>)
            hear = [listener = std::move(listener)](const Event&) { listener(); };
        else
            hear = std::move(listener);
        Channel<Event>& channel = channelOf<Event>();
        std::erase_if(channel.subscriptions,
                      [](const auto& subscription) { return !subscription->owner; });
        channel.subscriptions.push_back(
            std::make_shared<const Subscription<Event>>(owner, std::move(hear)));
    }

    template <class Event>
    void send(const Event& event)
    {
        // A listener may add listeners and send events of its own.
        const auto audience = channelOf<Event>().subscriptions;
        for (const auto& subscription : audience) {
            if (subscription->owner)
                subscription->hear(event);
        }
    }

private:
    template <class Event>
    struct Subscription {
        Subscription(Node& node, std::function<void(const Event&)> listener)
            : owner(node), hear(std::move(listener))
        {}

        Handle<Node> owner;
        std::function<void(const Event&)> hear;
    };

    struct AnyChannel {
        virtual ~AnyChannel() = default;
    };

    template <class Event>
    struct Channel final : AnyChannel {
        std::vector<std::shared_ptr<const Subscription<Event>>> subscriptions;
    };

    template <class Event>
    Channel<Event>& channelOf()
    {
        std::unique_ptr<AnyChannel>& channel = channels_[std::type_index(typeid(Event))];
        if (!channel)
            channel = std::make_unique<Channel<Event>>();
        // The channel was made under its event's type, so it is of that type.
        return static_cast<Channel<Event>&>(*channel);
    }

    std::unordered_map<std::type_index, std::unique_ptr<AnyChannel>> channels_;
};

} // namespace engine
