#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "board/byte_log.h"
#include "board/property.h"

namespace orvenna {

// Collects the property writes of the handlers that are running. Handlers can
// nest (a modal dialog lets timers run inside a menu command), so frames form a
// stack and every write belongs to the innermost frame only: each handler reports
// what it wrote itself, compared with the value before its own first write.
//
// A frame keeps its writes as they come, each as the property's key, its value
// before and its value after, and leaves comparing them to whoever reads the
// frame: on the simulator that happens on another thread.
class ChangeRecorder {
public:
    bool active() const { return depth_ > 0; }
    void beginFrame()
    {
        if (depth_ == frames_.size())
            addFrame();
        frames_[depth_++].clear();
    }
    // Closes the innermost frame and returns the properties whose final value
    // differs from the one before the frame first wrote them, in order of first write.
    std::vector<PropertyChange> endFrame();
    // Closes the innermost frame; its writes stay where they are until a frame
    // opens again at its depth.
    std::span<const char> closeFrame() { return frames_[--depth_].bytes(); }

    // Out of line, and numbers passed in registers: the setters that call it
    // stay small where nothing changes.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void record(PropertyKey key, T before, T after);
    void record(PropertyKey key, const std::string& before, const std::string& after);

    // Several writes of numbers recorded at once: room for n of them in the
    // innermost frame, each put through put(), and then kept.
    template <class T>
    ByteWriter roomFor(std::size_t n)
    {
        return frames_[depth_ - 1].writer(n * (sizeof(Header) + 2 * sizeof(T)));
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    static void put(ByteWriter& w, PropertyKey key, T before, T after)
    {
        w.put(Header{key.control.kind, key.control.index, key.property, tagOf<T>()});
        w.put(before);
        w.put(after);
    }
    void keep(const ByteWriter& w) { frames_[depth_ - 1].keep(w); }

    // A property's value before its first write and after its last, where the
    // writes of a frame keep them: a number as it is, a text as its length
    // and then its bytes.
    struct WrittenChange {
        PropertyKey key;
        std::uint8_t tag;  // the value's alternative in PropertyValue
        const char* before;
        const char* after;
    };
    // The properties whose final value differs from the one before their first
    // write, in order of first write, from the writes of a frame; into `changes`,
    // whose storage is reused.
    static void changesOf(std::span<const char> writes, std::vector<WrittenChange>& changes);
    static void changesOf(std::span<const char> writes, std::vector<PropertyChange>& changes);

    template <class T>
    static constexpr std::uint8_t tagOf()
    {
        return tagAt<T>();
    }

private:
    void addFrame();

    struct Header {
        ControlKind kind;
        std::uint8_t index;
        Property property;
        std::uint8_t tag;  // the value's alternative in PropertyValue
    };

    template <class T, std::size_t I = 0>
    static constexpr std::uint8_t tagAt()
    {
        if constexpr (std::is_same_v<T, std::variant_alternative_t<I, PropertyValue>>)
            return I;
        else
            return tagAt<T, I + 1>();
    }

    // The open frames are the first depth_; the others keep their storage for
    // the frames to come, so that recording a run seldom allocates.
    std::vector<ByteLog> frames_;
    std::size_t depth_ = 0;
};

}  // namespace orvenna
