// The EEPROM's cells and their observers.

#include "runtime/eeprom.h"

#include <algorithm>

namespace pinwright {

// A negative size is clamped to 0, giving an empty memory rather than the huge count the cast to
// size_t would make; every cell starts at kErasedCell.
EepromMemory::EepromMemory(int size) : cells_(static_cast<std::size_t>(std::max(size, 0)), kErasedCell) {}

bool EepromMemory::contains(std::int64_t address, std::int64_t count) const
{
    // The test is written as address <= size - count so that no sum can overflow. With size 1024,
    // address 1020 and count 4 hold, but count 5 does not; count 0 at address 1024 holds too.
    return address >= 0 && count >= 0 && address <= size() - count;
}

void EepromMemory::resize(int size)
{
    const std::size_t cells = static_cast<std::size_t>(std::max(size, 0));
    // A resize to the same size returns here, so observers hear nothing.
    if (cells == cells_.size()) return;
    cells_.resize(cells, kErasedCell);
    // Observers are told of the whole new range, so the window redraws every cell, kept or new.
    changed(0, this->size());
}

void EepromMemory::write(int address, std::uint8_t value)
{
    // There is no bounds check here; writing outside the cells is undefined.
    cells_[static_cast<std::size_t>(address)] = value;
    changed(address, 1);
}

bool EepromMemory::update(int address, std::uint8_t value)
{
    // An equal value returns here, so observers hear only of cells that really change.
    if (read(address) == value) return false;
    write(address, value);
    return true;
}

void EepromMemory::write_bytes(int address, const std::vector<std::uint8_t>& bytes)
{
    // The bytes must fit from address on; put checks them with cells_exist before it calls this.
    std::copy(bytes.begin(), bytes.end(), cells_.begin() + address);
    changed(address, static_cast<int>(bytes.size()));
}

void EepromMemory::set_all(std::uint8_t value)
{
    std::fill(cells_.begin(), cells_.end(), value);
    changed(0, size());
}

void EepromMemory::changed(int first, int count) const
{
    // Observers are called in the order on_change added them.
    for (const EepromObserver& observer : observers_) observer(first, count);
}

}  // namespace pinwright
