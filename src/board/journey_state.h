#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "board/byte_log.h"
#include "values/colour.h"

namespace orvenna {

// What a new journey does to a field: Journey fields go back to their start
// value at every train choice, Kept fields survive it.
enum class FieldLife : std::uint8_t { Journey, Kept };

// How traces name the elements of an array field.
enum class ElementNames : std::uint8_t {
    None,     // not an array
    FromOne,  // scrollStep1, scrollStep2, ...
    Indexed,  // sparkleOn[0], sparkleOn[1], ...
};

using ScrollSteps = std::array<std::int16_t, 5>;
using SparkleSwitches = std::array<std::int16_t, 16>;

// The variables that all handlers share, each once: its type, name, life and
// the naming of its elements, in declaration order. Integers are 16-bit signed,
// as the behaviour's arithmetic expects; flags hold 0 or 1.
#define ORVENNA_JOURNEY_FIELDS(FIELD)                     \
    FIELD(std::int16_t, nowMinute, Journey, None)         \
    FIELD(std::int16_t, braking, Journey, None)           \
    FIELD(std::int16_t, accelerating, Journey, None)      \
    FIELD(std::int16_t, speedKmh, Journey, None)          \
    FIELD(std::string, stopStation, Kept, None)           \
    FIELD(std::int16_t, stopSeconds, Journey, None)       \
    FIELD(std::int16_t, markerPos, Journey, None)         \
    FIELD(std::int16_t, chimeOff, Journey, None)          \
    FIELD(std::string, lastToiletTime, Kept, None)        \
    FIELD(std::int16_t, weatherState, Journey, None)      \
    FIELD(ScrollSteps, scrollStep, Journey, FromOne)      \
    FIELD(std::int16_t, chimePlayed, Journey, None)       \
    FIELD(std::int16_t, randomCueDone, Journey, None)     \
    FIELD(Colour, pickedColour, Kept, None)               \
    FIELD(Colour, boardTextColour, Kept, None)            \
    FIELD(Colour, boardBackColour, Kept, None)            \
    FIELD(SparkleSwitches, sparkleOn, Kept, Indexed)      \
    FIELD(std::int16_t, nightSkyPaused, Kept, None)       \
    FIELD(std::int16_t, starTwinkleCountA, Kept, None)    \
    FIELD(std::int16_t, starTwinkleCountB, Kept, None)

struct JourneyState {
#define ORVENNA_DECLARE_FIELD(type, name, life, elements) type name{};
    ORVENNA_JOURNEY_FIELDS(ORVENNA_DECLARE_FIELD)
#undef ORVENNA_DECLARE_FIELD
};

// 16-bit addition that wraps like the hardware instead of overflowing.
constexpr std::int16_t add16(std::int16_t a, int b)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a + b));
}

using StateValue = std::variant<std::int16_t, std::string, Colour>;

// Every Journey field back to its start value.
inline void resetJourneyFields(JourneyState& s)
{
#define ORVENNA_RESET_FIELD(type, name, life, elements) \
    if constexpr (FieldLife::life == FieldLife::Journey) \
        s.name = type{};
    ORVENNA_JOURNEY_FIELDS(ORVENNA_RESET_FIELD)
#undef ORVENNA_RESET_FIELD
}

namespace detail {
// Bytes of the state that putState copies as they lie: a text field, or a
// stretch of numbers, one after the other in the state without a gap, which
// is one copy instead of one for each.
struct StateStretch {
    std::size_t offset;
    std::size_t size;
    std::string JourneyState::*text;  // the text field, or null for numbers
};

template <class T>
constexpr std::string JourneyState::*textMember(T JourneyState::*member)
{
    if constexpr (std::is_same_v<T, std::string>)
        return member;
    else
        return nullptr;
}

// Each field's place, in declaration order.
constexpr std::array kStateFields = {
#define ORVENNA_FIELD_PLACE(type, name, life, elements) \
    StateStretch{offsetof(JourneyState, name), sizeof(type), textMember(&JourneyState::name)},
    ORVENNA_JOURNEY_FIELDS(ORVENNA_FIELD_PLACE)
#undef ORVENNA_FIELD_PLACE
};

// The stretches the fields make, and how many bytes of numbers they hold.
struct StateStretches {
    std::array<StateStretch, kStateFields.size()> all{};
    std::size_t count = 0;
    std::size_t numberBytes = 0;
};

constexpr StateStretches kStateStretches = [] {
    StateStretches joined;
    for (const StateStretch& field : kStateFields) {
        if (field.text == nullptr)
            joined.numberBytes += field.size;
        if (joined.count > 0) {
            StateStretch& last = joined.all[joined.count - 1];
            if (field.text == nullptr && last.text == nullptr && last.offset + last.size == field.offset) {
                last.size += field.size;
                continue;
            }
        }
        joined.all[joined.count++] = field;
    }
    return joined;
}();

template <std::size_t i>
void putStretch(ByteWriter& out, const JourneyState& s)
{
    constexpr StateStretch stretch = kStateStretches.all[i];
    if constexpr (stretch.text != nullptr) {
        out.putText(s.*stretch.text);
    } else {
        std::memcpy(out.at, reinterpret_cast<const char*>(&s) + stretch.offset, stretch.size);
        out.at += stretch.size;
    }
}

template <std::size_t... i>
void putStretches(ByteWriter& out, const JourneyState& s, std::index_sequence<i...>)
{
    (putStretch<i>(out, s), ...);
}

template <std::size_t i>
std::size_t textBytes(const JourneyState& s)
{
    constexpr StateStretch stretch = kStateStretches.all[i];
    if constexpr (stretch.text != nullptr)
        return ByteWriter::textSize((s.*stretch.text).size());
    else
        return 0;
}

template <std::size_t... i>
std::size_t textBytes(const JourneyState& s, std::index_sequence<i...>)
{
    return (textBytes<i>(s) + ...);
}
}  // namespace detail

