#pragma once
// The board's EEPROM: byte cells that start erased, keep their contents
// across resets of the sketch, and tell their observers (the EEPROM window)
// which cells changed.

#include <cstdint>
#include <functional>
#include <vector>

namespace pinwright {

constexpr int kDefaultEepromSize = 1024;
constexpr std::uint8_t kErasedCell = 0xFF;

// Cells first .. first + count - 1 hold new values.
using EepromObserver = std::function<void(int first, int count)>;

class EepromMemory {
public:
    explicit EepromMemory(int size = kDefaultEepromSize);

    int size() const { return static_cast<int>(cells_.size()); }
    // Whether cells address .. address + count - 1 all exist.
    bool contains(std::int64_t address, std::int64_t count = 1) const;
    // Another board's memory: the cells both sizes share keep their values,
    // new ones start erased.
    void resize(int size);

    std::uint8_t read(int address) const { return cells_[static_cast<std::size_t>(address)]; }
    const std::vector<std::uint8_t>& cells() const { return cells_; }

    // The caller checks the address with contains().
    void write(int address, std::uint8_t value);
    // Writes only a value that differs, as the board's update does, sparing
    // the cell a write cycle. True when it wrote.
    bool update(int address, std::uint8_t value);
    void write_bytes(int address, const std::vector<std::uint8_t>& bytes);

    // "Clear EEPROM": every cell erased; "Set All to 0" and the like.
    void clear() { set_all(kErasedCell); }
    void set_all(std::uint8_t value);

    void on_change(EepromObserver observer) { observers_.push_back(std::move(observer)); }

private:
    void changed(int first, int count) const;

    std::vector<std::uint8_t> cells_;
    std::vector<EepromObserver> observers_;
};

}  // namespace pinwright
