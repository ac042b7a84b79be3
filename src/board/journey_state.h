#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "board/byte_log.h"
#include "board/colour.h"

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
inline std::size_t putSize(const std::string& text) { return ByteWriter::textSize(text.size()); }
template <class T>
constexpr std::size_t putSize(const T&)
{
    return sizeof(T);
}
inline void putField(ByteWriter& out, const std::string& text) { out.putText(text); }
template <class T>
void putField(ByteWriter& out, const T& value)
{
    out.put(value);
}
inline void takeField(ByteReader& in, std::string& text) { text = in.takeText(); }
template <class T>
void takeField(ByteReader& in, T& value)
{
    value = in.take<T>();
}
}  // namespace detail

// The state as bytes, field by field, and back: a copy that costs a few
// stores, to be compared later and elsewhere.
inline void putState(ByteLog& log, const JourneyState& s)
{
    std::size_t size = 0;
#define ORVENNA_FIELD_SIZE(type, name, life, elements) size += detail::putSize(s.name);
    ORVENNA_JOURNEY_FIELDS(ORVENNA_FIELD_SIZE)
#undef ORVENNA_FIELD_SIZE
    ByteWriter out = log.writer(size);
#define ORVENNA_PUT_FIELD(type, name, life, elements) detail::putField(out, s.name);
    ORVENNA_JOURNEY_FIELDS(ORVENNA_PUT_FIELD)
#undef ORVENNA_PUT_FIELD
    log.keep(out);
}

inline void takeState(ByteReader& in, JourneyState& s)
{
#define ORVENNA_TAKE_FIELD(type, name, life, elements) detail::takeField(in, s.name);
    ORVENNA_JOURNEY_FIELDS(ORVENNA_TAKE_FIELD)
#undef ORVENNA_TAKE_FIELD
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

}  // namespace orvenna