// The state as bytes, field by field after their length: a copy that costs a
// few stores, to be compared later and elsewhere. Numbers that lie next to
// each other in the state are copied together.
inline void putState(ByteLog& log, const JourneyState& s)
{
    constexpr auto stretches = std::make_index_sequence<detail::kStateStretches.count>();
    const std::size_t size = detail::kStateStretches.numberBytes + detail::textBytes(s, stretches);
    ByteWriter out = log.writer(sizeof(std::uint32_t) + size);
    out.put(static_cast<std::uint32_t>(size));
    detail::putStretches(out, s, stretches);
    log.keep(out);
}

namespace detail {
// A field's name as a template argument, so that each array field keeps its
// own element names.
template <std::size_t N>
struct FieldName {
    char text[N];
    constexpr FieldName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <FieldName name, ElementNames elements, class T, class Visit>
void visitChange(const T& a, const T& b, Visit& visit)
{
    if (!(a == b))
        visit(name.view(), a, b);
}

template <FieldName name, ElementNames elements, std::size_t N, class Visit>
void visitChange(const std::array<std::int16_t, N>& a, const std::array<std::int16_t, N>& b, Visit& visit)
{
    // Of known size, the comparison is a few loads rather than a call.
    if (std::memcmp(a.data(), b.data(), sizeof a) == 0)
        return;
    static const std::array<std::string, N> names = [] {
        std::array<std::string, N> all;
        for (std::size_t i = 0; i < N; ++i)
            all[i] = elements == ElementNames::FromOne
                         ? std::string(name.view()) + std::to_string(i + 1)
                         : std::string(name.view()) + "[" + std::to_string(i) + "]";
        return all;
    }();
    for (std::size_t i = 0; i < N; ++i)
        if (a[i] != b[i])
            visit(std::string_view(names[i]), a[i], b[i]);
}

// The same for the field where two readers of putState's bytes stand, moving both past it.
template <FieldName name, ElementNames elements, class T, class Visit>
void visitChangedBytes(ByteReader& a, ByteReader& b, Visit& visit)
{
    if constexpr (std::is_same_v<T, std::string>) {
        const std::string_view x = a.takeText();
        const std::string_view y = b.takeText();
        if (x != y)
            visit(name.view(), std::string(x), std::string(y));
    } else if (std::memcmp(a.at, b.at, sizeof(T)) == 0) {  // no padding, no floats: equal bytes, equal values
        a.at += sizeof(T);
        b.at += sizeof(T);
    } else {
        visitChange<name, elements>(a.take<T>(), b.take<T>(), visit);
    }
}
}  // namespace detail

// Calls visit(name, a, b) with the same field of two states where they differ,
// in declaration order, and with each element of an array field under its own
// name. The names are the program's own, valid to its end.
template <class Visit>
void forEachChangedField(const JourneyState& a, const JourneyState& b, Visit&& visit)
{
#define ORVENNA_VISIT_FIELD(type, name, life, elements) \
    detail::visitChange<#name, ElementNames::elements>(a.name, b.name, visit);
    ORVENNA_JOURNEY_FIELDS(ORVENNA_VISIT_FIELD)
#undef ORVENNA_VISIT_FIELD
}

// The same for two states as putState keeps them, each after its length.
template <class Visit>
void forEachChangedField(std::span<const char> a, std::span<const char> b, Visit&& visit)
{
    ByteReader x{a.data() + sizeof(std::uint32_t)};
    ByteReader y{b.data() + sizeof(std::uint32_t)};
#define ORVENNA_VISIT_BYTES(type, name, life, elements) \
    detail::visitChangedBytes<#name, ElementNames::elements, type>(x, y, visit);
    ORVENNA_JOURNEY_FIELDS(ORVENNA_VISIT_BYTES)
#undef ORVENNA_VISIT_BYTES
}

}  // namespace orvenna
