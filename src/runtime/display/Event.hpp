#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace runtime::display {

class Node;

using EventData = std::variant<std::monostate, bool, int, double, std::string>;

/// Something that happened to a node. One that bubbles goes on to each of the node's ancestors.
class Event {
public:
    /// The node got or is about to lose its parent. Neither bubbles.
    static constexpr std::string_view added = "added";
    static constexpr std::string_view removed = "removed";
    /// These reach every descendant, parents first. During the second the node is still on the stage.
    static constexpr std::string_view addedToStage = "addedToStage";
    static constexpr std::string_view removedFromStage = "removedFromStage";
    /// Sent each frame to the nodes on the stage; `number()` is the time since the last frame in seconds.
    static constexpr std::string_view enterFrame = "enterFrame";
    static constexpr std::string_view complete = "complete";
    static constexpr std::string_view triggered = "triggered";
    static constexpr std::string_view change = "change";

    explicit Event(std::string_view type, bool bubbles = false, EventData data = {})
        : type_(type), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    /// The node that dispatched the event.
    Node* target() const { return target_; }

    const EventData& data() const { return data_; }
    /// The data as a number; 0 when there is none or it is a text.
    double number() const;
    /// The data as a text; empty when it is anything else.
    std::string text() const;

    /// Keeps the event from the ancestors. The current node's other listeners still get it.
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    friend class Node;

    std::string type_;
    EventData data_;
    Node* target_ = nullptr;
    bool bubbles_;
    bool stopped_ = false;
};

} // namespace runtime::display
