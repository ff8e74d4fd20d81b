#pragma once
// A compact multimap from 32-bit hashes to 32-bit values, built once: values are added in
// one pass, then Seal() groups them by hash, keeping the order in which they came. It
// costs eight bytes a value, and building it touches memory in order only, so that
// millions of values index in one pass over them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class HashBuckets {
public:
    void Clear();
    // Before Seal() only.
    void Add(std::uint32_t hash, std::uint32_t value);
    void Seal();

    // The first value of this hash, in the order added, that accept takes.
    template <class Accept>
    std::optional<std::uint32_t> FindFirst(std::uint32_t hash, Accept&& accept) const
    {
        if (m_starts.empty())
            return std::nullopt;
        const std::size_t bucket = m_bits == 0 ? 0 : hash >> (32 - m_bits);
        for (std::uint32_t i = m_starts[bucket]; i < m_starts[bucket + 1]; ++i) {
            const std::uint64_t entry = m_entries[i];
            if (std::uint32_t(entry >> 32) == hash && accept(std::uint32_t(entry)))
                return std::uint32_t(entry);
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kChunkEntries = std::size_t(1) << 16;
    static constexpr int kMaxBits = 12;

    // While adding: fixed-size chunks, so that growing never copies what is there.
    std::vector<std::unique_ptr<std::uint64_t[]>> m_chunks;
    std::size_t m_count = 0;
    // Once sealed: the entries (hash << 32 | value) grouped by the top m_bits of the hash.
    std::vector<std::uint64_t> m_entries;
    std::vector<std::uint32_t> m_starts;
    int m_bits = 0;
};
