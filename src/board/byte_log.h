#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace orvenna {

// Writes values one after another into room made for them.
struct ByteWriter {
    char* at;

    template <class T>
    void put(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(at, &value, sizeof value);
        at += sizeof value;
    }
    // The length, then the bytes.
    void putText(std::string_view text)
    {
        put(static_cast<std::uint32_t>(text.size()));
        if (!text.empty())
            std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    // The room putText needs.
    static constexpr std::size_t textSize(std::size_t length) { return sizeof(std::uint32_t) + length; }
};

// Bytes appended one value after another, read back in the same order. The
// storage is kept when the log is cleared, so that a log used over and over
// seldom allocates.
class ByteLog {
public:
    ByteLog() = default;
    ByteLog(ByteLog&& other) noexcept
        : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {
    }
    ByteLog& operator=(ByteLog&& other) noexcept
    {
        bytes_ = std::move(other.bytes_);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        return *this;
    }
    friend void swap(ByteLog& a, ByteLog& b) noexcept
    {
        std::swap(a.bytes_, b.bytes_);
        std::swap(a.size_, b.size_);
        std::swap(a.capacity_, b.capacity_);
    }

    const char* begin() const { return bytes_.get(); }
    const char* end() const { return bytes_.get() + size_; }
    std::span<const char> bytes() const { return {begin(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }

    // Storage for at least n bytes in all, made at once.
    void reserve(std::size_t n)
    {
        if (n > capacity_)
            grow(n - size_);
    }

    // Room for n more bytes at the end, to be written and then kept by keepUpTo.
    char* room(std::size_t n)
    {
        if (size_ + n > capacity_)
            grow(n);
        return bytes_.get() + size_;
    }
    // Keeps what was written into the room, up to `end`.
    void keepUpTo(const char* end) { size_ = static_cast<std::size_t>(end - bytes_.get()); }

    // Room for n more bytes at the end, to be written through and then kept.
    ByteWriter writer(std::size_t n) { return {room(n)}; }
    void keep(const ByteWriter& written) { keepUpTo(written.at); }

    template <class T>
    void put(const T& value)
    {
        ByteWriter w = writer(sizeof value);
        w.put(value);
        keep(w);
    }
    void putText(std::string_view text)
    {
        ByteWriter w = writer(ByteWriter::textSize(text.size()));
        w.putText(text);
        keep(w);
    }

private:
    void grow(std::size_t n)
    {
        const std::size_t capacity = std::max(2 * capacity_, size_ + n + 256);
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0)
            std::memcpy(bytes.get(), bytes_.get(), size_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// A value put by ByteWriter, read where it lies.
template <class T>
T valueAt(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A text put by ByteWriter::putText, read where it lies.
inline std::string_view textAt(const char* at)
{
    return {at + sizeof(std::uint32_t), valueAt<std::uint32_t>(at)};
}

// Reads back what a ByteLog holds, in the order it was put.
struct ByteReader {
    const char* at;

    template <class T>
    T take()
    {
        const T value = valueAt<T>(at);
        at += sizeof value;
        return value;
    }
    std::string_view takeText()
    {
        const auto length = take<std::uint32_t>();
        const std::string_view text(at, length);
        at += length;
        return text;
    }
    std::span<const char> takeBytes()
    {
        const auto length = take<std::uint32_t>();
        const std::span<const char> bytes(at, length);
        at += length;
        return bytes;
    }
};

}  // namespace orvenna
