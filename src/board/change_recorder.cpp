/*
 * Property writes are appended to the innermost frame as flat bytes, a header followed by the
 * value before and the value after, and are later read back in the same order. Reading folds them
 * into one entry per property, then drops the entries whose value ended where it began. The
 * header's tag decides how a value is measured, compared and copied, so the writing and reading
 * halves must agree on layout and tags.
 */
#include "board/change_recorder.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace orvenna {

void ChangeRecorder::addFrame()
{
    // Growing the vector moves the logs but not the heap bytes they own, so a span returned by
    // closeFrame stays valid.
    frames_.emplace_back();
}

template <class T>
    requires std::is_trivially_copyable_v<T>
void ChangeRecorder::record(PropertyKey key, T before, T after)
{
    ByteWriter w = roomFor<T>(1);
    put(w, key, before, after);
    keep(w);
}

// The template's body is visible only here, so each number type recorded elsewhere needs its own
// line. A new type also needs a case in unchanged, past and valueOf, whose defaults read a text.
template void ChangeRecorder::record(PropertyKey, bool, bool);
template void ChangeRecorder::record(PropertyKey, float, float);
template void ChangeRecorder::record(PropertyKey, Colour, Colour);

void ChangeRecorder::record(PropertyKey key, const std::string& before, const std::string& after)
{
    ByteLog& frame = frames_[depth_ - 1];
    const Header header{key.control.kind, key.control.index, key.property, tagOf<std::string>()};
    // Both texts are sized up front because the writer does not check its room: "ab" changed to ""
    // takes the header plus 4 + 2 + 4 + 0 bytes.
    ByteWriter w = frame.writer(sizeof header + ByteWriter::textSize(before.size()) + ByteWriter::textSize(after.size()));
    w.put(header);
    w.putText(before);
    w.putText(after);
    frame.keep(w);
}

std::vector<PropertyChange> ChangeRecorder::endFrame()
{
    std::vector<PropertyChange> changes;
    changesOf(closeFrame(), changes);
    return changes;
}

namespace {
// The key's ==, testing first what tells most keys of a frame apart.
bool sameKey(PropertyKey a, PropertyKey b)
{
    return a.control.index == b.control.index && a.property == b.property && a.control.kind == b.control.kind;
}

// One of 64, from all of the key: labels whose numbers differ by 8 or 64 do not share one.
unsigned keyHash(PropertyKey key)
{
    const std::uint32_t number = (static_cast<std::uint32_t>(key.control.kind) << 11) |
                                 (static_cast<std::uint32_t>(key.control.index) << 3) |
                                 static_cast<std::uint32_t>(key.property);
    // The top six bits give 0 to 63, a bit position in a 64-bit mask. Two keys sharing a position
    // cost only a search, since sameKey decides.
    return (number * 0x9E3779B1u) >> 26;
}

// As the values' ==.
bool unchanged(const ChangeRecorder::WrittenChange& c)
{
    switch (c.tag) {
    case ChangeRecorder::tagOf<bool>(): return valueAt<bool>(c.before) == valueAt<bool>(c.after);
    // By float comparison 0.0 equals -0.0, while a NaN differs even from itself and is kept as a
    // change.
    case ChangeRecorder::tagOf<float>(): return valueAt<float>(c.before) == valueAt<float>(c.after);
    case ChangeRecorder::tagOf<Colour>(): return valueAt<Colour>(c.before) == valueAt<Colour>(c.after);
    default: return textAt(c.before) == textAt(c.after);
    }
}

// Where the value at `at` ends.
const char* past(std::uint8_t tag, const char* at)
{
    switch (tag) {
    case ChangeRecorder::tagOf<bool>(): return at + sizeof(bool);
    case ChangeRecorder::tagOf<float>(): return at + sizeof(float);
    case ChangeRecorder::tagOf<Colour>(): return at + sizeof(Colour);
    default: return at + ByteWriter::textSize(textAt(at).size());
    }
}

template <class T>
PropertyValue valueOf(const char* at)
{
    if constexpr (std::is_same_v<T, std::string>)
        return PropertyValue(std::in_place_type<std::string>, textAt(at));
    else
        return PropertyValue(std::in_place_type<T>, valueAt<T>(at));
}

PropertyValue valueOf(std::uint8_t tag, const char* at)
{
    switch (tag) {
    case ChangeRecorder::tagOf<bool>(): return valueOf<bool>(at);
    case ChangeRecorder::tagOf<float>(): return valueOf<float>(at);
    case ChangeRecorder::tagOf<Colour>(): return valueOf<Colour>(at);
    default: return valueOf<std::string>(at);
    }
}
}  // namespace

void ChangeRecorder::changesOf(std::span<const char> writes, std::vector<WrittenChange>& changes)
{
    changes.clear();
    // A bit for each key already among the changes, chosen by a hash of the key:
    // most writes are a property's first in the frame, and a clear bit says so
    // without searching the changes (which was a third of the cost of comparing).
    std::uint64_t seen = 0;
    for (ByteReader in{writes.data()}; in.at != writes.data() + writes.size();) {
        const auto header = in.take<Header>();
        const PropertyKey key{{header.kind, header.index}, header.property};
        const char* before = in.at;
        const char* after = past(header.tag, before);
        in.at = past(header.tag, after);
        const std::uint64_t bit = std::uint64_t{1} << keyHash(key);
        // A set bit may come from another key with the same hash, so it only calls for the search.
        const auto known = (seen & bit) == 0 ? changes.end()
                                             : std::find_if(changes.begin(), changes.end(), [key](const WrittenChange& c) {
                                                   return sameKey(c.key, key);
                                               });
        seen |= bit;
        // Only the end moves, so writes of 3 to 5 and then 5 to 3 leave 3 before and 3 after. The
        // first write's tag is kept, which needs a property to keep one value type.
        if (known != changes.end())
            known->after = after;
        else
            changes.push_back({key, header.tag, before, after});
    }
    // This waits for the last write, as a property back at its first value may change again.
    // Erasing keeps the order of the rest.
    std::erase_if(changes, unchanged);
}

void ChangeRecorder::changesOf(std::span<const char> writes, std::vector<PropertyChange>& changes)
{
    // These entries point into the writes; the loop below copies the values out, so the result
    // does not depend on the frame's storage.
    std::vector<WrittenChange> written;
    changesOf(writes, written);
    changes.clear();
    for (const WrittenChange& c : written) {
        PropertyChange& change = changes.emplace_back();
        change.key = c.key;
        change.before = valueOf(c.tag, c.before);
        change.after = valueOf(c.tag, c.after);
    }
}

}  // namespace orvenna
