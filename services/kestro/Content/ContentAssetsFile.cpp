/*
 * Turns the cached assets into one byte block and back. Write hands each asset to Writer field by
 * field, and Read takes the fields in the same order through Reader, so both sides must change
 * together. The layout carries no version or field tags, so a changed layout can't be told apart
 * from the old one. Reader reports bad input by throwing Malformed, which Read turns into a status
 * and a reason.
 */
#include "services/kestro/Content/ContentAssetsFile.h"

#include <stdexcept>

namespace kestro::Content {
namespace {

// The smallest record: three empty texts, three 32-bit fields, three 64-bit fields.
constexpr std::size_t MinimumRecordSize = 3 * 4 + 3 * 4 + 3 * 8;

class Writer {
public:
    void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { Little(static_cast<std::uint64_t>(value), 8); }
    void Text(const std::string& text)
    {
        // The length counts bytes, so "abc" takes 4 + 3 = 7 bytes and an empty text takes 4.
        Int32(static_cast<std::int32_t>(text.size()));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }
    void Bytes(const std::optional<std::vector<std::uint8_t>>& bytes)
    {
        // None is written as length -1, which keeps it apart from a present but empty block with
        // length 0.
        if (!bytes) {
            Int32(-1);
            return;
        }
        Int32(static_cast<std::int32_t>(bytes->size()));
        _bytes.insert(_bytes.end(), bytes->begin(), bytes->end());
    }
    // Moves the buffer out, so this must be the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    // Emits the low byte first: 258 (0x102) written as four bytes becomes 02 01 00 00.
    void Little(std::uint64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> _bytes;
};

// A type of its own, so that Read catches bad file content and lets other exceptions, such as a
// failed allocation, pass.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the bytes with one cursor. The span is only a view, so the caller's bytes must outlive the
// reader, while Text and Bytes return copies.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    // Can't wrap around, because Little and Take both check the bytes left before they move _at.
    std::size_t Left() const { return _bytes.size() - _at; }

    // The cast brings the sign back: FF FF FF FF reads as -1.
    std::int32_t Int32() { return static_cast<std::int32_t>(Little(4)); }
    std::int64_t Int64() { return static_cast<std::int64_t>(Little(8)); }

    // -1 stands for none; any other negative length is corruption.
    std::optional<std::vector<std::uint8_t>> Bytes(const char* field)
    {
        const std::int32_t length = Int32();
        if (length == -1)
            return std::nullopt;
        const auto span = Take(length, field);
        return std::vector<std::uint8_t>(span.begin(), span.end());
    }

    std::string Text(const char* field)
    {
        const std::int32_t length = Int32();
        if (length == -1)
            return {};
        const auto span = Take(length, field);
        return std::string(span.begin(), span.end());
    }

private:
    std::uint64_t Little(int count)
    {
        if (Left() < static_cast<std::size_t>(count))
            throw Malformed("unexpected end of file");
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint64_t>(_bytes[_at + static_cast<std::size_t>(i)]) << (8 * i);
        _at += static_cast<std::size_t>(count);
        return value;
    }

    std::span<const std::uint8_t> Take(std::int32_t length, const char* field)
    {
        // Tested before the cast to size_t, which would turn a negative length into a huge one and
        // give the wrong reason below.
        if (length < 0)
            throw Malformed(std::string("negative length of ") + field);
        // Compares with the bytes left and does not add to _at, so a large length can't overflow
        // the check.
        if (static_cast<std::size_t>(length) > Left())
            throw Malformed(std::string("length of ") + field + " runs past the end of the file");
        const auto span = _bytes.subspan(_at, static_cast<std::size_t>(length));
        _at += static_cast<std::size_t>(length);
        return span;
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

// Refuses numbers outside 0 to Video before the cast, so the result always has an enumerator. A
// type added after Video needs this bound moved.
Config::ContentType ReadType(Reader& reader)
{
    const std::int32_t value = reader.Int32();
    if (value < 0 || value > static_cast<std::int32_t>(Config::ContentType::Video))
        throw Malformed("unknown asset type " + std::to_string(value));
    return static_cast<Config::ContentType>(value);
}

} // namespace

std::vector<std::uint8_t> ContentAssetsFile::Write(const std::vector<ContentAsset>& assets)
{
    Writer writer;
    writer.Int32(static_cast<std::int32_t>(assets.size()));
    for (const auto& asset : assets) {
        writer.Text(asset.Id);
        writer.Int32(static_cast<std::int32_t>(asset.Type));
        writer.Text(asset.FilePath);
        writer.Bytes(asset.Bytes);
        writer.Int64(asset.FileTimestamp);
        writer.Int64(asset.MetaTimestamp);
        writer.Text(asset.TargetUrl);
        writer.Int32(asset.ShowLimit);
        writer.Int64(asset.ValidTo);
    }
    return writer.Take();
}

ContentAssetsReadResult ContentAssetsFile::Read(std::span<const std::uint8_t> bytes)
{
    ContentAssetsReadResult result;
    try {
        Reader reader(bytes);
        const std::int32_t count = reader.Int32();
        if (count < 0) {
            result.Status = ContentAssetsReadResult::EStatus::NegativeCount;
            return result;
        }
        // Bounds the count before the reserve below. A record takes at least 48 bytes, so with 100
        // bytes left a count of 2 passes and 3 is malformed.
        if (static_cast<std::size_t>(count) > reader.Left() / MinimumRecordSize)
            throw Malformed("record count " + std::to_string(count) + " exceeds the file size");
        // Collected in a local, so an error in a later record leaves result.Assets empty and not
        // partly filled.
        std::vector<ContentAsset> assets;
        assets.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            ContentAsset asset;
            asset.Id = reader.Text("Id");
            asset.Type = ReadType(reader);
            asset.FilePath = reader.Text("FilePath");
            asset.Bytes = reader.Bytes("Bytes");
            asset.FileTimestamp = reader.Int64();
            asset.MetaTimestamp = reader.Int64();
            asset.TargetUrl = reader.Text("TargetUrl");
            asset.ShowLimit = reader.Int32();
            asset.ValidTo = reader.Int64();
            assets.push_back(std::move(asset));
        }
        // Leftover bytes mean that count and data disagree, so the whole file is refused even
        // though each record was readable.
        if (reader.Left() != 0)
            throw Malformed(std::to_string(reader.Left()) + " unexpected bytes after the last record");
        result.Assets = std::move(assets);
    } catch (const Malformed& error) {
        result.Status = ContentAssetsReadResult::EStatus::Malformed;
        result.Reason = error.what();
    }
    return result;
}

} // namespace kestro::Content
