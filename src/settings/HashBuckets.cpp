#include "settings/HashBuckets.h"

void HashBuckets::Clear()
{
    m_chunks.clear();
    m_count = 0;
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_starts.clear();
    m_bits = 0;
}

void HashBuckets::Add(std::uint32_t hash, std::uint32_t value)
{
    if (m_count % kChunkEntries == 0)
        m_chunks.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kChunkEntries));
    m_chunks.back()[m_count % kChunkEntries] = (std::uint64_t(hash) << 32) | value;
    ++m_count;
}

void HashBuckets::Seal()
{
    // At most 4096 buckets: the counting and the scattering then stay within the cache
    // (a bucket per entry or so would make each a miss), and a search of a bucket reads
    // a few kilobytes in order even for the largest file.
    m_bits = 0;
    while (m_bits < kMaxBits && (std::size_t(1) << m_bits) * 16 < m_count)
        ++m_bits;
    const std::size_t buckets = std::size_t(1) << m_bits;
    auto bucketOf = [this](std::uint64_t entry) {
        return m_bits == 0 ? std::size_t(0) : std::size_t(std::uint32_t(entry >> 32) >> (32 - m_bits));
    };
    auto forEach = [this](auto&& visit) {
        for (std::size_t i = 0; i < m_count; ++i)
            visit(m_chunks[i / kChunkEntries][i % kChunkEntries]);
    };

    // A stable counting sort by bucket: the entries of one hash keep their order.
    m_starts.assign(buckets + 1, 0);
    forEach([&](std::uint64_t entry) { ++m_starts[bucketOf(entry) + 1]; });
    for (std::size_t b = 0; b < buckets; ++b)
        m_starts[b + 1] += m_starts[b];
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_entries.resize(m_count);
    forEach([&](std::uint64_t entry) { m_entries[next[bucketOf(entry)]++] = entry; });
    m_chunks.clear();
    m_chunks.shrink_to_fit();
}
